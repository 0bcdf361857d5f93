/*
 * Keeps the items in a vector, checks every index it reads, and logs each selection in Avisos so
 * that tests can see what a window would have been told.
 */
#include "services/core/lista.h"

void ListaEnMemoria::Limpiar() {
  items_.clear();
  seleccionado_ = -1;
}

void ListaEnMemoria::Agregar(const QString& texto, std::int32_t itemData) {
  items_.push_back({texto, itemData});
}

void ListaEnMemoria::Llenar(const QStringList& textos) {
  Limpiar();
  for (const QString& texto : textos) Agregar(texto);
}

QString ListaEnMemoria::Texto(int indice) const {
  return indice >= 0 && indice < Cuenta() ? items_[indice].texto : QString();
}

std::int32_t ListaEnMemoria::ItemData(int indice) const {
  return indice >= 0 && indice < Cuenta() ? items_[indice].itemData : 0;
}

void ListaEnMemoria::Seleccionar(int indice) {
  // An index out of range clears the selection and is logged as -1.
  seleccionado_ = indice >= 0 && indice < Cuenta() ? indice : -1;
  Avisos.push_back(seleccionado_);
}
