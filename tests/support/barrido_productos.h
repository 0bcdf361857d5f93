#pragma once
// What the sweeps of pipes and equipment draw alike (tests/support/barrido.h):
// the products a row takes its conductivity from, and the temperatures, films
// and wind within the windows' checks.
#include <iterator>

#include "tests/support/barrido.h"

namespace barrido {

// The products of the shipped catalogue (A, B, minimum thickness) and a
// conductivity law at the edge of what a table could hold.
struct Producto {
  double A, B;
  int Minimo;
};
inline constexpr Producto kProductos[] = {
    {0.2744, 2.224e-7, 30}, {0.2972, 1.575e-7, 30}, {0.3104, 1.306e-7, 40}, {0.2893, 1.29e-7, 20},
    {0.4278, 8.399e-9, 30}, {0.2332, 5.15e-8, 20},  {0.4301, 0, 40},        {0.3753, -1.411e-8, 10},
    {0.2122, 1.021e-7, 30}, {0.05, 1e-6, 0},
};

inline const Producto& UnProducto(Generador& g) {
  return kProductos[g.Entero(0, static_cast<int>(std::size(kProductos)) - 1)];
}

// A fluid temperature within the windows' checks (-20..750 ºC), now and then a bound.
inline double TemperaturaFluido(Generador& g, double maximo = 750) {
  return g.Moneda(0.05) ? g.Uno({-20.0, maximo}) : g.Uniforme(-20, maximo);
}
// An ambient temperature within the windows' checks (-20..50 ºC).
inline double TemperaturaAmbiente(Generador& g) {
  return g.Moneda(0.05) ? g.Uno({-20.0, 50.0}) : g.Uniforme(-20, 50);
}
// The inner film: left out half the time, else 1..10000 W/(m²·K).
inline double PeliculaInterior(Generador& g) {
  return g.Moneda(0.5) ? 0 : g.LogUniforme(1, 10000);
}
// Wind 0..300 m/s.
inline double Viento(Generador& g) {
  return g.Moneda(0.1) ? g.Uno({0.0, 300.0}) : g.LogUniforme(0.1, 300);
}

}  // namespace barrido
