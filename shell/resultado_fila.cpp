/*
 * Shows a failed row's message according to its kind of failure, and checks the user's losses
 * percentage before a row uses it; Ninguno and Motor show nothing here.
 */
#include "shell/resultado_fila.h"

QString TextoErrorCalculo(int numero, const QString& descripcion) {
  // The lines are separated by bare carriage returns (character 13), not newlines.
  const QChar cr(13);
  return QStringLiteral("Error durante el cálculo.   ") + cr + QStringLiteral("Número de error: ") +
         QString::number(numero) + cr + QStringLiteral("Descripción: ") + descripcion;
}

void MostrarFalloFila(const ResultadoFila& r) {
  switch (r.Fallo) {
    case FalloFila::Datos:
      // An empty title falls back to "Datos no válidos"; the icon is the row's own, information
      // unless set.
      modNorvik::MostrarMensaje(r.Mensaje, kBotonAceptar,
                                r.Titulo.isEmpty() ? kTituloDatosNoValidos : r.Titulo, r.Icono);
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

ResultadoFila ComprobarPorcentajeUsuario(double z) {
  // Example: 0 and 99.9 pass, while 100 and -1 fail; NaN fails too, since both comparisons are
  // false for it.
  if (z >= 0 && z < 100) return {};
  ResultadoFila r =
      ResultadoFila::DatosNoValidos(kTextoPorcentajeNoValido, QStringLiteral("cmdPerdidas"));
  // This data failure shows the error icon instead of the default information icon.
  r.Icono = kIconoError;
  return r;
}
