#include "pipes_transient/calculo_a7.h"

#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/unidades.h"

QString TextoExactoA7(double exacto) {
  return Formato(exacto, QStringLiteral("###,##0.#0")) + QStringLiteral(" mm ");
}

QString TextoEstandarA7(int estandar) {
  return QString::number(estandar) + QStringLiteral(" mm ");
}

ResultadoEspesorTransitorio CalcularEspesorA7(CalculosTuberias& clc, const EntradaA7& e, int fila,
                                              EtiquetaLanda* landa) {
  using namespace Comprobado;
  ResultadoEspesorTransitorio r;
  bool enEspesor = false;
  try {
    CargarTuberiaEnMetros(clc, e, 0);
    const double Di = clc.Di();
    // The window asks only that a diameter be given: a pipe of no size (or
    // below it) would be shown a thickness of 0 or less.
    if (!(Di > 0)) {
      static_cast<ResultadoFila&>(r) =
          ResultadoFila::DatosNoValidos(kTextoDiametroNoValidoA7, QStringLiteral("txtCalibre"));
      r.Icono = kIconoError;
      return r;
    }
    clc.TemperaturaF(e.TemperaturaF);
    // The outer surface is taken at the ambient temperature: no outer film.
    clc.TemperaturaSE(e.TemperaturaA);
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;

    const bool real = fila == 2 || (fila == 3 && clc.Tipo == 3);
    const double z = fila == 3 ? clc.z : 0;
    if (fila == 3) {
      const ResultadoFila porcentaje = ComprobarPorcentajeUsuario(z);
      if (!porcentaje.Exito()) {
        static_cast<ResultadoFila&>(r) = porcentaje;
        return r;
      }
    }
    clc.CalcularLambda(e.A, e.B, real, landa, true, true);

    if (!TemperaturaFinalEntre(e.TemperaturaI, e.TemperaturaF, e.TemperaturaA)) {
      static_cast<ResultadoFila&>(r) = FalloTemperaturaFinal();
      return r;
    }
    enEspesor = true;
    const double lnRelacion = LogaritmoRelacion(e.TemperaturaI, e.TemperaturaF, e.TemperaturaA);
    // The resistance per metre that brings the fluid to TF over the length,
    // less the inner film's when it is assumed: what the insulation must give.
    const double requerida =
        Dividir(kKilojuliosPorVatioHora * e.Longitud, Finito(e.Caudal * e.Calor * lnRelacion));
    const double pelicula = ResistenciaPeliculaCilindrica(clc.Hi, Di);
    // A pipe of no length asks for no layer, whatever its inner film holds back.
    const double X = e.Longitud == 0 ? 0 : Finito(2 * kPi * clc.Lambda * (requerida - pelicula));
    // The inner film alone already holds back more heat than the change asks
    // to lose: no thickness gives it.
    if (X < 0) {
      static_cast<ResultadoFila&>(r) = ResultadoFila::De(FalloFila::SinSolucion);
      return r;
    }
    const double De = Finito(Di * Exponencial(X) * (1 + z / 100));
    clc.De = De;
    r.De = De;
    r.Exacto = Finito((De - Di) / 2 * 1000);
    r.Estandar = modFunciones::RedondearEspesorLlano(r.Exacto, true, kEspesorMinimoTransitorio);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = FalloEspesorTransitorio(error, enEspesor);
  }
  return r;
}
