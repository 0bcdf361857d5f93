/*
 * Implements the helpers that the transient rows share. TemperaturaFinalEntre gates
 * LogaritmoRelacion, which turns a ratio that rounds to 1 into an overflow error.
 * FalloEspesorTransitorio then reports that overflow as no solution once the thickness is being
 * worked out. Exponencial and MasaTuberiaLlena likewise turn non-finite results into an error or
 * into infinity, which callers can recognise.
 */
#include "pipes_transient/calculo_transitorio.h"

#include <cmath>
#include <limits>

#include "pipes_steady/calculo_fila.h"
#include "services/core/error_ejecucion.h"

bool TemperaturaFinalEntre(double TI, double TF, double TA) {
  // Example: TI 80 and TA 20 is a cooling case, so TF must lie in (20, 80); a TF equal to either
  // end fails.
  return TI > TA ? (TF > TA && TF < TI) : (TF < TA && TF > TI);
}

double LogaritmoRelacion(double TI, double TF, double TA) {
  if (!TemperaturaFinalEntre(TI, TF, TA)) throw ErrorEjecucion::ArgumentoNoValido();
  const double relacion = Comprobado::Dividir(TI - TA, TF - TA);
  const double ln = Comprobado::Logaritmo(relacion);
  // A final temperature a hair from the initial one leaves a ratio of 1 in
  // doubles: a layer of no end, as an overflow of the thickness.
  if (!(ln > 0)) throw ErrorEjecucion::Desbordamiento();
  return ln;
}

ResultadoFila FalloEspesorTransitorio(const ErrorEjecucion& error, bool enEspesor) {
  if (enEspesor && error.Numero == ErrorEjecucion::Desbordamiento().Numero)
    return ResultadoFila::De(FalloFila::SinSolucion);
  return ResultadoFila::DeError(error);
}

double Exponencial(double x) {
  return Comprobado::Finito(std::exp(x));
}

ResultadoFila FalloTemperaturaFinal() {
  return ResultadoFila::DatosNoValidos(kTextoTemperaturaFinalFuera,
                                       QStringLiteral("txtTemperaturaF"),
                                       QStringLiteral("Aviso al usuario"));
}

double MasaTuberiaLlena(double calibre, const QString& unidad, double longitud, double densidad) {
  const double Di = DiametroEnMilimetros(calibre, unidad) / 1000;
  const double masa = kPi * (Di / 2) * (Di / 2) * longitud * densidad;
  // NaN, such as an infinite diameter times a length of 0, is returned as infinity.
  return std::isnan(masa) ? std::numeric_limits<double>::infinity() : masa;
}
