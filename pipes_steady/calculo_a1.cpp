/*
 * Finds, for one pipe row, the insulation thickness at which the outer surface settles at the
 * required temperature. CalcularEspesorA1 loads the engine and works out the conductivity. It then
 * hands a heat balance to BuscarDiametroExterior, which searches for the outer diameter where the
 * flow through the wall equals what the surface gives off at that temperature. Half the diameter
 * difference is the exact thickness, which is then rounded to a standard one.
 */
#include "pipes_steady/calculo_a1.h"

#include <cmath>

#include "services/core/formato.h"
#include "services/core/numeros.h"

namespace {

constexpr double kEspesorInicial = 30;  // mm

}  // namespace

QString TextoExactoA1(double exacto) {
  return Formato(exacto, QStringLiteral("###,##0.#0")) + QStringLiteral(" mm ");
}

QString TextoEstandarA1(int estandar) {
  return QString::number(estandar) + QStringLiteral(" mm ");
}

ResultadoFila ComprobarA1(const EntradaA1& e) {
  // A required surface temperature of exactly 0 is treated as not given.
  if (e.TemperaturaS == 0) {
    return ResultadoFila::DatosNoValidos(
        QStringLiteral("Debe indicar una temperatura superficial válida."),
        QStringLiteral("txtTemperaturaS"));
  }
  const std::optional<double> ti = LeerNumeroRegional(e.TextoTemperaturaI);
  // Only the fluid temperature is re-read from its text here. A value that is not a number becomes
  // run-time error 13.
  if (!ti)
    return ResultadoFila::DeError(ErrorEjecucion(13, QStringLiteral("No coinciden los tipos")));
  // A surface equal to the fluid temperature passes; only a higher one is refused.
  if (*ti < e.TemperaturaS) {
    return ResultadoFila::DatosNoValidos(
        QStringLiteral("No puede indicar una temperatura superficial mayor que la del fluido."),
        QStringLiteral("txtTemperaturaS"));
  }
  return {};
}

ResultadoEspesor CalcularEspesorA1(CalculosTuberias& clc, const EntradaA1& e, bool ConPerdidas,
                                   EtiquetaLanda* landa) {
  ResultadoEspesor r;
  // No thickness brings the surface all the way to the air's temperature:
  // the surface coefficient would have no temperature difference to work on.
  if (e.TemperaturaS == e.TemperaturaA) {
    r.Fallo = FalloFila::SinSolucion;
    return r;
  }
  try {
    const double Di = DiametroEnMilimetros(e.Calibre, e.Unidad);
    clc.Di(Di);
    clc.Situacion = e.Exterior ? 1 : 0;
    clc.Orientacion = e.Vertical ? 1 : 0;
    // The 2 m/s floor applies indoors as well, so a typed 0 reaches the engine as 2.
    clc.Velocidad = VelocidadA1(e.Velocidad);
    clc.TemperaturaI(e.TemperaturaI);
    clc.TemperaturaSE(e.TemperaturaS);
    clc.TemperaturaA(e.TemperaturaA);
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;
    clc.CalcularLambda(e.A, e.B, ConPerdidas, landa, true, true);
    clc.Espesor(kEspesorInicial);

    // Worked in metres: the heat flow through the wall minus what the outer
    // surface gives off at the required temperature.
    const double dTI = e.TemperaturaI - e.TemperaturaA;
    const double dTS = e.TemperaturaS - e.TemperaturaA;
    // The slope per millimetre.
    const double pendienteI = -dTI / 1000;
    const double pendienteS = kPi * dTS / 1000;
    const auto balance = [&](double De) {
      const std::optional<ResistenciaTuberia> r = ResistenciaEn(clc, Di, De);
      if (!r) return std::optional<ValorBalance>();
      const double DeM = De / 1000;
      // The balance is f = dTI/R − π·He·De·dTS in W/m. The slope df treats He as fixed, so only R
      // and the surface length change with De.
      const double f = Comprobado::Dividir(dTI, r->R) - kPi * r->He * DeM * dTS;
      const double df = pendienteI * r->dR / (r->R * r->R) - pendienteS * r->He;
      return std::make_optional(ValorBalance{f, df});
    };
    const ResultadoBusqueda b = BuscarDiametroExterior(balance, Di, clc.De);
    r.Pasadas = b.Pasadas;
    // When the search fails, FalloDeBusqueda records the failure in r and the row ends with no
    // thickness.
    if (FalloDeBusqueda(b, r)) return r;
    clc.De = b.De;
    // For example, Di 100 mm and De 160 mm give an exact thickness of 30 mm.
    const double exacto = (b.De - Di) / 2;
    const int estandar = modFunciones::RedondearEspesorLlano(exacto, true, e.EspesorMinimo);
    r.Exacto = exacto;
    r.Estandar = estandar;
  } catch (const ErrorEjecucion& error) {
    // Engine errors turn the row into a failed one. Pasadas keeps whatever the search had
    // recorded.
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
