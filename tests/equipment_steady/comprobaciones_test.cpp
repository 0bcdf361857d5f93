// The check tables of B1 to B4: which check reports, on which control,
// with which icon, and which ones a box being left skips.
#include <gtest/gtest.h>

#include "equipment_steady/comprobaciones_equipos.h"

namespace {

// Selects which of the four check tables a case runs against, and which extra boxes the valid wall
// of Valida gets for that window.
enum class Ventana { B1, B2, B3, B4 };

// Maps each window to its own check table. The return after the switch runs only for a value
// outside the four enumerators, and then hands back B1's table.
const TablaComprobaciones& Tabla(Ventana v) {
  switch (v) {
    case Ventana::B1: return ComprobacionesB1();
    case Ventana::B2: return ComprobacionesB2();
    case Ventana::B3: return ComprobacionesB3();
    case Ventana::B4: return ComprobacionesB4();
  }
  return ComprobacionesB1();
}

// A wall every check accepts: vertical, indoors, hi neglected.
CamposFormulario Valida(Ventana v) {
  // The base texts are ones every table accepts: no wind, fluid at 200 ºC above air at 20 ºC, a
  // height of 2 m inside the 0 to 25 m range, and blank sides, which a vertical wall never checks.
  CamposFormulario c;
  c.Textos = {{"txtVelocidad", "0"},      {"txtTemperaturaI", "200"},
              {"txtTemperaturaA", "20"},  {"txtAltura", "2"},
              {"txtLado1", ""},           {"txtLado2", ""},
              {"cboAislamiento", "Lana"}, {"txtHi", "0"}};
  // Orientation 0 is vertical and situation 0 indoors. With optHi at 1 the hi box is not checked,
  // so its 0 passes; case hi_0 sets optHi to 0 and the same 0 is then rejected.
  c.Opciones = {{"optOrientacion", 0}, {"optSituacion", 0}, {"optHi", 1}};
  // Each window adds only its own box. B1's surface at 50 ºC lies between air and fluid, and B2's
  // losses of 100 are positive with the fluid above the air, so both pass the sign checks.
  if (v == Ventana::B1) c.Textos["txtTemperaturaSE"] = "50";
  if (v == Ventana::B2) c.Textos["txtPerdidas"] = "100";
  if (v == Ventana::B4) c.Textos["txtEspesor"] = "50";
  // B3 has two product lists instead of one. A blank second thickness stands for a single layer,
  // so the blank second product is not asked for.
  if (v == Ventana::B3) {
    c.Textos.remove("cboAislamiento");
    c.Textos["cboAislamiento1"] = "Lana";
    c.Textos["cboAislamiento2"] = "";
    c.Textos["txtEspesor"] = "50";
    c.Textos["txtEspesor2"] = "";
  }
  return c;
}

// One row of the table: the window, what is changed on its valid wall, how blanks are treated, and
// the outcome expected from Comprobar.
struct Caso {
  const char* nombre;
  Ventana ventana;
  // Each pair overwrites, or adds, one text box of the valid wall; an empty text makes the box
  // blank.
  std::vector<std::pair<QString, QString>> textos;  // changes to the valid wall
  // Option values overwrite the valid wall's options in the same way.
  std::vector<std::pair<QString, int>> opciones;
  // Passed as Comprobar's third argument. When true, a blank box is not reported, as case
  // TI_vacia_al_salir shows, but comparisons between boxes that are filled in still are.
  bool admitirBlancos;
  // With nullptr, only Valido is checked, and control and icono are ignored.
  const char* mensaje;  // nullptr: valid
  const char* control;
  // The number Comprobar returns in Icono. Rows with "Debe indicar" messages expect 1, and
  // out-of-range values expect 3.
  int icono;
};

// Messages shared by several rows. They hold accented UTF-8 text, so the test turns them into
// QString with fromUtf8 before comparing.
const char* kViento = "La velocidad del viento no es válida.";
const char* kTI = "La temperatura inicial no es válida.";
const char* kAltura25 = "La altura no puede ser mayor de 25 m.";
const char* kAltura0 = "La altura debe ser mayor de cero.";
const char* kLados25 = "Los lados no pueden superar los 25 m.";
const char* kLados0 = "Los lados deben ser mayores de cero.";
const char* kHi = "El coeficiente superficial de calor interior supuesto no es válido.";
const char* kSuperficie = "La temperatura en la superficie no es válida.";
const char* kPositivas =
    "Si las pérdidas son positivas, la temperatura de fluido debe ser mayor que la temperatura "
    "ambiente.";
const char* kNegativas =
    "Si las pérdidas son negativas, la temperatura de fluido debe ser menor que la temperatura "
    "ambiente.";

// Runs ReportaElUltimoFalloConSuIcono once for each element of kCasos.
class TablasEquipos : public testing::TestWithParam<Caso> {};

TEST_P(TablasEquipos, ReportaElUltimoFalloConSuIcono) {
  const Caso& k = GetParam();
  // Each case starts from a fresh copy of its window's valid wall, so no change made by one case
  // carries into another.
  CamposFormulario c = Valida(k.ventana);
  for (const auto& [n, t] : k.textos) c.Textos[n] = t;
  for (const auto& [n, i] : k.opciones) c.Opciones[n] = i;
  // The last argument true asks Comprobar for the icon of the check that reports.
  // IconoPorComprobacion shows what false does instead.
  const ResultadoComprobacion r = Comprobar(Tabla(k.ventana), c, k.admitirBlancos, true);
  if (!k.mensaje) {
    // Streams the rejecting message into the failure output, so a wrongly rejected case names the
    // check that rejected it.
    EXPECT_TRUE(r.Valido) << r.Mensaje.toStdString();
    return;
  }
  EXPECT_FALSE(r.Valido);
  EXPECT_EQ(r.Mensaje, QString::fromUtf8(k.mensaje));
  EXPECT_EQ(r.Control, QString::fromUtf8(k.control));
  EXPECT_EQ(r.Icono, k.icono);
}

// The bounds are traced at their edges. Wind of 300 passes and 301 fails, B4 thickness 10000
// passes and 10001 fails, and losses of 50001 fail while 0 passes. A height of 26 exceeds 25, and
// "-" counts as not above zero. A single space counts as blank. With two faults the later check
// reports with its own icon: in perdidas_fuera_y_signo, losses of 60000 are out of range, but the
// fluid at 10 ºC under the air at 20 ºC is what is reported, with icon 1.
const Caso kCasos[] = {
    {"B1_valida", Ventana::B1, {}, {}, false, nullptr, nullptr, 0},
    {"viento_negativo",
     Ventana::B1,
     {{"txtVelocidad", "-1"}},
     {},
     false,
     kViento,
     "txtVelocidad",
     3},
    {"viento_300_pasa", Ventana::B4, {{"txtVelocidad", "300"}}, {}, false, nullptr, nullptr, 0},
    {"viento_301", Ventana::B4, {{"txtVelocidad", "301"}}, {}, false, kViento, "txtVelocidad", 3},
    {"TI_751", Ventana::B1, {{"txtTemperaturaI", "751"}}, {}, false, kTI, "txtTemperaturaI", 3},
    {"TI_vacia",
     Ventana::B4,
     {{"txtTemperaturaI", " "}},
     {},
     false,
     "Debe indicar la temperatura inicial.",
     "txtTemperaturaI",
     1},
    {"TI_vacia_al_salir", Ventana::B4, {{"txtTemperaturaI", ""}}, {}, true, nullptr, nullptr, 0},
    {"TA_51",
     Ventana::B2,
     {{"txtTemperaturaA", "51"}},
     {},
     false,
     "La temperatura ambiente no es válida.",
     "txtTemperaturaA",
     3},
    {"TA_vacia",
     Ventana::B2,
     {{"txtTemperaturaA", ""}},
     {},
     false,
     "Debe indicar la temperatura ambiente.",
     "txtTemperaturaA",
     1},
    {"altura_26", Ventana::B1, {{"txtAltura", "26"}}, {}, false, kAltura25, "txtAltura", 3},
    {"altura_guion", Ventana::B1, {{"txtAltura", "-"}}, {}, false, kAltura0, "txtAltura", 3},
    {"altura_vacia",
     Ventana::B1,
     {{"txtAltura", ""}},
     {},
     false,
     "Debe indicar la altura.",
     "txtAltura",
     1},
    {"altura_no_cuenta_en_horizontal",
     Ventana::B1,
     {{"txtAltura", "99"}, {"txtLado1", "3"}, {"txtLado2", "5"}},
     {{"optOrientacion", 1}},
     false,
     nullptr,
     nullptr,
     0},
    {"lado1_vacio",
     Ventana::B2,
     {{"txtLado2", "5"}},
     {{"optOrientacion", 1}},
     false,
     "Debe indicar el lado 1.",
     "txtLado1",
     1},
    {"lado2_26",
     Ventana::B4,
     {{"txtLado1", "3"}, {"txtLado2", "26"}},
     {{"optOrientacion", 1}},
     false,
     kLados25,
     "txtLado2",
     3},
    {"lado1_0",
     Ventana::B4,
     {{"txtLado1", "0"}, {"txtLado2", "2"}},
     {{"optOrientacion", 1}},
     false,
     kLados0,
     "txtLado1",
     3},
    {"lados_no_cuentan_en_vertical",
     Ventana::B4,
     {{"txtLado1", "99"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"superficie_sobre_fluido",
     Ventana::B1,
     {{"txtTemperaturaSE", "201"}},
     {},
     false,
     kSuperficie,
     "txtTemperaturaSE",
     3},
    {"superficie_igual_ambiente",
     Ventana::B1,
     {{"txtTemperaturaSE", "20"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"superficie_fluido_frio",
     Ventana::B1,
     {{"txtTemperaturaI", "-10"}, {"txtTemperaturaSE", "5"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"superficie_sin_ambiente",
     Ventana::B1,
     {{"txtTemperaturaA", ""}, {"txtTemperaturaSE", "500"}},
     {},
     true,
     nullptr,
     nullptr,
     0},
    {"superficie_vacia",
     Ventana::B1,
     {{"txtTemperaturaSE", ""}},
     {},
     false,
     "Debe indicar la temperatura en la superficie exterior.",
     "txtTemperaturaSE",
     1},
    {"sin_aislamiento",
     Ventana::B1,
     {{"cboAislamiento", ""}},
     {},
     false,
     "Debe indicar un aislamiento",
     "cboAislamiento",
     1},
    {"hi_0", Ventana::B1, {{"txtHi", "0"}}, {{"optHi", 0}}, true, kHi, "txtHi", 1},
    // Two faults: the later one is reported, with its own icon.
    {"dos_fallos_el_ultimo",
     Ventana::B1,
     {{"txtTemperaturaI", ""}, {"txtAltura", "30"}},
     {},
     false,
     kAltura25,
     "txtAltura",
     3},
    {"dos_fallos_icono_propio",
     Ventana::B4,
     {{"txtTemperaturaI", ""}, {"txtEspesor", "-1"}},
     {},
     false,
     "El espesor indicado no es válido.",
     "txtEspesor",
     3},
    {"perdidas_50001",
     Ventana::B2,
     {{"txtPerdidas", "50001"}},
     {},
     false,
     "El valor de pérdidas indicado no es válido.",
     "txtPerdidas",
     3},
    {"perdidas_fuera_y_signo",
     Ventana::B2,
     {{"txtPerdidas", "60000"}, {"txtTemperaturaI", "10"}},
     {},
     false,
     kPositivas,
     "txtTemperaturaI",
     1},
    {"perdidas_negativas_fluido_caliente",
     Ventana::B2,
     {{"txtPerdidas", "-5"}},
     {},
     false,
     kNegativas,
     "txtTemperaturaI",
     1},
    {"perdidas_0_pasan", Ventana::B2, {{"txtPerdidas", "0"}}, {}, false, nullptr, nullptr, 0},
    // A box a failed check emptied is not given yet: leaving any box passes it,
    // and a comparison with a box not given yet waits for it.
    {"fluido_vaciado_pasa_al_salir",
     Ventana::B2,
     {{"txtTemperaturaI", ""}, {"txtTemperaturaA", "10"}, {"txtPerdidas", "50"}},
     {},
     true,
     nullptr,
     nullptr,
     0},
    {"ambiente_por_dar_pasa_al_salir",
     Ventana::B2,
     {{"txtTemperaturaI", "-10"}, {"txtTemperaturaA", ""}, {"txtPerdidas", "50"}},
     {},
     true,
     nullptr,
     nullptr,
     0},
    {"fluido_vaciado_al_calcular",
     Ventana::B2,
     {{"txtTemperaturaI", ""}, {"txtTemperaturaA", "10"}, {"txtPerdidas", "50"}},
     {},
     false,
     kPositivas,
     "txtTemperaturaI",
     1},
    {"fluido_bajo_el_ambiente_al_salir",
     Ventana::B2,
     {{"txtTemperaturaI", "-10"}, {"txtTemperaturaA", "10"}, {"txtPerdidas", "50"}},
     {},
     true,
     kPositivas,
     "txtTemperaturaI",
     1},
    {"temperaturas_iguales_pasan",
     Ventana::B2,
     {{"txtTemperaturaI", "20"}, {"txtPerdidas", "-5"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"perdidas_vacias",
     Ventana::B2,
     {{"txtPerdidas", ""}},
     {},
     false,
     "Debe indicar las pérdidas energéticas requeridas.",
     "txtPerdidas",
     1},
    {"espesor_10000_pasa", Ventana::B4, {{"txtEspesor", "10000"}}, {}, false, nullptr, nullptr, 0},
    {"espesor_10001",
     Ventana::B4,
     {{"txtEspesor", "10001"}},
     {},
     false,
     "El espesor indicado no es válido.",
     "txtEspesor",
     3},
    {"espesor_0_pared_desnuda", Ventana::B4, {{"txtEspesor", "0"}}, {}, false, nullptr, nullptr, 0},
    {"espesor_vacio",
     Ventana::B4,
     {{"txtEspesor", ""}},
     {},
     false,
     "Debe indicar un espesor",
     "txtEspesor",
     1},
    // The two-layer wall: a blank or zero second thickness is one layer and
    // needs no second product.
    {"B3_una_capa", Ventana::B3, {{"txtEspesor2", "0"}}, {}, false, nullptr, nullptr, 0},
    {"B3_segundo_sin_producto",
     Ventana::B3,
     {{"txtEspesor2", "40"}},
     {},
     false,
     "Debe indicar el segundo aislamiento",
     "cboAislamiento2",
     1},
    {"B3_segundo_sin_producto_al_salir",
     Ventana::B3,
     {{"txtEspesor2", "40"}},
     {},
     true,
     nullptr,
     nullptr,
     0},
    {"B3_dos_capas",
     Ventana::B3,
     {{"txtEspesor2", "40"}, {"cboAislamiento2", "Silicato"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"B3_primer_espesor_0_lo_dice_el_calculo",
     Ventana::B3,
     {{"txtEspesor", "0"}},
     {},
     false,
     nullptr,
     nullptr,
     0},
    {"B3_primer_espesor_negativo",
     Ventana::B3,
     {{"txtEspesor", "-1"}},
     {},
     true,
     "El primer espesor no es válido.",
     "txtEspesor",
     3},
    {"B3_segundo_espesor_10001",
     Ventana::B3,
     {{"txtEspesor2", "10001"}, {"cboAislamiento2", "Silicato"}},
     {},
     false,
     "El segundo espesor no es válido.",
     "txtEspesor2",
     3},
    {"B3_sin_primer_aislamiento",
     Ventana::B3,
     {{"cboAislamiento1", " "}},
     {},
     false,
     "Debe indicar un aislamiento",
     "cboAislamiento1",
     1},
    // The later check reports: an ambient of 80 ºC, then a blank first thickness.
    {"B3_ultimo_fallo",
     Ventana::B3,
     {{"txtTemperaturaA", "80"}, {"txtEspesor", ""}},
     {},
     false,
     "Debe indicar un espesor",
     "txtEspesor",
     1},
    {"B3_lado1_vacio",
     Ventana::B3,
     {{"txtLado1", ""}, {"txtLado2", "3"}},
     {{"optOrientacion", 1}},
     false,
     "Debe indicar el lado 1.",
     "txtLado1",
     1},
    {"B3_hi_cero", Ventana::B3, {{"txtHi", "0"}}, {{"optHi", 0}}, true, kHi, "txtHi", 1},
};

// Each case is named after nombre. GoogleTest requires these names to be unique and to use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, TablasEquipos, testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Without the window's setting, an information icon once shown stays for the
// rest of the run (the pipe windows' rule); with it, the last check's own icon.
TEST(IconoPorComprobacion, SoloConLaOpcion) {
  // B4's valid wall with two faults: a blank fluid, whose check uses the information icon, then a
  // thickness of -1, whose check uses the error icon.
  CamposFormulario c = Valida(Ventana::B4);
  c.Textos["txtTemperaturaI"] = "";
  c.Textos["txtEspesor"] = "-1";
  // With false, the information icon shown first is kept, although the thickness message is the
  // one reported.
  EXPECT_EQ(Comprobar(ComprobacionesB4(), c, false, false).Icono, kIconoInformacion);
  // With true, the thickness check's own error icon is returned.
  EXPECT_EQ(Comprobar(ComprobacionesB4(), c, false, true).Icono, kIconoError);
}

}  // namespace
