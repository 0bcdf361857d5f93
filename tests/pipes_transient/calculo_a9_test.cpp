/*
 * Checks CalcularEspesorA9, the insulation thickness with which a mass of fluid at rest goes from
 * TI to TF in the given time, row by row. Fila runs one row on a cleared CalculosTuberias with a
 * loss percentage z, 10 by default, which only row 3 reads. Each test starts from Entrada and
 * changes a few fields. The exact thickness is shown in whole millimetres. The standard one comes
 * from RedondearEspesor with the transient minimum. Bad input ends in Datos, Ejecucion or
 * SinSolucion failures.
 */
#include "pipes_transient/calculo_a9.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/core/numeros.h"
#include "tests/pipes_steady/support_calculo.h"
#include "tests/pipes_transient/support_transitorio.h"

namespace {

// Dp 114.3 mm, TI 80, TF 60, TA 20, 10 h, L 1 m, M 10 kg, cp 4.18, λ 0.04 at 50 ºC.
EntradaA9 Entrada() {
  EntradaA9 e;
  e.Calibre = 100;
  e.Unidad = "mm";
  // Only this outer diameter sets the thickness; Calibre and its unit are ignored.
  e.CalibreE = 114.3;
  e.UnidadE = "mm";
  e.TemperaturaI = 80;
  e.TemperaturaF = 60;
  e.TemperaturaA = 20;
  e.Tiempo = 10;
  e.Longitud = 1;
  e.Masa = 10;
  e.Calor = 4.18;
  e.Hi = 2000;
  e.A = prueba::AParaConductividad(0.04, 80, 20);
  return e;
}

ResultadoEspesorTransitorio Fila(const EntradaA9& e, int fila, double z = 10) {
  CalculosTuberias clc;
  clc.Limpiar(false);
  // z is read only by row 3, so rows 1 and 2 pass with any value, even −60.
  clc.z = z;
  return CalcularEspesorA9(clc, e, fila, nullptr);
}

TEST(EspesorA9, PrimerEjemplo) {
  struct Caso {
    int fila;
    double exacto;
    const char* exactoTexto;
    const char* estandarTexto;
  };
  // Each row needs more than the one before, 40.3, 42.7 and 52.7 mm, and the standard texts go 40,
  // 50, 60.
  const Caso casos[] = {{1, 40.3177, "40 mm ", "40 mm "},
                        {2, 42.6683, "43 mm ", "50 mm "},
                        {3, 52.6502, "53 mm ", "60 mm "}};
  for (const Caso& c : casos) {
    const ResultadoEspesorTransitorio r = Fila(Entrada(), c.fila);
    ASSERT_TRUE(r.Exito()) << c.fila;
    EXPECT_NEAR(r.Exacto, c.exacto, 1e-4) << c.fila;
    EXPECT_EQ(TextoEspesorA9(r.Exacto), QString(c.exactoTexto)) << c.fila;
    EXPECT_EQ(TextoEspesorA9(r.Estandar), QString(c.estandarTexto)) << c.fila;
  }
}

TEST(EspesorA9, ElExactoSeRedondeaYElEstandarParteDeSuParteEntera) {
  struct Caso {
    double exacto;
    const char* exactoTexto;
    int estandar;
  };
  // 40.7 shows as 41 but its standard is 40, taken from the integer part. 41.2 moves up to 50. 4
  // is lifted to the minimum of 30.
  for (const Caso& c : {Caso{40.7, "41 mm ", 40}, Caso{41.2, "41 mm ", 50}, Caso{4, "4 mm ", 30}}) {
    EXPECT_EQ(TextoEspesorA9(c.exacto), QString(c.exactoTexto));
    EXPECT_EQ(modFunciones::RedondearEspesor(c.exacto, true, kEspesorMinimoTransitorio),
              c.estandar);
  }
}

TEST(EspesorA9, ElDiametroInteriorNoCuentaParaElEspesor) {
  EntradaA9 e = Entrada();
  const double exacto = Fila(e, 1).Exacto;
  e.Calibre = 4;
  e.Unidad = "''";
  e.Exterior = true;
  e.Velocidad = 20;
  e.Hi = 0;
  // Exact equality: the inner diameter, its unit, going outdoors with wind and dropping the inner
  // film leave the result bit for bit the same.
  EXPECT_EQ(Fila(e, 1).Exacto, exacto);
  // The outer diameter in inches: 4.5'' is 114.3 mm.
  e.CalibreE = 4.5;
  e.UnidadE = "''";
  // Only NEAR here, since 4.5'' passes through a unit conversion before becoming 114.3 mm.
  EXPECT_NEAR(Fila(e, 1).Exacto, exacto, 1e-9);
}

TEST(EspesorA9, UnEspesorNegativoSeMuestraComoCeroConElMinimo) {
  // Only inputs the window's checks refuse give one: a time below 0.
  EntradaA9 e = Entrada();
  // A negative time gives a negative thickness; the row shows it as 0, with the standard at the 30
  // mm minimum.
  e.Tiempo = -10;
  const ResultadoEspesorTransitorio r = Fila(e, 1);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.Exacto, 0);
  EXPECT_EQ(r.Estandar, 30);
}

