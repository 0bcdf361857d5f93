#pragma once
// ResolverTemperaturaSuperficie: the outer surface temperature T of an
// insulated pipe, wall or vessel for which one pass of the heat balance,
// started at T, gives T back.
//
// - pasar(T) -> PasoSuperficie: the next surface temperature, or why there is
//   none (the engine failed, or no finite value): the search then ends there.
//   ErrorEjecucion raised by a pass passes through.
// - The stop test: a pass whose next value lies within the tolerance of its
//   own settles the search, and that next value is the answer (DeUnaPasada,
//   with the pass's Dato); a pass that says it is not asentable settles nothing.
// - Plain search: successive substitution from Inicial. Two values that cycle
//   across the answer (the difference no longer shrinking across a change of
//   sign) bracket it; a substitution still wandering after MaxPasadas takes
//   the bracket between the ambient and the fluid, where every physical answer
//   lies. Bisection narrows the bracket below the tolerance and its middle is
//   the answer.
// - Accelerated search (Acelerar): the same stop test in far fewer passes,
//   though not through the same values. Each step after the first is the
//   secant through the last two passes (Aitken's extrapolation of the
//   substitution), tried only strictly between the ambient and the far end;
//   the first change of sign brackets the answer and Brent's method settles
//   it. Where the balance jumps across the answer (the coefficient changes
//   form there, Salto) a bracket narrower than the tolerance gives its
//   middle: the passes just either side of Salto are tried first.
// - Every loop is bounded (MaxPasadas, and as many again inside a bracket)
//   and every pass checked: no solution rather than a guess, no input makes
//   a window wait. An answer below absolute zero is no solution.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "services/core/unidades.h"

// What one pass makes of a surface temperature. dato: what the pass found on
// the way (its flow, its coefficient, its thickness), handed back with the
// answer of the pass that settles. asentable: false while something else the
// pass carries along (another face of the wall) still moves by more than its
// own tolerance; whoever carries such faces settles them at a bracket's middle.
struct PasoSuperficie {
  enum Estado { Bien, Motor, NoFinito };
  Estado estado = Bien;
  double siguiente = 0;
  double dato = 0;
  bool asentable = true;

  static PasoSuperficie De(double siguiente, double dato = 0) {
    return {std::isfinite(siguiente) ? Bien : NoFinito, siguiente, dato};
  }
  static PasoSuperficie FalloMotor() { return {Motor, 0, 0}; }
};

enum class EstadoSuperficie {
  Convergido,  // Temperatura holds the answer
  FalloMotor,  // the surface coefficient failed (the engine has told the user)
  SinSolucion,
};

struct ResultadoSuperficie {
  EstadoSuperficie Estado = EstadoSuperficie::SinSolucion;
  double Temperatura = 0;  // ºC
  int Pasadas = 0;
  double UltimaEvaluada = 0;  // the temperature the last pass was started at
  // Temperatura is the next value of a pass that met the stop test, and
  // Dato is that pass's (not so for the middle of a bracket).
  bool DeUnaPasada = false;
  double Dato = 0;
};

struct OpcionesSuperficie {
  double Inicial = 60;       // ºC, where the substitution starts
  double Tolerancia = 0.09;  // ºC between two successive values
  int MaxPasadas = 100;      // substitution; the bracket search has as many again
  double TemperaturaA = 0;   // ambient, ºC
  double TemperaturaI = 0;   // fluid, ºC
  // Extrapolate and interpolate instead of plain substitution and halving.
  bool Acelerar = false;
  // With Acelerar: a surface temperature where the balance may jump (the
  // pass's coefficient changes form there); NaN where there is none.
  double Salto = std::numeric_limits<double>::quiet_NaN();

  // An accelerated search from `inicial` with the ambient `a` and the far end `i`.
  static OpcionesSuperficie Acelerada(double inicial, double tolerancia, double a, double i) {
    OpcionesSuperficie o;
    o.Inicial = inicial;
    o.Tolerancia = tolerancia;
    o.Acelerar = true;
    o.TemperaturaA = a;
    o.TemperaturaI = i;
    return o;
  }
};

