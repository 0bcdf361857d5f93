// Saving and opening a calculation window through its tagged controls.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "services/core/archivo_calculo.h"
#include "services/core/configuracion.h"
#include "services/core/encriptador.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/servicios_ventana.h"
#include "shell/perdidas_motor.h"
#include "tests/services/data/ventana_prueba_archivo.h"

using namespace ArchivoCalculo;

namespace {

// Opens a file as a window with that engine does: the reader fills the
// engine's losses block, which then goes into the engine.
bool AbrirEnMotor(QWidget* v, const QString& codigo, const QString& ruta, MotorCalculo motor) {
  // An empty optional means the engine carries no losses block.
  std::optional<PerdidasCalculo> perdidas = PerdidasDelMotor(motor);
  // Passing nullptr makes the reader pass over any losses in the file.
  if (!AbrirCalculo(v, codigo, ruta, perdidas ? &*perdidas : nullptr)) return false;
  // The block reaches the engine only after a successful read, so a refused file leaves the engine
  // as it was; the tests check that motor.z is still 3.
  if (perdidas) PonerPerdidasEnMotor(*perdidas, motor);
  return true;
}

// Records every message; one that no test queued an answer for is a failure.
class Mensajes : public MensajesGrabados {
 public:
  // Installs itself as the message service and keeps the previous one to restore on destruction.
  Mensajes() : anterior_(InstalarServicioMensajes(this)) {
    // Unanswered messages are only collected here; cleanup turns them into a failure.
    AlInesperado = [this](const MensajeGrabado& m) { inesperados << m.Texto; };
  }
  ~Mensajes() override { InstalarServicioMensajes(anterior_); }
  QStringList Textos() const {
    QStringList l;
    for (const auto& m : Grabados()) l << m.Texto;
    return l;
  }
  QStringList inesperados;

