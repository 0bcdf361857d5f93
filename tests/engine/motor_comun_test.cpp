#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/motor_comun.h"
#include "services/core/error_ejecucion.h"

namespace {

using namespace Comprobado;

// The quick forms give what the plain formulas give, to the last bits, and
// raise what they raise.
struct Caso {
  const char* nombre;
  std::function<double()> rapida;
  std::function<double()> llana;
};

int NumeroDeError(const std::function<double()>& f, double* valor) {
  try {
    *valor = f();
    return 0;
  } catch (const ErrorEjecucion& e) {
    return e.Numero;
  }
}

TEST(FormasRapidas, AgreeWithThePlainFormulasErrorsIncluded) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double cr = 0.9 * 5.67e-8;
  auto radiacion = [](double c, double tse, double ta) {
    return [=] { return CoeficienteRadiacion(c, tse, ta); };
  };
  auto cociente = [](double c, double tse, double ta) {
    return [=] { return Dividir(c * (CuartaPotencia(tse) - CuartaPotencia(ta)), tse - ta); };
  };
  auto raiz4 = [](double a, double b) { return [=] { return RaizCuartaCociente(a, b); }; };
  auto raiz4Llana = [](double a, double b) { return [=] { return RaizCuarta(Dividir(a, b)); }; };
  auto raiz3 = [](double x) { return [=] { return RaizCubica(x); }; };
  auto raiz3Llana = [](double x) { return [=] { return Potencia(x, 1.0 / 3); }; };
  // Rock wool's law, as written: the power first, so that its error comes first.
  auto ley = [](double tm) { return [=] { return Conductividad::Ley(0.2744, 2.224e-7, tm); }; };
  auto leyLlana = [](double tm) {
    return [=] {
      const double p = Potencia(tm, 0.81);
      return Finito(0.2744 / 1000 * p + 2.224e-7 / 1000 * Cubo(tm));
    };
  };
  const Caso casos[] = {
      {"radiation, hot surface", radiacion(cr, 333.15, 293.15), cociente(cr, 333.15, 293.15)},
      {"radiation, cold surface", radiacion(cr, 250, 293.15), cociente(cr, 250, 293.15)},
      {"radiation at the ambient", radiacion(cr, 293.15, 293.15), cociente(cr, 293.15, 293.15)},
      {"radiation, fourth power overflows", radiacion(cr, 1e80, 293.15),
       cociente(cr, 1e80, 293.15)},
      {"radiation, numerator overflows", radiacion(1e150, 1e60, 1), cociente(1e150, 1e60, 1)},
      {"radiation of nan", radiacion(cr, nan, 293.15), cociente(cr, nan, 293.15)},
      {"radiation, nan Cr", radiacion(nan, 300, 293.15), cociente(nan, 300, 293.15)},
      {"fourth root", raiz4(40, 0.2143), raiz4Llana(40, 0.2143)},
      {"fourth root of 0", raiz4(0, 0.2143), raiz4Llana(0, 0.2143)},
      {"fourth root, same b again", raiz4(7, 0.2143), raiz4Llana(7, 0.2143)},
      {"fourth root, zero b", raiz4(40, 0), raiz4Llana(40, 0)},
      {"fourth root, negative b", raiz4(40, -2), raiz4Llana(40, -2)},
      {"fourth root, quotient overflows", raiz4(1e300, 1e-300), raiz4Llana(1e300, 1e-300)},
      {"fourth root of nan", raiz4(nan, 2), raiz4Llana(nan, 2)},
      {"fourth root of inf", raiz4(inf, 2), raiz4Llana(inf, 2)},
      {"cube root", raiz3(40), raiz3Llana(40)},
      {"cube root of a small number", raiz3(1e-7), raiz3Llana(1e-7)},
      {"cube root of 0", raiz3(0), raiz3Llana(0)},
      {"cube root of -8", raiz3(-8), raiz3Llana(-8)},
      {"cube root of inf", raiz3(inf), raiz3Llana(inf)},
      {"cube root of nan", raiz3(nan), raiz3Llana(nan)},
      {"law", ley(333.15), leyLlana(333.15)},
      {"law at a cold mean", ley(200), leyLlana(200)},
      {"law at 0 K", ley(0), leyLlana(0)},
      {"law below 0 K", ley(-5), leyLlana(-5)},
      {"law of nan", ley(nan), leyLlana(nan)},
      {"law, cube overflows", ley(1e120), leyLlana(1e120)},
  };
  for (const Caso& k : casos) {
    double rapida = 0;
    double llana = 0;
    const int error = NumeroDeError(k.rapida, &rapida);
    ASSERT_EQ(error, NumeroDeError(k.llana, &llana)) << k.nombre;
    if (error == 0) {
      EXPECT_NEAR(rapida, llana, std::abs(llana) * 1e-15) << k.nombre;
    }
  }
}

TEST(FormasRapidas, RadiationNearTheAmbientWithoutCancellation) {
  // The quotient of two fourth powers loses most of its digits a hair off the
  // ambient; the product keeps them: the limit is 4 Cr ta³.
  const double cr = 0.9 * 5.67e-8;
  const double ta = 293.15;
  EXPECT_NEAR(CoeficienteRadiacion(cr, ta + 1e-9, ta), 4 * cr * ta * ta * ta,
              4 * cr * ta * ta * ta * 1e-10);
}

TEST(FormasRapidas, TheKeptRootFollowsTheDivisor) {
  // b changes between calls: the root kept for the first b is not used for the second.
  for (const double b : {0.2143, 0.5, 0.2143, 3.0}) {
    EXPECT_NEAR(RaizCuartaCociente(16, b), std::pow(16 / b, 0.25), 1e-15 * std::pow(16 / b, 0.25))
        << b;
  }
}

