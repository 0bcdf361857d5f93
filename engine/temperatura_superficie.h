#pragma once
// The bounded solver for the outer surface temperature of an insulated pipe,
// wall or vessel: the temperature T for which one pass of the heat balance,
// started at T, gives back T.
//
// Successive substitution first, as the calculations have always done it.
// Where the still-air coefficient changes form between two surface
// temperatures the values can cycle between a laminar and a turbulent answer;
// once the difference stops shrinking across a change of sign, the two values
// bracket the answer and bisection settles it. A substitution that still
// wanders after its bound of passes falls back to bisection between the
// ambient and the fluid temperature, where every physical answer lies, until
// the bracket is narrower than the tolerance.
// Every pass is checked for a finite value and every loop is bounded, so no
// input makes a window wait.
#include <cmath>

// What one pass makes of a surface temperature: the next one, or why there is none.
struct PasoSuperficie {
  enum Estado { Bien, Motor, NoFinito };
  Estado estado = Bien;
  double siguiente = 0;

  static PasoSuperficie De(double siguiente) {
    return {std::isfinite(siguiente) ? Bien : NoFinito, siguiente};
  }
  static PasoSuperficie FalloMotor() { return {Motor, 0}; }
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
};

struct OpcionesSuperficie {
  double Inicial = 60;       // ºC, where the substitution starts
  double Tolerancia = 0.09;  // ºC between two successive values
  int MaxPasadas = 100;      // substitution; bisection has as many again
  double TemperaturaA = 0;   // ambient, ºC
  double TemperaturaI = 0;   // fluid, ºC
};

inline constexpr double kCeroAbsoluto = -273.15;

// pasar(T) -> PasoSuperficie. ErrorEjecucion raised by a pass passes through.
template <class F>
ResultadoSuperficie ResolverTemperaturaSuperficie(F&& pasar, const OpcionesSuperficie& o) {
  ResultadoSuperficie r;
  const double tol = o.Tolerancia;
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
    // A surface colder than absolute zero is no answer, however it was reached.
    if (!(T >= kCeroAbsoluto)) return fallar(EstadoSuperficie::SinSolucion);
    r.Estado = EstadoSuperficie::Convergido;
    r.Temperatura = T;
    return r;
  };
  auto fallo = [&](const PasoSuperficie& p) {
    return p.estado == PasoSuperficie::Motor ? EstadoSuperficie::FalloMotor
                                             : EstadoSuperficie::SinSolucion;
  };

  double T = o.Inicial;
  double anteriorT = 0;
  double anteriorDif = 0;
  bool hayAnterior = false;
  double a = 0, b = 0, ga = 0;  // bracket: g(a) and g(b) of opposite signs
  bool acotado = false;
  for (;;) {
    const PasoSuperficie p = evaluar(T);
    if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
    const double dif = p.siguiente - T;
    if (std::fabs(dif) <= tol) return acabar(p.siguiente);
    if (hayAnterior && (dif > 0) != (anteriorDif > 0) && std::fabs(dif) >= std::fabs(anteriorDif)) {
      a = anteriorT;
      ga = anteriorDif;
      b = T;
      acotado = true;
      break;
    }
    if (r.Pasadas >= o.MaxPasadas) break;
    anteriorT = T;
    anteriorDif = dif;
    hayAnterior = true;
    T = p.siguiente;
  }

  if (!acotado) {
    const double s = o.TemperaturaI > o.TemperaturaA ? 1 : -1;
    a = o.TemperaturaA + s * tol / 10;
    b = o.TemperaturaI;
    const PasoSuperficie pa = evaluar(a);
    if (pa.estado == PasoSuperficie::Motor) return fallar(EstadoSuperficie::FalloMotor);
    const PasoSuperficie pb = evaluar(b);
    if (pb.estado == PasoSuperficie::Motor) return fallar(EstadoSuperficie::FalloMotor);
    if (pa.estado != PasoSuperficie::Bien || pb.estado != PasoSuperficie::Bien) {
      return fallar(EstadoSuperficie::SinSolucion);
    }
    ga = pa.siguiente - a;
    const double gb = pb.siguiente - b;
    if (ga == 0) return acabar(a);
    if (gb == 0) return acabar(b);
    if ((ga > 0) == (gb > 0)) return fallar(EstadoSuperficie::SinSolucion);
  }
  while (std::fabs(b - a) > tol) {
    if (r.Pasadas >= 2 * o.MaxPasadas) return fallar(EstadoSuperficie::SinSolucion);
    const double m = (a + b) / 2;
    const PasoSuperficie p = evaluar(m);
    if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
    // Only the bracket's width says the answer is within the tolerance: a
    // small step alone does not where the balance is nearly flat.
    const double g = p.siguiente - m;
    if (g == 0) return acabar(m);
    if ((g > 0) == (ga > 0)) {
      a = m;
      ga = g;
    } else {
      b = m;
    }
  }
  return acabar((a + b) / 2);
}
