// The keystroke filter on a window's text boxes, in a "," and a "." locale:
// allowed keys, the separator rule, the leading "0", the changed mark, the
// validation by name on leaving a box, and dropping the filter.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "app/arranque.h"
#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

namespace {

// A calculation window as the filter sees it: Cambios, a public validation,
// boxes on the window, in a frame and on a tab page.
class Ventana : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Cambios MEMBER Cambios)

 public:
  Ventana() {
    resize(400, 300);
    txtA = new QLineEdit(this);
    auto* marco = new QGroupBox("Tubería en...", this);
    marco->setGeometry(0, 40, 200, 80);
    txtB = new QLineEdit(marco);
    auto* pestanas = new QTabWidget(this);
    pestanas->setGeometry(200, 40, 200, 200);
    auto* pagina = new QWidget;
    txtC = new QLineEdit(pagina);
    pestanas->addTab(pagina, "Resultados");
    NombrarControl(txtA, "txtA");
    NombrarControl(txtB, "txtB");
    NombrarControl(txtC, "txtC");
  }
  Q_INVOKABLE bool ValidarDatos(bool AdmitirBlancos, QWidget* destino) {
    llamadas << AdmitirBlancos;
    destinos << destino;
    if (fallar) throw std::runtime_error("validación rota");
    return true;
  }

  bool Cambios = false;
  bool fallar = false;
  QList<bool> llamadas;
  QList<QWidget*> destinos;
  QLineEdit* txtA;
  QLineEdit* txtB;
  QLineEdit* txtC;
};

// A window whose validation is private: leaving a box runs nothing.
class VentanaPrivada : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Cambios MEMBER Cambios)

 public:
  VentanaPrivada() {
    caja = new QLineEdit(this);
    otra = new QLineEdit(this);
    otra->move(0, 40);
  }
  bool Cambios = false;
  int llamadas = 0;
  QLineEdit* caja;
  QLineEdit* otra;

 private:
  Q_INVOKABLE bool ValidarDatos(bool, QWidget*) {
    ++llamadas;
    return true;
  }
};

void SalirDe(QLineEdit* caja, Qt::FocusReason motivo = Qt::TabFocusReason) {
  QFocusEvent e(QEvent::FocusOut, motivo);
  QApplication::sendEvent(caja, &e);
}

}  // namespace

