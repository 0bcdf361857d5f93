/*
 * Tests the pipe engine CalculosTuberias: its initial state and the two kinds of reset, and the
 * setters that keep Kelvin twins, the mean temperature and the millimetre diameters in step.
 * CalcularHe is checked both against a table and against the plain formulas, along with how a
 * failing calculation is reported through a message box. The conductivity law and its label,
 * CalcularQl's heat flow, the allowances and the equivalent valve lengths are covered too.
 * MensajesDePrueba records message boxes so a test can require none or exactly one. Diameters may
 * be held in metres or millimetres, and several tests run both to show the results agree.
 */
#include "engine/calculos_tuberias.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"
#include "tests/support/test_support.h"

namespace {

// Agreement to one part in a thousand, with a tiny absolute floor so an expected zero is not held
// to exact equality.
void ExpectRel(double actual, double expected, const char* what = "") {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-3 + 1e-12) << what;
}

// Counts writes and starts from a sentinel text, so a test can tell a label never written from one
// written with the same text.
class EtiquetaDePrueba : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override {
    Texto = texto;
    ++Escrituras;
  }
  QString Texto = QStringLiteral("sin tocar");
  int Escrituras = 0;
};

// ---------------------------------------------------------------- state

TEST(CalculosTuberiasEstado, NewObjectStartsAtZeroInsideHorizontalWithoutLosses) {
  // No setter has run yet, so the Kelvin twins and the mean temperature are 0, not 273.15.
  CalculosTuberias c;
  EXPECT_EQ(c.Situacion, 0);
  EXPECT_EQ(c.Orientacion, 0);
  EXPECT_EQ(c.Tipo, 0);
  EXPECT_TRUE(c.Estricto.isEmpty());
  for (double v :
       {double(c.TemperaturaAKelvin), double(c.TemperaturaSEKelvin), double(c.TemperaturaIKelvin),
        double(c.TemperaturaFKelvin), double(c.TemperaturaDKelvin), double(c.TemperaturaM), c.Cr,
        c.De, c.Demm, c.Dimm, c.Espesormm, c.Di(), c.Espesor(), c.Epsilon(), c.Longitud}) {
    EXPECT_EQ(v, 0.0);
  }
}

