#include "pipes_transient/calculo_a12.h"

#include <algorithm>
#include <cmath>

#include "pipes_steady/perdidas_usuario.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"

namespace {

// Thicknesses beyond this (mm) are not sought: past it whole millimetres are
// no longer exact in a double.
constexpr double kMaxEspesorMm = 1e15;

// Millimetres tried from estimates of the crossing before the chord search
// takes over; a good estimate needs two.
constexpr int kSondeosA12 = 6;

// The thickness (mm, fractional) at which the resistance of the row peaks;
// kEspesorInicialA12 when it only falls from the start.
double EspesorDelPico(const ModeloEnterrado& m, double DiMm, double maximo) {
  if (m.Cajeado) {
    // With a box the soil term is fixed and insulation plus box change one
    // way: they grow while the box conducts better than the insulation.
    const bool crece = m.LambdaC == 0 || 1 / m.Lambda > 1 / m.LambdaC;
    return crece ? maximo : kEspesorInicialA12;
  }
  // Without one, dR/dDe = (1/λ − x / (λs·√(x² − 1))) / (2π·De) with x = 2H/De:
  // positive until x falls to r/√(r² − 1), r = λs/λ; never when r ≤ 1.
  const double r = m.LambdaS / m.Lambda;
  if (!(r > 1) || !std::isfinite(r)) return kEspesorInicialA12;
  const double DePico = 2 * m.H * std::sqrt(r * r - 1) / r;
  return (DePico * 1000 - DiMm) / 2;
}

// How fast the row's resistance grows with the logarithm of the outer
// diameter De (m): the insulation's share less what the box or the soil
// loses, over 2π. Without a box the soil's share fades as the diameter nears
// twice the depth; with one it is fixed.
double PendienteLogaritmica(const ModeloEnterrado& m, double De) {
  double d = 1 / m.Lambda;
  if (!m.Cajeado) {
    const double x = 2 * m.H / De;
    d -= x / (m.LambdaS * std::sqrt(x * x - 1));
  } else if (m.LambdaC != 0) {
    d -= 1 / m.LambdaC;
  }
  return d / (2 * kPi);
}

// Where the balance k, found at mm, reaches 0 (mm, fractional) if it runs on
// as straight in the logarithm of the diameter as it is there: the
// insulation's resistance is exactly that, the soil's nearly, a box's
// exactly, so the estimate lies within a small part of a millimetre unless
// the peak is near. NaN where the slope tells nothing.
double Estimacion(const ModeloEnterrado& m, double mm, double k) {
  const double De = m.Di + 2 * mm / 1000;
  const double pendiente = PendienteLogaritmica(m, De);
  if (!(pendiente > 0) || !std::isfinite(pendiente)) return std::nan("");
  return (De * std::exp(k / pendiente) - m.Di) * 500;
}

}  // namespace

QString TextoExactoA12(double exacto) {
  return Formato(exacto, QStringLiteral("###,###,##0.0")) + QStringLiteral(" mm ");
}

QString TextoEstandarA12(int estandar) {
  return Formato(estandar, QStringLiteral("###,###,##0")) + QStringLiteral(" mm ");
}

double ResistenciaObjetivoA12(double saltoTermico, double Ql) {
  return Comprobado::Dividir(saltoTermico, Ql);
}

double BalanceA12(const ModeloEnterrado& m, double objetivo, double espesorMm) {
  const double De = m.Di + 2 * espesorMm / 1000;
  return Comprobado::Finito(objetivo - m.Total(De));
}

