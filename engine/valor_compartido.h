#pragma once
// A value the rows of one calculation work out alike, kept with what it
// reads (its key): a later row whose key reads the very same takes it as it is.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

// The very same values, to the bit: what a calculation reads is the same. One
// value at a time, as a key was just written (wider loads would wait).
// The differences are gathered and tested once: a jump per value costs more
// than the values.
inline bool MismosValores(const double* a, const double* b, std::size_t n) {
  std::uint64_t diferencia = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
#if defined(__GNUC__)
    asm("" : "+r"(x));  // keeps the loads one value wide
#endif
    diferencia |= x ^ y;
  }
  return diferencia == 0;
}

template <std::size_t N>
struct ValorCompartido {
  std::array<double, N> Clave{};
  double Valor = 0;
  bool Hay = false;

  // The kept value, when its key reads clave; null otherwise. (A pointer
  // rather than a copy of an optional: that copy would be read back whole
  // just after being written in halves.)
  const double* Para(const std::array<double, N>& clave) const {
    return Hay && MismosValores(Clave.data(), clave.data(), N) ? &Valor : nullptr;
  }
  void Guardar(const std::array<double, N>& clave, double x) {
    Clave = clave;
    Valor = x;
    Hay = true;
  }
};

// The value kept in v (may be null) when its key reads clave, else
// calcular(), kept in v for the rows after.
template <std::size_t N, class F>
double TomarCompartido(ValorCompartido<N>* v, const std::array<double, N>& clave, F&& calcular) {
  if (v) {
    if (const double* x = v->Para(clave)) return *x;
  }
  const double x = calcular();
  if (v) v->Guardar(clave, x);
  return x;
}
