#include "equipment_transient/calculo_b6.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

using namespace Comprobado;

namespace {

constexpr double kToleranciaPrisma = 1e-7;
constexpr double kToleranciaOtras = 1e-5;
// The values of a vessel's key (ClaveVasija) that its coefficient reads.
constexpr std::size_t kValoresCoeficiente = 15;
constexpr double kCoeficienteTipico = 10;  // W/(m²·K), still air on a cladding
constexpr double kBaseCilindro = 10.9955741;  // W per metre of diameter, for a base on the floor

double Inversa(double x) {
  return x != 0 ? Dividir(1, x) : 0;  // a coefficient of 0 leaves its film out
}

// The insulation's resistance per unit of the shape's surface (per m² of
// wall for the prism, per metre of length for the cylinder, for the whole
// sphere), which no surface temperature changes.
double ResistenciaAislamientoVasija(const CalculosEquipos& clc, const Vasija& v) {
  const double e = clc.Espesor();
  const double lambda = clc.Lambda;
  switch (v.forma) {
    case Forma::Prisma: return Dividir(e, lambda);
    case Forma::Cilindro:
      return Dividir(Logaritmo(Dividir(clc.De, clc.Di())), kDosPiVasija * lambda);
    case Forma::Esfera: {
      const double D = v.Diametro;
      return Dividir(Dividir(1, D) - Dividir(1, D + 2 * e), kDosPiVasija * lambda);
    }
  }
  return 0;
}

// The inner film's resistance in the same unit.
double ResistenciaInteriorVasija(const CalculosEquipos& clc, const Vasija& v) {
  switch (v.forma) {
    case Forma::Prisma: return Inversa(clc.Hi);
    case Forma::Cilindro: return Inversa(clc.Hi * kPiVasija * clc.Di());
    case Forma::Esfera: return Inversa(kPiVasija * v.Diametro * v.Diametro * clc.Hi);
  }
  return 0;
}

// The outer film's conductance in the same unit for a coefficient He: the
// inverse of its resistance Rf.
double ConductanciaPelicula(const CalculosEquipos& clc, const Vasija& v, double He) {
  double w = He;
  switch (v.forma) {
    case Forma::Prisma: break;
    case Forma::Cilindro: w = He * kPiVasija * clc.De; break;
    case Forma::Esfera: {
      const double Ds = v.Diametro + 2 * clc.Espesor();
      w = kPiVasija * Ds * Ds * He;
      break;
    }
  }
  if (w == 0) throw ErrorEjecucion::DivisionPorCero();
  return w;
}

}  // namespace

QString TextoCaidaB6(double caida) {
  return Formato(caida, QStringLiteral("##0.#0")) + QStringLiteral(" ºC ");
}

