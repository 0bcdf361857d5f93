#pragma once
// How shell windows enter the main window: the main window installs a host
// that places a window in its work area (an MDI child). Without a host (tests,
// or before the main window exists) a window is shown on its own.
#include <functional>

class QWidget;

struct AnfitrionVentanas {
  // Places the window in the work area (once; a window already placed is only
  // shown), maximised when asked, and shows it.
  std::function<void(QWidget* ventana, bool maximizada)> Mostrar;
  // Brings the window to the front and gives it the focus.
  std::function<void(QWidget* ventana)> Activar;
};

void InstalarAnfitrionVentanas(AnfitrionVentanas anfitrion);
// Shows a window as a child of the main window.
void MostrarVentanaHija(QWidget* ventana, bool maximizada = false);
// Brings a child window to the front and gives it the focus.
void ActivarVentanaHija(QWidget* ventana);
// Brings a child window in front of the others without giving it the focus.
void TraerAlFrenteVentanaHija(QWidget* ventana);
