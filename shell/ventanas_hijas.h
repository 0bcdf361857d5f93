#pragma once
// How the shell's windows enter the main window. The main window gives its
// work area (a QMdiArea); a window placed there becomes a frameless child
// window (ComoVentanaHija of the window kit). Without a work area (tests, or
// before the main window exists) windows stand on their own.
#include <QPointer>
#include <QString>
#include <functional>

class QMdiArea;
class QWidget;

void EstablecerAreaPrincipal(QMdiArea* area);

// Puts the window into the work area, once: frameless (it draws its own title
// bar) or, with bordeNativo, in the work area's own sizeable frame. A window
// that deletes itself on close takes its sub-window with it.
void ColocarVentanaHija(QWidget* ventana, bool bordeNativo = false);
// Places (when needed) and shows the window, maximised when asked.
void MostrarVentanaHija(QWidget* ventana, bool maximizada = false, bool bordeNativo = false);
// Fits a child window whole into the visible work area, at `izquierda` or to
// its right, keeping its place and size where they fit.
void EncajarEnArea(QWidget* ventana, int izquierda = 0);
// Brings the window to the front, makes it the active child and gives it the focus.
void ActivarVentanaHija(QWidget* ventana);
// Brings the window in front of the others without giving it the focus.
void TraerAlFrenteVentanaHija(QWidget* ventana);

// Opens the calculation window of that code as the chooser does: shown in the
// work area and made the active child. nullptr for a kind not built.
class VentanaCalculo;
VentanaCalculo* AbrirVentanaCalculo(const QString& codigo);
// Whether the window is the active one: the active child of the work area, or
// the active top-level window when it stands on its own.
bool EsVentanaActiva(const QWidget* ventana);

// Calls `alActivarse` each time the window becomes the active window: the
// active child of the work area, or the active top-level window when it
// stands on its own.
void AlActivarse(QWidget* ventana, std::function<void()> alActivarse);

// Loading a child window: placed in the work area, centred and entered in the
// window list (CentrarFormulario of the window kit).
void CargarVentanaHija(QWidget* ventana);

// Shows the single instance of a child window: made and loaded when there is
// none (the first time, or after it closed), `alCargar` then run on it; then
// shown and given the focus.
template <typename T, typename AlCargar>
T* MostrarInstanciaUnica(QPointer<T>& instancia, AlCargar alCargar) {
  if (!instancia) {
    instancia = new T;
    CargarVentanaHija(instancia);
    alCargar(instancia.data());
  }
  MostrarVentanaHija(instancia);
  ActivarVentanaHija(instancia);
  return instancia;
}
template <typename T>
T* MostrarInstanciaUnica(QPointer<T>& instancia) {
  return MostrarInstanciaUnica(instancia, [](T*) {});
}
