// Where the keys go under a real X server and window manager, which the
// offscreen platform does not model: it activates a window at once when asked,
// and nothing else ever takes the focus from the program. Run by `make
// test-x11` (Xvfb and openbox); skipped on any other platform.
//   - a refused entry: once its message is answered, the refused box has the focus;
//   - a calculation window that closes hands the keys to the one behind it;
//   - while another program is in front, giving the focus back raises and
//     activates nothing, and the control has it once the user comes back.
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QtTest>

#include "services/ui/foco.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/ventana_calculo.h"
#include "shell/frm_elegir_calculo.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_teclas.h"

class TstFocoX11 : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X server with a window manager (make test-x11)");
    Arrancar();
  }
  void cleanup() {
    if (m_) Terminar();
  }

  void aRefusedEntryKeepsTheFocus() {
    InstalarDialogoMensajes();
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* ambiente = Caja(v, QStringLiteral("txtTemperaturaA"));
    QLineEdit* espesor = Caja(v, QStringLiteral("txtEspesor"));
    Teclear(v, QStringLiteral("txtCalibre"), QStringLiteral("114"));
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("180"));
    Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("200"));
    const QString antes = espesor->text();
    for (int vez = 0; vez < 3; ++vez) {
      ResponderConTeclas(Qt::Key_Return);
      Tecla(Qt::Key_Tab);
      QTRY_VERIFY(!QApplication::activeModalWidget());
      // The window manager's activation as the message goes has come and gone.
      QTest::qWait(500);
      QCOMPARE(DondeEstaElFoco(v, ambiente), QString());
      Tecla(Qt::Key_2);
      Tecla(Qt::Key_0);
      Tecla(Qt::Key_0);
      QCOMPARE(ambiente->text(), QStringLiteral("200"));
    }
    QCOMPARE(espesor->text(), antes);
  }

  void closingAWindowHandsTheKeysToTheOneBehind() {
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    // Opened from the chooser, which a click makes the active child window.
    m_->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(m_->Selector())));
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    Tecla(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!a4->isVisible());
    QTest::qWait(500);
    QCOMPARE(DondeEstaElFoco(a3, Caja(a3, QStringLiteral("txtCalibre"))), QString());
    Tecla(Qt::Key_9);
    QCOMPARE(TextoDe(a3, QStringLiteral("txtCalibre")), QStringLiteral("119"));
  }

  void nothingIsTakenFromAnotherProgram() {
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    QLineEdit* caja = Caja(a3, QStringLiteral("txtCalibre"));
    FocoRecordado foco;
    foco.Tomar();
    QProcess otro;
    otro.start(QStringLiteral("xmessage"), {QStringLiteral("otro programa")});
    QVERIFY2(otro.waitForStarted(), "xmessage (x11-utils) is needed");
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);

    foco.Devolver();
    QTest::qWait(500);
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QVERIFY(!m_->isActiveWindow());

    otro.kill();
    otro.waitForFinished();
    m_->activateWindow();  // the user clicks back into the program
    QTRY_COMPARE(DondeEstaElFoco(a3, caja), QString());
  }
};

QTEST_MAIN(TstFocoX11)
#include "tst_foco_x11.moc"
