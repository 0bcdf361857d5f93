// Where the keys go once something else has had them, in the program as a
// user starts it, with the real dialogs:
//   - a search that greys the window (B7's cylinder, B3) gives the focus back
//     to the box it came from, in the window still active;
//   - after a dialog or a message closes, the window and the control that had
//     the focus have it again (save with its message, open, delete, print
//     options);
//   - the product information window, closed by its "&Cerrar", and the data
//     sheet opened from it give the focus back to where it came from;
//   - a child window that closes hands the keys to the calculation window now
//     in front, with the control it had, or to the main window when none is left;
//   - a refusal on leaving a box leaves the focus in the refused box; the box
//     Tab enters is entered also when a message on leaving the other came between;
//   - a click into a box enters it, in the window in front or in one behind;
//   - a box given back, every way but Tab, its letter or a click, keeps its selection;
//   - the small information button follows its product list in the tab order
//     and shows when it has the focus.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "services/core/tablas.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/frm_dlg.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/boton_info.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_acerca_de.h"
#include "shell/frm_delegaciones.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/frm_informacion.h"
#include "shell/frm_pdfs.h"
#include "shell/informe.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_teclas.h"
#include "tests/support/support_ventanas.h"

class TstFocoVentanas : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private:
  // The real message dialog, file dialog, losses dialog and print options.
  void DialogosReales() {
    InstalarDialogoMensajes();
    InstalarDialogoArchivoReal();
    InstalarDialogosInforme();
    ArchivoCalculo::GuardarCarpeta(entorno_->Carpeta());
  }

  // A1 with every box filled by keys; the focus then in the fluid's box.
  VentanaCalculo* A1Relleno() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A1"));
    Teclear(v, QStringLiteral("txtCalibre"), QStringLiteral("100"));
    Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("20"));
    Teclear(v, QStringLiteral("txtTemperaturaS"), QStringLiteral("40"));
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("200"));
    return v;
  }

 private slots:
  // The equipment windows calculate with the panel; the pipes with the pipe
  // product, whose data sheet is "a.pdf".
  void init() {
    Arrancar([] {
      EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")),
                    {QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
                     QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450")});
    });
  }
  void cleanup() {
    const QStringList inesperados = entorno_->Inesperados;
    Terminar();
    QVERIFY2(inesperados.isEmpty(), qPrintable(inesperados.join(QStringLiteral("; "))));
  }

  // The search greys the window it runs in; the box the user was in has the
  // focus again once it ends, as it was: what he types next goes on at its
  // caret, or replaces its text if it was selected. B1 searches without greying.
  void aSearchThatGreysTheWindowGivesTheFocusBack_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("cajas");  // box, text, box, text...
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("lista");
    QTest::newRow("B7 cylinder") << QStringLiteral("B7")
                                 << QStringList{"txtDiametroCi",   "2",    "txtAlturaCi", "3",
                                                "txtTemperaturaI", "80",   "txtDensidad", "1000",
                                                "txtCalor",        "4,18", "txtPerdidas", "10",
                                                "txtTemperaturaA", "20",   "txtTiempo",   "10"}
                                 << QStringLiteral("Cilindro") << QStringLiteral("cboAislamiento");
    QTest::newRow("B3") << QStringLiteral("B3")
                        << QStringList{"txtTemperaturaA", "20", "txtAltura",       "2",
                                       "txtEspesor",      "50", "txtTemperaturaI", "200"}
                        << QString() << QStringLiteral("cboAislamiento1");
    QTest::newRow("B1") << QStringLiteral("B1")
                        << QStringList{"txtTemperaturaI", "200", "txtTemperaturaA", "20",
                                       "txtTemperaturaSE", "50", "txtAltura",       "2"}
                        << QString() << QStringLiteral("cboAislamiento");
  }
  void aSearchThatGreysTheWindowGivesTheFocusBack() {
    QFETCH(QString, codigo);
    QFETCH(QStringList, cajas);
    QFETCH(QString, forma);
    QFETCH(QString, lista);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    if (!forma.isEmpty()) Elegir(v, QStringLiteral("cboForma"), forma);
    Elegir(v, lista, QStringLiteral("Panel de prueba"));
    for (qsizetype i = 0; i + 1 < cajas.size(); i += 2) Teclear(v, cajas[i], cajas[i + 1]);
    QLineEdit* ultima = Caja(v, cajas[cajas.size() - 2]);
    QCOMPARE(QApplication::focusWidget(), ultima);
    const QString antes = ultima->text();
    auto* resultado = qobject_cast<QLabel*>(BuscarControl(v, QStringLiteral("lblResultado1")));
    auto calcular = [&] {
      resultado->clear();
      QTest::keyClick(ultima, Qt::Key_C, Qt::AltModifier);
      QTRY_VERIFY(!resultado->text().isEmpty());
      QCOMPARE(DondeEstaElFoco(v, ultima), QString());
    };

    // The caret where it was.
    calcular();
    if (QTest::currentTestFailed()) return;
    Tecla(Qt::Key_5);
    QCOMPARE(ultima->text(), antes + QLatin1Char('5'));
    // The whole text selected, and still so: what is typed replaces it.
    Tecla(Qt::Key_Backspace);
    QTest::keyClick(ultima, Qt::Key_Home, Qt::ShiftModifier);
    QVERIFY(ultima->hasSelectedText());
    calcular();
    if (QTest::currentTestFailed()) return;
    Tecla(Qt::Key_7);
    QCOMPARE(ultima->text(), QStringLiteral("7"));
  }

  // Every dialog a calculation window opens, answered by keys, one after
  // another as a user meets them; the box the user was in has the focus again.
  void aDialogGivesTheFocusBackToTheControlThatHadIt() {
    struct Caso {
      const char* nombre;
      std::function<void()> dialogo;
    };
    const QList<Caso> casos{
        {"save, then its message",
         [] {
           AlAbrirse([](QWidget* d) {
             QTest::keyClicks(BuscarControl(d, QStringLiteral("txtNombre")),
                              QStringLiteral("Nave"));
             ResponderConTeclas(Qt::Key_Return);  // "Cálculo grabado."
             Tecla(Qt::Key_Return);
           });
           Tecla(Qt::Key_G, Qt::AltModifier);
         }},
        {"open, cancelled",
         [] {
           ResponderConTeclas(Qt::Key_C, Qt::AltModifier);
           Tecla(Qt::Key_A, Qt::AltModifier);
         }},
        {"delete, answered No",
         [] {
           ResponderConTeclas(Qt::Key_N, Qt::AltModifier);
           Tecla(Qt::Key_E, Qt::AltModifier);
         }},
        {"print options, cancelled",
         [] {
           ResponderConTeclas(Qt::Key_C, Qt::AltModifier);
           Tecla(Qt::Key_I, Qt::AltModifier);
         }},
    };
    DialogosReales();
    VentanaCalculo* v = A1Relleno();
    QWidget* caja = Caja(v, QStringLiteral("txtTemperaturaI"));
    QStringList faltas;
    for (const Caso& caso : casos) {
      QTest::mouseClick(caja, Qt::LeftButton);
      caso.dialogo();
      QTRY_VERIFY2(!QApplication::activeModalWidget(), caso.nombre);
      // What the closing dialog leaves to the event loop has run when the user types again.
      QTest::qWaitFor([&] { return DondeEstaElFoco(v, caja).isEmpty(); }, 1000);
      const QString donde = DondeEstaElFoco(v, caja);
      if (!donde.isEmpty()) faltas << QLatin1String(caso.nombre) + QStringLiteral(": ") + donde;
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
    QVERIFY(
        QFileInfo::exists(QDir(entorno_->Carpeta()).filePath(QStringLiteral("A1_Nave.norvik"))));
  }

  // The information window, opened from its button by a click or by Space and
  // closed by its "&Cerrar" (Alt+C), its title bar or after its data sheet,
  // hands the focus back to the control that had it: the box the user was in,
  // its caret where it was, or the button itself.
  void closingTheProductInformationGivesTheFocusBack_data() {
    QTest::addColumn<QString>("cierre");
    QTest::newRow("Cerrar") << QStringLiteral("Alt+C");
    QTest::newRow("title bar") << QStringLiteral("BotonCerrar1");
    QTest::newRow("after its data sheet") << QStringLiteral("ficha");
  }
  void closingTheProductInformationGivesTheFocusBack() {
    QFETCH(QString, cierre);
    QVERIFY(EscribirPdfPrueba(programa_->Ruta(QStringLiteral("Fichas/a.pdf")), 1,
                              QStringLiteral("Ficha")));
    VentanaCalculo* v = A1Relleno();
    QLineEdit* caja = Caja(v, QStringLiteral("txtTemperaturaI"));
    QWidget* lista = BuscarControl(v, QStringLiteral("cboAislamiento"));
    auto* boton = v->findChild<QToolButton*>(QStringLiteral("cmdVerTabla"));
    QVERIFY(boton);
    auto cerrar = [&] {
      frmInformacion* info = frmInformacion::Instancia();
      if (cierre == QLatin1String("ficha")) {
        Tecla(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(EsVentanaActiva(frmPDFs::Compartida()));
        VentanaExterior(frmPDFs::Compartida())->close();
        QTRY_VERIFY(EsVentanaActiva(info));
        Tecla(Qt::Key_C, Qt::AltModifier);
      } else if (cierre == QLatin1String("Alt+C")) {
        Tecla(Qt::Key_C, Qt::AltModifier);
      } else {
        QTest::mouseClick(info->findChild<QAbstractButton*>(cierre), Qt::LeftButton);
      }
      QTRY_VERIFY(!frmInformacion::Instancia());
    };

    QTest::keyClick(caja, Qt::Key_Left);
    QTest::mouseClick(boton, Qt::LeftButton);
    QTRY_VERIFY(frmInformacion::Instancia() && EsVentanaActiva(frmInformacion::Instancia()));
    cerrar();
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(DondeEstaElFoco(v, caja), QString());
    // The caret where it was, between "20" and "0": nothing selected.
    Tecla(Qt::Key_7);
    QCOMPARE(caja->text(), QStringLiteral("2070"));
    Tecla(Qt::Key_Backspace);

    lista->setFocus(Qt::TabFocusReason);
    Tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), boton);
    Tecla(Qt::Key_Space);
    QTRY_VERIFY(frmInformacion::Instancia() && EsVentanaActiva(frmInformacion::Instancia()));
    cerrar();
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(DondeEstaElFoco(v, boton), QString());
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), lista);
  }

  // Every way back into a box other than entering it (Tab, its letter, a
  // click) gives it back as it was: A1's fluid "200" with "00" selected, the
  // caret after the "2", is still so, and the digit typed next replaces the "00".
  void aBoxGivenBackKeepsItsSelection_data() {
    QTest::addColumn<QString>("como");
    QTest::addColumn<QString>("codigo");
    for (const char* como :
         {"a click on a label", "a click on blank space", "another window's box, then Ventanas",
          "Ctrl+Tab there and back", "the information window closed by Cerrar",
          "the information window closed by its title bar", "no product to show",
          "a close refused from the title bar", "Abrir by its letter, cancelled"})
      QTest::newRow(como) << QString::fromLatin1(como) << QStringLiteral("A1");
    // The diameter's "200" of kinds of another layout.
    for (const char* codigo : {"A3", "A6"}) {
      for (const char* como : {"a click on a label", "a click on blank space"})
        QTest::addRow("%s, %s", codigo, como) << QString::fromLatin1(como) << codigo;
    }
  }
  void aBoxGivenBackKeepsItsSelection() {
    QFETCH(QString, como);
    QFETCH(QString, codigo);
    InstalarDialogoMensajes();
    // A8 opens with no product in its list.
    const bool sinProducto = como == QLatin1String("no product to show");
    if (sinProducto) codigo = QStringLiteral("A8");
    const bool a1 = codigo == QLatin1String("A1");
    VentanaCalculo* v = a1 ? A1Relleno() : AbrirVentanaCalculo(codigo);
    const QString nombre = a1 ? QStringLiteral("txtTemperaturaI") : QStringLiteral("txtCalibre");
    QLineEdit* caja = Caja(v, nombre);
    if (!a1) {
      Teclear(v, nombre, QStringLiteral("200"));
    } else if (como == QLatin1String("a close refused from the title bar")) {
      entorno_->NombreAlGuardar = QStringLiteral("Rechazado");
      ResponderConTeclas(Qt::Key_Return);  // "Cálculo grabado."
      Tecla(Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(!v->sArchivo().isEmpty());
      Teclear(v, nombre, QStringLiteral("1"));
      Tecla(Qt::Key_Backspace);
    }
    Teclear(v, nombre, QString());
    SeleccionarCeros(caja);

    if (como == QLatin1String("a click on a label")) {
      QTest::mouseClick(BuscarControl(v, QStringLiteral("lblTemperaturaI")), Qt::LeftButton);
    } else if (como == QLatin1String("a click on blank space")) {
      QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(3, v->height() / 2));
    } else if (como == QLatin1String("another window's box, then Ventanas")) {
      DesdeElSelector();
      VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
      Teclear(a4, QStringLiteral("txtCalibre"), QStringLiteral("5"));
      ElegirVentana(v);
    } else if (como == QLatin1String("Ctrl+Tab there and back")) {
      DesdeElSelector();
      VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
      ElegirVentana(v);
      QTRY_COMPARE(DondeEstaElFoco(v, caja), QString());
      for (VentanaCalculo* destino : {a4, v}) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        QTRY_VERIFY(EsVentanaActiva(destino));
      }
    } else if (como.startsWith(QLatin1String("the information window"))) {
      QTest::mouseClick(v->findChild<QToolButton*>(QStringLiteral("cmdVerTabla")),
                        Qt::LeftButton);
      QTRY_VERIFY(frmInformacion::Instancia() && EsVentanaActiva(frmInformacion::Instancia()));
      if (como.endsWith(QLatin1String("Cerrar"))) {
        Tecla(Qt::Key_C, Qt::AltModifier);
      } else {
        QTest::mouseClick(frmInformacion::Instancia()->findChild<QAbstractButton*>(
                              QStringLiteral("BotonCerrar1")),
                          Qt::LeftButton);
      }
      QTRY_VERIFY(!frmInformacion::Instancia());
    } else if (como == QLatin1String("no product to show")) {
      ResponderConTeclas(Qt::Key_Return);  // "El producto indicado no existe."
      QTest::mouseClick(v->findChild<QToolButton*>(QStringLiteral("cmdVerTabla")),
                        Qt::LeftButton);
    } else if (como == QLatin1String("a close refused from the title bar")) {
      ResponderConTeclas(Qt::Key_N, Qt::AltModifier);
      QTest::mouseClick(v->findChild<QAbstractButton*>(QStringLiteral("BotonCerrar1")),
                        Qt::LeftButton);
      QVERIFY(v->isVisible());
    } else if (como == QLatin1String("Abrir by its letter, cancelled")) {
      InstalarDialogoArchivoReal();
      ResponderConTeclas(Qt::Key_Escape);
      Tecla(Qt::Key_A, Qt::AltModifier);
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(DondeEstaElFoco(v, caja), QString());
    ComprobarCerosSeleccionados(caja);
  }

  // A click into a box enters it whichever window it is in: a window behind
  // comes forward, the strip names it, and the digit typed next replaces the
  // box's text, wherever in it the click fell.
  void aClickIntoABoxEntersIt_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("delante");  // opened after it, in front of it
    QTest::newRow("A3's diameter, behind A4") << "A3" << "txtCalibre" << "A4";
    QTest::newRow("A4's fluid, behind A8") << "A4" << "txtTemperaturaI" << "A8";
    QTest::newRow("B1's fluid, behind B7") << "B1" << "txtTemperaturaI" << "B7";
    QTest::newRow("A3's diameter, in front") << "A3" << "txtCalibre" << "";
  }
  void aClickIntoABoxEntersIt() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(QString, delante);
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QLineEdit* c = Caja(v, caja);
    Teclear(v, caja, QStringLiteral("111"));
    Tecla(Qt::Key_Tab);
    if (!delante.isEmpty()) {
      DesdeElSelector();
      QTRY_VERIFY(EsVentanaActiva(AbrirVentanaCalculo(delante)));
    }
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
    // What the click leaves to the event loop has run before the user types.
    QCoreApplication::processEvents();
    QTRY_COMPARE(DondeEstaElFoco(v, c), QString());
    QCOMPARE(LblCalculo(1), TituloVentana(v));
    Tecla(Qt::Key_9);
    QCOMPARE(c->text(), QStringLiteral("9"));
  }

  // The "i" button with no product in its list says "El producto indicado no
  // existe."; the box the user was in comes back with its caret where it was.
  void noProductToShowGivesTheBoxBackAsItWas_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    // A fluid hotter than the one product takes empties A7's list on leaving the box.
    QTest::newRow("A7, the list narrowed") << QStringLiteral("A7")
                                           << QStringLiteral("txtTemperaturaI")
                                           << QStringLiteral("400");
    QTest::newRow("A8, opened empty") << QStringLiteral("A8") << QStringLiteral("txtCalibre")
                                      << QStringLiteral("100");
  }
  void noProductToShowGivesTheBoxBackAsItWas() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    InstalarDialogoMensajes();
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    QLineEdit* c = Caja(v, caja);
    Teclear(v, caja, texto);
    // Left and come back, so that the narrowing on leaving has run.
    Tecla(Qt::Key_Tab);
    Teclear(v, caja, QString());
    QTest::keyClick(c, Qt::Key_Left);
    auto* lista = qobject_cast<QComboBox*>(BuscarControl(v, QStringLiteral("cboAislamiento")));
    QVERIFY(lista && lista->currentText().isEmpty());

    QString mensaje;
    AlAbrirse([&mensaje](QWidget* d) {
      mensaje = TextoControl(BuscarControl(d, QStringLiteral("lblMensaje")));
      Tecla(Qt::Key_Return);
    });
    QTest::mouseClick(v->findChild<QToolButton*>(QStringLiteral("cmdVerTabla")), Qt::LeftButton);
    QTRY_COMPARE(mensaje, QStringLiteral("El producto indicado no existe."));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(DondeEstaElFoco(v, c), QString());
    Tecla(Qt::Key_7);
    QCOMPARE(c->text(), texto.left(texto.size() - 1) + QStringLiteral("7") + texto.right(1));
  }

  // The data sheet opened from the information window: closing it goes back
  // to the information window's button, and closing that to the calculation.
  void closingTheDataSheetGivesTheFocusBackToTheInformationWindow() {
    QVERIFY(EscribirPdfPrueba(programa_->Ruta(QStringLiteral("Fichas/a.pdf")), 1,
                              QStringLiteral("Ficha")));
    VentanaCalculo* v = A1Relleno();
    QLineEdit* caja = Caja(v, QStringLiteral("txtTemperaturaI"));
    QTest::mouseClick(v->findChild<QToolButton*>(QStringLiteral("cmdVerTabla")), Qt::LeftButton);
    QTRY_VERIFY(frmInformacion::Instancia() && EsVentanaActiva(frmInformacion::Instancia()));
    frmInformacion* info = frmInformacion::Instancia();
    Tecla(Qt::Key_V, Qt::AltModifier);
    frmPDFs* visor = frmPDFs::Compartida();
    QTRY_VERIFY(visor->isVisible() && EsVentanaActiva(visor));
    VentanaExterior(visor)->close();
    QTRY_COMPARE(DondeEstaElFoco(info, BuscarControl(info, QStringLiteral("cmdVerFicha"))),
                 QString());
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!frmInformacion::Instancia());
    QTRY_COMPARE(DondeEstaElFoco(v, caja), QString());
  }

  // A calculation brought back from "Ventanas" while a data sheet fills the
  // work area: the sheet, given back its own size, takes nothing, and the box
  // keeps its caret.
  void aWindowBroughtBackOverAMaximisedSheetKeepsItsBox() {
    QVERIFY(EscribirPdfPrueba(programa_->Ruta(QStringLiteral("Fichas/a.pdf")), 1,
                              QStringLiteral("Ficha")));
    VentanaCalculo* v = A1Relleno();
    QLineEdit* caja = Caja(v, QStringLiteral("txtTemperaturaI"));
    QVERIFY(frmPDFs::MostrarFicha(QStringLiteral("Coquilla de prueba"), false));
    frmPDFs* visor = frmPDFs::Compartida();
    QTRY_VERIFY(EsVentanaActiva(visor) && VentanaExterior(visor)->isMaximized());
    ElegirVentana(v);
    QTRY_COMPARE(DondeEstaElFoco(v, caja), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(caja->text(), QStringLiteral("2005"));
  }

  // The window closed was opened from the chooser, as a user opens it, over
  // another calculation; whatever closes it, the one behind takes the keys
  // with the box it had, its caret where it was, and the status strip names it.
  void closingAWindowHandsTheKeysToTheOneInFront_data() {
    QTest::addColumn<QString>("detras");
    QTest::addColumn<QString>("delante");
    QTest::addColumn<QString>("cierre");
    QTest::newRow("A4 over A3, Alt+R") << "A3"
                                       << "A4"
                                       << "Alt+R";
    QTest::newRow("A9 over A7, Cerrar") << "A7"
                                        << "A9"
                                        << "cmdCerrar";
    QTest::newRow("A12 over A2, title bar") << "A2"
                                            << "A12"
                                            << "BotonCerrar1";
    QTest::newRow("A10 over A3, Alt+R") << "A3"
                                        << "A10"
                                        << "Alt+R";
    QTest::newRow("about box over B3") << "B3"
                                       << "acerca"
                                       << "exterior";
    QTest::newRow("Delegaciones over B7") << "B7"
                                          << "delegaciones"
                                          << "exterior";
  }
  void closingAWindowHandsTheKeysToTheOneInFront() {
    QFETCH(QString, detras);
    QFETCH(QString, delante);
    QFETCH(QString, cierre);
    VentanaCalculo* v = AbrirVentanaCalculo(detras);
    QString caja = QStringLiteral("txtCalibre");
    if (!BuscarControl(v, caja)) caja = QStringLiteral("txtTemperaturaI");
    Teclear(v, caja, QStringLiteral("11"));
    const QString estado = LblCalculo(1);

    // A click on the chooser makes it the active child window.
    m_->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(m_->Selector())));
    QWidget* frente = nullptr;
    if (delante == QLatin1String("acerca"))
      frente = frmAcercaDe::Mostrar();
    else if (delante == QLatin1String("delegaciones"))
      frente = frmDelegaciones::Mostrar();
    else
      frente = AbrirVentanaCalculo(delante);
    QTRY_VERIFY(EsVentanaActiva(frente));
    if (cierre == QLatin1String("Alt+R")) {
      Tecla(Qt::Key_R, Qt::AltModifier);
    } else if (cierre == QLatin1String("exterior")) {
      VentanaExterior(frente)->close();
    } else {
      QTest::mouseClick(frente->findChild<QAbstractButton*>(cierre), Qt::LeftButton);
    }
    QTRY_VERIFY(!frente->isVisible());
    QTRY_COMPARE(DondeEstaElFoco(v, Caja(v, caja)), QString());
    QCOMPARE(LblCalculo(1), estado);
    Tecla(Qt::Key_9);
    QCOMPARE(TextoDe(v, caja), QStringLiteral("119"));
  }

  // With no calculation window left the main window takes the keys: its own
  // letters work ("&Cálculos" folds the chooser).
  void closingTheLastWindowLeavesTheKeysToTheMainWindow() {
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A3"));
    Teclear(v, QStringLiteral("txtCalibre"), QStringLiteral("11"));
    Tecla(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!v->isVisible());
    QTRY_VERIFY(m_->isActiveWindow());
    QVERIFY(!m_->Area()->activeSubWindow());
    QSignalSpy menu(m_->findChild<QAction*>(QStringLiteral("mnuCalculos")), &QAction::triggered);
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(menu.count(), 1);
  }

  // A3, A4 and A8 opened in turn from the chooser, the keys in A8: Ctrl+Tab
  // brings the next window forward with its keys, passing the chooser and a
  // window minimised by its bar by; Ctrl+Shift+Tab goes back. A list dropped
  // down keeps its Ctrl+Tab.
  void ctrlTabGoesThroughTheWindowsThatTakeKeys_data() {
    QTest::addColumn<QString>("minimizada");
    QTest::addColumn<bool>("desplegada");
    QTest::addColumn<QStringList>("pasos");  // + Ctrl+Tab, - Ctrl+Shift+Tab; the window in front
    QTest::newRow("three windows") << QString() << false
                                   << QStringList{"+A3", "+A4", "+A8", "-A4", "-A3", "-A8"};
    QTest::newRow("A4 minimised by its bar")
        << QStringLiteral("A4") << false << QStringList{"+A3", "+A8", "-A3", "-A8"};
    QTest::newRow("A8's list dropped down") << QString() << true << QStringList{"+A8"};
  }
  void ctrlTabGoesThroughTheWindowsThatTakeKeys() {
    QFETCH(QString, minimizada);
    QFETCH(bool, desplegada);
    QFETCH(QStringList, pasos);
    for (const char* codigo : {"A3", "A4", "A8"}) {
      DesdeElSelector();
      VentanaCalculo* v = AbrirVentanaCalculo(QLatin1String(codigo));
      Teclear(v, QStringLiteral("txtCalibre"), QLatin1String(codigo).last(1));
      if (minimizada != QLatin1String(codigo)) continue;
      QTest::mouseClick(v->findChild<QAbstractButton*>(QStringLiteral("BotonMinimizar1")),
                        Qt::LeftButton);
      QTRY_VERIFY(VentanaExterior(v)->isMinimized());
    }
    if (desplegada) {
      VentanaDeCalculo(QStringLiteral("A8"))->findChild<QComboBox*>(QStringLiteral("cboAislamiento"))->showPopup();
      QTRY_VERIFY(QApplication::activePopupWidget());
    }
    for (const QString& paso : pasos) {
      VentanaCalculo* v = VentanaDeCalculo(paso.mid(1));
      const QString antes = TextoDe(v, QStringLiteral("txtCalibre"));
      const bool atras = paso.startsWith(QLatin1Char('-'));
      Tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab,
            atras ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
      if (desplegada) {
        QCOMPARE(m_->Area()->activeSubWindow(), VentanaExterior(v));
        break;
      }
      QTRY_COMPARE(DondeEstaElFoco(v, Caja(v, QStringLiteral("txtCalibre"))), QString());
      QCOMPARE(LblCalculo(1), TituloVentana(v));
      Tecla(Qt::Key_1);
      QCOMPARE(TextoDe(v, QStringLiteral("txtCalibre")), antes + QStringLiteral("1"));
    }
    if (QWidget* lista = QApplication::activePopupWidget()) QTest::keyClick(lista, Qt::Key_Escape);
  }

  // A refusal on leaving a box: once its message is answered the refused box
  // has the focus, whatever the window manager activates as the message goes,
  // and what is typed next lands there.
  void aRefusedEntryKeepsTheFocus() {
    InstalarDialogoMensajes();
    VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("A3"));
    QLineEdit* ambiente = Caja(v, QStringLiteral("txtTemperaturaA"));
    QLineEdit* espesor = Caja(v, QStringLiteral("txtEspesor"));
    QVERIFY(ambiente && espesor);
    Teclear(v, QStringLiteral("txtCalibre"), QStringLiteral("114"));
    Teclear(v, QStringLiteral("txtTemperaturaI"), QStringLiteral("180"));
    Teclear(v, QStringLiteral("txtTemperaturaA"), QStringLiteral("200"));
    const QString antes = espesor->text();
    QString mensaje;
    AlAbrirse([&mensaje](QWidget* d) {
      mensaje = TextoControl(BuscarControl(d, QStringLiteral("lblMensaje")));
      NadaActivoAlCerrarse(d);
      Tecla(Qt::Key_Return);
    });
    Tecla(Qt::Key_Tab);
    QTRY_VERIFY(!mensaje.isEmpty());
    QCOMPARE(mensaje, QStringLiteral("La temperatura ambiente no es válida."));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(DondeEstaElFoco(v, ambiente), QString());
    // What the closing message left to the event loop has run too.
    QTest::qWait(100);
    QCOMPARE(DondeEstaElFoco(v, ambiente), QString());
    Tecla(Qt::Key_7);
    QCOMPARE(ambiente->text(), QStringLiteral("7"));
    QCOMPARE(espesor->text(), antes);
  }

  // B6 on a horizontal cylinder: the fluid's 200 left by Tab for the
  // density's 1000, then back by a click for 30 and left by Tab again, says
  // "Los cilindros horizontales siempre son aéreos." However the window
  // manager activates the window as the message goes, the density is then
  // entered as Tab enters it: the digit typed replaces its text.
  void theBoxTabEntersIsEnteredAfterTheMessageItsLeavingShows_data() {
    QTest::addColumn<bool>("nada");
    QTest::newRow("the window behind activated at once") << false;
    QTest::newRow("nothing activated") << true;
  }
  void theBoxTabEntersIsEnteredAfterTheMessageItsLeavingShows() {
    QFETCH(bool, nada);
    InstalarDialogoMensajes();
    VentanaCalculo* b6 = AbrirVentanaCalculo(QStringLiteral("B6"));
    Elegir(b6, QStringLiteral("cboForma"), QStringLiteral("Cilindro"));
    QLineEdit* temperatura = Caja(b6, QStringLiteral("txtTemperaturaI"));
    QLineEdit* densidad = Caja(b6, QStringLiteral("txtDensidad"));
    Teclear(b6, QStringLiteral("txtTemperaturaI"), QStringLiteral("200"));
    Tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), densidad);
    QTest::keyClicks(densidad, QStringLiteral("1000"));
    QTest::mouseClick(temperatura, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClicks(temperatura, QStringLiteral("30"));
    QString mensaje;
    AlAbrirse([&](QWidget* d) {
      mensaje = TextoControl(BuscarControl(d, QStringLiteral("lblMensaje")));
      if (nada)
        NadaActivoAlCerrarse(d);
      else
        ActivarDetrasAlCerrarse(d, b6);
      Tecla(Qt::Key_Return);
    });
    Tecla(Qt::Key_Tab);
    QTRY_COMPARE(mensaje, QStringLiteral("Los cilindros horizontales siempre son aéreos."));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(DondeEstaElFoco(b6, densidad), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(densidad->text(), QStringLiteral("5"));
    QCOMPARE(temperatura->text(), QStringLiteral("30"));
  }

  // In every window the small information button comes right after the list
  // it serves, and looks different while it has the focus.
  void theInformationButtonFollowsItsListWithAFocusMark() {
    QStringList faltas;
    for (const QString& codigo : TiposVentanaRegistrados()) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      const QList<BotonInfo*> botones = v->findChildren<BotonInfo*>();
      if (botones.isEmpty()) faltas << codigo + QStringLiteral(": no information button");
      for (BotonInfo* info : botones) {
        QWidget* lista = BuscarControl(v, info->NombreLista());
        auto* boton = info->findChild<QToolButton*>(QStringLiteral("cmdVerTabla"));
        // B3's second list opens with a second layer.
        if (!lista->isEnabled()) Escribir(v, QStringLiteral("txtEspesor2"), QStringLiteral("20"));
        lista->setFocus(Qt::TabFocusReason);
        Tecla(Qt::Key_Tab);
        if (QApplication::focusWidget() != boton) {
          faltas << codigo + QStringLiteral(": Tab from ") + info->NombreLista() +
                        QStringLiteral(" reaches ") +
                        (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("nothing"));
          continue;
        }
        const QImage conFoco = boton->grab().toImage();
        Tecla(Qt::Key_Tab);
        if (boton->grab().toImage() == conFoco)
          faltas << codigo + QStringLiteral(": no focus mark on ") + info->objectName();
      }
      QTest::mouseClick(BuscarControl(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TstFocoVentanas)
#include "tst_foco_ventanas.moc"
