#pragma once
// What one result row of a calculation gives back to its window, and the
// wording of its failures. Plain code: the window shows the messages, fills
// the labels and moves the focus.
#include <QString>

#include "services/core/error_ejecucion.h"
#include "services/core/mensajes.h"

enum class FalloFila {
  Ninguno,
  Datos,        // a check of the row itself ("Datos no válidos"): message, focus, nothing painted
  Motor,        // the engine's surface coefficient failed and has already told the user
  Ejecucion,    // a run-time error: number and description
  SinSolucion,  // the search found no thickness or temperature
};

struct ResultadoFila {
  FalloFila Fallo = FalloFila::Ninguno;
  QString Mensaje;  // Datos
  QString Titulo;   // Datos: the row's own title; empty: "Datos no válidos"
  QString Control;  // Datos: the control that takes the focus
  int Icono = kIconoInformacion;
  int Numero = 0;       // Ejecucion
  QString Descripcion;  // Ejecucion

  bool Exito() const { return Fallo == FalloFila::Ninguno; }

  static ResultadoFila DatosNoValidos(const QString& mensaje, const QString& control,
                                      const QString& titulo = QString()) {
    ResultadoFila r;
    r.Fallo = FalloFila::Datos;
    r.Mensaje = mensaje;
    r.Control = control;
    r.Titulo = titulo;
    return r;
  }
  static ResultadoFila DeError(const ErrorEjecucion& e) {
    ResultadoFila r;
    r.Fallo = FalloFila::Ejecucion;
    r.Numero = e.Numero;
    r.Descripcion = e.Descripcion;
    return r;
  }
  static ResultadoFila De(FalloFila f) {
    ResultadoFila r;
    r.Fallo = f;
    return r;
  }
};

inline const QString kTituloDatosNoValidos = QStringLiteral("Datos no válidos");
inline const QString kTextoSinSolucion =
    QStringLiteral("Solución no encontrada. Por favor revise los datos de entrada");
inline const QString kTituloSinSolucion = QStringLiteral("Sin solución");

// "Error durante el cálculo.   ", "Número de error: " and "Descripción: ",
// each on its own line (carriage returns).
QString TextoErrorCalculo(int numero, const QString& descripcion);

// The user's accessory-losses percentage as a row is about to use it: a file
// may hold what the losses dialog never lets through. 0 (no losses defined)
// up to, not including, 100 passes; anything else fails the row with a
// message, the focus on the losses button.
ResultadoFila ComprobarPorcentajeUsuario(double z);
inline const QString kTextoPorcentajeNoValido =
    QStringLiteral("El porcentaje de pérdidas no es válido.");

// Tells the user why the row failed. A failure of the engine was already
// shown by the engine, so nothing is added for it.
void MostrarFalloFila(const ResultadoFila& r);
