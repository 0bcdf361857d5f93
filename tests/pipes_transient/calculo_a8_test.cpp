/*
 * Checks CalcularCaidaA8, which gives how far a full pipe standing still cools (or warms) over a
 * time, against the laws the test computes by hand. Each test starts from Entrada, changes a field
 * or two and runs one of the two rows through Fila, whose Real flag picks the row with the
 * allowance. The drop is signed, (TI − TA)(1 − e^(−x)) when insulated, so a cold fluid gives a
 * negative drop and the drop never passes TI − TA. The text and mass helpers are checked at the
 * end.
 */
#include "pipes_transient/calculo_a8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pipes_transient/calculo_transitorio.h"
#include "tests/pipes_steady/support_calculo.h"
#include "tests/pipes_transient/support_transitorio.h"
#include "tests/support/test_support.h"

namespace {

// A 100 mm pipe of 10 m full of water at 80 ºC in a 20 ºC room, 10 h.
EntradaA8 Entrada(double espesor = 40, double tiempo = 10) {
  EntradaA8 e;
  e.Calibre = 100;
  e.Unidad = "mm";
  e.Espesor = espesor;
  e.Longitud = 10;
  e.Tiempo = tiempo;
  e.Calor = 4.18;
  // The mass is the water filling the bore: π·0.05²·10·1000 ≈ 78.5 kg.
  e.Masa = MasaTuberiaLlena(100, "mm", 10, 1000);
  e.TemperaturaI = 80;
  e.TemperaturaA = 20;
  e.Epsilon = prueba::kEpsilon;
  e.A = prueba::AParaConductividad(0.04, 80, 60);
  return e;
}

// A new CalculosTuberias for every call, so each case starts from a default object.
ResultadoCaidaA8 Fila(const EntradaA8& e, bool Real = false) {
  CalculosTuberias clc;
  return CalcularCaidaA8(clc, e, Real, nullptr);
}

TEST(CaidaA8, ConAislamientoSigueLaLeyExponencial) {
  for (bool real : {false, true}) {
    const EntradaA8 e = Entrada();
    const ResultadoCaidaA8 r = Fila(e, real);
    ASSERT_TRUE(r.Exito());
    const double lambda = real ? 0.04 * (1 + 0.000558 * 80) : 0.04;
    // With 40 mm of insulation De = 0.1 + 2·0.04 = 0.18 m, so the loss per metre and kelvin is 2πλ
    // / ln(1.8).
    const double Ul = 2 * kPi * lambda / std::log(0.18 / 0.1);
    // The exponent is dimensionless: W/(m·K) · m · h · 3.6 gives kJ/K, divided by M·cp in kJ/K.
    // Real raises λ by the allowance, so its drop is larger.
    const double x = Ul * 10 * 3.6 * 10 / (e.Masa * 4.18);
    EXPECT_NEAR(r.Caida, 60 * (1 - std::exp(-x)), 1e-9);
  }
  // The allowance means more heat lost.
  EXPECT_GT(Fila(Entrada(), true).Caida, Fila(Entrada(), false).Caida);
}

struct CasoLimite {
  const char* nombre;
  double espesor, tiempo, TI, TA, masa;
  double caida;
};

class LimitesA8 : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LimitesA8, LaCaidaNuncaPasaDelAmbiente) {
  const CasoLimite c = GetParam();
  EntradaA8 e = Entrada(c.espesor, c.tiempo);
  e.TemperaturaI = c.TI;
  e.TemperaturaA = c.TA;
  // A mass of 0 in the table keeps Entrada's water. With 1e-6 kg, x is so large that e^(−x)
  // underflows to 0 and the drop lands on TI − TA.
  if (c.masa > 0) e.Masa = c.masa;
  for (bool real : {false, true}) {
    const ResultadoCaidaA8 r = Fila(e, real);
    ASSERT_TRUE(r.Exito()) << c.nombre;
    // Both rows must hit 0, 60 or −15 to within a few ulps.
    EXPECT_DOUBLE_EQ(r.Caida, c.caida) << c.nombre;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LimitesA8,
    ::testing::Values(CasoLimite{"sin_tiempo_aislada", 40, 0, 80, 20, 0, 0},
                      CasoLimite{"sin_tiempo_desnuda", 0, 0, 80, 20, 0, 0},
                      CasoLimite{"al_ambiente_aislada", 40, 10, 20, 20, 0, 0},
                      CasoLimite{"al_ambiente_desnuda", 0, 10, 20, 20, 0, 0},
                      CasoLimite{"caliente_desnuda_larga", 0, 1000, 80, 20, 0, 60},
                      // A cold fluid warms up to the ambient, no further.
                      CasoLimite{"fria_desnuda_larga", 0, 1000, 5, 20, 0, -15},
                      // e^(−x) goes to 0: the ambient, not an overflow.
                      CasoLimite{"aislada_muy_larga", 40, 1800, 80, 20, 1e-6, 60},
                      CasoLimite{"fria_aislada_muy_larga", 40, 1800, 5, 20, 1e-6, -15}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CaidaA8, SinAislamientoLasDosFilasCoincidenYSiguenLaLeyLineal) {
  const EntradaA8 e = Entrada(0, 1);
  const ResultadoCaidaA8 r1 = Fila(e, false);
  const ResultadoCaidaA8 r2 = Fila(e, true);
  ASSERT_TRUE(r1.Exito());
  // Exact equality: with no insulation there is no conductivity for the allowance to raise.
  EXPECT_EQ(r1.Caida, r2.Caida);
  CalculosTuberias clc;
  clc.Limpiar(false);
  clc.Di(0.1);
  clc.TemperaturaA(20);
  clc.TemperaturaSE(21);
  clc.Epsilon(prueba::kEpsilon);
  clc.Situacion = 0;
  clc.Orientacion = 1;
  const double He = clc.CalcularHe(true);
  // Ql = π·Di·He·(TI − TA) in W/m. A bare pipe loses heat at this fixed rate, so the drop is
  // linear in time.
  const double Ql = kPi * 0.1 * He * 60;
  EXPECT_NEAR(r1.Caida, Ql * 1 * 3.6 * 10 / (e.Masa * 4.18), 1e-9);
  EXPECT_GT(r1.Caida, 0);
  EXPECT_LT(r1.Caida, 60);
}

TEST(CaidaA8, ElVientoSoloCuentaEnLaTuberiaDesnudaAlExterior) {
  EntradaA8 e = Entrada(0, 1);
  const double interior = Fila(e).Caida;
  e.Exterior = true;
  e.Velocidad = 10;
  // Wind outdoors raises the bare pipe's loss. With 40 mm on, moving it indoors must leave the
  // drop bit for bit unchanged.
  EXPECT_GT(Fila(e).Caida, interior);
  e.Espesor = 40;
  const double aislada = Fila(e).Caida;
  e.Exterior = false;
  EXPECT_EQ(Fila(e).Caida, aislada);
}

TEST(CaidaA8, UnCoeficienteSuperficialFallidoEsUnFalloDelMotor) {
  MensajesDePrueba mensajes;
  // The engine's error goes through the message service, so a reply is queued first and exactly
  // one message must be recorded.
  mensajes.Responder(kRespuestaAceptar);
  EntradaA8 e = Entrada(0);
  e.Calibre = 0;  // outside, a diameter of 0 divides by zero
  e.Exterior = true;
  EXPECT_EQ(Fila(e).Fallo, FalloFila::Motor);
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  EXPECT_TRUE(mensajes.Ultimo()->Texto.startsWith("Error durante el cálculo:   \r"));
}

TEST(CaidaA8, UnaLeyQueFallaLoDiceConSuPropioMensaje) {
  for (double espesor : {0.0, 40.0}) {
    EntradaA8 e = Entrada(espesor);
    // A mass of 0 divides by zero in either law. The row reports it as bad data with its own
    // title, icon and text, and no control to focus.
    e.Masa = 0;
    const ResultadoCaidaA8 r = Fila(e);
    EXPECT_EQ(r.Fallo, FalloFila::Datos);
    EXPECT_EQ(r.Titulo, "Error");
    EXPECT_EQ(r.Icono, kIconoError);
    EXPECT_EQ(r.Mensaje, QString("Error durante el cálculo: División por cero.\r"
                                 "Por favor, revise los datos de entrada."));
    EXPECT_TRUE(r.Control.isEmpty());
  }
}

TEST(CaidaA8, TextosDeLaCaidaYDeLaMasa) {
  // Dot for decimals and comma for thousands within this scope, as 1,234 below shows.
  const prueba::Separadores puntos('.', ',');
  EXPECT_EQ(TextoCaidaA8(59.6), "60 ºC ");
  EXPECT_EQ(TextoCaidaA8(-15), "-15 ºC ");
  EXPECT_EQ(TextoCaidaA8(1234.4), "1,234 ºC ");
  // 4'' is 0.1016 m across: π·0.0508²·10·1000 ≈ 81.073 kg, shown and rounded to one decimal.
  const double masa = MasaTuberiaLlena(4, "''", 10, 1000);
  EXPECT_NEAR(masa, 81.073, 5e-4);
  EXPECT_EQ(TextoMasaA8(masa), "81.1");
  EXPECT_DOUBLE_EQ(MasaRedondeadaA8(masa), 81.1);
  EXPECT_DOUBLE_EQ(MasaRedondeadaA8(0.05), 0.1);  // half away from zero, as written
  // Overflowing inputs give infinity rather than a failure.
  EXPECT_EQ(MasaTuberiaLlena(1e200, "mm", 1e200, 1000), std::numeric_limits<double>::infinity());
}

}  // namespace
