// The calculation windows driven by the keyboard, opened from the main
// window as a user opens them:
//   - a window opens with its first box focused, and typing lands there;
//   - Alt and a button's underlined letter runs that button of the window in
//     front, not the main menu's item of the same letter; a letter the window
//     does not have still opens the main menu, and so does one whose button
//     is hidden or disabled;
//   - a box a check emptied on leaving does not bring the message back on
//     every click, and a comparison waits for both of its boxes;
//   - no rule for leaving a box runs on a box the check refused: the digit
//     typed next is its value;
//   - a command by its Alt letter leaves the box first, as a click on the
//     button does: the box, the results and the products come out as after
//     Tab, and a refusal stops the command;
//   - a window brought back from "&Ventanas" has the box it was left in;
//   - a file opened (from the command line, or by "&Abrir") leaves the focus
//     in the window's first box, even where a search greyed the window on
//     the way;
//   - "&Nuevo cálculo" ends on "Suponer hi =" with 2000, typing after it
//     never lands in the hi box, and a form filled after it calculates; its
//     conductivity line reads as on opening and typing starts again in the
//     first box;
//   - the conductivity line on opening is the one choosing the same product
//     by keys writes;
//   - Tab follows the layout and enters an option group at its chosen
//     button, a choice made by code too; the arrow keys choose within the
//     group as a click does.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/ventanas_programa.h"
#include "services/core/tablas.h"
#include "services/ui/foco.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/boton_info.h"
#include "shell/frm_calculo.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_teclas.h"
#include "tests/support/support_ventanas.h"

namespace {

QAbstractButton* Boton(QWidget* v, const QString& nombre, int indice = -1) {
  return qobject_cast<QAbstractButton*>(BuscarControl(v, nombre, indice));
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

// Boxes and the text typed into each.
using Cajas = QList<QPair<QString, QString>>;

// Presses Alt and the letter where the focus is, and waits for the button's click.
bool PulsarLetra(QWidget* v, Qt::Key tecla, const QString& boton) {
  QSignalSpy pulsado(Boton(v, boton), &QAbstractButton::clicked);
  QTest::keyClick(QApplication::focusWidget(), tecla, Qt::AltModifier);
  return !pulsado.isEmpty() || pulsado.wait(1000);
}

// The texts of the message dialogs that come up while `accion` runs, each
// answered by Enter once it is up with the focus in it (`alResponder` first
// given the dialog); then waits, as the user does, until the focus is given back.
QStringList MensajesMostrados(const std::function<void()>& accion,
                              const std::function<void(QWidget*)>& alResponder = {}) {
  QStringList textos;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&textos, &alResponder] {
    auto* d = qobject_cast<frmMensajes*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || !d->isActiveWindow() ||
        !d->isAncestorOf(QApplication::focusWidget()))
      return;
    textos << d->findChild<QLabel*>(QStringLiteral("lblMensaje"))->text();
    if (alResponder) alResponder(d);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  vigia.start();
  accion();
  if (!QTest::qWaitFor(
          [] { return !QApplication::activeModalWidget() && QApplication::focusWidget(); }))
    QTest::qFail("the focus was not given back", __FILE__, __LINE__);
  return textos;
}

// The window's product list whose choice the conductivity line shows.
QComboBox* ListaProductos(VentanaCalculo* v) {
  return qobject_cast<QComboBox*>(
      BuscarControl(v, qobject_cast<FrmCalculo*>(v)->Configuracion().ListasAislamiento.first()));
}

// The window's controls that Tab reaches, going round from the one with the
// focus, in the order of the round that ends on "&Cerrar".
QList<QWidget*> RecorridoTab(QWidget* v) {
  QList<QWidget*> recorrido;
  QWidget* inicio = QApplication::focusWidget();
  for (QWidget* w = inicio; w && v->isAncestorOf(w) && recorrido.size() < 100;) {
    recorrido << w;
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    if (w == inicio) break;
  }
  const qsizetype cerrar = recorrido.indexOf(BuscarControl(v, QStringLiteral("cmdCerrar")));
  return recorrido.mid(cerrar + 1) + recorrido.first(cerrar + 1);
}

// Where a control stands in the window.
QRect Lugar(QWidget* v, QWidget* w) {
  return QRect(w->mapTo(v, QPoint(0, 0)), w->size());
}

// The action of the main menu's bar with this caption.
QAction* AccionDelMenu(MenuPrincipal* m, const QString& texto) {
  for (QAction* a : m->menuBar()->actions())
    if (a->text() == texto) return a;
  return nullptr;
}

}  // namespace

// What a check of one window found wrong, said with the others at the end.
using Faltas = QStringList;

class TstTecladoVentanas : public QObject, public ProgramaDePrueba {
  Q_OBJECT

