/*
 * Tests how recommended products are chosen and shown. Catalogo replaces the global Productos and
 * loads each product's rule string. BuscarRecomendados replaces the global Recomendados with the
 * names of matching products, in catalogue order. LlenarComboRecomendados refills a list from
 * Recomendados while LlenandoCombo is set and selects a product by trimmed, case-blind text. The
 * fixture empties both globals after each test.
 */
#include "services/core/recomendacion.h"

#include <gtest/gtest.h>

#include "services/core/tablas.h"

namespace {

using modNorvik::BuscarRecomendados;
using modNorvik::LlenarComboRecomendados;

void Catalogo(std::initializer_list<std::pair<const char*, const char*>> productos) {
  // Remove(1) takes the first product each time, so Count calls empty the catalogue.
  for (std::int32_t n = Productos.Count(); n > 0; --n) Productos.Remove(1);
  for (const auto& [nombre, reglas] : productos) {
    auto p = std::make_shared<Producto>();
    p->Nombre = QString::fromUtf8(nombre);
    Productos.Añadir(p, p->Nombre);
    modNorvik::CargarRecomendaciones(*p, QString::fromUtf8(reglas));
  }
}

class Recomendacion_ : public ::testing::Test {
 protected:
  void TearDown() override {
    Catalogo({});
    Recomendados.clear();
  }
};

TEST_F(Recomendacion_, SearchByTemperatureAndDiameter) {
  // A rule gives a kind letter and a temperature range, optionally followed by diameter
  // comparisons; rules separated by ";" match if any one matches.
  Catalogo({
      {"Coquilla", "T0/250/<=/100"},
      {"Manta", "T0/400/>/50/<=/300;E0/400"},
      {"Panel", "E-20/600"},
      {"Estrecha", "T0/300/</100/<=/300"},  // a second comparison after "<" is not looked at
      {"Doble", "T0/200/<=/80;T100/300/<=/80"},
      {"Rara", "T0/300/>/50/x/300"},  // an unknown second comparison never matches
      {"SinNumero", "T0/300/>/abc"},  // nor does a bound that is not a number
      {"Igual", "T0/300/>=/80/</90"},
  });
  struct Caso {
    const char* tipo;
    double temperatura;
    const char* unidad;
    double diametro;
    QStringList esperados;
  } casos[] = {
      {"T", 20, "''", 4, {"Manta"}},  // 101.6 mm
      {"T", 20, "mm", 4, {"Coquilla", "Estrecha", "Doble"}},
      {"T", 150, "mm", 80, {"Coquilla", "Manta", "Estrecha", "Doble", "Igual"}},
      {"T", 250, "mm", 80, {"Coquilla", "Manta", "Estrecha", "Doble", "Igual"}},
      {"T", 250.01, "mm", 80, {"Manta", "Estrecha", "Doble", "Igual"}},
      {"T", 20, "mm", 150, {"Manta"}},
      {"T", 20, "mm", 300, {"Manta"}},
      {"T", 20, "mm", 301, {}},
      {"T", 20, "mm", 90, {"Coquilla", "Manta", "Estrecha"}},  // "< 90" refuses 90
      // Below every rule's lower bound nothing is recommended, pipes included.
      {"T", -100, "mm", 80, {}},
      {"T", -0.5, "mm", 80, {}},
      {"X", 20, "mm", 4, {"Coquilla", "Estrecha", "Doble"}},  // any other kind searches pipes
      {"e", -20, "", 0, {}},
      {"E", -20, "", 0, {"Panel"}},
      {"E", 0, "", 0, {"Manta", "Panel"}},
      {"E", 400, "", 0, {"Manta", "Panel"}},
      {"E", 700, "", 0, {}},
  };
  for (const Caso& c : casos) {
    // The stale entry checks that the search replaces the list rather than appending to it.
    Recomendados = {"de antes"};
    BuscarRecomendados(c.tipo, c.temperatura, c.unidad, c.diametro);
    EXPECT_EQ(Recomendados, c.esperados)
        << c.tipo << " " << c.temperatura << " ºC " << c.diametro << " " << c.unidad;
  }
}

TEST_F(Recomendacion_, EmptyCatalogueRecommendsNothing) {
  Recomendados = {"de antes"};
  BuscarRecomendados("T", 20, "mm", 50);
  EXPECT_TRUE(Recomendados.isEmpty());
}

TEST_F(Recomendacion_, AgregarRecomendadoKeepsEachTextOnceLetterCaseCounting) {
  // Only the exact repeat is dropped; "PANEL" differs by case and stays.
  for (const char* n : {"Panel", "Panel", "PANEL"}) modNorvik::AgregarRecomendado(n);
  EXPECT_EQ(Recomendados, QStringList({"Panel", "PANEL"}));
}

// Records each selection with the refill flag as the window would see it.
class ListaQueAvisa : public ListaEnMemoria {
 public:
  // Records the flag at each selection, alongside the indices kept in Avisos.
  void Seleccionar(int indice) override {
    ListaEnMemoria::Seleccionar(indice);
    durante.push_back(LlenandoCombo);
  }
  std::vector<bool> durante;
};

TEST_F(Recomendacion_, RefillSelectsUnderTheFlag) {
  struct Caso {
    QStringList recomendados;
    std::optional<QString> seleccionar;
    std::vector<int> avisos;
  } casos[] = {
      {{"Coquilla", "Manta", "Panel"}, std::nullopt, {0}},
      {{"Coquilla", "Manta", "Panel"}, QString("  manta "), {0, 1}},
      {{"Coquilla", "Manta", "Panel"}, QString("Otro"), {0, -1}},
      {{}, std::nullopt, {}},
      {{}, QString("Manta"), {-1}},
  };
  for (const Caso& c : casos) {
    ListaQueAvisa combo;
    combo.Agregar("viejo");
    combo.Seleccionar(0);
    // Clears the setup's own selection so that only the refill's selections are compared.
    combo.Avisos.clear();
    combo.durante.clear();
    Recomendados = c.recomendados;

    LlenarComboRecomendados(combo, c.seleccionar);

    QStringList textos;
    for (int i = 0; i < combo.Cuenta(); ++i) textos << combo.Texto(i);
    EXPECT_EQ(textos, c.recomendados);
    EXPECT_EQ(combo.Avisos, c.avisos) << c.seleccionar.value_or("(none)").toStdString();
    // The flag is set for every selection during the refill and clear afterwards.
    EXPECT_EQ(combo.durante, std::vector<bool>(c.avisos.size(), true));
    EXPECT_FALSE(LlenandoCombo);
  }
}

TEST_F(Recomendacion_, SelectByTextOrItemData) {
  ListaEnMemoria unidades;
  unidades.Agregar("mm", 0);
  unidades.Agregar("''", 1);
  unidades.Agregar(" Panel ", 7);

  struct Caso {
    std::function<void()> seleccionar;
    int esperado;
    const char* que;
  } casos[] = {
      {[&] { modFunciones::SeleccionarPorItemData(unidades, 1); }, 1, "item data 1"},
      {[&] { modFunciones::SeleccionarPorItemData(unidades, 2); }, -1, "item data 2"},
      {[&] { modFunciones::SeleccionarPorTexto(unidades, " MM"); }, 0, "text MM"},
      {[&] { modFunciones::SeleccionarPorTexto(unidades, "panel"); }, 2, "text panel"},
      {[&] { modFunciones::SeleccionarPorTexto(unidades, "pulgadas"); }, -1, "unknown text"},
  };
  for (const Caso& c : casos) {
    // Starting from 0 makes a -1 result a real change.
    unidades.Seleccionar(0);
    c.seleccionar();
    EXPECT_EQ(unidades.Seleccionado(), c.esperado) << c.que;
  }
}

TEST_F(Recomendacion_, ExisteProductoIgnoresBlanksAndLetterCase) {
  Catalogo({{"Coquilla de lana de roca", "E0/100"}});
  // The name must match in full after trimming, ignoring case; a prefix or an empty string does
  // not match.
  EXPECT_TRUE(modNorvik::ExisteProducto("  COQUILLA de lana de roca "));
  EXPECT_FALSE(modNorvik::ExisteProducto("Coquilla"));
  EXPECT_FALSE(modNorvik::ExisteProducto(""));
}

}  // namespace