 private:
  ServicioMensajes* anterior_;
};

// A comma decimal goes with a dot group separator; any other decimal goes with a comma.
void UsarSeparador(QChar decimal) {
  EstablecerRegional({decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')});
}

QString Datos(const QString& nombre) {
  return QStringLiteral(KELVANE_TEST_DATA "/") + nombre;
}

// The controls' state, to tell whether a refused file changed anything.
QStringList Estado(VentanaPruebaArchivo& v) {
  // The text of txtNota is left out of this state; the file leaves it alone.
  return {v.cboUnidad->currentText(),
          v.txtCalibre->text(),
          v.txtTemperaturaI->text(),
          v.txtHi->text(),
          QString::number(v.optHi0->isChecked()),
          QString::number(v.chkCajeado->checkState()),
          v.cboRev->currentText(),
          v.cboAislamiento->currentText(),
          v.panel->text(),
          v.sArchivo()};
}

}  // namespace

class TstArchivoCalculo : public QObject {
  Q_OBJECT

 private slots:
  // User configuration goes to a temporary folder for the whole run.
  void initTestCase() {
    QVERIFY(config_.isValid());
    ConfiguracionUsuario::EstablecerCarpetaConfiguracion(config_.path());
  }
  // Every test starts with a comma decimal, the test catalogue, a fresh message recorder and an
  // empty temporary folder.
  void init() {
    UsarSeparador(QLatin1Char(','));
    CatalogoDePrueba();
    mensajes_ = std::make_unique<Mensajes>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void cleanup() {
    // The list is copied first because reset() destroys the recorder and reinstalls the previous
    // service. The file dialog hook is cleared before the comparison can return early.
    const QStringList inesperados = mensajes_->inesperados;
    mensajes_.reset();
    InstalarDialogoArchivo({});
    QCOMPARE(inesperados, QStringList());
  }

  void idaYVueltaSinPerdidas();
  void idaYVueltaConPerdidas();
  void lineasExactas();
  void otroCodigoNoTocaLaVentana();
  void separadorDelOtroSistema_data();
  void separadorDelOtroSistema();
  void caracterRechazadoNoEscribeNada();
  void fallaLaEscrituraYQuedaElAnterior();
  void valoresImposiblesYArchivoEnorme();
  void nombreQueSaleDeLaCarpeta();
  void guardarCanceladoMantieneCambios();
  void archivosDanados_data();
  void archivosDanados();
  void archivoDeOtroPrograma();
  void productoYaNoRecomendado();
  void lineaDeOrdenes();
  void eliminarDesdeLaVentana();

 private:
  // Fills a window with a calculation that differs from its design state.
  void Rellenar(VentanaPruebaArchivo& v) {
    // Index 1 of the unit is saved and shown as "''".
    v.cboUnidad->setCurrentIndex(1);
    v.txtCalibre->setText(QStringLiteral("4"));
    v.txtTemperaturaI->setText(QStringLiteral("150,5"));
    v.optHi0->setChecked(true);
    v.txtHi->setText(QStringLiteral("1500"));
    v.chkCajeado->setCheckState(Qt::PartiallyChecked);
    v.cboRev->setCurrentIndex(1);
    // Rock wool at index 1 is selected. On opening, the list is refilled from the recommendations
    // for the saved temperature.
    v.cboAislamiento->addItems(
        {QStringLiteral("Espuma elastomérica"), QStringLiteral("Lana de roca")});
    v.cboAislamiento->setCurrentIndex(1);
    // Not among the saved controls, so the text is lost on saving.
    v.txtNota->setText(QStringLiteral("no se guarda"));
  }
  // Saves v as code_Nave in the temporary folder.
  QString Grabar(VentanaPruebaArchivo& v, const MotorCalculo& motor = {}) {
    QStringList nombres, valores;
    // Tagged controls give parallel lists of names and values.
    RecogerControles(&v, nombres, valores);
    // The engine's losses are appended after the controls, only when the engine has a block.
    if (const auto perdidas = PerdidasDelMotor(motor)) RecogerPerdidas(*perdidas, nombres, valores);
    mensajes_->Responder(kRespuestaAceptar);  // "Cálculo grabado."
    // Any result other than Grabado yields an empty path, which callers check.
    if (GrabarCalculo(&v, dir_->path(), QStringLiteral("Nave"), v.Codigo(), nombres, valores) !=
        ResultadoGrabar::Grabado)
      return {};
    return dir_->filePath(v.Codigo() + QStringLiteral("_Nave.norvik"));
  }

  std::unique_ptr<Mensajes> mensajes_;
  std::unique_ptr<QTemporaryDir> dir_;
  QTemporaryDir config_;
};

void TstArchivoCalculo::idaYVueltaSinPerdidas() {
  VentanaPruebaArchivo origen;
  Rellenar(origen);
  const QString ruta = Grabar(origen);
  QVERIFY(!ruta.isEmpty());
  QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("Cálculo grabado."));
  QCOMPARE(origen.sArchivo(), ruta);
  // The panel shows the path, then " - ", then the file's first plain line (see lineasExactas).
  QVERIFY(origen.panel->text().startsWith(ruta + QStringLiteral(" - ")));

  VentanaPruebaArchivo destino;
  destino.txtNota->setText(QStringLiteral("intacta"));
  // An empty engine, so no losses are read.
  QVERIFY(AbrirEnMotor(&destino, QStringLiteral("A2"), ruta, {}));
  QCOMPARE(destino.cboUnidad->currentText(), QStringLiteral("''"));
  QCOMPARE(destino.txtCalibre->text(), QStringLiteral("4"));
  QCOMPARE(destino.txtTemperaturaI->text(), QStringLiteral("150,5"));
  QVERIFY(destino.optHi0->isChecked());
  // The option's handler wrote 2000; the saved value stands.
  QCOMPARE(destino.txtHi->text(), QStringLiteral("1500"));
  QCOMPARE(destino.chkCajeado->checkState(), Qt::PartiallyChecked);
  // Cladding index 1 set in Rellenar reads back as "Chapa pintada".
  QCOMPARE(destino.cboRev->currentText(), QStringLiteral("Chapa pintada"));
  // Refilled from the recommendation for 150,5 ºC: only the rock wool is left.
  QCOMPARE(destino.cboAislamiento->count(), 1);
  QCOMPARE(destino.cboAislamiento->currentText(), QStringLiteral("Lana de roca"));
  QCOMPARE(destino.txtNota->text(), QStringLiteral("intacta"));
  QCOMPARE(destino.sArchivo(), ruta);
  // The panel is rebuilt from the same file, so it matches the saving window.
  QCOMPARE(destino.panel->text(), origen.panel->text());
}

void TstArchivoCalculo::idaYVueltaConPerdidas() {
  VentanaPruebaArchivo origen;
  Rellenar(origen);
  CalculosTuberias tuberia;
  tuberia.z = 12;
  tuberia.Tipo = 3;
  tuberia.Leq = 4.5;
  tuberia.Longitud = 80;
  tuberia.W2 = 3;
  tuberia.B1W3 = 2;
  const QString ruta = Grabar(origen, &tuberia);
  QVERIFY(!ruta.isEmpty());

  VentanaPruebaArchivo destino;
  CalculosTuberias leida;
  // -1 shows whether the reader wrote Tipo at all.
  leida.Tipo = -1;
  QVERIFY(AbrirEnMotor(&destino, QStringLiteral("A2"), ruta, &leida));
  QCOMPARE(leida.z, 12.0);
  QCOMPARE(int(leida.Tipo), 3);
  QCOMPARE(leida.Leq, 4.5);
  QCOMPARE(leida.Longitud, 80.0);
  QCOMPARE(leida.W2, 3.0);
  QCOMPARE(leida.B1W3, 2.0);
  QCOMPARE(destino.txtHi->text(), QStringLiteral("1500"));

  // A wall engine keeps and reads back only the percentage.
  VentanaPruebaArchivo pared(QStringLiteral("B2"));
  CalculosEquipos equipo;
  equipo.z = 7;
  // Only z is set on the equipment engine; the file keeps the percentage it holds.
  const QString rutaB = Grabar(pared, &equipo);
  CalculosEquipos otro;
  VentanaPruebaArchivo destinoB(QStringLiteral("B2"));
  QVERIFY(AbrirEnMotor(&destinoB, QStringLiteral("B2"), rutaB, &otro));
  QCOMPARE(otro.z, 7.0);
  // Opened without an engine, the block is passed over.
  QVERIFY(AbrirEnMotor(&destinoB, QStringLiteral("B2"), rutaB, {}));
}

void TstArchivoCalculo::lineasExactas() {
  VentanaPruebaArchivo v;
  Rellenar(v);
  CalculosTuberias motor;
  motor.z = 10;
  motor.Tipo = 1;
  motor.Leq = 2.25;
  const QString ruta = Grabar(v, &motor);
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lineas = f.readAll().split('\n');
  // Four lines, each ending in CR LF, plus the empty piece after the last LF.
  QCOMPARE(lineas.size(), 5);
  QStringList planas;
  Encriptador enc;
  // A separate Encriptador decodes each line after its CR is removed.
  for (int i = 0; i < 4; ++i) {
    QVERIFY(lineas[i].endsWith('\r'));
    QByteArray l = lineas[i].chopped(1);
    planas << enc.Desencriptar(l);
  }
  QCOMPARE(planas[1], QStringLiteral("A2"));
  // Names and values are joined by "//" and end in "////~". PPDDSS sits in both lists and starts
  // the losses block. txtNota is absent.
  QCOMPARE(planas[2], QStringLiteral("cboUnidad//txtCalibre//txtTemperaturaI//txtHi//optHi//"
                                     "chkCajeado//cboRev//cboAislamiento//PPDDSS//CalcZ//TipoP//"
                                     "CalcLeq//txtLongitud//txtValvulas1//txtValvulas2//"
                                     "txtValvulas3//txtBridasNA1//txtBridasA1//txtBridasNA2//"
                                     "txtBridasA2//txtBridasNA3//txtBridasA3////~"));
  // Values keep the regional comma, as in "150,5" and Leq "2,25". Losses left unset are saved as
  // 0.
  QCOMPARE(planas[3], QStringLiteral("''//4//150,5//1500//0//2//Chapa pintada//Lana de roca//"
                                     "PPDDSS//10//1//2,25//0//0//0//0//0//0//0//0//0//0////~"));
  QVERIFY(v.panel->text().endsWith(QStringLiteral(" - ") + planas[0]));

  // A blank text box is saved blank and opens blank; a non-numeric one is saved as 0.
  v.txtCalibre->setText(QStringLiteral("  "));
  v.txtTemperaturaI->setText(QStringLiteral("abc"));
  QStringList nombres, valores;
  RecogerControles(&v, nombres, valores);
  // Items 1 and 2 are calibre and temperature: a blank text is saved as "", and "abc" as "0".
  QCOMPARE(valores.mid(1, 2), QStringList({"", "0"}));
  mensajes_->Responder(kRespuestaSi);  // over the file saved above
  const QString conBlanco = Grabar(v);
  VentanaPruebaArchivo destino;
  destino.txtCalibre->setText(QStringLiteral("7"));
  QVERIFY(AbrirEnMotor(&destino, QStringLiteral("A2"), conBlanco, {}));
  QCOMPARE(destino.txtCalibre->text(), QString());
  // The "0" saved for "abc" opens as "0".
  QCOMPARE(destino.txtTemperaturaI->text(), QStringLiteral("0"));
}

void TstArchivoCalculo::otroCodigoNoTocaLaVentana() {
  VentanaPruebaArchivo origen;
  Rellenar(origen);
  const QString ruta = Grabar(origen);
  VentanaPruebaArchivo a1(QStringLiteral("A1"));
  // Captured before opening, to prove that a refused file changes nothing.
  const QStringList antes = Estado(a1);
  mensajes_->Responder(kRespuestaAceptar);
  // A file saved under code A2 is refused by an A1 window, with kNoValido under the open title.
  QVERIFY(!AbrirEnMotor(&a1, QStringLiteral("A1"), ruta, {}));
  QCOMPARE(mensajes_->Ultimo()->Texto, kNoValido);
  QCOMPARE(mensajes_->Ultimo()->Titulo, kTituloAbrir);
  QCOMPARE(Estado(a1), antes);
}

void TstArchivoCalculo::separadorDelOtroSistema_data() {
  // Columns: the decimal separator used when saving, the one used when reading, and the text
  // expected in the box.
  QTest::addColumn<QChar>("grabado");
  QTest::addColumn<QChar>("leido");
  QTest::addColumn<QString>("esperado");
  QTest::newRow("de , a .") << QChar(',') << QChar('.') << QStringLiteral("150.5");
  QTest::newRow("de . a ,") << QChar('.') << QChar(',') << QStringLiteral("150,5");
  QTest::newRow("de , a ,") << QChar(',') << QChar(',') << QStringLiteral("150,5");
}

void TstArchivoCalculo::separadorDelOtroSistema() {
  QFETCH(QChar, grabado);
  QFETCH(QChar, leido);
  QFETCH(QString, esperado);
  UsarSeparador(grabado);
  VentanaPruebaArchivo origen;
  origen.txtTemperaturaI->setText(QStringLiteral("150") + grabado + QStringLiteral("5"));
  CalculosTuberias motor;
  motor.Leq = 0.5;
  // Leq 0.5 checks that the losses block follows the separator change as well.
  const QString ruta = Grabar(origen, &motor);

  UsarSeparador(leido);
  VentanaPruebaArchivo destino;
  CalculosTuberias leida;
  QVERIFY(AbrirEnMotor(&destino, QStringLiteral("A2"), ruta, &leida));
  // The text is converted to the reading system's separator, and its value is 150.5 in every row.
  QCOMPARE(destino.txtTemperaturaI->text(), esperado);
  QCOMPARE(modFunciones::ValorDoble(destino.txtTemperaturaI->text()), 150.5);
  QCOMPARE(leida.Leq, 0.5);
}

void TstArchivoCalculo::caracterRechazadoNoEscribeNada() {
  VentanaPruebaArchivo v;
  Rellenar(v);
  const QString ruta = Grabar(v);
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray antes = f.readAll();
  f.close();
  const QString archivoAntes = v.sArchivo();

  // A character the encrypter refuses, put into a saved control.
  v.cboRev->addItem(QStringLiteral("Aluminio ú"));
  v.cboRev->setCurrentIndex(v.cboRev->count() - 1);
  QStringList nombres, valores;
  RecogerControles(&v, nombres, valores);
  // Overwrite is confirmed first; the refusal is reported after it.
  mensajes_->Responder(kRespuestaSi);       // overwrite
  mensajes_->Responder(kRespuestaAceptar);  // the refusal
  QCOMPARE(GrabarCalculo(&v, dir_->path(), QStringLiteral("Nave"), QStringLiteral("A2"), nombres,
                         valores),
           ResultadoGrabar::Seguir);
  QVERIFY(mensajes_->Ultimo()->Texto.startsWith(
      QStringLiteral("Carácter no válido. No se pudo encriptar")));
  // The only "saved" message is the one from the first Grabar.
  QCOMPARE(mensajes_->Textos().count(QStringLiteral("Cálculo grabado.")), 1);
  QVERIFY(f.open(QIODevice::ReadOnly));
  // Neither the file's bytes nor the window's file change.
  QCOMPARE(f.readAll(), antes);
  QCOMPARE(v.sArchivo(), archivoAntes);

  // A new name: nothing appears on disk.
  mensajes_->Responder(kRespuestaAceptar);
  // A new name asks no overwrite question: the single answer goes to the refusal.
  GrabarCalculo(&v, dir_->path(), QStringLiteral("Otra"), QStringLiteral("A2"), nombres, valores);
  QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("A2_Otra.norvik"))));
}