// A calculation loaded with everything, including the user's losses.
class CalculoCargado : public ::testing::Test {
 protected:
  // Every field gets a non-zero value, and the loss counts all differ, so the sums 6 and 39
  // checked later change if any single one is cleared.
  void SetUp() override {
    c.Situacion = 1;
    c.Orientacion = 1;
    c.TemperaturaA(20);
    c.TemperaturaSE(45);
    c.TemperaturaI(180);
    c.TemperaturaF(150);
    c.TemperaturaD(5);
    c.Epsilon(0.9);
    c.Di(0.1);
    c.Espesor(0.03);
    c.Velocidad = 4;
    c.Lambda = 0.05;
    c.Hi = 30;
    c.He = 12;
    c.Ql = 40;
    c.Ul = 0.3;
    c.Densidad = 1000;
    c.Calor = 4180;
    c.Tiempo = 2;
    c.Estricto = QStringLiteral("x");
    c.Tipo = 3;
    c.z = 10;
    c.Leq = 7;
    c.W1 = 1;
    c.W2 = 2;
    c.W3 = 3;
    c.B1W1 = 4;
    c.B2W1 = 5;
    c.B1W2 = 6;
    c.B2W2 = 7;
    c.B1W3 = 8;
    c.B2W3 = 9;
    c.Longitud = 250;
    c.Susp = 0.2;
  }
  void ExpectPerdidasIntactas() const {
    EXPECT_EQ(c.Tipo, 3);
    EXPECT_EQ(c.z, 10);
    EXPECT_EQ(c.Leq, 7);
    EXPECT_EQ(c.W1 + c.W2 + c.W3, 6);
    EXPECT_EQ(c.B1W1 + c.B2W1 + c.B1W2 + c.B2W2 + c.B1W3 + c.B2W3, 39);
  }
  // Checks what Limpiar resets whatever its flag: situation and orientation go to -1, and every
  // temperature to 0 °C with Kelvin twins of 273.15. All geometry, coefficients and flows go to 0.
  // Cr is cleared even though the emissivity it is derived from survives.
  void ExpectCalculoVacio() const {
    EXPECT_EQ(c.Situacion, -1);
    EXPECT_EQ(c.Orientacion, -1);
    EXPECT_TRUE(c.Estricto.isEmpty());
    for (double k :
         {double(c.TemperaturaAKelvin), double(c.TemperaturaSEKelvin), double(c.TemperaturaIKelvin),
          double(c.TemperaturaFKelvin), double(c.TemperaturaDKelvin)}) {
      EXPECT_DOUBLE_EQ(k, 273.15);
    }
    for (double v : {c.TemperaturaA(),
                     c.TemperaturaSE(),
                     c.TemperaturaI(),
                     c.TemperaturaF(),
                     c.TemperaturaD(),
                     double(c.TemperaturaM),
                     c.Cr,
                     c.De,
                     c.Demm,
                     c.Dimm,
                     c.Espesormm,
                     c.Di(),
                     c.Espesor(),
                     c.Velocidad,
                     c.Lambda,
                     c.Hi,
                     c.He,
                     c.Ql,
                     c.Ul,
                     c.Densidad,
                     c.Calor,
                     c.Tiempo,
                     c.Susp}) {
      EXPECT_EQ(v, 0.0);
    }
    // The emissivity and the pipe length are not part of a reset.
    EXPECT_EQ(c.Epsilon(), 0.9);
    EXPECT_EQ(c.Longitud, 250);
  }
  CalculosTuberias c;
};

TEST_F(CalculoCargado, LimpiarKeepsTheUsersLosses) {
  c.Limpiar(false);
  ExpectCalculoVacio();
  ExpectPerdidasIntactas();
}

TEST_F(CalculoCargado, LimpiarConPerdidasClearsThemButKeepsTheLength) {
  c.Limpiar(true);
  ExpectCalculoVacio();
  EXPECT_EQ(c.Tipo, -1);
  // The losses go to zero while the length of 250 still stands, as ExpectCalculoVacio checks.
  for (double v : {c.z, c.Leq, c.W1, c.W2, c.W3, c.B1W1, c.B2W1, c.B1W2, c.B2W2, c.B1W3, c.B2W3}) {
    EXPECT_EQ(v, 0.0);
  }
}

TEST(CalculosTuberiasEstado, TemperaturesKeepTheirKelvinTwinsAndTheMean) {
  CalculosTuberias c;
  c.Limpiar(false);
  // TM is the mean of TI and TF. With TF left at 0 after the reset, TI 100 gives 50, and setting
  // TF to 80 then gives 90.
  c.TemperaturaI(100);
  EXPECT_DOUBLE_EQ(c.TemperaturaM, 50);
  EXPECT_DOUBLE_EQ(c.TemperaturaIKelvin, 373.15);
  c.TemperaturaF(80);
  EXPECT_DOUBLE_EQ(c.TemperaturaM, 90);
  EXPECT_DOUBLE_EQ(c.TemperaturaFKelvin, 353.15);
  c.TemperaturaA(-20);
  c.TemperaturaSE(35.5);
  c.TemperaturaD(7);
  EXPECT_DOUBLE_EQ(c.TemperaturaAKelvin, 253.15);
  // 35.5 + 273.15 = 308.65, and the Celsius value reads back unchanged.
  EXPECT_DOUBLE_EQ(c.TemperaturaSEKelvin, 308.65);
  EXPECT_DOUBLE_EQ(c.TemperaturaDKelvin, 280.15);
  EXPECT_EQ(c.TemperaturaSE(), 35.5);
  c.Epsilon(0.9);
  EXPECT_DOUBLE_EQ(c.Cr, 5.103e-8);
}