  // Runs the check in every kind of window, each opened from the main window
  // and closed with "&Cerrar" after it; the faults of all are reported together.
  void EnCadaVentana(
      const std::function<void(VentanaCalculo*, const QString&, Faltas&)>& comprobar) {
    Faltas faltas;
    for (const QString& codigo : TiposVentanaRegistrados()) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      QVERIFY2(v, qPrintable(codigo));
      comprobar(v, codigo, faltas);
      QTest::mouseClick(Boton(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
  }

  // Starts the program on these insulation products.
  void ArrancarCon(const QStringList& aislamientos) {
    Arrancar(
        [aislamientos] { EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")), aislamientos); });
  }

  // A B7 cylinder filled by keys, saved to a file and closed: the file.
  // The kind's window filled by keys, saved to a file and closed; the file.
  QString Guardado(const QString& codigo) {
    VentanaCalculo* v = nullptr;
    if (codigo == QLatin1String("B7")) {
      v = CilindroB7Lleno();
    } else {
      v = AbrirVentanaCalculo(codigo);
      const Cajas cajas{{"txtCalibre", "100"},
                        {"txtTemperaturaA", "20"},
                        {"txtTemperaturaI", "200"},
                        {"txtEspesor", "50"}};
      for (const auto& [caja, texto] : cajas) Teclear(v, caja, texto);
    }
    entorno_->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    QTest::mouseClick(Boton(v, QStringLiteral("cmdGuardar")), Qt::LeftButton);
    const QString archivo = v->sArchivo();
    QTest::mouseClick(Boton(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
    return archivo;
  }

 private slots:
  void init() {
    // Products for pipes and for equipment, as in the shipped catalogue.
    ArrancarCon({QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
                 QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450"),
                 QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,T100/650;E100/650")});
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
        if (pulsado.isEmpty() && !pulsado.wait(1000))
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

  // A file opened as Kelvane is started on it (a file manager), by Inicia
  // while nothing has the focus, or by "&Abrir" from another box; B7's
  // cylinder search greys the window on the way, A4 calculates at once. Once
  // it is calculated the window is the active one with the focus in its first
  // box, entered as a new window enters it: its figure selected, so that what
  // is typed replaces it.
  void anOpenedFileLeavesItsFirstBoxAsANewWindowDoes_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("como");
    const QList<std::pair<const char*, const char*>> tipos{{"B7", "10 mm"}, {"A4", "76 W/m"}};
    for (const auto& [codigo, resultado] : tipos) {
      for (const char* como : {"linea", "inicia", "abrir"})
        QTest::addRow("%s, %s", codigo, como) << QString::fromLatin1(codigo)
                                              << QString::fromUtf8(resultado)
                                              << QString::fromLatin1(como);
    }
  }
  void anOpenedFileLeavesItsFirstBoxAsANewWindowDoes() {
    QFETCH(QString, codigo);
    QFETCH(QString, resultado);
    QFETCH(QString, como);
    const QString archivo = Guardado(codigo);
    QVERIFY(!archivo.isEmpty());
    QTRY_VERIFY(!VentanaDeCalculo(codigo)->isVisible());

    if (como == QLatin1String("linea")) {
      // Started again on the file, in the same folders.
      delete m_;
      m_ = new MenuPrincipal;
      m_->LineaOrdenes = archivo;
      m_->Arrancar(false);
      QVERIFY(QTest::qWaitForWindowActive(m_));
    } else if (como == QLatin1String("inicia")) {
      if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
      VentanaDeCalculo(codigo)->Inicia(archivo);
    } else {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      QTest::mouseClick(Caja(v, QStringLiteral("txtTemperaturaI")), Qt::LeftButton);
      entorno_->ArchivoAlAbrir = archivo;
      QVERIFY(PulsarLetra(v, Qt::Key_A, QStringLiteral("cmdAbrir")));
    }
    VentanaCalculo* v = VentanaDeCalculo(codigo);
    QCOMPARE(v->sArchivo(), archivo);
    QCOMPARE(TextoDe(v, QStringLiteral("lblResultado1")).trimmed(), resultado);
    auto* primera = qobject_cast<QLineEdit*>(PrimerControl(v));
    QVERIFY(primera);
    QTRY_COMPARE(QApplication::focusWidget(), primera);
    QVERIFY(EsVentanaActiva(v));
    QVERIFY(!primera->text().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(primera->text(), QStringLiteral("5"));
  }

  // A box a check names as "&Calcular" refuses is entered as Tab enters it:
  // its figure selected, so that the digit typed next replaces it.
  void aBoxACheckNamesIsEnteredAsTabEntersIt_data() {
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("B7 cylinder height") << QStringLiteral("Cilindro") << QStringLiteral("txtAlturaCi")
                                        << QStringLiteral("Debe indicar una altura.");
    QTest::newRow("B7 prism side 2") << QStringLiteral("Prisma") << QStringLiteral("txtLado2")
                                     << QStringLiteral("Debe indicar el lado2.");
    QTest::newRow("B7 prism height") << QStringLiteral("Prisma") << QStringLiteral("txtAlturaPr")
                                     << QStringLiteral("Debe indicar una altura.");
  }
  void aBoxACheckNamesIsEnteredAsTabEntersIt() {
    QFETCH(QString, forma);
    QFETCH(QString, caja);
    QFETCH(QString, mensaje);
    VentanaCalculo* v = CilindroB7Lleno();
    if (forma == QLatin1String("Prisma")) {
      Elegir(v, QStringLiteral("cboForma"), forma);
      for (const char* lado : {"txtAlturaPr", "txtLado1", "txtLado2"})
        Teclear(v, QLatin1String(lado), QStringLiteral("2"));
    }
    QLineEdit* c = Caja(v, caja);
    Teclear(v, caja, QString());
    QTest::keyClick(c, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(c, QStringLiteral("0"));
    QCOMPARE(c->text(), QStringLiteral("0"));

    entorno_->Mensajes.Responder(kRespuestaAceptar);
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(entorno_->Mensajes.Ultimo());
    QCOMPARE(entorno_->Mensajes.Ultimo()->Texto, mensaje);
    QTRY_COMPARE(CajaConFoco(v), c);
    Tecla(Qt::Key_3);
    QCOMPARE(c->text(), QStringLiteral("3"));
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

  // A box refused as the user tabs out of it keeps the focus, and none of
  // the window's rules for leaving a box runs on it nor on the box the focus
  // passes through on its way back (A3's ambient): the thickness is not
  // raised to the product's minimum, the product lists are not narrowed for
  // a temperature no longer there (nor emptied for one refused, A10 leaving
  // it typed), B3's second list keeps its product. Once the message is
  // answered by Enter, the digit typed is the box's value (in A10, over or
  // after the refused text).
  void aRefusedBoxRunsNoLeavingRule_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("pasos");  // box or list, text...; the last box is refused
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("queda");  // what the refusal leaves in the box
    const QStringList tuberia{"txtCalibre",      "114", "txtTemperaturaI", "180",
                              "txtTemperaturaA", "20"};
    const QString fluido = QStringLiteral("La temperatura inicial no es válida.");
    QTest::newRow("A3 thickness") << QStringLiteral("A3")
                                  << tuberia + QStringList{"txtEspesor", "20000"}
                                  << QStringLiteral("El espesor indicado no es válido.")
                                  << QString();
    for (const char* codigo : {"A2", "A3", "A9"})
      QTest::addRow("%s fluid", codigo)
          << QString::fromLatin1(codigo) << tuberia + QStringList{"txtTemperaturaI", "800"}
          << fluido << QString();
    QTest::newRow("A10 fluid, left as typed")
        << QStringLiteral("A10") << tuberia + QStringList{"txtTemperaturaI", "800"} << fluido
        << QStringLiteral("800");
    QTest::newRow("B3 second thickness")
        << QStringLiteral("B3")
        << QStringList{"txtTemperaturaI", "200",      "txtEspesor",      "50",
                       "txtEspesor2",     "30",       "txtTemperaturaA", "20",
                       "cboAislamiento2", "Silicato", "txtEspesor2",     "20000"}
        << QStringLiteral("El segundo espesor no es válido.") << QString();
  }
  void aRefusedBoxRunsNoLeavingRule() {
    QFETCH(QString, codigo);
    QFETCH(QStringList, pasos);
    QFETCH(QString, mensaje);
    QFETCH(QString, queda);
    InstalarDialogoMensajes();
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    for (qsizetype i = 0; i + 3 < pasos.size(); i += 2) {
      if (pasos[i].startsWith(QLatin1String("cbo"))) {
        Elegir(v, pasos[i], pasos[i + 1]);
        QCOMPARE(TextoDe(v, pasos[i]), pasos[i + 1]);
      } else {
        Teclear(v, pasos[i], pasos[i + 1]);
      }
    }
    // The product lists and the conductivity line as the user sees them.
    auto vista = [v] {
      QStringList vista{TextoDe(v, QStringLiteral("lblLanda"))};
      for (QComboBox* lista : v->findChildren<QComboBox*>()) {
        if (!lista->objectName().startsWith(QLatin1String("cboAislamiento"))) continue;
        QStringList productos;
        for (int i = 0; i < lista->count(); ++i) productos << lista->itemText(i);
        vista << QStringLiteral("%1 %2 [%3]%4")
                     .arg(lista->objectName(), lista->currentText(),
                          productos.join(QLatin1Char(',')), lista->isEnabled() ? "" : " disabled");
      }
      return vista;
    };
    QLineEdit* caja = Caja(v, pasos[pasos.size() - 2]);
    QTest::mouseClick(caja, Qt::LeftButton);
    const QStringList antes = vista();
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, pasos.last());

    // The window manager gives the window back its box as the message goes,
    // before the refused box takes the focus from it.
    QCOMPARE(MensajesMostrados([] { Tecla(Qt::Key_Tab); },
                               [v](QWidget* d) { ActivarDetrasAlCerrarse(d, v); }),
             QStringList{mensaje});
    QCOMPARE(DondeEstaElFoco(v, caja), QString());
    QCOMPARE(vista(), antes);
    QCOMPARE(caja->text(), queda);
    // Entered as Tab enters it: what is typed replaces what the refusal left.
    Tecla(Qt::Key_5);
    QCOMPARE(caja->text(), QStringLiteral("5"));
  }

  // A1 with an ambient out of range typed in its box, the focus still
  // there: "&Nuevo cálculo" by Alt+N checks the box it leaves and says what
  // the real message dialog says when the button is clicked; the refusal
  // stops the press, and the digit typed next is the ambient.
  void altNChecksTheBoxItLeavesAsAClickDoes() {
    InstalarDialogoMensajes();
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A1"));
    auto mensajesAlPulsar = [v](const std::function<void()>& pulsar) {
      Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("80"));
      return MensajesMostrados(pulsar);
    };
    const QStringList conClic = mensajesAlPulsar(
        [v] { QTest::mouseClick(Boton(v, QStringLiteral("cmdNuevo")), Qt::LeftButton); });
    QCOMPARE(conClic, QStringList{QStringLiteral("La temperatura ambiente no es válida.")});
    Teclear(v, QStringLiteral("txtCalibre"), QStringLiteral("114"));
    QSignalSpy pulsado(Boton(v, QStringLiteral("cmdNuevo")), &QAbstractButton::clicked);
    const QStringList conLetra =
        mensajesAlPulsar([] { Tecla(Qt::Key_N, Qt::AltModifier); });
    QCOMPARE(conLetra, conClic);
    QVERIFY(pulsado.isEmpty());
    QCOMPARE(TextoDe(v, QStringLiteral("txtCalibre")), QStringLiteral("114"));
    Tecla(Qt::Key_5);
    QCOMPARE(TextoDe(v, QStringLiteral("txtTemperaturaA")), QStringLiteral("5"));
  }

 private:
  // What the window shows once a command has run: the box the user typed
  // into, every result, the products offered and the messages said.
  struct TrasLaOrden {
    QString Caja;
    // What is selected in the box once the command has run (by its letter only).
    QString Seleccion;
    QStringList Resultados;
    QStringList Productos;
    QStringList Mensajes;
    bool operator==(const TrasLaOrden&) const = default;
  };

  // The window filled by `llenar`, then `valor` typed into `caja` and the
  // command of letter `letra` pressed: straight from the box, or after Tab.
  TrasLaOrden PulsarDesdeLaCaja(const QString& codigo, const std::function<VentanaCalculo*()>& llenar,
                                const QString& caja, const QString& valor, Qt::Key letra,
                                bool tabAntes) {
    VentanaCalculo* v = llenar();
    QLineEdit* c = Caja(v, caja);
    // Whatever the box holds is replaced, as when Tab enters it.
    Teclear(v, caja, QString());
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c, valor);
    // By its letter, the value typed is pressed selected: it may be rewritten meanwhile.
    if (!tabAntes) QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    TrasLaOrden tras;
    QSignalSpy pulsado(Boton(v, QStringLiteral("cmdCalcular")), &QAbstractButton::clicked);
    tras.Mensajes = MensajesMostrados([tabAntes, letra, &pulsado] {
      if (tabAntes) Tecla(Qt::Key_Tab);
      Tecla(letra, Qt::AltModifier);
      // Pressed from an option or a list, Qt's own press clicks a moment later.
      if (tabAntes) QVERIFY(!pulsado.isEmpty() || pulsado.wait(1000));
    });
    tras.Caja = c->text();
    if (!tabAntes) tras.Seleccion = c->selectedText();
    for (const QString& r : qobject_cast<FrmCalculo*>(v)->Configuracion().Resultados)
      tras.Resultados << TextoDe(v, r);
    for (const QString& lista : qobject_cast<FrmCalculo*>(v)->Configuracion().ListasAislamiento) {
      auto* l = qobject_cast<QComboBox*>(BuscarControl(v, lista));
      tras.Productos << QStringLiteral("%1 %2:%3").arg(lista, l->isEnabled() ? "on" : "off",
                                                      l->currentText());
    }
    if (!tabAntes && tras.Mensajes.isEmpty()) {
      // The keys stay in the box, at its caret.
      [&] { QCOMPARE(DondeEstaElFoco(v, c), QString()); }();
    }
    CerrarSinGuardar(v, codigo);
    return tras;
  }

  void CerrarSinGuardar(VentanaCalculo* v, const QString& codigo) {
    QTest::mouseClick(Boton(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
    QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
  }

 private slots:
  void aCommandByItsLetterLeavesTheBoxAsAClickDoes_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<Cajas>("antes");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QStringList>("mensajes");
    const Cajas a3{{"txtCalibre", "114"}, {"txtTemperaturaI", "180"}, {"txtTemperaturaA", "20"}};
    QTest::newRow("A3 thickness raised to the product's") << "A3" << a3 << "txtEspesor" << "35"
                                                          << QStringList();
    const Cajas a4{{"txtTemperaturaI", "180"}, {"txtTemperaturaA", "20"}, {"txtEspesor", "40"}};
    QTest::newRow("A4 diameter the product does not reach")
        << "A4" << a4 << "txtCalibre" << "400"
        << QStringList{QStringLiteral("Debe indicar un aislamiento")};
    const Cajas b3{{"txtTemperaturaI", "200"}, {"txtTemperaturaA", "20"}, {"txtEspesor", "40"}};
    QTest::newRow("B3 second thickness") << "B3" << b3 << "txtEspesor2" << "30"
                                         << QStringList{QStringLiteral("Debe indicar el segundo aislamiento")};
    QTest::newRow("A1 fluid the product does not reach, the ambient missing")
        << "A1" << Cajas{{"txtCalibre", "100"}, {"txtTemperaturaS", "40"}, {"txtTemperaturaA", ""}}
        << "txtTemperaturaI" << "400" << QStringList{QStringLiteral("Debe indicar un aislamiento")};
    QTest::newRow("B7 diameter below 1") << "B7" << Cajas{} << "txtDiametroCi" << "0,5"
                                         << QStringList();
    QTest::newRow("B7 diameter below 1, the time missing")
        << "B7" << Cajas{{"txtTiempo", ""}} << "txtDiametroCi" << "0,5"
        << QStringList{QStringLiteral("Debe indicar el tiempo de reposo.")};
  }

  // "&Calcular" by Alt+C from the box just typed into leaves it first, as a
  // click on the button does: the box, the results and the products come
  // out as after Tab and the same letter.
  void aCommandByItsLetterLeavesTheBoxAsAClickDoes() {
    QFETCH(QString, codigo);
    QFETCH(Cajas, antes);
    QFETCH(QString, caja);
    QFETCH(QString, valor);
    QFETCH(QStringList, mensajes);
    InstalarDialogoMensajes();
    auto llenar = [&]() -> VentanaCalculo* {
      VentanaCalculo* v = codigo == QLatin1String("B7") ? CilindroB7Lleno()
                                                         : AbrirVentanaCalculo(codigo);
      if (codigo == QLatin1String("B3"))
        Elegir(v, QStringLiteral("cboAislamiento1"), QStringLiteral("Panel de prueba"));
      for (const auto& [nombre, texto] : antes) {
        Caja(v, nombre)->clear();
        Teclear(v, nombre, texto);
      }
      return v;
    };
    const TrasLaOrden conTab = PulsarDesdeLaCaja(codigo, llenar, caja, valor, Qt::Key_C, true);
    if (QTest::currentTestFailed()) return;
    const TrasLaOrden conLetra = PulsarDesdeLaCaja(codigo, llenar, caja, valor, Qt::Key_C, false);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(conTab.Mensajes, mensajes);
    QCOMPARE(conLetra.Caja, conTab.Caja);
    // The selection is kept over the value as typed, never laid over what the
    // rules for leaving the box wrote in its place.
    QCOMPARE(conLetra.Seleccion, conLetra.Caja == valor ? valor : QString());
    QCOMPARE(conLetra.Resultados, conTab.Resultados);
    QCOMPARE(conLetra.Productos, conTab.Productos);
    QCOMPARE(conLetra.Mensajes, conTab.Mensajes);
    qInfo("%s: box %s, results %s", qPrintable(codigo), qPrintable(conLetra.Caja),
          qPrintable(conLetra.Resultados.join(QStringLiteral(" | "))));
  }

  // A command pressed from the box just typed into leaves it once, by its
  // letter (held down too) as by a click on its button, whatever box the
  // command enters after: the first for "&Nuevo cálculo" and a file opened,
  // the one its check names for "&Calcular". Either way the window shows the
  // same after. B7's "&Nuevo cálculo" hides the cylinder's boxes with the
  // keys in one of them, which leaves nothing.
  void aBoxIsLeftOncePerCommand_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("letra");
    QTest::addColumn<Cajas>("cajas");  // typed over in turn; the command is pressed from the last
    QTest::addColumn<int>("repeticiones");  // of the letter held down
    const Cajas a1{{"txtCalibre", "100"}, {"txtTemperaturaS", "40"}, {"txtTemperaturaI", "180"}};
    QTest::newRow("Nuevo") << "A1" << "cmdNuevo" << int(Qt::Key_N) << a1 << 0;
    QTest::newRow("Abrir, a file opened")
        << "A4" << "cmdAbrir" << int(Qt::Key_A) << Cajas{{"txtTemperaturaI", "180"}} << 0;
    QTest::newRow("Calcular, the ambient missing")
        << "A1" << "cmdCalcular" << int(Qt::Key_C) << a1 << 0;
    QTest::newRow("Guardar") << "B2" << "cmdGuardar" << int(Qt::Key_G)
                             << Cajas{{"txtTemperaturaI", "80"}} << 0;
    QTest::newRow("Calcular, held down")
        << "A1" << "cmdCalcular" << int(Qt::Key_C) << a1 + Cajas{{"txtTemperaturaA", "20"}} << 2;
    QTest::newRow("B7 Nuevo from the cylinder's diameter")
        << "B7" << "cmdNuevo" << int(Qt::Key_N) << Cajas{{"txtDiametroCi", "0,5"}} << 0;
  }
  void aBoxIsLeftOncePerCommand() {
    QFETCH(QString, codigo);
    QFETCH(QString, boton);
    QFETCH(int, letra);
    QFETCH(Cajas, cajas);
    QFETCH(int, repeticiones);
    const QString archivo = boton == QLatin1String("cmdAbrir") ? Guardado(codigo) : QString();
    InstalarDialogoMensajes();
    struct Tras {
      int Dejadas = 0;
      int Pulsaciones = 0;
      QStringList Mensajes;
      QStringList Vista;
    };
    auto pulsar = [&](bool conLetra) {
      VentanaCalculo* v = codigo == QLatin1String("B7") ? CilindroB7Lleno()
                                                         : AbrirVentanaCalculo(codigo);
      for (const auto& [nombre, texto] : cajas) {
        Teclear(v, nombre, QString());
        QTest::keyClick(Caja(v, nombre), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Caja(v, nombre), texto);
      }
      entorno_->ArchivoAlAbrir = archivo;
      // Each saved to a file of its own: the second is asked nothing more.
      entorno_->NombreAlGuardar = conLetra ? QStringLiteral("Letra") : QStringLiteral("Clic");
      QSignalSpy dejadas(v, &VentanaCalculo::CajaDejada);
      QSignalSpy pulsado(Boton(v, boton), &QAbstractButton::clicked);
      Tras tras;
      tras.Mensajes = MensajesMostrados([&] {
        if (!conLetra) {
          QTest::mouseClick(Boton(v, boton), Qt::LeftButton);
          return;
        }
        const auto tecla = static_cast<Qt::Key>(letra);
        QWidget* caja = QApplication::focusWidget();
        QTest::keyPress(caja, tecla, Qt::AltModifier);
        for (int i = 0; i < repeticiones; ++i) {
          QKeyEvent repetida(QEvent::KeyPress, tecla, Qt::AltModifier, QString(), true);
          QApplication::sendEvent(caja, &repetida);
        }
        QTest::keyRelease(caja, tecla, Qt::AltModifier);
      });
      tras.Dejadas = dejadas.count();
      tras.Pulsaciones = pulsado.count();
      if (codigo == QLatin1String("B7")) Elegir(v, QStringLiteral("cboForma"), QStringLiteral("Cilindro"));
      for (QLineEdit* c : v->findChildren<QLineEdit*>())
        if (!c->objectName().isEmpty()) tras.Vista << c->objectName() + QLatin1Char('=') + c->text();
      for (const QString& r : qobject_cast<FrmCalculo*>(v)->Configuracion().Resultados)
        tras.Vista << TextoDe(v, r);
      tras.Vista << TextoDe(v, QStringLiteral("lblLanda"));
      // A question on closing a window with a file is answered Sí.
      MensajesMostrados([&] { CerrarSinGuardar(v, codigo); });
      return tras;
    };
    const Tras conClic = pulsar(false);
    if (QTest::currentTestFailed()) return;
    const Tras conLetra = pulsar(true);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(conClic.Dejadas, 1);
    QCOMPARE(conLetra.Dejadas, 1);
    QCOMPARE(conClic.Pulsaciones, 1);
    QCOMPARE(conLetra.Pulsaciones, 1);
    QCOMPARE(conLetra.Mensajes, conClic.Mensajes);
    QCOMPARE(conLetra.Vista, conClic.Vista);
  }

  void aNewCalculationSupposesHi2000WhateverWasChosen() {
    EnCadaVentana([](VentanaCalculo* v, const QString& codigo, Faltas& faltas) {
      if (!BuscarControl(v, QStringLiteral("optHi"), 0)) return;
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
    });
  }

  // "&Nuevo cálculo" pressed from the hi box, after a fluid temperature
  // narrowed the products and another product showed its conductivity: the
  // line reads as on opening and typing goes into the first box, not hi.
  void aNewCalculationReadsAsOnOpeningAndTypesIntoTheFirstBox() {
    EnCadaVentana([this](VentanaCalculo* v, const QString& codigo, Faltas& faltas) {
      QLineEdit* primera = CajaConFoco(v);
      if (!primera) {
        faltas << codigo + QStringLiteral(": no box focused on opening");
        return;
      }
      QComboBox* productos = ListaProductos(v);
      // A window that opens without a product: its first one, chosen by keys.
      if (productos->currentIndex() < 0) {
        productos->setFocus(Qt::TabFocusReason);
        QTest::keyClick(productos, Qt::Key_Down);
      }
      const QString alAbrir = TextoDe(v, QStringLiteral("lblLanda"));

      Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("180"));
      productos->setFocus(Qt::TabFocusReason);
      QTest::keyClick(productos, Qt::Key_Down);
      QTest::keyClick(productos, Qt::Key_Up);
      if (QAbstractButton* suponer = Boton(v, QStringLiteral("optHi"), 0)) {
        ClicEnOpcion(suponer);
        Teclear(v, QStringLiteral("txtHi"), QString());
      } else {
        Teclear(v, QStringLiteral("txtTemperaturaI"), QString());
      }
      // Checks said on leaving the boxes do not matter here.
      entorno_->Inesperados.clear();
      if (!PulsarLetra(v, Qt::Key_N, QStringLiteral("cmdNuevo")))
        faltas << codigo + QStringLiteral(": Alt+N did not press it");
      entorno_->Inesperados.clear();
      const QString despues = TextoDe(v, QStringLiteral("lblLanda"));
      if (despues != alAbrir)
        faltas << QStringLiteral("%1: \"%2\" on opening, \"%3\" after it")
                      .arg(codigo, alAbrir, despues);
      if (CajaConFoco(v) != primera) {
        faltas << codigo + QStringLiteral(": the focus is not in ") + primera->objectName();
      } else {
        QTest::keyClicks(primera, QStringLiteral("9"));
        if (primera->text() != QLatin1String("9"))
          faltas << codigo + QStringLiteral(": typed 9, got ") + primera->text();
      }
    });
  }

  // The conductivity line a window opens with is the one its product list
  // writes when the user chooses that product by keys: another product
  // chosen by the arrow keys shows its own line, and the way back the first.
  // Both products apply to pipes and equipment at any temperature: leaving
  // the first box for the list does not narrow them away.
  void theConductivityOnOpeningIsTheOneChoosingTheProductByKeysWrites_data() {
    QTest::addColumn<QString>("codigo");
    for (const char* codigo : {"A3", "A4", "A6", "A10", "A11", "A12", "B1", "B2", "B3", "B4"})
      QTest::newRow(codigo) << QString::fromLatin1(codigo);
  }
  void theConductivityOnOpeningIsTheOneChoosingTheProductByKeysWrites() {
    QFETCH(QString, codigo);
    // Started again on those two products.
    Terminar();
    ArrancarCon({QStringLiteral("Manta de prueba,40,0.2744,2.224e-7,a.pdf,T0/600/>=/0;E0/600"),
                 QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,T0/650/>=/0;E0/650")});
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QComboBox* productos = ListaProductos(v);
    QCOMPARE(productos->currentText(), QStringLiteral("Manta de prueba"));
    const QString alAbrir = TextoDe(v, QStringLiteral("lblLanda"));

    productos->setFocus(Qt::TabFocusReason);
    QTest::keyClick(productos, Qt::Key_Down);
    QCOMPARE(productos->currentText(), QStringLiteral("Silicato"));
    const QString otro = TextoDe(v, QStringLiteral("lblLanda"));
    QVERIFY2(otro != alAbrir, qPrintable(otro));
    QTest::keyClick(productos, Qt::Key_Up);
    QCOMPARE(productos->currentText(), QStringLiteral("Manta de prueba"));
    QCOMPARE(TextoDe(v, QStringLiteral("lblLanda")), alAbrir);
  }

  // Tab from the first box goes down each column of what the user sees
  // before the next, once through each option group at its chosen button;
  // there the arrow keys choose the next button and run its handler.
  void tabFollowsTheLayoutAndEntersGroupsAtTheirChoice() {
    EnCadaVentana([this](VentanaCalculo* v, const QString& codigo, Faltas& faltas) {
      if (!CajaConFoco(v)) {
        faltas << codigo + QStringLiteral(": no box focused on opening");
        return;
      }
      const QList<QWidget*> recorrido = RecorridoTab(v);
      QStringList grupos;
      for (qsizetype i = 0; i < recorrido.size(); ++i) {
        QWidget* w = recorrido[i];
        // The information button's place in the round is a matter of its own.
        if (qobject_cast<BotonInfo*>(w->parentWidget())) continue;
        const QString nombre = NombreControl(w);
        if (auto* opcion = qobject_cast<QRadioButton*>(w)) {
          if (!opcion->isChecked())
            faltas << codigo + QStringLiteral(": Tab on unchosen ") + w->objectName();
          if (grupos.contains(nombre))
            faltas << codigo + QStringLiteral(": Tab twice in ") + nombre;
          grupos << nombre;
        }
        // Nothing reached later stands wholly above it in its column.
        const QRect aqui = Lugar(v, w);
        for (qsizetype j = i + 1; j < recorrido.size(); ++j) {
          if (qobject_cast<BotonInfo*>(recorrido[j]->parentWidget())) continue;
          const QRect luego = Lugar(v, recorrido[j]);
          if (luego.left() < aqui.right() && aqui.left() < luego.right() &&
              luego.bottom() < aqui.top())
            faltas << QStringLiteral("%1: %2 after %3, below it")
                          .arg(codigo, recorrido[j]->objectName(), w->objectName());
        }
      }

      // The arrow keys: each other button of a group chosen in turn, its handler run.
      for (const QString& grupo : {QStringLiteral("optHi"), QStringLiteral("optIncluyen")}) {
        QList<QWidget*> botones = ArrayControles(v, grupo);
        const auto elegido = std::find_if(botones.cbegin(), botones.cend(), [](QWidget* b) {
          return static_cast<QAbstractButton*>(b)->isChecked();
        });
        if (elegido == botones.cend() || !recorrido.contains(*elegido)) continue;
        (*elegido)->setFocus(Qt::TabFocusReason);
        const int dialogos = entorno_->DialogosPerdidas;
        const int otro = 1 - IndiceControl(*elegido);
        auto* nuevo = static_cast<QAbstractButton*>(Boton(v, grupo, otro));
        // The arrow towards it: the groups stand in a column or in a row.
        const QPoint hacia = Lugar(v, nuevo).center() - Lugar(v, *elegido).center();
        const Qt::Key flecha = std::abs(hacia.y()) > std::abs(hacia.x())
                                   ? (hacia.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                                   : (hacia.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        QTest::keyClick(*elegido, flecha);
        if (!nuevo->isChecked() || QApplication::focusWidget() != nuevo) {
          faltas << codigo + QStringLiteral(": arrow did not choose ") + nuevo->objectName();
          continue;
        }
        const bool corrio = grupo == QLatin1String("optHi")
                                ? TextoDe(v, QStringLiteral("txtHi")) ==
                                      (otro == 0 ? QLatin1String("2000") : QLatin1String("0"))
                                : (otro == 0) == (entorno_->DialogosPerdidas == dialogos + 1);
        if (!corrio) faltas << codigo + QStringLiteral(": no handler for ") + nuevo->objectName();
      }
    });
  }

  // B3: "Obviar" chosen by a click, then "&Nuevo cálculo" by Alt+N chooses
  // "Suponer hi =" by code. Tab from the first box on, from the control
  // before the group, stops on "Suponer hi =", not on the button last focused.
  void tabEntersTheHiGroupAtTheChoiceANewCalculationMade() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("B3"));
    ClicEnOpcion(Boton(v, QStringLiteral("optHi"), 1));
    QVERIFY(Boton(v, QStringLiteral("optHi"), 1)->hasFocus());
    QVERIFY(PulsarLetra(v, Qt::Key_N, QStringLiteral("cmdNuevo")));
    QVERIFY(Boton(v, QStringLiteral("optHi"), 0)->isChecked());

    QWidget* antes = CajaConFoco(v);
    QVERIFY(antes);
    for (int i = 0; i < 50 && NombreControl(QApplication::focusWidget()) != QLatin1String("optHi");
         ++i) {
      antes = QApplication::focusWidget();
      QTest::keyClick(antes, Qt::Key_Tab);
    }
    QWidget* parada = QApplication::focusWidget();
    QVERIFY2(parada == Boton(v, QStringLiteral("optHi"), 0),
             qPrintable(QStringLiteral("Tab from %1 reaches %2")
                            .arg(antes->objectName(),
                                 parada ? parada->objectName() : QStringLiteral("nothing"))));
  }

  // After "&Nuevo cálculo" with "Suponer hi =" chosen, a form filled by keys calculates.
  void aFormFilledAfterANewCalculationCalculates_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<Cajas>("cajas");
    QTest::addColumn<QStringList>("resultados");
    QTest::newRow("A4") << QStringLiteral("A4")
                        << Cajas{{"txtCalibre", "100"},
                                 {"txtTemperaturaA", "20"},
                                 {"txtTemperaturaI", "200"},
                                 {"txtEspesor", "50"}}
                        << QStringList{"lblResultado1", "lblResultado2"};
    QTest::newRow("B1") << QStringLiteral("B1")
                        << Cajas{{"txtTemperaturaI", "200"},
                                 {"txtTemperaturaA", "20"},
                                 {"txtTemperaturaSE", "50"},
                                 {"txtAltura", "2"}}
                        << QStringList{"lblResultado1", "lblResultado2"};
    QTest::newRow("B6") << QStringLiteral("B6")
                        << Cajas{{"txtTemperaturaI", "80"}, {"txtDensidad", "1000"},
                                 {"txtCalor", "4,18"},      {"txtTiempo", "10"},
                                 {"txtEspesor", "50"},      {"txtTemperaturaA", "10"},
                                 {"txtAlturaPr", "2"},      {"txtLado1", "1,5"},
                                 {"txtLado2", "1"}}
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
    if (QTest::currentTestFailed()) return;
    perdidas->setEnabled(true);

    ClicEnOpcion(Boton(v, QStringLiteral("optIncluyen"), 1));
    QVERIFY(!perdidas->isVisible());
    dialogos = entorno_->DialogosPerdidas;
    abreProductos("hidden");
    if (QTest::currentTestFailed()) return;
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

  // A window brought back from the "&Ventanas" menu gives the focus to the
  // control it had, whatever its kind; a box keeps its caret, so what is typed
  // goes on after its text and never replaces a figure.
  void aWindowBroughtBackFromTheMenuHasTheControlItHad_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");     // typed into first
    QTest::addColumn<QString>("control");  // the focus left there
    QTest::addColumn<int>("indice");
    QTest::newRow("B2, a box") << QStringLiteral("B2") << QStringLiteral("txtPerdidas")
                               << QStringLiteral("txtPerdidas") << -1;
    QTest::newRow("A3, the unit list") << QStringLiteral("A3") << QStringLiteral("txtCalibre")
                                       << QStringLiteral("cboUnidad") << -1;
    QTest::newRow("B7, the cladding list")
        << QStringLiteral("B7") << QStringLiteral("txtAlturaPr") << QStringLiteral("cboRev") << -1;
    QTest::newRow("B6, an option")
        << QStringLiteral("B6") << QStringLiteral("txtAlturaPr") << QStringLiteral("optHi") << 1;
  }
  void aWindowBroughtBackFromTheMenuHasTheControlItHad() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(QString, control);
    QFETCH(int, indice);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    Teclear(v, caja, QStringLiteral("11"));
    QWidget* enfocado = BuscarControl(v, control, indice);
    QVERIFY(enfocado);
    enfocado->setFocus(Qt::TabFocusReason);
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    QTRY_VERIFY(CajaConFoco(a4));

    QAction* elemento = nullptr;
    for (QAction* a : m_->mnuVentanas()->actions())
      if (a->text().endsWith(TituloVentana(v))) elemento = a;
    QVERIFY(elemento);
    elemento->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), enfocado);
    QVERIFY(EsVentanaActiva(v));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(TextoDe(v, caja),
             enfocado == Caja(v, caja) ? QStringLiteral("119") : QStringLiteral("11"));
    QCOMPARE(TextoDe(a4, QStringLiteral("txtCalibre")), QString());
  }

  // B3 and B4: choosing "Suponer hi =" by a click enters its box as Tab
  // does, so the digit typed next replaces the 2000.
  void choosingSupposeHiEntersItsBox_data() {
    QTest::addColumn<QString>("codigo");
    QTest::newRow("B3") << QStringLiteral("B3");
    QTest::newRow("B4") << QStringLiteral("B4");
  }
  void choosingSupposeHiEntersItsBox() {
    QFETCH(QString, codigo);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QLineEdit* hi = Caja(v, QStringLiteral("txtHi"));
    ClicEnOpcion(Boton(v, QStringLiteral("optHi"), 1));
    ClicEnOpcion(Boton(v, QStringLiteral("optHi"), 0));
    QTRY_COMPARE(DondeEstaElFoco(v, hi), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(hi->text(), QStringLiteral("5"));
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
      Caja(v, QStringLiteral("txtTemperaturaI"))->clear();
      Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("20"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
      QTRY_COMPARE(TextoDe(v, QStringLiteral("txtTemperaturaI")), QString());
      QTest::qWait(300);  // the button's click has ended
      QCOMPARE(hi->text(), QStringLiteral("2000"));
      QVERIFY2(QApplication::focusWidget() != hi, qPrintable(QString::number(antes)));
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : v,
                       QStringLiteral("9"));
      QVERIFY2(hi->text() == QLatin1String("2000"), qPrintable(hi->text()));
      hi->setText(QStringLiteral("2000"));
    }
  }
};

QTEST_MAIN(TstTecladoVentanas)
#include "tst_teclado_ventanas.moc"
