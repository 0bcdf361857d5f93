// Kelvane: the program's start. It puts the real dialogs behind the services
// that windows call, makes the fonts the windows are designed with available,
// registers the calculation windows, and runs the main window's start-up.
#include <QApplication>

#include "app/arranque.h"
#include "shell/menu_principal.h"
#include "app/ventanas_programa.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepararPrograma();

  RegistrarVentanasDelPrograma();

  MenuPrincipal principal;
  principal.Arrancar();
  return app.exec();
}
