#pragma once
// A run-time error as the windows report it: "Número de error: " and
// "Descripción: ". Arithmetic that would give an infinity or a NaN raises one
// of these instead, so no result is ever shown as garbage.
#include <QString>

#include <stdexcept>

class ErrorEjecucion : public std::runtime_error {
 public:
  ErrorEjecucion(int numero, const QString& descripcion)
      : std::runtime_error(descripcion.toStdString()), Numero(numero), Descripcion(descripcion) {}

  static ErrorEjecucion ArgumentoNoValido() {
    return {5, QStringLiteral("Llamada a procedimiento o argumento no válidos")};
  }
  static ErrorEjecucion Desbordamiento() { return {6, QStringLiteral("Desbordamiento")}; }
  static ErrorEjecucion DivisionPorCero() { return {11, QStringLiteral("División por cero")}; }

  int Numero;
  QString Descripcion;
};
