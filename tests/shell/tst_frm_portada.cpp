// The splash: Esc or its timer closes it; its web link leaves it open.
#include <QLabel>
#include <QtTest>

#include "shell/estado_aplicacion.h"
#include "shell/frm_portada.h"
#include "tests/shell/support_shell.h"

class TestFrmPortada : public QObject {
  Q_OBJECT

 private slots:
  // Once the splash is shown, its 7000 ms timer is running. Other keys leave it open, while Esc
  // hides it and stops the timer.
  void escCloses() {
    frmPortada p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(p.Timer1()->isActive());
    QCOMPARE(p.Timer1()->interval(), 7000);
    QTest::keyClick(&p, Qt::Key_A);
    QVERIFY(p.isVisible());
    QTest::keyClick(&p, Qt::Key_Escape);
    QVERIFY(!p.isVisible());
    QVERIFY(!p.Timer1()->isActive());
  }

  // Restarting the timer at 5 ms lets the test wait for the timeout-driven close without waiting
  // seven seconds.
  void timerCloses() {
    frmPortada p;
    p.show();
    p.Timer1()->start(5);
    QTRY_VERIFY(!p.isVisible());
  }

  // The global flag is cleared before and after the test so that other tests start from false. A
  // right click opens nothing. A left click hands exactly one address to the recorded opener, sets
  // the flag, and keeps the splash visible.
  void webLinkOpensTheSiteAndStays() {
    AbridorRegistrado abridor;
    MinimizarAlActivar = false;
    frmPortada p;
    p.show();
    QLabel* web = p.findChild<QLabel*>(QStringLiteral("LblWeb"));
    QTest::mouseClick(web, Qt::RightButton);
    QVERIFY(abridor.abiertos.isEmpty());
    QVERIFY(!MinimizarAlActivar);
    QTest::mouseClick(web, Qt::LeftButton);
    QCOMPARE(abridor.abiertos.size(), 1);
    QVERIFY(MinimizarAlActivar);
    QVERIFY(p.isVisible());
    MinimizarAlActivar = false;
  }
};

QTEST_MAIN(TestFrmPortada)
#include "tst_frm_portada.moc"
