#include "services/core/catalogo.h"

#include "services/core/error_ejecucion.h"

colProducto Productos;

namespace catalogo_detalle {

std::uint64_t HashSinMayusculas(const QString& clave) {
  // FNV-1a over the folded code points. A low surrogate after a high one is
  // folded as the whole code point, as the case-blind compare does.
  std::uint64_t hash = 14695981039346656037ull;
  char16_t anterior = 0;
  for (const QChar c : clave) {
    char32_t codigo = c.unicode();
    if (codigo < 128) {
      // ASCII folds its capitals and nothing else; most keys are ASCII.
      if (codigo >= 'A' && codigo <= 'Z') codigo += 'a' - 'A';
    } else {
      if (QChar::isLowSurrogate(codigo) && QChar::isHighSurrogate(anterior)) {
        codigo = QChar::surrogateToUcs4(anterior, c.unicode());
      }
      codigo = QChar::toCaseFolded(codigo);
    }
    anterior = c.unicode();
    hash = (hash ^ codigo) * 1099511628211ull;
  }
  return hash;
}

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
  Revestimiento& referencia = *nuevo;
  lista_.Agregar(std::move(nuevo), sKey);
  return referencia;
}
