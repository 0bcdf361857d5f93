#include "pipes_steady/calculo_fila.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_support.h"

namespace {

Balance Funcion(std::function<double(double)> f, std::function<double(double)> df) {
  return [=](double x) -> std::optional<ValorBalance> { return ValorBalance{f(x), df(x)}; };
}

TEST(BuscarDiametroExterior, NewtonDaAlMenosDosPasadasYNoAplicaElPasoDentroDeLaTolerancia) {
  // A straight line: the first pass lands on the root, the second confirms it.
  ResultadoBusqueda r = BuscarDiametroExterior(
      Funcion([](double x) { return 150 - x; }, [](double) { return -1.0; }), 100, 160);
  EXPECT_EQ(r.Estado, EstadoBusqueda::Encontrado);
  EXPECT_DOUBLE_EQ(r.De, 150);
  EXPECT_EQ(r.Pasadas, 2);

  // x² = 2 from 1.5: the iterate 577/408 is kept, the step after it (change
  // about 1.5e-6 %) is not applied.
  r = BuscarDiametroExterior(
      Funcion([](double x) { return 2 - x * x; }, [](double x) { return -2 * x; }), 1, 1.5);
  EXPECT_EQ(r.Estado, EstadoBusqueda::Encontrado);
  EXPECT_DOUBLE_EQ(r.De, 577.0 / 408.0);
  EXPECT_EQ(r.Pasadas, 3);
}

TEST(BuscarDiametroExterior, UnPasoQueSaleDeLaTuberiaPasaABiseccion) {
  // Newton from 160 jumps below the pipe (100); bisection finds the root all the same.
  const double raiz = 101.5;
  auto f = [=](double x) { return std::atan(raiz - x); };
  auto df = [=](double x) { return -1 / (1 + (raiz - x) * (raiz - x)); };
  const ResultadoBusqueda r = BuscarDiametroExterior(Funcion(f, df), 100, 160);
  ASSERT_EQ(r.Estado, EstadoBusqueda::Encontrado);
  EXPECT_NEAR(r.De, raiz, raiz * kToleranciaEspesor / 100);
}

TEST(BuscarDiametroExterior, UnSaltoQueHariaCiclarSeResuelveEnElSalto) {
  // The balance jumps across zero at 200 (as where the still-air coefficient
  // changes form); Newton would cycle between both sides.
  auto f = [](double x) { return x < 200 ? 10 - 0.01 * x : -5 - 0.01 * x; };
  auto df = [](double) { return -0.01; };
  const ResultadoBusqueda r = BuscarDiametroExterior(Funcion(f, df), 100, 160);
  ASSERT_EQ(r.Estado, EstadoBusqueda::Encontrado);
  EXPECT_NEAR(r.De, 200, 200 * kToleranciaEspesor / 100);
}

TEST(BuscarDiametroExterior, CasosSinRaiz) {
  // Always needs more insulation: no solution within reach, and no hang.
  ResultadoBusqueda r = BuscarDiametroExterior(
      Funcion([](double) { return 1.0; }, [](double) { return 0.0; }), 100, 160);
  EXPECT_EQ(r.Estado, EstadoBusqueda::SinSolucion);
  EXPECT_LT(r.Pasadas, 100);

  // The bare pipe already satisfies the balance.
  r = BuscarDiametroExterior(Funcion([](double) { return -1.0; }, [](double) { return 0.0; }), 100,
                             160);
  EXPECT_EQ(r.Estado, EstadoBusqueda::SinAislamiento);
  EXPECT_EQ(r.De, 100);

  // A root beyond the reach of any real insulation.
  r = BuscarDiametroExterior(Funcion([](double x) { return 1e6 - x; }, [](double) { return -1.0; }),
                             100, 160);
  EXPECT_EQ(r.Estado, EstadoBusqueda::SinSolucion);
}

TEST(BuscarDiametroExterior, ElFalloDelMotorDetieneLaBusqueda) {
  int llamadas = 0;
  const Balance falla = [&](double) -> std::optional<ValorBalance> {
    ++llamadas;
    return std::nullopt;
  };
  EXPECT_EQ(BuscarDiametroExterior(falla, 100, 160).Estado, EstadoBusqueda::FalloMotor);
  EXPECT_EQ(llamadas, 1);
}

// A pipe held in metres, indoors, at a surface temperature.
CalculosTuberias TuberiaEnMetros(double di, double espesor, double lambda, double hi, double ts) {
  CalculosTuberias clc;
  clc.Limpiar(false);
  clc.Di(di);
  clc.Espesor(espesor);
  clc.TemperaturaI(180);
  clc.TemperaturaA(15);
  clc.TemperaturaSE(ts);
  clc.Epsilon(0.9);
  clc.Situacion = 0;
  clc.Orientacion = 0;
  clc.Lambda = lambda;
  clc.Hi = hi;
  return clc;
}

TEST(PasoSuperficieTuberia, LosFallosDelFlujoLleganTrasElCoeficiente) {
  // No conductivity: the flow divides by zero, raised as CalcularQl raises it.
  CalculosTuberias clc = TuberiaEnMetros(0.1, 0.04, 0, 0, 60);
  try {
    PasoSuperficieTuberia(clc);
    ADD_FAILURE() << "no error";
  } catch (const ErrorEjecucion& e) {
    EXPECT_EQ(e.Numero, 11);
  }
  EXPECT_GT(clc.He, 0) << "the coefficient was worked out first";
}

}  // namespace