ResultadoA12 CalcularEspesorA12(CalculosTuberias& clc, const EntradaA12& e, int fila,
                                EtiquetaLanda* landa, const RelojMonotono& reloj) {
  ResultadoA12 r;
  // A box of conductivity 0 adds no resistance; the soil still sees its diameter.
  const ResultadoFila caja = ComprobarCajeado(e, true);
  if (!caja.Exito()) {
    static_cast<ResultadoFila&>(r) = caja;
    return r;
  }
  // The user's row asked for while the user defined no losses: no value to show.
  if (fila == 3 && e.Incluyen && !HayPerdidasUsuario(clc)) {
    r.SinPerdidasDefinidas = true;
    return r;
  }
  auto sinSolucion = [&r] {
    static_cast<ResultadoFila&>(r) = ResultadoFila::De(FalloFila::SinSolucion);
    return r;
  };
  // The user's losses as a file may bring them: refused as the losses dialog would.
  const bool conPerdidas = e.Incluyen && HayPerdidasUsuario(clc);
  if (conPerdidas) {
    const ResultadoFila perdidas = ComprobarPerdidasUsuario(clc);
    if (!perdidas.Exito()) {
      static_cast<ResultadoFila&>(r) = perdidas;
      return r;
    }
  }
  try {
    const double DiMm = DiametroEnMilimetros(e.Calibre, e.Unidad);
    clc.Di(DiMm / 1000);
    clc.TemperaturaI(e.TemperaturaI);
    // The losses typed, less the user's accessory losses when they include
    // them (lengths in metres on both sides of every ratio); with no losses
    // defined the requirement stands as typed.
    const double Ql = conPerdidas
                          ? Comprobado::Dividir(e.Perdidas, FactorPerdidasUsuario(clc, true))
                          : e.Perdidas;
    clc.Ql = Ql;
    // Nothing to insulate for.
    if (!(Ql > 0)) return sinSolucion();
    clc.TemperaturaSE(e.TemperaturaST + 2);
    clc.CalcularLambda(e.A, e.B, fila == 2, landa, true, true);
    clc.Espesor(kEspesorInicialA12 / 1000);

    const ModeloEnterrado m = ModeloEnterrado::De(clc, e);
    const double salto = std::fabs(e.TemperaturaI - e.TemperaturaST);

    // The thicknesses within reach: the insulation stays below the ground
    // surface (De < 2H) and inside its box (De ≤ the box's diameter).
    double maximo = std::ceil((2000 * e.Profundidad - DiMm) / 2) - 1;
    if (e.Cajeado) maximo = std::min(maximo, std::floor((e.DiEq - DiMm) / 2));
    maximo = std::min(maximo, kMaxEspesorMm);
    if (!(maximo >= kEspesorInicialA12)) return sinSolucion();

    auto ahora = [&] { return reloj ? reloj() : std::chrono::steady_clock::now(); };
    const auto inicio = ahora();
    auto agotada = [&] {
      return r.Pasadas >= kMaxPasadasA12 || ahora() - inicio >= kLimiteTiempoA12;
    };
    const double objetivo = ResistenciaObjetivoA12(salto, Ql);
    auto balance = [&](double mm) {
      ++r.Pasadas;
      return BalanceA12(m, objetivo, mm);
    };
    auto hallado = [&](double mm) {
      clc.Espesor(mm / 1000);
      r.Exacto = mm;
      r.Estandar = modFunciones::RedondearEspesorLlano(mm, true, kEstandarMinimoA12);
      return r;
    };

    double bajo = kEspesorInicialA12;
    double kBajo = balance(bajo);
    // The thinnest insulation already keeps the losses within the target.
    if (kBajo <= 0) return hallado(bajo);

    // The whole millimetre next to the peak (below it): up to there the
    // balance falls all the way, so a millimetre there whose balance is not
    // positive bounds the one crossing.
    const double pico =
        std::floor(std::clamp(EspesorDelPico(m, DiMm, maximo), kEspesorInicialA12, maximo));
    double alto = 0, kAlto = 0;
    bool hayAlto = false;
    // The answer is the first millimetre whose balance is not positive and
    // the one before it. From a millimetre whose balance is still positive,
    // the estimate of the crossing names the millimetre past it, and then,
    // when that one's is not, the one before it; from one whose balance is
    // not positive, the millimetre before the crossing.
    double ultimo = bajo, kUltimo = kBajo;
    bool anterior = false;  // the next to try is the one before the latest
    for (int i = 0; i < kSondeosA12 && !(hayAlto && alto - bajo <= 1); ++i) {
      double mm = ultimo - 1;
      if (!anterior) {
        const double t = Estimacion(m, ultimo, kUltimo);
        if (!std::isfinite(t)) break;
        mm = std::ceil(t) - (kUltimo > 0 ? 0 : 1);
        const double limite = hayAlto ? alto - 1 : pico;
        if (mm > limite) {
          // Past the peak no estimate says a crossing is there.
          if (!hayAlto) break;
          mm = limite;
        }
        mm = std::max(mm, bajo + 1);
      }
      if (agotada()) return sinSolucion();
      const double k = balance(mm);
      if (k == 0) return hallado(mm);
      anterior = k < 0 && kUltimo > 0;
      if (k > 0) {
        bajo = mm;
        kBajo = k;
      } else {
        alto = mm;
        kAlto = k;
        hayAlto = true;
      }
      ultimo = mm;
      kUltimo = k;
    }

    if (!hayAlto) {
      // The far end of the bracket: the whole millimetre next to the peak
      // where the balance is least.
      alto = pico;
      kAlto = alto == bajo ? kBajo : balance(alto);
      if (pico + 1 <= maximo) {
        const double kSiguiente = balance(pico + 1);
        if (kSiguiente < kAlto) {
          alto = pico + 1;
          kAlto = kSiguiente;
        }
      }
      // Inside a box the balance may still cross 0 in the part of a
      // millimetre left before its edge: the last whole millimetre inside
      // is then the nearest that fits.
      if (kAlto > 0 && e.Cajeado && pico == maximo) {
        const double borde = (e.DiEq - DiMm) / 2;
        if (borde > maximo && 2 * borde + DiMm < 2000 * e.Profundidad && balance(borde) <= 0)
          return hallado(maximo);
      }
      // No thickness within reach gives enough resistance.
      if (kAlto > 0) return sinSolucion();
      if (kAlto == 0) return hallado(alto);
    }

    // Where the estimates fell short: the balance falls all the way from
    // bajo to alto, so its one crossing lies between two whole millimetres
    // that any bracketing search reaches. The chord between the ends
    // (Illinois: the end that stays twice running counts half) places it in a
    // few steps; a step that fails to halve the bracket twice running gives
    // way to the midpoint.
    double pesoBajo = kBajo, pesoAlto = kAlto;
    int ladoAnterior = 0;  // +1: the last step moved bajo; -1: alto
    int lentos = 0;
    while (alto - bajo > 1) {
      if (agotada()) return sinSolucion();
      const double ancho = alto - bajo;
      double medio = lentos >= 2 ? std::floor((bajo + alto) / 2)
                                 : std::floor(bajo + pesoBajo / (pesoBajo - pesoAlto) * ancho);
      if (!(medio > bajo)) medio = bajo + 1;
      if (!(medio < alto)) medio = alto - 1;
      const double k = balance(medio);
      if (k == 0) return hallado(medio);
      if (k > 0) {
        bajo = medio;
        kBajo = pesoBajo = k;
        if (ladoAnterior == 1) pesoAlto /= 2;
        ladoAnterior = 1;
      } else {
        alto = medio;
        kAlto = pesoAlto = k;
        if (ladoAnterior == -1) pesoBajo /= 2;
        ladoAnterior = -1;
      }
      lentos = alto - bajo > ancho / 2 ? lentos + 1 : 0;
    }
    // Of the two millimetres either side of the answer, the closer one.
    return hallado(std::fabs(kBajo) < std::fabs(kAlto) ? bajo : alto);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
