/*
 * Checks the A10 validation table case by case. Each case starts from a form that passes every
 * check and applies one change. It then hands ProbarTabla the table, the changed form, whether
 * blank boxes are admitted, and the expected message, control and icon. An empty expected message
 * means the form must pass, and numbers are typed with a comma as the decimal mark.
 */
#include "pipes_transient/comprobaciones_a10.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/tabla_comprobaciones.h"

namespace {

// Inputs that pass every check.
CamposFormulario Validos() {
  // A 100 mm bore inside a 114,3 mm pipe, both in mm. The phase change at 0 lies between the
  // ambient -10 and the fluid's 60. With 50 % freezing, the solid density and the latent heat are
  // required, which the last cases rely on.
  CamposFormulario c;
  c.Textos = {{"txtCalibre", "100"},     {"txtCalibreE", "114,3"},   {"txtEspesor", "50"},
              {"txtTemperaturaI", "60"}, {"txtTemperaturaCon", "0"}, {"txtDensidad", "1000"},
              {"txtCalor", "4,18"},      {"txtPorcentaje", "50"},    {"txtDensidadFluido", "917"},
              {"txtLatente", "334"},     {"txtLongitud", "10"},      {"txtTemperaturaA", "-10"},
              {"txtVelocidad", "0"},     {"txtHi", "2000"},          {"cboAislamiento", "Lana"}};
  // The unit texts are what the inch cases change: with cboUnidad reading '', 5 is 127 mm and goes
  // past the 114,3 mm outer diameter, while 4 is 101,6 mm and fits; the selection index stays 0.
  c.Textos["cboUnidad"] = "mm";
  c.Textos["cboUnidadE"] = "mm";
  // Index 0 marks a unit as chosen; Sin sets -1 to leave the list with none.
  c.Seleccion = {{"cboUnidad", 0}, {"cboUnidadE", 0}};
  // optHi at 0 means the inner coefficient is assumed, so txtHi is judged; the "hi 0 obviado" case
  // sets it to 1 and a zero coefficient then passes.
  c.Opciones = {{"optHi", 0}};
  return c;
}

using Cambio = CambioCampos;
// Builds a change that empties a list's selection. The lambda copies the pointer, so it must point
// at a string that outlives the case, as the literals passed here do.
auto Sin(const char* lista) {
  return [=](CamposFormulario& c) { c.Seleccion[lista] = -1; };
}

// One row of the table, where a null change tests the valid form as it stands. With admitirBlancos
// true, the cases expect blanks and cross-field refusals (inner over outer, Tc over TI) to pass.
// Out-of-range values such as a zero diameter or length are still refused.
struct Caso {
  const char* nombre;
  Cambio cambiar;
  bool admitirBlancos;
  QString mensaje;  // empty: valid
  QString control;
  int icono;
};

class ComprobacionesA10Test : public ::testing::TestWithParam<Caso> {};

TEST_P(ComprobacionesA10Test, ReportaLaUltimaQueFalla) {
  const Caso& caso = GetParam();
  const ResultadoComprobacion r =
      ProbarTabla(ComprobacionesA10(), Validos(), caso.cambiar, caso.admitirBlancos, caso.mensaje,
                  caso.control, caso.icono, caso.nombre);
  // A refused box keeps what the user typed.
  if (!caso.mensaje.isEmpty()) {
    EXPECT_TRUE(r.DejarTexto) << caso.nombre;
  }
}

constexpr int kInfo = kIconoInformacion;
constexpr int kError = kIconoError;

// Tc is refused above TI unless blanks are admitted, passes when equal to TI, and is refused when
// equal to TA. The phase change may touch the fluid temperature but must stay strictly above the
// ambient.
const QString kTcSobreTi =
    "La temperatura de cambio de fase no puede ser mayor que la temperatura del fluido.";
const QString kTcBajoTa =
    "La temperatura de cambio de fase debe ser mayor que la temperatura ambiente.";
const QString kLatente = "El calor latente indicando no es válido.";
// Equality is refused too: an inner 114,3 mm against the 114,3 mm outer fails.
const QString kInterior = "El diámetro interior debe ser menor que el diámetro exterior.";

// A space in txtCalibre counts as blank, and a blank Tc reads as 0, passing with the ambient at
// -10 and refused once the ambient is 5. A latent heat of 2000 passes when blanks are admitted;
// with the outer diameter also blank, the latent message is reported with the information icon. A
// zero hi is refused with the information icon, not the error one.
INSTANTIATE_TEST_SUITE_P(
    A10, ComprobacionesA10Test,
    ::testing::Values(
        Caso{"validos", nullptr, false, {}, {}, 0},
        Caso{"sin unidad", Sin("cboUnidad"), false,
             "Debe indicar la unidad de medida del diámetro interior.", "cboUnidad", kInfo},
        Caso{"sin diametro", Texto("txtCalibre", " "), false,
             "Debe indicar el diámetro interior de la tubería.", "txtCalibre", kInfo},
        Caso{"sin diametro al salir", Texto("txtCalibre", ""), true, {}, {}, 0},
        Caso{"diametro 0", Texto("txtCalibre", "0"), true,
             "El diámetro interior indicado no es válido.", "txtCalibre", kError},
        Caso{"diametro negativo", Texto("txtCalibre", "-5"), false,
             "El diámetro interior indicado no es válido.", "txtCalibre", kError},
        Caso{"sin unidad exterior", Sin("cboUnidadE"), false,
             "Debe indicar la unidad de medida del diámetro exterior.", "cboUnidadE", kInfo},
        Caso{"sin diametro exterior", Texto("txtCalibreE", ""), false,
             "Debe indicar el diámetro exterior de la tubería.", "txtCalibreE", kInfo},
        Caso{"diametro exterior 0", Texto("txtCalibreE", "0"), false,
             "El diámetro exterior indicado no es válido.", "txtCalibreE", kError},
        // The inner diameter must fit inside the outer, each in its own unit.
        Caso{"interior mayor que el exterior", Texto("txtCalibre", "130"), false, kInterior,
             "txtCalibre", kError},
        Caso{"interior igual al exterior", Texto("txtCalibre", "114,3"), false, kInterior,
             "txtCalibre", kError},
        Caso{"interior en pulgadas mayor", Y({Texto("txtCalibre", "5"), Texto("cboUnidad", "''")}),
             false, kInterior, "txtCalibre", kError},
        Caso{"interior en pulgadas menor",
             Y({Texto("txtCalibre", "4"), Texto("cboUnidad", "''")}),
             false,
             {},
             {},
             0},
        Caso{"interior mayor al salir", Texto("txtCalibre", "130"), true, {}, {}, 0},
        Caso{"calor 11", Texto("txtCalor", "11"), true,
             "El calor específico indicado no es válido.", "txtCalor", kError},
        Caso{"sin calor", Texto("txtCalor", ""), false,
             "Debe indicar el calor específico del fluido.", "txtCalor", kInfo},
        Caso{"densidad 0", Texto("txtDensidad", "0"), false, "La densidad indicada no es válida.",
             "txtDensidad", kError},
        Caso{"sin densidad", Texto("txtDensidad", ""), false,
             "Debe indicar la densidad del fluido.", "txtDensidad", kInfo},
        Caso{"TI 800", Texto("txtTemperaturaI", "800"), false,
             "La temperatura inicial no es válida.", "txtTemperaturaI", kError},
        Caso{"sin TI", Texto("txtTemperaturaI", ""), false, "Debe indicar la temperatura inicial.",
             "txtTemperaturaI", kInfo},
        Caso{"TA 60", Texto("txtTemperaturaA", "60"), false,
             "La temperatura ambiente no es válida.", "txtTemperaturaA", kError},
        Caso{"sin TA", Texto("txtTemperaturaA", ""), false, "Debe indicar la temperatura ambiente.",
             "txtTemperaturaA", kInfo},
        Caso{"espesor negativo", Texto("txtEspesor", "-1"), false,
             "El espesor indicado no es válido.", "txtEspesor", kError},
        Caso{"sin espesor", Texto("txtEspesor", ""), false, "Debe indicar un espesor.",
             "txtEspesor", kInfo},
        Caso{"sin longitud", Texto("txtLongitud", ""), false,
             "Debe indicar la longitud de la tubería.", "txtLongitud", kInfo},
        Caso{"longitud 0", Texto("txtLongitud", "0"), true,
             "La longitud de la tubería no es válida.", "txtLongitud", kError},
        Caso{"hi 0", Texto("txtHi", "0"), true,
             "El coeficiente superficial de calor interior supuesto no es válido.", "txtHi", kInfo},
        Caso{"hi 0 obviado",
             Y({Texto("txtHi", "0"), [](CamposFormulario& c) { c.Opciones["optHi"] = 1; }}),
             false,
             {},
             {},
             0},
        Caso{"porcentaje 101", Texto("txtPorcentaje", "101"), false,
             "El porcentaje de congelación no es válido.", "txtPorcentaje", kError},
        Caso{"Tc sobre TI", Texto("txtTemperaturaCon", "61"), false, kTcSobreTi,
             "txtTemperaturaCon", kError},
        Caso{"Tc sobre TI al salir", Texto("txtTemperaturaCon", "61"), true, {}, {}, 0},
        Caso{"Tc igual a TI", Texto("txtTemperaturaCon", "60"), false, {}, {}, 0},
        Caso{"Tc igual a TA", Texto("txtTemperaturaCon", "-10"), false, kTcBajoTa,
             "txtTemperaturaCon", kError},
        Caso{"liquido mas frio que el aire",
             Y({Texto("txtTemperaturaI", "5"), Texto("txtTemperaturaA", "20"),
                Texto("txtTemperaturaCon", "0")}),
             false, kTcBajoTa, "txtTemperaturaCon", kError},
        Caso{"Tc en blanco lee 0", Texto("txtTemperaturaCon", ""), false, {}, {}, 0},
        Caso{"Tc en blanco con el aire sobre 0",
             Y({Texto("txtTemperaturaCon", ""), Texto("txtTemperaturaA", "5")}), false, kTcBajoTa,
             "txtTemperaturaCon", kError},
        Caso{"sin calor latente", Texto("txtLatente", ""), false, "Debe indicar el calor latente.",
             "txtLatente", kInfo},
        Caso{"calor latente 0", Texto("txtLatente", "0"), false, kLatente, "txtLatente", kError},
        Caso{"calor latente 2000 al salir", Texto("txtLatente", "2000"), true, {}, {}, 0},
        Caso{"sin diametro exterior y calor latente 2000",
             Y({Texto("txtCalibreE", ""), Texto("txtLatente", "2000")}), false, kLatente,
             "txtLatente", kInfo},
        Caso{"congelando sin densidad del solido", Texto("txtDensidadFluido", ""), false,
             "Debe indicar la densidad del fluido solidificado.", "txtDensidadFluido", kInfo},
        Caso{"congelando con densidad del solido 0", Texto("txtDensidadFluido", "0"), true,
             "La densidad del fluido solidificado no es válida.", "txtDensidadFluido", kError},
        Caso{"sin congelar no hace falta la densidad del solido",
             Y({Texto("txtPorcentaje", "0"), Texto("txtDensidadFluido", "")}),
             false,
             {},
             {},
             0}));

}  // namespace