TEST(CalculosTuberiasEstado, DiameterAndThicknessGiveTheSameOuterDiameterInEitherOrder) {
  // Each setter recomputes De from both values, so either order gives 0.1 + 2 × 0.03 = 0.16. The
  // millimetre twins are the metre values times 1000.
  for (bool diametroPrimero : {true, false}) {
    CalculosTuberias c;
    if (diametroPrimero) {
      c.Di(0.1);
      c.Espesor(0.03);
    } else {
      c.Espesor(0.03);
      c.Di(0.1);
    }
    SCOPED_TRACE(diametroPrimero);
    EXPECT_DOUBLE_EQ(c.De, 0.16);
    EXPECT_DOUBLE_EQ(c.Dimm, 100);
    EXPECT_DOUBLE_EQ(c.Espesormm, 30);
    EXPECT_DOUBLE_EQ(c.Demm, 160);
  }
  // A window iterating on De writes it directly; the next Let recomputes it.
  CalculosTuberias c;
  c.Di(100);
  c.De = 400;
  // Setting the thickness recomputes De = 100 + 2 × 20 = 140, overwriting the 400 written
  // directly.
  c.Espesor(20);
  EXPECT_DOUBLE_EQ(c.De, 140);
}

// ---------------------------------------------------------------- surface coefficient

struct CasoHe {
  const char* nombre;
  std::int32_t situacion;
  std::int32_t orientacion;
  double de;
  // Whether CalcularHe reads De as metres or as millimetres.
  bool metros;
  double velocidad;
  double tse;
  double ta;
  double epsilon;
  double esperado;
};

void PrintTo(const CasoHe& k, std::ostream* os) {
  *os << k.nombre;
}

class CalcularHeCasos : public ::testing::TestWithParam<CasoHe> {};

TEST_P(CalcularHeCasos, GivesRadiationPlusConvection) {
  const CasoHe& k = GetParam();
  MensajesDePrueba mensajes;  // any message fails the test
  CalculosTuberias c;
  c.Situacion = k.situacion;
  c.Orientacion = k.orientacion;
  c.De = k.de;
  c.Velocidad = k.velocidad;
  c.TemperaturaSE(k.tse);
  c.TemperaturaA(k.ta);
  c.Epsilon(k.epsilon);
  ExpectRel(c.CalcularHe(k.metros), k.esperado, k.nombre);
  // CalcularHe returns the coefficient and leaves He as it was.
  EXPECT_EQ(c.He, 0.0) << "the result is the caller's to store";
}

