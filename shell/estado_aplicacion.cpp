#include "shell/estado_aplicacion.h"

QString CapituloNorma;
bool MinimizarAlActivar = false;

void TiraEstado::Escribir(int indice, const QString& texto) {
  if (indice == 0) {
    prefijo_ = texto;
  } else if (indice == 1) {
    // The prefix is joined when the shown text changes: writing the text
    // already shown changes nothing, even after a new prefix.
    if (texto == texto_) return;
    // An empty prefix begins every text, so nothing is joined then.
    texto_ = texto;
    if (!texto_.isEmpty() && !texto_.startsWith(prefijo_))
      texto_ = prefijo_ + QStringLiteral("  -  ") + texto_;
  } else {
    return;
  }
  if (AlCambiar) AlCambiar();
}

QString TiraEstado::Texto(int indice) const {
  return indice == 0 ? prefijo_ : indice == 1 ? texto_ : QString();
}

TiraEstado& TiraPrincipal() {
  static TiraEstado tira;
  return tira;
}

void EstablecerLblCalculo(int indice, const QString& texto) {
  TiraPrincipal().Escribir(indice, texto);
}

QString LblCalculo(int indice) {
  return TiraPrincipal().Texto(indice);
}
