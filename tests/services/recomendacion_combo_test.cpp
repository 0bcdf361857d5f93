#include <gtest/gtest.h>

#include <QComboBox>

#include "services/core/recomendacion.h"
#include "services/ui/lista_combo.h"

namespace {

struct Aviso {
  int indice;
  bool llenando;
  bool operator==(const Aviso&) const = default;
};

// A combo box reports only the selections made through Seleccionar, never the
// one Qt makes by itself when the first item is added.
TEST(ListaDeCombo, RefillReportsOnlyItsSelectionsAndUnderTheFlag) {
  QComboBox caja;
  caja.addItems({"viejo", "otro"});
  caja.setCurrentIndex(1);
  std::vector<Aviso> avisos;
  QObject::connect(&caja, &QComboBox::currentIndexChanged, [&](int i) {
    avisos.push_back({i, LlenandoCombo});
  });
  ListaDeCombo lista(&caja);

  lista.Limpiar();
  lista.Agregar("mm", 0);
  lista.Agregar("''", 1);
  EXPECT_TRUE(avisos.empty());
  EXPECT_EQ(lista.Seleccionado(), -1);
  EXPECT_EQ(lista.ItemData(1), 1);
  modFunciones::SeleccionarPorItemData(lista, 1);
  EXPECT_EQ(avisos, (std::vector<Aviso>{{1, false}}));

  avisos.clear();
  Recomendados = {"Coquilla", "Manta"};
  modNorvik::LlenarComboRecomendados(lista, QString("manta"));
  Recomendados.clear();
  EXPECT_EQ(caja.count(), 2);
  EXPECT_EQ(caja.currentText(), "Manta");
  EXPECT_EQ(avisos, (std::vector<Aviso>{{0, true}, {1, true}}));

  avisos.clear();
  modFunciones::SeleccionarPorTexto(lista, "Panel");
  EXPECT_EQ(avisos, (std::vector<Aviso>{{-1, false}}));
}

}  // namespace
