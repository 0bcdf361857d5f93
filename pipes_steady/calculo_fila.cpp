#include "pipes_steady/calculo_fila.h"

#include <cmath>

bool FalloDeBusqueda(const ResultadoBusqueda& b, ResultadoFila& r) {
  switch (b.Estado) {
    case EstadoBusqueda::FalloMotor: r.Fallo = FalloFila::Motor; return true;
    case EstadoBusqueda::SinSolucion: r.Fallo = FalloFila::SinSolucion; return true;
    case EstadoBusqueda::Encontrado:
    case EstadoBusqueda::SinAislamiento: break;
  }
  return false;
}

double DiametroEnMilimetros(double valor, const QString& textoUnidad) {
  // Exactly "mm", compared in place: it opens every row of every calculation.
  const bool milimetros = textoUnidad.size() == 2 && textoUnidad[0] == QLatin1Char('m') &&
                          textoUnidad[1] == QLatin1Char('m');
  return milimetros ? valor : valor * 25.4;
}
