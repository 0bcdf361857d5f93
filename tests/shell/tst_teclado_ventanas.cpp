// The calculation windows driven by the keyboard, opened from the main
// window as a user opens them:
//   - a window opens with its first box focused, and typing lands there;
//   - Alt and a button's underlined letter runs that button of the window in
//     front, not the main menu's item of the same letter; a letter the window
//     does not have still opens the main menu, and so does one whose button
//     is hidden or disabled;
//   - a box a check emptied on leaving does not bring the message back on
//     every click, and a comparison waits for both of its boxes;
//   - a window brought back from "&Ventanas" has the box it was left in;
//   - "&Nuevo cálculo" ends on "Suponer hi =" with 2000, typing after it
//     never lands in the hi box, and a form filled after it calculates.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include "app/ventanas_programa.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "services/core/tablas.h"
#include "tests/support/support_ventanas.h"

namespace {

QAbstractButton* Boton(QWidget* v, const QString& nombre, int indice = -1) {
  return qobject_cast<QAbstractButton*>(BuscarControl(v, nombre, indice));
}

QLineEdit* Caja(QWidget* v, const QString& nombre) {
  return qobject_cast<QLineEdit*>(BuscarControl(v, nombre));
}

// The box with the focus, when it is one of the window's.
QLineEdit* CajaConFoco(QWidget* v) {
  auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return caja && v->isAncestorOf(caja) ? caja : nullptr;
}

// A click where the user clicks an option: on its indicator.
void ClicEnOpcion(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Clicks into the box and types the text at its end.
void Teclear(QWidget* v, const QString& caja, const QString& texto) {
  QLineEdit* c = Caja(v, caja);
  QVERIFY2(c, qPrintable(caja));
  QTest::mouseClick(c, Qt::LeftButton);
  QTest::keyClick(c, Qt::Key_End);
  QTest::keyClicks(c, texto);
}

// Boxes and the text typed into each.
using Cajas = QList<QPair<QString, QString>>;

// The action of the main menu's bar with this caption.
QAction* AccionDelMenu(MenuPrincipal* m, const QString& texto) {
  for (QAction* a : m->menuBar()->actions())
    if (a->text() == texto) return a;
  return nullptr;
}

}  // namespace

class TstTecladoVentanas : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private slots:
  void init() {
    // Products for pipes and for equipment, as in the shipped catalogue.
    Arrancar([] {
      EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")),
                    {QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
                     QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450"),
                     QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,T100/650;E100/650")});
    });
  }
  void cleanup() {
    const QStringList inesperados = entorno_->Inesperados;
    Terminar();
    QVERIFY2(inesperados.isEmpty(), qPrintable(inesperados.join(QStringLiteral("; "))));
  }

  void everyWindowOpensOnItsFirstBoxAndAnswersItsOwnLetters() {
    QAction* acerca = AccionDelMenu(m_, QStringLiteral("&Acerca de..."));
    QAction* calculos = AccionDelMenu(m_, QStringLiteral("&Cálculos"));
    QVERIFY(acerca && calculos);
    QSignalSpy menuAcerca(acerca, &QAction::triggered);
    QSignalSpy menuCalculos(calculos, &QAction::triggered);
    // The save stand-in saves nothing, the open one opens nothing.
    entorno_->NombreAlGuardar.clear();

    QStringList faltas;
    for (const QString& codigo : TiposVentanaRegistrados()) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      QVERIFY2(v, qPrintable(codigo));
      QLineEdit* primera = CajaConFoco(v);
      if (!primera) {
        faltas << codigo + QStringLiteral(": no box focused on opening");
        // The letters are tried all the same, from a box clicked into.
        primera = v->findChild<QLineEdit*>(QStringLiteral("txtTemperaturaI"));
        QTest::mouseClick(primera, Qt::LeftButton);
      }
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
      if (primera->text() != QLatin1String("7"))
        faltas << codigo + QStringLiteral(": typing at once lost");

      const QList<QPair<Qt::Key, QString>> letras{{Qt::Key_A, QStringLiteral("cmdAbrir")},
                                                  {Qt::Key_G, QStringLiteral("cmdGuardar")},
                                                  {Qt::Key_C, QStringLiteral("cmdCalcular")},
                                                  {Qt::Key_N, QStringLiteral("cmdNuevo")}};
      for (const auto& [tecla, nombre] : letras) {
        QSignalSpy pulsado(Boton(v, nombre), &QAbstractButton::clicked);
        // Pressed with the focus in a text box, as the user types.
        QLineEdit* caja = CajaConFoco(v) ? CajaConFoco(v) : primera;
        caja->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(caja, tecla, Qt::AltModifier);
        if (!pulsado.wait(1000) && pulsado.isEmpty())
          faltas << codigo + QStringLiteral(": Alt+") + QKeySequence(tecla).toString() +
                        QStringLiteral(" did not press ") + nombre;
        // A calculation of a form left half empty tells what is missing.
        entorno_->Inesperados.clear();
      }
      if (!primera->text().isEmpty()) faltas << codigo + QStringLiteral(": Alt+N left the form");

      // "Ce&rrar" gives up the C to "&Calcular" and closes with Alt+R.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
    QCOMPARE(menuAcerca.count(), 0);
    QCOMPARE(menuCalculos.count(), 0);
  }

  // A letter the window in front lacks is the main menu's.
  void aLetterTheWindowLacksOpensTheMainMenu() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A1"));
    QVERIFY(CajaConFoco(v));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(),
             QStringLiteral("&Manual de Industria"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
  }

  // A window brought back from "Ventanas" or opened from a file has a box to type into.
  void aWindowBroughtBackOrOpenedFromAFileTakesTyping() {
    VentanaCalculo* a1 = AbrirVentanaCalculo(QStringLiteral("A1"));
    Teclear(a1, QStringLiteral("txtCalibre"), QStringLiteral("100"));
    Teclear(a1, QStringLiteral("txtTemperaturaI"), QStringLiteral("200"));
    Teclear(a1, QStringLiteral("txtTemperaturaA"), QStringLiteral("20"));
    Teclear(a1, QStringLiteral("txtTemperaturaS"), QStringLiteral("40"));
    entorno_->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    QTest::mouseClick(Boton(a1, QStringLiteral("cmdGuardar")), Qt::LeftButton);
    const QString archivo = a1->sArchivo();
    QVERIFY(!archivo.isEmpty());
    QTest::mouseClick(Boton(a1, QStringLiteral("cmdCerrar")), Qt::LeftButton);
    QTRY_VERIFY(!a1->isVisible());

    VentanaCalculo* b2 = AbrirVentanaCalculo(QStringLiteral("B2"));
    QVERIFY(CajaConFoco(b2));
    VentanaDeCalculo(QStringLiteral("A1"))->Inicia(archivo);
    a1 = VentanaDeCalculo(QStringLiteral("A1"));
    QTRY_VERIFY(CajaConFoco(a1));
    QCOMPARE(TextoDe(a1, QStringLiteral("txtCalibre")), QStringLiteral("100"));

    // Back to B2 through the window list: its first box takes the typing.
    ElegirVentana(a1);
    QVERIFY(CajaConFoco(a1));
    ElegirVentana(b2);
    QTRY_VERIFY(CajaConFoco(b2));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(TextoDe(b2, QStringLiteral("txtTemperaturaI")), QStringLiteral("5"));
  }

  // B2: a fluid below the ambient with positive losses is refused once; the
  // box it empties lets the user click elsewhere and start anew.
  void aRefusalOnLeavingABoxIsSaidOnce() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("B2"));
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("80"));
    Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("10"));
    Teclear(v, QStringLiteral("txtPerdidas"), QStringLiteral("50"));
    QLineEdit* fluido = Caja(v, QStringLiteral("txtTemperaturaI"));
    QTest::mouseClick(fluido, Qt::LeftButton);
    QTest::keyClick(fluido, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fluido, QStringLiteral("-10"));
    QCOMPARE(fluido->text(), QStringLiteral("-10"));

    entorno_->Mensajes.Responder(kRespuestaAceptar);
    QTest::keyClick(fluido, Qt::Key_Tab);
    QCOMPARE(entorno_->Mensajes.Grabados().size(), std::size_t{1});
    QVERIFY(entorno_->Mensajes.Ultimo()->Texto.startsWith(
        QStringLiteral("Si las pérdidas son positivas")));
    QCOMPARE(fluido->text(), QString());
    QCOMPARE(CajaConFoco(v), fluido);

    // Clicks elsewhere and a new calculation say nothing more.
    Teclear(v, QStringLiteral("txtTemperaturaA"), QString());
    Teclear(v, QStringLiteral("txtPerdidas"), QString());
    QTest::mouseClick(Boton(v, QStringLiteral("cmdNuevo")), Qt::LeftButton);
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("90"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(entorno_->Mensajes.Grabados().size(), std::size_t{1});
  }

  void aNewCalculationSupposesHi2000WhateverWasChosen() {
    QStringList faltas;
    for (const QString& codigo : TiposVentanaRegistrados()) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      if (!BuscarControl(v, QStringLiteral("optHi"), 0)) {
        QTest::mouseClick(Boton(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
        continue;
      }
      for (int antes : {0, 1}) {
        ClicEnOpcion(Boton(v, QStringLiteral("optHi"), antes));
        QTest::mouseClick(Boton(v, QStringLiteral("cmdNuevo")), Qt::LeftButton);
        const bool supuesto = Boton(v, QStringLiteral("optHi"), 0)->isChecked();
        const QString hi = TextoDe(v, QStringLiteral("txtHi"));
        if (!supuesto || hi != QLatin1String("2000"))
          faltas << QStringLiteral("%1 after option %2: %3 \"%4\"")
                        .arg(codigo)
                        .arg(antes)
                        .arg(supuesto ? "Suponer" : "Obviar", hi);
      }
      QTest::mouseClick(Boton(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
  }

  // After "&Nuevo cálculo" with "Suponer hi =" chosen, a form filled by keys calculates.
  void aFormFilledAfterANewCalculationCalculates_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<Cajas>("cajas");
    QTest::addColumn<QStringList>("resultados");
    QTest::newRow("A4") << QStringLiteral("A4")
                        << Cajas{{"txtCalibre", "100"}, {"txtTemperaturaA", "20"},
                                 {"txtTemperaturaI", "200"}, {"txtEspesor", "50"}}
                        << QStringList{"lblResultado1", "lblResultado2"};
    QTest::newRow("B1") << QStringLiteral("B1")
                        << Cajas{{"txtTemperaturaI", "200"}, {"txtTemperaturaA", "20"},
                                 {"txtTemperaturaSE", "50"}, {"txtAltura", "2"}}
                        << QStringList{"lblResultado1", "lblResultado2"};
    QTest::newRow("B6") << QStringLiteral("B6")
                        << Cajas{{"txtTemperaturaI", "80"}, {"txtDensidad", "1000"},
                                 {"txtCalor", "4,18"}, {"txtTiempo", "10"},
                                 {"txtEspesor", "50"}, {"txtTemperaturaA", "10"},
                                 {"txtAlturaPr", "2"}, {"txtLado1", "1,5"}, {"txtLado2", "1"}}
                        << QStringList{"lblResultado1", "lblResultado2"};
  }
  void aFormFilledAfterANewCalculationCalculates() {
    QFETCH(QString, codigo);
    QFETCH(Cajas, cajas);
    QFETCH(QStringList, resultados);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    ClicEnOpcion(Boton(v, QStringLiteral("optHi"), 0));
    QTest::mouseClick(Boton(v, QStringLiteral("cmdNuevo")), Qt::LeftButton);
    for (const auto& [caja, texto] : cajas) Teclear(v, caja, texto);
    // The list narrowed for the fluid's temperature may have no product chosen.
    auto* productos = qobject_cast<QComboBox*>(BuscarControl(v, QStringLiteral("cboAislamiento")));
    if (productos->currentIndex() < 0) {
      productos->setFocus(Qt::TabFocusReason);
      QTest::keyClick(productos, Qt::Key_Down);
    }
    QVERIFY(!productos->currentText().isEmpty());
    QTest::mouseClick(Boton(v, QStringLiteral("cmdCalcular")), Qt::LeftButton);
    for (const QString& r : resultados) {
      const QString texto = TextoDe(v, r);
      QVERIFY2(!texto.trimmed().isEmpty() && !texto.contains(QLatin1String("--")),
               qPrintable(r + ": " + texto));
    }
  }

  // Alt+P in B2: with "Sí" chosen the window's one "P" button, in its frame,
  // is pressed once; hidden ("No") or disabled it takes no letter, and Alt+P
  // opens the main menu's "&Productos".
  void altPIsTheLossesButtonsOnlyWhileItCanBePressed() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("B2"));
    QAbstractButton* perdidas = Boton(v, QStringLiteral("cmdPerdidas"));
    QVERIFY(perdidas);
    QCOMPARE(perdidas->text(), QStringLiteral("&Pérdidas por accesorios"));
    QLineEdit* fluido = Caja(v, QStringLiteral("txtTemperaturaI"));
    auto altP = [&] {
      fluido->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(fluido, Qt::Key_P, Qt::AltModifier);
    };
    auto abreProductos = [&](const char* estado) {
      altP();
      QTRY_VERIFY2(qobject_cast<QMenu*>(QApplication::activePopupWidget()), estado);
      QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(),
               QStringLiteral("&Productos"));
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      QTRY_VERIFY(!QApplication::activePopupWidget());
    };

    ClicEnOpcion(Boton(v, QStringLiteral("optIncluyen"), 0));  // "Sí" opens the dialog itself
    QVERIFY(perdidas->isVisible());
    int dialogos = entorno_->DialogosPerdidas;
    altP();
    QTRY_COMPARE(entorno_->DialogosPerdidas, dialogos + 1);
    QTest::qWait(300);  // the button's click has ended: it came once
    QCOMPARE(entorno_->DialogosPerdidas, dialogos + 1);
    QVERIFY(!QApplication::activePopupWidget());

    perdidas->setEnabled(false);
    abreProductos("disabled");
    perdidas->setEnabled(true);

    ClicEnOpcion(Boton(v, QStringLiteral("optIncluyen"), 1));
    QVERIFY(!perdidas->isVisible());
    dialogos = entorno_->DialogosPerdidas;
    abreProductos("hidden");
    QCOMPARE(entorno_->DialogosPerdidas, dialogos);
  }

  // B2 compares the fluid with the ambient only once both are given: with
  // negative losses and no ambient yet, leaving a box says nothing; the
  // ambient typed below the fluid is refused on leaving it.
  void theSignOfNegativeLossesWaitsForTheAmbient() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("B2"));
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("80"));
    Teclear(v, QStringLiteral("txtPerdidas"), QStringLiteral("-50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Teclear(v, QStringLiteral("txtTemperaturaI"), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QStringList dichos;
    for (const MensajeGrabado& m : entorno_->Mensajes.Grabados()) dichos << m.Texto;
    QVERIFY2(dichos.isEmpty(), qPrintable(dichos.join(QStringLiteral("; "))));

    Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("10"));
    entorno_->Mensajes.Responder(kRespuestaAceptar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(entorno_->Mensajes.Grabados().size(), std::size_t{1});
    QVERIFY(entorno_->Mensajes.Ultimo()->Texto.startsWith(
        QStringLiteral("Si las pérdidas son negativas")));
  }

  // A window brought back from the "&Ventanas" menu puts the focus in the
  // box it was left in, and typing goes on there.
  void aWindowBroughtBackFromTheMenuHasTheBoxItHad() {
    VentanaCalculo* b2 = AbrirVentanaCalculo(QStringLiteral("B2"));
    Teclear(b2, QStringLiteral("txtPerdidas"), QStringLiteral("1"));
    VentanaCalculo* a1 = AbrirVentanaCalculo(QStringLiteral("A1"));
    QTRY_VERIFY(CajaConFoco(a1));

    QAction* elemento = nullptr;
    for (QAction* a : m_->mnuVentanas()->actions())
      if (a->text().endsWith(TituloVentana(b2))) elemento = a;
    QVERIFY(elemento);
    elemento->trigger();
    QTRY_COMPARE(CajaConFoco(b2), Caja(b2, QStringLiteral("txtPerdidas")));
    // Entering a box selects its text: what is typed replaces it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(TextoDe(b2, QStringLiteral("txtPerdidas")), QStringLiteral("5"));
    QCOMPARE(TextoDe(b2, QStringLiteral("txtTemperaturaI")), QString());
    QCOMPARE(TextoDe(a1, QStringLiteral("txtCalibre")), QString());
  }

  void aNewCalculationLeavesTheHiBoxAlone_data() {
    QTest::addColumn<QString>("codigo");
    QTest::newRow("B3") << QStringLiteral("B3");
    QTest::newRow("B4") << QStringLiteral("B4");
  }

  // B3 and B4 give the hi box the focus when the user chooses "Suponer hi =";
  // "&Nuevo cálculo" choosing it again does not: what is typed next never
  // lands in the hi box.
  void aNewCalculationLeavesTheHiBoxAlone() {
    QFETCH(QString, codigo);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QLineEdit* hi = Caja(v, QStringLiteral("txtHi"));
    QVERIFY(hi);
    for (int antes : {0, 1}) {
      ClicEnOpcion(Boton(v, QStringLiteral("optHi"), antes));
      Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("20"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
      QTRY_COMPARE(TextoDe(v, QStringLiteral("txtTemperaturaI")), QString());
      QTest::qWait(300);  // the button's click has ended
      QCOMPARE(hi->text(), QStringLiteral("2000"));
      // Known fault: the reset that chooses "Suponer hi =" again runs the
      // option's handler, which gives the hi box the focus.
      if (antes == 1) QEXPECT_FAIL("", "the reset focuses the hi box", Continue);
      QVERIFY2(QApplication::focusWidget() != hi, qPrintable(QString::number(antes)));
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : v,
                       QStringLiteral("9"));
      if (antes == 1) QEXPECT_FAIL("", "the reset focuses the hi box", Continue);
      QVERIFY2(hi->text() == QLatin1String("2000"), qPrintable(hi->text()));
      hi->setText(QStringLiteral("2000"));
    }
  }
};

QTEST_MAIN(TstTecladoVentanas)
#include "tst_teclado_ventanas.moc"
