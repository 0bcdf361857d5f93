/*
 * Disables, for a VentanaOcupada's lifetime, every enabled line edit, list and button of a window,
 * and re-enables just those on destruction. A list's inner box is skipped because the list covers
 * it.
 */
#include "equipment_steady/ventana_ocupada.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

VentanaOcupada::VentanaOcupada(QWidget* ventana) {
  if (!ventana) return;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    const bool entradaOComando = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QAbstractButton*>(w);
    // A box inside a list belongs to the list.
    if (!entradaOComando || !w->isEnabled() || qobject_cast<QComboBox*>(w->parentWidget()))
      continue;
    w->setEnabled(false);
    apagados_.append(w);
  }
}

VentanaOcupada::~VentanaOcupada() {
  // QPointer becomes null when a control is destroyed during the busy scope, so such a control is
  // skipped rather than touched.
  for (const QPointer<QWidget>& w : apagados_)
    if (w) w->setEnabled(true);
}
