// The losses dialog on screen: what it shows for an engine, its key rules, a
// refused percentage typed over, its close button, and the hook the
// calculation windows call.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/marco.h"
#include "services/ui/servicios_ventana.h"
#include "shell/frm_perdidas.h"
#include "shell/informe.h"
#include "tests/shell/informe_prueba.h"
#include "tests/shell/support_teclas.h"

namespace {
// The real message dialog while it lives, each message's title noted as it goes through.
class MensajesEnDialogo : public ServicioMensajes {
 public:
  // The constructor installs this object as the message service and keeps the service it replaces,
  // so the destructor can put that one back. The real dialog therefore answers messages only while
  // this object is in scope.
  MensajesEnDialogo() : anterior_(InstalarServicioMensajes(this)) {}
  ~MensajesEnDialogo() override { InstalarServicioMensajes(anterior_); }
  // The title is noted before the real dialog shows the message, and the dialog's answer is
  // returned unchanged. Tests count these titles to learn how many messages appeared and which
  // ones.
  int Mensaje(const QString& texto, int tipo, const QString& titulo, int icono) override {
    Titulos << titulo;
    return dialogo_.Mensaje(texto, tipo, titulo, icono);
  }
  QStringList Titulos;

 private:
  ServicioMensajes* anterior_;
  ServicioDialogoMensajes dialogo_;
};

// Looks a child up by object name as a plain QWidget, so the same helper reaches labels and
// buttons alike. It returns null when no child has that name.
QWidget* Hijo(QWidget& d, const char* nombre) {
  return d.findChild<QWidget*>(QString::fromLatin1(nombre));
}
}  // namespace

class TstPerdidas : public QObject {
  Q_OBJECT

 private:
  // Installed once for the whole test case, reset before each test and checked after each one. Any
  // message a test did not ask for fails that test.
  MensajesQtTest mensajes_;

  // Activating as well as showing lets the keys sent by Tecla and the focus checks reach the
  // dialog. The wait makes sure the dialog is on screen before a test starts typing.
  static void Mostrar(frmPerdidas& d) {
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
  }

 private slots:
  void initTestCase() {
    mensajes_.Instalar();
    // Comma as the decimal separator and point as the grouping one; DetectarSeparadorDecimal takes
    // this up. That is why the expected texts read "1,5" and "12,5".
    EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
    modFunciones::DetectarSeparadorDecimal();
  }
  void cleanupTestCase() { mensajes_.Quitar(); }
  void init() { mensajes_.Reiniciar(); }
  void cleanup() { QVERIFY2(!mensajes_.Inesperado(), "a message nobody expected was shown"); }

  // Tipo 3 chooses Opcion(2), and the saved counts and length fill its boxes. Across these tests
  // option i stands for Tipo i + 1: 3 gives Opcion(2), and the percentage option 0 writes Tipo 1.
  void savedCountsShowAndModesRestart() {
    CalculosTuberias clc;
    clc.Tipo = 3;
    clc.W2 = 4;
    clc.B2W3 = 1.5;
    clc.Longitud = 80;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    QVERIFY(d.Opcion(2)->isChecked());
    QCOMPARE(d.Caja("txtValvulas2")->text(), QStringLiteral("4"));
    QCOMPARE(d.Caja("txtBridasA3")->text(), QStringLiteral("1,5"));
    QCOMPARE(d.Caja("txtLongTub")->text(), QStringLiteral("80"));
    QVERIFY(!d.Caja("txtPorcentaje")->isEnabled());
    QVERIFY(Hijo(d, "lblAcc_0")->isEnabled());

    // Moving to the percentage option fills in 25 and empties the count boxes. It also disables
    // the pipe length and its labels.
    QTest::mouseClick(d.Opcion(0), Qt::LeftButton);
    QCOMPARE(d.Caja("txtPorcentaje")->text(), QStringLiteral("25"));
    QVERIFY(!d.Caja("txtLongTub")->isEnabled());
    QVERIFY(!Hijo(d, "lblLongTub1")->isEnabled());
    QVERIFY(!Hijo(d, "lblAcc_0")->isEnabled());
    QCOMPARE(d.Caja("txtValvulas2")->text(), QString());

    QTest::mouseClick(d.Opcion(2), Qt::LeftButton);
    QCOMPARE(d.Caja("txtValvulas2")->text(), QStringLiteral("0"));
    QCOMPARE(d.Caja("txtLongTub")->text(), QString());  // emptied by the percentage mode
    d.close();
    // close() is not "&Aceptar", so the engine keeps the W2 it was given.
    QCOMPARE(clc.W2, 4.0);
  }

