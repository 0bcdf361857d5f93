/*
 * Tests of the A10 calculation, which gives the hours a liquid takes to cool to its phase change
 * and, cumulatively, the hours until the frozen share is solid. They cover hand-worked reference
 * figures, the surface-temperature iteration checked against an independent bisection, monotonic
 * properties, inputs the checks refuse, and the texts shown. Each row goes through Fila, which
 * clears an engine and calls CalcularTiemposA10. Several tests read engine fields (De, Lambda, Ql,
 * Velocidad, He) after a row, so a row must run on that engine before those reads or before
 * Siguiente.
 */
#include "pipes_transient/calculo_a10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "tests/pipes_steady/support_calculo.h"
#include "tests/pipes_transient/support_a10.h"
#include "tests/support/test_support.h"

namespace {

// The product coefficient A (with B = 0) that gives the conductivity lambda
// for a surface at 60 ºC and a liquid at ti.
double APara(double lambda, double ti) {
  // tm is the mean of a 60 ºC surface and the liquid, in kelvin, and A is chosen so that
  // A·tm^0.81/1000 equals lambda. Example: lambda 0.04 and ti 60 give tm 333.15 K.
  const double tm = (60 + ti) / 2 + 273.15;
  return lambda * 1000 / std::pow(tm, 0.81);
}

// Water in a 100 mm bore of a 114.3 mm pipe with 50 mm of insulation whose
// conductivity is 0.04 W/(m·K) at the start of the iteration.
EntradaA10 Agua() {
  return prueba::Agua(APara(0.04, 60), 0, prueba::kEpsilon);
}

ResultadoTiemposA10 Fila(CalculosTuberias& clc, const EntradaA10& e,
                         FilaA10 fila = FilaA10::SinPerdidas) {
  // The user's percentage z set before this call is still read by row 3 (CocienteUsuario, the z
  // range test), so this clearing must leave z alone while dropping what an earlier row left
  // behind.
  clc.Limpiar(false);
  return CalcularTiemposA10(clc, e, fila);
}

// A fresh engine, for cases that need only the result and not the engine's state.
ResultadoTiemposA10 Fila(const EntradaA10& e, FilaA10 fila = FilaA10::SinPerdidas) {
  CalculosTuberias clc;
  return Fila(clc, e, fila);
}

// The surface temperature one pass of the balance gives for an assumed one,
// with the engine loaded by a row.
double Siguiente(CalculosTuberias& clc, double Dpe, double T) {
  clc.TemperaturaSE(T);
  clc.He = clc.CalcularHe(true);
  // Series resistance per metre: the outer film 1/(π·He·De) plus the insulation ln(De/Dpe)/(2π·λ).
  // Dpe is the pipe's outer diameter in metres.
  double R = 1 / (kPi * clc.He * clc.De) + std::log(clc.De / Dpe) / (2 * kPi * clc.Lambda);
  // An Hi of 0 means no inner film, so its term is left out rather than dividing by zero.
  if (clc.Hi != 0) R += 1 / (kPi * clc.Hi * clc.Di());
  const double Ql = (clc.TemperaturaI() - clc.TemperaturaA()) / R;
  // The new surface is the ambient plus the drop across the outer film. The engine should settle
  // where Siguiente(T) equals T.
  return clc.TemperaturaA() + Ql / (kPi * clc.He * clc.De);
}

// ------------------------------------------------------------ reference cases

// A figure of the calculation, what it should be and where that comes from;
// a time can be held to the text the window shows instead.
struct CasoDeReferencia {
  const char* nombre;
  const char* origen;
  // Worked out on each run, so every case gets its own engine and result.
  std::function<double()> valor;
  double esperado;
  // Absolute bound for EXPECT_NEAR; it is not read when mostrado is set.
  double tolerancia;
  // When set, the figure is passed to TextoTiempoA10 and the text must match exactly, under the
  // default regional settings.
  const char* mostrado = nullptr;
};

class CasosDeReferencia : public ::testing::TestWithParam<CasoDeReferencia> {};

TEST_P(CasosDeReferencia, DanLaCifraEsperada) {
  const CasoDeReferencia& c = GetParam();
  if (!c.mostrado) {
    EXPECT_NEAR(c.valor(), c.esperado, c.tolerancia) << c.nombre << " (" << c.origen << ")";
    return;
  }
  // The previous regional settings are restored before the comparison, so a failing case does not
  // leave later tests on the default settings.
  const ConfiguracionRegional antes = EstablecerRegional({});
  const QString texto = TextoTiempoA10(c.valor());
  EstablecerRegional(antes);
  EXPECT_EQ(texto.toStdString(), c.mostrado) << c.nombre << " (" << c.origen << ")";
}

// A wide pipe of oil that starts freezing well above the air: the surface
// search stops only within 0.00001 ºC, and a looser stop (0.001 ºC) leaves
// this row's surface far enough off to show 18,08 h.
EntradaA10 AceiteEnTuboAncho() {
  EntradaA10 e;
  // Full-precision values, so the row reproduces exactly the surface that tells the 0.00001 ºC
  // stop from a looser one.
  e.Calibre = 564.4334795938787;
  e.Unidad = QStringLiteral("mm");
  e.CalibreE = 587.36902861042461;
  e.UnidadE = QStringLiteral("mm");
  e.Hi = 0;
  e.Epsilon = 0.39637944122708418;
  e.A = 0.4301;
  e.B = 0;
  e.EspesorMinimo = 40;
  e.TemperaturaI = 195.16301520316756;
  e.TemperaturaA = -10.833122030192298;
  e.Exterior = false;
  e.Vertical = false;
  e.Velocidad = 0.43862090518200014;
  e.Espesor = 66.363455103632106;
  e.TemperaturaCon = 141.45061900812726;
  e.Calor = 0.83067122439097207;
  e.Densidad = 1532.7429852871114;
  e.Porcentaje = 72.915127447738641;
  e.DensidadSolido = 22.3838026458481;
  e.Latente = 76.605122913233956;
  e.Longitud = 39.819528013071071;
  return e;
}

// Row 3 against row 1 with the user's 10 %.
double CocienteUsuario(bool congelacion) {
  CalculosTuberias clc;
  // Row 1 runs first on the same engine; z is set only afterwards, for row 3.
  const ResultadoTiemposA10 uno = Fila(clc, Agua());
  clc.z = 10;
  const ResultadoTiemposA10 tres = Fila(clc, Agua(), FilaA10::Usuario);
  // Congelacion includes the cooling time, so the freezing phase alone is Congelacion −
  // Enfriamiento. With flows 10 % higher, each phase takes 1/1.1 as long, so both ratios are 1.1.
  return congelacion ? (uno.Congelacion - uno.Enfriamiento) / (tres.Congelacion - tres.Enfriamiento)
                     : uno.Enfriamiento / tres.Enfriamiento;
}

INSTANTIATE_TEST_SUITE_P(
    A10, CasosDeReferencia,
    ::testing::Values(
        CasoDeReferencia{"De", "by hand: 114.3 + 2 x 50 mm",
                         [] {
                           CalculosTuberias clc;
                           // The row is run only to load the engine; its result is dropped. De is
                           // then 114.3 + 2 × 50 = 214.3 mm = 0.2143 m.
                           Fila(clc, Agua());
                           return clc.De;
                         },
                         0.2143, 1e-12},
        CasoDeReferencia{"conductividad del motor", "the product chosen for 0.04 at 60 ºC",
                         [] {
                           CalculosTuberias clc;
                           Fila(clc, Agua());
                           return clc.Lambda;
                         },
                         0.04, 1e-12},
        CasoDeReferencia{"ln(De/Dpe) del flujo de congelacion", "by hand: ln(0.2143 / 0.1143)",
                         [] { return 10 * 2 * kPi * 0.04 / Fila(Agua()).Qf; }, 0.62855, 5e-6},
        CasoDeReferencia{"Qf", "by hand: 10 K x 2π x 0.04 / 0.62855",
                         [] { return Fila(Agua()).Qf; }, 3.9985, 5e-5},
        CasoDeReferencia{"Qf queda en el motor", "by hand, as Qf",
                         [] {
                           CalculosTuberias clc;
                           // After a row the engine's Ql holds the freezing flow Qf, the same
                           // 3.9985 W/m.
                           Fila(clc, Agua());
                           return clc.Ql;
                         },
                         3.9985, 5e-5},
        CasoDeReferencia{"el 100 % congelado suma",
                         "by hand: π x 0.1²/4 x 917 x 334 / (3.9985 x 3.6)",
                         [] {
                           // π × 0.1²/4 = 0.007854 m²; × 917 × 334 = 2405.5; ÷ (3.9985 × 3.6 =
                           // 14.395) = 167.11 h.
                           const ResultadoTiemposA10 r = Fila(Agua());
                           return r.Congelacion - r.Enfriamiento;
                         },
                         167.11, 0.005},
        CasoDeReferencia{"t1 con Ql 12 W/m (U 0.171429)",
                         "by hand: π x 0.1²/4 x 4.18 x 1000 / (12/70 x 3.6) x ln 7",
                         [] { return TiempoEnfriamiento(0.1, 4.18, 1000, 12.0 / 70, 60, -10, 0); },
                         103.51, 0.005},
        CasoDeReferencia{"la fila 3 con z 10 enfria en t1 / 1.1",
                         "by hand: the flows raised by 10 %", [] { return CocienteUsuario(false); },
                         1.1, 1e-9},
        CasoDeReferencia{"y congela en su parte / 1.1", "by hand: the flows raised by 10 %",
                         [] { return CocienteUsuario(true); }, 1.1, 1e-9},
        CasoDeReferencia{"viento de 1 m/s: el motor usa 2.5", "the window's rule: at least 2.5 m/s",
                         [] {
                           EntradaA10 e = Agua();
                           e.Exterior = true;
                           e.Velocidad = 1;
                           CalculosTuberias clc;
                           Fila(clc, e);
                           // The engine raises an outdoor wind of 1 m/s to its floor of 2.5 m/s.
                           return clc.Velocidad;
                         },
                         2.5, 0},
        CasoDeReferencia{"sin viento en el interior el motor tambien usa 2.5",
                         "the window's rule: at least 2.5 m/s",
                         [] {
                           CalculosTuberias clc;
                           Fila(clc, Agua());
                           // An indoor pipe also leaves the engine at 2.5 m/s, not 0.
                           return clc.Velocidad;
                         },
                         2.5, 0},
        CasoDeReferencia{"4'' son 0.1016 m de diametro interior", "4 x 25.4 mm",
                         [] {
                           EntradaA10 e = Agua();
                           e.Calibre = 4;
                           e.Unidad = "''";
                           CalculosTuberias clc;
                           Fila(clc, e);
                           // 4 × 25.4 = 101.6 mm, held in metres as 0.1016.
                           return clc.Di();
                         },
                         0.1016, 1e-15},
        CasoDeReferencia{"y 4'' de diametro exterior lo son tambien", "4 x 25.4 mm",
                         [] {
                           EntradaA10 e = Agua();
                           e.CalibreE = 4;
                           e.UnidadE = "''";
                           CalculosTuberias clc;
                           Fila(clc, e);
                           // Removing twice the 50 mm insulation from De leaves the pipe's outer
                           // diameter, which for 4'' must be 0.1016 m too.
                           return clc.De - 2 * 0.05;
                         },
                         0.1016, 1e-12},
        CasoDeReferencia{"Tc igual a TI: t1 0", "by hand: ln 1",
                         [] {
                           EntradaA10 e = Agua();
                           // The cooling time goes as ln of a temperature ratio, and with Tc = TI
                           // that ratio is 1, so exactly 0 h.
                           e.TemperaturaCon = e.TemperaturaI;
                           return Fila(e).Enfriamiento;
                         },
                         0, 0},
        CasoDeReferencia{"sin porcentaje no hay tiempo de congelacion",
                         "the window's rule: 0 % times no freezing",
                         [] {
                           EntradaA10 e = Agua();
                           e.Porcentaje = 0;
                           // A 0 % share gives a Congelacion of 0, not one equal to Enfriamiento,
                           // which matches the sweep's range rule.
                           return Fila(e).Congelacion;
                         },
                         0, 0},
        CasoDeReferencia{"busqueda hasta la cienmilesima",
                         "the stop of the surface search: 0.00001 ºC",
                         [] { return Fila(AceiteEnTuboAncho()).Enfriamiento; }, 0, 0, "17,85 h "},
        CasoDeReferencia{"la longitud no cuenta", "by hand: the length cancels out",
                         [] {
                           EntradaA10 e = Agua();
                           const double diez = Fila(e).Congelacion;
                           e.Longitud = 1234.5;
                           // Both the flows and the liquid's mass are per metre, so changing the
                           // length must leave the time unchanged to within 1e-9 h.
                           return Fila(e).Congelacion - diez;
                         },
                         0, 1e-9}));

TEST(TiemposA10, ElVientoDe1MsDaLoMismoQueEl2_5) {
  EntradaA10 e = Agua();
  e.Exterior = true;
  e.Velocidad = 1;
  const ResultadoTiemposA10 flojo = Fila(e);
  e.Velocidad = 2.5;
  const ResultadoTiemposA10 minimo = Fila(e);
  e.Velocidad = 10;
  const ResultadoTiemposA10 fuerte = Fila(e);
  // Bit-equal, because 1 m/s is raised to 2.5 before any use.
  EXPECT_EQ(flojo.Enfriamiento, minimo.Enfriamiento);
  // The 10 m/s case shows the wind does count above the floor, so the equality above is not one
  // that would hold for any wind.
  EXPECT_NE(fuerte.Enfriamiento, minimo.Enfriamiento);
}

TEST(TiemposA10, LaFilaNorvikConduceMasYEnfriaAntes) {
  const ResultadoTiemposA10 uno = Fila(Agua());
  const ResultadoTiemposA10 dos = Fila(Agua(), FilaA10::Norvik);
  ASSERT_TRUE(uno.Exito() && dos.Exito());
  // Row 2's larger losses carry heat out faster, so both times drop.
  EXPECT_LT(dos.Enfriamiento, uno.Enfriamiento);
  EXPECT_LT(dos.Congelacion, uno.Congelacion);
}

TEST(TiemposA10, LaFilaDelUsuarioSinPorcentajeEsLaPrimera) {
  CalculosTuberias clc;
  const ResultadoTiemposA10 uno = Fila(clc, Agua());
  clc.z = 0;
  const ResultadoTiemposA10 tres = Fila(clc, Agua(), FilaA10::Usuario);
  // With z = 0, row 3 must match row 1 to the bit, not just approximately.
  EXPECT_EQ(tres.Enfriamiento, uno.Enfriamiento);
  EXPECT_EQ(tres.Congelacion, uno.Congelacion);
}

TEST(TiemposA10, SinEspesorElTuboVaDesnudoYCongelaEnMuyPoco) {
  EntradaA10 e = Agua();
  e.Espesor = 0;
  CalculosTuberias clc;
  const ResultadoTiemposA10 r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  // With no insulation the engine holds a thickness of 0.000001 instead of 0, which keeps
  // ln(De/Dpe) and the conductivity terms finite.
  EXPECT_DOUBLE_EQ(clc.Espesor(), 0.000001);
  EXPECT_LT(r.Congelacion - r.Enfriamiento, 0.01);
  EXPECT_LT(r.Enfriamiento, Fila(Agua()).Enfriamiento);
}

TEST(TiemposA10, UnaSuperficieQueQuedariaPorEncimaDe60SeTomaA60) {
  // Hot liquid behind a film of insulation: the surface would settle far above 60 ºC.
  EntradaA10 e = Agua();
  // 400 ºC liquid behind 1 mm of insulation: the balance would put the surface far above 60 ºC.
  e.TemperaturaI = 400;
  e.TemperaturaCon = 100;
  e.Espesor = 1;
  // A is recomputed for this TI so that λ stays 0.04 at the mean used by APara.
  e.A = APara(0.04, e.TemperaturaI);
  CalculosTuberias clc;
  const ResultadoTiemposA10 r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.TemperaturaSuperficie, 60);
  // One pass started from 60 ºC still rises, which shows the cap is binding and not a root found
  // by chance.
  EXPECT_GT(Siguiente(clc, 0.1143, 60), 60);
  // The heat flow is the one of a surface at 60 ºC.
  clc.TemperaturaSE(60);
  clc.He = clc.CalcularHe(true);
  const double R = 1 / (kPi * clc.He * clc.De) +
                   std::log(clc.De / 0.1143) / (2 * kPi * clc.Lambda) + 1 / (kPi * 2000 * 0.1);
  EXPECT_NEAR(r.Ql, 410 / R, 1e-9 * r.Ql);
}

