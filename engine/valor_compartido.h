#pragma once
// A value the rows of one calculation work out alike, kept with what it
// reads (its key): a later row whose key reads the same takes it as it is.
#include <array>
#include <cstddef>
#include <optional>

template <std::size_t N>
struct ValorCompartido {
  std::array<double, N> Clave{};
  std::optional<double> Valor;
};

// The value kept in v (may be null) when its key reads clave, else
// calcular(), kept in v for the rows after.
template <std::size_t N, class F>
double TomarCompartido(ValorCompartido<N>* v, const std::array<double, N>& clave,
                            F&& calcular) {
  if (v && v->Valor && v->Clave == clave) return *v->Valor;
  const double x = calcular();
  if (v) {
    v->Clave = clave;
    v->Valor = x;
  }
  return x;
}
