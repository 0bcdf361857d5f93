// The print options: title sample, annotations kept beside the calculation,
// copies and chapter of the standard printed into a PDF, and the refusals.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "services/core/mensajes.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventana_calculo.h"
#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_imprimir.h"
#include "shell/informe.h"
#include "tests/shell/informe_prueba.h"

namespace {

// A calculation window with a label and a text box.
class VentanaPrueba : public VentanaCalculo {
 public:
  // The text box holds 114,3, which the print tests later search for in the pages of the written
  // PDF.
  VentanaPrueba() {
    setObjectName(QStringLiteral("frmCalculoA2"));
    resize(600, 400);
    auto* l = new QLabel(QStringLiteral("Diámetro de la tubería:"), this);
    l->setObjectName(QStringLiteral("Label3"));
    l->setGeometry(10, 40, 180, 20);
    auto* t = new QLineEdit(QStringLiteral("114,3"), this);
    t->setObjectName(QStringLiteral("txtCalibre"));
    t->setGeometry(200, 40, 80, 20);
  }
  QString Codigo() const override { return QStringLiteral("A2"); }
  void Inicia(const QString&) override {}
};

template <class T>
T* Hijo(QWidget& d, const char* nombre) {
  return d.findChild<T*>(QString::fromLatin1(nombre));
}

// An unreadable file yields a marker instead of an empty array, so a missing file never matches
// expected content, including empty content.
QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small chapter of the standard of two pages.
void EscribirCapitulo(const QString& ruta) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QPdfWriter w(ruta);
  QPainter p(&w);
  p.drawText(QPointF(200, 200), QStringLiteral("Capitulo uno"));
  w.newPage();
  p.drawText(QPointF(200, 200), QStringLiteral("Capitulo dos"));
}

}  // namespace

class TstImprimir : public QObject {
  Q_OBJECT

 private:
  // The message recorder, the temporary program folder, the calculation window and the calculation
  // object are all shared by every test. init resets whatever each test changes.
  MensajesQtTest mensajes_;
  QTemporaryDir dir_;
  VentanaPrueba ventana_;
  CalculosTuberias clc_;

  QString Calculo() const { return dir_.filePath(QStringLiteral("A2_Caldera.norvik")); }
  // The annotations are expected beside the calculation, named from its base name plus Com with a
  // .cc extension: A2_Caldera.norvik gives A2_CalderaCom.cc.
  QString Anotaciones() const { return dir_.filePath(QStringLiteral("A2_CalderaCom.cc")); }
  QString Informes() const { return dir_.filePath(QStringLiteral("informes")); }