// ---------------------------------------------------------------- the surface iteration

struct CasoSuperficie {
  // Diameters and thickness in mm, temperatures in ºC.
  double calibre, calibreE, espesor, ti, ta;
  bool exterior, vertical;
  // An hi of 0 drops the inner film, as in Siguiente.
  double epsilon, hi;
};

class SuperficieA10 : public ::testing::TestWithParam<CasoSuperficie> {};

// Every ordinary input settles, within its bound of passes, on the
// temperature an independent bisection finds (or on the cap of 60 ºC).
TEST_P(SuperficieA10, SeAsientaDondeLaBiseccion) {
  const CasoSuperficie c = GetParam();
  EntradaA10 e = Agua();
  e.Calibre = c.calibre;
  e.CalibreE = c.calibreE;
  e.Espesor = c.espesor;
  e.TemperaturaI = c.ti;
  e.TemperaturaA = c.ta;
  // Tc must lie above TA: Tc equal to TA fails with 11 and Tc below it fails with 5 (FallosA10).
  e.TemperaturaCon = c.ta + 1;
  e.Exterior = c.exterior;
  e.Vertical = c.vertical;
  e.Epsilon = c.epsilon;
  e.Hi = c.hi;
  e.A = prueba::kA;
  e.B = prueba::kB;
  CalculosTuberias clc;
  const ResultadoTiemposA10 r = Fila(clc, e);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  // Two runs of the surface solver plus the final pass at the surface it settled on, the same
  // bound as the sweep.
  EXPECT_LE(r.Pasadas, 2 * kMaxPasadasTemperaturaA10 + 1);
  const double Dpe = c.calibreE / 1000;
  // The root of Siguiente(T) − T is bracketed between just above the ambient and the liquid. The
  // 1e-7 offset keeps the lower end off TA itself.
  const double raiz = prueba::Biseccion([&](double T) { return Siguiente(clc, Dpe, T) - T; },
                                        c.ta + 1e-7, c.ti, 1e-9);
  // The engine's result is either the balance's root or the 60 ºC cap, whichever is lower.
  EXPECT_NEAR(r.TemperaturaSuperficie, std::min(raiz, 60.0), 1e-4);
  EXPECT_GT(r.Enfriamiento, 0);
  EXPECT_GT(r.Congelacion, r.Enfriamiento);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SuperficieA10,
    ::testing::Values(CasoSuperficie{100, 114.3, 50, 60, -10, false, true, 0.9, 2000},
                      CasoSuperficie{100, 114.3, 50, 60, -10, false, false, 0.05, 0},
                      CasoSuperficie{20, 26.9, 10, 20, -20, true, false, 0.9, 2000},
                      CasoSuperficie{800, 813, 5, 90, -5, false, false, 0.05, 2000},
                      CasoSuperficie{1500, 1524, 1, 700, -20, false, true, 0.05, 0},
                      CasoSuperficie{1500, 1524, 0, 45, 40, false, false, 0.05, 0},
                      CasoSuperficie{50, 60.3, 200, 750, 49, true, true, 0.9, 10}));

