/*
 * Holds the application-wide product catalogue, the errors a keyed collection throws (bad position
 * 9, unknown key 5, repeated key 457, null element 91) and the making of claddings.
 */
#include "services/core/catalogo.h"

#include "services/core/error_ejecucion.h"

colProducto Productos;

namespace catalogo_detalle {

// The run-time error numbers and texts a keyed collection raises.
void FallarPosicion() {
  throw ErrorEjecucion(9, QStringLiteral("El subíndice está fuera del intervalo"));
}
void FallarClave() {
  throw ErrorEjecucion::ArgumentoNoValido();
}
void FallarClaveRepetida() {
  throw ErrorEjecucion(
      457, QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"));
}
void FallarElementoNulo() {
  throw ErrorEjecucion(91, QStringLiteral("Variable de objeto no establecida"));
}

}  // namespace catalogo_detalle

Revestimiento& colRevestimientos::Add(double Epsilon, const QString& sKey) {
  auto nuevo = std::make_shared<Revestimiento>();
  nuevo->Epsilon = Epsilon;
  // Taken before the move empties nuevo; a repeated sKey throws in Agregar and the new cladding is
  // freed without being added.
  Revestimiento& referencia = *nuevo;
  lista_.Agregar(std::move(nuevo), sKey);
  return referencia;
}
