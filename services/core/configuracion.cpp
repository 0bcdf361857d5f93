/*
 * Reads, writes and deletes texts in one INI file through QSettings, opening a fresh QSettings on
 * each call. Every call first looks up the stored spelling of application, section and key without
 * regard to letter case, so a hand-edited file with other casing keeps one entry per name. The
 * file lives in the user's configuration folder unless a test has fixed another folder, which
 * Actual consults on each call.
 */
#include "services/core/configuracion.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Folder set by EstablecerCarpetaConfiguracion; empty means the user's own. A function-local
// static, so it exists before any caller uses it.
QString& CarpetaFijada() {
  static QString carpeta;
  return carpeta;
}

QString CarpetaUsuario() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/kelvane");
}

// The stored spelling of a name, compared without regard to letter case.
QString Coincidente(const QStringList& nombres, const QString& buscado) {
  // The first stored name that matches wins; empty when none does, which callers read as not
  // stored.
  for (const QString& n : nombres) {
    if (n.compare(buscado, Qt::CaseInsensitive) == 0) return n;
  }
  return {};
}

// The stored spellings of application, section and key; those not stored yet
// take the caller's. Returns the full settings key.
QString ClaveReal(QSettings& s, const QString& aplicacion, const QString& seccion,
                  const QString& clave, bool* existe) {
  *existe = false;
  // existe turns true only when all three levels are found; each beginGroup is closed again so s
  // is left at its root.
  QString app = Coincidente(s.childGroups(), aplicacion);
  QString sec, key;
  if (!app.isEmpty()) {
    s.beginGroup(app);
    sec = Coincidente(s.childGroups(), seccion);
    if (!sec.isEmpty()) {
      s.beginGroup(sec);
      key = Coincidente(s.childKeys(), clave);
      *existe = !key.isEmpty();
      s.endGroup();
    }
    s.endGroup();
  }
  // Example: stored Norvik/Config and asked NORVIK/CONFIG/Calibre gives Norvik/Config/Calibre, so
  // Guardar adds to the existing group instead of making a second one that differs only in case.
  if (app.isEmpty()) app = aplicacion;
  if (sec.isEmpty()) sec = seccion;
  if (key.isEmpty()) key = clave;
  return app + QLatin1Char('/') + sec + QLatin1Char('/') + key;
}

// Blank or whitespace-only names make Leer return the default, Guardar return false and Borrar do
// nothing.
bool NombresValidos(const QString& a, const QString& s, const QString& c) {
  return !a.trimmed().isEmpty() && !s.trimmed().isEmpty() && !c.trimmed().isEmpty();
}

}  // namespace

ConfiguracionUsuario::ConfiguracionUsuario(const QString& archivo) : archivo_(archivo) {}

QString ConfiguracionUsuario::Leer(const QString& aplicacion, const QString& seccion,
                                   const QString& clave, const QString& porDefecto) const {
  if (!NombresValidos(aplicacion, seccion, clave)) return porDefecto;
  QSettings s(archivo_, QSettings::IniFormat);
  bool existe = false;
  const QString ruta = ClaveReal(s, aplicacion, seccion, clave, &existe);
  if (!existe) return porDefecto;
  const QVariant v = s.value(ruta);
  // An unquoted comma in a hand-edited file makes a list; the text is the whole line.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
  return v.toString();
}

bool ConfiguracionUsuario::Guardar(const QString& aplicacion, const QString& seccion,
                                   const QString& clave, const QString& valor) {
  if (!NombresValidos(aplicacion, seccion, clave)) return false;
  // The folder may not exist before the first save.
  QDir().mkpath(QFileInfo(archivo_).absolutePath());
  QSettings s(archivo_, QSettings::IniFormat);
  bool existe = false;
  s.setValue(ClaveReal(s, aplicacion, seccion, clave, &existe), valor);
  // sync writes now, so status reports a failed write to the caller.
  s.sync();
  return s.status() == QSettings::NoError;
}

void ConfiguracionUsuario::Borrar(const QString& aplicacion, const QString& seccion,
                                  const QString& clave) {
  if (!NombresValidos(aplicacion, seccion, clave)) return;
  QSettings s(archivo_, QSettings::IniFormat);
  bool existe = false;
  const QString ruta = ClaveReal(s, aplicacion, seccion, clave, &existe);
  if (existe) {
    s.remove(ruta);
    s.sync();
  }
}

ConfiguracionUsuario ConfiguracionUsuario::Actual() {
  const QString carpeta = CarpetaFijada().isEmpty() ? CarpetaUsuario() : CarpetaFijada();
  return ConfiguracionUsuario(carpeta + QStringLiteral("/kelvane.ini"));
}

QString ConfiguracionUsuario::EstablecerCarpetaConfiguracion(const QString& carpeta) {
  const QString anterior = CarpetaFijada();
  CarpetaFijada() = carpeta;
  return anterior;
}

QString LeerConfiguracion(const QString& aplicacion, const QString& seccion, const QString& clave,
                          const QString& porDefecto) {
  return ConfiguracionUsuario::Actual().Leer(aplicacion, seccion, clave, porDefecto);
}

bool GuardarConfiguracion(const QString& aplicacion, const QString& seccion, const QString& clave,
                          const QString& valor) {
  return ConfiguracionUsuario::Actual().Guardar(aplicacion, seccion, clave, valor);
}
