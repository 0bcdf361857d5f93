#pragma once
// What the two engines share: the window's conductivity label, the pointer
// hook and the conductivity law of the insulation products.
#include <QString>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "services/core/error_ejecucion.h"

// The conductivity label of a calculation window. The engines know no
// widgets: a window implements this (or hands an adapter) and passes itself.
class EtiquetaLanda {
 public:
  virtual ~EtiquetaLanda() = default;
  virtual void EscribirLanda(const QString& texto) = 0;
};

// A value the public can read like a plain member but only its owner writes,
// so derived state (the Kelvin twins) cannot drift from what it derives from.
template <typename T, typename Dueno>
class SoloLectura {
 public:
  constexpr operator T() const { return valor_; }

 private:
  friend Dueno;
  constexpr SoloLectura& operator=(T v) {
    valor_ = v;
    return *this;
  }
  constexpr SoloLectura& operator=(const SoloLectura&) = default;
  T valor_{};
};

// Before showing its own error message an engine puts the default pointer
// back (the windows show the hourglass while they iterate). The program
// installs how; by default nothing happens.
void InstalarPunteroNormal(std::function<void()> restaurar);
void RestaurarPunteroNormal();

// Clears the upper halves of the vector registers. Some of the graphics code
// under the windows (painting, the platform's start-up) leaves them marked in
// use; on processors that then charge every scalar floating-point operation of
// older encoding for it, a logarithm or a power costs some twenty times as much
// until something clears them. The engines call this as a calculation starts
// (Limpiar); it does nothing where the instruction does not exist.
void LimpiarRegistrosVectoriales();

// The radiation coefficient Cr (tse⁴ - ta⁴) / (tse - ta), W/(m²·K), temperatures
// in kelvin, worked as the product Cr (tse + ta)(tse² + ta²) it equals: no
// division on every pass, and no cancellation of two fourth powers near the
// ambient. It raises what the quotient raises: equal temperatures the division
// by zero; values whose fourth powers, or whose numerator, could overflow take
// the quotient itself.
inline double CoeficienteRadiacion(double Cr, double tse, double ta) {
  // Within these bounds the quotient and the product are both finite.
  constexpr double kTemperaturaSinDesborde = 1e50;
  constexpr double kCrSinDesborde = 1e100;
  if (std::fabs(tse) < kTemperaturaSinDesborde && std::fabs(ta) < kTemperaturaSinDesborde &&
      std::fabs(Cr) < kCrSinDesborde) {
    if (tse == ta) Comprobado::detalle::Lanzar(11);
    return Cr * ((tse + ta) * (tse * tse + ta * ta));
  }
  return Comprobado::Dividir(
      Cr * (Comprobado::CuartaPotencia(tse) - Comprobado::CuartaPotencia(ta)), tse - ta);
}

// The fourth root of a / b (a the one that changes from pass to pass, b
// fixed), as the product of the roots of a and of 1 / b: the roots of a no
// longer wait for a division, and the root of 1 / b is kept for the next
// call. It differs from RaizCuarta(Dividir(a, b)) in the last bits only, and
// where that could raise (a or b beyond these bounds, b not positive) it is
// that expression.
inline double RaizCuartaCociente(double a, double b) {
  constexpr double kMinimo = 1e-60;
  constexpr double kMaximo = 1e60;
  if (!(a >= 0 && a < kMaximo && b > kMinimo && b < kMaximo))
    return Comprobado::RaizCuarta(Comprobado::Dividir(a, b));
  thread_local double ultimoB = 0;
  thread_local double raizInversa = 0;
  if (b != ultimoB) {
    raizInversa = std::sqrt(std::sqrt(1 / b));
    ultimoB = b;
  }
  return std::sqrt(std::sqrt(a)) * raizInversa;
}

