#include "pipes_transient/calculo_a7.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pipes_steady/calculo_a6.h"
#include "services/core/numeros.h"
#include "tests/pipes_steady/support_calculo.h"
#include "tests/pipes_transient/support_transitorio.h"

namespace {

// Di 100 mm, L 500 m, TI 80, TF 70, TA 20, 1000 kg/h, cp 4.18, λ 0.04 at the
// mean of TI and TA.
EntradaA7 Entrada(double longitud = 500) {
  EntradaA7 e;
  e.Calibre = 100;
  e.Unidad = "mm";
  e.TemperaturaI = 80;
  e.TemperaturaF = 70;
  e.TemperaturaA = 20;
  e.Longitud = longitud;
  e.Caudal = 1000;
  e.Calor = 4.18;
  e.Epsilon = prueba::kEpsilon;
  e.A = prueba::AParaConductividad(0.04, 80, 20);
  return e;
}

// The closed form: ln(De/Di) = 2π·λ·L·3.6 / (ṁ·cp·ln((TI − TA)/(TF − TA))).
double ExactoCerrado(const EntradaA7& e, double lambda, double z) {
  const double Di = e.Calibre / 1000;
  const double X =
      2 * kPi * lambda * e.Longitud * 3.6 /
      (e.Caudal * e.Calor *
       std::log((e.TemperaturaI - e.TemperaturaA) / (e.TemperaturaF - e.TemperaturaA)));
  return (Di * std::exp(X) * (1 + z / 100) - Di) / 2 * 1000;
}

ResultadoEspesorTransitorio Fila(CalculosTuberias& clc, const EntradaA7& e, int fila) {
  clc.Limpiar(false);
  return CalcularEspesorA7(clc, e, fila, nullptr);
}

struct CasoA7 {
  double longitud;
  int fila;
  double lambda;  // the row's conductivity
  const char* exacto;
  const char* estandar;
};

class EspesorA7 : public ::testing::TestWithParam<CasoA7> {};

TEST_P(EspesorA7, SigueLaFormulaCerradaYSeMuestraRedondeado) {
  const prueba::Separadores puntos('.', ',');
  const CasoA7 c = GetParam();
  const EntradaA7 e = Entrada(c.longitud);
  CalculosTuberias clc;
  clc.Tipo = 1;  // a percentage of 10 from the losses dialog
  clc.z = 10;
  const ResultadoEspesorTransitorio r = Fila(clc, e, c.fila);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  EXPECT_NEAR(r.Exacto, ExactoCerrado(e, c.lambda, c.fila == 3 ? 10 : 0), 1e-6);
  EXPECT_EQ(TextoExactoA7(r.Exacto), QString(c.exacto));
  EXPECT_EQ(TextoEstandarA7(r.Estandar), QString(c.estandar));
}

const double kLambdaAjustada = 0.04 * (1 + 0.000558 * 80);

INSTANTIATE_TEST_SUITE_P(Casos, EspesorA7,
                         ::testing::Values(CasoA7{500, 1, 0.04, "40.53 mm ", "40 mm "},
                                           CasoA7{500, 2, kLambdaAjustada, "42.96 mm ", "50 mm "},
                                           // The dialog's percentage keeps row 1's conductivity.
                                           CasoA7{500, 3, 0.04, "49.58 mm ", "50 mm "},
                                           CasoA7{400, 1, 0.04, "30.39 mm ", "30 mm "},
                                           CasoA7{300, 1, 0.04, "21.39 mm ", "30 mm "}));

TEST(EspesorA7, ConValvulasYBridasContadasLaFilaDelUsuarioLlevaElAjuste) {
  const EntradaA7 e = Entrada();
  CalculosTuberias clc;
  clc.Tipo = 3;
  clc.z = 10;
  const ResultadoEspesorTransitorio r = Fila(clc, e, 3);
  ASSERT_TRUE(r.Exito());
  EXPECT_NEAR(r.Exacto, ExactoCerrado(e, kLambdaAjustada, 10), 1e-6);
}

// A6's second row (surface at the ambient, no outer film, the conductivity
// raised by the allowance, the inner film as chosen) at A7's unrounded
// thickness.
double FinalSegunA6(const EntradaA7& e, double exacto) {
  EntradaA6 a6;
  static_cast<EntradaTuberia&>(a6) = e;
  a6.Espesor = exacto;
  a6.Longitud = e.Longitud;
  a6.Caudal = e.Caudal;
  a6.Calor = e.Calor;
  CalculosTuberias clc;
  clc.Limpiar(true);
  const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, a6, 1, nullptr);
  EXPECT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  return r.TemperaturaFinal;
}

