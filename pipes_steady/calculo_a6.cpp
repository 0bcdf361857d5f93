/*
 * Works out one row of window A6: the pipe goes into the engine in metres, the row's heat flow per
 * metre is found, and TemperaturaFinalA6 turns it into an outlet temperature. Row 0 settles the
 * outer surface through AsentarSuperficieTuberia, with the conductivity recomputed on every pass.
 * Rows 1 and 2 fix the surface at the ambient temperature with He at 0 and work out the flow once.
 * Row 2 first checks the user's accessory losses and scales the flow by them. An ErrorEjecucion
 * from the engine becomes the row's failure.
 */
#include "pipes_steady/calculo_a6.h"

#include <cmath>

#include "pipes_steady/perdidas_usuario.h"
#include "services/core/formato.h"
#include "services/core/unidades.h"

namespace {

constexpr double kSuperficieInicial = 60;  // ºC

// The caller passes the pattern, so each row chooses how many decimals its surface temperature
// shows.
QString TextoLanda(double lambda, double superficie, const QString& patron) {
  return QStringLiteral(" = ") + Formato(lambda, QStringLiteral("#0.##0")) +
         QStringLiteral(" W/(m·K) para ") + Formato(superficie, patron) +
         QStringLiteral(" ºC en la superficie exterior");
}

}  // namespace

QString TextoCambioA6(double cambio) {
  return Formato(cambio, QStringLiteral("###,###,##0.#0")) + QStringLiteral(" ºC ");
}

// U is the inlet flow per degree of excess, and the fluid decays exponentially towards TA.
// Example: TI 90, TA 20, Q 35 gives U 0.5; with m 100 and cp 4.18 the exponent per metre is 0.5 ×
// 3.6 / 418 = 0.0043. Over L 100 that is 0.43, and the outlet is 20 + 70 × 0.650 ≈ 65.5. L 0
// returns TI.
double TemperaturaFinalA6(double TI, double TA, double Q, double L, double m, double cp) {
  const double U = Comprobado::Dividir(Q, TI - TA);
  const double exponente = Comprobado::Dividir(U * kKilojuliosPorVatioHora, m * cp) * L;
  return Comprobado::Finito(TA + (TI - TA) * std::exp(-exponente));
}

ResultadoCambio CalcularCambioTemperaturaA6(CalculosTuberias& clc, const EntradaA6& e, int fila,
                                            EtiquetaLanda* landa) {
  ResultadoCambio r;
  const bool usuario = fila == 2;
  // Only the ResultadoFila base is overwritten, so a pass count already stored in r.Pasadas
  // survives a failure.
  auto fallar = [&](const ResultadoFila& f) {
    static_cast<ResultadoFila&>(r) = f;
    return r;
  };
  try {
    CargarTuberiaEnMetros(clc, e, e.Espesor);
    // The pipe length is the window's own; the user's losses per metre read it.
    clc.Longitud = e.Longitud;
    if (usuario) {
      const ResultadoFila comprobada = ComprobarPerdidasUsuario(clc, QStringLiteral("txtLongitud"));
      if (!comprobada.Exito()) return fallar(comprobada);
      // With no losses defined the row returns at once with only the flag set: no flow or
      // temperature is worked out.
      if (!HayPerdidasUsuario(clc)) {
        r.SinPerdidasDefinidas = true;
        return r;
      }
    }
    // Row 1 always applies the maker's allowance, row 2 applies it only for engine Tipo 3, and row
    // 0 never does.
    const bool ajuste = fila == 1 || (usuario && clc.Tipo == 3);
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;

    if (fila == 0) {
      // The conductivity follows the surface temperature.
      const ResultadoFila asentada = AsentarSuperficieTuberia(
          clc, e, kToleranciaA6, kMaxPasadasA6,
          [&] { clc.CalcularLambda(e.A, e.B, ajuste, nullptr, true, false); }, r.Pasadas);
      if (!asentada.Exito()) return fallar(asentada);
      if (landa)
        landa->EscribirLanda(
            TextoLanda(clc.Lambda, clc.TemperaturaSE(), QStringLiteral("###,##0")));
    } else {
      // The surface at the ambient temperature, without its resistance.
      clc.He = 0;
      clc.TemperaturaSE(e.TemperaturaA);
      clc.CalcularLambda(e.A, e.B, ajuste, nullptr, true, false);
      if (landa)
        landa->EscribirLanda(TextoLanda(clc.Lambda, e.TemperaturaA, QStringLiteral("#0.#0")));
      clc.Ql = clc.CalcularQl(true);
    }
    r.TemperaturaSuperficie = clc.TemperaturaSE();

    double Q = Comprobado::Finito(clc.Ql);
    // r.Ql keeps the scaled flow, so the figure reported is the one the outlet law used.
    if (usuario) Q = Comprobado::Finito(Q * FactorPerdidasUsuario(clc, true));
    r.Ql = Q;
    r.TemperaturaFinal =
        TemperaturaFinalA6(e.TemperaturaI, e.TemperaturaA, Q, e.Longitud, e.Caudal, e.Calor);
    // In the example above, 90 − 65.5 = 24.5 ºC.
    r.Cambio = e.TemperaturaI - r.TemperaturaFinal;
  } catch (const ErrorEjecucion& error) {
    return fallar(ResultadoFila::DeError(error));
  }
  return r;
}