void TstArchivoCalculo::fallaLaEscrituraYQuedaElAnterior() {
  VentanaPruebaArchivo v;
  Rellenar(v);
  {
    // The folder went away while the dialog was open.
    QStringList nombres, valores;
    RecogerControles(&v, nombres, valores);
    mensajes_->Responder(kRespuestaAceptar);
    // The folder "borrada" does not exist. The save fails with an error icon, and the window gets
    // no file.
    QCOMPARE(GrabarCalculo(&v, dir_->filePath(QStringLiteral("borrada")), QStringLiteral("Nave"),
                           QStringLiteral("A2"), nombres, valores),
             ResultadoGrabar::Seguir);
    QVERIFY(mensajes_->Ultimo()->Texto.startsWith(QStringLiteral("No se pudo grabar el cálculo")));
    QCOMPARE(mensajes_->Ultimo()->Icono, kIconoError);
    QVERIFY(v.sArchivo().isEmpty());
  }
  const QString ruta = Grabar(v);
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray antes = f.readAll();
  f.close();
  const QString archivoAntes = v.sArchivo();
  // The disk fills up halfway through the new file (no folder rights: tests may run as root).
  qint64 escritos = -1;
  // The hook writes half the data and reports failure, simulating a full disk.
  InstalarEscritorDatos([&](QIODevice& destino, const QByteArray& datos) -> qint64 {
    escritos = destino.write(datos.left(datos.size() / 2));
    return -1;
  });
  v.txtCalibre->setText(QStringLiteral("999"));
  QStringList nombres, valores;
  RecogerControles(&v, nombres, valores);
  mensajes_->Responder(kRespuestaSi);
  mensajes_->Responder(kRespuestaAceptar);
  const auto r = GrabarCalculo(&v, dir_->path(), QStringLiteral("Nave"), QStringLiteral("A2"),
                               nombres, valores);
  // Removed before any check, so an early return cannot leave the hook for later tests.
  InstalarEscritorDatos({});
  // Part of the data reached some file, yet the original below is intact and is the only file
  // left. So the partial write went to a separate file that was then discarded.
  QVERIFY(escritos > 0);
  QCOMPARE(r, ResultadoGrabar::Seguir);
  QVERIFY(mensajes_->Ultimo()->Texto.startsWith(QStringLiteral("No se pudo grabar el cálculo")));
  QVERIFY(mensajes_->Ultimo()->Texto.endsWith(
      QStringLiteral("El archivo que hubiera con ese nombre no se ha modificado.")));
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), antes);
  f.close();
  // No half-written file is left beside it, and the window still shows the old one.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList({QFileInfo(ruta).fileName()}));
  QCOMPARE(v.sArchivo(), archivoAntes);
  VentanaPruebaArchivo leida;
  QVERIFY(AbrirEnMotor(&leida, QStringLiteral("A2"), ruta, {}));
  // The old calibre of 4 still opens, not the 999 that failed to save.
  QCOMPARE(leida.txtCalibre->text(), QStringLiteral("4"));
}

