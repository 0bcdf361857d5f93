/*
 * Tests the thickness row that meets a required heat loss per metre (CalcularEspesorA2). Each case
 * builds an EntradaA2 from Entrada, runs it through Fila, and checks the result against the
 * engine's own flow routine, an independent bisection, fixed reference values, label formats and
 * the row's own input checks. The tests reuse one CalculosTuberias across runs, so each run clears
 * it first. Accessory losses are set on that object before the run and lower the loss the row must
 * meet.
 */
#include "pipes_steady/calculo_a2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/test_support.h"

namespace {

// Baseline case: a 100 mm pipe, fluid at 200 and air at 20, 60 W/m required, standard sizes no
// thinner than 30 mm; tests change single fields afterwards.
EntradaA2 Entrada(double calibre = 100, double perdidas = 60) {
  EntradaA2 e;
  e.Calibre = calibre;
  e.Unidad = "mm";
  e.Epsilon = prueba::kEpsilon;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Perdidas = perdidas;
  e.A = prueba::kA;
  e.B = prueba::kB;
  e.EspesorMinimo = 30;
  return e;
}

// The heat flow in W/m at an outer diameter, from the engine's own routines,
// with the surface taken at 60 ºC as the row does.
double FlujoA(CalculosTuberias& clc, double De) {
  // He is recomputed for each trial diameter before the flow is taken, so the flow and the surface
  // coefficient always belong to the same De.
  clc.De = De;
  clc.He = clc.CalcularHe(false);
  return clc.CalcularQl(false) / 1000;
}

ResultadoEspesor Fila(CalculosTuberias& clc, const EntradaA2& e, bool fila2 = false) {
  // Clearing before every run keeps one test's leftover engine state out of the next run on the
  // same clc.
  clc.Limpiar(false);
  return CalcularEspesorA2(clc, e, fila2, nullptr);
}

struct CasoA2 {
  double calibre;
  double temperaturaI;
  double perdidas;
  bool exterior;
  double velocidad;
};

class EspesorA2 : public ::testing::TestWithParam<CasoA2> {};

TEST_P(EspesorA2, ElFlujoAlEspesorHalladoEsElRequeridoYCoincideConUnaBiseccion) {
  const CasoA2 c = GetParam();
  EntradaA2 e = Entrada(c.calibre, c.perdidas);
  e.TemperaturaI = c.temperaturaI;
  e.Exterior = c.exterior;
  e.Velocidad = c.velocidad;
  CalculosTuberias clc;
  const ResultadoEspesor r = Fila(clc, e);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  // Below 30 mm the row shows the 30 mm floor instead of the root, so the flow and bisection
  // checks would not apply.
  ASSERT_GT(r.Exacto, 30) << "choose a case above the 30 mm floor";

  const double Di = c.calibre;
  const double De = Di + 2 * r.Exacto;
  // The engine's flow at the found diameter must be within 0.3 % of the loss asked for.
  EXPECT_NEAR(FlujoA(clc, De), c.perdidas, c.perdidas * 0.003);

  // The bracket runs from just outside the bare pipe to 20 m of insulation on each side. Any root
  // of the flow equation inside it is found to 1e-6.
  const double raiz = prueba::Biseccion([&](double x) { return FlujoA(clc, x) - c.perdidas; },
                                        Di * 1.000001, Di + 20000, 1e-6);
  // kToleranciaEspesor is a percentage. If it were 0.096, a 300 mm outer diameter would allow a
  // gap of 0.288 mm.
  EXPECT_NEAR(De, raiz, raiz * kToleranciaEspesor / 100);
  EXPECT_EQ(r.Estandar, modFunciones::RedondearEspesor(r.Exacto, true, 30));
}

INSTANTIATE_TEST_SUITE_P(Casos, EspesorA2,
                         ::testing::Values(CasoA2{100, 200, 60, false, 0},
                                           CasoA2{25.4, 150, 15, false, 0},
                                           CasoA2{300, 400, 150, false, 0},
                                           CasoA2{600, 750, 200, true, 8},
                                           CasoA2{1000, 60, 40, true, 2},
                                           // Large pipe in still air: the coefficient changes
                                           // form along the search.
                                           CasoA2{1000, 300, 160, false, 0}));

TEST(EspesorA2, LaRecomendacionConElAjusteDelFabricanteEsMasGruesa) {
  CalculosTuberias clc;
  const ResultadoEspesor r1 = Fila(clc, Entrada(), false);
  const double lambda1 = clc.Lambda;
  const ResultadoEspesor r2 = Fila(clc, Entrada(), true);
  ASSERT_TRUE(r1.Exito() && r2.Exito());
  // Row 2 scales the conductivity linearly. At 200 the factor is 1 + 0.000558 × 200 = 1.1116.
  EXPECT_NEAR(clc.Lambda, lambda1 * (1 + 0.000558 * 200), 1e-12);
  EXPECT_GT(r2.Exacto, r1.Exacto);
}

TEST(EspesorA2, ExteriorSinVientoSeCalculaComoInterior) {
  CalculosTuberias clc;
  EntradaA2 e = Entrada();
  const double interior = Fila(clc, e).Exacto;
  e.Exterior = true;
  e.Velocidad = 0;
  EXPECT_DOUBLE_EQ(Fila(clc, e).Exacto, interior);
  // Situacion 0 confirms the still-air outdoor case took the indoor branch, not merely that it
  // produced the same number.
  EXPECT_EQ(clc.Situacion, 0);
  e.Velocidad = 3;
  EXPECT_NE(Fila(clc, e).Exacto, interior);
}

TEST(EspesorA2, LaOrientacionCambiaElCoeficienteEnAireEnCalma) {
  CalculosTuberias clc;
  EntradaA2 e = Entrada();
  const double vertical = Fila(clc, e).Exacto;
  e.Vertical = false;
  EXPECT_NE(Fila(clc, e).Exacto, vertical);
}

TEST(EspesorA2, UnEspesorPequenoSeMuestraComo30YElEstandarRespetaElMinimo) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  CalculosTuberias clc;
  // 1500 W/m is more than the bare pipe loses, so the exact figure falls to the 30 mm floor. The
  // standard size rises to the 40 mm minimum, and clc.Espesor() reports that standard size.
  EntradaA2 e = Entrada(100, 1500);  // more than the bare pipe loses: no insulation needed
  e.EspesorMinimo = 40;
  const ResultadoEspesor r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.Exacto, 30);
  EXPECT_EQ(TextoExactoA2(r.Exacto), "30,00 mm ");
  EXPECT_EQ(r.Estandar, 40);
  EXPECT_EQ(TextoEstandarA2(r.Estandar), "40 mm ");
  EXPECT_EQ(clc.Espesor(), 40);
}

