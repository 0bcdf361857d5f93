/*
 * Checks the input-check functions of the A1, A2, A3 and A4 windows through one parameterised
 * gtest suite. Each case starts from form fields that pass every check and may apply one edit to
 * them. It then runs one of the Comprobaciones functions, and ProbarTabla compares the message,
 * marked control and icon reported with the case. The cases pin each range at its ends: losses up
 * to 20000, wind up to 300, fluid from -20 to 750, ambient from -20 to 50 and thickness up to
 * 10000. They also pin which blank boxes are reported on leaving a box and which only on
 * "&Calcular". When several checks fail, the one reported is the last in order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "pipes_steady/comprobaciones_tuberias.h"
#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/tabla_comprobaciones.h"

namespace {

// Inputs that pass every check of the three windows.
CamposFormulario Validos() {
  // Text boxes are keyed by control name and hold text exactly as typed. Cases such as "20000,5"
  // only replace a single entry of this map.
  CamposFormulario c;
  c.Textos = {{"txtCalibre", "100"},     {"txtTemperaturaI", "200"}, {"txtTemperaturaA", "20"},
              {"txtTemperaturaS", "40"}, {"txtVelocidad", "0"},      {"txtHi", "0"},
              {"txtPerdidas", "50"},     {"txtEspesor", "40"},       {"cboAislamiento", "Lana"}};
  // Index 0 of cboUnidad is a chosen unit. SinUnidad sets -1, meaning no selection, to make the
  // unit check fail.
  c.Seleccion = {{"cboUnidad", 0}};
  // With optHi at 1 the assumed inner coefficient is not judged, so hi_obviado_con_cero passes
  // with txtHi at "0". HiSupuesto sets this option to 0, and the same "0" then fails.
  c.Opciones = {{"optHi", 1}};
  return c;
}

using Caso = CasoTabla;

// All four instantiations below add their cases to this one suite, each case named by its nombre
// through the lambda at the end of the instantiation.
class TablasDeComprobaciones : public ::testing::TestWithParam<Caso> {};

// The case supplies the edit and the expected report. Validos() supplies the starting fields, so
// every case differs from the valid form only by its own edit.
TEST_P(TablasDeComprobaciones, ReportaLaUltimaComprobacionQueFalla) {
  ProbarTabla(GetParam(), Validos());
}

// Leaves the unit list with no selection.
void SinUnidad(CamposFormulario& c) {
  c.Seleccion["cboUnidad"] = -1;
}
// Selects the option under which the typed inner coefficient is assumed and therefore checked.
void HiSupuesto(CamposFormulario& c) {
  c.Opciones["optHi"] = 0;
}

// The expected texts are compared exactly, so any change to accents or punctuation in the windows'
// messages must be copied here.
const QString kUnidad = "Debe indicar la unidad de medida del diámetro.";
const QString kDiametro = "Debe indicar el diámetro de la tubería.";
const QString kAislamiento = "Debe indicar un aislamiento";
const QString kViento = "La velocidad del viento no es válida.";
const QString kTI = "La temperatura inicial no es válida.";
const QString kFaltaTI = "Debe indicar la temperatura inicial.";
const QString kTA = "La temperatura ambiente no es válida.";
const QString kFaltaTA = "Debe indicar la temperatura ambiente.";
const QString kHi = "El coeficiente superficial de calor interior supuesto no es válido.";
// A missing entry is reported with the information icon and a value out of range with the error
// icon. Cases that expect no report use 0 with an empty message and control.
constexpr int kInfo = kIconoInformacion;
constexpr int kError = kIconoError;

// Case fields in order: name, check function, edit (nullptr for none), true when the checks run as
// on leaving a box rather than on "&Calcular", expected message, marked control and icon. For
// example, a blank losses box is reported on calculating but passes on leaving.
INSTANTIATE_TEST_SUITE_P(
    A2, TablasDeComprobaciones,
    ::testing::Values(
        Caso{"valido", ComprobacionesA2, nullptr, false, "", "", 0},
        Caso{"sin_unidad", ComprobacionesA2, SinUnidad, false, kUnidad, "cboUnidad", kInfo},
        Caso{"diametro_en_blanco", ComprobacionesA2, Texto("txtCalibre", "  "), false, kDiametro,
             "txtCalibre", kInfo},
        Caso{"sin_aislamiento", ComprobacionesA2, Texto("cboAislamiento", " "), false, kAislamiento,
             "cboAislamiento", kInfo},
        Caso{"perdidas_en_el_limite", ComprobacionesA2, Texto("txtPerdidas", "20000"), false, "",
             "", 0},
        Caso{"perdidas_excesivas", ComprobacionesA2, Texto("txtPerdidas", "20000,5"), false,
             "Las pérdidas indicadas no son válidas.", "txtPerdidas", kError},
        Caso{"perdidas_negativas", ComprobacionesA2, Texto("txtPerdidas", "-1"), true,
             "Las pérdidas indicadas no son válidas.", "txtPerdidas", kError},
        Caso{"perdidas_en_blanco", ComprobacionesA2, Texto("txtPerdidas", ""), false,
             "Debe indicar unas pérdidas.", "txtPerdidas", kInfo},
        Caso{"perdidas_en_blanco_al_salir", ComprobacionesA2, Texto("txtPerdidas", ""), true, "",
             "", 0},
        Caso{"viento_300", ComprobacionesA2, Texto("txtVelocidad", "300"), false, "", "", 0},
        Caso{"viento_301", ComprobacionesA2, Texto("txtVelocidad", "301"), true, kViento,
             "txtVelocidad", kError},
        Caso{"fluido_750", ComprobacionesA2, Texto("txtTemperaturaI", "750"), false, "", "", 0},
        Caso{"fluido_menos_21", ComprobacionesA2, Texto("txtTemperaturaI", "-21"), true, kTI,
             "txtTemperaturaI", kError},
        Caso{"fluido_en_blanco", ComprobacionesA2, Texto("txtTemperaturaI", ""), false, kFaltaTI,
             "txtTemperaturaI", kInfo},
        Caso{"ambiente_menos_20", ComprobacionesA2, Texto("txtTemperaturaA", "-20"), false, "", "",
             0},
        Caso{"ambiente_51", ComprobacionesA2, Texto("txtTemperaturaA", "51"), false, kTA,
             "txtTemperaturaA", kError},
        Caso{"ambiente_en_blanco", ComprobacionesA2, Texto("txtTemperaturaA", ""), false, kFaltaTA,
             "txtTemperaturaA", kInfo},
        // The assumed inner coefficient is checked also when a box is left.
        Caso{"hi_supuesto_cero_al_salir", ComprobacionesA2, Y(HiSupuesto, Texto("txtHi", "0")),
             true, kHi, "txtHi", kInfo},
        Caso{"hi_obviado_con_cero", ComprobacionesA2, Texto("txtHi", "0"), false, "", "", 0},
        // A blank box passes on leaving a box ("&Nuevo cálculo" leaves it
        // blank), not on "&Calcular".
        Caso{"hi_supuesto_en_blanco_al_salir", ComprobacionesA2, Y(HiSupuesto, Texto("txtHi", "")),
             true, "", "", 0},
        Caso{"hi_supuesto_en_blanco_al_calcular", ComprobacionesA2,
             Y(HiSupuesto, Texto("txtHi", " ")), false, kHi, "txtHi", kInfo},
        // A missing entry earlier in the order leaves the icon at information
        // when a later range check is the one reported.
        Caso{"gana_la_ultima", ComprobacionesA2,
             Y(SinUnidad, Y(Texto("txtCalibre", ""), Texto("txtTemperaturaI", "900"))), false, kTI,
             "txtTemperaturaI", kInfo},
        Caso{"blancos_admitidos", ComprobacionesA2,
             Y(SinUnidad, Y(Texto("txtCalibre", ""), Texto("cboAislamiento", ""))), true, "", "",
             0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A1 accepts a zero diameter and rejects only a negative one. It adds the surface temperature,
// which must lie between ambient and fluid inclusive, and is not judged at all while the fluid box
// is blank.
INSTANTIATE_TEST_SUITE_P(
    A1, TablasDeComprobaciones,
    ::testing::Values(
        Caso{"valido", ComprobacionesA1, nullptr, false, "", "", 0},
        Caso{"diametro_negativo", ComprobacionesA1, Texto("txtCalibre", "-1"), true,
             "El diámetro indicado no es válido", "txtCalibre", kError},
        Caso{"diametro_cero", ComprobacionesA1, Texto("txtCalibre", "0"), false, "", "", 0},
        // The surface lies between ambient and fluid, both ends included and in either order.
        Caso{"superficie_igual_al_ambiente", ComprobacionesA1, Texto("txtTemperaturaS", "20"),
             false, "", "", 0},
        Caso{"superficie_igual_al_fluido", ComprobacionesA1, Texto("txtTemperaturaS", "200"), false,
             "", "", 0},
        Caso{"superficie_por_encima", ComprobacionesA1, Texto("txtTemperaturaS", "200,5"), true,
             "La temperatura en la superficie no es válida.", "txtTemperaturaS", kError},
        Caso{"fluido_frio_superficie_entre", ComprobacionesA1,
             Y(Texto("txtTemperaturaI", "5"), Texto("txtTemperaturaS", "10")), false, "", "", 0},
        Caso{"fluido_frio_superficie_fuera", ComprobacionesA1,
             Y(Texto("txtTemperaturaI", "5"), Texto("txtTemperaturaS", "4")), false,
             "La temperatura en la superficie no es válida.", "txtTemperaturaS", kError},
        Caso{"superficie_sin_fluido_no_se_juzga", ComprobacionesA1,
             Y(Texto("txtTemperaturaI", ""), Texto("txtTemperaturaS", "900")), true, "", "", 0},
        Caso{"superficie_en_blanco", ComprobacionesA1, Texto("txtTemperaturaS", ""), false,
             "Debe indicar la temperatura en la superficie exterior.", "txtTemperaturaS", kInfo},
        // After the temperatures: the insulation is reported over an earlier failure.
        Caso{"aislamiento_tras_temperatura", ComprobacionesA1,
             Y(Texto("txtTemperaturaA", "60"), Texto("cboAislamiento", "")), false, kAislamiento,
             "cboAislamiento", kInfo},
        // A1 checks the assumed coefficient only on "&Calcular".
        Caso{"hi_al_salir_no_cuenta", ComprobacionesA1, Y(HiSupuesto, Texto("txtHi", "")), true, "",
             "", 0},
        Caso{"hi_al_calcular", ComprobacionesA1, Y(HiSupuesto, Texto("txtHi", "-5")), false, kHi,
             "txtHi", kInfo}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A3 accepts thickness up to 10000 and reports a blank thickness only on "&Calcular". Like A2, it
// checks the assumed inner coefficient also on leaving a box, so -1 is reported with the flag set.
INSTANTIATE_TEST_SUITE_P(
    A3, TablasDeComprobaciones,
    ::testing::Values(Caso{"valido", ComprobacionesA3, nullptr, false, "", "", 0},
                      Caso{"espesor_10000", ComprobacionesA3, Texto("txtEspesor", "10000"), false,
                           "", "", 0},
                      Caso{"espesor_excesivo", ComprobacionesA3, Texto("txtEspesor", "10001"), true,
                           "El espesor indicado no es válido.", "txtEspesor", kError},
                      Caso{"espesor_en_blanco", ComprobacionesA3, Texto("txtEspesor", ""), false,
                           "Debe indicar el espesor de aislamiento.", "txtEspesor", kInfo},
                      Caso{"espesor_en_blanco_al_salir", ComprobacionesA3, Texto("txtEspesor", ""),
                           true, "", "", 0},
                      Caso{"hi_supuesto_negativo_al_salir", ComprobacionesA3,
                           Y(HiSupuesto, Texto("txtHi", "-1")), true, kHi, "txtHi", kInfo},
                      Caso{"hi_supuesto_valido", ComprobacionesA3,
                           Y(HiSupuesto, Texto("txtHi", "2000")), false, "", "", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A4 reports a negative diameter ahead of a missing insulation. A zero diameter with an empty
// product list reports nothing, and a blank diameter lets the missing insulation be reported.
INSTANTIATE_TEST_SUITE_P(
    A4, TablasDeComprobaciones,
    ::testing::Values(Caso{"valido", ComprobacionesA4, nullptr, false, "", "", 0},
                      Caso{"sin_aislamiento", ComprobacionesA4, Texto("cboAislamiento", ""), false,
                           kAislamiento, "cboAislamiento", kInfo},
                      // A pipe of no size, whose product list the narrowing emptied: the row
                      // names the diameter, never the product.
                      Caso{"diametro_cero_sin_aislamiento", ComprobacionesA4,
                           Y(Texto("txtCalibre", "0"), Texto("cboAislamiento", "")), false, "", "",
                           0},
                      Caso{"diametro_negativo_sin_aislamiento", ComprobacionesA4,
                           Y(Texto("txtCalibre", "-1"), Texto("cboAislamiento", "")), false,
                           "El diámetro indicado no es válido", "txtCalibre", kError},
                      Caso{"sin_diametro_ni_aislamiento", ComprobacionesA4,
                           Y(Texto("txtCalibre", ""), Texto("cboAislamiento", "")), false,
                           kAislamiento, "cboAislamiento", kInfo}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