void TstArchivoCalculo::valoresImposiblesYArchivoEnorme() {
  VentanaPruebaArchivo origen;
  Rellenar(origen);
  QStringList nombres, valores;
  RecogerControles(&origen, nombres, valores);
  CalculosTuberias conPerdidas;
  // The losses block of a default pipe engine is appended, so the losses names exist for the edits
  // below.
  RecogerPerdidas(*PerdidasDelMotor(&conPerdidas), nombres, valores);
  // Each file differs from a good one in one stored value that has no meaning.
  const std::pair<QString, QString> cambios[] = {
      {QStringLiteral("chkCajeado"), QStringLiteral("1e300")},
      {QStringLiteral("chkCajeado"), QStringLiteral("-1e300")},
      {QStringLiteral("optHi"), QStringLiteral("1e300")},
      {QStringLiteral("optHi"), QStringLiteral("0,5")},
      {QStringLiteral("CalcZ"), QStringLiteral("1e400")},
      {QStringLiteral("CalcLeq"), QStringLiteral("1e400")},
      {QStringLiteral("TipoP"), QStringLiteral("1e400")},
  };
  const QString ruta = dir_->filePath(QStringLiteral("A2_Raro.norvik"));
  // Writes raw bytes so the file skips the writer's checks.
  auto escribir = [&](const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
  };
  // Each bad file must be refused with kNoValido, leaving both the window and the engine
  // untouched.
  auto refusado = [&](const char* que) {
    VentanaPruebaArchivo v;
    Rellenar(v);
    CalculosTuberias motor;
    motor.z = 3;
    const QStringList antes = Estado(v);
    mensajes_->Responder(kRespuestaAceptar);
    QVERIFY2(!AbrirEnMotor(&v, QStringLiteral("A2"), ruta, &motor), que);
    QCOMPARE(mensajes_->Ultimo()->Texto, kNoValido);
    QCOMPARE(Estado(v), antes);
    QCOMPARE(motor.z, 3.0);
  };
  for (const auto& [nombre, valor] : cambios) {
    QStringList v = valores;
    // Each edit changes one value of an otherwise good file. 1e300 and -1e300 are out of range for
    // a box or an option, "0,5" is not a whole index, and 1e400 overflows a double.
    const qsizetype i = nombres.indexOf(nombre);
    QVERIFY2(i >= 0, qPrintable(nombre));
    v[i] = valor;
    // Componer builds the file bytes from the first line, the code and the two lists.
    QVERIFY(escribir(*Componer({QStringLiteral("f"), QStringLiteral("A2"), nombres, v},
                               EncriptadorGlobal(), nullptr)));
    refusado(qPrintable(nombre + QLatin1Char('=') + valor));
    // A QVERIFY inside the lambda returns only from the lambda, so the loop stops here on the
    // first failure.
    if (QTest::currentTestFailed()) return;
  }
  // Larger than any calculation: refused, even though it starts as a good one.
  QByteArray enorme = *Componer({QStringLiteral("f"), QStringLiteral("A2"), nombres, valores},
                                EncriptadorGlobal(), nullptr);
  // A good file followed by kTamanoMaximoArchivo extra bytes.
  enorme += QByteArray(kTamanoMaximoArchivo, 'x');
  QVERIFY(escribir(enorme));
  refusado("enorme");
}