TEST(EspesorA2, FormatosDeLasEtiquetas) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  EXPECT_EQ(TextoExactoA2(1234.567), "1.234,57 mm ");
  // Unlike TextoExactoA1, this label writes no zero before the decimal separator.
  EXPECT_EQ(TextoExactoA2(0.5), ",50 mm ");
  EXPECT_EQ(TextoEstandarA2(1240), "1.240 mm ");
}

TEST(EspesorA2, SinSolucionNoCuelgaNiMuestraBasura) {
  CalculosTuberias clc;
  EXPECT_EQ(Fila(clc, Entrada(100, 0)).Fallo, FalloFila::SinSolucion);
  EXPECT_EQ(Fila(clc, Entrada(25.4, 1)).Fallo, FalloFila::SinSolucion);  // kilometres of wool
  // 20.000 W/m from a pipe a thousand kilometres across: some 1,5 km of wool,
  // not the 67,93 mm of a first Newton pass that 0.096 % of the diameter
  // took for settled.
  EntradaA2 enorme = Entrada(999999999, 20000);
  // A larger surface emissivity makes the huge pipe lose more, and the row must still report no
  // solution.
  enorme.Epsilon = 0.05;
  EXPECT_EQ(Fila(clc, enorme).Fallo, FalloFila::SinSolucion);
}

TEST(EspesorA2, DiametroMinimoDeUnaPulgada) {
  EntradaA2 e = Entrada(25.3);
  ResultadoFila r = ComprobarA2(e);
  EXPECT_EQ(r.Fallo, FalloFila::Datos);
  // The message keeps "25.4" with a point, whatever the regional separators are.
  EXPECT_EQ(r.Mensaje, "No se admiten diámetros menores de 1 '' (25.4 mm)");
  EXPECT_EQ(r.Control, "txtCalibre");
  // One inch is accepted even though it is only equal to the millimetre limit.
  e.Calibre = 1;
  e.Unidad = "''";
  EXPECT_TRUE(ComprobarA2(e).Exito());
  e.Calibre = -4;
  EXPECT_EQ(ComprobarA2(e).Fallo, FalloFila::Datos);
}

// The required losses once the user's accessory losses are taken out.
struct CasoPerdidas {
  const char* nombre;
  bool incluyen;
  std::int16_t tipo;
  double z, leq, longitud, w1;
  bool exterior;
  double velocidad;
  double factor;  // required = typed x factor
};

class PerdidasA2 : public ::testing::TestWithParam<CasoPerdidas> {};

TEST_P(PerdidasA2, ReduceLoRequerido) {
  const CasoPerdidas c = GetParam();
  CalculosTuberias clc;
  clc.Limpiar(true);
  clc.Tipo = c.tipo;
  clc.z = c.z;
  clc.Leq = c.leq;
  clc.Longitud = c.longitud;
  clc.W1 = c.w1;
  EntradaA2 e = Entrada(100, 60);
  // The fluid temperature is 100 so that the allowances match the case comment (two valves at 100
  // ºC).
  e.TemperaturaI = 100;
  e.Incluyen = c.incluyen;
  e.Exterior = c.exterior;
  e.Velocidad = c.velocidad;
  const ResultadoEspesor r = CalcularEspesorA2(clc, e, false, nullptr);
  ASSERT_TRUE(r.Exito());
  // clc.Ql holds the reduced requirement. For example, "porcentaje" with z = 25 gives 60 × 0.75 =
  // 45, and 10 m of equivalent length over 100 m gives 60 / 1.1 ≈ 54.55.
  EXPECT_NEAR(clc.Ql, 60 * c.factor, 1e-9);
}

