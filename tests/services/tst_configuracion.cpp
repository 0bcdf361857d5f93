// The per-user settings store: names compared without regard to letter case,
// defaults for what is missing, and nothing written outside the folder given.
#include <QTemporaryDir>
#include <QtTest>

#include "services/core/configuracion.h"

class TstConfiguracion : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a new temporary folder, so no value written by one test is seen by the next;
  // reset destroys the previous QTemporaryDir, which deletes its folder.
  void init() {
    dir_.reset(new QTemporaryDir);
    // The call returns the folder in use before, kept here so cleanup can put it back.
    anterior_ = ConfiguracionUsuario::EstablecerCarpetaConfiguracion(dir_->path());
  }
  // Restoring the earlier folder leaves the store pointed where it was before this test.
  void cleanup() { ConfiguracionUsuario::EstablecerCarpetaConfiguracion(anterior_); }

  void ElStoreVaALaCarpetaIndicada() {
    QVERIFY(GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveDirDlg, "/datos/calc"));
    // Whatever folder is set, the store's file inside it has this fixed name.
    QCOMPARE(ConfiguracionUsuario::Actual().Archivo(), dir_->filePath("kelvane.ini"));
    QVERIFY(QFile::exists(dir_->filePath("kelvane.ini")));
  }

  void NombresSinDistinguirMayusculas_data() {
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("clave");
    QTest::newRow("igual") << "NORVIK"
                           << "Config"
                           << "Calibre";
    QTest::newRow("aplicacion") << "Norvik"
                                << "Config"
                                << "Calibre";
    QTest::newRow("seccion") << "NORVIK"
                             << "CONFIG"
                             << "Calibre";
    QTest::newRow("clave") << "norvik"
                           << "config"
                           << "cALIBRE";
  }
  void NombresSinDistinguirMayusculas() {
    QFETCH(QString, app);
    QFETCH(QString, seccion);
    QFETCH(QString, clave);
    // The value is always written with one spelling; the row's spelling is then used to read it
    // back and to overwrite it.
    GuardarConfiguracion("NORVIK", "Config", "Calibre", "1");
    QCOMPARE(LeerConfiguracion(app, seccion, clave, "0"), QString("1"));
    // Writing under another spelling replaces the value instead of adding a twin.
    GuardarConfiguracion(app, seccion, clave, "0");
    QCOMPARE(LeerConfiguracion("NORVIK", "Config", "Calibre", "x"), QString("0"));
    QSettings s(ConfiguracionUsuario::Actual().Archivo(), QSettings::IniFormat);
    // The raw INI file has a single top-level group spelled as first written, so the later write
    // under another case reused it.
    QCOMPARE(s.childGroups(), QStringList{"NORVIK"});
  }

  void LoQueFaltaDaElValorPorDefecto() {
    QCOMPARE(LeerConfiguracion("NORVIK", "Config", "PathManuales", "C:\\Manuales"),
             QString("C:\\Manuales"));
    GuardarConfiguracion("NORVIK", "Config", "DirDlg", "/tmp");
    QCOMPARE(LeerConfiguracion("NORVIK", "Otra", "DirDlg", "def"), QString("def"));
    QCOMPARE(LeerConfiguracion("OTRA", "Config", "DirDlg", "def"), QString("def"));
    // An empty key name finds nothing and yields the default.
    QCOMPARE(LeerConfiguracion("NORVIK", "Config", "", "def"), QString("def"));
  }

  void TextosSeGuardanTalCual() {
    // Backslashes, inner and edge blanks, commas, "=" and ";" all have meaning in INI syntax; each
    // must come back unchanged.
    const QStringList valores{"C:\\Manuales", "/home/u/Mis cálculos", "a,b", " 2 ", "a=b;c"};
    for (const QString& v : valores) {
      GuardarConfiguracion("NORVIK", "Config", "PathManuales", v);
      QCOMPARE(LeerConfiguracion("NORVIK", "Config", "PathManuales"), v);
    }
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString anterior_;
};

QTEST_MAIN(TstConfiguracion)
#include "tst_configuracion.moc"
