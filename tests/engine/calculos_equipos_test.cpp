/*
 * Tests the flat-surface engine CalculosEquipos: how Limpiar resets its state, and how the
 * property setters keep their derived twins (Kelvin temperatures, the radiation constant, the
 * outer diameter). It also checks the surface coefficient from CalcularHe and ConveccionPlana
 * across indoor and outdoor cases, and the run-time errors raised for bad geometry. Last come the
 * conductivity laws and their label text. Each test builds a fresh object, sets only the fields
 * its formula reads, and compares with hand-worked values to one part in a thousand.
 */
#include "engine/calculos_equipos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"

namespace {

// Relative tolerance of 1e-3 of the expected value; the 1e-12 floor keeps an expected zero from
// demanding exact equality.
void ExpectRel(double actual, double expected, const char* what = "") {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-3 + 1e-12) << what;
}

// Keeps the last text the engine paints, so a test can compare it.
class EtiquetaDePrueba : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override { Texto = texto; }
  QString Texto;
};

TEST(CalculosEquiposEstado, LimpiarResetsEverythingButThePercentageUnlessAsked) {
  // Runs once keeping and once clearing the losses; only z must depend on the flag.
  for (bool perdidas : {false, true}) {
    CalculosEquipos c;
    c.Situacion = 1;
    c.Orientacion = 1;
    c.TemperaturaA(20);
    c.TemperaturaSE(40);
    c.TemperaturaI(90);
    c.TemperaturaD(3);
    c.Epsilon(0.9);
    c.Di(2);
    c.Espesor(0.05);
    c.Velocidad = 3;
    c.Altura = 4;
    c.Lado1 = 1;
    c.Lado2 = 2;
    c.Lambda = 0.04;
    c.He = 9;
    c.Hi = 50;
    c.Ca = c.Cb = c.W = c.B = c.Leq = 1;
    c.Estricto = QStringLiteral("x");
    c.z = 10;
    c.Tipo = 1;

    c.Limpiar(perdidas);
    SCOPED_TRACE(perdidas);
    EXPECT_EQ(c.Situacion, -1);
    EXPECT_EQ(c.Orientacion, -1);
    EXPECT_EQ(c.Tipo, -1);
    EXPECT_TRUE(c.Estricto.isEmpty());
    for (double k : {double(c.TemperaturaAKelvin), double(c.TemperaturaSEKelvin),
                     double(c.TemperaturaIKelvin), double(c.TemperaturaDKelvin)}) {
      // A reset sets each temperature to 0 °C, so every Kelvin twin becomes 0 + 273.15.
      EXPECT_DOUBLE_EQ(k, 273.15);
    }
    // Unlike the pipe engine, the emissivity goes too.
    for (double v : {c.TemperaturaA(),
                     c.TemperaturaSE(),
                     c.TemperaturaI(),
                     c.TemperaturaD(),
                     c.Epsilon(),
                     c.Cr,
                     c.Di(),
                     c.Espesor(),
                     c.De,
                     c.Velocidad,
                     c.Altura,
                     c.Lado1,
                     c.Lado2,
                     c.Lambda,
                     c.He,
                     c.Hi,
                     c.Ca,
                     c.Cb,
                     c.W,
                     c.B,
                     c.Leq}) {
      EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(c.z, perdidas ? 0.0 : 10.0);
  }
}

TEST(CalculosEquiposEstado, PropertiesKeepTheirTwins) {
  CalculosEquipos c;
  // A fresh object has run no setter, so its Kelvin twin is still 0 rather than 273.15.
  EXPECT_EQ(double(c.TemperaturaAKelvin), 0.0);
  c.TemperaturaA(-20);
  c.TemperaturaI(150);
  c.Epsilon(0.9);
  c.Espesor(0.05);
  c.Di(1.2);
  // -20 + 273.15 = 253.15 and 150 + 273.15 = 423.15. Cr is 0.9 × 5.67e-8 = 5.103e-8, and De is Di
  // + 2 × Espesor = 1.2 + 0.1 = 1.3.
  EXPECT_DOUBLE_EQ(c.TemperaturaAKelvin, 253.15);
  EXPECT_DOUBLE_EQ(c.TemperaturaIKelvin, 423.15);
  EXPECT_DOUBLE_EQ(c.Cr, 5.103e-8);
  EXPECT_DOUBLE_EQ(c.De, 1.3);
}

// A wall with no radiation, so that the coefficient is the convection alone.
struct CasoConveccion {
  const char* nombre;
  std::int32_t situacion;
  std::int32_t orientacion;
  double altura;
  double velocidad;
  double tse;
  double esperado;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const CasoConveccion& k, std::ostream* os) {
  *os << k.nombre;
}

class CalcularHeEquipo : public ::testing::TestWithParam<CasoConveccion> {};

TEST_P(CalcularHeEquipo, ConvectionOfAFlatSurface) {
  const CasoConveccion& k = GetParam();
  CalculosEquipos c;
  c.Situacion = k.situacion;
  c.Orientacion = k.orientacion;
  c.Altura = k.altura;
  c.Velocidad = k.velocidad;
  c.TemperaturaA(20);
  c.TemperaturaSE(k.tse);
  // TI is set but Epsilon is not, so the radiant term is zero and the result is the convection
  // alone.
  c.TemperaturaI(80);
  ExpectRel(c.CalcularHe(), k.esperado, k.nombre);
  EXPECT_EQ(c.Velocidad, k.velocidad) << "the engine takes the wind as loaded";
}

// Case names contain spaces, which test names may not, so the generator names them by index
// instead.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CalcularHeEquipo,
    ::testing::Values(
        // v x H = 10 > 8: 5.76 x 2^0.8 / 5^0.2.
        CasoConveccion{"outdoor long wall", 1, 0, 5, 2, 60, 7.268629},
        CasoConveccion{"outdoor short wall", 1, 0, 2, 2, 60, 3.96},
        // v x H = 8 exactly is still a short wall.
        CasoConveccion{"outdoor at the bound", 1, 0, 4, 2, 60, 2.800143},
        // Any situation but 0 is outdoors; the loader, not the engine, keeps
        // the wind at 2 m/s or more: 3.96 x (0.5 / 5)^(1/2).
        CasoConveccion{"outdoor calm as loaded", -1, 0, 5, 0.5, 60, 1.252262},
        CasoConveccion{"outdoor strong wind", 1, 1, 5, 3, 60, 10.053690},
        // H³ x 40 = 320 > 10: turbulent.
        CasoConveccion{"indoor vertical turbulent", 0, 1, 2, 0, 60, 5.950716},
        // Colder than the air: always laminar.
        CasoConveccion{"indoor vertical cold", 0, 1, 2, 0, -20, 2.791460},
        CasoConveccion{"indoor horizontal turbulent", 0, 0, 2, 0, 60, 4.138142},
        CasoConveccion{"indoor horizontal cold", 0, -1, 2, 0, -20, 2.643428},
        CasoConveccion{"indoor horizontal small difference", 0, 0, 1, 0, 25, 1.869186},
        // H³ x d = 10 exactly is still laminar.
        CasoConveccion{"indoor vertical at the bound", 0, 1, 1, 0, 30, 2.347329}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST(CalcularHeEquipo, WithRadiationAddsTheRadiantTerm) {
  CalculosEquipos c;
  c.Situacion = 0;
  c.Orientacion = 1;
  c.Altura = 2;
  c.TemperaturaA(20);
  c.TemperaturaSE(60);
  c.Epsilon(0.9);
  c.Cr = 0;  // recomputed from the emissivity
  // Cr is zeroed first to show CalcularHe recomputes it from Epsilon. The expected value is the
  // radiant term 6.293768 plus 5.950716, the convection of the indoor vertical turbulent case
  // above, which is the same wall.
  ExpectRel(c.CalcularHe(), 6.293768 + 5.950716);
  EXPECT_DOUBLE_EQ(c.Cr, 5.103e-8);
}

TEST(CalcularHeEquipo, SurfaceAtAmbientMovesTowardsTheFluidSide) {
  struct Caso {
    double ti, tseDespues, taDespues;
  };
  // With the surface at ambient the temperature difference is zero, so the engine moves one side
  // by a degree towards the fluid. TI 80 is hotter than the 20 °C air, so TSE rises to 21. TI 5,
  // or TI equal to the air, raises TA to 21 instead. The Kelvin twins must follow.
  for (const Caso& k : {Caso{80, 21, 20}, Caso{5, 20, 21}, Caso{20, 20, 21}}) {
    CalculosEquipos c;
    c.Situacion = 0;
    c.Altura = 1;
    c.Epsilon(0.9);
    c.TemperaturaA(20);
    c.TemperaturaSE(20);
    c.TemperaturaI(k.ti);
    const double he = c.CalcularHe();
    EXPECT_TRUE(std::isfinite(he) && he > 0) << he;
    EXPECT_EQ(c.TemperaturaSE(), k.tseDespues) << "TI " << k.ti;
    EXPECT_EQ(c.TemperaturaA(), k.taDespues) << "TI " << k.ti;
    EXPECT_DOUBLE_EQ(c.TemperaturaSEKelvin, k.tseDespues + 273.15);
    EXPECT_DOUBLE_EQ(c.TemperaturaAKelvin, k.taDespues + 273.15);
  }
}

TEST(CalcularHeEquipo, BadGeometryRaisesToTheCaller) {
  struct Caso {
    std::int32_t situacion;
    double altura;
    int numero;
  };
  // Zero height fails with 11 both indoors and outdoors; a negative height outdoors, at the
  // calmest outdoor wind, fails with 5.
  for (const Caso& k : {Caso{0, 0, 11}, Caso{1, 0, 11}, Caso{1, -2, 5}}) {
    CalculosEquipos c;
    c.Situacion = k.situacion;
    c.Velocidad = kVientoMinimoExterior;  // the calmest wind a loader gives outdoors
    c.Altura = k.altura;
    c.TemperaturaA(20);
    c.TemperaturaSE(60);
    // The error must reach the caller as an exception; any returned value fails the test.
    try {
      const double he = c.CalcularHe();
      ADD_FAILURE() << "got " << he;
    } catch (const ErrorEjecucion& e) {
      EXPECT_EQ(e.Numero, k.numero) << "situacion " << k.situacion << " altura " << k.altura;
    }
  }
}

// The law every flat face takes, with the pair it is given: the wall's
// orientation picks one, a vessel's faces each their own.
TEST(ConveccionPlana, ThePairGivenIndoorsTheWindOutdoors) {
  struct Caso {
    const char* nombre;
    double TSE, TA, L;
    bool exterior;
    double viento;
    ParConveccion par;
    double esperado;
  } casos[] = {
      // x = L³·ΔT = 3·27 > 10: turbulent, the horizontal pair.
      {"indoor turbulent", 23, 20, 3, false, 0, kParHorizontal, 1.21 * std::cbrt(3.0)},
      // A surface colder than the air always takes the laminar form, with |ΔT|.
      {"cold surface", 10, 20, 2, false, 0, kParHorizontal, 1.25 * std::pow(5.0, 0.25)},
      {"cold surface, vertical pair", 10, 20, 2, false, 0, kParVertical,
       1.32 * std::pow(5.0, 0.25)},
      // Outdoors the wind as loaded; L·v = 2 <= 8.
      {"light wind", 30, 20, 2, true, 1, kParVertical, 3.96 * std::sqrt(1.0 / 2)},
      {"strong wind", 30, 20, 5, true, 4, kParHorizontal,
       5.76 * std::pow(std::pow(4.0, 4) / 5, 0.2)},
  };
  // A fresh object per case, so no field left by an earlier case reaches the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CalculosEquipos clc;
    clc.TemperaturaSE(c.TSE);
    clc.TemperaturaA(c.TA);
    clc.Situacion = c.exterior ? 1 : 0;
    clc.Velocidad = c.viento;
    EXPECT_NEAR(clc.ConveccionPlana(c.L, c.par), c.esperado, 1e-9);
  }
}

TEST(CalcularLambdaEquipo, PaintsAlwaysAndAddsTheAllowanceAfterwards) {
  // Switches the decimal separator to a comma for the label text and restores the earlier setting
  // at the end. EXPECT failures do not return early, so the restore always runs.
  const ConfiguracionRegional anterior = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  CalculosEquipos c;
  c.TemperaturaSE(60);
  c.TemperaturaI(100);
  EtiquetaDePrueba etiqueta;
  // With A 0.25, B 5e-10, TI 100 and the allowance on, Lambda is the law's 0.02898 times 1.0558.
  // The label still reads 0,029, the value before the allowance.
  c.CalcularLambda(0.25, 5e-10, true, &etiqueta);
  ExpectRel(c.Lambda, 0.0289812488 * 1.0558);
  EXPECT_EQ(etiqueta.Texto,
            QStringLiteral(" = 0,029 W/(m·K) para 60,0 ºC en la superficie exterior"));
  c.TemperaturaI(100.25);
  // The mean of 60 and 100.25 is 80.125, shown as 80,13. With the last argument false the label
  // names that mean instead of the surface temperature, and no allowance is applied.
  c.CalcularLambda(0, 1e-6, false, &etiqueta, false);
  ExpectRel(c.Lambda, 0.0440898595);
  EXPECT_EQ(etiqueta.Texto, QStringLiteral(" = 0,044 W/(m·K) para una Tª media de 80,13ºC"));
  EstablecerRegional(anterior);
}

TEST(CalcularLanda2, LayerBetweenTwoFacesChangesNothing) {
  CalculosEquipos c;
  c.Lambda = 0.7;
  // Takes the two temperatures as arguments. Their mean, 60 °C or 333.15 K, goes through
  // A·T^0.81/1000 + B·T³/1000, and the result is returned without touching Lambda.
  const double sin = c.CalcularLanda2(0.25, 5e-10, 100, 20, false);
  ExpectRel(sin, 0.25 * std::pow(333.15, 0.81) / 1000 + 5e-10 * std::pow(333.15, 3) / 1000);
  ExpectRel(c.CalcularLanda2(0.25, 5e-10, 100, 20, true), sin * 1.0558);
  // Below absolute zero the powers are taken of the magnitude, signed.
  ExpectRel(c.CalcularLanda2(30, 2e-8, -400, -400, false), -1.5163457);
  EXPECT_EQ(c.Lambda, 0.7);
}

}  // namespace