struct CasoIdaVuelta {
  double TI, TF, TA, hi, calibre;
  const char* unidad;
};

class IdaYVueltaA7 : public ::testing::TestWithParam<CasoIdaVuelta> {};

TEST_P(IdaYVueltaA7, ElCambioALoLargoDeLaTuberiaDevuelveLaTemperaturaFinal) {
  const CasoIdaVuelta c = GetParam();
  EntradaA7 e = Entrada();
  e.TemperaturaI = c.TI;
  e.TemperaturaF = c.TF;
  e.TemperaturaA = c.TA;
  e.Hi = c.hi;
  e.Calibre = c.calibre;
  e.Unidad = c.unidad;
  e.A = prueba::kA;
  e.B = prueba::kB;
  CalculosTuberias clc;
  const ResultadoEspesorTransitorio r = Fila(clc, e, 2);
  ASSERT_TRUE(r.Exito()) << static_cast<int>(r.Fallo);
  ASSERT_GT(r.Exacto, 0);
  EXPECT_NEAR(FinalSegunA6(e, r.Exacto), c.TF, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, IdaYVueltaA7,
                         ::testing::Values(CasoIdaVuelta{80, 70, 20, 0, 100, "mm"},
                                           CasoIdaVuelta{250, 240, 15, 0, 4, "''"},
                                           // A cold fluid warming towards the ambient.
                                           CasoIdaVuelta{5, -2, -10, 0, 100, "mm"},
                                           CasoIdaVuelta{-15, -12, 30, 0, 50, "mm"},
                                           // An assumed inner film takes its share.
                                           CasoIdaVuelta{80, 70, 20, 20, 100, "mm"},
                                           CasoIdaVuelta{5, -2, -10, 50, 100, "mm"}));

TEST(EspesorA7, SinLongitudNoHaceFaltaAislamiento) {
  const prueba::Separadores puntos('.', ',');
  // Also with an assumed inner film, which alone would hold back more than nothing.
  for (const double hi : {0.0, 20.0}) {
    EntradaA7 e = Entrada(0);
    e.Hi = hi;
    for (const int fila : {1, 2}) {
      CalculosTuberias clc;
      const ResultadoEspesorTransitorio r = Fila(clc, e, fila);
      ASSERT_TRUE(r.Exito()) << hi << " " << fila;
      EXPECT_EQ(TextoExactoA7(r.Exacto), QString("0.00 mm "));
      EXPECT_EQ(TextoEstandarA7(r.Estandar), QString("30 mm "));
    }
  }
}

TEST(EspesorA7, UnaTemperaturaFinalFueraDeAlcanceSeRechaza) {
  // Beyond the ambient, on the wrong side of the initial, equal to either.
  const double casos[][3] = {{80, 15, 20}, {30, 10, 25}, {50, 60, 20},
                             {80, 20, 20}, {80, 80, 20}, {20, 20, 20}};
  for (const auto& t : casos) {
    EntradaA7 e = Entrada();
    e.TemperaturaI = t[0];
    e.TemperaturaF = t[1];
    e.TemperaturaA = t[2];
    CalculosTuberias clc;
    const ResultadoEspesorTransitorio r = Fila(clc, e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << t[0] << " " << t[1] << " " << t[2];
    EXPECT_EQ(r.Mensaje, kTextoTemperaturaFinalFuera);
    EXPECT_EQ(r.Control, "txtTemperaturaF");
  }
}

TEST(EspesorA7, UnDiametroQueNoPasaDeCeroSeRechaza) {
  // The window asks only that a diameter be given; the row refuses one not
  // above 0, which would make a negative thickness or, at 0, a layer on nothing.
  for (const double calibre : {0.0, -100.0, -0.05}) {
    EntradaA7 e = Entrada();
    e.Calibre = calibre;
    CalculosTuberias clc;
    const ResultadoEspesorTransitorio r = Fila(clc, e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << calibre;
    EXPECT_EQ(r.Mensaje, kTextoDiametroNoValidoA7);
    EXPECT_EQ(r.Control, "txtCalibre");
  }
}

TEST(EspesorA7, UnPorcentajeSinSentidoNoSeUsa) {
  CalculosTuberias clc;
  clc.Tipo = 1;
  clc.z = -10;  // as only a damaged file holds it
  const ResultadoEspesorTransitorio r = Fila(clc, Entrada(), 3);
  EXPECT_EQ(r.Fallo, FalloFila::Datos);
  EXPECT_EQ(r.Control, "cmdPerdidas");
}

TEST(EspesorA7, UnaPeliculaInteriorQueYaRetieneDemasiadoNoTieneSolucion) {
  // A long pipe and a large drop asked for: even bare, the fluid cools less.
  EntradaA7 e = Entrada(10);
  e.TemperaturaF = 21;
  e.Hi = 1;
  CalculosTuberias clc;
  EXPECT_EQ(Fila(clc, e, 1).Fallo, FalloFila::SinSolucion);
}

TEST(EspesorA7, CadaDivisionSeComprueba) {
  // No flow or heat capacity: a division by zero.
  struct Caso {
    double caudal, calor;
  };
  for (const Caso& c : {Caso{0, 4.18}, Caso{1000, 0}}) {
    EntradaA7 e = Entrada();
    e.Caudal = c.caudal;
    e.Calor = c.calor;
    CalculosTuberias clc;
    const ResultadoEspesorTransitorio r = Fila(clc, e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::Ejecucion) << c.caudal << " " << c.calor;
    EXPECT_EQ(r.Numero, 11);
  }
}

TEST(EspesorA7, UnEspesorDemasiadoGrandeParaCalcularseNoTieneSolucion) {
  struct Caso {
    double TI, TF, caudal, longitud;
  };
  // A final temperature a hundredth from the initial, a hair from it (a ratio
  // of 1 in doubles), and an enormous exponent from a trickle down a long pipe.
  for (const Caso& c :
       {Caso{200, 199.99, 1000, 500}, Caso{80, 80 - 1e-14, 1000, 500}, Caso{80, 70, 1e-9, 1e9}}) {
    EntradaA7 e = Entrada(c.longitud);
    e.TemperaturaI = c.TI;
    e.TemperaturaF = c.TF;
    e.Caudal = c.caudal;
    CalculosTuberias clc;
    const ResultadoEspesorTransitorio r = Fila(clc, e, 1);
    EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << c.TI << " " << c.TF << " " << c.caudal;
  }
}

TEST(EspesorA7, LaEtiquetaMuestraLaConductividadParaElAmbiente) {
  const prueba::Separadores puntos('.', ',');
  prueba::EtiquetaGrabada landa;
  CalculosTuberias clc;
  clc.Limpiar(false);
  ASSERT_TRUE(CalcularEspesorA7(clc, Entrada(), 2, &landa).Exito());
  ASSERT_EQ(landa.Textos.size(), 1);
  EXPECT_TRUE(landa.Textos[0].startsWith(" = 0.040 W/(m·K) para 20.0 ºC"))
      << landa.Textos[0].toStdString();
}

}  // namespace