inline constexpr double kCeroAbsoluto = -kKelvin;  // ºC

template <class F>
ResultadoSuperficie ResolverTemperaturaSuperficie(F&& pasar, const OpcionesSuperficie& o) {
  ResultadoSuperficie r;
  const double tol = o.Tolerancia;
  double gUltima = 0;  // next - T of the latest pass
  auto evaluar = [&](double T) {
    ++r.Pasadas;
    r.UltimaEvaluada = T;
    return pasar(T);
  };
  auto fallar = [&](EstadoSuperficie e) {
    r.Estado = e;
    return r;
  };
  auto acabar = [&](double T) {
    if (!(T >= kCeroAbsoluto)) return fallar(EstadoSuperficie::SinSolucion);
    r.Estado = EstadoSuperficie::Convergido;
    r.Temperatura = T;
    return r;
  };
  // The stop test on the pass just run at x.
  auto asentada = [&](double x, const PasoSuperficie& p) {
    gUltima = p.siguiente - x;
    return std::fabs(gUltima) <= tol && p.asentable;
  };
  auto aceptar = [&](const PasoSuperficie& p) {
    r.DeUnaPasada = true;
    r.Dato = p.dato;
    return acabar(p.siguiente);
  };
  auto fallo = [&](const PasoSuperficie& p) {
    return p.estado == PasoSuperficie::Motor ? EstadoSuperficie::FalloMotor
                                             : EstadoSuperficie::SinSolucion;
  };
  // An extrapolated temperature is tried only strictly inside, so that it
  // never asks for a surface at the ambient.
  const double bajo = std::min(o.TemperaturaA, o.TemperaturaI);
  const double alto = std::max(o.TemperaturaA, o.TemperaturaI);

  double T = o.Inicial;
  double anteriorT = 0;
  double anteriorDif = 0;
  bool hayAnterior = false;
  double a = 0, b = 0, ga = 0, gb = 0;  // bracket: g(a) and g(b) of opposite signs
  bool acotado = false;
  for (;;) {
    const PasoSuperficie p = evaluar(T);
    if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
    if (asentada(T, p)) return aceptar(p);
    const double dif = gUltima;
    if (hayAnterior && (dif > 0) != (anteriorDif > 0) &&
        (o.Acelerar || std::fabs(dif) >= std::fabs(anteriorDif))) {
      a = anteriorT;
      ga = anteriorDif;
      b = T;
      gb = dif;
      acotado = true;
      break;
    }
    if (r.Pasadas >= o.MaxPasadas) break;
    double siguiente = p.siguiente;
    if (o.Acelerar) {
      if (hayAnterior) {
        const double extrapolada = T - dif * (T - anteriorT) / (dif - anteriorDif);
        if (extrapolada > bajo && extrapolada < alto) siguiente = extrapolada;
      }
      // A step across the jump tries its far side first: an answer at the
      // jump is then bracketed at once, one beyond it is as near as before.
      if (std::min(T, siguiente) < o.Salto && o.Salto < std::max(T, siguiente)) {
        const double lejos = o.Salto + (siguiente > T ? tol / 4 : -tol / 4);
        if (std::min(T, siguiente) < lejos && lejos < std::max(T, siguiente)) siguiente = lejos;
      }
    }
    anteriorT = T;
    anteriorDif = dif;
    hayAnterior = true;
    T = siguiente;
  }

  if (!acotado) {
    const double s = o.TemperaturaI > o.TemperaturaA ? 1 : -1;
    a = o.TemperaturaA + s * tol / 10;
    b = o.TemperaturaI;
    const PasoSuperficie pa = evaluar(a);
    if (pa.estado == PasoSuperficie::Motor) return fallar(EstadoSuperficie::FalloMotor);
    gUltima = pa.siguiente - a;
    const PasoSuperficie pb = evaluar(b);
    if (pb.estado == PasoSuperficie::Motor) return fallar(EstadoSuperficie::FalloMotor);
    if (pa.estado != PasoSuperficie::Bien || pb.estado != PasoSuperficie::Bien) {
      return fallar(EstadoSuperficie::SinSolucion);
    }
    ga = pa.siguiente - a;
    gb = pb.siguiente - b;
    gUltima = gb;
    if (ga == 0 && pa.asentable) return aceptar(pa);
    if (gb == 0 && pb.asentable) return aceptar(pb);
    if ((ga > 0) == (gb > 0)) return fallar(EstadoSuperficie::SinSolucion);
  }

  if (o.Acelerar && std::isfinite(o.Salto)) {
    // Where the answer is the jump, these two passes bracket it narrower
    // than the tolerance, rather than after the dozens of passes
    // interpolation spends across a step.
    for (const double x : {o.Salto - tol / 4, o.Salto + tol / 4}) {
      if (!(x > std::min(a, b) && x < std::max(a, b))) continue;
      const PasoSuperficie p = evaluar(x);
      if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
      if (asentada(x, p)) return aceptar(p);
      // Keep the end the pass has the other sign from.
      if ((gUltima > 0) == (ga > 0)) {
        a = x;
        ga = gUltima;
      } else {
        b = x;
        gb = gUltima;
      }
    }
  }

  if (o.Acelerar) {
    // Brent's method. b is the best end so far, c the other end of the
    // bracket, a the end b last was; d the last step and e the one before.
    double c = a, gc = ga;
    double d = b - a, e = d;
    for (;;) {
      if ((gb > 0) == (gc > 0)) {
        c = a;
        gc = ga;
        d = b - a;
        e = d;
      }
      if (std::fabs(gc) < std::fabs(gb)) {
        a = b;
        b = c;
        c = a;
        ga = gb;
        gb = gc;
        gc = ga;
      }
      const double margen = 2 * DBL_EPSILON * std::fabs(b) + tol / 2;
      const double mitad = (c - b) / 2;
      if (std::fabs(mitad) <= margen) return acabar(b + mitad);
      if (r.Pasadas >= 2 * o.MaxPasadas) return fallar(EstadoSuperficie::SinSolucion);
      bool interpolada = false;
      if (std::fabs(e) >= margen && std::fabs(ga) > std::fabs(gb)) {
        // The interpolated step is pp / qq: secant through a and b, or
        // inverse quadratic through a, b and c, both numerator and
        // denominator multiplied by ga·gb·gc (every test on them below is
        // unchanged by that).
        double pp, qq;
        if (a == c) {
          pp = 2 * mitad * gb;
          qq = ga - gb;
        } else {
          pp = gb * (2 * mitad * ga * (ga - gb) - (b - a) * (gb - gc) * gc);
          qq = (ga - gc) * (gb - gc) * (gb - ga);
        }
        if (pp > 0) {
          qq = -qq;
        } else {
          pp = -pp;
        }
        if (2 * pp < 3 * mitad * qq - std::fabs(margen * qq) && pp < std::fabs(e * qq / 2)) {
          e = d;
          d = pp / qq;
          interpolada = true;
        }
      }
      if (!interpolada) {
        d = mitad;
        e = d;
      }
      a = b;
      ga = gb;
      b += std::fabs(d) > margen ? d : (mitad > 0 ? margen : -margen);
      const PasoSuperficie p = evaluar(b);
      if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
      if (asentada(b, p)) return aceptar(p);
      gb = gUltima;
    }
  }

  while (std::fabs(b - a) > tol) {
    if (r.Pasadas >= 2 * o.MaxPasadas) return fallar(EstadoSuperficie::SinSolucion);
    const double m = (a + b) / 2;
    const PasoSuperficie p = evaluar(m);
    if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
    // Only the bracket's width says the answer is within the tolerance: a
    // small step alone does not where the balance is nearly flat.
    const double g = p.siguiente - m;
    gUltima = g;
    if (g == 0 && p.asentable) return aceptar(p);
    if ((g > 0) == (ga > 0)) {
      a = m;
      ga = g;
    } else {
      b = m;
    }
  }
  return acabar((a + b) / 2);
}