// ---------------------------------------------------------------- properties

TEST(TiemposA10, MasEspesorOUnaSalidaMasCalienteDanMasTiempo) {
  for (double ta : {-20.0, -5.0}) {
    for (bool exterior : {false, true}) {
      EntradaA10 e = Agua();
      e.TemperaturaA = ta;
      e.Exterior = exterior;
      e.Velocidad = 5;
      e.A = prueba::kA;
      e.B = prueba::kB;
      // Starting at 0 also requires the bare pipe to take some time.
      double anterior = 0;
      double anteriorCongelacion = 0;
      for (double espesor : {0.0, 10.0, 30.0, 60.0, 120.0}) {
        e.Espesor = espesor;
        const ResultadoTiemposA10 r = Fila(e);
        ASSERT_TRUE(r.Exito());
        // Each thicker layer (0 up to 120 mm) must strictly lengthen both times, indoors and
        // outdoors, at both ambients.
        EXPECT_GT(r.Enfriamiento, anterior) << espesor;
        EXPECT_GT(r.Congelacion, anteriorCongelacion) << espesor;
        anterior = r.Enfriamiento;
        anteriorCongelacion = r.Congelacion;
      }
      e.Espesor = 40;
      anterior = 0;
      // A hotter liquid must take strictly longer to cool. Freezing is not compared here, because
      // Tc stays fixed while TI changes.
      for (double ti : {1.0, 10.0, 40.0, 90.0, 200.0}) {
        e.TemperaturaI = ti;
        const ResultadoTiemposA10 r = Fila(e);
        ASSERT_TRUE(r.Exito());
        EXPECT_GT(r.Enfriamiento, anterior) << ti;
        anterior = r.Enfriamiento;
      }
    }
  }
}

