/*
 * Adapts a QComboBox to the ListaCombo interface used by the catalogue code. A QPointer guards
 * every call, so a destroyed box reads as empty with no selection. Every write except Seleccionar
 * runs with the box's signals blocked.
 */
#include "services/ui/lista_combo.h"

#include <QComboBox>
#include <QSignalBlocker>

ListaDeCombo::ListaDeCombo(QComboBox* combo) : combo_(combo) {}

void ListaDeCombo::Limpiar() {
  if (!combo_) return;
  const QSignalBlocker bloqueo(combo_);
  combo_->clear();
}

void ListaDeCombo::Agregar(const QString& texto, std::int32_t itemData) {
  if (!combo_) return;
  const QSignalBlocker bloqueo(combo_);
  // The prior index is restored because adding to an empty box makes Qt select the new item.
  const int antes = combo_->currentIndex();
  combo_->addItem(texto, itemData);
  combo_->setCurrentIndex(antes);  // the item added is not a choice
}

void ListaDeCombo::Llenar(const QStringList& textos) {
  if (!combo_) return;
  const QSignalBlocker bloqueo(combo_);
  combo_->clear();
  combo_->addItems(textos);
  combo_->setCurrentIndex(-1);  // the items added are not a choice
}

int ListaDeCombo::Cuenta() const {
  return combo_ ? combo_->count() : 0;
}

QString ListaDeCombo::Texto(int indice) const {
  // An index out of range gives an empty string, just as ItemData gives 0.
  return combo_ && indice >= 0 && indice < combo_->count() ? combo_->itemText(indice) : QString();
}

std::int32_t ListaDeCombo::ItemData(int indice) const {
  if (!combo_ || indice < 0 || indice >= combo_->count()) return 0;
  return combo_->itemData(indice).toInt();
}

int ListaDeCombo::Seleccionado() const {
  return combo_ ? combo_->currentIndex() : -1;
}

void ListaDeCombo::Seleccionar(int indice) {
  if (!combo_) return;
  // An index out of range clears the selection to -1. Signals are not blocked here, so
  // currentIndexChanged reaches the window.
  combo_->setCurrentIndex(indice >= 0 && indice < combo_->count() ? indice : -1);
}
