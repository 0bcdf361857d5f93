#pragma once
// Where the keys go once something else has had them. A modal dialog, a
// message, a search that greys a window or a child window that closes takes
// the focus from the control the user was typing into, and nothing gives it
// back by itself: a window manager may activate no window when a dialog
// closes, and a control that was disabled has lost its focus for good. Every
// dialog, greying and closing child window goes through these, so the user
// can go on typing where he was.
#include <QPointer>

class QDialog;
class QMdiSubWindow;
class QWidget;

// What had the focus: the active window, the child window of the work area
// the focus is in and the control that has it. Devolver() makes them active
// and focused again, as far as they are still there: a control gone, hidden or
// disabled meanwhile leaves the focus to the first control of its child window
// (PrimerControl).
class FocoRecordado {
 public:
  // Takes what has the focus now, in place of what was taken before.
  void Tomar();
  // Takes that control, in its window, as if it had the focus.
  void Tomar(QWidget* control);
  void Devolver() const;
  // The control it gives the focus back to.
  QWidget* Control() const { return control_; }

 private:
  void DevolverAhora() const;

  QPointer<QWidget> ventana_;
  QPointer<QMdiSubWindow> hija_;
  QPointer<QWidget> control_;
};

// Across a scope (a dialog, a search that greys a window): the focus taken
// when made is given back when it ends. Made before the window is greyed, it
// gives back after the window is enabled again.
class ConservarFoco {
 public:
  ConservarFoco() { foco_.Tomar(); }
  ~ConservarFoco() { foco_.Devolver(); }
  ConservarFoco(const ConservarFoco&) = delete;
  ConservarFoco& operator=(const ConservarFoco&) = delete;

 private:
  FocoRecordado foco_;
};

// Shows a modal dialog and waits until it has closed (QDialog::exec); then the
// window and control that had the focus before have it again.
int EjecutarModal(QDialog& dialogo);

// When the window (a child window of the work area, or a window of its own)
// closes while the focus is in it, the focus goes back to the control that had
// it before it last came into the window. Once per window; later calls do nothing.
void DevolverFocoAlCerrar(QWidget* ventana);