// Two bare valves on 100 m of a 100 mm pipe at 100 ºC: 6 m each indoors, 15 m outdoors.
INSTANTIATE_TEST_SUITE_P(
    Casos, PerdidasA2,
    ::testing::Values(
        CasoPerdidas{"no_incluyen", false, 1, 25, 0, 100, 0, false, 0, 1},
        CasoPerdidas{"porcentaje", true, 1, 25, 0, 100, 0, false, 0, 0.75},
        CasoPerdidas{"longitud_equivalente", true, 2, 0, 10, 100, 0, false, 0, 1 / 1.1},
        CasoPerdidas{"valvulas_interior", true, 3, 0, 0, 100, 2, false, 0, 1 / (0.12 + 0.15 + 1)},
        CasoPerdidas{"valvulas_exterior", true, 3, 0, 0, 100, 2, true, 5, 1 / (0.30 + 0.25 + 1)},
        // Outside without wind counts as inside, for the supports allowance too.
        CasoPerdidas{"valvulas_exterior_sin_viento", true, 3, 0, 0, 100, 2, true, 0,
                     1 / (0.12 + 0.15 + 1)},
        CasoPerdidas{"sin_perdidas_definidas", true, -1, 0, 0, 100, 0, false, 0, 1},
        CasoPerdidas{"objeto_nuevo", true, 0, 0, 0, 0, 0, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PerdidasA2, UnaLongitudDeTuberiaNulaEsUnErrorDeEjecucion) {
  CalculosTuberias clc;
  clc.Tipo = 2;
  clc.Leq = 10;
  // A zero pipe length with the equivalent-length type must end as runtime error 11 rather than
  // produce a result.
  clc.Longitud = 0;
  EntradaA2 e = Entrada();
  e.Incluyen = true;
  const ResultadoEspesor r = CalcularEspesorA2(clc, e, false, nullptr);
  EXPECT_EQ(r.Fallo, FalloFila::Ejecucion);
  EXPECT_EQ(r.Numero, 11);
  EXPECT_EQ(clc.Tipo, 2);  // the losses settings survive
}

TEST(EspesorA2, PintaLaConductividadDeLaFila) {
  CalculosTuberias clc;
  prueba::EtiquetaGrabada landa;
  clc.Limpiar(false);
  ASSERT_TRUE(CalcularEspesorA2(clc, Entrada(), true, &landa).Exito());
  // Exactly one conductivity text is written to the label per row-2 run.
  ASSERT_EQ(landa.Textos.size(), 1);
  EXPECT_TRUE(landa.Textos[0].endsWith(" ºC en la superficie exterior"));
}

// The thickness is that of the very sequence of Newton passes, not just any
// within the tolerance: these were worked out with the formulas as written
// (plain powers and divisions), so a quicker form that strays shows here.
TEST(EspesorA2, ValoresDeReferencia) {
  struct Caso {
    double calibre;
    const char* unidad;
    double ti, perdidas;
    bool exterior;
    double velocidad;
    bool vertical;
    double hi;
    double exacto[2];  // rows 1 and 2
    int estandar[2];
  };
  const Caso casos[] = {
      {100, "mm", 200, 60, false, 0, false, 0, {73.4764980654818, 87.078802380743}, {80, 90}},
      {10, "''", 400, 150, true, 3, false, 0, {261.807884057973, 372.901491569567}, {270, 380}},
      {250, "mm", 120, 40, false, 0, true, 40, {114.893628919025, 125.778990592132}, {120, 130}},
  };
  for (const Caso& c : casos) {
    EntradaA2 e = Entrada(c.calibre, c.perdidas);
    e.Unidad = c.unidad;
    e.TemperaturaI = c.ti;
    e.Exterior = c.exterior;
    e.Velocidad = c.velocidad;
    e.Vertical = c.vertical;
    e.Hi = c.hi;
    CalculosTuberias clc;
    // Rows 1 and 2 share one clc per case, so Fila's clearing is what keeps row 2 independent of
    // row 1.
    for (int fila = 0; fila < 2; ++fila) {
      const ResultadoEspesor r = Fila(clc, e, fila == 1);
      ASSERT_TRUE(r.Exito()) << c.calibre << " fila " << fila;
      // The relative 1e-12 tolerance allows only rounding-level drift from the reference Newton
      // sequence.
      EXPECT_NEAR(r.Exacto, c.exacto[fila], c.exacto[fila] * 1e-12)
          << c.calibre << " fila " << fila;
      EXPECT_EQ(r.Estandar, c.estandar[fila]) << c.calibre << " fila " << fila;
    }
  }
}

}  // namespace
