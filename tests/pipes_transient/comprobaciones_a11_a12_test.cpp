/*
 * Checks the validation tables of the two buried-pipe windows, A11 and A12, against one valid
 * form. Each case names the table to run, a change to the form, whether blanks are admitted, and
 * the expected message, control and icon, and ProbarTabla runs and compares them. Small change
 * functions tick the box or switch the unit, and cases combine them with Texto through Y. Each
 * instantiation names its tests from the case name, so names must be unique within it.
 */
#include "pipes_transient/comprobaciones_a11_a12.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/tabla_comprobaciones.h"

namespace {

// Inputs that pass every check of both windows: a 100 mm pipe, 50 mm of
// insulation (A11), 1 m deep, the box unticked.
CamposFormulario Validos() {
  // The insulated outer diameter is 100 + 2·50 = 200 mm, and the 1 m depth gives 2H = 2000 mm,
  // well clear of it. The box fields stay blank because the box is unticked.
  CamposFormulario c;
  c.Textos = {{"txtCalibre", "100"},      {"txtTemperaturaI", "80"}, {"txtTemperaturaST", "10"},
              {"txtConductividad", "1"},  {"txtProfundidad", "1"},   {"txtEspesor", "50"},
              {"txtPerdidas", "30"},      {"txtDiEq", ""},           {"txtCondC", ""},
              {"cboAislamiento", "Lana"}, {"cboUnidad", "mm"}};
  // Index 0 is millimetres, matching the cboUnidad text; the unit changes below set both the index
  // and the text.
  c.Seleccion = {{"cboUnidad", 0}};
  // 0 leaves the box unticked, so its fields are not judged, as the caja_sin_marcar_no_se_juzga
  // case shows with a conductivity of -3.
  c.Casillas = {{"chkCajeado", 0}};
  return c;
}

using Caso = CasoTabla;

class TablasEnterradas : public ::testing::TestWithParam<Caso> {};

// All running and comparing happens inside ProbarTabla; the case carries both the table and the
// expected outcome.
TEST_P(TablasEnterradas, ReportaLaUltimaComprobacionQueFalla) {
  ProbarTabla(GetParam(), Validos());
}

// Ticks the box with a 400 mm equivalent diameter, larger than the 200 mm insulated pipe, and a
// conductivity of 0,5, so a ticked box alone still passes.
void Caja(CamposFormulario& c) {
  c.Casillas["chkCajeado"] = 1;
  c.Textos["txtDiEq"] = "400";
  c.Textos["txtCondC"] = "0,5";
}
// Switches to inches by both index 1 and the '' text; 4 is then read as 101,6 mm.
void Pulgadas(CamposFormulario& c) {
  c.Seleccion["cboUnidad"] = 1;
  c.Textos["cboUnidad"] = "''";
}
// Leaves the unit list with no selection and no text. A11 refuses this with the information icon,
// and A12 passes it when blanks are admitted.
void SinUnidad(CamposFormulario& c) {
  c.Seleccion["cboUnidad"] = -1;
  c.Textos["cboUnidad"] = "";
}

const QString kDiametro = "Debe indicar el diámetro de la tubería.";
const QString kDiametroNoValido = "El diámetro indicado no es válido.";
const QString kSuelo = "La conductividad del terreno no es válida.";
const QString kProfundidad = "La profundidad de enterramiento no es válida.";
const QString kFaltaProfundidad = "Debe indicar la profundidad de enterramiento.";
// Refused when twice the depth falls short of the buried diameter. For A11 that is the insulated
// diameter, and equality passes: 0,1 m against 200 mm, and 0,10715 m against 114,3 + 100 = 214,3
// mm. 0,0999 m fails.
const QString kNoEnterrada = "La tubería no queda enterrada a esa profundidad.";
// The equivalent diameter must reach the insulated pipe in A11, where 199 mm fails and 200 mm
// passes. In A12 it must reach the bare pipe, where 99 mm fails against 100 mm.
const QString kCajaPequena = "El cajeado es menor que la tubería aislada.";
const QString kCondCaja = "La conductividad del cajeado no es válida.";
const QString kFaltaDiEq = "Debe indicar el diámetro equivalente del cajeado.";
const QString kFaltaCondC = "Debe indicar la conductividad del cajeado.";
constexpr int kInfo = kIconoInformacion;
constexpr int kError = kIconoError;

// In A11 a blank depth passes when blanks are admitted, but is otherwise refused with the
// information icon; a blank equivalent diameter behaves the same way. A zero soil conductivity, a
// zero diameter or depth, and an initial temperature of 751 are refused even when blanks are
// admitted.
INSTANTIATE_TEST_SUITE_P(
    A11, TablasEnterradas,
    ::testing::Values(
        Caso{"valido", ComprobacionesA11, nullptr, false, "", "", 0},
        Caso{"con_cajeado", ComprobacionesA11, Caja, false, "", "", 0},
        Caso{"sin_unidad", ComprobacionesA11, SinUnidad, false,
             "Debe indicar la unidad de medida del diámetro.", "cboUnidad", kInfo},
        // The thickness check runs after the diameter's and keeps the icon it set.
        Caso{"espesor_negativo_y_sin_diametro", ComprobacionesA11,
             Y(Texto("txtEspesor", "-5"), Texto("txtCalibre", "")), false,
             "El espesor indicado no es válido.", "txtEspesor", kInfo},
        Caso{"espesor_en_blanco", ComprobacionesA11, Texto("txtEspesor", ""), false,
             "Debe indicar el espesor de aislamiento.", "txtEspesor", kInfo},
        Caso{"profundidad_en_blanco_al_salir", ComprobacionesA11, Texto("txtProfundidad", ""), true,
             "", "", 0},
        Caso{"profundidad_en_blanco", ComprobacionesA11, Texto("txtProfundidad", ""), false,
             kFaltaProfundidad, "txtProfundidad", kInfo},
        Caso{"terreno_en_blanco", ComprobacionesA11, Texto("txtTemperaturaST", " "), false,
             "Debe indicar la temperatura del terreno.", "txtTemperaturaST", kInfo},
        Caso{"fluido_a_751", ComprobacionesA11, Texto("txtTemperaturaI", "751"), true,
             "La temperatura inicial no es válida.", "txtTemperaturaI", kError},
        // Values with no physical answer, refused as soon as they are typed.
        Caso{"diametro_cero", ComprobacionesA11, Texto("txtCalibre", "0"), true, kDiametroNoValido,
             "txtCalibre", kError},
        Caso{"suelo_cero", ComprobacionesA11, Texto("txtConductividad", "0"), true, kSuelo,
             "txtConductividad", kError},
        Caso{"suelo_negativo", ComprobacionesA11, Texto("txtConductividad", "-1"), false, kSuelo,
             "txtConductividad", kError},
        Caso{"profundidad_cero", ComprobacionesA11, Texto("txtProfundidad", "0"), true,
             kProfundidad, "txtProfundidad", kError},
        // 2H = De: the insulation is flush with the ground surface, where the
        // soil adds nothing; a hair less and it stands out.
        Caso{"a_ras_del_suelo", ComprobacionesA11, Texto("txtProfundidad", "0,1"), true, "", "", 0},
        Caso{"a_ras_del_suelo_de_114_3", ComprobacionesA11,
             Y(Texto("txtCalibre", "114,3"), Texto("txtProfundidad", "0,10715")), false, "", "", 0},
        Caso{"asoma_el_aislamiento", ComprobacionesA11, Texto("txtProfundidad", "0,0999"), true,
             kNoEnterrada, "txtProfundidad", kError},
        Caso{"enterrada_justo", ComprobacionesA11, Texto("txtProfundidad", "0,101"), false, "", "",
             0},
        // 4'' is 101.6 mm: 2H = 201 mm lies within the insulated 201.6 mm.
        Caso{"asoma_en_pulgadas", ComprobacionesA11,
             Y(Pulgadas, Y(Texto("txtCalibre", "4"), Texto("txtProfundidad", "0,1005"))), true,
             kNoEnterrada, "txtProfundidad", kError},
        Caso{"enterrada_en_milimetros", ComprobacionesA11,
             Y(Texto("txtCalibre", "100"), Texto("txtProfundidad", "0,1005")), true, "", "", 0},
        // The box checks count only while the box is ticked.
        Caso{"caja_sin_marcar_no_se_juzga", ComprobacionesA11, Texto("txtCondC", "-3"), false, "",
             "", 0},
        Caso{"caja_sin_diametro", ComprobacionesA11, Y(Caja, Texto("txtDiEq", "")), false,
             kFaltaDiEq, "txtDiEq", kInfo},
        Caso{"caja_sin_diametro_al_salir", ComprobacionesA11, Y(Caja, Texto("txtDiEq", "")), true,
             "", "", 0},
        Caso{"caja_sin_conductividad", ComprobacionesA11, Y(Caja, Texto("txtCondC", "")), false,
             kFaltaCondC, "txtCondC", kInfo},
        Caso{"caja_menor_que_el_aislamiento", ComprobacionesA11, Y(Caja, Texto("txtDiEq", "199")),
             true, kCajaPequena, "txtDiEq", kError},
        Caso{"caja_igual_al_aislamiento", ComprobacionesA11, Y(Caja, Texto("txtDiEq", "200")),
             false, "", "", 0},
        // A box that reads 0 is left to the calculation's own message.
        Caso{"caja_de_diametro_cero", ComprobacionesA11, Y(Caja, Texto("txtDiEq", "0")), false, "",
             "", 0},
        Caso{"caja_conductividad_negativa", ComprobacionesA11, Y(Caja, Texto("txtCondC", "-0,5")),
             true, kCondCaja, "txtCondC", kError}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A12 has no insulation thickness, so burial is judged against the bare 100 mm pipe: 0,05 m gives
// 2H = 100 mm and is refused, and 0,06 m gives 120 mm and passes. A blank loss box is refused with
// the information icon, and 0 or a negative loss with the error icon. The last case admits blanks
// and passes with no unit, no diameter, and a ticked box with no equivalent diameter.
INSTANTIATE_TEST_SUITE_P(
    A12, TablasEnterradas,
    ::testing::Values(Caso{"valido", ComprobacionesA12, nullptr, false, "", "", 0},
                      Caso{"con_cajeado", ComprobacionesA12, Caja, false, "", "", 0},
                      Caso{"perdidas_en_blanco", ComprobacionesA12, Texto("txtPerdidas", ""), false,
                           "Debe indicar las pérdidas lineales.", "txtPerdidas", kInfo},
                      Caso{"perdidas_cero", ComprobacionesA12, Texto("txtPerdidas", "0"), true,
                           "Las pérdidas indicadas no son válidas.", "txtPerdidas", kError},
                      Caso{"perdidas_negativas", ComprobacionesA12, Texto("txtPerdidas", "-2"),
                           false, "Las pérdidas indicadas no son válidas.", "txtPerdidas", kError},
                      // The diameter is checked a second time after the product.
                      Caso{"sin_diametro_ni_aislamiento", ComprobacionesA12,
                           Y(Texto("txtCalibre", ""), Texto("cboAislamiento", "")), false,
                           kDiametro, "txtCalibre", kInfo},
                      Caso{"diametro_negativo", ComprobacionesA12, Texto("txtCalibre", "-100"),
                           true, kDiametroNoValido, "txtCalibre", kError},
                      Caso{"suelo_cero", ComprobacionesA12, Texto("txtConductividad", "0"), false,
                           kSuelo, "txtConductividad", kError},
                      Caso{"profundidad_negativa", ComprobacionesA12, Texto("txtProfundidad", "-1"),
                           true, kProfundidad, "txtProfundidad", kError},
                      // Twice the depth within the bare pipe: no thickness can be buried.
                      Caso{"asoma_la_tuberia", ComprobacionesA12, Texto("txtProfundidad", "0,05"),
                           true, kNoEnterrada, "txtProfundidad", kError},
                      Caso{"tuberia_enterrada", ComprobacionesA12, Texto("txtProfundidad", "0,06"),
                           false, "", "", 0},
                      Caso{"caja_menor_que_la_tuberia", ComprobacionesA12,
                           Y(Caja, Texto("txtDiEq", "99")), false, kCajaPequena, "txtDiEq", kError},
                      Caso{"caja_sin_conductividad", ComprobacionesA12,
                           Y(Caja, Texto("txtCondC", " ")), false, kFaltaCondC, "txtCondC", kInfo},
                      Caso{"caja_conductividad_negativa", ComprobacionesA12,
                           Y(Caja, Texto("txtCondC", "-1")), false, kCondCaja, "txtCondC", kError},
                      Caso{"blancos_admitidos", ComprobacionesA12,
                           Y(SinUnidad, Y(Texto("txtCalibre", ""), Y(Caja, Texto("txtDiEq", "")))),
                           true, "", "", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
