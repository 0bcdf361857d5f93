#pragma once
// A run-time error as the windows report it: "Número de error: " and
// "Descripción: ". Arithmetic that would give an infinity or a NaN raises one
// of these instead, so no result is ever shown as garbage.
#include <QString>
#include <cmath>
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

// Checked arithmetic: each operation either gives a finite number or raises
// the error the user would have been told about (5, 6 or 11). Every
// calculation uses these where an input can make the plain operation go
// non-finite, so that failures carry the same numbers everywhere.
namespace Comprobado {

namespace detalle {
[[noreturn]] inline void Lanzar(int numero) {
  switch (numero) {
    case 5: throw ErrorEjecucion::ArgumentoNoValido();
    case 11: throw ErrorEjecucion::DivisionPorCero();
    default: throw ErrorEjecucion::Desbordamiento();
  }
}
}  // namespace detalle

// 6 when x is infinite or NaN; x otherwise.
inline double Finito(double x) {
  if (!std::isfinite(x)) detalle::Lanzar(6);
  return x;
}

// 11 for any zero divisor (0/0 included).
inline double Dividir(double a, double b) {
  if (b == 0.0) detalle::Lanzar(11);
  return Finito(a / b);
}

// 5 for a negative base with a fractional exponent, 11 for zero raised to a
// negative power.
inline double Potencia(double base, double exponente) {
  if (base < 0.0 && std::trunc(exponente) != exponente) detalle::Lanzar(5);
  if (base == 0.0 && exponente < 0.0) detalle::Lanzar(11);
  return Finito(std::pow(base, exponente));
}

// The powers the formulas use most, with the errors of Potencia(x, n) but
// without its general routine: x³ and x⁴ by multiplication, the fourth root
// by two square roots. (The cube root routine is no quicker than the power.)
inline double Cubo(double x) {
  return Finito(x * x * x);
}
inline double CuartaPotencia(double x) {
  const double x2 = x * x;
  return Finito(x2 * x2);
}
inline double RaizCuarta(double x) {  // Potencia(x, 1.0 / 4)
  if (x < 0.0) detalle::Lanzar(5);
  return Finito(std::sqrt(std::sqrt(x)));
}

// 5 for a negative argument.
inline double Raiz(double x) {
  if (x < 0.0) detalle::Lanzar(5);
  return Finito(std::sqrt(x));
}

// Natural logarithm; 5 for an argument that is zero or negative.
inline double Logaritmo(double x) {
  if (!(x > 0.0)) detalle::Lanzar(std::isnan(x) ? 6 : 5);
  return Finito(std::log(x));
}

}  // namespace Comprobado