void TstArchivoCalculo::nombreQueSaleDeLaCarpeta() {
  VentanaPruebaArchivo v;
  QStringList nombres, valores;
  RecogerControles(&v, nombres, valores);
  QDir(dir_->path()).mkdir(QStringLiteral("sub"));
  const QString sub = dir_->filePath(QStringLiteral("sub"));
  // A parent step, a slash and a name of blanks: each is refused under the save title, and the
  // last gives kSinNombre.
  for (const QString& nombre :
       {QStringLiteral("../Fuera"), QStringLiteral("a/b"), QStringLiteral("   ")}) {
    mensajes_->Responder(kRespuestaAceptar);
    QCOMPARE(GrabarCalculo(&v, sub, nombre, QStringLiteral("A2"), nombres, valores),
             ResultadoGrabar::Seguir);
    QCOMPARE(mensajes_->Ultimo()->Titulo, kTituloGrabar);
  }
  QCOMPARE(mensajes_->Grabados().back().Texto, kSinNombre);
  // Nothing is written in either folder.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
  QCOMPARE(QDir(sub).entryList(QDir::Files), QStringList());
}

void TstArchivoCalculo::guardarCanceladoMantieneCambios() {
  VentanaPruebaArchivo v;
  CalculosTuberias motor;
  motor.z = 5;
  PeticionDialogoArchivo vista;
  QStringList campos;
  // The hook records the request and cancels, as the user would.
  InstalarDialogoArchivo([&](PeticionDialogoArchivo& p) {
    vista = p;
    campos = *p.pCampos;
    return false;  // cancelled
  });
  v.EstablecerCambios(true);
  // With the losses passed in, the dialog's fields include the engine's CalcZ.
  QVERIFY(!modNorvik::GuardarCalculo(&v, QStringLiteral("A2"), PerdidasDelMotor(&motor)));
  // A cancelled save keeps the unsaved-changes flag.
  QVERIFY(v.Cambios());
  QCOMPARE(vista.pAccion, QStringLiteral("G"));
  QCOMPARE(vista.pTipo, QStringLiteral("A2"));
  QVERIFY(campos.contains(QStringLiteral("CalcZ")));

  // An accepting dialog saves and clears the flag.
  InstalarDialogoArchivo([](PeticionDialogoArchivo&) { return true; });
  QVERIFY(modNorvik::GuardarCalculo(&v, QStringLiteral("A2")));
  QVERIFY(!v.Cambios());
}

