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
//
// A calculation that asks for it (OpcionesSuperficie::Acelerar) meets the
// same stop test in far fewer passes, though not through the very same
// values: after the first pass each new temperature is Aitken's
// extrapolation of the substitution (the secant through the last two
// passes), tried only strictly between the ambient and the far end; the
// first change of sign brackets the answer, and Brent's method (inverse
// quadratic or secant interpolation, halving whenever that would not shrink
// the bracket fast enough) settles it. A pass whose next value lies within
// the tolerance of its own is accepted with that next value, as the
// substitution accepts it; where none can be (the balance jumps across the
// answer) a bracket narrower than the tolerance gives its middle; a caller
// that knows where the balance may jump (OpcionesSuperficie::Salto) has the
// bracket narrowed about that point first, and before a bracket a step
// across it tries the jump's far side first. A pass that reports its own slope
// (PasoSuperficie::pendiente) of at most -1 has Newton's step taken from it
// instead: before a bracket, where it then lands between the pass and its
// next value; inside one, where it lands strictly inside.
//
// Every pass is checked for a finite value and every loop is bounded, so no
// input makes a window wait.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/valor_compartido.h"

// What one pass makes of a surface temperature: the next one, or why there
// is none; and, for the caller, what the pass found on the way (dato: its
// flow or its coefficient, kept with the answer of the pass that settles;
// coeficiente: the surface coefficient it worked out, which a later row of
// the same calculation may take instead of working it out again).
// asentable: false when something else the pass carries along from the one
// before (another face of the wall) still moved by more than its own
// tolerance, so that this pass settles nothing however close its next value.
// The middle of a bracket is no pass's answer: whoever carries faces along
// settles them there itself.
// pendiente: d(siguiente - T)/dT at T, reported (and then taken for a Newton
// step, see ResolverTemperaturaSuperficie) only by a caller that knows every
// surface such a step can lead to is no different in kind from those the
// plain search would have met; NaN otherwise.
struct PasoSuperficie {
  enum Estado { Bien, Motor, NoFinito };
  Estado estado = Bien;
  double siguiente = 0;
  double dato = 0;
  double coeficiente = std::numeric_limits<double>::quiet_NaN();
  bool asentable = true;
  double pendiente = std::numeric_limits<double>::quiet_NaN();

  static PasoSuperficie De(double siguiente, double dato = 0,
                           double coeficiente = std::numeric_limits<double>::quiet_NaN()) {
    return {std::isfinite(siguiente) ? Bien : NoFinito, siguiente, dato, coeficiente};
  }
  static PasoSuperficie FalloMotor() { return {Motor, 0, 0}; }
};

// A surface temperature and the coefficient a pass worked out there.
struct CoeficienteConocido {
  double Temperatura = 0;
  double Coeficiente = std::numeric_limits<double>::quiet_NaN();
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
  // The balance's slope, d(next - T)/dT: the latest a pass after the first
  // gave as its own, else between passes far enough apart (0: unknown).
  double Pendiente = 0;
  // The last two passes, the latest last.
  std::array<CoeficienteConocido, 2> Recientes{};
};