// ---------------------------------------------------------------- failures

struct CasoFallo {
  const char* nombre;
  std::function<void(EntradaA10&)> cambiar;
  int numero;
};

class FallosA10 : public ::testing::TestWithParam<CasoFallo> {};

// What the checks refuse never turns into a number.
TEST_P(FallosA10, SonUnErrorDeEjecucionYNoUnTiempo) {
  const CasoFallo& c = GetParam();
  EntradaA10 e = Agua();
  c.cambiar(e);
  const ResultadoTiemposA10 r = Fila(e);
  // A refused input comes back as a run-time failure with its number, never as a time.
  EXPECT_EQ(r.Fallo, FalloFila::Ejecucion) << c.nombre;
  EXPECT_EQ(r.Numero, c.numero) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    A10, FallosA10,
    ::testing::Values(
        CasoFallo{"longitud 0", [](EntradaA10& e) { e.Longitud = 0; }, 11},
        CasoFallo{"Tc igual a TA", [](EntradaA10& e) { e.TemperaturaCon = e.TemperaturaA; }, 11},
        CasoFallo{"Tc bajo TA", [](EntradaA10& e) { e.TemperaturaCon = e.TemperaturaA - 5; }, 5},
        CasoFallo{"liquido mas frio que el aire",
                  [](EntradaA10& e) {
                    e.TemperaturaI = 5;
                    e.TemperaturaA = 20;
                    e.TemperaturaCon = 0;
                  },
                  5},
        CasoFallo{"diametro exterior 0", [](EntradaA10& e) { e.CalibreE = 0; }, 11},
        CasoFallo{"diametro interior 0 con hi", [](EntradaA10& e) { e.Calibre = 0; }, 11},
        CasoFallo{"Tc sobre TI", [](EntradaA10& e) { e.TemperaturaCon = e.TemperaturaI + 1; }, 5},
        CasoFallo{"congelado sin calor latente", [](EntradaA10& e) { e.Latente = 0; }, 5},
        CasoFallo{"congelado sin densidad", [](EntradaA10& e) { e.DensidadSolido = 0; }, 5}));

