// Where the keys go under a real X server and window manager, which the
// offscreen platform does not model: it activates a window at once when asked,
// and nothing else ever takes the focus from the program. Run by `make
// test-x11` (Xvfb and openbox); skipped on any other platform.
//   - a refused entry: once its message is answered, the refused box has the focus;
//   - a calculation window that closes hands the keys to the one behind it;
//   - while another program is in front, giving the focus back raises and
//     activates nothing, and the control has it once the user comes back;
//   - after the main window is minimised and restored, "Ventanas" and a close
//     give each window back the control it had;
//   - a refused close leaves nothing behind for the next minimise;
//   - a search that ends leaves the keys where the user went meanwhile;
//   - a box given back keeps its selection through a minimise, a drag, its
//     window's own minimise and a refused close; a restored window selects
//     nothing of its own; a window closed while minimised hands the keys on;
//   - a window minimised by its own title bar hands the keys to the one in
//     front, once; kept minimised by "&No" to its question, too;
//   - a window closed while minimised opens again as on its first opening;
//   - a window minimised by its own title bar, the only one or not, comes
//     back from the chooser with the keys at its caret; its icon offers no maximise;
//   - after a cascade the window in front takes the keys;
//   - Ctrl+Tab and Ctrl+Shift+Tab pass the chooser by.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

#include "services/core/tablas.h"
#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/marco.h"
#include "services/ui/ventana_calculo.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/frm_informacion.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_teclas.h"

