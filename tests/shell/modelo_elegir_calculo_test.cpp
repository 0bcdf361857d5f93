/*
 * Tests ModeloElegirCalculo, the state behind the calculation chooser. This covers the category,
 * its first menu and thickness submenu, the back arrow, hover highlighting, the chapter button's
 * look and the collapsible panel. The navigation cases run a script of clicks and collect opened
 * codes and the status text through the AlAbrir and AlEscribirEstado callbacks. The other tests
 * read each entry's state through EntradaMenu.
 */
#include "shell/modelo_elegir_calculo.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Modelo = ModeloElegirCalculo;

// Drives the model with a script: "T" / "E" choose pipes / equipment, a digit
// clicks that menu entry, "<" clicks the back arrow.
struct Registro {
  QStringList abiertos;
  QString estado;
};

// Any character other than "T", "E" or "<" is taken as a digit, so '3' - '0' clicks entry 3.
void Ejecutar(Modelo& m, const std::string& guion) {
  for (char c : guion) {
    if (c == 'T')
      m.ElegirCategoria(Modelo::Categoria::Tuberias);
    else if (c == 'E')
      m.ElegirCategoria(Modelo::Categoria::Equipos);
    else if (c == '<')
      m.PulsarAtras();
    else
      m.PulsarEntrada(c - '0');
  }
}

struct CasoNavegacion {
  const char* nombre;
  const char* guion;
  const char* abiertos;  // codes opened, comma separated
  bool espesores;        // the thickness menu is shown at the end
  const char* estado;    // last text written for lblCalculo(1)
};

class NavegacionTest : public ::testing::TestWithParam<CasoNavegacion> {};

TEST_P(NavegacionTest, OpensTheKindOfTheEntry) {
  Modelo m;
  Registro r;
  m.AlAbrir = [&](const QString& c) { r.abiertos << c; };
  m.AlEscribirEstado = [&](const QString& t) { r.estado = t; };
  Ejecutar(m, GetParam().guion);
  EXPECT_EQ(r.abiertos.join(',').toStdString(), GetParam().abiertos);
  EXPECT_EQ(m.MenuEspesores(), GetParam().espesores);
  EXPECT_EQ(r.estado.toStdString(), GetParam().estado);
}