  // The names are sorted, so comparisons against a fixed list do not depend on the order of the
  // file system.
  QStringList Pdfs() const {
    return QDir(Informes()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  }

 private slots:
  // Printing goes to PDF files in the reports folder. Captions 0 and 1 are set here because every
  // dialog builds its title sample from them.
  void initTestCase() {
    mensajes_.Instalar();
    EstablecerDestinoImpresion(DestinoImpresion::Pdf);
    QDir().mkpath(Informes());
    EstablecerCarpetaInformes(Informes());
    EstablecerCarpetaPrograma(dir_.path());
    EstablecerLblCalculo(0, QStringLiteral("TUBERÍAS"));
    EstablecerLblCalculo(
        1, QStringLiteral("Espesor para obtener unas pérdidas energéticas determinadas"));
  }
  void cleanupTestCase() {
    mensajes_.Quitar();
    EstablecerCarpetaInformes(QString());
    EstablecerCarpetaPrograma(QString());
  }
  // The calculation file is re-attached because some tests clear it. Annotations, earlier PDFs and
  // the chapter path are removed so that each test starts empty.
  void init() {
    mensajes_.Reiniciar();
    ventana_.EstablecerArchivo(Calculo());
    QFile::remove(Anotaciones());
    for (const QString& f : Pdfs()) QFile::remove(QDir(Informes()).filePath(f));
    CapituloNorma.clear();
  }
  // Any message shown without a queued answer fails the test that caused it.
  void cleanup() { QVERIFY2(!mensajes_.Inesperado(), "a message nobody expected was shown"); }

  // The title sample is caption 0, two spaces, a dash, two spaces and caption 1. Checking
  // chkTitulo appends the calculation's name in brackets: A2_Caldera.norvik gives " [Caldera]",
  // and with no file the brackets stay empty.
  void titleSample() {
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    const QString caption =
        QStringLiteral("TUBERÍAS  -  Espesor para obtener unas pérdidas energéticas determinadas");
    QCOMPARE(d.Titulo(), caption);
    Hijo<QCheckBox>(d, "chkTitulo")->setChecked(true);
    QCOMPARE(d.Titulo(), caption + QStringLiteral(" [Caldera]"));
    Hijo<QCheckBox>(d, "chkTitulo")->setChecked(false);
    QCOMPARE(d.Titulo(), caption);
    d.Cancelar();

    ventana_.EstablecerArchivo(QString());
    frmImprimir nuevo(&ventana_, &clc_, QStringLiteral("A2"));
    Hijo<QCheckBox>(nuevo, "chkTitulo")->setChecked(true);
    QCOMPARE(nuevo.Titulo(), caption + QStringLiteral(" []"));
    nuevo.Cancelar();
  }

  // The comment box is enabled only while chkComentario is checked, yet the text is saved on
  // Cancelar even after the box is unchecked. It is written with CRLF line ends, a trailing CRLF,
  // and á stored as the single byte E1.
  void annotationsSavedOnEveryCloseAndShownGreyed() {
    {
      frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
      QVERIFY(!Hijo<QPlainTextEdit>(d, "txtComentario")->isEnabled());
      Hijo<QCheckBox>(d, "chkComentario")->setChecked(true);
      QVERIFY(Hijo<QPlainTextEdit>(d, "txtComentario")->isEnabled());
      Hijo<QPlainTextEdit>(d, "txtComentario")
          ->setPlainText(QStringLiteral("Tramo norte, \nválvulas"));
      Hijo<QCheckBox>(d, "chkComentario")->setChecked(false);
      d.Cancelar();
    }
    QCOMPARE(Contenido(Anotaciones()), QByteArray("Tramo norte, \r\nv\xE1lvulas\r\n"));
    // On each of two reopenings the saved text is loaded into a greyed box, and closing through
    // the title bar saves it again with the same bytes.
    for (int vez = 0; vez < 2; ++vez) {
      frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
      auto* caja = Hijo<QPlainTextEdit>(d, "txtComentario");
      QCOMPARE(caja->toPlainText(), QStringLiteral("Tramo norte, \nválvulas"));
      QVERIFY(!caja->isEnabled());
      d.show();
      QVERIFY(QTest::qWaitForWindowExposed(&d));
      d.close();  // the title bar's way
    }
    QCOMPARE(Contenido(Anotaciones()), QByteArray("Tramo norte, \r\nv\xE1lvulas\r\n"));
  }

  // With no calculation file there is nowhere beside it to save, so no .cc file appears.
  void neverSavedCalculationWritesNothing() {
    ventana_.EstablecerArchivo(QString());
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    Hijo<QPlainTextEdit>(d, "txtComentario")->setPlainText(QStringLiteral("perdida"));
    d.Cancelar();
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*.cc")}, QDir::Files), QStringList());
  }

  // Δ cannot be written in the code page of the annotations file. Cancelar therefore shows exactly
  // one message that names the character, keeps the dialog and the box usable, and writes no file.
  void characterOutsideTheCodePageKeepsTheDialogOpen() {
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* caja = Hijo<QPlainTextEdit>(d, "txtComentario");
    caja->setPlainText(QStringLiteral("Δp medido"));
    mensajes_.Responder(kRespuestaAceptar);
    d.Cancelar();
    QVERIFY(d.isVisible());
    QVERIFY(caja->isEnabled());
    QCOMPARE(mensajes_.Grabados().size(), size_t(1));
    QVERIFY(mensajes_.Grabados()[0].Texto.contains(QStringLiteral("Δ")));
    QVERIFY(!QFile::exists(Anotaciones()));

    // Printing is refused the same way, before any page.
    Hijo<QLineEdit>(d, "txtNumCopias")->setText(QStringLiteral("1"));
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();
    QVERIFY(d.isVisible());
    QCOMPARE(Pdfs(), QStringList());

    // Once the text is representable, the same Cancelar closes the dialog and saves it.
    caja->setPlainText(QStringLiteral("Dp medido"));
    d.Cancelar();
    QVERIFY(!d.isVisible());
    QCOMPARE(Contenido(Anotaciones()), QByteArray("Dp medido\r\n"));
  }

  void copiesAndChapterIntoOnePdf() {
    CapituloNorma = QStringLiteral("tuberias\\A2.pdf");
    // The backslash chapter path is resolved under the program folder, and a two-page chapter is
    // written there.
    EscribirCapitulo(RutaCapituloNorma(dir_.path(), CapituloNorma));
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    Hijo<QLineEdit>(d, "txtNumCopias")->setText(QStringLiteral("3"));
    Hijo<QCheckBox>(d, "chkNorma")->setChecked(true);
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();

    QCOMPARE(Pdfs(), QStringList{QStringLiteral("A2_Caldera.pdf")});
    QCOMPARE(mensajes_.Grabados().size(), size_t(1));
    QVERIFY(mensajes_.Grabados()[0].Texto.contains(
        QDir::toNativeSeparators(QDir(Informes()).filePath(QStringLiteral("A2_Caldera.pdf")))));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(QDir(Informes()).filePath(QStringLiteral("A2_Caldera.pdf"))),
             QPdfDocument::Error::None);
    // Each copy is the one calculation page followed by the two chapter pages, so the copies start
    // at pages 0, 3 and 6.
    QCOMPARE(pdf.pageCount(), 9);  // the page and the chapter's two, three times
    for (int copia = 0; copia < 3; ++copia) {
      QVERIFY(pdf.getAllText(3 * copia).text().contains(QStringLiteral("114,3")));
    }
  }

