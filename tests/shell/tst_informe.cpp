// A real A2 window printed to a PDF that is read back.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_imprimir.h"
#include "shell/frm_plantilla.h"
#include "shell/informe.h"
#include "shell/plantilla_captura.h"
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
    // The face the page is designed with, where the system has it.
    for (const char* f : {"tahoma.ttf", "tahomabd.ttf"}) {
      QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                        QLatin1String(f));
    }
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
};

QTEST_MAIN(TstInforme)
#include "tst_informe.moc"