// Clicks before a category open nothing. On pipes, entry 0 opens the thickness submenu, where
// entries 0–4 open A1, A2, A12, A7 and A9. On equipment the submenu opens B1, B2 and B7 from
// entries 0–2, and its other entries are hidden and open nothing. Opening keeps the current level,
// "<" returns to the first one, and a category change leaves the submenu.
INSTANTIATE_TEST_SUITE_P(
    Casos, NavegacionTest,
    ::testing::Values(
        CasoNavegacion{"nothing_before_a_category", "0123<", "", false, ""},
        CasoNavegacion{"pipes_first_level", "T1T2T3T4T5T6", "A4,A3,A8,A6,A10,A11", false,
                       "TUBERÍAS"},
        CasoNavegacion{"first_level_stays_after_opening", "T12", "A4,A3", false, "TUBERÍAS"},
        CasoNavegacion{"pipe_thickness_then_level_stays", "T01034", "A2,A1,A7,A9", true,
                       "TUBERÍAS - Espesor de aislamiento..."},
        CasoNavegacion{"buried_pipe_thickness", "T02", "A12", true,
                       "TUBERÍAS - Espesor de aislamiento..."},
        CasoNavegacion{"back_then_thickness_again", "T01<01", "A2,A2", true,
                       "TUBERÍAS - Espesor de aislamiento..."},
        CasoNavegacion{"back_shows_first_level", "T0<1", "A4", false, "TUBERÍAS"},
        CasoNavegacion{"equipment_first_level", "E1E2E3E4", "B4,B3,B6,B8", false, "EQUIPOS"},
        CasoNavegacion{"equipment_thickness", "E0201", "B7,B1,B2", true,
                       "EQUIPOS - Espesor de aislamiento..."},
        CasoNavegacion{"hidden_thickness_entries_open_nothing", "E03456", "", true,
                       "EQUIPOS - Espesor de aislamiento..."},
        CasoNavegacion{"category_change_leaves_thickness", "T0E1", "B4", false, "EQUIPOS"},
        CasoNavegacion{"back_arrow_disabled_on_first_level", "T<1", "A4", false, "TUBERÍAS"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ModeloElegirCalculo, MenusShowTheirCaptionsAndHideTheRest) {
  Modelo m;
  // No entry is visible until a category is chosen.
  for (int k = 0; k < Modelo::kEntradas; ++k) EXPECT_FALSE(m.EntradaMenu(k).Visible);
  m.ElegirCategoria(Modelo::Categoria::Equipos);
  EXPECT_EQ(m.EntradaMenu(2).Texto, QStringLiteral("Distribución de temperaturas"));
  EXPECT_TRUE(m.EntradaMenu(4).Visible);
  EXPECT_FALSE(m.EntradaMenu(5).Visible);
  EXPECT_FALSE(m.EntradaMenu(6).Visible);
  // The back arrow is disabled on the first level and enabled in the submenu.
  EXPECT_FALSE(m.AtrasHabilitado());

  m.ElegirCategoria(Modelo::Categoria::Tuberias);
  EXPECT_TRUE(m.EntradaMenu(6).Visible);
  m.PulsarEntrada(0);
  EXPECT_TRUE(m.AtrasHabilitado());
  EXPECT_EQ(m.EntradaMenu(2).Texto,
            QStringLiteral("con una pérdida energética - tubería enterrada"));
  // Only the longer submenu caption is laid out over three lines.
  EXPECT_TRUE(m.EntradaMenu(2).TresLineas);
  EXPECT_FALSE(m.EntradaMenu(1).TresLineas);
  EXPECT_TRUE(m.EntradaMenu(4).Visible);
  EXPECT_FALSE(m.EntradaMenu(5).Visible);
}

TEST(ModeloElegirCalculo, HoverRaisesOneEntryAndBackgroundRestoresIt) {
  Modelo m;
  m.ElegirCategoria(Modelo::Categoria::Tuberias);
  m.SobreEntrada(3);
  m.SobreEntrada(4);
  // Hovering a second entry lowers the first, so one entry at most is raised.
  for (int k = 0; k < Modelo::kEntradas; ++k) EXPECT_EQ(m.EntradaMenu(k).Resaltada, k == 4) << k;
  EXPECT_EQ(m.EntradaMenu(4).Color, Modelo::kColorResaltado);
  EXPECT_EQ(m.EntradaMenu(3).Color, Modelo::kColorNormal);
  EXPECT_TRUE(m.MenuResaltado());

  m.SobreFondo();
  EXPECT_FALSE(m.EntradaMenu(4).Resaltada);
  EXPECT_FALSE(m.MenuResaltado());
  // The background clears both the highlight and the remembered option, which reads -1.
  EXPECT_EQ(m.OpcionResaltada(), -1);

  m.SobreEntrada(4);
  EXPECT_TRUE(m.EntradaMenu(4).Resaltada);

  // Restoring from another window keeps the remembered entry, and hovering it
  // again raises it again.
  m.RestaurarMenu();
  EXPECT_FALSE(m.EntradaMenu(4).Resaltada);
  // RestaurarMenu lowers the entry's look but keeps index 4 remembered.
  EXPECT_EQ(m.OpcionResaltada(), 4);
  m.SobreEntrada(4);
  EXPECT_TRUE(m.EntradaMenu(4).Resaltada);
}

TEST(ModeloElegirCalculo, ChapterButtonLooks) {
  Modelo m;
  // The button refuses clicks and stays grey on hover until RestaurarBotonNorma enables it.
  EXPECT_FALSE(m.PulsarNorma());  // greyed until a calculation window is activated
  m.SobreNorma();
  EXPECT_EQ(m.Norma(), Modelo::AspectoNorma::Gris);

  m.RestaurarBotonNorma();
  EXPECT_TRUE(m.PulsarNorma());
  m.SobreNorma();
  EXPECT_EQ(m.Norma(), Modelo::AspectoNorma::Resaltado);
  m.PresionarNorma(true);
  EXPECT_TRUE(m.NormaPresionada());
  m.PresionarNorma(false);
  EXPECT_FALSE(m.NormaPresionada());

  m.SobreEntrada(1);  // leaving the button for the menu
  // Hovering a menu entry returns the button to its normal look.
  EXPECT_EQ(m.Norma(), Modelo::AspectoNorma::Normal);
}

TEST(ModeloElegirCalculo, CollapseAndExpand) {
  Modelo m;
  EXPECT_EQ(m.AnchoPanel(), 2790);
  EXPECT_EQ(m.AyudaCortina(), QStringLiteral("Ocultar selección de cálculos"));
  m.AlternarPanel();
  EXPECT_EQ(m.AnchoPanel(), 255);
  EXPECT_EQ(m.IzquierdaCortina(), 0);
  EXPECT_EQ(m.AyudaCortina(), QStringLiteral("Mostrar selección de cálculos"));
  m.AlternarPanel();
  EXPECT_EQ(m.AnchoPanel(), 2790);
  // Collapsed, the panel is 255 wide with the curtain at 0. Expanded, it is 2790 wide with the
  // curtain at 2790 − 255 = 2535.
  EXPECT_EQ(m.IzquierdaCortina(), 2535);
}

}  // namespace