class TstFocoX11 : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X server with a window manager (make test-x11)");
    // A pipe product and one for the vessels.
    Arrancar([] {
      EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")),
                    {QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
                     QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450")});
    });
  }
  void cleanup() {
    if (m_) Terminar();
  }

 private:
  // Alt+V, Down until the item is lit, Enter: as the user picks it.
  void ElegirEnVentanasPorTeclas(const QString& elemento) {
    Tecla(Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int i = 0; i < menu->actions().size(); ++i) {
      QAction* a = menu->activeAction();
      if (a && a->text().endsWith(elemento)) break;
      QTest::keyClick(menu, Qt::Key_Down);
    }
    QVERIFY(menu->activeAction() && menu->activeAction()->text().endsWith(elemento));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
  }
  void ElegirEnVentanasPorTeclas(QWidget* ventana) {
    ElegirEnVentanasPorTeclas(TituloVentana(ventana));
  }

  // The window minimised by the minimise button of its own title bar; its sub-window.
  QMdiSubWindow* MinimizarPorSuBarra(QWidget* ventana) {
    QTest::mouseClick(ventana->findChild<Marco*>(QStringLiteral("Marco1"))
                          ->findChild<QAbstractButton*>(QStringLiteral("BotonMinimizar1")),
                      Qt::LeftButton);
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(ventana));
    if (!QTest::qWaitFor([sub] { return sub->isMinimized(); }))
      QTest::qFail("the window was not minimised", __FILE__, __LINE__);
    return sub;
  }

  // Restored from its icon as the user does, by the icon's restore button.
  static void RestaurarDesdeSuIcono(QMdiSubWindow* sub) {
    QStyleOptionTitleBar barra;
    barra.initFrom(sub);
    barra.rect = QRect(0, 0, sub->width(), sub->height());
    barra.titleBarFlags = sub->windowFlags();
    barra.titleBarState = sub->windowState();
    const QRect restaurar = sub->style()->subControlRect(QStyle::CC_TitleBar, &barra,
                                                         QStyle::SC_TitleBarNormalButton, sub);
    // The title bar lights the button the pointer moves onto, and only that one is pressed.
    QTest::mouseMove(sub, QPoint(1, 1));
    QTest::mouseMove(sub, restaurar.center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, restaurar.center());
    QTRY_VERIFY(!sub->isMinimized());
  }

 private slots:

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
      // The window manager's activation as the message goes has come.
      QTRY_VERIFY(m_->isActiveWindow());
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
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    Tecla(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!a4->isVisible());
    QTRY_COMPARE(DondeEstaElFoco(a3, Caja(a3, QStringLiteral("txtCalibre"))), QString());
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
    // Nothing to wait for but the activation that must not come.
    QVERIFY(!QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 1000));
    QVERIFY(!m_->isActiveWindow());

    otro.kill();
    otro.waitForFinished();
    m_->activateWindow();  // the user clicks back into the program
    QTRY_COMPARE(DondeEstaElFoco(a3, caja), QString());
  }

  // A3 with the focus in its ambient box, A4 opened from the chooser in front
  // of it; the main window minimised and restored. Back to A3 by "Ventanas"
  // or by closing A4, the digit goes on after the ambient's figure.
  void minimisingAndRestoringKeepsEachWindowsControl_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("Ventanas") << QStringLiteral("ventanas");
    QTest::newRow("Alt+R on A4") << QStringLiteral("cerrar");
    QTest::newRow("A3 in front from Ventanas") << QStringLiteral("delante");
  }
  void minimisingAndRestoringKeepsEachWindowsControl() {
    QFETCH(QString, como);
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* ambiente = Caja(a3, QStringLiteral("txtTemperaturaA"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("114"));
    Teclear(a3, QStringLiteral("txtTemperaturaI"), QStringLiteral("180"));
    Teclear(a3, QStringLiteral("txtTemperaturaA"), QStringLiteral("20"));
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    if (como == QLatin1String("delante")) {
      // The window in front is the one "Ventanas" brought back, not the last opened.
      ElegirVentana(a3);
      QTRY_COMPARE(DondeEstaElFoco(a3, ambiente), QString());
      MinimizarYRestaurar();
      QTRY_COMPARE(DondeEstaElFoco(a3, ambiente), QString());
      QCOMPARE(m_->Area()->subWindowList(QMdiArea::StackingOrder).last(), VentanaExterior(a3));
      Tecla(Qt::Key_9);
      QCOMPARE(ambiente->text(), QStringLiteral("209"));
      return;
    }
    MinimizarYRestaurar();
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());

    if (como == QLatin1String("ventanas")) {
      ElegirVentana(a3);
    } else {
      Tecla(Qt::Key_R, Qt::AltModifier);
      QTRY_VERIFY(!a4->isVisible());
    }
    QTRY_COMPARE(DondeEstaElFoco(a3, ambiente), QString());
    Tecla(Qt::Key_9);
    QCOMPARE(ambiente->text(), QStringLiteral("209"));
    QCOMPARE(TextoDe(a3, QStringLiteral("txtCalibre")), QStringLiteral("114"));
  }

  // A4 saved and edited in front of A3; its close refused by "&No": the keys
  // stay in A4 through a minimise and restore of the main window (they went
  // to A3 when the refused close left its mark behind).
  void aRefusedCloseLeavesNothingForTheNextMinimise() {
    InstalarDialogoMensajes();
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QLineEdit* calibre = Caja(a4, QStringLiteral("txtCalibre"));
    entorno_->NombreAlGuardar = QStringLiteral("Rechazado");
    ResponderConTeclas(Qt::Key_Return);  // "Cálculo grabado."
    Tecla(Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(!a4->sArchivo().isEmpty());
    QTRY_COMPARE(DondeEstaElFoco(a4, calibre), QString());
    Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("22"));

    // "Ce&rrar" clicked, "&No" by keys; then back into the box by a click.
    ResponderConTeclas(Qt::Key_N, Qt::AltModifier);
    QTest::mouseClick(BuscarControl(a4, QStringLiteral("cmdCerrar")), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(a4->isVisible());
    Teclear(a4, QStringLiteral("txtCalibre"), QString());
    QTRY_COMPARE(DondeEstaElFoco(a4, calibre), QString());
    MinimizarYRestaurar();
    QTRY_COMPARE(DondeEstaElFoco(a4, calibre), QString());
    Tecla(Qt::Key_3);
    QCOMPARE(calibre->text(), QStringLiteral("223"));
    QCOMPARE(TextoDe(a3, QStringLiteral("txtCalibre")), QStringLiteral("11"));
  }

  // B7's cylinder search greys its window and lets events run; the user
  // clicks into A3's box meanwhile and types there, and keeps it after the
  // end; back in B7, he finds the box he left.
  void aSearchTheUserLeavesKeepsHisNewPlace() {
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* calibre = Caja(a3, QStringLiteral("txtCalibre"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    VentanaCalculo* b7 = CilindroB7Lleno();
    QLineEdit* tiempo = Caja(b7, QStringLiteral("txtTiempo"));
    const DuranteLaBusqueda clic(b7, [a3] { Teclear(a3, QStringLiteral("txtCalibre"), QString()); });
    const QString antes = TextoDe(b7, QStringLiteral("lblResultado1"));
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(TextoDe(b7, QStringLiteral("lblResultado1")) != antes);
    QVERIFY(clic.Durante());
    QTRY_COMPARE(DondeEstaElFoco(a3, calibre), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(calibre->text(), QStringLiteral("115"));
    QCOMPARE(tiempo->text(), QStringLiteral("10"));
    // Back by "Ventanas", the keys are in the box he pressed Alt+C from.
    ElegirEnVentanasPorTeclas(b7);
    QTRY_COMPARE(DondeEstaElFoco(b7, tiempo), QString());
    Tecla(Qt::Key_7);
    QCOMPARE(tiempo->text(), QStringLiteral("107"));
  }

  // A3's ambient "200" with "00" selected, the caret after the "2"; after
  // each way back that a window manager takes part in, it is still so, and
  // the digit typed next replaces the "00".
  void aBoxGivenBackKeepsItsSelection_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("minimise and restore, the window behind")
        << QStringLiteral("principal minimizada");
    QTest::newRow("dragged by its title bar") << QStringLiteral("arrastrada");
    QTest::newRow("minimised by its title bar, restored, back by Ventanas")
        << QStringLiteral("minimizada");
    QTest::newRow("its close refused from the title bar") << QStringLiteral("cierre rehusado");
  }
  void aBoxGivenBackKeepsItsSelection() {
    QFETCH(QString, como);
    InstalarDialogoMensajes();
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* ambiente = Caja(a3, QStringLiteral("txtTemperaturaA"));
    if (como == QLatin1String("cierre rehusado")) {
      entorno_->NombreAlGuardar = QStringLiteral("Rechazado");
      ResponderConTeclas(Qt::Key_Return);  // "Cálculo grabado."
      Tecla(Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(!a3->sArchivo().isEmpty());
    }
    Teclear(a3, QStringLiteral("txtTemperaturaA"), QStringLiteral("200"));
    SeleccionarCeros(ambiente);
    auto* marco = a3->findChild<Marco*>(QStringLiteral("Marco1"));

    if (como == QLatin1String("principal minimizada")) {
      DesdeElSelector();
      VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
      QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
      MinimizarYRestaurar();
      ElegirEnVentanasPorTeclas(a3);
    } else if (como == QLatin1String("arrastrada")) {
      const QPoint agarre(marco->width() / 2, marco->height() / 2);
      QTest::mousePress(marco, Qt::LeftButton, {}, agarre);
      QTest::mouseMove(marco, agarre + QPoint(40, 30));
      QTest::mouseRelease(marco, Qt::LeftButton, {}, agarre + QPoint(40, 30));
    } else if (como == QLatin1String("minimizada")) {
      RestaurarDesdeSuIcono(MinimizarPorSuBarra(a3));
      if (QTest::currentTestFailed()) return;
      DesdeElSelector();
      VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
      Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("5"));
      ElegirEnVentanasPorTeclas(a3);
    } else if (como == QLatin1String("cierre rehusado")) {
      ResponderConTeclas(Qt::Key_N, Qt::AltModifier);
      QTest::mouseClick(marco->findChild<QAbstractButton*>(QStringLiteral("BotonCerrar1")),
                        Qt::LeftButton);
      QTRY_VERIFY(!QApplication::activeModalWidget());
      QVERIFY(a3->isVisible());
    }
    QTRY_COMPARE(DondeEstaElFoco(a3, ambiente), QString());
    ComprobarCerosSeleccionados(ambiente);
  }

  // B7 on a cylinder, the caret in "Tiempo de reposo", minimised by its own
  // title bar and restored: the keys are in "Tiempo" at its caret, and no
  // other box shows a selection the user never made.
  void aWindowRestoredSelectsNothingOfItsOwn() {
    VentanaCalculo* b7 = CilindroB7Lleno();
    QLineEdit* tiempo = Caja(b7, QStringLiteral("txtTiempo"));
    Tecla(Qt::Key_Left);
    RestaurarDesdeSuIcono(MinimizarPorSuBarra(b7));
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(DondeEstaElFoco(b7, tiempo), QString());
    QStringList seleccionadas;
    for (QLineEdit* caja : b7->findChildren<QLineEdit*>())
      if (caja->hasSelectedText()) seleccionadas << caja->objectName();
    QCOMPARE(seleccionadas, QStringList());
    Tecla(Qt::Key_5);
    QCOMPARE(tiempo->text(), QStringLiteral("150"));
  }

  // A4 in front of A3, minimised by its own title bar and closed from its
  // icon, made active first or while the user is in A3: the keys go to, or
  // stay in, A3's box, at its caret. So they do when A4, saved and changed,
  // asks and "&No" keeps it minimised.
  void aWindowClosedWhileMinimisedHandsTheKeysOn_data() {
    QTest::addColumn<bool>("activa");
    QTest::addColumn<bool>("rehusado");
    QTest::newRow("the icon made active") << true << false;
    QTest::newRow("the icon left as it was") << false << false;
    QTest::newRow("the icon made active, the close refused") << true << true;
    QTest::newRow("the icon left as it was, the close refused") << false << true;
  }
  void aWindowClosedWhileMinimisedHandsTheKeysOn() {
    QFETCH(bool, activa);
    QFETCH(bool, rehusado);
    InstalarDialogoMensajes();
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* calibre = Caja(a3, QStringLiteral("txtCalibre"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    if (rehusado) {
      entorno_->NombreAlGuardar = QStringLiteral("Rechazado");
      ResponderConTeclas(Qt::Key_Return);  // "Cálculo grabado."
      Tecla(Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(!a4->sArchivo().isEmpty());
      Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("2"));
    }
    QMdiSubWindow* sub = MinimizarPorSuBarra(a4);
    if (QTest::currentTestFailed()) return;
    if (activa) {
      m_->Area()->setActiveSubWindow(sub);
      QTRY_VERIFY(QApplication::focusWidget() == sub);
    } else {
      Teclear(a3, QStringLiteral("txtCalibre"), QString());
    }
    if (rehusado) ResponderConTeclas(Qt::Key_N, Qt::AltModifier);
    sub->close();
    if (rehusado) {
      QTRY_VERIFY(!QApplication::activeModalWidget());
      QVERIFY(sub->isVisible() && sub->isMinimized());
    } else {
      QTRY_VERIFY(!sub->isVisible());
    }
    QTRY_COMPARE(DondeEstaElFoco(a3, calibre), QString());
    // The strip no longer names the window that asked.
    if (rehusado) QCOMPARE(LblCalculo(1), TituloVentana(a3));
    Tecla(Qt::Key_9);
    QCOMPARE(calibre->text(), QStringLiteral("119"));
  }

  // By keys through "Ventanas": A1 brought forward, then A3 back; A3's box
  // comes back with its caret where it was, between "12" and "3".
  void backThroughAWindowTheMenuBroughtForward() {
    VentanaCalculo* a1 = AbrirVentanaCalculo(QStringLiteral("A1"));
    DesdeElSelector();
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* calibre = Caja(a3, QStringLiteral("txtCalibre"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("123"));
    Tecla(Qt::Key_Left);
    ElegirEnVentanasPorTeclas(a1);
    QTRY_VERIFY(EsVentanaActiva(a1));
    ElegirEnVentanasPorTeclas(a3);
    QTRY_COMPARE(DondeEstaElFoco(a3, calibre), QString());
    Tecla(Qt::Key_7);
    QCOMPARE(calibre->text(), QStringLiteral("1273"));
  }

  // A3 with "111" in its diameter, the caret between the 1s; A4 opened in
  // front of it and minimised by its own title bar: A3 is the active window,
  // the strip names it and the digit lands at its caret.
  void aWindowMinimisedByItsBarHandsTheKeysToTheOneInFront() {
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* calibre = Caja(a3, QStringLiteral("txtCalibre"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("111"));
    Tecla(Qt::Key_Left);
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    QSignalSpy activadas(m_->Area(), &QMdiArea::subWindowActivated);
    MinimizarPorSuBarra(a4);
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(DondeEstaElFoco(a3, calibre), QString());
    QCOMPARE(LblCalculo(1), TituloVentana(a3));
    // Handed on once: A3 was not made active, the icon again, then A3 again.
    qsizetype veces = 0;
    for (const QList<QVariant>& a : activadas)
      if (a.at(0).value<QMdiSubWindow*>() == VentanaExterior(a3)) ++veces;
    QCOMPARE(veces, 1);
    Tecla(Qt::Key_5);
    QCOMPARE(calibre->text(), QStringLiteral("1151"));
  }

  // A4 minimised by its own title bar and closed from its icon, the keys in
  // its first box or in another before the minimise; opened again from the
  // chooser, it is as on its first opening: no native title bar, in its
  // place, the keys in its first box. Back from a dialog, in the box left.
  void aWindowClosedWhileMinimisedOpensAgainAsNew_data() {
    QTest::addColumn<QString>("antes");
    QTest::newRow("keys in its first box") << QString();
    QTest::newRow("keys in the fluid's box") << QStringLiteral("txtTemperaturaI");
  }
  void aWindowClosedWhileMinimisedOpensAgainAsNew() {
    QFETCH(QString, antes);
    InstalarDialogoMensajes();
    AbrirVentanaCalculo(QStringLiteral("A3"));
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QLineEdit* primera = Caja(a4, QStringLiteral("txtCalibre"));
    QTRY_COMPARE(DondeEstaElFoco(a4, primera), QString());
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(a4));
    const QRect lugar = sub->geometry();
    const Qt::WindowFlags marco = sub->windowFlags();
    if (!antes.isEmpty()) Teclear(a4, antes, QStringLiteral("5"));
    MinimizarPorSuBarra(a4);
    if (QTest::currentTestFailed()) return;
    sub->close();
    QTRY_VERIFY(!sub->isVisible());

    DesdeElSelector();
    QCOMPARE(AbrirVentanaCalculo(QStringLiteral("A4")), a4);
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(sub->windowFlags(), marco);
    QVERIFY(!sub->isMinimized());
    QCOMPARE(sub->windowTitle(), QString());
    QCOMPARE(sub->geometry(), lugar);
    QCOMPARE(a4->geometry(), QRect(QPoint(0, 0), lugar.size()));
    // A window opened again is built anew.
    primera = Caja(a4, QStringLiteral("txtCalibre"));
    QTRY_COMPARE(DondeEstaElFoco(a4, primera), QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QCOMPARE(primera->text(), QStringLiteral("100"));

    // The ambient box left for the product's information; back in it after.
    Teclear(a4, QStringLiteral("txtTemperaturaA"), QStringLiteral("2"));
    QLineEdit* ambiente = Caja(a4, QStringLiteral("txtTemperaturaA"));
    QTest::mouseClick(a4->findChild<QAbstractButton*>(QStringLiteral("cmdVerTabla")),
                      Qt::LeftButton);
    QTRY_VERIFY(frmInformacion::Instancia() && EsVentanaActiva(frmInformacion::Instancia()));
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!frmInformacion::Instancia());
    QTRY_COMPARE(DondeEstaElFoco(a4, ambiente), QString());
    Tecla(Qt::Key_0);
    QCOMPARE(ambiente->text(), QStringLiteral("20"));
  }

  // A window minimised by its own title bar (its icon stands behind the
  // chooser), in front of A3 or the only one, and chosen again from the
  // chooser: it comes back as it was, its own bar alone, with what was typed
  // and the keys at the caret it had.
  void aWindowMinimisedComesBackFromTheChooser_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("sola");
    QTest::newRow("A4 in front of A3") << "A4" << "txtCalibre" << false;
    QTest::newRow("A3 alone") << "A3" << "txtTemperaturaA" << true;
    QTest::newRow("B6 alone") << "B6" << "txtDensidad" << true;
    QTest::newRow("B7 alone") << "B7" << "txtTemperaturaA" << true;
  }
  void aWindowMinimisedComesBackFromTheChooser() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(bool, sola);
    if (!sola) {
      AbrirVentanaCalculo(QStringLiteral("A3"));
      DesdeElSelector();
    }
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QLineEdit* c = Caja(v, caja);
    Teclear(v, caja, QStringLiteral("40"));
    Tecla(Qt::Key_Left);
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(v));
    const QRect lugar = sub->geometry();
    const Qt::WindowFlags marco = sub->windowFlags();
    MinimizarPorSuBarra(v);
    if (QTest::currentTestFailed()) return;
    DesdeElSelector();
    QCOMPARE(AbrirVentanaCalculo(codigo), v);
    QTRY_VERIFY(!sub->isMinimized());
    QTRY_COMPARE(DondeEstaElFoco(v, c), QString());
    // Whatever the title bar's own restore does after has run too.
    QTRY_COMPARE(sub->windowFlags(), marco);
    QCOMPARE(sub->windowTitle(), QString());
    QCOMPARE(sub->geometry(), lugar);
    QTRY_COMPARE(DondeEstaElFoco(v, c), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(c->text(), QStringLiteral("450"));
  }

  // A4, A3 and A8 opened, A4 brought back by "Ventanas" with the caret in
  // its diameter: after "Organizar en cascada" the window in front, A8, is
  // the active one, the strip names it and the digit lands at its caret.
  void aCascadeGivesTheKeysToTheWindowInFront() {
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("4"));
    DesdeElSelector();
    AbrirVentanaCalculo(QStringLiteral("A3"));
    DesdeElSelector();
    VentanaCalculo* a8 = AbrirVentanaCalculo(QStringLiteral("A8"));
    QLineEdit* calibre = Caja(a8, QStringLiteral("txtCalibre"));
    Teclear(a8, QStringLiteral("txtCalibre"), QStringLiteral("80"));
    Tecla(Qt::Key_Left);
    ElegirEnVentanasPorTeclas(a4);
    QTRY_COMPARE(DondeEstaElFoco(a4, Caja(a4, QStringLiteral("txtCalibre"))), QString());
    ElegirEnVentanasPorTeclas(QStringLiteral("Organizar en cascada"));
    QTRY_COMPARE(DondeEstaElFoco(a8, calibre), QString());
    QCOMPARE(m_->Area()->subWindowList(QMdiArea::StackingOrder).last(), VentanaExterior(a8));
    QCOMPARE(LblCalculo(1), TituloVentana(a8));
    Tecla(Qt::Key_9);
    QCOMPARE(calibre->text(), QStringLiteral("890"));
    QCOMPARE(TextoDe(a4, QStringLiteral("txtCalibre")), QStringLiteral("4"));
  }

  // A calculation window keeps its size: minimised by its own title bar, its
  // icon offers no maximise, by a button or its menu, and its restore gives
  // the window back at its size, the main title as it was.
  void aMinimisedWindowOffersNoMaximise() {
    VentanaCalculo* b1 = AbrirVentanaCalculo(QStringLiteral("B1"));
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(b1));
    const QRect lugar = sub->geometry();
    const QString principal = m_->windowTitle();
    MinimizarPorSuBarra(b1);
    if (QTest::currentTestFailed()) return;
    QStyleOptionTitleBar barra;
    barra.initFrom(sub);
    barra.titleBarFlags = sub->windowFlags();
    barra.titleBarState = sub->windowState();
    QVERIFY(!sub->style()
                 ->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarMaxButton, sub)
                 .isValid());
    // Restore, minimise (greyed, as it is) and close: the entries with a title bar's picture.
    QStringList ofrecidas;
    for (QAction* a : sub->systemMenu()->actions()) {
      if (!a->isVisible()) continue;
      ofrecidas << a->text();
      QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }
    QCOMPARE(ofrecidas.size(), 3);
    RestaurarDesdeSuIcono(sub);
    QVERIFY(!sub->isMaximized());
    QTRY_COMPARE(sub->geometry(), lugar);
    QCOMPARE(m_->windowTitle(), principal);
  }

  // A3, A4 and A8 opened, the keys in A8: Ctrl+Tab passes the chooser by
  // and brings the next window forward with its keys; Ctrl+Shift+Tab goes back.
  void ctrlTabPassesTheChooserBy() {
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    Teclear(a3, QStringLiteral("txtCalibre"), QStringLiteral("3"));
    DesdeElSelector();
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("4"));
    DesdeElSelector();
    VentanaCalculo* a8 = AbrirVentanaCalculo(QStringLiteral("A8"));
    Teclear(a8, QStringLiteral("txtCalibre"), QStringLiteral("8"));

    const QList<std::pair<Qt::KeyboardModifiers, VentanaCalculo*>> pasos{
        {Qt::ControlModifier, a3},
        {Qt::ControlModifier, a4},
        {Qt::ControlModifier, a8},
        {Qt::ControlModifier | Qt::ShiftModifier, a4},
        {Qt::ControlModifier | Qt::ShiftModifier, a3},
        {Qt::ControlModifier | Qt::ShiftModifier, a8}};
    for (const auto& [mod, ventana] : pasos) {
      const QString antes = TextoDe(ventana, QStringLiteral("txtCalibre"));
      Tecla(mod & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mod);
      QTRY_COMPARE(DondeEstaElFoco(ventana, Caja(ventana, QStringLiteral("txtCalibre"))),
                   QString());
      QCOMPARE(m_->Area()->subWindowList(QMdiArea::StackingOrder).last(), VentanaExterior(ventana));
      QCOMPARE(LblCalculo(1), TituloVentana(ventana));
      Tecla(Qt::Key_1);
      QCOMPARE(TextoDe(ventana, QStringLiteral("txtCalibre")), antes + QStringLiteral("1"));
    }
  }
};

QTEST_MAIN(TstFocoX11)
#include "tst_foco_x11.moc"