// Unless a case says otherwise, each value is radiation plus convection at 60 °C against 20 °C
// air. Outdoor calm: 8.1e-3 / 0.16 = 0.051, plus radiation 6.294, gives 6.344. At the wind bound,
// D is 1 mm: 8.1e-3 / 0.001 + 3.14 × √(8.55 / 0.001) = 8.1 + 290.34 = 298.44, plus 6.294, gives
// 304.74.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CalcularHeCasos,
    ::testing::Values(
        // Still air, horizontal, 0.1 m: laminar 5.590 + radiation 6.294.
        CasoHe{"indoor laminar, metres", 0, 0, 0.1, true, 0, 60, 20, 0.9, 11.883937},
        // The same pipe held in millimetres must give the same coefficient.
        CasoHe{"indoor laminar, millimetres", 0, 0, 100, false, 0, 60, 20, 0.9, 11.883937},
        CasoHe{"indoor vertical laminar", 0, 1, 0.1, true, 0, 60, 20, 0.9, 12.196987},
        CasoHe{"indoor vertical laminar, mm", 0, 1, 50, false, 0, 10, 20, 0.5, 7.677933},
        CasoHe{"indoor vertical turbulent", 0, 1, 0.5, true, 0, 60, 20, 0.9, 10.241488},
        CasoHe{"indoor horizontal turbulent", 0, 0, 0.5, true, 0, 60, 20, 0.9, 10.032139},
        // dT x De³ = 10 exactly is still laminar; just above it is not.
        CasoHe{"laminar at the bound", 0, 0, 1, true, 0, 30, 20, 0.9, 7.634280},
        CasoHe{"turbulent past the bound", 0, 0, 1, true, 0, 30.5, 20, 0.9, 8.074818},
        // Wind 5 m/s on 0.16 m: 8.9 x 5^0.9 / 0.16^0.1 = 45.504; -1 (after a reset) is outdoors.
        CasoHe{"outdoor wind, millimetres", -1, 0, 160, false, 5, 60, 20, 0.9, 51.797918},
        CasoHe{"outdoor wind, metres", 1, 0, 0.16, true, 5, 60, 20, 0.9, 51.797918},
        // No wind: only 8.1e-3 / D.
        CasoHe{"outdoor calm", 1, 1, 160, false, 0, 60, 20, 0.9, 6.344393},
        // v x D = 8.55e-3 exactly still takes the small-product formula (forced: 128.80).
        CasoHe{"outdoor at the wind bound", 1, 0, 1, false, 8.55, 60, 20, 0.9, 304.737667}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// A case that must fail: its inputs, and the description the message must carry after the fixed
// prefix.
struct CasoFalloHe {
  const char* nombre;
  std::int32_t situacion;
  double de;
  double velocidad;
  double tse;
  double ta;
  QString descripcion;
};

void PrintTo(const CasoFalloHe& k, std::ostream* os) {
  *os << k.nombre;
}

class CalcularHeFallos : public ::testing::TestWithParam<CasoFalloHe> {};

TEST_P(CalcularHeFallos, ShowsTheErrorRestoresThePointerAndReturnsMinusOne) {
  const CasoFalloHe& k = GetParam();
  MensajesDePrueba mensajes;
  // Answers the one message box with Aceptar so the call can return, and counts each time the
  // normal pointer is put back.
  mensajes.Responder(kRespuestaAceptar);
  int punteros = 0;
  InstalarPunteroNormal([&punteros] { ++punteros; });

  CalculosTuberias c;
  c.Situacion = k.situacion;
  c.De = k.de;
  c.Velocidad = k.velocidad;
  c.TemperaturaSE(k.tse);
  c.TemperaturaA(k.ta);
  c.Epsilon(0.9);
  // On failure CalcularHe shows the error and returns -1 instead of throwing. The hook is removed
  // straight after, so nothing calls this lambda once punteros is gone.
  EXPECT_EQ(c.CalcularHe(true), -1) << k.nombre;
  InstalarPunteroNormal(nullptr);

  // The pointer must be restored exactly once, and exactly one message shown.
  EXPECT_EQ(punteros, 1);
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  const MensajeGrabado& m = mensajes.Grabados()[0];
  EXPECT_EQ(m.Texto, QStringLiteral("Error durante el cálculo:   \r") + k.descripcion);
  EXPECT_EQ(m.Titulo, QStringLiteral("¡ERROR!"));
  EXPECT_EQ(m.Tipo, kBotonAceptar);
  EXPECT_EQ(m.Icono, kIconoError);
  // Nothing of the object changes.
  EXPECT_EQ(c.De, k.de);
  EXPECT_EQ(c.Velocidad, k.velocidad);
  EXPECT_EQ(c.TemperaturaSE(), k.tse);
  EXPECT_EQ(c.He, 0.0);
}

// At ambient, TSE − TA is zero, the divisor of the radiant term. With no diameter outdoors, 8.1e-3
// / D divides by zero. A negative wind puts a negative number under the square root, and 1e80 to
// the fourth power overflows. With both negative, v·D = 0.8 exceeds 8.55e-3, so the forced formula
// raises a negative wind to 0.9.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CalcularHeFallos,
    ::testing::Values(
        CasoFalloHe{"surface at ambient", 0, 0.1, 0, 20, 20, QStringLiteral("División por cero")},
        CasoFalloHe{"no diameter outdoors", 1, 0, 3, 60, 20, QStringLiteral("División por cero")},
        CasoFalloHe{"negative wind", 1, 0.16, -1, 60, 20,
                    QStringLiteral("Llamada a procedimiento o argumento no válidos")},
        CasoFalloHe{"radiation overflows", 0, 0.1, 0, 1e80, 20, QStringLiteral("Desbordamiento")},
        // Wind and diameter both negative: their product passes the bound of forced convection.
        CasoFalloHe{"negative wind on a negative diameter", 1, -0.16, -5, 60, 20,
                    QStringLiteral("Llamada a procedimiento o argumento no válidos")},
        // 8.1e-3 / D overflows before the square root of the negative v / D is reached.
        CasoFalloHe{"calm term overflows before the wind term", 1, 1e-320, -1e-300, 60, 20,
                    QStringLiteral("Desbordamiento")}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The coefficient is worked with products and square roots where they serve
// (and one power where the forced-convection formula has two); it must agree
// with the formulas as written, powers and all, to the last digits.
TEST(CalcularHe, AgreesWithThePlainFormulas) {
  MensajesDePrueba mensajes;  // any message fails the test
  // Sweeps 2 × 2 × 2 × 5 × 4 × 5 = 800 combinations. No surface temperature equals the 20 °C air,
  // so TSE − TA is never zero, and a relative tolerance of 1e-13 leaves room only for rounding.
  for (const bool metros : {true, false}) {
    for (const std::int32_t situacion : {0, 1}) {
      for (const std::int32_t orientacion : {0, 1}) {
        for (const double deM : {0.02, 0.1, 0.35, 1.2, 3.0}) {
          for (const double v : {0.01, 0.5, 3.0, 12.0}) {
            for (const double tse : {-30.0, 21.0, 45.0, 160.0, 600.0}) {
              const double ta = 20;
              const double epsilon = 0.9;
              CalculosTuberias c;
              c.Situacion = situacion;
              c.Orientacion = orientacion;
              c.Velocidad = v;
              c.De = metros ? deM : deM * 1000;
              c.TemperaturaSE(tse);
              c.TemperaturaA(ta);
              c.Epsilon(epsilon);

              const double tseK = tse + 273.15;
              const double taK = ta + 273.15;
              const double hr =
                  epsilon * 5.67e-8 * (std::pow(tseK, 4) - std::pow(taK, 4)) / (tseK - taK);
              const double dt = std::abs(tse - ta);
              double hcv;
              // Outdoors the product v·D picks the forced formula or the small-product one.
              // Indoors dT·D³ up to 10 is laminar and above it turbulent, each with its vertical
              // or horizontal constant.
              if (situacion != 0) {
                hcv = v * deM > 8.55e-3 ? 8.9 * std::pow(v, 0.9) / std::pow(deM, 0.1)
                                        : 8.1e-3 / deM + 3.14 * std::sqrt(v / deM);
              } else if (dt * std::pow(deM, 3) <= 10) {
                hcv = (orientacion == 1 ? 1.32 : 1.25) * std::pow(dt / deM, 0.25);
              } else {
                hcv = (orientacion == 1 ? 1.74 : 1.21) * std::pow(dt, 1.0 / 3);
              }
              const double esperado = hr + hcv;
              EXPECT_NEAR(c.CalcularHe(metros), esperado, std::abs(esperado) * 1e-13)
                  << "metros " << metros << " situacion " << situacion << " orientacion "
                  << orientacion << " De " << deM << " v " << v << " tse " << tse;
            }
          }
        }
      }
    }
  }
}

// ---------------------------------------------------------------- conductivity

TEST(CalcularLambda, MeanOfSurfaceAndFluidThroughTheLawWithTheAllowanceAfterTheLabel) {
  // The label follows the regional decimal separator, so it is fixed to a comma here and switched
  // to a point later; the earlier setting is restored at the end.
  const ConfiguracionRegional anterior = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  CalculosTuberias c;
  c.TemperaturaSE(60);
  c.TemperaturaI(100.25);
  EtiquetaDePrueba etiqueta;

  // A = 0: Lambda = B x Tm³ / 1000 with Tm = 80.125 + 273.15.
  c.CalcularLambda(0, 1e-6, false, &etiqueta, true, true);
  ExpectRel(c.Lambda, 0.0440898595);
  EXPECT_EQ(etiqueta.Texto,
            QStringLiteral(" = 0,044 W/(m·K) para 60,0 ºC en la superficie exterior"));

  // The allowance multiplies by 1 + 0.000558 × TI, here with TI 100.25, yet the label shows 0,044,
  // the value from before it. The fifth argument false names the mean, 80.125 rounded to 80,13.
  c.CalcularLambda(0, 1e-6, true, &etiqueta, false, true);
  ExpectRel(c.Lambda, 0.0440898595 * (1 + 0.000558 * 100.25));
  EXPECT_EQ(etiqueta.Texto, QStringLiteral(" = 0,044 W/(m·K) para una Tª media de 80,13ºC"));

  EstablecerRegional({QLatin1Char('.'), QLatin1Char(',')});
  c.TemperaturaI(100);
  // With A 0.25 and B 5e-10, TI 100 gives a mean of 80 °C and 0.02898, printed as 0.029 with a
  // point.
  c.CalcularLambda(0.25, 5e-10, false, &etiqueta, true, true);
  ExpectRel(c.Lambda, 0.0289812488);
  EXPECT_EQ(etiqueta.Texto,
            QStringLiteral(" = 0.029 W/(m·K) para 60.0 ºC en la superficie exterior"));
  EstablecerRegional(anterior);
}

TEST(CalcularLambda, WithoutPaintingLeavesTheLabelAlone) {
  CalculosTuberias c;
  c.TemperaturaSE(60);
  c.TemperaturaI(100);
  EtiquetaDePrueba etiqueta;
  // Last argument false: Lambda is computed and the allowance applied, but the label is never
  // written.
  c.CalcularLambda(0.25, 5e-10, true, &etiqueta, true, false);
  EXPECT_EQ(etiqueta.Escrituras, 0);
  EXPECT_EQ(etiqueta.Texto, QStringLiteral("sin tocar"));
  ExpectRel(c.Lambda, 0.0289812488 * 1.0558);
  // No window at all is the same as not painting.
  c.CalcularLambda(0.25, 5e-10, false, nullptr, true, true);
  ExpectRel(c.Lambda, 0.0289812488);
}

TEST(CalcularLambda, MeanBelowAbsoluteZeroIsAnInvalidArgument) {
  // So far below that its cube overflows too: the power 0.81 comes first and names the error.
  for (const double tse : {-600.0, -1e104}) {
    CalculosTuberias c;
    c.TemperaturaSE(tse);
    c.TemperaturaI(-100);
    EtiquetaDePrueba etiqueta;
    try {
      c.CalcularLambda(0.25, 5e-10, false, &etiqueta, true, true);
      ADD_FAILURE() << "no error for " << tse;
    } catch (const ErrorEjecucion& e) {
      EXPECT_EQ(e.Numero, 5) << tse;
    }
    EXPECT_EQ(etiqueta.Escrituras, 0);
  }
}

// ---------------------------------------------------------------- heat flow

struct CasoQl {
  const char* nombre;
  double di;
  double de;
  double hi;
  double he;
  double ti;
  // Whether the diameters are in metres; in millimetres the same pipe gives a flow a thousand
  // times larger.
  bool metros;
  double esperado;
};

void PrintTo(const CasoQl& k, std::ostream* os) {
  *os << k.nombre;
}

class CalcularQlCasos : public ::testing::TestWithParam<CasoQl> {};

TEST_P(CalcularQlCasos, GivesTheFlowThroughFilmsAndInsulation) {
  const CasoQl& k = GetParam();
  CalculosTuberias c;
  c.Di(k.di);
  // The thickness is half the difference of the diameters, so the setter's De equals the case's
  // de.
  c.Espesor((k.de - k.di) / 2);
  c.Lambda = 0.04;
  c.Hi = k.hi;
  c.He = k.he;
  c.TemperaturaI(k.ti);
  c.TemperaturaA(20);
  ExpectRel(c.CalcularQl(k.metros), k.esperado, k.nombre);
}

// First case worked: Rins = ln(0.16/0.1) / (2π × 0.04) = 1.8701 and Re = 1/(10 × π × 0.16) =
// 0.19894, so Ql = (100 − 20)/(1.8701 + 0.19894) = 38.665. With both film coefficients at zero, Ql
// = 80/1.8701 = 42.779, so a zero coefficient adds no resistance. An inner film of 50 adds 1/(50 ×
// π × 0.1) = 0.0637.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CalcularQlCasos,
    ::testing::Values(
        // Rins = 1.8701, Re = 0.19894.
        CasoQl{"metres", 0.1, 0.16, 0, 10, 100, true, 38.665485},
        CasoQl{"millimetres give a thousand times", 100, 160, 0, 10, 100, false, 38665.485},
        CasoQl{"no films", 0.1, 0.16, 0, 0, 100, true, 42.778803},
        CasoQl{"inner film", 0.1, 0.16, 50, 10, 100, true, 37.511299},
        CasoQl{"inner film, millimetres", 100, 160, 50, 10, 100, false, 37511.299},
        CasoQl{"cold fluid flows inwards", 0.1, 0.16, 50, 10, -10, true, -14.066737}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The surface temperature a pass ends on is the same whichever unit the
// engine holds its diameters in, as long as the flow is CalcularQl's for it.
TEST(TemperaturaSuperficieDeFlujo, SameSurfaceInMetresAndInMillimetres) {
  for (bool metros : {true, false}) {
    const double escala = metros ? 1 : 1000;
    CalculosTuberias c;
    c.Di(0.1 * escala);
    c.Espesor(0.03 * escala);
    c.Lambda = 0.04;
    c.Hi = 50;
    c.He = 10;
    c.TemperaturaI(100);
    c.TemperaturaA(20);
    // The flow from CalcularQl carries the unit factor, so dividing by the scale gives the same
    // flow per metre in both units.
    c.Ql = c.CalcularQl(metros);
    // The flow leaves the surface at He: Ql per metre = He·π·De·(T - TA).
    const double porMetro = c.Ql / escala;
    EXPECT_NEAR(c.TemperaturaSuperficieDeFlujo(), 20 + porMetro / (10 * kPi * 0.16), 1e-9)
        << (metros ? "metres" : "millimetres");
  }
}

TEST(CalcularQl, ImpossibleGeometryRaisesTheRunTimeError) {
  struct Caso {
    double di, de, lambda;
    int numero;
  };
  // Di 0 gives error 11, a negative De gives 5, a zero Lambda gives 11, and Di equal to De gives
  // 11. De is written after Di, overriding the value the setter derived.
  for (const Caso& k : {Caso{0, 0.16, 0.04, 11}, Caso{0.1, -0.16, 0.04, 5}, Caso{0.1, 0.16, 0, 11},
                        Caso{0.1, 0.1, 0.04, 11}}) {
    CalculosTuberias c;
    c.Di(k.di);
    c.De = k.de;
    c.Lambda = k.lambda;
    c.TemperaturaI(100);
    try {
      const double q = c.CalcularQl(true);
      ADD_FAILURE() << "got " << q << " for Di " << k.di << " De " << k.de;
    } catch (const ErrorEjecucion& e) {
      EXPECT_EQ(e.Numero, k.numero) << "Di " << k.di << " De " << k.de << " Lambda " << k.lambda;
    }
  }
}

// ---------------------------------------------------------------- allowances

TEST(CalcularSusp, IndoorsAlwaysFifteenOutdoorsByWind) {
  struct Caso {
    std::int32_t situacion;
    double velocidad, esperado;
  };
  // Indoors the allowance is 0.15 whatever the wind. Outdoors it is 0.20 at 2 m/s and 0.25 at 2.5
  // m/s. A Situacion of -1 counts as outdoors and, with no wind, gives 0.20.
  for (const Caso& k : {Caso{0, 0, 0.15}, Caso{0, 10, 0.15}, Caso{1, 2, 0.20}, Caso{1, 2.5, 0.25},
                        Caso{-1, 0, 0.20}}) {
    CalculosTuberias c;
    c.Situacion = k.situacion;
    c.Velocidad = k.velocidad;
    EXPECT_DOUBLE_EQ(c.CalcularSusp(), k.esperado) << k.situacion << " " << k.velocidad;
  }
}

struct CasoLeq {
  std::int32_t situacion;
  double di;  // metres
  // The fluid temperature, set as TI.
  double t;
  // The expected LeqV1, LeqV2 and LeqV3.
  double l1, l2, l3;
};

void PrintTo(const CasoLeq& k, std::ostream* os) {
  *os << (k.situacion ? "outdoors" : "indoors") << " Di " << k.di << " T " << k.t;
}

class LeqValvulas : public ::testing::TestWithParam<CasoLeq> {};

TEST_P(LeqValvulas, EquivalentLengthOfOneValveWhateverUnitTheWindowHolds) {
  const CasoLeq& k = GetParam();
  // Di is given in the unit the flag names, so both passes must give the same lengths.
  for (bool metros : {true, false}) {
    CalculosTuberias c;
    c.Situacion = k.situacion;
    c.Di(metros ? k.di : k.di * 1000);
    c.TemperaturaI(k.t);
    SCOPED_TRACE(metros ? "metres" : "millimetres");
    ExpectRel(c.LeqV1(metros), k.l1, "LeqV1");
    ExpectRel(c.LeqV2(metros), k.l2, "LeqV2");
    ExpectRel(c.LeqV3(metros), k.l3, "LeqV3");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LeqValvulas,
    ::testing::Values(CasoLeq{1, 0.1, 100, 15, 6, 4.5}, CasoLeq{1, 0.1, 400, 22, 8, 6},
                      CasoLeq{1, 0.5, 100, 19, 7, 6}, CasoLeq{1, 0.5, 400, 32, 11, 8.5},
                      CasoLeq{0, 0.1, 100, 6, 3, 2.5}, CasoLeq{0, 0.1, 400, 16, 6, 5},
                      CasoLeq{0, 0.5, 100, 6.333333, 4, 3},
                      CasoLeq{0, 0.5, 400, 14.333333, 10, 7.5}));

TEST(LeqVDI2055, ValvesFlangesAndBoxedFlanges) {
  for (bool metros : {true, false}) {
    CalculosTuberias c;
    c.Situacion = 1;
    c.Di(metros ? 0.1 : 100);
    c.TemperaturaI(100);
    // With no counts set the sum is zero.
    EXPECT_EQ(c.LeqVDI2055(metros), 0.0);
    // Outdoors at Di 0.1 and TI 100 the single lengths are 15, 6 and 4.5, from the Leq table. The
    // sums show each B1 count adding a third of its valve's length and each B2 count adding 1: 30
    // + 6 + 10 + 1 = 47.
    c.W1 = 2;
    c.W2 = 1;
    c.B1W1 = 2;
    c.B2W1 = 1;
    // 2 x 15 + 6 + 2 x 15/3 + 1
    ExpectRel(c.LeqVDI2055(metros), 47);
    c.W3 = 1;
    c.B1W2 = 3;
    c.B1W3 = 3;
    c.B2W2 = 2;
    c.B2W3 = 1;
    // + 4.5 + 6 + 4.5 + 2 + 1
    ExpectRel(c.LeqVDI2055(metros), 65);
  }
}

}  // namespace
