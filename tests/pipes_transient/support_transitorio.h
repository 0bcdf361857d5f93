#pragma once
// Helpers of the transient pipe tests: product coefficients that give an
// exact conductivity at a chosen mean temperature, and the conductivity label
// of a row that takes the outer surface at the ambient temperature.
#include <QString>
#include <cmath>

#include "engine/motor_comun.h"

namespace prueba {

// A product whose unraised conductivity is `lambda` W/(m·K) at the mean of
// the two temperatures (B = 0, so A alone carries it).
inline double AParaConductividad(double lambda, double t1, double t2) {
  const double Tm = (t1 + t2) / 2 + 273.15;
  return lambda * 1000 / std::pow(Tm, 0.81);
}

// The product's unraised conductivity at the mean of TA and TI, labelled with
// TA as the outer surface temperature.
inline QString LandaAlAmbiente(double A, double B, double TA, double TI) {
  return Conductividad::Texto(Conductividad::Ley(A, B, (TA + TI) / 2 + 273.15), TA, TI, true);
}

}  // namespace prueba