  // Two answers are queued: one for the chapter error, shown once even with two copies, and one
  // for the message that follows. The PDF still gets two pages, one per copy, without any chapter.
  void missingChapterIsReportedAndTheReportStillWritten() {
    CapituloNorma = QStringLiteral("tuberias\\A99.pdf");
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    Hijo<QCheckBox>(d, "chkNorma")->setChecked(true);
    Hijo<QLineEdit>(d, "txtNumCopias")->setText(QStringLiteral("2"));
    mensajes_.Responder(kRespuestaAceptar);
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();
    QCOMPARE(mensajes_.Grabados().size(), size_t(2));
    QVERIFY(mensajes_.Grabados()[0].Texto.startsWith(
        QStringLiteral("No se ha podido cargar el capítulo de la norma")));
    QCOMPARE(mensajes_.Grabados()[0].Icono, kIconoError);
    QCOMPARE(mensajes_.Grabados()[0].Texto.count(QStringLiteral("capítulo")), 1);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(QDir(Informes()).filePath(QStringLiteral("A2_Caldera.pdf"))),
             QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 2);
  }

  // Zero, empty, negative and non-numeric counts all print nothing. Each still closes the dialog
  // and saves the annotations, and no answer is queued because no message is expected.
  void noCopiesPrintsNothingButCloses() {
    for (const char* copias : {"0", "", "-2", "x"}) {
      frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
      d.show();
      Hijo<QLineEdit>(d, "txtNumCopias")->setText(QString::fromLatin1(copias));
      d.Imprimir();
      QVERIFY(!d.isVisible());
      QCOMPARE(Pdfs(), QStringList());
      QVERIFY(QFile::exists(Anotaciones()));
    }
  }

  // An existing A2_Caldera.pdf is left byte for byte as it was, and the new report takes the name
  // A2_Caldera (2).pdf.
  void pdfNeverOverwritesAnEarlierOne() {
    QFile viejo(QDir(Informes()).filePath(QStringLiteral("A2_Caldera.pdf")));
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("previo");
    viejo.close();
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();
    QCOMPARE(Pdfs(),
             (QStringList{QStringLiteral("A2_Caldera (2).pdf"), QStringLiteral("A2_Caldera.pdf")}));
    QCOMPARE(Contenido(viejo.fileName()), QByteArray("previo"));
  }

  // A fresh home without a documents folder: the report goes where the
  // README says, into ~/Documents, made for it, and the message names it.
  void pdfGoesIntoTheDocumentsFolderOfAFreshHome() {
    // HOME and XDG_CONFIG_HOME both point into the temporary folder, so the documents folder is
    // looked up in a home that has none. Clearing the reports folder makes the dialog choose its
    // default.
    const QString casa = dir_.filePath(QStringLiteral("casa"));
    QDir().mkpath(casa);
    const QByteArray casaAnterior = qgetenv("HOME");
    const QByteArray configAnterior = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(casa).filePath(QStringLiteral(".config")).toLocal8Bit());
    EstablecerCarpetaInformes(QString());
    {
      frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
      d.show();
      QVERIFY(QTest::qWaitForWindowExposed(&d));
      mensajes_.Responder(kRespuestaAceptar);
      QTest::mouseClick(Hijo<QPushButton>(d, "cmdImprimir"), Qt::LeftButton);
    }
    // The reports folder and the environment are restored before the result is checked, so a
    // failing check does not leave them pointing at the temporary home.
    EstablecerCarpetaInformes(Informes());
    qputenv("HOME", casaAnterior);
    if (configAnterior.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", configAnterior);

    const QString informe = QDir(casa).filePath(QStringLiteral("Documents/A2_Caldera.pdf"));
    QVERIFY(QFile::exists(informe));
    // The report must land in Documents, not loose in the home folder, and the one message must
    // end with its native path.
    QCOMPARE(QDir(casa).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
    QCOMPARE(mensajes_.Grabados().size(), size_t(1));
    QVERIFY(mensajes_.Grabados()[0].Texto.endsWith(QDir::toNativeSeparators(informe)));
  }

  void unwritablePdfIsReported() {
    // A folder that does not exist cannot receive the PDF, and with no printer either, the failure
    // is reported with the error icon.
    EstablecerCarpetaInformes(dir_.filePath(QStringLiteral("no/existe")));
    frmImprimir d(&ventana_, &clc_, QStringLiteral("A2"));
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();
    EstablecerCarpetaInformes(Informes());
    QCOMPARE(mensajes_.Grabados().size(), size_t(1));
    QVERIFY(mensajes_.Grabados()[0].Texto.startsWith(
        QStringLiteral("No hay ninguna impresora disponible y no se ha podido escribir")));
    QCOMPARE(mensajes_.Grabados()[0].Icono, kIconoError);
  }

  void hookShowsTheDialogModally() {
    InstalarDialogosInforme();
    bool visto = false;
    // The zero-delay timer fires only once an event loop runs, here the loop of the modal dialog.
    // It fills the comment and clicks Cancelar, and visto proves the dialog was shown modally
    // through the installed hook.
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<frmImprimir*>(QApplication::activeModalWidget());
      if (!d) return;
      visto = true;
      Hijo<QPlainTextEdit>(*d, "txtComentario")->setPlainText(QStringLiteral("desde el gancho"));
      QTest::mouseClick(Hijo<QPushButton>(*d, "cmdCancelar"), Qt::LeftButton);
    });
    ImprimirCalculo(&ventana_, &clc_, QStringLiteral("A2"));
    QVERIFY(visto);
    QCOMPARE(Contenido(Anotaciones()), QByteArray("desde el gancho\r\n"));
  }
};

QTEST_MAIN(TstImprimir)
#include "tst_imprimir.moc"