// a[0] + a[1]·t + ... + a[12]·t¹² by Estrin's scheme: the powers of t and the
// pairs of terms go side by side, rather than one long chain.
inline double PolinomioEstrin(const std::array<double, 13>& a, double t) {
  const double t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
  const double p01 = a[0] + a[1] * t, p23 = a[2] + a[3] * t, p45 = a[4] + a[5] * t,
               p67 = a[6] + a[7] * t, p89 = a[8] + a[9] * t, p1011 = a[10] + a[11] * t;
  const double q0 = p01 + p23 * t2, q1 = p45 + p67 * t2, q2 = p89 + p1011 * t2;
  const double s0 = q0 + q1 * t4, s1 = q2 + a[12] * t4;
  return s0 + s1 * t8;
}

// (1 + t)^P for |t| <= 1/16 and 0 < P < 1 by its binomial series: the first
// term left out is below 2e-18.
template <double P>
double SerieBinomial(double t) {
  static constexpr std::array<double, 13> a = [] {
    std::array<double, 13> c{};
    c[0] = 1;
    for (std::size_t k = 1; k < c.size(); ++k)
      c[k] = c[k - 1] * (P - static_cast<double>(k - 1)) / static_cast<double>(k);
    return c;
  }();
  return PolinomioEstrin(a, t);
}

// x^P for x from 2^-8 up to 2^12: the series about the middle of the eighth
// of its binade x lies in (within a sixteenth of it), whose power the program
// works out once. As exact to the last bits as the library's power, with no
// logarithm or exponential to wait for. Nothing elsewhere.
template <double P>
class PotenciaDeTabla {
 public:
  // A positive x's exponent and the first three bits of its fraction: its
  // eighth of a binade. Anything outside the span (zero, negatives, NaN and
  // the infinities included) falls beyond the table as an unsigned index.
  static bool Cubre(double x) { return Octavo(x) < kFijas; }
  // Only where Cubre(x).
  static double De(double x) {
    const std::uint64_t o = Octavo(x);
    const Fijas& f = Tabla();
    return f.potencia[o] * SerieBinomial<P>((x - f.referencia[o]) * f.inversa[o]);
  }

 private:
  static constexpr int kExponenteMinimo = -8;
  static constexpr std::size_t kFijas = 20 * 8;  // binades 2^-8 .. 2^11, eight parts each
  static std::uint64_t Octavo(double x) {
    return (std::bit_cast<std::uint64_t>(x) >> 49) -
           (static_cast<std::uint64_t>(1023 + kExponenteMinimo) << 3);
  }
  struct Fijas {
    std::array<double, kFijas> referencia, potencia, inversa;
  };
  static const Fijas& Tabla() {
    static const Fijas f = [] {
      Fijas t{};
      for (std::size_t k = 0; k < kFijas; ++k) {
        const double x = std::ldexp(1 + static_cast<double>(2 * (k % 8) + 1) / 16,
                                    kExponenteMinimo + static_cast<int>(k / 8));
        t.referencia[k] = x;
        t.potencia[k] = std::pow(x, P);
        t.inversa[k] = 1 / x;
      }
      return t;
    }();
    return f;
  }
};

// Potencia(x, 1.0 / 3) for the x the convection formulas give it (x >= 0):
// from the table where it reaches, through the logarithm and the exponential
// beyond (together quicker than the general power); the forms differ in the
// last bits only. Beyond these bounds it is that power, errors and all.
inline double RaizCubica(double x) {
  if (PotenciaDeTabla<1.0 / 3>::Cubre(x)) return PotenciaDeTabla<1.0 / 3>::De(x);
  if (x > 1e-300 && x < 1e300) return std::exp(std::log(x) * (1.0 / 3));
  return Comprobado::Potencia(x, 1.0 / 3);
}

namespace Conductividad {

// Tm^0.81 as the products' law takes it: from the table where it reaches,
// through log/exp where Tm is another ordinary positive number, the checked
// power and its errors otherwise.
inline double PotenciaLey(double Tm) {
  if (PotenciaDeTabla<0.81>::Cubre(Tm)) return PotenciaDeTabla<0.81>::De(Tm);
  if (Tm > 1e-300 && Tm < 1e300) return std::exp(0.81 * std::log(Tm));
  return Comprobado::Potencia(Tm, 0.81);
}

}  // namespace Conductividad