namespace {

// The row's conductance from its flow before the percentage.
void ConPorcentaje(const Vasija& v, double dT, double porcentajePerdidas, double flujoSin,
                   double area, EstadoVasija& estado) {
  const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;
  const double flujo = flujoSin * factor;
  const double UA = v.forma == Forma::Prisma ? Dividir(flujo, dT) * area : Dividir(flujo, dT);
  estado.FlujoCalor = Finito(flujo);
  estado.AreaIntercambio = area;
  estado.UA = Finito(UA);
}

// Where the passes of an earlier search of the same vessel put this row's
// answer: the coefficient through its last passes (up to three, as a
// parabola), and the balance with this row's resistances, k = fija x the
// film's conductance per unit of coefficient, solved on it by Newton's
// method. Gives the temperature and the balance's slope there, or nothing
// where the passes say nothing useful (none, or the answer would fall
// outside the fluid and the air).
struct Partida {
  double Temperatura;
  double Pendiente;
};
std::optional<Partida> PartidaDesdePasadas(const MemoriaB6& m, double TA, double TI, double k) {
  // The latest passes at distinct temperatures, the latest first.
  std::array<MemoriaB6::Pasada, 3> p{};
  int n = 0;
  for (int i = m.NumeroPasadas - 1; i >= 0; --i) {
    const MemoriaB6::Pasada& q = m.Pasadas[static_cast<std::size_t>(i)];
    bool repetida = false;
    for (int j = 0; j < n; ++j) repetida |= p[static_cast<std::size_t>(j)].Temperatura == q.Temperatura;
    if (!repetida) p[static_cast<std::size_t>(n++)] = q;
  }
  if (n == 0) return std::nullopt;
  // Divided differences about the latest pass.
  const double d1 = n >= 2 ? (p[0].Coeficiente - p[1].Coeficiente) / (p[0].Temperatura - p[1].Temperatura) : 0;
  const double d2 =
      n == 3 ? (d1 - (p[1].Coeficiente - p[2].Coeficiente) / (p[1].Temperatura - p[2].Temperatura)) /
                   (p[0].Temperatura - p[2].Temperatura)
             : 0;
  const double dT = TI - TA;
  // With u = 1 + k·He the balance is TA + dT/u - T, its slope -(dT·k·He' + u²)/u²,
  // and Newton's step one division.
  double T = p[0].Temperatura;
  double u = 1, v = 1;
  const DerivadasCoeficiente& D = m.Derivadas;
  if (std::isfinite(D.primera)) {
    // The latest pass's own derivatives: its coefficient's Taylor polynomial,
    // far closer than any parabola through passes already apart.
    const double a2 = D.segunda / 2, a3 = D.tercera / 6, a4 = D.cuarta / 24;
    for (int i = 0; i < 2; ++i) {
      const double x = T - p[0].Temperatura;
      u = 1 + k * (p[0].Coeficiente + x * (D.primera + x * (a2 + x * (a3 + x * a4))));
      v = dT * k * (D.primera + x * (2 * a2 + x * (3 * a3 + x * 4 * a4))) + u * u;
      T += ((TA - T) * u + dT) * u / v;
    }
  } else {
    for (int i = 0; i < 2; ++i) {
      const double x0 = T - p[0].Temperatura;
      const double x1 = T - p[1].Temperatura;
      u = 1 + k * (p[0].Coeficiente + x0 * (d1 + d2 * x1));
      v = dT * k * (d1 + d2 * (x0 + x1)) + u * u;
      T += ((TA - T) * u + dT) * u / v;
    }
  }
  const double pendiente = -v / (u * u);
  if (!(T > std::min(TA, TI) && T < std::max(TA, TI)) || !PendienteUtil(pendiente))
    return std::nullopt;
  return Partida{T, pendiente};
}

// The row's conductance into `estado`, which the caller has cleared; its
// failure, if any, without the message, which the row makes. (A row's full
// result is costly to clear, and a copy of a state just written stalls.)
FalloFila ConductanciaDe(CalculosEquipos& clc, const Vasija& v, double porcentajePerdidas,
                         MemoriaB6* memoria, EstadoVasija& estado) {
  const double TI = clc.TemperaturaI();
  const double TA = clc.TemperaturaA();
  const double dT = TI - TA;
  const MemoriaVasija::Clave clave = ClaveVasija(clc, v, 0, 0);
  clc.TemperaturaSE(kSuperficieInicialVasija);
  // A row whose balance reads what the latest row's read (the percentage
  // does not enter it) takes that row's flow.
  if (memoria && memoria->HayFlujo &&
      MismosValores(clave.data(), memoria->Clave.data(), clave.size())) {
    clc.TemperaturaSE(memoria->MotorTemperaturaSE);
    clc.He = memoria->MotorHe;
    ConPorcentaje(v, dT, porcentajePerdidas, memoria->Flujo, memoria->Area, estado);
    estado.TemperaturaSuperficie = memoria->TemperaturaSuperficie;
    return FalloFila::Ninguno;
  }

  double area = 0;
  // The resistances no surface temperature changes, worked out once. Where
  // they cannot be, the passes raise it after the first coefficient, so that
  // a failing coefficient is still the first thing reported.
  std::optional<double> fija;
  auto resistenciaFija = [&] {
    if (!fija) fija = ResistenciaAislamientoVasija(clc, v) + ResistenciaInteriorVasija(clc, v);
    return *fija;
  };

  // The last passes, for the next row's start.
  std::array<MemoriaB6::Pasada, 3> pasadas{};
  int numeroPasadas = 0;
  // The warmest pass that moved up and the coldest that moved down.
  CoeficienteConocido abajo{-std::numeric_limits<double>::infinity()};
  CoeficienteConocido arriba{std::numeric_limits<double>::infinity()};
  RaizCubicaCercana raices;
  const CoeficienteVasija coeficiente(v, memoria ? &memoria->Raiz : &raices);
  // The film's conductance per unit of coefficient (the sphere's counts the
  // thickness, which no pass changes); where there is none, the passes say
  // so in their order, and no slope is given.
  const double porUnidad = [&] {
    try {
      return ConductanciaPelicula(clc, v, 1);
    } catch (const ErrorEjecucion&) {
      return std::nan("");
    }
  }();
  const double inversaDT = 1 / dT;
  auto pasar = [&](double T, const double* conocido) __attribute__((always_inline)) {
    clc.TemperaturaSE(T);
    // The prism's area is taken once the search has settled.
    const std::optional<double> He = conocido ? *conocido : coeficiente(clc, nullptr);
    if (!He) return PasoSuperficie::FalloMotor();
    clc.He = *He;
    const double f = resistenciaFija();
    if (numeroPasadas == 3) std::rotate(pasadas.begin(), pasadas.begin() + 1, pasadas.end());
    pasadas[static_cast<std::size_t>(std::min(numeroPasadas, 2))] = {T, *He};
    numeroPasadas = std::min(numeroPasadas + 1, 3);
    // The drop across the outer film, dT·Rf/(Rf + fija), with one division.
    const double siguiente = TA + Dividir(dT, 1 + f * ConductanciaPelicula(clc, v, *He));
    // The balance falls as the surface warms: a pass moving up lies below the answer.
    if (siguiente > T && !(abajo.Temperatura > T)) abajo = {T, *He};
    if (siguiente < T && !(arriba.Temperatura < T)) arriba = {T, *He};
    PasoSuperficie paso = PasoSuperficie::De(siguiente, *He, *He);
    if (!conocido) {
      // The balance g = TA + dT/u - T, u = 1 + f·porUnidad·He, has the slope
      // g' = -q²·fm·He'/dT - 1 and g'' = -q²·fm·(He'' - 2·fm·He'²/u)/dT, with
      // q = dT/u and fm = f·porUnidad. The first pass of a search, the one
      // furthest from the answer, gives g' - g·g''/(2·g'), which makes the
      // solver's Newton step Halley's; the later ones, close by, g' itself.
      const DerivadasCoeficiente d = DerivadasCoeficienteVasija(clc, v, *He, T);
      const double q = siguiente - TA;
      const double fm = f * porUnidad;
      const double qq = q * q * fm * inversaDT;
      const double g1 = -qq * d.primera - 1;
      paso.pendiente = g1;
      if (numeroPasadas == 1) {
        const double g2 = -qq * (d.segunda - 2 * fm * d.primera * d.primera * q * inversaDT);
        paso.pendiente = PendienteDeHalley(siguiente - T, g1, g2);
      }
    }
    return paso;
  };
  OpcionesSuperficie o = OpcionesSuperficie::Acelerada(
      kSuperficieInicialVasija, v.forma == Forma::Prisma ? kToleranciaPrisma : kToleranciaOtras, TA,
      TI);
  // Where the still-air coefficient changes form the balance jumps: an
  // answer there takes two passes once bracketed, not dozens.
  o.Salto = SaltoCoeficienteVasija(clc, v);
  // Where the search starts: where the passes of the calculation's latest
  // search (another conductivity, the same coefficient) put this row's answer,
  // or between the two passes it lay between where the balance jumps there;
  // for a search of its own, at the surface a typical coefficient gives. Both
  // lie far nearer the answer than the engine's 60 ºC: fewer passes to the
  // same stop test. It starts at 60 ºC where that is the ambient (the first
  // pass then fails, as the user is told) or where the resistances cannot be
  // worked out (the passes report it in their order).
  if (clc.TemperaturaSEKelvin != clc.TemperaturaAKelvin) {
    try {
      const double k = resistenciaFija() * ConductanciaPelicula(clc, v, 1);
      std::optional<Partida> p;
      if (memoria && MismosValores(clave.data(), memoria->Clave.data(), kValoresCoeficiente)) {
        if (memoria->HayTramo) {
          // Where this row's balance jumps across zero too, its first two
          // passes, on the coefficients already worked out, settle it.
          o.Conocidos = memoria->Tramo;
          o.NumeroConocidos = 2;
        } else {
          p = PartidaDesdePasadas(*memoria, TA, TI, k);
        }
      }
      if (p) {
        o.Inicial = p->Temperatura;
        o.Pendiente = p->Pendiente;
      } else if (o.NumeroConocidos == 0) {
        const double partida = TA + dT / (1 + k * kCoeficienteTipico);
        if (partida > std::min(TA, TI) && partida < std::max(TA, TI)) o.Inicial = partida;
      }
    } catch (const ErrorEjecucion&) {
    }
  }
  const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
  estado.Pasadas = s.Pasadas;
  if (s.Estado != EstadoSuperficie::Convergido) {
    return s.Estado == EstadoSuperficie::FalloMotor ? FalloFila::Motor : FalloFila::SinSolucion;
  }
  if (memoria && s.Pasadas > 0) {
    memoria->Pasadas = pasadas;
    memoria->NumeroPasadas = numeroPasadas;
    const MemoriaB6::Pasada& ultima = pasadas[static_cast<std::size_t>(numeroPasadas - 1)];
    memoria->Derivadas = DerivadasCoeficienteVasija(clc, v, ultima.Coeficiente, ultima.Temperatura);
    memoria->Clave = clave;
    memoria->HayFlujo = false;
    memoria->HayTramo = !s.DeUnaPasada && arriba.Temperatura - abajo.Temperatura <= o.Tolerancia;
    memoria->Tramo = {abajo, arriba};
  }

  // The flow is taken at the pass that settled, or at the settled surface
  // when no such pass is at hand, or at 60 ºC when it settled warmer.
  const double T = std::min(s.Temperatura, kSuperficieMaximaVasija);
  double He = s.Dato;
  if (s.DeUnaPasada && s.Temperatura <= kSuperficieMaximaVasija) {
    clc.He = He;
    if (v.forma == Forma::Prisma) area = AreaPrisma(v, clc.Espesor());
  } else {
    clc.TemperaturaSE(T);
    const std::optional<double> h = HeVasija(clc, v, &area);
    if (!h) {
      return FalloFila::Motor;
    }
    He = *h;
    clc.He = He;
  }
  const double w = ConductanciaPelicula(clc, v, He);
  const double R = Dividir(1, w) + resistenciaFija();
  double flujo = 0;
  switch (v.forma) {
    case Forma::Prisma:
      flujo = Dividir(dT, R);
      if (v.BaseApoyada()) flujo += 1.75 * Dividir(2 * v.Lado1 + 2 * v.Lado2, v.Lado1 * v.Lado2);
      break;
    case Forma::Cilindro: {
      const double De = clc.De;
      const double lateral = v.Altura * Dividir(dT, R);
      const double extremo =
          kPiVasija * De * De / 4 *
          Dividir(dT, Inversa(clc.Hi) + Dividir(clc.Espesor(), clc.Lambda) + Dividir(1, He));
      // A horizontal cylinder stands clear of the floor whatever a file says of its box.
      flujo = v.BaseApoyada() && v.Vertical ? lateral + extremo + kBaseCilindro * clc.Di()
                                            : lateral + 2 * extremo;
      break;
    }
    case Forma::Esfera: flujo = Dividir(dT, R); break;
  }
  ConPorcentaje(v, dT, porcentajePerdidas, flujo, area, estado);
  estado.TemperaturaSuperficie = T;
  if (memoria) {
    memoria->HayFlujo = true;
    memoria->Flujo = flujo;
    memoria->Area = area;
    memoria->TemperaturaSuperficie = T;
    // As a search from memory would leave it.
    memoria->MotorTemperaturaSE =
        s.DeUnaPasada && s.Temperatura <= kSuperficieMaximaVasija ? kSuperficieInicialVasija : T;
    memoria->MotorHe = He;
  }
  return FalloFila::Ninguno;
}

}  // namespace

ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas, MemoriaB6* memoria) {
  ResultadoConductancia r;
  r.Fallo = ConductanciaDe(clc, v, porcentajePerdidas, memoria, r.Estado);
  return r;
}