void TstArchivoCalculo::archivosDanados_data() {
  // Each row names a damaged file in the test data folder; "no existe" is absent on purpose.
  QTest::addColumn<QString>("archivo");
  QTest::newRow("cortado") << QStringLiteral("A2_cortado.norvik");
  QTest::newRow("líneas de un byte") << QStringLiteral("A2_corto.norvik");
  QTest::newRow("opción fuera de rango") << QStringLiteral("A2_indice.norvik");
  QTest::newRow("casilla fuera de rango") << QStringLiteral("A2_casilla.norvik");
  QTest::newRow("Tipo fuera de rango") << QStringLiteral("A2_tipo.norvik");
  QTest::newRow("listas desparejas") << QStringLiteral("A2_listas.norvik");
  QTest::newRow("basura") << QStringLiteral("A2_basura.norvik");
  QTest::newRow("vacío") << QStringLiteral("A2_vacio.norvik");
  QTest::newRow("no existe") << QStringLiteral("A2_no_existe.norvik");
}

void TstArchivoCalculo::archivosDanados() {
  QFETCH(QString, archivo);
  VentanaPruebaArchivo v;
  Rellenar(v);
  CalculosTuberias motor;
  motor.z = 3;
  motor.Tipo = 1;
  const QStringList antes = Estado(v);
  mensajes_->Responder(kRespuestaAceptar);
  QVERIFY(!AbrirEnMotor(&v, QStringLiteral("A2"), Datos(archivo), &motor));
  // Exactly one message, under the open title, with the window and the engine unchanged.
  QCOMPARE(mensajes_->Grabados().size(), size_t(1));
  QCOMPARE(mensajes_->Ultimo()->Titulo, kTituloAbrir);
  QCOMPARE(Estado(v), antes);
  QCOMPARE(motor.z, 3.0);
  QCOMPARE(int(motor.Tipo), 1);
}

