// The snapshot of a window's controls that the report page is built from.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "services/ui/ventanas.h"
#include "shell/plantilla_captura.h"

namespace {

// Forwards to CapturaVentana::Buscar. An indice of -1 is the default for controls looked up by
// name alone, while optIncluyen is found with index 0, the index NombrarControl gave it.
const ControlCapturado* Buscar(const CapturaVentana& c, const QString& nombre, int indice = -1) {
  return c.Buscar(nombre, indice);
}

}  // namespace

class TstPlantilla : public QObject {
  Q_OBJECT

 private slots:
  // Builds a window with nested, hidden, styled and tabbed controls, shows it, captures it once,
  // then checks the captured fields control by control.
  void snapshotOfAWindow() {
    QWidget w;
    w.resize(600, 400);
    auto* marco = new QGroupBox(QStringLiteral("&Forma"), &w);
    marco->setObjectName(QStringLiteral("frPrisma"));
    marco->setGeometry(20, 100, 200, 100);
    auto* caja = new QLineEdit(QStringLiteral("2,5"), marco);
    caja->setObjectName(QStringLiteral("txtAlturaPr"));
    caja->setGeometry(10, 30, 60, 20);
    // Same geometry as frPrisma but hidden, so the capture must report it as not visible rather
    // than drop it.
    auto* oculto = new QGroupBox(QStringLiteral("Esfera"), &w);
    oculto->setObjectName(QStringLiteral("frEsfera"));
    oculto->setGeometry(20, 100, 200, 100);
    oculto->hide();
    auto* si = new QRadioButton(QStringLiteral("&Sí"), &w);
    NombrarControl(si, QStringLiteral("optIncluyen"), 0);
    si->setGeometry(300, 20, 60, 20);
    si->setChecked(true);
    auto* base = new QCheckBox(QStringLiteral("Base"), &w);
    base->setObjectName(QStringLiteral("chkBase"));
    base->setChecked(true);
    // Checked yet hidden: the capture still records Seleccionado for a control that is not
    // visible.
    base->hide();
    auto* panel = new QTabWidget(&w);
    panel->setObjectName(QStringLiteral("ssTab"));
    panel->setGeometry(20, 220, 400, 120);
    panel->addTab(new QWidget, QStringLiteral("Enfriamiento"));
    auto* segunda = new QWidget;
    panel->addTab(segunda, QStringLiteral("&Congelación"));
    // The disabled second tab should come out as SegundaPestanaHabilitada being false.
    panel->setTabEnabled(1, false);
    // Sits on the tab that is not current, so Qt hides it, yet the capture is expected to report
    // it as visible.
    auto* resultado = new QLabel(QStringLiteral("3 h"), segunda);
    resultado->setObjectName(QStringLiteral("lblResultado4"));
    resultado->setGeometry(100, 10, 80, 20);
    resultado->setAlignment(Qt::AlignRight);
    resultado->setFrameShape(QFrame::Box);
    auto* estilo = new QLabel(QStringLiteral("0 mm"), &w);
    estilo->setObjectName(QStringLiteral("lblResultado1"));
    // The style sheet's background and border should be read back as Opaco, Borde and Fondo,
    // without Relieve.
    estilo->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(255, 224, 192); border: 1px solid rgb(128, 128, 128); }"));
    auto* llano = new QLabel(QStringLiteral("Exacto"), &w);
    llano->setObjectName(QStringLiteral("Label9"));
    w.show();
    // Waiting for exposure lets layout settle before the geometry is captured.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    const CapturaVentana c = CapturarVentana(&w);
    const ControlCapturado* estiloC = Buscar(c, QStringLiteral("lblResultado1"));
    QVERIFY(estiloC->Opaco && estiloC->Borde && !estiloC->Relieve);
    QCOMPARE(estiloC->Fondo, QColor(255, 224, 192));
    const ControlCapturado* llanoC = Buscar(c, QStringLiteral("Label9"));
    QVERIFY(!llanoC->Opaco && !llanoC->Borde);
    const ControlCapturado* cajaC = Buscar(c, QStringLiteral("txtAlturaPr"));
    QVERIFY(cajaC);
    QCOMPARE(cajaC->Clase, ClaseControl::CajaTexto);
    QCOMPARE(cajaC->Texto, QStringLiteral("2,5"));
    // Each pixel value is scaled by 15 relative to frPrisma, so (10, 30, 60, 20) becomes (150,
    // 450, 900, 300).
    QCOMPARE(QRectF(cajaC->Left, cajaC->Top, cajaC->Width, cajaC->Height),
             QRectF(150, 450, 900, 300));
    QCOMPARE(c.Controles[cajaC->Contenedor].Nombre, QStringLiteral("frPrisma"));
    // The "&" mnemonic marker of "&Forma" is dropped from the captured text, as with "&Sí" below.
    QCOMPARE(c.Controles[cajaC->Contenedor].Texto, QStringLiteral("Forma"));
    QVERIFY(!Buscar(c, QStringLiteral("frEsfera"))->Visible);
    QVERIFY(!Buscar(c, QStringLiteral("chkBase"))->Visible);
    QVERIFY(Buscar(c, QStringLiteral("chkBase"))->Seleccionado);
    const ControlCapturado* siC = Buscar(c, QStringLiteral("optIncluyen"), 0);
    QVERIFY(siC && siC->Seleccionado);
    QCOMPARE(siC->Texto, QStringLiteral("Sí"));

    const ControlCapturado* panelC = Buscar(c, QStringLiteral("ssTab"));
    QCOMPARE(panelC->Clase, ClaseControl::Pestanas);
    QVERIFY(!panelC->SegundaPestanaHabilitada);
    QCOMPARE(panelC->TitulosPestanas, (QStringList{"Enfriamiento", "Congelación"}));
    const ControlCapturado* r = Buscar(c, QStringLiteral("lblResultado4"));
    QVERIFY(r);
    QVERIFY(r->Visible);  // on the tab not shown, which the tab rule looks after
    QCOMPARE(r->Alineacion, AlineacionTexto::Derecha);
    QVERIFY(r->Borde);
    // The label's parent is the page widget, but its Contenedor resolves to the tab panel itself,
    // so the page is skipped.
    QCOMPARE(&c.Controles[r->Contenedor], panelC);
    // Its own top of 10 scales to 150, and the tab bar height pushes it further down.
    QVERIFY(r->Top > 150);  // measured from the panel, under its tab bar
  }
};

QTEST_MAIN(TstPlantilla)
#include "tst_plantilla.moc"
