#include "pipes_steady/calculo_a3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/pipes_steady/support_calculo.h"
#include "tests/support/test_support.h"

namespace {

EntradaA3 Entrada(double calibre = 100, double ti = 200, double espesor = 40) {
  EntradaA3 e;
  e.Calibre = calibre;
  e.Unidad = "mm";
  e.TemperaturaI = ti;
  e.TemperaturaA = 20;
  e.Espesor = espesor;
  e.Epsilon = prueba::kEpsilon;
  e.A = prueba::kA;
  e.B = prueba::kB;
  return e;
}

ResultadoTemperatura Fila(CalculosTuberias& clc, const EntradaA3& e, bool conPerdidas = false) {
  clc.Limpiar(false);
  return CalcularTemperaturaSuperficialA3(clc, e, conPerdidas, nullptr);
}

// The new surface temperature the engine gives for an assumed one.
double Siguiente(CalculosTuberias& clc, const EntradaA3& e, double T) {
  clc.TemperaturaSE(T);
  clc.CalcularLambda(e.A, e.B, false, nullptr, true, false);
  clc.He = clc.CalcularHe(false);
  return clc.CalcularQl(false) / (clc.He * kPi * clc.De) + e.TemperaturaA;
}

struct CasoA3 {
  double calibre, ti, espesor;
  bool exterior;
  double velocidad;
  double epsilon;
};

class TemperaturaA3 : public ::testing::TestWithParam<CasoA3> {};

TEST_P(TemperaturaA3, QuedaEntreAmbienteYFluidoYCoincideConUnaBiseccion) {
  const CasoA3 c = GetParam();
  EntradaA3 e = Entrada(c.calibre, c.ti, c.espesor);
  e.Exterior = c.exterior;
  e.Velocidad = c.velocidad;
  e.Epsilon = c.epsilon;
  CalculosTuberias clc;
  const ResultadoTemperatura r = Fila(clc, e);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  EXPECT_GE(r.Temperatura, std::min(e.TemperaturaA, e.TemperaturaI));
  EXPECT_LE(r.Temperatura, std::max(e.TemperaturaA, e.TemperaturaI));

  const double s = c.ti > 20 ? 1 : -1;
  const double raiz = prueba::Biseccion([&](double T) { return Siguiente(clc, e, T) - T; },
                                        20 + s * 1e-3, c.ti, 1e-4);
  EXPECT_NEAR(r.Temperatura, raiz, 0.2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TemperaturaA3,
    ::testing::Values(CasoA3{100, 200, 40, false, 0, 0.9}, CasoA3{100, 200, 0, false, 0, 0.9},
                      CasoA3{25.4, 750, 10, true, 10, 0.9}, CasoA3{600, 400, 100, true, 2, 0.05},
                      CasoA3{100, -20, 30, false, 0, 0.9},  // cold pipe: below the ambient
                      // Bare-ish large pipe in still air, where the coefficient changes form
                      // between two surface temperatures and plain substitution cycles.
                      CasoA3{300, 480, 5, false, 0, 0.05}, CasoA3{300, 510, 5, false, 0, 0.05}));

TEST(TemperaturaA3, SinEspesorNiPeliculaInteriorLaSuperficieEstaAlFluido) {
  CalculosTuberias clc;
  const ResultadoTemperatura r = Fila(clc, Entrada(100, 200, 0));
  ASSERT_TRUE(r.Exito());
  EXPECT_NEAR(r.Temperatura, 200, 1e-9);
}

TEST(TemperaturaA3, ConElAjusteDelFabricanteLaSuperficieEstaMasCaliente) {
  CalculosTuberias clc;
  const double t1 = Fila(clc, Entrada(), false).Temperatura;
  const double t2 = Fila(clc, Entrada(), true).Temperatura;
  EXPECT_GT(t2, t1);
}

TEST(TemperaturaA3, LaEtiquetaSeEscribeUnaVezConLaUltimaPasada) {
  CalculosTuberias clc;
  prueba::EtiquetaGrabada landa;
  clc.Limpiar(false);
  const ResultadoTemperatura r = CalcularTemperaturaSuperficialA3(clc, Entrada(), false, &landa);
  ASSERT_TRUE(r.Exito());
  ASSERT_GT(r.Pasadas, 1);
  ASSERT_EQ(landa.Textos.size(), 1u);
  // The text names the surface temperature of the last pass, not the start value's.
  const QString t = landa.Textos.front();
  const int desde = t.indexOf(" para ") + 6;
  const double mostrada = t.mid(desde, t.indexOf(" ºC") - desde).replace(',', '.').toDouble();
  EXPECT_NEAR(mostrada, r.Temperatura, 0.2);
}

TEST(TemperaturaA3, PulgadasYFormato) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  CalculosTuberias clc;
  EntradaA3 e = Entrada(4);
  e.Unidad = "''";
  const ResultadoTemperatura r = Fila(clc, e);
  ASSERT_TRUE(r.Exito());
  EXPECT_DOUBLE_EQ(clc.Di(), 101.6);
  EXPECT_EQ(TextoTemperaturaA3(1234.56), "1.234,6 ºC ");
  EXPECT_EQ(TextoTemperaturaA3(200), "200, ºC ");
}

TEST(TemperaturaA3, FluidoAlAmbienteHaceFallarAlMotor) {
  MensajesDePrueba mensajes;
  mensajes.Responder(kRespuestaAceptar);
  CalculosTuberias clc;
  EntradaA3 e = Entrada();
  e.TemperaturaI = e.TemperaturaA;
  EXPECT_EQ(Fila(clc, e).Fallo, FalloFila::Motor);
  EXPECT_EQ(mensajes.Grabados().size(), 1u);
}

TEST(TemperaturaA3, UnDiametroCeroEsUnaDivisionPorCero) {
  CalculosTuberias clc;
  const ResultadoTemperatura r = Fila(clc, Entrada(0, 200, 40));
  EXPECT_EQ(r.Fallo, FalloFila::Ejecucion);
  EXPECT_EQ(r.Numero, 11);
}

TEST(LeerEspesorA3, AceptaElPuntoComoSeparadorDecimal) {
  {
    prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_DOUBLE_EQ(LeerEspesorA3("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(LeerEspesorA3("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(LeerEspesorA3(""), 0);
  }
  prueba::Separadores punto(QLatin1Char('.'), QLatin1Char(','));
  EXPECT_DOUBLE_EQ(LeerEspesorA3("12.5"), 12.5);
}

// A substitution that comes back to exactly the value of two passes before
// (a two-value cycle: the difference no longer shrinks) takes the pair as the
// bracket at once and settles at 55,4 ºC. Waiting instead for the difference
// to grow, it would cycle out its bound of passes and bisect from the ambient
// to 55,5 ºC.
TEST(TemperaturaA3, UnCicloExactoDeDosValoresSeAcotaEnSeguida) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  EntradaA3 e = Entrada(651.78723348631047, 200.5896284753596, 2.617015);
  e.TemperaturaA = 20.192655052875722;
  e.Hi = 2.4784042877808314;
  e.Epsilon = 0.78509120784872211;
  e.A = 0.4278;
  e.B = 8.399e-9;
  e.Vertical = false;
  CalculosTuberias clc;
  const ResultadoTemperatura r = Fila(clc, e, true);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(TextoTemperaturaA3(r.Temperatura), QStringLiteral("55,4 ºC "));
  EXPECT_LT(r.Pasadas, kMaxPasadasTemperatura);
}

// The temperature is that of the very sequence of passes, not just any
// within the tolerance: these were worked out with the formulas as written
// (plain powers and divisions), so a quicker form that strays shows here.
TEST(TemperaturaA3, ValoresDeReferencia) {
  struct Caso {
    double calibre;
    const char* unidad;
    double ti, espesor;
    bool exterior;
    double velocidad;
    bool vertical;
    double hi;
    double epsilon;
    double temperatura[2];  // rows 1 and 2
    int pasadas[2];
  };
  const Caso casos[] = {
      {100, "mm", 200, 40, false, 0, false, 0, 0.9, {35.7958067596891, 37.2234802323877}, {4, 4}},
      // Still air where the coefficient changes form: bisection settles row 1.
      {300, "mm", 480, 5, false, 0, false, 0, 0.05, {355.666388102071, 373.41002159641}, {12, 4}},
      {2, "''", 600, 50, true, 10, false, 40, 0.9, {26.5941336389209, 28.5690126905674}, {3, 3}},
  };
  for (const Caso& c : casos) {
    EntradaA3 e = Entrada(c.calibre, c.ti, c.espesor);
    e.Unidad = c.unidad;
    e.Exterior = c.exterior;
    e.Velocidad = c.velocidad;
    e.Vertical = c.vertical;
    e.Hi = c.hi;
    e.Epsilon = c.epsilon;
    CalculosTuberias clc;
    for (int fila = 0; fila < 2; ++fila) {
      const ResultadoTemperatura r = Fila(clc, e, fila == 1);
      ASSERT_TRUE(r.Exito()) << c.calibre << " fila " << fila;
      EXPECT_NEAR(r.Temperatura, c.temperatura[fila], c.temperatura[fila] * 1e-12)
          << c.calibre << " fila " << fila;
      EXPECT_EQ(r.Pasadas, c.pasadas[fila]) << c.calibre << " fila " << fila;
    }
  }
}

}  // namespace