void TstArchivoCalculo::archivoDeOtroPrograma() {
  // Written by another program on a "," machine, with a
  // name the window lacks and without some of the window's controls.
  UsarSeparador(QLatin1Char('.'));
  VentanaPruebaArchivo v;
  // The file has no calibre, so the 33 stays.
  v.txtCalibre->setText(QStringLiteral("33"));
  CalculosTuberias motor;
  QVERIFY(AbrirEnMotor(&v, QStringLiteral("A2"), Datos(QStringLiteral("A2_Nave.norvik")), &motor));
  QCOMPARE(v.txtCalibre->text(), QStringLiteral("33"));
  // The file's value reads as "80.5" on a "." system.
  QCOMPARE(v.txtTemperaturaI->text(), QStringLiteral("80.5"));
  QVERIFY(v.optHi0->isChecked());
  QCOMPARE(v.txtHi->text(), QStringLiteral("1200"));
  QCOMPARE(v.chkCajeado->checkState(), Qt::Checked);
  QCOMPARE(v.cboAislamiento->currentText(), QStringLiteral("Espuma elastomérica"));
  QCOMPARE(motor.z, 20.0);
  QCOMPARE(int(motor.Tipo), 2);
  QCOMPARE(motor.Leq, 12.5);
  // The panel shows the file's path followed by " - " and its first plain line.
  QCOMPARE(v.panel->text(),
           Datos(QStringLiteral("A2_Nave.norvik")) + QStringLiteral(" - 14/12/2026 10:05:00"));
}

void TstArchivoCalculo::productoYaNoRecomendado() {
  VentanaPruebaArchivo origen;
  Rellenar(origen);
  origen.txtTemperaturaI->setText(QStringLiteral("50"));
  // The foam is at index 0, saved at 50 ºC.
  origen.cboAislamiento->setCurrentIndex(0);  // the foam, fine at 50 ºC
  const QString ruta = Grabar(origen);
  // The catalogue changed meanwhile: the foam is now for cold lines only.
  Productos.Item(QStringLiteral("Espuma elastomérica")).Recomendaciones.Item(1).Hasta = 20;
  VentanaPruebaArchivo destino;
  QVERIFY(AbrirEnMotor(&destino, QStringLiteral("A2"), ruta, {}));
  // The refilled list holds only the product still recommended, and no saved product is selected
  // (-1).
  QCOMPARE(destino.cboAislamiento->count(), 1);
  QCOMPARE(destino.cboAislamiento->currentIndex(), -1);
}

