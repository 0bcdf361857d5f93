#pragma once
// Helpers of the transient pipe tests: product coefficients that give an
// exact conductivity at a chosen mean temperature.
#include <cmath>

namespace prueba {

// A product whose unraised conductivity is `lambda` W/(m·K) at the mean of
// the two temperatures (B = 0, so A alone carries it).
inline double AParaConductividad(double lambda, double t1, double t2) {
  const double Tm = (t1 + t2) / 2 + 273.15;
  return lambda * 1000 / std::pow(Tm, 0.81);
}

}  // namespace prueba