TEST(TiemposA10, ElLiquidoAlAireFallaEnElMotorQueAvisaEl) {
  MensajesDePrueba mensajes;
  // The answer is queued before the row, so the engine's message box does not wait for input.
  mensajes.Responder(kRespuestaAceptar);
  EntradaA10 e = Agua();
  e.TemperaturaI = e.TemperaturaA;
  // A liquid at the air's temperature fails inside the engine and shows exactly one message,
  // unlike the check failures above.
  EXPECT_EQ(Fila(e).Fallo, FalloFila::Motor);
  EXPECT_EQ(mensajes.Grabados().size(), 1u);
}

TEST(TiemposA10, LasPerdidasDelUsuarioFueraDeRangoSeRechazan) {
  for (double z : {-100.0, -150.0, -5.0, 100.0, 250.0}) {
    CalculosTuberias clc;
    clc.z = z;
    const ResultadoTiemposA10 r = Fila(clc, Agua(), FilaA10::Usuario);
    // Out of the tried values, negatives and 100 or more are refused as data, and only for row 3.
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << z;
    EXPECT_EQ(r.Mensaje, QString("El porcentaje de pérdidas no es válido.")) << z;
    // Rows 1 and 2 do not read the user's percentage.
    EXPECT_TRUE(Fila(clc, Agua(), FilaA10::Norvik).Exito()) << z;
  }
  // 0, 5 and 99 are accepted, so the accepted range is closed at 0 and ends below 100.
  for (double z : {0.0, 5.0, 99.0}) {
    CalculosTuberias clc;
    clc.z = z;
    EXPECT_TRUE(Fila(clc, Agua(), FilaA10::Usuario).Exito()) << z;
  }
}

