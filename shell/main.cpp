// Kelvane: the program's start. It puts the real dialogs behind the services
// that windows call, makes the fonts the windows are designed with available,
// registers the calculation windows, and runs the main window's start-up.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>

#include "equipment_steady/registro.h"
#include "equipment_transient/registro_b6.h"
#include "equipment_transient/registro_b7_b8.h"
#include "pipes_steady/registro.h"
#include "pipes_transient/registro_a10.h"
#include "pipes_transient/registro_a11_a12.h"
#include "pipes_transient/registro_a7_a9.h"
#include "services/ui/frm_dlg.h"
#include "services/ui/frm_mensajes.h"
#include "shell/informe.h"
#include "shell/menu_principal.h"

namespace {

// Tahoma, Small Fonts and the other faces the windows name come with the
// system's Wine font package; they are not installed for every program.
void RegistrarFuentes() {
  const QDir carpeta(QStringLiteral("/usr/share/wine/fonts"));
  for (const QString& nombre : carpeta.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(carpeta.filePath(nombre));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvane"));
  RegistrarFuentes();

  InstalarDialogoMensajes();
  InstalarDialogoArchivoReal();
  InstalarDialogosInforme();

  RegistrarVentanasTuberiasEstacionarias();
  RegistrarVentanaA10();
  RegistrarVentanasEquiposEstacionarios();
  RegistrarVentanasA7A9();
  RegistrarVentanasA11A12();
  RegistrarVentanaB6();
  RegistrarVentanasB7B8();

  MenuPrincipal principal;
  principal.Arrancar();
  return app.exec();
}
