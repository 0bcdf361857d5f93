// A real A2 window printed to a PDF that is read back.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/arranque.h"
#include "engine/calculos_tuberias.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "pipes_steady/registro.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/core/tablas.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_calculo.h"
#include "shell/frm_imprimir.h"
#include "shell/frm_plantilla.h"
#include "app/ventanas_programa.h"
#include "shell/informe.h"
#include "shell/plantilla_captura.h"
#include "shell/plantilla_dibujo.h"
#include "tests/shell/informe_prueba.h"

namespace {

template <class T>
T* Hijo(QWidget& d, const QString& nombre) {
  return d.findChild<T*>(nombre);
}

}  // namespace

class TstInforme : public QObject {
  Q_OBJECT

 private:
  MensajesQtTest mensajes_;
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    mensajes_.Instalar();
    EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
    modFunciones::DetectarSeparadorDecimal();
    EstablecerDestinoImpresion(DestinoImpresion::Pdf);
    EstablecerCarpetaInformes(dir_.path());
    // The faces the page is designed with, as the program has them.
    RegistrarFuentesDelPrograma();
  }
  void cleanupTestCase() {
    mensajes_.Quitar();
    EstablecerCarpetaInformes(QString());
  }
  void init() { mensajes_.Reiniciar(); }
  void cleanup() { QVERIFY2(!mensajes_.Inesperado(), "a message nobody expected was shown"); }

  void realA2WindowPrintsToAPdf() {
    // The losses the user states in the dialog, without showing it.
    InstalarDialogoPerdidas([](MotorCalculo m, bool, bool) {
      if (auto* const* c = std::get_if<CalculosTuberias*>(&m)) {
        (*c)->Tipo = 2;
        (*c)->Leq = 12.5;
        (*c)->Longitud = 100;
      }
    });
    EstablecerLblCalculo(0, QStringLiteral("TUBERÍAS"));
    EstablecerLblCalculo(
        1, QStringLiteral("Espesor para obtener unas pérdidas energéticas determinadas"));

    frmCalculoA2 a2;
    a2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a2));
    Hijo<QLineEdit>(a2, "txtCalibre")->setText(QStringLiteral("114,3"));
    Hijo<QLineEdit>(a2, "txtTemperaturaI")->setText(QStringLiteral("180"));
    Hijo<QLineEdit>(a2, "txtTemperaturaA")->setText(QStringLiteral("20"));
    Hijo<QLineEdit>(a2, "txtPerdidas")->setText(QStringLiteral("85"));
    auto* si = qobject_cast<QRadioButton*>(BuscarControl(&a2, QStringLiteral("optIncluyen"), 0));
    QVERIFY(si);
    si->setChecked(true);

    const MotorCalculo motor = a2.Motor();
    QCOMPARE((*std::get_if<CalculosTuberias*>(&motor))->Tipo, std::int16_t(2));

    // The page model of the window as it stands: inner coefficient ignored, inside a building.
    const PaginaInforme pagina =
        frmPlantilla::ConstruirCopia(&a2, QStringLiteral("T"), QString(), motor);
    QVERIFY(pagina.Buscar(QStringLiteral("txtHi")));
    QVERIFY(!pagina.Buscar(QStringLiteral("txtHi"))->Visible);
    QCOMPARE(pagina.Buscar(QStringLiteral("txtVelocidad"))->Texto, QStringLiteral("0"));
    QCOMPARE(pagina.Buscar(QStringLiteral("txtCalibre"))->Texto, QStringLiteral("114,3 "));
    QVERIFY(pagina.Buscar(QStringLiteral("optIncluyen(0)")));
    QVERIFY(!pagina.Buscar(QStringLiteral("optIncluyen(1)")));
    QVERIFY(pagina.Linea1.Visible);

    frmImprimir d(&a2, motor, QStringLiteral("A2"));
    Hijo<QCheckBox>(d, "chkComentario")->setChecked(true);
    Hijo<QPlainTextEdit>(d, "txtComentario")
        ->setPlainText(QString(150, QLatin1Char('x')) + QStringLiteral("\nfin de notas"));
    mensajes_.Responder(kRespuestaAceptar);
    d.Imprimir();
    QCOMPARE(mensajes_.Grabados().size(), size_t(1));
    QCOMPARE(mensajes_.Grabados()[0].Icono, kIconoInformacion);

    const QString ruta = QDir(dir_.path()).filePath(QStringLiteral("A2.pdf"));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(ruta), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    const QString texto = pdf.getAllText(0).text();
    for (const QString& esperado :
         {QStringLiteral("TUBERÍAS - Espesor para obtener unas pérdidas energéticas determinadas"),
          QStringLiteral("114,3"), QStringLiteral("PÉRDIDAS POR ACCESORIOS Y MONTAJE"),
          QStringLiteral("Longitud equivalente por pérdidas: 12,5 m"),
          QStringLiteral("Longitud de la tubería: 100 m"), QStringLiteral("ANOTACIONES"),
          QString(64, QLatin1Char('x')), QStringLiteral("fin de notas")}) {
      QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" in ") + texto));
    }
    QVERIFY(!texto.contains(QString(65, QLatin1Char('x'))));
    a2.EstablecerCambios(false);
    a2.close();
  }

  // Every kind of calculation window that is built, printed through its own
  // "&Imprimir" on A4 (the PDF of a machine without a printer) and on a Letter
  // printer: everything on its page lies inside the paper's printable area
  // and every text of the page, the results among them, is in the document.
  void everyWindowKindPrintsWhole() {
    RegionalComa coma;
    modNorvik::CargarProductos();
    RegistrarVentanasDelPrograma();
    const QStringList tipos = TiposVentanaRegistrados();
    QCOMPARE(tipos.size(), 18);
    QVERIFY(tipos.contains(QStringLiteral("A3")));
    MotorCalculo motor;
    bool impreso = false;
    InstalarDialogoImprimir([&](VentanaCalculo*, MotorCalculo m, const QString&) {
      motor = m;
      impreso = true;
    });
    for (const QString& codigo : tipos) {
      VentanaCalculo* v = VentanaDeCalculo(codigo);
      QVERIFY(v);
      v->show();
      QVERIFY(QTest::qWaitForWindowExposed(v));
      if (codigo == QLatin1String("A3")) {
        // The case that was cut: results and the long conductivity text at the right.
        Hijo<QLineEdit>(*v, "txtCalibre")->setText(QStringLiteral("114,3"));
        Hijo<QLineEdit>(*v, "txtTemperaturaI")->setText(QStringLiteral("180"));
        Hijo<QLineEdit>(*v, "txtTemperaturaA")->setText(QStringLiteral("20"));
        Hijo<QPushButton>(*v, "cmdCalcular")->click();
        QVERIFY2(Hijo<QLabel>(*v, "lblLanda")->text().contains(QStringLiteral("superficie")),
                 qPrintable(Hijo<QLabel>(*v, "lblLanda")->text()));
      }
      v->EstablecerCambios(false);
      impreso = false;
      if (codigo == QLatin1String("A3")) {
        // Calculated just now: its own "&Imprimir" prints it as it stands.
        Hijo<QPushButton>(*v, "cmdImprimir")->click();
        QVERIFY2(impreso, qPrintable(codigo));
      } else {
        // Never calculated, "&Imprimir" would calculate first; the page of
        // the design as it stands is what is measured here.
        auto* frm = qobject_cast<FrmCalculo*>(v);
        QVERIFY2(frm, qPrintable(codigo));
        motor = frm->Motor();
      }
      const PaginaInforme pagina =
          frmPlantilla::ConstruirCopia(v, QStringLiteral("TUBERÍAS - ") + codigo, QString(), motor);

      // The page holds all it shows: nothing is cut by its edges.
      const QRectF hoja(0, 0, pagina.Ancho, pagina.Alto);
      QVERIFY2(hoja.contains(ExtensionPagina(pagina)), qPrintable(codigo));

      TrabajoImpresion trabajo(codigo);
      trabajo.ImprimirPagina(pagina);
      mensajes_.Responder(kRespuestaAceptar);
      trabajo.Terminar();
      ComprobarImpreso(codigo + QStringLiteral(" A4"), pagina, trabajo.ArchivoPdf(),
                       QPageSize(QPageSize::A4));

      const QString carta = dir_.filePath(codigo + QStringLiteral("_carta.pdf"));
      QPrinter impresora(QPrinter::HighResolution);
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(carta);
      impresora.setPageSize(QPageSize(QPageSize::Letter));
      QPainter p(&impresora);
      DibujarPaginaEnPapel(p, impresora, pagina);
      const QTransform t =
          TransformacionPagina(pagina, AreaImprimible(impresora), impresora.logicalDpiX());
      QVERIFY2(AreaImprimible(impresora).contains(t.mapRect(ExtensionPagina(pagina))),
               qPrintable(codigo));
      QVERIFY(p.end());
      ComprobarImpreso(codigo + QStringLiteral(" Letter"), pagina, carta,
                       QPageSize(QPageSize::Letter));
      v->close();
    }
    InstalarDialogoImprimir(nullptr);
  }

 private:
  // The document's text: every visible text of the page, all within the
  // printable area of the paper.
  void ComprobarImpreso(const QString& caso, const PaginaInforme& pagina, const QString& ruta,
                        const QPageSize& papel) {
    QPdfDocument pdf;
    QVERIFY2(pdf.load(ruta) == QPdfDocument::Error::None, qPrintable(caso));
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY(qAbs(pdf.pagePointSize(0).width() - papel.sizePoints().width()) < 2);
    const QPdfSelection seleccion = pdf.getAllText(0);
    const auto sinBlancos = [](QString t) {
      t.remove(QRegularExpression(QStringLiteral("\\s")));
      return t;
    };
    const QString texto = sinBlancos(seleccion.text());
    for (const ElementoTexto& e : pagina.Textos) {
      if (!e.Visible || sinBlancos(e.Texto).isEmpty()) continue;
      QVERIFY2(texto.contains(sinBlancos(e.Texto)),
               qPrintable(caso + QStringLiteral(": ") + e.Texto));
    }
    // Drawn inside the paper, off its edges by at least a few millimetres.
    const QRectF dentro = QRectF(QPointF(0, 0), pdf.pagePointSize(0)).adjusted(8, 8, -8, -8);
    QVERIFY2(dentro.contains(seleccion.boundingRectangle()),
             qPrintable(caso + QStringLiteral(": text at ") +
                        QString::number(seleccion.boundingRectangle().right())));
  }
};

QTEST_MAIN(TstInforme)
#include "tst_informe.moc"
