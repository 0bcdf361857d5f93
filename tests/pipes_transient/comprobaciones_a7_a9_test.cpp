/*
 * Runs the validation tables of the three transient windows A7, A8 and A9 over a form built for
 * each window from shared valid inputs. It calls Comprobar directly and compares the result
 * itself. Each case picks a window, overrides some box texts, and gives the expected message, icon
 * and control; an empty message means the form must pass. The icon defaults to the error icon and
 * the control is compared only when named, so most cases check just the message.
 */
#include "pipes_transient/comprobaciones_a7_a9.h"

#include <gtest/gtest.h>

#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/calculo_transitorio.h"
#include "tests/pipes_steady/support_calculo.h"

namespace {

// Inputs all three windows share: a 100 mm pipe with fluid at 80 ºC in air at 20 ºC, 10 m long,
// with optHi at 1 and txtHi at 0. A9 switches these to 0 and a coefficient of 2000.
CamposFormulario ComunesValidos() {
  CamposFormulario c;
  c.Textos = {{"cboUnidad", "mm"},       {"txtCalibre", "100"}, {"txtTemperaturaI", "80"},
              {"txtTemperaturaA", "20"}, {"txtVelocidad", "0"}, {"cboAislamiento", "Lana"},
              {"cboRev", "Chapa"},       {"txtHi", "0"},        {"txtCalor", "4,18"},
              {"txtLongitud", "10"}};
  c.Seleccion = {{"cboUnidad", 0}, {"cboAislamiento", 0}, {"cboRev", 0}};
  c.Opciones = {{"optHi", 1}, {"optSituacion", 0}, {"optOrientacion", 0}};
  return c;
}

// A7 adds a final temperature of 70, between the ambient 20 and the initial 80, and a mass flow of
// 1000.
CamposFormulario ValidosA7() {
  CamposFormulario c = ComunesValidos();
  c.Textos["txtTemperaturaF"] = "70";
  c.Textos["txtCaudal"] = "1000";
  return c;
}

CamposFormulario ValidosA8() {
  CamposFormulario c = ComunesValidos();
  c.Textos["txtEspesor"] = "40";
  c.Textos["txtTiempo"] = "10";
  c.Textos["txtDensidad"] = "1000";
  // π/4 · 0,1² m² · 10 m · 1000 kg/m³ = 78,54 kg, so 78,5 lies within the capacity and 78,6
  // exceeds it, as the a8_masa cases expect.
  c.Textos["txtMasa"] = "78,5";  // the full pipe: 78.54 kg
  return c;
}

// A9 describes the bore by an inner 100 mm and an outer 114,3 mm diameter, each with its own unit,
// and ends at 60 ºC, between the ambient and the initial temperature.
CamposFormulario ValidosA9() {
  CamposFormulario c = ComunesValidos();
  c.Textos["cboUnidadE"] = "mm";
  c.Seleccion["cboUnidadE"] = 0;
  c.Textos["txtCalibreE"] = "114,3";
  c.Textos["txtTemperaturaF"] = "60";
  c.Textos["txtTiempo"] = "10";
  c.Textos["txtDensidad"] = "1000";
  c.Textos["txtMasa"] = "10";
  c.Opciones["optHi"] = 0;
  c.Textos["txtHi"] = "2000";
  return c;
}

// The defaults expect the error icon, skip the control comparison and do not admit blanks, so a
// case lists only what differs.
struct Caso {
  const char* nombre;
  // Any value other than '7' or '8' selects A9.
  char ventana;  // '7', '8' or '9'
  // Box texts written over the window's valid form; a name the form lacks is added.
  std::vector<std::pair<const char*, const char*>> cambios;
  const char* mensaje;  // "" when every check passes
  int icono = kIconoError;
  const char* control = "";
  bool admitirBlancos = false;
};

class ComprobacionesTransitorias : public ::testing::TestWithParam<Caso> {};

TEST_P(ComprobacionesTransitorias, ElUltimoFalloEsElQueSeMuestra) {
  const prueba::Separadores comas(',', '.');
  const Caso& c = GetParam();
  // The nested conditional matches the one that picks the table below, so the form and the table
  // always come from the same window.
  CamposFormulario campos = c.ventana == '7'   ? ValidosA7()
                            : c.ventana == '8' ? ValidosA8()
                                               : ValidosA9();
  // Changes only touch Textos, so selections and options keep the valid form's values.
  for (const auto& [control, texto] : c.cambios) campos.Textos[control] = texto;
  const TablaComprobaciones& tabla = c.ventana == '7'   ? ComprobacionesA7()
                                     : c.ventana == '8' ? ComprobacionesA8()
                                                        : ComprobacionesA9();
  const ResultadoComprobacion r = Comprobar(tabla, campos, c.admitirBlancos);
  // A passing case checks only Valido, and prints the message the table gave if the form did not
  // pass.
  if (QString(c.mensaje).isEmpty()) {
    EXPECT_TRUE(r.Valido) << r.Mensaje.toStdString();
    return;
  }
  // ASSERT ends the case here, so the message, icon and control are never compared on a form that
  // passed.
  ASSERT_FALSE(r.Valido);
  EXPECT_EQ(r.Mensaje, QString(c.mensaje));
  EXPECT_EQ(r.Icono, c.icono);
  if (QString(c.control).size()) {
    EXPECT_EQ(r.Control, QString(c.control));
  }
}

// Refused when the final temperature lies outside the span between ambient and initial, in either
// direction. 15 below an ambient of 20 fails, as does 10 with ambient 25 and initial 30. 5, -2 and
// -10 passes because -2 lies between -10 and 5. In A9 an out-of-span final temperature passes when
// blanks are admitted.
const char* kFinal =
    "La temperatura final debe estar comprendida entre la temperatura ambiente y la inicial.";

// Range bounds are inclusive: an initial 750, an ambient 50 and a specific heat of 10 pass, while
// 750,5, 50,5 and 10,01 fail. The ambient cases raise the final temperature to 60 to keep it
// between 50 and 80. A blank diameter turns later refusals to the information icon, as
// a7_cp_sin_diametro and a9_ti_800_sin_diametro show. A rest of 1800,5 hours is refused, and with
// blanks admitted an A9 ambient of 60 is still refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobacionesTransitorias,
    ::testing::Values(
        // A7: bounds, then what has no physical answer.
        Caso{"a7_validos", '7', {}, ""}, Caso{"a7_ti_750", '7', {{"txtTemperaturaI", "750"}}, ""},
        Caso{"a7_ti_750_5",
             '7',
             {{"txtTemperaturaI", "750,5"}},
             "La temperatura inicial no es válida."},
        Caso{"a7_ta_50", '7', {{"txtTemperaturaA", "50"}, {"txtTemperaturaF", "60"}}, ""},
        Caso{"a7_ta_50_5",
             '7',
             {{"txtTemperaturaA", "50,5"}, {"txtTemperaturaF", "60"}},
             "La temperatura ambiente no es válida."},
        Caso{"a7_cp_10", '7', {{"txtCalor", "10"}}, ""},
        Caso{"a7_cp_10_01",
             '7',
             {{"txtCalor", "10,01"}},
             "El calor específico indicado no es válido."},
        Caso{"a7_cp_sin_diametro",
             '7',
             {{"txtCalor", "12"}, {"txtCalibre", ""}},
             "El calor específico indicado no es válido.",
             kIconoInformacion,
             "txtCalor"},
        Caso{"a7_caudal_vacio", '7', {{"txtCaudal", ""}}, "Debe indicar el flujo másico."},
        Caso{"a7_caudal_0", '7', {{"txtCaudal", "0"}}, "El flujo másico indicado no es válido."},
        // A pipe of no length is computed (0 mm, the standard minimum).
        Caso{"a7_longitud_0", '7', {{"txtLongitud", "0"}}, ""},
        Caso{"a7_longitud_negativa",
             '7',
             {{"txtLongitud", "-5"}},
             "La longitud indicada no es válida."},
        Caso{"a7_final_fuera",
             '7',
             {{"txtTemperaturaF", "15"}},
             kFinal,
             kIconoError,
             "txtTemperaturaF"},
        Caso{"a7_final_al_otro_lado",
             '7',
             {{"txtTemperaturaI", "30"}, {"txtTemperaturaF", "10"}, {"txtTemperaturaA", "25"}},
             kFinal},
        Caso{"a7_frio_valido",
             '7',
             {{"txtTemperaturaI", "5"}, {"txtTemperaturaF", "-2"}, {"txtTemperaturaA", "-10"}},
             ""},
        // A8: the diameter and the mass.
        Caso{"a8_validos", '8', {}, ""},
        // With no room in the pipe any mass is too much: a mass of 0 lets the diameter show.
        Caso{"a8_diametro_0",
             '8',
             {{"txtCalibre", "0"}, {"txtMasa", "0"}},
             "El diámetro indicado no es válido.",
             kIconoError,
             "txtCalibre"},
        // Too large a pipe to work out its mass: the mass is not judged, nothing fails.
        Caso{"a8_diametro_enorme", '8', {{"txtCalibre", "1e200"}, {"txtLongitud", "1e200"}}, ""},
        Caso{"a8_masa_llena", '8', {{"txtMasa", "78,5"}}, ""},
        Caso{"a8_masa_excesiva",
             '8',
             {{"txtMasa", "78,6"}},
             "La masa indicada supera la capacidad de la tubería."},
        Caso{"a8_masa_pequena",
             '8',
             {{"txtMasa", "0,7"}},
             "La masa indicada es excesivamente pequeña."},
        Caso{"a8_masa_vacia",
             '8',
             {{"txtMasa", ""}},
             "Debe indicar la masa del fluido.",
             kIconoInformacion},
        // The mass is judged only against a pipe whose sizes and density are
        // valid; otherwise each refusal names the input at fault.
        Caso{"a8_sin_diametro",
             '8',
             {{"txtCalibre", ""}},
             "Debe indicar el diámetro de la tubería.",
             kIconoInformacion,
             "txtCalibre"},
        Caso{"a8_diametro_0_con_masa",
             '8',
             {{"txtCalibre", "0"}},
             "El diámetro indicado no es válido.",
             kIconoError,
             "txtCalibre"},
        Caso{"a8_longitud_negativa",
             '8',
             {{"txtLongitud", "-100"}},
             "La longitud indicada no es válida.",
             kIconoError,
             "txtLongitud"},
        Caso{"a8_sin_longitud",
             '8',
             {{"txtLongitud", ""}},
             "Debe indicar la longitud de la tubería.",
             kIconoInformacion,
             "txtLongitud"},
        Caso{"a8_densidad_fuera",
             '8',
             {{"txtDensidad", "20000"}},
             "La densidad indicada no es válida.",
             kIconoError,
             "txtDensidad"},
        // The list the narrowing emptied for a pipe of no size: the diameter is at fault.
        Caso{"a8_diametro_0_sin_aislamiento",
             '8',
             {{"txtCalibre", "0"}, {"txtMasa", "0"}, {"cboAislamiento", ""}},
             "El diámetro indicado no es válido.",
             kIconoError,
             "txtCalibre"},
        // Of a valid pipe, any length, even 0, judges the mass.
        Caso{"a8_longitud_0_con_masa",
             '8',
             {{"txtLongitud", "0"}},
             "La masa indicada supera la capacidad de la tubería."},
        Caso{"a8_tiempo_0", '8', {{"txtTiempo", "0"}}, ""},
        Caso{"a8_tiempo_1800_5",
             '8',
             {{"txtTiempo", "1800,5"}},
             "El número de horas de reposo no es válido."},
        Caso{"a8_espesor_vacio",
             '8',
             {{"txtEspesor", ""}},
             "Debe indicar el espesor de aislamiento.",
             kIconoInformacion},
        // A9: the refusals of what has no answer, and the checks of a box being left.
        Caso{"a9_validos", '9', {}, ""},
        Caso{"a9_masa_vacia",
             '9',
             {{"txtMasa", ""}},
             "Debe indicar la masa del fluido.",
             kIconoInformacion,
             "txtMasa"},
        Caso{"a9_masa_0", '9', {{"txtMasa", "0"}}, "La masa indicada no es válida."},
        Caso{"a9_calor_0", '9', {{"txtCalor", "0"}}, "El calor específico indicado no es válido."},
        // No rest or no length is computed (0 mm, the standard minimum); below 0 is not.
        Caso{"a9_tiempo_0", '9', {{"txtTiempo", "0"}}, ""},
        Caso{"a9_longitud_0", '9', {{"txtLongitud", "0"}}, ""},
        Caso{"a9_tiempo_negativo",
             '9',
             {{"txtTiempo", "-1"}},
             "El número de horas de reposo no es válido."},
        Caso{"a9_longitud_negativa",
             '9',
             {{"txtLongitud", "-1"}},
             "La longitud indicada no es válida."},
        Caso{"a9_exterior_0",
             '9',
             {{"txtCalibreE", "0"}},
             "El diámetro exterior indicado no es válido."},
        Caso{"a9_interior_negativo",
             '9',
             {{"txtCalibre", "-1"}},
             "El diámetro interior indicado no es válido."},
        // An inner diameter that does not fit inside the outer one.
        Caso{"a9_interior_mayor",
             '9',
             {{"txtCalibre", "120"}},
             "El diámetro interior debe ser menor que el diámetro exterior.",
             kIconoError,
             "txtCalibre"},
        Caso{"a9_interior_mayor_al_salir", '9', {{"txtCalibre", "120"}}, "", kIconoError, "", true},
        Caso{"a9_final_fuera", '9', {{"txtTemperaturaF", "30"}, {"txtTemperaturaA", "40"}}, kFinal},
        Caso{"a9_final_fuera_al_salir",
             '9',
             {{"txtTemperaturaF", "30"}, {"txtTemperaturaA", "40"}},
             "",
             kIconoError,
             "",
             true},
        Caso{"a9_ti_800_sin_diametro",
             '9',
             {{"txtCalibre", ""}, {"txtTemperaturaI", "800"}},
             "La temperatura inicial no es válida.",
             kIconoInformacion,
             "txtTemperaturaI"},
        Caso{"a9_ta_60_al_salir",
             '9',
             {{"txtTemperaturaA", "60"}, {"txtMasa", ""}},
             "La temperatura ambiente no es válida.",
             kIconoError,
             "txtTemperaturaA",
             true}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