ResultadoCaida CalcularCaidaB6(CalculosEquipos& clc, const EntradaB6& e, int fila,
                               double porcentajePerdidas, EtiquetaLanda* landa,
                               MemoriaB6* memoria) {
  ResultadoCaida r;
  try {
    CargarMotorVasija(clc, e);
    // What the conductivity with the allowance reads: the product and the
    // temperatures it is taken between.
    // Taken from the inputs the engine was just loaded with, not read back
    // from it: a wide read of two fresh narrow stores stalls.
    const std::array<double, 4> lectura{e.A, e.B, kSuperficieInicialVasija, e.TemperaturaI};
    const double* ley = memoria && fila == 1 ? memoria->Ley.Para(lectura) : nullptr;
    if (ley) {
      // Row 1's law at the same temperatures: its label, and the allowance
      // on it, as the engine makes them.
      porcentajePerdidas = 0;
      if (landa) {
        landa->EscribirLanda(
            Conductividad::Texto(*ley, clc.TemperaturaSE(), clc.TemperaturaI(), true));
      }
      clc.Lambda = Finito(Conductividad::ConAjuste(*ley, clc.TemperaturaI()));
    } else if (fila < 2) {
      porcentajePerdidas = 0;
      clc.CalcularLambda(e.A, e.B, fila == 1, landa, true);
      if (memoria && fila == 0) memoria->Ley.Guardar(lectura, clc.Lambda);
    } else if (const double* guardada = memoria ? memoria->Lambda.Para(lectura) : nullptr) {
      // Row 2's, the same for the same reading; the label already shows it.
      clc.Lambda = *guardada;
    } else {
      // The conductivity of row 2, worked out again rather than trusted to
      // be left in the engine; the label already shows it.
      clc.CalcularLambda(e.A, e.B, true, nullptr, true);
    }
    if (memoria && fila >= 1) memoria->Lambda.Guardar(lectura, clc.Lambda);
    const double dT = e.TemperaturaI - e.TemperaturaA;
    // A fluid not warmer than the air does not cool: nothing to iterate.
    if (!(dT > 0) || e.Tiempo == 0) return r;

    const FalloFila fallo = ConductanciaDe(clc, e.vasija, porcentajePerdidas, memoria, r.Estado);
    if (fallo != FalloFila::Ninguno) {
      r.Fallo = fallo;
      return r;
    }
    const double k = 3.6 * Dividir(r.Estado.UA, e.Densidad * e.vasija.Volumen() * e.Calor);
    // (1 - e^-kt) written so that a long time or a light fluid tends to the limit.
    const double caida = dT * -ExpM1(-k * e.Tiempo);
    r.Caida = std::clamp(Finito(caida), 0.0, dT);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
