/*
 * Finds, for one pipe row, the insulation thickness at which the pipe loses a required heat flow
 * per metre, with its surface held at 60 ºC. CalcularEspesorA2 loads the engine and turns the
 * required losses into the engine's own figure. After working out the conductivity, it searches
 * for the outer diameter where dT/R equals that figure. The exact thickness is raised to at least
 * 30 mm and rounded to a standard, and both are written back into the engine in that order.
 */
#include "pipes_steady/calculo_a2.h"

#include <cmath>

#include "pipes_steady/perdidas_usuario.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/unidades.h"

namespace {

constexpr double kTemperaturaSuperficie = 60;  // ºC, fixed for the whole row
constexpr double kEspesorInicial = 30;         // mm
constexpr double kEspesorMinimoExacto = 30;    // mm

}  // namespace

QString TextoExactoA2(double exacto) {
  return Formato(exacto, QStringLiteral("#,###.#0")) + QStringLiteral(" mm ");
}

QString TextoEstandarA2(int estandar) {
  return Formato(estandar, QStringLiteral("###,##0")) + QStringLiteral(" mm ");
}

ResultadoFila ComprobarA2(const EntradaA2& e) {
  // The check works in millimetres, so a 3/4" calibre (19.05 mm) is refused and 1" (25.4 mm)
  // passes.
  if (DiametroEnMilimetros(e.Calibre, e.Unidad) < kMilimetrosPorPulgada) {
    return ResultadoFila::DatosNoValidos(
        QStringLiteral("No se admiten diámetros menores de 1 '' (25.4 mm)"),
        QStringLiteral("txtCalibre"));
  }
  return {};
}

ResultadoEspesor CalcularEspesorA2(CalculosTuberias& clc, const EntradaA2& e, bool fila2,
                                   EtiquetaLanda* landa) {
  ResultadoEspesor r;
  try {
    const double Di = DiametroEnMilimetros(e.Calibre, e.Unidad);
    clc.Di(Di);
    clc.Espesor(kEspesorInicial);
    clc.Hi = e.Hi;
    clc.Epsilon(e.Epsilon);
    clc.TemperaturaI(e.TemperaturaI);
    clc.TemperaturaA(e.TemperaturaA);
    clc.Situacion = e.Exterior ? 1 : 0;
    clc.Orientacion = e.Vertical ? 1 : 0;
    clc.Velocidad = e.Velocidad;
    // This runs after Situacion is set, so an outdoor row with a typed speed of 0 is worked as
    // indoors.
    if (clc.Velocidad == 0) clc.Situacion = 0;  // outside without wind counts as still air
    clc.TemperaturaSE(kTemperaturaSuperficie);
    // The user's losses as the engine holds them, its Di in millimetres.
    clc.Ql = e.Incluyen ? PerdidasSinUsuario(clc, e.Perdidas, false) : e.Perdidas;
    clc.CalcularLambda(e.A, e.B, fila2, landa, true, true);
    // Setting the thickness again after the conductivity step makes the search start from a 30 mm
    // thickness.
    clc.Espesor(kEspesorInicial);

    const double dT = e.TemperaturaI - e.TemperaturaA;
    // A fluid not warmer than the air gains heat at every thickness: no
    // thickness loses what is required.
    if (!(dT > 0)) {
      r.Fallo = FalloFila::SinSolucion;
      return r;
    }
    const double pendiente = -dT / 1000;  // per millimetre
    const double Ql = clc.Ql;
    const auto balance = [&](double De) {
      const std::optional<ResistenciaTuberia> r = ResistenciaEn(clc, Di, De);
      if (!r) return std::optional<ValorBalance>();
      // The balance is the wall flow dT/R minus the required W/m. Its root is the outer diameter
      // that loses exactly Ql.
      const double f = Comprobado::Dividir(dT, r->R) - Ql;
      const double df = pendiente * r->dR / (r->R * r->R);
      return std::make_optional(ValorBalance{f, df});
    };
    const ResultadoBusqueda b = BuscarDiametroExterior(balance, Di, clc.De);
    r.Pasadas = b.Pasadas;
    if (FalloDeBusqueda(b, r)) return r;
    clc.De = b.De;
    double exacto = (b.De - Di) / 2;
    // A search that settles thinner, for example 18.4 mm, is reported as 30 mm.
    if (exacto < kEspesorMinimoExacto) exacto = kEspesorMinimoExacto;
    clc.Espesor(exacto);
    const int estandar = modFunciones::RedondearEspesorLlano(exacto, true, e.EspesorMinimo);
    // The engine ends holding the standard thickness, not the exact one.
    clc.Espesor(estandar);
    r.Exacto = exacto;
    r.Estandar = estandar;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
