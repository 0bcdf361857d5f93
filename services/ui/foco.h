#pragma once
// Where the keys go. Three ideas, each written once:
//   - a box is entered (Tab, Backtab, its letter, a click: its text selected)
//     or given back (after a dialog, a message, a search, another window: its
//     caret and selection as they were);
//   - a window brought forward gets back the control it last had; a window
//     that goes (closed or minimised) with the keys hands them to the one in front;
//   - leaving a box before a command is the box's own routine (DejarCaja,
//     caja_de_texto.h), which the access keys call without moving the focus.
//
// Nothing here waits for the window manager. The control to return to is made
// its window's focus widget at once, which Qt gives the focus whenever that
// window is next activated, whoever activates it; and the window is asked to
// be activated, but only while Kelvane is the active application: a search or
// a dialog that ends while the user is in another program takes nothing from it.
#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <Qt>

class QDialog;
class QLineEdit;
class QWidget;

// Once for the program, at start: boxes given back keep their selection (Qt
// drops it whenever a box loses the focus other than to a dialog or a menu).
void InstalarFoco();

// The focus moves because the user moves it (Tab, Backtab, a letter, a
// click): it enters the box it comes into and leaves the box it goes from.
// Given back, or moved by the program or a dialog, a message or a menu taking
// over, it neither enters nor leaves.
bool EsEntrada(Qt::FocusReason motivo);
// A box entered has its whole text selected, so that what is typed replaces
// it; a click places its caret after the focus, so it is selected again then.
void SeleccionarAlEntrar(QLineEdit* caja, Qt::FocusReason motivo);
// From now on, for the box's life, every entry into it selects its text, in
// whichever window: a click into a box of a window behind enters it before
// its window, brought forward by that click, prepares its boxes.
void EntrarSeleccionando(QLineEdit* caja);

// The first text box of the window's tab order that takes the focus, else its
// first control that does; nullptr when none does.
QWidget* PrimerControl(QWidget* formulario);

// Gives the focus to a control as Tab (or the way given) enters it: a box has
// its whole text selected, also when it had the focus already or its window
// is activated later. For the first box of a window, a box a check names, the
// box an option offers, the control the user went to across a message. The
// box the focus comes from is not left by it: the user left it already, if at
// all, by what made the program move on.
void EntrarEn(QWidget* control, Qt::FocusReason motivo = Qt::TabFocusReason);

// Brings a window forward (its child window in the work area, or the window
// itself) and gives the focus back to `control`, else to the control the
// window last had: a box keeps its caret and selection. A control gone,
// hidden, greyed or taking no focus is passed over, and a window with none
// to go back to is entered as Tab enters it, at its first control
// (PrimerControl), else the window itself. While Kelvane is not the active
// application the window is neither raised nor activated: only its focus
// widget is set, which Qt focuses when the user comes back.
void ActivarVentana(QWidget* formulario, QWidget* control = nullptr);

// What had the focus: the window (a child window's form, or a window of its
// own) and the control. Devolver() makes that window active again with that
// control focused (ActivarVentana), as far as they are still there.
class FocoRecordado {
 public:
  // Takes what has the focus now, in place of what was taken before.
  void Tomar();
  // Takes that control, in its window, as if it had the focus.
  void Tomar(QWidget* control);
  void Devolver() const;

 private:
  QPointer<QWidget> formulario_;
  QPointer<QWidget> control_;
};

// Across a scope (a dialog): the focus taken when made is given back when it ends.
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

// While a window computes, its inputs and commands are greyed so that nothing
// typed, chosen or pressed can reach the calculation; the focus waits on the
// window itself meanwhile. At the end of the scope whatever was enabled
// before is enabled again (controls disabled for their own reasons stay so),
// and the control that had the focus has it again, its text and selection as
// they were, unless the user has gone to another window meanwhile.
class VentanaOcupada {
 public:
  explicit VentanaOcupada(QWidget* ventana);
  ~VentanaOcupada();
  VentanaOcupada(const VentanaOcupada&) = delete;
  VentanaOcupada& operator=(const VentanaOcupada&) = delete;

 private:
  QPointer<QWidget> ventana_;
  FocoRecordado foco_;
  QList<QPointer<QWidget>> apagados_;
};

// Follows the focus in a child window of the work area: the control it last
// had is the one ActivarVentana gives back (the work area forgets it as it
// deactivates the window). When the window closes with the keys in it (also
// while minimised), the child window in front that takes keys becomes the
// active one, with the control it had; with none, the main window takes the
// keys. Once per window; later calls do nothing.
void SeguirFoco(QWidget* ventana);

// A child window that went with the keys left on it (minimised by its title
// bar: the work area leaves its icon the active window; kept minimised by an
// answer to its close) hands them on as a window that closes does.
void CederTeclas(QWidget* formulario);

// A child window just loaded has no control of its own yet (whatever the work
// area focused as it showed it): brought forward, it is entered at its first control.
void OlvidarControl(QWidget* ventana);

// The work area of the child windows. Its Ctrl+Tab and Ctrl+Shift+Tab bring
// the next (previous) child window that takes keys forward, in the order the
// windows were made, with the control it had; the chooser, which answers the
// mouse only, and minimised windows are passed by. A menu or a drop-down list
// in front takes its own keys.
class AreaVentanas : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;

 protected:
  // Qt's work area reads Ctrl+Tab through its filter on the whole program.
  bool eventFilter(QObject* o, QEvent* e) override;
};
