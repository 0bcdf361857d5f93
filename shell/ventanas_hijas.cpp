#include "shell/ventanas_hijas.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace {
AnfitrionVentanas& Anfitrion() {
  static AnfitrionVentanas a;
  return a;
}
}  // namespace

void InstalarAnfitrionVentanas(AnfitrionVentanas anfitrion) { Anfitrion() = std::move(anfitrion); }

void MostrarVentanaHija(QWidget* ventana, bool maximizada) {
  if (!ventana) return;
  if (Anfitrion().Mostrar) {
    Anfitrion().Mostrar(ventana, maximizada);
  } else if (maximizada) {
    ventana->showMaximized();
  } else {
    ventana->show();
  }
}

void ActivarVentanaHija(QWidget* ventana) {
  if (!ventana) return;
  if (Anfitrion().Activar) {
    Anfitrion().Activar(ventana);
    return;
  }
  ventana->raise();
  ventana->activateWindow();
  ventana->setFocus();
}

void TraerAlFrenteVentanaHija(QWidget* ventana) {
  if (!ventana) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
    sub->raise();
  else
    ventana->raise();
}
