// The focus given back after a dialog: a dialog opened for another window
// right after the first one closed keeps that other window in front.
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

#include "services/ui/foco.h"

namespace {

// A dialog that closes itself once shown, noting the work area's active
// child window at that moment.
int AbrirYCerrar(QMdiArea* area, QMdiSubWindow** activaVista = nullptr) {
  QDialog dialogo;
  QTimer::singleShot(50, &dialogo, [&] {
    if (activaVista) *activaVista = area->activeSubWindow();
    dialogo.accept();
  });
  return EjecutarModal(dialogo);
}

}  // namespace

class TstFoco : public QObject {
  Q_OBJECT

 private slots:
  void aDialogGivesTheFocusBackToItsControl() {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    auto* cajaA = new QLineEdit;
    auto* cajaB = new QLineEdit;
    QMdiSubWindow* a = area->addSubWindow(cajaA);
    area->addSubWindow(cajaB);
    principal.show();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    area->setActiveSubWindow(a);
    cajaA->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), cajaA);

    AbrirYCerrar(area);
    QTRY_COMPARE(QApplication::focusWidget(), cajaA);
    QCOMPARE(area->activeSubWindow(), a);
  }

  // Quitting asks about one window, then brings another in front and asks
  // about it. A window manager that activates nothing as the first question
  // goes leaves the focus nowhere; the first window must not come back in
  // front of the second one's question.
  void aSecondDialogKeepsItsOwnWindowInFront() {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    auto* cajaA = new QLineEdit;
    auto* cajaB = new QLineEdit;
    QMdiSubWindow* a = area->addSubWindow(cajaA);
    QMdiSubWindow* b = area->addSubWindow(cajaB);
    principal.show();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    area->setActiveSubWindow(a);
    cajaA->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), cajaA);

    AbrirYCerrar(area);
    area->setActiveSubWindow(b);
    cajaB->setFocus();
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
    QMdiSubWindow* activaDuranteSegundo = nullptr;
    AbrirYCerrar(area, &activaDuranteSegundo);
    QCOMPARE(activaDuranteSegundo, b);
  }
};

QTEST_MAIN(TstFoco)
#include "tst_foco.moc"
