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
    // The losses typed, less the user's accessory losses when they include them.
    const double Ql = conPerdidas ? PerdidasSinUsuario(clc, e.Perdidas, true) : e.Perdidas;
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
    const double objetivo = ResistenciaObjetivoA12(salto, Ql);
    auto balance = [&](double mm) {
      ++r.Pasadas;
      return BalanceA12(m, objetivo, mm);
    };
    auto hallado = [&](double mm) {
      // The last resort: a search that took the time limit gives no thickness.
      if (ahora() - inicio >= kLimiteTiempoA12) return sinSolucion();
      clc.Espesor(mm / 1000);
      r.Exacto = mm;
      r.Estandar = modFunciones::RedondearEspesorLlano(mm, true, kEstandarMinimoA12);
      return r;
    };

    double bajo = kEspesorInicialA12;
    double kBajo = balance(bajo);
    // The thinnest insulation already keeps the losses within the target.
    if (kBajo <= 0) return hallado(bajo);

    // The whole millimetre next to the peak where the balance is least: up
    // to there the balance falls all the way, so it crosses 0 at most once.
    const double pico =
        std::floor(std::clamp(EspesorDelPico(m, DiMm, maximo), kEspesorInicialA12, maximo));
    // The insulation alone, whose resistance the box and the soil only add
    // to, meets the target at this thickness: the answer is no thicker.
    const double suficiente =
        std::ceil((m.Di * std::exp(2 * kPi * m.Lambda * objetivo) - m.Di) * 500) + 1;
    double alto = suficiente > bajo && suficiente < pico ? suficiente : pico;
    double kAlto = alto == bajo ? kBajo : balance(alto);
    if (kAlto > 0 && alto < pico) {
      // A conductivity below 0 makes the box or the soil take resistance away.
      alto = pico;
      kAlto = balance(alto);
    }
    if (alto == pico && pico + 1 <= maximo) {
      const double kSiguiente = balance(pico + 1);
      if (kSiguiente < kAlto) {
        alto = pico + 1;
        kAlto = kSiguiente;
      }
    }
    if (kAlto > 0) {
      // Inside a box the balance may still cross 0 in the part of a
      // millimetre left before its edge: the last whole millimetre inside
      // is then the nearest that fits.
      if (e.Cajeado && pico == maximo) {
        const double borde = (e.DiEq - DiMm) / 2;
        if (borde > maximo && 2 * borde + DiMm < 2000 * e.Profundidad && balance(borde) <= 0)
          return hallado(maximo);
      }
      // No thickness within reach gives enough resistance.
      return sinSolucion();
    }
    if (kAlto == 0) return hallado(alto);

    // Bisection over whole millimetres: bajo still short of the target, alto not.
    while (alto - bajo > 1) {
      if (r.Pasadas >= kMaxPasadasA12) return sinSolucion();
      const double medio = std::floor((bajo + alto) / 2);
      const double k = balance(medio);
      if (k == 0) return hallado(medio);
      if (k > 0) {
        bajo = medio;
        kBajo = k;
      } else {
        alto = medio;
        kAlto = k;
      }
    }
    // Of the two millimetres either side of the answer, the closer one.
    return hallado(std::fabs(kBajo) < std::fabs(kAlto) ? bajo : alto);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
