#include "pipes_steady/calculo_a1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/test_support.h"

namespace {

EntradaA1 Entrada(double calibre = 100, double ti = 200, double ts = 40) {
  EntradaA1 e;
  e.Calibre = calibre;
  e.Unidad = "mm";
  e.Epsilon = prueba::kEpsilon;
  e.TemperaturaI = ti;
  e.TextoTemperaturaI = QString::number(ti);
  e.TemperaturaA = 20;
  e.TemperaturaS = ts;
  e.A = prueba::kA;
  e.B = prueba::kB;
  e.EspesorMinimo = 30;
  return e;
}

ResultadoEspesor Fila(CalculosTuberias& clc, const EntradaA1& e, bool conPerdidas = false) {
  clc.Limpiar(false);
  return CalcularEspesorA1(clc, e, conPerdidas, nullptr);
}

// The surface temperature that the engine's own heat flow gives at an outer
// diameter, with the surface coefficient taken at the required temperature.
double SuperficieA(CalculosTuberias& clc, double De) {
  clc.De = De;
  clc.He = clc.CalcularHe(false);
  return clc.CalcularQl(false) / (clc.He * kPi * De) + clc.TemperaturaA();
}

struct CasoA1 {
  double calibre, ti, ts;
  bool exterior;
  double velocidad;
  double hi;
  double epsilon = prueba::kEpsilon;
};

class EspesorA1 : public ::testing::TestWithParam<CasoA1> {};

TEST_P(EspesorA1, LaSuperficieAlEspesorHalladoEstaALaTemperaturaRequerida) {
  const CasoA1 c = GetParam();
  EntradaA1 e = Entrada(c.calibre, c.ti, c.ts);
  e.Exterior = c.exterior;
  e.Velocidad = c.velocidad;
  e.Hi = c.hi;
  e.Epsilon = c.epsilon;
  CalculosTuberias clc;
  const ResultadoEspesor r = Fila(clc, e);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  const double De = c.calibre + 2 * r.Exacto;
  EXPECT_NEAR(SuperficieA(clc, De), c.ts, 0.05 * (c.ts - 20));

  const double raiz = prueba::Biseccion([&](double x) { return SuperficieA(clc, x) - c.ts; },
                                        c.calibre * (1 + 1e-12), c.calibre + 20000, 1e-6);
  // Within 0.096 % of the outer diameter, and of the insulation where that
  // share of the diameter would exceed the whole insulation.
  const double aislamiento = raiz - c.calibre;
  const double tolerancia = kToleranciaEspesor / 100;
  EXPECT_NEAR(De, raiz, tolerancia * (raiz * tolerancia <= aislamiento ? raiz : aislamiento));
  EXPECT_EQ(r.Estandar, modFunciones::RedondearEspesor(r.Exacto, true, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EspesorA1,
    ::testing::Values(CasoA1{100, 200, 40, false, 0, 0}, CasoA1{100, 200, 25, false, 0, 0},
                      CasoA1{25.4, 600, 60, true, 10, 2000}, CasoA1{500, 400, 45, false, 0, 0},
                      CasoA1{1000, 250, 30, true, 3, 0},
                      // Thin insulation: Newton from Di + 60 mm overshoots.
                      CasoA1{100, 200, 150, false, 0, 0}, CasoA1{50, 700, 300, true, 20, 0},
                      // 0.096 % of these outer diameters exceeds the insulation: neither
                      // the first Newton pass (82,28 mm where some 4 m are needed) nor, on
                      // a wide pipe with a surface close to the fluid's, the middle of
                      // the bisection's first bracket (0,25 mm) may be shown as found.
                      CasoA1{999999999, 200, 21, false, 0, 0, 0.05},
                      CasoA1{4345, 660, 465, true, 44, 0, 0.5}));

TEST(EspesorA1, LaRecomendacionConElAjusteDelFabricanteEsMasGruesa) {
  CalculosTuberias clc;
  const ResultadoEspesor r1 = Fila(clc, Entrada(), false);
  const ResultadoEspesor r2 = Fila(clc, Entrada(), true);
  ASSERT_TRUE(r1.Exito() && r2.Exito());
  EXPECT_GT(r2.Exacto, r1.Exacto);
}

TEST(EspesorA1, ElMotorNuncaRecibeMenosDeDosMetrosPorSegundo) {
  CalculosTuberias clc;
  EntradaA1 e = Entrada();
  for (auto [exterior, velocidad, esperada] : {std::tuple{false, 0.0, 2.0},
                                               {false, 7.0, 7.0},
                                               {true, 1.5, 2.0},
                                               {true, 2.0, 2.0},
                                               {true, 5.0, 5.0}}) {
    e.Exterior = exterior;
    e.Velocidad = velocidad;
    ASSERT_TRUE(Fila(clc, e).Exito());
    EXPECT_EQ(clc.Velocidad, esperada);
  }
}

TEST(EspesorA1, PulgadasYFormatos) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  CalculosTuberias clc;
  EntradaA1 e = Entrada(4);
  e.Unidad = "''";
  const ResultadoEspesor r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  EXPECT_DOUBLE_EQ(clc.Di(), 101.6);
  EXPECT_EQ(TextoExactoA1(1234.567), "1.234,57 mm ");
  EXPECT_EQ(TextoExactoA1(0.5), "0,50 mm ");
  EXPECT_EQ(TextoEstandarA1(40), "40 mm ");
}

TEST(EspesorA1, UnDiametroCeroEsUnaDivisionPorCero) {
  CalculosTuberias clc;
  const ResultadoEspesor r = Fila(clc, Entrada(0));
  EXPECT_EQ(r.Fallo, FalloFila::Ejecucion);
  EXPECT_EQ(r.Numero, 11);
}

TEST(EspesorA1, SuperficieIgualAlAmbienteNoTieneSolucion) {
  // No thickness cools the surface to the air itself: said as such, not as a
  // division by zero inside the engine.
  MensajesDePrueba mensajes;
  CalculosTuberias clc;
  const ResultadoEspesor r = Fila(clc, Entrada(100, 200, 20));
  EXPECT_EQ(r.Fallo, FalloFila::SinSolucion);
  EXPECT_TRUE(mensajes.Grabados().empty());
}

TEST(EspesorA1, SinAislamientoCuandoLaTuberiaDesnudaYaCumple) {
  // With an inner film the bare surface stays below the fluid temperature;
  // a required temperature above it needs no insulation.
  CalculosTuberias clc;
  EntradaA1 e = Entrada(100, 200, 199.99);
  e.Hi = 5;
  const ResultadoEspesor r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.Exacto, 0);
  EXPECT_EQ(r.Estandar, 30);
}

struct CasoComprobacion {
  const char* nombre;
  double ts;
  const char* textoTI;
  FalloFila fallo;
  QString mensaje;
};

class ComprobacionA1 : public ::testing::TestWithParam<CasoComprobacion> {};

TEST_P(ComprobacionA1, ComprobacionesPropiasDeLaFila) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  const CasoComprobacion c = GetParam();
  EntradaA1 e = Entrada(100, 200, c.ts);
  e.TextoTemperaturaI = c.textoTI;
  const ResultadoFila r = ComprobarA1(e);
  EXPECT_EQ(r.Fallo, c.fallo);
  EXPECT_EQ(r.Mensaje, c.mensaje);
  if (c.fallo == FalloFila::Datos) {
    EXPECT_EQ(r.Control, "txtTemperaturaS");
  }
  if (c.fallo == FalloFila::Ejecucion) {
    EXPECT_EQ(r.Numero, 13);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobacionA1,
    ::testing::Values(
        CasoComprobacion{"valida", 40, "200", FalloFila::Ninguno, ""},
        CasoComprobacion{"igual_al_fluido", 200, "200", FalloFila::Ninguno, ""},
        CasoComprobacion{"cero", 0, "200", FalloFila::Datos,
                         "Debe indicar una temperatura superficial válida."},
        CasoComprobacion{"mayor_que_el_fluido", 200.5, "200", FalloFila::Datos,
                         "No puede indicar una temperatura superficial mayor que la del fluido."},
        CasoComprobacion{"fluido_con_decimales", 200.5, "200,5", FalloFila::Ninguno, ""},
        CasoComprobacion{"fluido_que_no_es_numero", 40, "-", FalloFila::Ejecucion, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The thickness is that of the very sequence of Newton passes, not just any
// within the tolerance: these were worked out with the formulas as written
// (plain powers and divisions), so a quicker form that strays shows here.
TEST(EspesorA1, ValoresDeReferencia) {
  struct Caso {
    double calibre;
    const char* unidad;
    double ti, ts;
    bool exterior;
    double velocidad;
    bool vertical;
    double hi;
    double exacto[2];  // rows 1 and 2
    int estandar[2];
  };
  const Caso casos[] = {
      {100, "mm", 200, 40, false, 0, false, 0, {30.9633137744059, 34.0176870128983}, {30, 40}},
      {4, "''", 350, 50, true, 5, true, 0, {11.015625, 12.9879282463078}, {30, 30}},
      {500, "mm", 600, 60, false, 0, true, 40, {89.9890453939127, 115.767995887933}, {90, 120}},
  };
  for (const Caso& c : casos) {
    EntradaA1 e = Entrada(c.calibre, c.ti, c.ts);
    e.Unidad = c.unidad;
    e.Exterior = c.exterior;
    e.Velocidad = c.velocidad;
    e.Vertical = c.vertical;
    e.Hi = c.hi;
    CalculosTuberias clc;
    for (int fila = 0; fila < 2; ++fila) {
      const ResultadoEspesor r = Fila(clc, e, fila == 1);
      ASSERT_TRUE(r.Exito()) << c.calibre << " fila " << fila;
      EXPECT_NEAR(r.Exacto, c.exacto[fila], c.exacto[fila] * 1e-12)
          << c.calibre << " fila " << fila;
      EXPECT_EQ(r.Estandar, c.estandar[fila]) << c.calibre << " fila " << fila;
    }
  }
}

}  // namespace
