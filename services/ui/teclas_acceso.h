#pragma once
// The underlined letters (Alt+letter) of the window in front. Qt weighs the
// letters of a child window of the work area against the main menu's as
// equals, so Alt+A would open the menu's "&Acerca de..." rather than the
// window's "&Abrir". With TeclasDeAcceso installed, the window that holds the
// focus (a child window or a dialog) answers its own letters first; a letter
// it does not have goes on to the main menu.
//   - one enabled, visible button of that letter: pressed as a click presses
//     it, the box the focus is in left first (DejarCaja: its check and leave
//     rules run, a refusal stops the press); a command is pressed with the
//     keys still in the box, which it gives back there after its dialog or search;
//   - several: the focus moves to the next of them, as Qt does for a letter
//     two buttons share;
//   - held down, the letter acts once.
#include <QObject>

class QWidget;

class TeclasDeAcceso : public QObject {
 public:
  using QObject::QObject;
  // Watches every key of the program until `dueno` (its parent) goes; also
  // installs what keeps a box's selection (InstalarFoco).
  static void Instalar(QObject* dueno);

  // The form whose letters come first: the window the focus is in, when it is
  // a child window of the work area or a dialog; nullptr on the main window.
  static QWidget* FormularioAlFrente();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};
