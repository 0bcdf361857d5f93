#include "app/arranque.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "services/ui/frm_dlg.h"
#include "services/ui/frm_mensajes.h"
#include "shell/artes.h"
#include "shell/informe.h"

// Tahoma, Small Fonts and the other faces the windows name come with the
// system's Wine font package; they are not installed for every program.
// That package's Tahoma Bold draws strokes no heavier than its regular face,
// so "&Calcular" and the results would read as plain text: left out, the
// regular face is drawn emboldened, which reads bold.
void RegistrarFuentesDelPrograma() {
  const QDir carpeta(QStringLiteral("/usr/share/wine/fonts"));
  for (const QString& nombre : carpeta.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    if (nombre != QLatin1String("tahomabd.ttf"))
      QFontDatabase::addApplicationFont(carpeta.filePath(nombre));
}

bool InstalarTraduccionesQt(const QString& carpeta) {
  auto* traductor = new QTranslator(qApp);
  const QString donde =
      carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
  if (traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                      QStringLiteral("_"), donde)) {
    return QCoreApplication::installTranslator(traductor);
  }
  delete traductor;
  return false;
}

void InstalarIconoPrograma() {
  QIcon icono;
  for (const int lado : {16, 24, 32, 48, 64, 128}) icono.addPixmap(artes::Icono(lado));
  QApplication::setWindowIcon(icono);
}

void PrepararPrograma() {
  QApplication::setApplicationName(QStringLiteral("Kelvane"));
  InstalarIconoPrograma();
  InstalarTraduccionesQt();
  RegistrarFuentesDelPrograma();

  InstalarDialogoMensajes();
  InstalarDialogoArchivoReal();
  InstalarDialogosInforme();
}
