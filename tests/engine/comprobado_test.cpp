/*
 * Checks that each checked operation in Comprobado either returns the expected finite value or
 * throws ErrorEjecucion carrying the expected run-time error number. Each case pairs a deferred
 * call with its expected number (0 for none) and value. The loop runs every case inside a try and
 * compares values on a return or numbers on a throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "services/core/error_ejecucion.h"

namespace {

struct Caso {
  const char* nombre;
  // Wrapped in std::function so the call runs inside the loop's try, not while the table is built.
  std::function<double()> operacion;
  int numero;  // 0: no error
  // Read only when numero is 0.
  double esperado;
};

TEST(Comprobado, GivesFiniteNumbersOrTheRunTimeError) {
  using namespace Comprobado;
  // Captured by value into the lambdas that need non-finite inputs.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"1/4", [] { return Dividir(1, 4); }, 0, 0.25},
      {"1/0", [] { return Dividir(1, 0); }, 11, 0},
      {"0/0", [] { return Dividir(0, 0); }, 11, 0},
      {"overflowing quotient", [] { return Dividir(1e300, 1e-300); }, 6, 0},
      {"(-8)^(1/3)", [] { return Potencia(-8, 1.0 / 3); }, 5, 0},
      {"(-2)^3", [] { return Potencia(-2, 3); }, 0, -8},
      {"0^-1", [] { return Potencia(0, -1); }, 11, 0},
      {"0^0.81", [] { return Potencia(0, 0.81); }, 0, 0},
      {"10^400", [] { return Potencia(10, 400); }, 6, 0},
      {"sqrt -1", [] { return Raiz(-1); }, 5, 0},
      {"sqrt 9", [] { return Raiz(9); }, 0, 3},
      {"ln 0", [] { return Logaritmo(0); }, 5, 0},
      {"ln -1", [] { return Logaritmo(-1); }, 5, 0},
      {"ln e", [] { return Logaritmo(std::exp(1.0)); }, 0, 1},
      {"inf", [inf] { return Finito(inf); }, 6, 0},
      {"nan", [nan] { return Finito(nan); }, 6, 0},
      {"nan base", [nan] { return Potencia(nan, 2); }, 6, 0},
      // The quick powers raise what Potencia(x, n) raises.
      {"(-2) cubed", [] { return Cubo(-2); }, 0, -8},
      {"cube overflows", [] { return Cubo(1e103); }, 6, 0},
      {"cube of nan", [nan] { return Cubo(nan); }, 6, 0},
      {"(-3)^4", [] { return CuartaPotencia(-3); }, 0, 81},
      {"fourth power overflows", [] { return CuartaPotencia(-1e80); }, 6, 0},
      {"fourth root of 16", [] { return RaizCuarta(16); }, 0, 2},
      {"fourth root of 0", [] { return RaizCuarta(0); }, 0, 0},
      {"fourth root of -1", [] { return RaizCuarta(-1); }, 5, 0},
      {"fourth root of inf", [inf] { return RaizCuarta(inf); }, 6, 0},
      {"ln nan", [nan] { return Logaritmo(nan); }, 6, 0},
      {"ln inf", [inf] { return Logaritmo(inf); }, 6, 0},
  };
  for (const Caso& k : casos) {
    try {
      const double r = k.operacion();
      // A case that should have thrown but returned fails here, reporting the value it gave.
      if (k.numero != 0) {
        ADD_FAILURE() << k.nombre << " gave " << r;
      } else {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so results such as ln e or the
        // fourth root of 16 pass despite rounding.
        EXPECT_DOUBLE_EQ(r, k.esperado) << k.nombre;
      }
    } catch (const ErrorEjecucion& e) {
      EXPECT_EQ(e.Numero, k.numero) << k.nombre;
    }
  }
}

}  // namespace