class TstCajaDeTexto : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Without the catalogue Qt's texts stay English and nothing else changes.
    QTemporaryDir sinTraducciones;
    QVERIFY(!InstalarTraduccionesQt(sinTraducciones.path()));
    QVERIFY(InstalarTraduccionesQt());
  }
  void init() {
    anterior_ = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
    SeparadorDecimal = ",";
  }
  void cleanup() {
    while (CajasDeTexto().Count() > 0) CajasDeTexto().Remove(1);
    EstablecerRegional(anterior_);
  }

  void Teclas_data() {
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("cursor");
    QTest::newRow("punto es coma") << ","
                                   << "1.5"
                                   << "1,5" << 3;
    QTest::newRow("segundo separador fuera") << ","
                                             << "1.5.,2"
                                             << "1,52" << 4;
    QTest::newRow("coma es punto") << "."
                                   << "1,5"
                                   << "1.5" << 3;
    QTest::newRow("separador en caja vacía") << ","
                                             << "."
                                             << "0," << 2;
    QTest::newRow("y se sigue tecleando") << ","
                                          << ".75"
                                          << "0,75" << 4;
    QTest::newRow("en locale de punto") << "."
                                        << ","
                                        << "0." << 2;
    QTest::newRow("letras, blancos y barra fuera") << ","
                                                   << "a 1/2b"
                                                   << "12" << 2;
    QTest::newRow("menos y dos puntos pasan") << ","
                                              << "-1:-"
                                              << "-1:-" << 4;
  }
  void Teclas() {
    QFETCH(QString, separador);
    QFETCH(QString, tecleado);
    QFETCH(QString, texto);
    QFETCH(int, cursor);
    SeparadorDecimal = separador;
    Ventana v;
    modNorvik::PrepararCajasDeTexto(&v);
    QTest::keyClicks(v.txtA, tecleado);
    QCOMPARE(v.txtA->text(), texto);
    QCOMPARE(v.txtA->cursorPosition(), cursor);
  }

  void SeparadorConTodoSeleccionado() {
    Ventana v;
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtB->setText("2,5");
    v.txtB->selectAll();
    QTest::keyClick(v.txtB, '.');
    QCOMPARE(v.txtB->text(), QString("2,5"));
  }

  // A locked box takes nothing typed: neither the separator put in place of a
  // "." nor the "0" put in front of a leading separator.
  void CajaBloqueadaNoCambia_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("separador en lugar del punto") << "12";
    QTest::newRow("cero delante del separador") << ",5";
  }
  void CajaBloqueadaNoCambia() {
    QFETCH(QString, texto);
    Ventana v;
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtA->setText(texto);
    v.txtA->setReadOnly(true);
    v.Cambios = false;
    QTest::keyClick(v.txtA, '.');
    QCOMPARE(v.txtA->text(), texto);
    QVERIFY(!v.Cambios);
  }

  // Enter and the other control characters type nothing; the editing keys
  // and the shortcuts of the box's context menu other than paste do their work.
  void TeclasDeControl() {
    Ventana v;
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtA->setText("12,5");
    v.txtA->selectAll();
    QTest::keyClick(v.txtA, Qt::Key_Return);
    QTest::keyClick(v.txtA, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(v.txtA->text(), QString("12,5"));
    QTest::keyClick(v.txtA, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("12,5"));
    QTest::keyClick(v.txtA, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(v.txtA->text(), QString());
    QTest::keyClick(v.txtA, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(v.txtA->text(), QString("12,5"));
    QTest::keyClick(v.txtA, Qt::Key_End);
    QTest::keyClick(v.txtA, Qt::Key_Backspace);
    QTest::keyClick(v.txtA, Qt::Key_Home);
    QTest::keyClick(v.txtA, Qt::Key_Delete);
    QCOMPARE(v.txtA->text(), QString("2,"));
    QTest::keyClick(v.txtA, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(v.txtA->selectedText(), QString("2,"));
  }

  // Text pasted by every way the keyboard and the mouse give, into a box with
  // the caret at its end or the whole text selected: it goes in as the number
  // typed would, or not at all (never a number the user did not paste).
  void Pegar_data() {
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<bool>("todoSeleccionado");
    QTest::addColumn<QString>("portapapeles");
    QTest::addColumn<QString>("texto");
    QTest::newRow("un número sobre la selección") << ","
                                                  << "1,5" << true << "200"
                                                  << "200";
    QTest::newRow("su punto es la coma") << ","
                                         << "1,5" << true << "12.5"
                                         << "12,5";
    QTest::newRow("su coma es el punto") << "."
                                         << "1.5" << true << "12,5"
                                         << "12.5";
    QTest::newRow("blancos y salto de una celda fuera") << ","
                                                        << "1,5" << true << " 25\t\r\n"
                                                        << "25";
    QTest::newRow("menos y dos puntos pasan") << ","
                                              << "" << false << "-3:"
                                              << "-3:";
    QTest::newRow("detrás del texto") << ","
                                      << "1,5" << false << "25"
                                      << "1,525";
    QTest::newRow("exponente: nada") << ","
                                     << "1,5" << true << "1e300"
                                     << "1,5";
    QTest::newRow("unidades: nada") << ","
                                    << "1,5" << true << "25 mm"
                                    << "1,5";
    QTest::newRow("miles: nada") << ","
                                 << "1,5" << true << "1.234,5"
                                 << "1,5";
    QTest::newRow("segundo separador: nada") << ","
                                             << "1,5" << false << ".25"
                                             << "1,5";
    QTest::newRow("salto en medio: nada") << ","
                                          << "1,5" << true << "2\n5"
                                          << "1,5";
    QTest::newRow("portapapeles vacío: nada") << ","
                                              << "1,5" << true << ""
                                              << "1,5";
  }
  void Pegar() {
    QFETCH(QString, separador);
    QFETCH(QString, inicial);
    QFETCH(bool, todoSeleccionado);
    QFETCH(QString, portapapeles);
    QFETCH(QString, texto);
    SeparadorDecimal = separador;
    Ventana v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    modNorvik::PrepararCajasDeTexto(&v);
    const auto preparar = [&] {
      v.txtA->setText(inicial);
      if (todoSeleccionado)
        v.txtA->selectAll();
      else
        v.txtA->end(false);
      QApplication::clipboard()->setText(portapapeles);
    };

    preparar();
    QTest::keyClick(v.txtA, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(v.txtA->text(), texto);

    preparar();
    QTest::keyClick(v.txtA, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(v.txtA->text(), texto);

    preparar();
    QCOMPARE(PegarConMenu(v.txtA), !portapapeles.isEmpty());
    QCOMPARE(v.txtA->text(), texto);
    // A paste is one step back with Ctrl+Z.
    QTest::keyClick(v.txtA, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(v.txtA->text(), inicial);
  }

  // The box's own context menu, in Spanish.
  void MenuContextualEnEspanol() {
    Ventana v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    modNorvik::PrepararCajasDeTexto(&v);
    QMenu* menu = MenuContextual(v.txtA);
    QVERIFY(menu);
    QStringList textos;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) textos << a->text().section('\t', 0, 0);
    menu->close();
    QCOMPARE(textos, QStringList({"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                  "Seleccionar todo"}));
  }

  // Text dropped on a box lands where it is dropped, as the number typed
  // there would; text the filter refuses is refused while it is dragged.
  void Soltar_data() {
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("soltado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("en caja vacía") << ""
                                   << "12.5"
                                   << "12,5";
    QTest::newRow("blancos fuera") << "7"
                                   << " 5 "
                                   << "75";
    QTest::newRow("exponente: nada") << "1"
                                     << "1e300"
                                     << "1";
    QTest::newRow("segundo separador: nada") << "1,5"
                                             << "2,5"
                                             << "1,5";
  }
  void Soltar() {
    QFETCH(QString, inicial);
    QFETCH(QString, soltado);
    QFETCH(QString, texto);
    Ventana v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtA->setText(inicial);
    QMimeData datos;
    datos.setText(soltado);
    // At the right end of the box, behind its text.
    const QPointF punto(v.txtA->width() - 3, v.txtA->height() / 2);
    QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(v.txtA, &entra);
    QCOMPARE(entra.isAccepted(), texto != inicial);
    QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, {});
    QApplication::sendEvent(v.txtA, &suelta);
    QCOMPARE(suelta.isAccepted(), texto != inicial);
    QCOMPARE(v.txtA->text(), texto);
  }

  void CadaEdicionMarcaCambios() {
    Ventana v;
    v.txtA->setText("3");
    modNorvik::PrepararCajasDeTexto(&v);
    QVERIFY(!v.Cambios);  // wrapping is no edit
    QCOMPARE(v.txtA->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QTest::keyClicks(v.txtC, "7");
    QVERIFY(v.Cambios);
    v.Cambios = false;
    v.txtB->setText("1");  // a change made by code counts as well
    QVERIFY(v.Cambios);
    v.Cambios = false;
    CargandoCajas = true;
    v.txtB->setText("2");
    CargandoCajas = false;
    QVERIFY(!v.Cambios);
  }

  void AlEntrarSeSeleccionaTodo() {
    Ventana v;
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtA->setText("125,4");
    v.txtA->setCursorPosition(2);
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(v.txtA, &entrada);
    QCOMPARE(v.txtA->selectedText(), QString("125,4"));
  }

  void AlSalirSeValidaAdmitiendoBlancos() {
    Ventana v;
    v.show();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    modNorvik::PrepararCajasDeTexto(&v);
    v.txtB->setFocus(Qt::TabFocusReason);
    v.llamadas.clear();
    v.destinos.clear();
    v.txtA->setFocus(Qt::TabFocusReason);
    QCOMPARE(v.llamadas, QList<bool>{true});
    QCOMPARE(v.destinos, QList<QWidget*>{v.txtA});
    // A message or a menu taking the focus, or the program moving it, is no
    // leaving of the box.
    SalirDe(v.txtA, Qt::ActiveWindowFocusReason);
    SalirDe(v.txtA, Qt::PopupFocusReason);
    SalirDe(v.txtA, Qt::OtherFocusReason);
    QCOMPARE(v.llamadas.size(), 1);
    // A failing validation is ignored.
    v.fallar = true;
    v.txtC->setFocus(Qt::TabFocusReason);
    QCOMPARE(v.llamadas.size(), 2);
  }

  // Child windows of one work area: the box is checked when the focus moves
  // on inside its window, never when it goes to another window.
  void SoloSeValidaDentroDeLaVentana() {
    QMdiArea area;
    area.resize(900, 600);
    auto* v = new Ventana;
    auto* otra = new Ventana;
    ComoVentanaHija(&area, v);
    ComoVentanaHija(&area, otra);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(v)));
    modNorvik::PrepararCajasDeTexto(v);
    v->txtA->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), v->txtA);

    // To a box of the other child window, by a click, and back.
    otra->txtA->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), otra->txtA);
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(otra)));
    v->txtA->setFocus(Qt::MouseFocusReason);
    // To the other window brought forward (the window list, a click on its frame).
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(otra)));
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(v)));
    v->txtA->setFocus(Qt::MouseFocusReason);
    QVERIFY(v->llamadas.isEmpty());

    // Moving on inside the window checks once per move.
    v->txtB->setFocus(Qt::TabFocusReason);
    QCOMPARE(v->llamadas, QList<bool>{true});
    otra->txtB->setFocus(Qt::MouseFocusReason);
    QCOMPARE(v->llamadas.size(), 1);
    QVERIFY(otra->llamadas.isEmpty());  // its boxes are not wrapped
  }

  void ValidacionPrivadaNoSeLlama() {
    VentanaPrivada v;
    v.show();
    QVERIFY(QTest::qWaitForWindowActive(&v));
    modNorvik::PrepararCajasDeTexto(&v);
    v.caja->setFocus(Qt::TabFocusReason);
    v.otra->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), v.otra);
    QCOMPARE(v.llamadas, 0);
    QTest::keyClicks(v.caja, "4");
    QVERIFY(v.Cambios);
  }

  void OtraVentanaQuitaElFiltro() {
    Ventana primera, segunda;
    modNorvik::PrepararCajasDeTexto(&primera);
    QCOMPARE(CajasDeTexto().Count(), 3);
    QCOMPARE(CajasDeTexto().Item(1).Formulario(), &primera);
    modNorvik::PrepararCajasDeTexto(&segunda);
    QCOMPARE(CajasDeTexto().Count(), 3);
    QCOMPARE(CajasDeTexto().Item(3).CajaTexto(), segunda.txtC);
    QTest::keyClicks(primera.txtA, "ab.");
    QCOMPARE(primera.txtA->text(), QString("ab."));
    QVERIFY(!primera.Cambios);
    QTest::keyClicks(segunda.txtA, "ab.");
    QCOMPARE(segunda.txtA->text(), QString("0,"));
  }

  void ColeccionConClaves() {
    Ventana v;
    colCajasDeTexto cajas;
    cajas.Add(v.txtA, &v, "Temperatura");
    cajas.Add(v.txtB, &v);
    QCOMPARE(cajas.Item("TEMPERATURA").CajaTexto(), v.txtA);
    QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, cajas.Add(v.txtC, &v, "temperatura"));
    QCOMPARE(cajas.Count(), 2);
    cajas.Remove("Temperatura");
    QCOMPARE(cajas.Item(1).CajaTexto(), v.txtB);
  }

 private:
  ConfiguracionRegional anterior_;
};

QTEST_MAIN(TstCajaDeTexto)
#include "tst_caja_de_texto.moc"
