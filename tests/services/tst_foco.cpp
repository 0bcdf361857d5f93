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
// child window at that moment. With nadaActivo, it stands in for a window
// manager that activates nothing as the dialog goes: no window active and the
// focus nowhere.
int AbrirYCerrar(QMdiArea* area, QMdiSubWindow** activaVista = nullptr, bool nadaActivo = false) {
  QDialog dialogo;
  QTimer::singleShot(0, &dialogo, [&] {
    const bool activo = QTest::qWaitForWindowActive(&dialogo);
    if (activaVista) *activaVista = area->activeSubWindow();
    dialogo.accept();
    if (!activo) QTest::qFail("the dialog was not activated", __FILE__, __LINE__);
  });
  if (nadaActivo) {
    QObject::connect(&dialogo, &QDialog::finished, [] {
      if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
      QApplication::setActiveWindow(nullptr);
    });
  }
  return EjecutarModal(dialogo);
}

}  // namespace

// Two child windows with a box each; the first one's box has the focus.
struct DosVentanas {
  DosVentanas() {
    principal.setCentralWidget(area);
    a = area->addSubWindow(cajaA);
    b = area->addSubWindow(cajaB);
    principal.show();
  }
  bool Preparar() {
    if (!QTest::qWaitForWindowActive(&principal)) return false;
    area->setActiveSubWindow(a);
    cajaA->setFocus();
    return QTest::qWaitFor([this] { return QApplication::focusWidget() == cajaA; });
  }
  QMainWindow principal;
  QMdiArea* area = new QMdiArea(&principal);
  QLineEdit* cajaA = new QLineEdit;
  QLineEdit* cajaB = new QLineEdit;
  QMdiSubWindow* a = nullptr;
  QMdiSubWindow* b = nullptr;
};

class TstFoco : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstalarFoco(); }

  // A box given back after the user went to another window has the selection
  // it had, as long as its text is the one it had: a text written meanwhile
  // is given back unselected.
  void aBoxGivenBackKeepsItsSelectionWhileItsTextIsTheSame_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("seleccion");
    QTest::newRow("text unchanged") << QString() << QStringLiteral("00");
    QTest::newRow("text written meanwhile") << QStringLiteral("3500") << QString();
  }
  void aBoxGivenBackKeepsItsSelectionWhileItsTextIsTheSame() {
    QFETCH(QString, escrito);
    QFETCH(QString, seleccion);
    DosVentanas v;
    QVERIFY(v.Preparar());
    v.cajaA->setText(QStringLiteral("200"));
    v.cajaA->setSelection(3, -2);
    FocoRecordado foco;
    foco.Tomar();
    // A click into the other window's box, which drops the selection, and back.
    v.cajaB->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), v.cajaB);
    if (!escrito.isEmpty()) v.cajaA->setText(escrito);
    foco.Devolver();
    QTRY_COMPARE(QApplication::focusWidget(), v.cajaA);
    QCOMPARE(v.cajaA->selectedText(), seleccion);
  }

  void aDialogGivesTheFocusBackToItsControl() {
    DosVentanas v;
    QVERIFY(v.Preparar());
    AbrirYCerrar(v.area);
    QTRY_COMPARE(QApplication::focusWidget(), v.cajaA);
    QCOMPARE(v.area->activeSubWindow(), v.a);
  }

  // The focus comes back even when nothing is activated as the dialog goes.
  void theFocusComesBackWhenNothingIsActivated() {
    DosVentanas v;
    QVERIFY(v.Preparar());
    v.area->setActiveSubWindow(v.b);
    v.cajaB->setFocus();
    AbrirYCerrar(v.area, nullptr, true);
    QTRY_COMPARE(QApplication::focusWidget(), v.cajaB);
    QVERIFY(v.principal.isActiveWindow());
    QCOMPARE(v.area->activeSubWindow(), v.b);
  }

  // Quitting asks about one window, then brings another in front and asks
  // about it. A window manager that activates nothing as the first question
  // goes leaves the focus nowhere; the first window must not come back in
  // front of the second one's question.
  void aSecondDialogKeepsItsOwnWindowInFront() {
    DosVentanas v;
    QVERIFY(v.Preparar());
    AbrirYCerrar(v.area);
    v.area->setActiveSubWindow(v.b);
    v.cajaB->setFocus();
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
    QMdiSubWindow* activaDuranteSegundo = nullptr;
    AbrirYCerrar(v.area, &activaDuranteSegundo);
    QCOMPARE(activaDuranteSegundo, v.b);
  }
};

QTEST_MAIN(TstFoco)
#include "tst_foco.moc"
