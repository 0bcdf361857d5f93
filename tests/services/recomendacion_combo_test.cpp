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

// Items added reach the box in order and with their item data, and the box's
// selection stays. A box destroyed first takes nothing down with it.
TEST(ListaDeCombo, ItemsAddedKeepTheirDataAndTheSelection) {
  QComboBox caja;
  caja.addItem("primero");
  caja.setCurrentIndex(0);
  {
    ListaDeCombo lista(&caja);
    lista.Agregar("a", 7);
    lista.Agregar("b");
  }
  ASSERT_EQ(caja.count(), 3);
  EXPECT_EQ(caja.itemText(1), "a");
  EXPECT_EQ(caja.itemData(1), QVariant(7));
  EXPECT_EQ(caja.itemText(2), "b");
  EXPECT_EQ(caja.itemData(2), QVariant(0));
  EXPECT_EQ(caja.currentIndex(), 0);

  auto* efimera = new QComboBox;
  ListaDeCombo lista(efimera);
  lista.Agregar("x");
  delete efimera;
  EXPECT_EQ(lista.Cuenta(), 0);
}

}  // namespace
