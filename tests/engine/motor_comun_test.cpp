#include "engine/motor_comun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "services/core/error_ejecucion.h"

namespace {

using namespace Comprobado;

// The radiation's product form gives what the quotient as written gives, to
// the last bits, and raises what it raises.
struct Caso {
  const char* nombre;
  std::function<double()> producto;
  std::function<double()> cociente;
};

int NumeroDeError(const std::function<double()>& f, double* valor) {
  try {
    *valor = f();
    return 0;
  } catch (const ErrorEjecucion& e) {
    return e.Numero;
  }
}

TEST(CoeficienteRadiacion, AgreesWithTheQuotientErrorsIncluded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double cr = 0.9 * 5.67e-8;
  auto radiacion = [](double c, double tse, double ta) {
    return [=] { return CoeficienteRadiacion(c, tse, ta); };
  };
  auto cociente = [](double c, double tse, double ta) {
    return [=] { return Dividir(c * (CuartaPotencia(tse) - CuartaPotencia(ta)), tse - ta); };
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
  };
  for (const Caso& k : casos) {
    double porProducto = 0;
    double porCociente = 0;
    const int error = NumeroDeError(k.producto, &porProducto);
    ASSERT_EQ(error, NumeroDeError(k.cociente, &porCociente)) << k.nombre;
    if (error == 0) {
      EXPECT_NEAR(porProducto, porCociente, std::abs(porCociente) * 1e-15) << k.nombre;
    }
  }
}

TEST(CoeficienteRadiacion, NearTheAmbientWithoutCancellation) {
  // The quotient of two fourth powers loses most of its digits a hair off the
  // ambient; the product keeps them: the limit is 4 Cr ta³.
  const double cr = 0.9 * 5.67e-8;
  const double ta = 293.15;
  EXPECT_NEAR(CoeficienteRadiacion(cr, ta + 1e-9, ta), 4 * cr * ta * ta * ta,
              4 * cr * ta * ta * ta * 1e-10);
}

// A film's resistance is 1 / (h A), and a coefficient of 0 is no film, not a
// division by zero, on any area.
TEST(ResistenciaPelicula, ACoefficientOfZeroLeavesTheFilmOut) {
  struct {
    const char* nombre;
    double h, area, esperada;
  } casos[] = {
      {"no film per m²", 0, 1, 0},
      {"no film on a whole surface", 0, 7.1, 0},
      {"per m²", 8, 1, 0.125},
      {"a whole surface", 4, 2.5, 0.1},
  };
  for (const auto& k : casos) {
    double obtenida = -1;
    EXPECT_EQ(NumeroDeError([&] { return ResistenciaPelicula(k.h, k.area); }, &obtenida), 0)
        << k.nombre;
    EXPECT_EQ(obtenida, k.esperada) << k.nombre;
  }
}

}  // namespace