void TstArchivoCalculo::lineaDeOrdenes() {
  VentanaPruebaArchivo* creada = nullptr;
  // The code before "_" in the file name picks the registered window factory. iniciados records
  // the paths a window was started with.
  RegistrarTipoVentana(QStringLiteral("A10"), [&] { return creada = new VentanaPruebaArchivo; });
  const QString ruta = dir_->filePath(QStringLiteral("A10_Nave de prueba.norvik"));
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();

  // A quoted path opens the same way as the unquoted one below.
  modNorvik::AbrirCalculoInicial(QStringLiteral("\"") + ruta + QStringLiteral("\""));
  QVERIFY(creada);
  QCOMPARE(creada->iniciados, QStringList({ruta}));
  modNorvik::AbrirCalculoInicial(ruta);
  QCOMPARE(creada->iniciados, QStringList({ruta, ruta}));

  // A known code whose window is not built, and a missing file, are both said.
  const QString a4 = dir_->filePath(QStringLiteral("A4_Nave.norvik"));
  QFile g(a4);
  QVERIFY(g.open(QIODevice::WriteOnly));
  g.close();
  mensajes_->Responder(kRespuestaAceptar);
  // A4 is a known code with no window built here, so the file is refused with kNoValido.
  modNorvik::AbrirCalculoInicial(a4);
  QCOMPARE(mensajes_->Ultimo()->Texto, kNoValido);
  mensajes_->Responder(kRespuestaAceptar);
  modNorvik::AbrirCalculoInicial(dir_->filePath(QStringLiteral("A10_Falta.norvik")));
  QVERIFY(mensajes_->Ultimo()->Texto.startsWith(QStringLiteral("No se encuentra")));
  // A folder, even one named like a calculation, is there: it is no calculation file.
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("A10_Carpeta.norvik")));
  mensajes_->Responder(kRespuestaAceptar);
  modNorvik::AbrirCalculoInicial(dir_->filePath(QStringLiteral("A10_Carpeta.norvik")));
  QVERIFY(mensajes_->Ultimo()->Texto.startsWith(
      QStringLiteral("El archivo indicado no es un archivo de cálculo")));
  // An empty argument is silent: the count stays at 3.
  modNorvik::AbrirCalculoInicial(QString());
  QCOMPARE(mensajes_->Grabados().size(), size_t(3));
  delete creada;
}

void TstArchivoCalculo::eliminarDesdeLaVentana() {
  VentanaPruebaArchivo v;
  // A window without a file returns false without asking anything.
  QVERIFY(!modNorvik::EliminarCalculoDeVentana(&v));  // no file: nothing asked
  const QString ruta = Grabar(v);
  // Answering no keeps the file and the window's link to it.
  mensajes_->Responder(kRespuestaNo);
  QVERIFY(!modNorvik::EliminarCalculoDeVentana(&v));
  QVERIFY(QFile::exists(ruta));
  QCOMPARE(mensajes_->Ultimo()->Texto,
           QStringLiteral("¿Desea eliminar definitivamente el cálculo ") + ruta + "?");

  // A file that cannot be removed is reported and the window keeps it.
  QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner);
  // If the probe succeeds, it has already removed the file, hence the else branch.
  if (!QFile(ruta).remove()) {
    mensajes_->Responder(kRespuestaSi);
    mensajes_->Responder(kRespuestaAceptar);
    QVERIFY(!modNorvik::EliminarCalculoDeVentana(&v));
    QVERIFY(mensajes_->Ultimo()->Texto.startsWith(QStringLiteral("No se pudo eliminar")));
    QVERIFY(QFile::exists(ruta));
    // Rights are restored so the real deletion and the temporary folder's cleanup can proceed.
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mensajes_->Responder(kRespuestaSi);
    QVERIFY(modNorvik::EliminarCalculoDeVentana(&v));
    QVERIFY(!QFile::exists(ruta));
  } else {
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mensajes_->Responder(kRespuestaSi);
    QVERIFY(modNorvik::EliminarCalculoDeVentana(&v));  // already gone: as good as deleted
  }
}

QTEST_MAIN(TstArchivoCalculo)
#include "tst_archivo_calculo.moc"
