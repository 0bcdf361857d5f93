#include "engine/temperatura_superficie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

OpcionesSuperficie Opciones(double TA, double TI, double tol = 0.09) {
  OpcionesSuperficie o;
  o.TemperaturaA = TA;
  o.TemperaturaI = TI;
  o.Tolerancia = tol;
  return o;
}

// A balance whose slope jumps at 50 ºC, as the still-air coefficient does
// between its laminar and turbulent forms: plain substitution cycles around
// the root instead of settling.
PasoSuperficie Saltarina(double T) {
  const double raiz = 50.3;
  const double pendiente = T < 50 ? -1.6 : -1.4;
  return PasoSuperficie::De(T + (raiz - T) * (1 - pendiente) + (T < 50 ? 0.4 : -0.4));
}

TEST(ResolverTemperaturaSuperficie, ConvergenciaDirectaYCiclos) {
  struct Caso {
    const char* nombre;
    PasoSuperficie (*pasar)(double);
    double TA, TI, esperado;
  } casos[] = {
      {"contractiva", [](double T) { return PasoSuperficie::De(20 + 0.5 * (T - 20) + 10); }, 20,
       200, 40},
      {"ciclo de dos valores", Saltarina, 20, 200, 50.3},
      {"fluido frio", [](double T) { return PasoSuperficie::De(-5 + 0.2 * (T + 5) - 1); }, -5, -40,
       -6.25},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(c.pasar, Opciones(c.TA, c.TI));
    ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
    EXPECT_NEAR(r.Temperatura, c.esperado, 0.2);
    EXPECT_LE(r.Pasadas, 200);
  }
}

TEST(ResolverTemperaturaSuperficie, SinRaizONoFinitoNoEsSolucion) {
  // g(T) - T keeps one sign: no surface temperature balances.
  auto sinRaiz = [](double T) { return PasoSuperficie::De(T + 5); };
  auto noFinito = [](double) {
    return PasoSuperficie::De(std::numeric_limits<double>::infinity());
  };
  auto bajoCero = [](double) { return PasoSuperficie::De(-300); };
  // Not finite only where the search starts, settling well elsewhere: the
  // first pass already says there is no answer.
  auto noFinitoAlEmpezar = [](double T) {
    return PasoSuperficie::De(T == OpcionesSuperficie{}.Inicial ? NAN : 20 + 0.5 * (T - 20) + 10);
  };
  EXPECT_EQ(ResolverTemperaturaSuperficie(sinRaiz, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(noFinito, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(bajoCero, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(noFinitoAlEmpezar, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
}

TEST(ResolverTemperaturaSuperficie, ElFalloDelMotorSeDevuelveEnSeguida) {
  int llamadas = 0;
  auto falla = [&](double) {
    ++llamadas;
    return PasoSuperficie::FalloMotor();
  };
  const ResultadoSuperficie r = ResolverTemperaturaSuperficie(falla, Opciones(20, 80));
  EXPECT_EQ(r.Estado, EstadoSuperficie::FalloMotor);
  EXPECT_EQ(llamadas, 1);
}

// A substitution this slow may run out of passes and bisect between the
// ambient and the fluid; like a vessel's coefficient, this pass has no value
// at the ambient itself, which no step may therefore try.
TEST(ResolverTemperaturaSuperficie, ToleranciaFinaLlegaALaRaiz) {
  auto lenta = [](double T) {
    if (T == 20) return PasoSuperficie::FalloMotor();
    return PasoSuperficie::De(30 + 0.999 * (T - 30));
  };
  const ResultadoSuperficie r = ResolverTemperaturaSuperficie(lenta, Opciones(20, 80, 1e-5));
  ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
  EXPECT_NEAR(r.Temperatura, 30, 1e-4);
}

}  // namespace
