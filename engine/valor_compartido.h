#pragma once
// A value the rows of one calculation work out alike, kept with what it
// reads (its key): a later row whose key reads the very same takes it as it is.
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

// The very same values, to the bit: what a calculation reads is the same
// (0 and -0 differ, as a formula may tell them apart; a NaN matches itself).
inline bool MismosValores(const double* a, const double* b, std::size_t n) {
  return std::memcmp(a, b, n * sizeof(double)) == 0;
}

template <std::size_t N>
struct ValorCompartido {
  std::array<double, N> Clave{};
  std::optional<double> Valor;

  // The kept value, when its key reads clave.
  std::optional<double> Para(const std::array<double, N>& clave) const {
    if (Valor && MismosValores(Clave.data(), clave.data(), N)) return Valor;
    return std::nullopt;
  }
  void Guardar(const std::array<double, N>& clave, double x) {
    Clave = clave;
    Valor = x;
  }
};

// The value kept in v (may be null) when its key reads clave, else
// calcular(), kept in v for the rows after.
template <std::size_t N, class F>
double TomarCompartido(ValorCompartido<N>* v, const std::array<double, N>& clave, F&& calcular) {
  if (v) {
    if (const std::optional<double> x = v->Para(clave)) return *x;
  }
  const double x = calcular();
  if (v) v->Guardar(clave, x);
  return x;
}
