/*
 * Finds the insulation thickness with which a fluid held for a given time in a pipe goes from its
 * initial to its final temperature. The fluid's exponential approach to the ambient is solved for
 * the outer diameter of the insulation over the diameter read from CalibreE.
 */
#include "pipes_transient/calculo_a9.h"

#include <algorithm>

#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/unidades.h"

QString TextoEspesorA9(double espesor) {
  return Formato(espesor, QStringLiteral("###,##0")) + QStringLiteral(" mm ");
}

QString TextoMasaA9(double masa) {
  return Formato(masa, QStringLiteral("##0.##0"));
}

ResultadoEspesorTransitorio CalcularEspesorA9(CalculosTuberias& clc, const EntradaA9& e, int fila,
                                              EtiquetaLanda* landa) {
  using namespace Comprobado;
  ResultadoEspesorTransitorio r;
  bool enEspesor = false;
  try {
    CargarTuberiaEnMetros(clc, e, 0);
    clc.Longitud = e.Longitud;
    clc.TemperaturaF(e.TemperaturaF);
    // The conductivity at the mean of the ambient and the fluid.
    clc.TemperaturaSE(e.TemperaturaA);
    const double Dp = DiametroEnMilimetros(e.CalibreE, e.UnidadE) / 1000;
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;

    // Only row 3 widens the diameter by the user's percentage.
    const double z = fila == 3 ? clc.z : 0;
    if (fila == 3) {
      const ResultadoFila porcentaje = ComprobarPorcentajeUsuario(z);
      if (!porcentaje.Exito()) {
        static_cast<ResultadoFila&>(r) = porcentaje;
        return r;
      }
    }
    // Rows 2 and 3 both take the maker's allowance.
    clc.CalcularLambda(e.A, e.B, fila != 1, landa, true, true);

    if (!TemperaturaFinalEntre(e.TemperaturaI, e.TemperaturaF, e.TemperaturaA)) {
      static_cast<ResultadoFila&>(r) = FalloTemperaturaFinal();
      return r;
    }
    // From here on, FalloEspesorTransitorio reports errors as failures of the thickness itself.
    enEspesor = true;
    const double lnRelacion = LogaritmoRelacion(e.TemperaturaI, e.TemperaturaF, e.TemperaturaA);
    // X = 2πλ·t·L·k / (m·c·ln ratio), where k is kKilojuliosPorVatioHora.
    const double X =
        Dividir(Finito(2 * kPi * clc.Lambda * kKilojuliosPorVatioHora * e.Tiempo * e.Longitud),
                Finito(e.Masa * e.Calor * lnRelacion));
    // The percentage scales the diameter: z = 10 multiplies it by 1.1.
    const double De = Finito(Exponencial(X) * Dp * (z / 100 + 1));
    clc.De = De;
    r.De = De;
    // A layer thinner than nothing means the bare pipe already keeps the
    // drop within what is asked: no insulation beyond the standard minimum.
    r.Exacto = std::max(0.0, Finito((De - Dp) / 2 * 1000));
    // The engine holds the thickness in metres, so the millimetres are divided by 1000.
    clc.Espesor(r.Exacto / 1000);
    r.Estandar = modFunciones::RedondearEspesorLlano(r.Exacto, true, kEspesorMinimoTransitorio);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = FalloEspesorTransitorio(error, enEspesor);
  }
  return r;
}
