// The PDF viewer window loading documents written by the test, its shared
// instance, and the chooser's chapter button that opens it.
#include <QPdfDocument>
#include <QtTest>

#include "shell/estado_aplicacion.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/frm_pdfs.h"
#include "tests/shell/support_shell.h"

class TestFrmPdfs : public QObject {
  Q_OBJECT

 private slots:
  // The helper writes three pages labelled with the given word. Page 0 must contain "Página 1", so
  // the labels count from 1.
  void loadsAWrittenPdf() {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("ficha.pdf"));
    QVERIFY(EscribirPdfPrueba(ruta, 3, QStringLiteral("Página")));
    frmPDFs visor;
    QVERIFY(visor.CargarArchivo(ruta));
    QCOMPARE(visor.Documento()->pageCount(), 3);
    QCOMPARE(visor.Documento()->status(), QPdfDocument::Status::Ready);
    QVERIFY(visor.Documento()->getAllText(0).text().contains(QStringLiteral("Página 1")));
  }

  // The file holds plain bytes that are not a PDF. The load must then return false, and the viewer
  // must hold no pages.
  void unreadableFileLeavesTheViewerEmpty() {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("roto.pdf"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no es un pdf");
    f.close();
    frmPDFs visor;
    QVERIFY(!visor.CargarArchivo(ruta));
    QCOMPARE(visor.Documento()->pageCount(), 0);
  }

  // Repeated calls return the same window. After it is closed, QTRY_VERIFY keeps processing events
  // until a different window is handed out, and that new window is deleted so that it does not
  // carry into later tests.
  void sharedInstanceIsMadeAgainAfterClosing() {
    frmPDFs* a = frmPDFs::Compartida();
    QCOMPARE(frmPDFs::Compartida(), a);
    a->close();  // deletes itself
    QTRY_VERIFY(frmPDFs::Compartida() != a);
    delete frmPDFs::Compartida();
  }

  // A backslash chapter path is found under the Norma folder of the program environment. A missing
  // file gives the "Archivo no encontrado" message; once a two-page file is written there, the
  // shared viewer shows it. The global chapter path is cleared at the end.
  void chapterButtonOpensTheChapterOfTheLastWindow() {
    EntornoPrograma entorno;
    MensajesRegistrados mensajes;
    frmElegirCalculo selector;

    // Greyed before any calculation window was activated: nothing happens.
    selector.VerCapitulo();
    QVERIFY(mensajes.Grabados().empty());

    CapituloNorma = QStringLiteral("tuberias\\A1.pdf");
    modNorvik::RestaurarBotonNorma();
    mensajes.Responder(kRespuestaAceptar);
    selector.VerCapitulo();
    QCOMPARE(mensajes.Ultimo()->Texto,
             QStringLiteral("No se encuentra ningún documento asociado a este cálculo."));
    QCOMPARE(mensajes.Ultimo()->Titulo, QStringLiteral("Archivo no encontrado"));

    QDir().mkpath(entorno.Ruta(QStringLiteral("Norma/tuberias")));
    QVERIFY(EscribirPdfPrueba(entorno.Ruta(QStringLiteral("Norma/tuberias/A1.pdf")), 2, "A1"));
    selector.VerCapitulo();
    QCOMPARE(frmPDFs::Compartida()->Documento()->pageCount(), 2);
    QVERIFY(frmPDFs::Compartida()->isVisible());
    QVERIFY(mensajes.inesperados.isEmpty());
    delete frmPDFs::Compartida();
    CapituloNorma.clear();
  }
};

QTEST_MAIN(TestFrmPdfs)
#include "tst_frm_pdfs.moc"