// e^x - 1, as std::expm1 gives it: for |x| <= 1/4 through its Taylor
// polynomial, the first term left out below 2e-19 of it, in about half the
// time; the two differ in the last bits only.
inline double ExpM1(double x) {
  if (!(std::fabs(x) <= 0.25)) return std::expm1(x);
  // (e^x - 1) / x = sum of x^k / (k + 1)!
  static constexpr std::array<double, 13> a = [] {
    std::array<double, 13> c{};
    c[0] = 1;
    for (std::size_t k = 1; k < c.size(); ++k) c[k] = c[k - 1] / static_cast<double>(k + 1);
    return c;
  }();
  return x * PolinomioEstrin(a, x);
}

// x^P for values that mostly lie close to one worked out before (the passes
// of a search): within a sixteenth of such a value, its power times the
// binomial series of (1 + t)^P, t the relative step, taken far enough that it
// is exact to the last bits, with no logarithm or exponential to wait for.
// Elsewhere Completa(x), errors and all (the forms below take it from the
// fixed table where that reaches); the value (when x is an ordinary positive
// number) is kept in place of the oldest of the N kept. The forms differ in
// the last bits only. One object per calculation, so that what it gives
// depends on that calculation's values alone.
template <double P, double (*Completa)(double), std::size_t N = 1>
class PotenciaCercana {
 public:
  double operator()(double x) {
    for (std::size_t i = 0; i < N; ++i) {
      const double t = (x - referencia_[i]) * inversa_[i];
      if (std::fabs(t) <= 1.0 / 16) return potencia_[i] * SerieBinomial<P>(t);
    }
    const double r = Completa(x);
    if (x > 1e-300 && x < 1e300) {
      referencia_[siguiente_] = x;
      potencia_[siguiente_] = r;
      inversa_[siguiente_] = 1 / x;
      siguiente_ = (siguiente_ + 1) % N;
    }
    return r;
  }

  // Keeps nothing: a new calculation starts. (In place: a fresh object
  // copied in would be read back in wider pieces than it was written.)
  void Olvidar() {
    inversa_.fill(std::numeric_limits<double>::quiet_NaN());
    siguiente_ = 0;
  }

 private:
  std::array<double, N> referencia_{};
  std::array<double, N> potencia_{};
  std::array<double, N> inversa_ = [] {  // none kept yet
    std::array<double, N> v{};
    v.fill(std::numeric_limits<double>::quiet_NaN());
    return v;
  }();
  std::size_t siguiente_ = 0;
};

// The convection's cube roots.
using RaizCubicaCercana = PotenciaCercana<1.0 / 3, RaizCubica>;
// The same, worked out in full (beyond the fixed references) through the
// general power, as the pipe engine always has, errors included.
inline double RaizCubicaPorPotencia(double x) {
  if (PotenciaDeTabla<1.0 / 3>::Cubre(x)) return PotenciaDeTabla<1.0 / 3>::De(x);
  return Comprobado::Potencia(x, 1.0 / 3);
}
using RaizCubicaCercanaPorPotencia = PotenciaCercana<1.0 / 3, RaizCubicaPorPotencia>;
// The law's Tm^0.81, for up to two layers taken in turn (a wall's two).
using PotenciaLeyCercana = PotenciaCercana<0.81, Conductividad::PotenciaLey, 2>;

namespace Conductividad {

// The products' law: (A x Tm^0.81 + B x Tm³) / 1000 in W/(m·K), Tm in kelvin.
// A negative Tm raises error 5.
double Ley(double A, double B, double Tm);
// The same with Tm^0.81 taken through a calculation's kept powers.
double Ley(double A, double B, double Tm, PotenciaLeyCercana& potencias);

// The maker's allowance for accessories and mounting.
inline double ConAjuste(double lambda, double temperaturaI) {
  return lambda * (1 + temperaturaI * 0.000558);
}

// The label text: the conductivity, then either the surface temperature it
// belongs to or the mean temperature of the insulation.
QString Texto(double lambda, double temperaturaSE, double temperaturaI, bool TempLambdaSE);

}  // namespace Conductividad
