#pragma once
// What the vessel tests share: a product, a prism, a water-filled vessel.
#include <cmath>

#include "equipment_transient/vasija.h"

namespace prueba_vasija {

// Rock wool of some 100 kg/m³.
inline constexpr double kA = 0.2744;
inline constexpr double kB = 2.224e-7;

// The coefficient A (with B 0) that gives the conductivity lambda at the mean temperature tm (ºC).
inline double CoeficienteA(double lambda, double tm) {
  return lambda * 1000 / std::pow(tm + 273.15, 0.81);
}

inline Vasija Prisma(double L1, double L2, double H, bool base = false) {
  Vasija v;
  v.forma = Forma::Prisma;
  v.Lado1 = L1;
  v.Lado2 = L2;
  v.Altura = H;
  v.Base = base;
  return v;
}

// Water at 80 ºC in air at 20 ºC, a painted cladding, rock wool.
template <class Entrada>
Entrada Agua(Vasija v) {
  Entrada e;
  e.vasija = v;
  e.TemperaturaI = 80;
  e.TemperaturaA = 20;
  e.Densidad = 1000;
  e.Calor = 4.18;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  return e;
}

}  // namespace prueba_vasija