struct OpcionesSuperficie {
  double Inicial = 60;       // ºC, where the substitution starts
  double Tolerancia = 0.09;  // ºC between two successive values
  int MaxPasadas = 100;      // substitution; the bracket search has as many again
  double TemperaturaA = 0;   // ambient, ºC
  double TemperaturaI = 0;   // fluid, ºC
  // Extrapolate and interpolate instead of plain substitution and halving:
  // the same stop test, not the very sequence of values.
  bool Acelerar = false;
  // With Acelerar: the balance's slope expected at Inicial (an earlier row's
  // at its answer), so that the first step is Newton's rather than a plain
  // substitution. 0, or a slope no balance of this kind has, is ignored.
  double Pendiente = 0;
  // With Acelerar: where an earlier row's last passes worked out the surface
  // coefficient (this row's is the same there). The search starts with a
  // pass at each, in order, instead of at Inicial, and hands the pass that
  // coefficient (see ResolverTemperaturaSuperficie).
  std::array<CoeficienteConocido, 2> Conocidos{};
  int NumeroConocidos = 0;
  // With Acelerar: a surface temperature where the balance may jump (the
  // pass's coefficient changes form there); NaN where there is none. Once a
  // bracket is found, the passes a quarter of the tolerance below and above
  // it that lie strictly inside are run first: an answer at the jump is then
  // already bracketed narrower than the tolerance, rather than after the
  // dozens of passes interpolation spends across a step.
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

// The slope a pass reports for the solver's Newton step from it to be
// Halley's, given g = next - T and its first two derivatives.
inline double PendienteDeHalley(double g, double g1, double g2) {
  return g1 - g * g2 / (2 * g1);
}

// The slope a pass reports for the solver's Newton step from it to be
// Householder's of the third order, given g and its first three derivatives:
// its error goes with the fourth power of the distance, Halley's with the third.
inline double PendienteDeHouseholder(double g, double g1, double g2, double g3) {
  return (6 * g1 * g1 * g1 - 6 * g * g1 * g2 + g * g * g3) / (6 * g1 * g1 - 3 * g * g2);
}

// A slope the first step may trust: the balance falls as the surface warms,
// by less than it would were the substitution to overshoot wildly.
inline bool PendienteUtil(double p) {
  return p <= -0.01 && p >= -50;
}

inline constexpr double kCeroAbsoluto = -273.15;

namespace detalle_superficie {

// The search, writing its answer into r (fresh) as it goes: returned by
// value from every exit, r was copied out in wide pieces just after its last
// narrow writes, which stalls.
template <class F>
void Resolver(F&& pasar, const OpcionesSuperficie& o, ResultadoSuperficie& r) {
  const double tol = o.Tolerancia;
  double xPrevia = 0, gPrevia = 0;  // the pass before the last, and its next - T
  double gUltima = 0;
  // The last two passes far enough apart for a slope: its rise and run, the
  // division left to the end, where the slope is read.
  double subida = 0, paso = 0;
  double coefPrevio = std::numeric_limits<double>::quiet_NaN(), coefUltimo = coefPrevio;
  double pendienteUltima = coefPrevio;  // the last pass's own slope
  // The latest own slope of a pass after the first (whose slope may carry a
  // correction for the distance it has to go): the balance's derivative there.
  double pendientePropia = coefPrevio;
  const std::size_t conocidos =
      o.Acelerar ? static_cast<std::size_t>(std::clamp(o.NumeroConocidos, 0, 2)) : 0;
  // The known coefficient the pass about to run may take, if any.
  auto conocidoPara = [&](double T) -> const CoeficienteConocido* {
    const auto i = static_cast<std::size_t>(r.Pasadas);
    if (i >= conocidos) return nullptr;
    const CoeficienteConocido& c = o.Conocidos[i];
    return T == c.Temperatura && std::isfinite(c.Coeficiente) ? &c : nullptr;
  };
  // The pass's answer is built where the caller keeps it: a copy of it would
  // read back, in wider pieces, what the pass has only just written.
  auto evaluar = [&](double T) -> PasoSuperficie {
    xPrevia = r.UltimaEvaluada;
    gPrevia = gUltima;
    const CoeficienteConocido* c = conocidoPara(T);
    const double* conocido = c ? &c->Coeficiente : nullptr;
    ++r.Pasadas;
    r.UltimaEvaluada = T;
    if constexpr (std::is_invocable_v<F&, double, const double*>) {
      return pasar(T, conocido);
    } else {
      return pasar(T);
    }
  };
  // Every pass's coefficient, as soon as it has run.
  auto anotar = [&](const PasoSuperficie& p) {
    coefPrevio = coefUltimo;
    coefUltimo = p.coeficiente;
    pendienteUltima = p.pendiente;
    if (r.Pasadas >= 2 && std::isfinite(p.pendiente)) pendientePropia = p.pendiente;
  };
  // The slope a later row may start with: a pass's own where one gave it,
  // else the one between passes far enough apart.
  auto pendienteFinal = [&] {
    if (std::isfinite(pendientePropia)) {
      r.Pendiente = pendientePropia;
    } else if (paso != 0) {
      r.Pendiente = subida / paso;
    }
  };
  auto fallar = [&](EstadoSuperficie e) {
    r.Estado = e;
    pendienteFinal();
  };
  auto acabar = [&](double T) {
    // A surface colder than absolute zero is no answer, however it was reached.
    if (!(T >= kCeroAbsoluto)) return fallar(EstadoSuperficie::SinSolucion);
    r.Estado = EstadoSuperficie::Convergido;
    r.Temperatura = T;
    pendienteFinal();
    r.Recientes = {CoeficienteConocido{xPrevia, coefPrevio},
                   CoeficienteConocido{r.UltimaEvaluada, coefUltimo}};
  };
  // The stop test on the pass just run at x: its next value within the
  // tolerance. The slope is taken between passes far enough apart for the
  // rounding of either not to count.
  auto asentada = [&](double x, const PasoSuperficie& p) {
    gUltima = p.siguiente - x;
    if (r.Pasadas >= 2 && std::fabs(x - xPrevia) >= 100 * tol) {
      subida = gUltima - gPrevia;
      paso = x - xPrevia;
    }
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
  // Where every physical answer lies: an extrapolated temperature is tried
  // only strictly inside, so that it never asks for a surface at the ambient.
  const double bajo = std::min(o.TemperaturaA, o.TemperaturaI);
  const double alto = std::max(o.TemperaturaA, o.TemperaturaI);

  double T = conocidos > 0 ? o.Conocidos.front().Temperatura : o.Inicial;
  double anteriorT = 0;
  double anteriorDif = 0;
  bool hayAnterior = false;
  double a = 0, b = 0, ga = 0, gb = 0;  // bracket: g(a) and g(b) of opposite signs
  bool acotado = false;
  for (;;) {
    const PasoSuperficie p = evaluar(T);
    anotar(p);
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
    if (static_cast<std::size_t>(r.Pasadas) < conocidos) {
      siguiente = o.Conocidos[static_cast<std::size_t>(r.Pasadas)].Temperatura;
    } else if (o.Acelerar) {
      const double extrapolada = pendienteUltima <= -1 ? T - dif / pendienteUltima
                                 : hayAnterior ? T - dif * (T - anteriorT) / (dif - anteriorDif)
                                 : PendienteUtil(o.Pendiente) ? T - dif / o.Pendiente
                                                              : siguiente;
      if (extrapolada > bajo && extrapolada < alto) siguiente = extrapolada;
      // A step across the jump tries its far side first: an answer at the
      // jump is then bracketed at once, one beyond it is as near as before.
      if (std::min(T, siguiente) < o.Salto && o.Salto < std::max(T, siguiente)) [[unlikely]] {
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
    anotar(pa);
    if (pa.estado == PasoSuperficie::Motor) return fallar(EstadoSuperficie::FalloMotor);
    gUltima = pa.siguiente - a;
    const PasoSuperficie pb = evaluar(b);
    anotar(pb);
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
    for (const double x : {o.Salto - tol / 4, o.Salto + tol / 4}) {
      if (!(x > std::min(a, b) && x < std::max(a, b))) continue;
      const PasoSuperficie p = evaluar(x);
      anotar(p);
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
      // A pass that gave its own slope has Newton's step taken from it
      // instead of an interpolation, where that lands strictly inside the bracket.
      if (pendienteUltima <= -1) {
        const double newton = r.UltimaEvaluada - gUltima / pendienteUltima;
        if (newton > std::min(b, c) && newton < std::max(b, c)) {
          d = newton - b;
          e = d;
          interpolada = true;
        }
      }
      if (!interpolada && std::fabs(e) >= margen && std::fabs(ga) > std::fabs(gb)) {
        // The step is pp / qq; both are kept multiplied by one factor (every
        // test on them below is unchanged by it), which spares the divisions
        // of the textbook form.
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
      anotar(p);
      if (p.estado != PasoSuperficie::Bien) return fallar(fallo(p));
      if (asentada(b, p)) return aceptar(p);
      gb = gUltima;
    }
  }

  while (std::fabs(b - a) > tol) {
    if (r.Pasadas >= 2 * o.MaxPasadas) return fallar(EstadoSuperficie::SinSolucion);
    const double m = (a + b) / 2;
    const PasoSuperficie p = evaluar(m);
    anotar(p);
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

}  // namespace detalle_superficie

// pasar(T) -> PasoSuperficie, or pasar(T, conocido) where conocido, when not
// null, is the surface coefficient at T that an earlier row worked out (see
// OpcionesSuperficie::Conocidos), which the pass may take as its own.
// ErrorEjecucion raised by a pass passes through.
template <class F>
ResultadoSuperficie ResolverTemperaturaSuperficie(F&& pasar, const OpcionesSuperficie& o) {
  ResultadoSuperficie r;
  detalle_superficie::Resolver(pasar, o, r);
  return r;
}

// The searches of one calculation, kept for its later rows. A row whose
// passes read exactly what an earlier row's read (the key: every value they
// take from the inputs and the engine) takes that row's answer without a
// pass. Any other accelerated search starts where the latest one ended,
// with its slope: at its last pass, with the coefficient that pass worked
// out, when the coefficient reads the same (the first NCoeficiente values
// of the key); otherwise at its answer. The next row of a
// calculation (another conductivity, the same surface otherwise) has its
// answer close by. Made afresh for each calculation; only a search that
// settled is kept, so a failure is always met, and told, where it happens.
// The two latest are kept: enough for a third row that repeats the first.
template <std::size_t N, std::size_t NCoeficiente = N>
class MemoriaSuperficie {
  static_assert(NCoeficiente <= N);

 public:
  using Clave = std::array<double, N>;

  // buscar(OpcionesSuperficie) -> ResultadoSuperficie, run only when no kept
  // search has the key. A search taken from memory reports no passes.
  template <class Buscar>
  ResultadoSuperficie Resolver(const Clave& clave, const OpcionesSuperficie& o, Buscar&& buscar) {
    ResultadoSuperficie r;
    ResolverEn(clave, o, buscar, r);
    return r;
  }

  // Resolver, with the answer written into r, which comes in fresh (as a
  // default ResultadoSuperficie). buscar may also be
  // buscar(OpcionesSuperficie, ResultadoSuperficie&), writing it there itself.
  template <class Buscar>
  void ResolverEn(const Clave& clave, const OpcionesSuperficie& o, Buscar&& buscar,
                  ResultadoSuperficie& r) {
    auto buscarYGuardar = [&](const OpcionesSuperficie& op) {
      if constexpr (std::is_invocable_v<Buscar&, const OpcionesSuperficie&, ResultadoSuperficie&>) {
        buscar(op, r);
      } else {
        r = buscar(op);
      }
      Guardar(clave, r);
    };
    if (!ultima_) return buscarYGuardar(o);
    // A later row mostly differs from the latest only in what its own
    // balance adds (the values after NCoeficiente): that part is compared
    // first where the coefficient's part decides nothing else.
    const Guardada& g = guardadas_[*ultima_];
    const bool mismoCoeficiente = Iguales(clave.data(), g.clave.data(), NCoeficiente);
    if (mismoCoeficiente && Iguales(clave.data() + NCoeficiente, g.clave.data() + NCoeficiente,
                                    N - NCoeficiente))
      return Tomar(g, r);
    const Guardada& otra = guardadas_[1 - *ultima_];
    if (otra.hay &&
        Iguales(clave.data() + NCoeficiente, otra.clave.data() + NCoeficiente, N - NCoeficiente) &&
        Iguales(clave.data(), otra.clave.data(), NCoeficiente))
      return Tomar(otra, r);
    if (!o.Acelerar || !g.partida) return buscarYGuardar(o);
    const ResultadoSuperficie& u = g.resultado;
    const double bajo = std::min(o.TemperaturaA, o.TemperaturaI);
    const double alto = std::max(o.TemperaturaA, o.TemperaturaI);
    OpcionesSuperficie desde = o;
    if (mismoCoeficiente && u.Pasadas >= 1 && std::isfinite(u.Recientes[1].Coeficiente)) {
      desde.Conocidos[0] = u.Recientes[1];
      desde.NumeroConocidos = 1;
      desde.Pendiente = u.Pendiente;
    } else if (u.Temperatura > bajo && u.Temperatura < alto) {
      desde.Inicial = u.Temperatura;
      desde.Pendiente = u.Pendiente;
    }
    buscarYGuardar(desde);
  }

  // No search kept yet: the next row's starts afresh.
  bool Vacia() const { return !ultima_; }

  // The latest search still answers a row that repeats it, but no other row
  // starts where it ended (it ended where the row's own rule, not the
  // balance, stopped it).
  void NoEmpezarDesdeLaUltima() {
    if (ultima_) guardadas_[*ultima_].partida = false;
  }

 private:
  struct Guardada {
    bool hay = false;
    Clave clave{};
    ResultadoSuperficie resultado;
    bool partida = true;  // a later row may start where it ended
  };

  static bool Iguales(const double* a, const double* b, std::size_t n) {
    return MismosValores(a, b, n);
  }

  // A kept search, as a row that repeats it takes it.
  static void Tomar(const Guardada& g, ResultadoSuperficie& r) {
    r = g.resultado;
    r.Pasadas = 0;
  }

  // Only a search that settled is kept, in place of the older one.
  void Guardar(const Clave& clave, const ResultadoSuperficie& r) {
    if (r.Estado != EstadoSuperficie::Convergido) return;
    const std::size_t i = ultima_ ? 1 - *ultima_ : 0;
    Guardada& g = guardadas_[i];
    g.hay = true;
    g.clave = clave;
    g.resultado = r;
    g.partida = true;
    ultima_ = i;
  }

  std::array<Guardada, 2> guardadas_{};
  std::optional<std::size_t> ultima_;
};

// The search of a row, through the calculation's memory when the caller keeps one.
template <class F, std::size_t N, std::size_t NCoeficiente>
ResultadoSuperficie ResolverTemperaturaSuperficie(
    F&& pasar, const OpcionesSuperficie& o, MemoriaSuperficie<N, NCoeficiente>* memoria,
    const typename MemoriaSuperficie<N, NCoeficiente>::Clave& clave) {
  auto buscar = [&](const OpcionesSuperficie& op, ResultadoSuperficie& r) {
    detalle_superficie::Resolver(pasar, op, r);
  };
  ResultadoSuperficie r;
  if (memoria) {
    memoria->ResolverEn(clave, o, buscar, r);
  } else {
    buscar(o, r);
  }
  return r;
}
