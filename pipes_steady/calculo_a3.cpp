/*
 * Works out, for one pipe row, the outer surface temperature reached with a given insulation
 * thickness. CalcularTemperaturaSuperficialA3 loads the engine and gives
 * ResolverTemperaturaSuperficie a pass function. For a trial surface temperature, the pass
 * recomputes the conductivity, the surface coefficient and the heat flow, and returns the surface
 * temperature that flow implies. The solver repeats from 60 ºC until two values agree within the
 * tolerance or the pass limit is reached.
 */
#include "pipes_steady/calculo_a3.h"

#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"

namespace {

constexpr double kTemperaturaInicial = 60;  // ºC

}  // namespace

QString TextoTemperaturaA3(double temperatura) {
  return Formato(temperatura, QStringLiteral("###,###,##0.#")) + QStringLiteral(" ºC ");
}

double LeerEspesorA3(const QString& texto) {
  QString t = texto;
  modFunciones::AjustarSeparadorDecimal(t);
  return modFunciones::ValorDoble(t, 0);
}

ResultadoTemperatura CalcularTemperaturaSuperficialA3(CalculosTuberias& clc, const EntradaA3& e,
                                                      bool ConPerdidas, EtiquetaLanda* landa) {
  ResultadoTemperatura r;
  try {
    clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad));
    clc.TemperaturaI(e.TemperaturaI);
    clc.TemperaturaA(e.TemperaturaA);
    clc.Espesor(e.Espesor);
    clc.Hi = e.Hi;
    clc.Situacion = e.Exterior ? 1 : 0;
    clc.Orientacion = e.Vertical ? 1 : 0;
    clc.Velocidad = e.Velocidad;
    clc.Epsilon(e.Epsilon);
    clc.TemperaturaSE(kTemperaturaInicial);

    // The order matters: the conductivity depends on the trial surface temperature, and CalcularQl
    // reads the He stored just before it.
    auto pasar = [&](double T) {
      clc.TemperaturaSE(T);
      // A null label during passes keeps the text from being rewritten on every iteration.
      clc.CalcularLambda(e.A, e.B, ConPerdidas, nullptr, true, false);
      const double He = clc.CalcularHe(false);
      // A coefficient of -1 is the engine's failure signal and ends the search as FalloMotor.
      if (He == -1) return PasoSuperficie::FalloMotor();
      clc.He = He;
      clc.Ql = clc.CalcularQl(false);
      return PasoSuperficie::De(clc.TemperaturaSuperficieDeFlujo());
    };
    OpcionesSuperficie o;
    o.Inicial = kTemperaturaInicial;
    o.Tolerancia = kToleranciaTemperatura;
    o.MaxPasadas = kMaxPasadasTemperatura;
    o.TemperaturaA = e.TemperaturaA;
    o.TemperaturaI = e.TemperaturaI;
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
    r.Pasadas = s.Pasadas;
    // The label is written once, with the conductivity of the last pass.
    if (landa) {
      // The surface is reset to the last value tried so that the label shows the conductivity
      // actually used there.
      clc.TemperaturaSE(s.UltimaEvaluada);
      clc.CalcularLambda(e.A, e.B, ConPerdidas, landa, true, true);
    }
    // Only a converged search fills Temperatura; the other states leave it at 0 and mark the row
    // failed.
    switch (s.Estado) {
      case EstadoSuperficie::Convergido: r.Temperatura = s.Temperatura; break;
      case EstadoSuperficie::FalloMotor:
        static_cast<ResultadoFila&>(r) = ResultadoFila::De(FalloFila::Motor);
        break;
      case EstadoSuperficie::SinSolucion:
        static_cast<ResultadoFila&>(r) = ResultadoFila::De(FalloFila::SinSolucion);
        break;
    }
    return r;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