TEST(EspesorA9, SinReposoOSinLongitudNoHaceFaltaAislamiento) {
  for (const bool sinTiempo : {true, false}) {
    EntradaA9 e = Entrada();
    (sinTiempo ? e.Tiempo : e.Longitud) = 0;
    for (const int fila : {1, 2}) {
      const ResultadoEspesorTransitorio r = Fila(e, fila);
      ASSERT_TRUE(r.Exito()) << sinTiempo << " " << fila;
      EXPECT_EQ(TextoEspesorA9(r.Exacto), QString("0 mm "));
      EXPECT_EQ(TextoEspesorA9(r.Estandar), QString("30 mm "));
    }
  }
}

TEST(EspesorA9, UnPorcentajeSinSentidoNoSeUsa) {
  // A percentage of −60, 100 or NaN is refused in row 3. NaN has to be caught too, since it fails
  // every comparison.
  for (double z : {-60.0, 100.0, std::nan("")}) {
    const ResultadoEspesorTransitorio r = Fila(Entrada(), 3, z);
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << z;
    EXPECT_EQ(r.Mensaje, "El porcentaje de pérdidas no es válido.");
    EXPECT_EQ(r.Control, "cmdPerdidas");
  }
  // Rows 1 and 2 never read it.
  EXPECT_TRUE(Fila(Entrada(), 2, -60).Exito());
}

TEST(EspesorA9, UnaTemperaturaFinalFueraDeAlcanceSeRechaza) {
  // TF equal to the ambient, past the ambient, moving away from it, and equal to TI.
  const double casos[][3] = {{80, 20, 20}, {80, 30, 40}, {50, 60, 20}, {80, 80, 20}};
  for (const auto& t : casos) {
    EntradaA9 e = Entrada();
    e.TemperaturaI = t[0];
    e.TemperaturaF = t[1];
    e.TemperaturaA = t[2];
    const ResultadoEspesorTransitorio r = Fila(e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::Datos);
    EXPECT_EQ(r.Mensaje, kTextoTemperaturaFinalFuera);
  }
}

TEST(EspesorA9, UnFluidoFrioQueSeCalientaTambienTieneEspesor) {
  EntradaA9 e = Entrada();
  e.TemperaturaI = -15;
  e.TemperaturaF = -5;
  e.TemperaturaA = 30;
  const ResultadoEspesorTransitorio r = Fila(e, 1);
  ASSERT_TRUE(r.Exito());
  // Warming is handled as well as cooling: −15 rising to −5 in a 30 ºC room needs a positive
  // thickness.
  EXPECT_GT(r.Exacto, 0);
}

TEST(EspesorA9, CadaDivisionSeComprueba) {
  EntradaA9 e = Entrada();
  // A mass of 0 is a division by zero, reported as runtime error number 11.
  e.Masa = 0;
  const ResultadoEspesorTransitorio r = Fila(e, 1);
  EXPECT_EQ(r.Fallo, FalloFila::Ejecucion);
  EXPECT_EQ(r.Numero, 11);
}

TEST(EspesorA9, UnEspesorDemasiadoGrandeParaCalcularseNoTieneSolucion) {
  struct Caso {
    double TF, tiempo, masa;
  };
  // A final temperature a hundredth from the initial, a hair from it (a ratio
  // of 1 in doubles), and an enormous exponent from a long rest of a tiny mass.
  for (const Caso& c : {Caso{79.99, 10, 10}, Caso{80 - 1e-14, 10, 10}, Caso{60, 1e6, 1e-6}}) {
    EntradaA9 e = Entrada();
    e.TemperaturaF = c.TF;
    e.Tiempo = c.tiempo;
    e.Masa = c.masa;
    const ResultadoEspesorTransitorio r = Fila(e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << c.TF << " " << c.tiempo << " " << c.masa;
  }
}

TEST(EspesorA9, MasaDeTuberiaLlena) {
  const prueba::Separadores puntos('.', ',');
  const double masa = MasaTuberiaLlena(4, "''", 10, 1000);
  // The 4'' bore has a radius of 0.0508 m: π·r²·L·ρ ≈ 81.073 kg, shown to three decimals where A8
  // shows one.
  EXPECT_NEAR(masa, kPi * 0.0508 * 0.0508 * 10 * 1000, 1e-9);
  EXPECT_EQ(TextoMasaA9(masa), "81.073");
}

}  // namespace
