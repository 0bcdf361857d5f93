/*
 * Builds the documents' paths from the program folder or the configured manuals folder, and opens
 * documents and the site through a replaceable opener. The program folder override and the
 * installed opener are file-level state. An empty override falls back to the executable's folder,
 * and a null opener falls back to the desktop opener defined here.
 */
#include "shell/documentos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "services/core/configuracion.h"
#include "shell/estado_aplicacion.h"

const char* const kDireccionWeb = "https://www.norvik.example/";

namespace {

QString g_carpetaPrograma;

class AbridorEscritorio : public AbridorDocumentos {
 public:
  bool Abrir(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

AbridorEscritorio g_escritorio;
// This file never deletes the installed opener, so whoever installs one keeps it alive while it
// stays installed.
AbridorDocumentos* g_abridor = nullptr;

}  // namespace

QString CarpetaPrograma() {
  return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

void EstablecerCarpetaPrograma(const QString& carpeta) {
  g_carpetaPrograma = carpeta;
}

QString RutaFicha(const QString& carpetaPrograma, const QString& pdf) {
  // The name comes from the catalogue table: keep it inside "Fichas".
  if (pdf.contains(QLatin1String("..")) || pdf.contains(QLatin1Char('/')) ||
      pdf.contains(QLatin1Char('\\')))
    return QString();
  QString nombre = pdf;
  // 'ficha.PDF' is kept as it is; 'ficha' becomes 'ficha.pdf'.
  if (!nombre.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) nombre += QLatin1String(".pdf");
  return QDir(carpetaPrograma).filePath(QStringLiteral("Fichas/") + nombre);
}

QString RutaCapituloNorma(const QString& carpetaPrograma, const QString& capitulo) {
  QString relativa = capitulo;
  // Backslashes become slashes, so 'tuberias\A1.pdf' resolves to a subfolder on any platform.
  relativa.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(carpetaPrograma).filePath(QStringLiteral("Norma/") + relativa);
}

QString RutaManual(const QString& carpetaManuales) {
  return QDir(carpetaManuales).filePath(QStringLiteral("AislamientoTermicoIndustrial.pdf"));
}

QString RutaPeliculaDelegaciones(const QString& carpetaPrograma) {
  return QDir(carpetaPrograma).filePath(QStringLiteral("Delegaciones/delegaciones.swf"));
}

bool ExisteArchivo(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  const QFileInfo info(ruta);
  // exists() alone would also accept a folder.
  return info.exists() && info.isFile();
}

AbridorDocumentos* InstalarAbridorDocumentos(AbridorDocumentos* abridor) {
  AbridorDocumentos* anterior = g_abridor;
  g_abridor = abridor;
  // Returning the previous opener lets a test put it back afterwards.
  return anterior;
}

AbridorDocumentos& AbridorDocumentosActual() {
  return g_abridor ? *g_abridor : g_escritorio;
}

void AbrirEnlaceWeb() {
  AbridorDocumentosActual().Abrir(QUrl(QString::fromLatin1(kDireccionWeb)));
  // The flag is set whether or not the opener succeeded.
  MinimizarAlActivar = true;
}

void AbrirManual() {
  AbridorDocumentosActual().Abrir(QUrl::fromLocalFile(RutaManual(CarpetaManuales())));
}

// A drive letter means nothing here; the user's own "Manuales" folder stands
// in for the usual one.
QString CarpetaManualesPorDefecto() {
  return QDir::home().filePath(QStringLiteral("Manuales"));
}

QString CarpetaManuales() {
  return LeerConfiguracion(kAplicacionNorvik, kSeccionConfig, kClavePathManuales,
                           CarpetaManualesPorDefecto());
}

void GuardarCarpetaManuales(const QString& carpeta) {
  GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClavePathManuales, carpeta);
}