// One calculation's cube roots, in the order a search asks for them: near
// the last root worked out in full (up to a sixteenth away, either side) and
// far from it, across the differences of temperature a surface meets, and
// the values whose root raises or is not a number, which must come out as
// RaizCubica's. The log/exp root itself is good to a few parts in 1e16 there.
TEST(FormasRapidas, NearCubeRootsAgreeWithTheRootToTheLastBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double secuencia[] = {40,   40 * (1 + 1.0 / 16), 40 * (1 - 1.0 / 16), 39.99999, 40,
                              30.7, 30.9,                30.895,              31,       1e-7,
                              1.05e-7, 0,                0.001,               5e4,      5.1e4,
                              2.2, 2.2 * (1 + 1.0 / 15), 2.2 * (1 - 1.0 / 15), 2.2};
  RaizCubicaCercana cercana;
  for (const double x : secuencia) {
    const double r = cercana(x);
    EXPECT_NEAR(r, std::cbrt(x), 1e-15 * std::cbrt(x)) << x;
  }
  for (const double x : {-8.0, nan, std::numeric_limits<double>::infinity(), 2.1}) {
    double rapida = 0;
    double llana = 0;
    const int error = NumeroDeError([&] { return cercana(x); }, &rapida);
    ASSERT_EQ(error, NumeroDeError([&] { return RaizCubica(x); }, &llana)) << x;
    if (error == 0 && !std::isnan(llana)) {
      EXPECT_NEAR(rapida, llana, 1e-15 * llana) << x;
    }
  }
}

// The law's power for two layers asked for in turn: each keeps its own
// reference, and a third far value takes the place of the older one.
TEST(FormasRapidas, NearLawPowersKeepTwoLayersApart) {
  PotenciaLeyCercana cercana;
  const double secuencia[] = {450, 330, 451, 331.5, 449.2, 330.2, 600, 601, 330.4, 452};
  for (const double tm : secuencia) {
    const double llana = std::pow(tm, 0.81);
    EXPECT_NEAR(cercana(tm), llana, 1e-15 * llana) << tm;
  }
  double rapida = 0;
  double llana = 0;
  const int error = NumeroDeError([&] { return cercana(-5); }, &rapida);
  EXPECT_EQ(error, NumeroDeError([] { return Conductividad::PotenciaLey(-5); }, &llana));
  EXPECT_NE(error, 0);
}

// The plain powers take the fixed references: across their span, at the
// edges of every eighth of a binade and of the span itself, each is the power
// to the last bits; a calculation's first value of each is the plain one.
TEST(FormasRapidas, FirstPowersFromTheFixedReferences) {
  std::vector<double> valores = {std::ldexp(1.0, -8), std::nextafter(std::ldexp(1.0, -8), 0.0),
                                 std::ldexp(1.0, 12), std::nextafter(std::ldexp(1.0, 12), 0.0),
                                 1e-3, 1e5, 343.15, 40};
  for (double x = std::ldexp(1.0, -9); x < std::ldexp(1.0, 13); x *= 1.0 + 1.0 / 64) {
    valores.push_back(x);
    valores.push_back(std::ldexp(std::floor(std::ldexp(x, 3 - std::ilogb(x))), std::ilogb(x) - 3));
  }
  for (const double x : valores) {
    RaizCubicaCercana raiz;
    RaizCubicaCercanaPorPotencia raizPorPotencia;
    PotenciaLeyCercana ley;
    if (x >= std::ldexp(1.0, -8) && x < std::ldexp(1.0, 12)) {
      EXPECT_NEAR(RaizCubica(x), std::cbrt(x), 1e-15 * std::cbrt(x)) << x;
      EXPECT_NEAR(RaizCubicaPorPotencia(x), std::cbrt(x), 1e-15 * std::cbrt(x)) << x;
      EXPECT_NEAR(Conductividad::PotenciaLey(x), std::pow(x, 0.81), 1e-15 * std::pow(x, 0.81))
          << x;
    }
    // A calculation's first value is the plain form's, to the bit: what a
    // check works out apart agrees with it.
    EXPECT_EQ(raiz(x), RaizCubica(x)) << x;
    EXPECT_EQ(raizPorPotencia(x), RaizCubicaPorPotencia(x)) << x;
    EXPECT_EQ(ley(x), Conductividad::PotenciaLey(x)) << x;
  }
}

// ExpM1 against the library's e^x - 1: within a few units in the last place
// inside its polynomial's span, on both sides of 0 and at its edges, the same
// outside it, NaN and the infinities included.
TEST(FormasRapidas, ExpM1AgreesWithTheLibrary) {
  for (const double x : {1e-300, -1e-300, 1e-17, -3e-9, 1e-4, -0.0123, 0.1, -0.1, 0.2499999,
                         0.25, -0.25}) {
    SCOPED_TRACE(x);
    const double esperado = std::expm1(x);
    EXPECT_NEAR(ExpM1(x), esperado, 6e-16 * std::fabs(esperado));
  }
  for (int i = -1000; i <= 1000; ++i) {
    const double x = i / 4000.0 + 1e-7;
    EXPECT_NEAR(ExpM1(x), std::expm1(x), 6e-16 * std::fabs(std::expm1(x))) << x;
  }
  for (const double x : {0.2500001, -0.26, 3.0, -40.0, 800.0}) {
    EXPECT_EQ(ExpM1(x), std::expm1(x)) << x;
  }
  EXPECT_EQ(ExpM1(0.0), 0.0);
  EXPECT_TRUE(std::isnan(ExpM1(std::nan(""))));
  EXPECT_EQ(ExpM1(-std::numeric_limits<double>::infinity()), -1.0);
  EXPECT_EQ(ExpM1(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

}  // namespace