  // Tab enters the options at the chosen one, skipping the others, and the
  // arrow keys choose as a click does (the boxes follow the mode).
  void tabStopsAtTheChosenOptionOnly() {
    CalculosTuberias clc;
    clc.Tipo = 3;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    QVERIFY(d.Opcion(2)->isChecked());
    QList<QWidget*> visitados;
    QWidget* inicio = Hijo(d, "cmdAceptar");
    inicio->setFocus(Qt::TabFocusReason);
    // The loop stops at 40 presses in case the focus never comes back to "&Aceptar".
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visitados << QApplication::focusWidget();
      if (QApplication::focusWidget() == inicio) break;
    }
    QStringList nombres;
    for (QWidget* w : visitados) nombres << (w ? w->objectName() : QStringLiteral("-"));
    QVERIFY2(visitados.contains(d.Opcion(2)), qPrintable(nombres.join(',')));
    QVERIFY(!visitados.contains(d.Opcion(0)));
    QVERIFY(!visitados.contains(d.Opcion(1)));

    d.Opcion(2)->setFocus(Qt::TabFocusReason);
    // Up from option 2 checks option 1 and moves the Tab stop to it. Its length box is enabled
    // just as a click would enable it.
    QTest::keyClick(d.Opcion(2), Qt::Key_Up);
    QVERIFY(d.Opcion(1)->isChecked());
    QVERIFY(d.Caja("txtLongitud")->isEnabled());
    QVERIFY(d.Opcion(1)->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(d.Opcion(2)->focusPolicy() & Qt::TabFocus));
    d.close();
  }

  void switchesHideAndDisable() {
    CalculosTuberias clc;
    // With these flags only option 0 can be chosen, and the pipe-length box and both of its labels
    // are hidden.
    frmPerdidas d(&clc, true, false);
    Mostrar(d);
    QVERIFY(d.Opcion(0)->isChecked());
    QVERIFY(!d.Opcion(1)->isEnabled());
    QVERIFY(!d.Opcion(2)->isEnabled());
    QVERIFY(!d.Caja("txtLongTub")->isVisible());
    QVERIFY(!Hijo(d, "lblLongTub1")->isVisible());
    QVERIFY(!Hijo(d, "lblLongTub2")->isVisible());
  }

  // Tipo 9 matches none of the three options. Accepting then leaves Tipo exactly as it was.
  void damagedTypeChoosesNoOption() {
    CalculosTuberias clc;
    clc.Tipo = 9;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    for (int i = 0; i < 3; ++i) QVERIFY(!d.Opcion(i)->isChecked());
    QTest::mouseClick(Hijo(d, "cmdAceptar"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(clc.Tipo, std::int16_t(9));
  }

  void keyRules() {
    CalculosTuberias clc;
    clc.Tipo = 2;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    QLineEdit* longitud = d.Caja("txtLongTub");
    longitud->clear();
    longitud->setFocus();
    // The minus sign is dropped and the typed point becomes the regional comma: "-12.5" reads
    // "12,5".
    QTest::keyClicks(longitud, QStringLiteral("-12.5"));
    QCOMPARE(longitud->text(), QStringLiteral("12,5"));

    QTest::mouseClick(d.Opcion(0), Qt::LeftButton);
    QLineEdit* porcentaje = d.Caja("txtPorcentaje");
    porcentaje->clear();
    porcentaje->setFocus();
    // The percentage box keeps digits only, so "1.2,5" becomes "125".
    QTest::keyClicks(porcentaje, QStringLiteral("1.2,5"));
    QCOMPARE(porcentaje->text(), QStringLiteral("125"));
  }

  // Typed by keys, the refusal answered by Enter in the real message dialog:
  // the percentage box is entered again as Tab enters it, so the digit typed
  // next replaces the refused one. "&Aceptar" pressed by Enter, the focus
  // staying in the box, and by a click, the focus going to the button.
  void refusedPercentageIsTypedOver_data() {
    QTest::addColumn<bool>("conClic");
    QTest::newRow("Enter") << false;
    QTest::newRow("click") << true;
  }
  void refusedPercentageIsTypedOver() {
    QFETCH(bool, conClic);
    CalculosTuberias clc;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    MensajesEnDialogo mensajes;
    const auto aceptar = [&] {
      if (conClic)
        QTest::mouseClick(Hijo(d, "cmdAceptar"), Qt::LeftButton);
      else
        Tecla(Qt::Key_Return);
    };
    QLineEdit* porcentaje = d.Caja("txtPorcentaje");
    Tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), porcentaje);
    QTest::keyClicks(porcentaje, QStringLiteral("4"));
    QCOMPARE(porcentaje->text(), QStringLiteral("4"));

    // The Return is queued before "&Aceptar" because the message dialog blocks until someone
    // answers it.
    ResponderConTeclas(Qt::Key_Return);
    aceptar();
    // A 4 is refused with exactly one message, and Tipo stays at 0.
    QCOMPARE(mensajes.Titulos, QStringList{QStringLiteral("Porcentaje de pérdidas")});
    QCOMPARE(QApplication::activeModalWidget(), &d);  // the message gone, the dialog still up
    QCOMPARE(clc.Tipo, std::int16_t(0));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(porcentaje));

    // The box is re-entered with its text selected, so typing 5 replaces the 4 rather than giving
    // "45".
    Tecla(Qt::Key_5);
    QCOMPARE(porcentaje->text(), QStringLiteral("5"));
    aceptar();
    QTRY_VERIFY(!d.isVisible());
    QCOMPARE(mensajes.Titulos.size(), 1);
    // 5 is accepted with no second message: Tipo 1 with z equal to 5.
    QCOMPARE(clc.Tipo, std::int16_t(1));
    QCOMPARE(clc.z, 5.0);
  }

  void closeButtonWritesNothing() {
    CalculosTuberias clc;
    clc.Tipo = 1;
    clc.z = 30;
    frmPerdidas d(&clc, false, true);
    Mostrar(d);
    QTest::mouseClick(d.Opcion(1), Qt::LeftButton);
    d.Caja("txtLongitud")->setText(QStringLiteral("7"));
    d.Caja("txtLongTub")->setText(QStringLiteral("70"));
    auto* marco = d.findChild<Marco*>(QStringLiteral("Marco1"));
    QVERIFY(marco);
    // The frame's close button writes nothing back. Tipo and z keep 1 and 30, and Leq stays 0
    // although 7 and 70 were typed.
    QTest::mouseClick(marco->BotonCerrar1(), Qt::LeftButton);
    QTRY_VERIFY(!d.isVisible());
    QCOMPARE(clc.Tipo, std::int16_t(1));
    QCOMPARE(clc.z, 30.0);
    QCOMPARE(clc.Leq, 0.0);
  }

  void hookOpensTheDialogModally() {
    InstalarDialogosInforme();
    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    caja->setObjectName(QStringLiteral("txtPerdidas"));
    modNorvik::PrepararCajasDeTexto(&ventana);
    CalculosEquipos pared;
    bool visto = false;
    // The zero-delay timer fires inside the modal loop that ObtenerqL starts. There it finds the
    // dialog as the active modal widget, types 12 and accepts. If no dialog is found, visto stays
    // false and the test fails.
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<frmPerdidas*>(QApplication::activeModalWidget());
      if (!d) return;
      visto = true;
      d->Caja("txtPorcentaje")->setText(QStringLiteral("12"));
      d->Aceptar();
    });
    // ObtenerqL returns only after the dialog has closed, so the engine already holds the accepted
    // values.
    ObtenerqL(&pared, true, true);
    QVERIFY(visto);
    QCOMPARE(pared.Tipo, std::int16_t(1));
    QCOMPARE(pared.z, 12.0);
    // The calling window has its keystroke filter back.
    QCOMPARE(CajasDeTexto().Count(), 1);
    QCOMPARE(CajasDeTexto().Item(1).CajaTexto(), caja);
  }
};

// QTEST_MAIN creates the application object and runs every private slot above in declaration
// order.
QTEST_MAIN(TstPerdidas)
#include "tst_perdidas.moc"
