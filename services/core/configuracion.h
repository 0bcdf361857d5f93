#pragma once
// The per-user settings store: one INI file in the user's configuration folder
// holding "application / section / key = value" texts. Application, section and
// key are compared without regard to letter case ("NORVIK" and "Norvik" are one
// application); a missing value reads as the default the caller gives.
#include <QString>

// What the program keeps.
inline const QString kAplicacionNorvik = QStringLiteral("NORVIK");
inline const QString kSeccionConfig = QStringLiteral("Config");
inline const QString kClavePathManuales = QStringLiteral("PathManuales");
inline const QString kClaveCalibre = QStringLiteral("Calibre");
inline const QString kClaveDirDlg = QStringLiteral("DirDlg");

class ConfiguracionUsuario {
 public:
  // The store kept in that INI file.
  explicit ConfiguracionUsuario(const QString& archivo);

  QString Leer(const QString& aplicacion, const QString& seccion, const QString& clave,
               const QString& porDefecto = QString()) const;
  // False when the file could not be written.
  bool Guardar(const QString& aplicacion, const QString& seccion, const QString& clave,
               const QString& valor);
  void Borrar(const QString& aplicacion, const QString& seccion, const QString& clave);

  const QString& Archivo() const { return archivo_; }

  // The store of this user: <configuration folder>/kelvane/kelvane.ini, or the
  // same file name in the folder given to EstablecerCarpetaConfiguracion.
  static ConfiguracionUsuario Actual();
  // Points the store at another folder (tests); empty restores the user's own.
  // Returns the folder in force before.
  static QString EstablecerCarpetaConfiguracion(const QString& carpeta);

 private:
  QString archivo_;
};

// Shortcuts on the current store.
QString LeerConfiguracion(const QString& aplicacion, const QString& seccion, const QString& clave,
                          const QString& porDefecto = QString());
bool GuardarConfiguracion(const QString& aplicacion, const QString& seccion, const QString& clave,
                          const QString& valor);
