#include "services/ui/formularios.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

#include "services/ui/ventanas.h"

namespace {

// Sets an option button either way, also clearing the chosen one of its group
// (Qt keeps an exclusive group's choice unless told otherwise).
void FijarOpcion(QAbstractButton* boton, bool valor) {
  if (boton->isChecked() == valor) return;
  if (valor) {
    boton->setChecked(true);
    return;
  }
  const bool exclusivo = boton->autoExclusive();
  boton->setAutoExclusive(false);
  boton->setChecked(false);
  boton->setAutoExclusive(exclusivo);
}

}  // namespace

namespace modFunciones {

void LimpiarFormulario(QWidget* ventana) {
  if (!ventana) return;
  const QList<ControlVentana> controles = ControlesVentana(ventana);
  QList<QPointer<QWidget>> vivos;
  for (const ControlVentana& c : controles) vivos << c.Control;
  for (qsizetype i = 0; i < controles.size(); ++i) {
    // A handler run by an earlier change may have removed a control.
    if (!vivos[i]) continue;
    const ControlVentana& c = controles[i];
    switch (c.Tipo) {
      case TipoControl::CajaTexto: FijarTextoControl(c.Control, QString()); break;
      case TipoControl::Casilla:
        static_cast<QCheckBox*>(c.Control)->setCheckState(Qt::Unchecked);
        break;
      case TipoControl::Combo: {
        auto* combo = static_cast<QComboBox*>(c.Control);
        if (combo->count() > 0) combo->setCurrentIndex(0);
        break;
      }
      case TipoControl::Opcion: {
        auto* boton = static_cast<QAbstractButton*>(c.Control);
        if (c.Indice < 0) break;  // an option outside any array belongs to no group to reset
        if (c.Nombre == QLatin1String("optIncluyen")) {
          if (c.Indice == 1) FijarOpcion(boton, true);
        } else {
          FijarOpcion(boton, c.Indice == 0);
        }
        break;
      }
      default: break;
    }
  }
  FijarCambios(ventana, false);
}

std::int16_t OpcionSeleccionada(const QList<QWidget*>& grupo) {
  for (QWidget* w : grupo) {
    auto* boton = qobject_cast<QAbstractButton*>(w);
    if (boton && boton->isChecked()) return static_cast<std::int16_t>(IndiceControl(w));
  }
  return -1;
}

std::int16_t OpcionSeleccionada(QWidget* ventana, const QString& grupo) {
  return OpcionSeleccionada(ArrayControles(ventana, grupo));
}

}  // namespace modFunciones