// ---------------------------------------------------------------- texts

TEST(TiemposA10, TextoDelTiempo) {
  // Comma as decimal mark and point as thousands mark, for the duration of this test.
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  // The pattern keeps its separator when no decimals follow.
  EXPECT_EQ(TextoTiempoA10(0), QString("0, h "));
  // Rounded to two decimals: 103.5085 → 103,51. 12345.6 keeps one decimal and gains the thousands
  // point.
  EXPECT_EQ(TextoTiempoA10(103.5085), QString("103,51 h "));
  EXPECT_EQ(TextoTiempoA10(12345.6), QString("12.345,6 h "));
}

TEST(TiemposA10, LaEtiquetaDeConductividadHablaDeLaTemperaturaMedia) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  CalculosTuberias clc;
  const EntradaA10 e = Agua();
  const ResultadoTiemposA10 r = Fila(clc, e);
  prueba::EtiquetaGrabada landa;
  // Must run after the row, because the label reads the surface temperature the row left in the
  // engine.
  PintarLandaA10(clc, e, &landa);
  ASSERT_EQ(landa.Textos.size(), 1);
  EXPECT_TRUE(landa.Textos[0].contains(" para una Tª media de ")) << landa.Textos[0].toStdString();
  // The mean in the label is (surface + TI)/2, written with the ##0.#0 pattern and followed by ºC.
  EXPECT_TRUE(landa.Textos[0].endsWith(
      Formato((r.TemperaturaSuperficie + e.TemperaturaI) / 2, "##0.#0") + "ºC"));
}

}  // namespace
