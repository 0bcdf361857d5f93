#include "pipes_steady/calculo_fila.h"

#include <cmath>

QString TextoErrorCalculo(int numero, const QString& descripcion) {
  const QChar cr(13);
  return QStringLiteral("Error durante el cálculo.   ") + cr + QStringLiteral("Número de error: ") +
         QString::number(numero) + cr + QStringLiteral("Descripción: ") + descripcion;
}

void MostrarFalloFila(const ResultadoFila& r) {
  switch (r.Fallo) {
    case FalloFila::Datos:
      modNorvik::MostrarMensaje(r.Mensaje, kBotonAceptar, kTituloDatosNoValidos, r.Icono);
      break;
    case FalloFila::Ejecucion:
      modNorvik::MostrarError(TextoErrorCalculo(r.Numero, r.Descripcion));
      break;
    case FalloFila::SinSolucion:
      modNorvik::MostrarMensaje(kTextoSinSolucion, kBotonAceptar, kTituloSinSolucion,
                                kIconoInformacion);
      break;
    case FalloFila::Ninguno:
    case FalloFila::Motor: break;
  }
}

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
