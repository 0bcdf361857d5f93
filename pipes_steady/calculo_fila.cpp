/*
 * Helpers the pipe rows share to feed the engine and read its searches. Inputs go in converted to
 * metres. A surface pass stores He and Ql in the engine before returning the next surface
 * temperature. Search outcomes map onto row failures.
 */
#include "pipes_steady/calculo_fila.h"

#include <cmath>

#include "services/core/unidades.h"

bool FalloDeBusqueda(const ResultadoBusqueda& b, ResultadoFila& r) {
  switch (b.Estado) {
    case EstadoBusqueda::FalloMotor: r.Fallo = FalloFila::Motor; return true;
    case EstadoBusqueda::SinSolucion: r.Fallo = FalloFila::SinSolucion; return true;
    // Both of these carry a diameter, so neither is a failure.
    case EstadoBusqueda::Encontrado:
    case EstadoBusqueda::SinAislamiento: break;
  }
  return false;
}

double DiametroEnMilimetros(double valor, const QString& textoUnidad) {
  return textoUnidad == QLatin1String("mm") ? valor : valor * kMilimetrosPorPulgada;
}

std::optional<double> PasoSuperficieTuberia(CalculosTuberias& clc) {
  const double He = clc.CalcularHe(true);
  // On −1 the engine's He and Ql stay as they were.
  if (He == -1) return std::nullopt;
  clc.He = He;
  clc.Ql = clc.CalcularQl(true);
  return clc.TemperaturaSuperficieDeFlujo();
}

void CargarTuberiaEnMetros(CalculosTuberias& clc, const EntradaTuberia& e, double espesorMm) {
  clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad) / 1000);
  clc.Espesor(espesorMm / 1000);
  clc.TemperaturaI(e.TemperaturaI);
  clc.TemperaturaA(e.TemperaturaA);
  clc.Situacion = e.Exterior ? 1 : 0;
  clc.Orientacion = e.Vertical ? 1 : 0;
  clc.Velocidad = e.Velocidad;
}
