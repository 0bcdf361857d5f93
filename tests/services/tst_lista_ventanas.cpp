// Placing windows and the "&Ventanas" list: captions, renumbering after a
// close, windows minimised through their title bar, choosing an item.
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"

namespace {

// Test window whose object name picks its kind (names starting frmCalculo are calculation windows)
// and whose Marco child, named "Marco1", carries the caption the list shows; sArchivo is a Qt
// property so code that only holds the QWidget can read or clear it by name.
class Ventana : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString sArchivo MEMBER sArchivo)

 public:
  // The title goes only to the Marco caption, and the list items are built from that caption, so
  // changing it later needs a rebuild to show.
  Ventana(const QString& nombre, const QString& titulo, QSize tamano = QSize(300, 200)) {
    setObjectName(nombre);
    resize(tamano);
    marco = new Marco(this);
    marco->setObjectName(QStringLiteral("Marco1"));
    marco->setCaption(titulo);
  }
  // Default path that SoloLasCalculosVacianSuArchivo expects to survive on non-calculation windows
  // and to be emptied on frmCalculoB3.
  QString sArchivo = QStringLiteral("/calculos/A3_Nave.norvik");
  // When true, closeEvent ignores the close, so DescargarFormulario leaves the window visible and
  // still listed.
  bool rechazar = false;
  Marco* marco;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (rechazar) {
      e->ignore();
    } else {
      e->accept();
    }
  }
};

// The list as the main window would hold it: item 0 and the numbered items.
class ListaGrabada : public ListaVentanas {
 public:
  // Checks that numbering restarts at 1 after every QuitarElementos and has no gaps; on a failed
  // QVERIFY2 the function returns before appending.
  void AgregarElemento(int numero, const QString& texto, QWidget* ventana) override {
    QVERIFY2(numero == elementos.size() + 1, "items are created in order from 1");
    elementos.append({texto, ventana});
  }
  void QuitarElementos() override { elementos.clear(); }
  // Starts true so a test reading false proves a rebuild actually hid "(ninguna)".
  void MostrarNinguna(bool mostrar) override { ninguna = mostrar; }

  QStringList Textos() const {
    QStringList t;
    for (const auto& e : elementos) t << e.first;
    return t;
  }
  // QPointer so an item whose window was deleted reads as null instead of dangling.
  QList<QPair<QString, QPointer<QWidget>>> elementos;
  bool ninguna = true;
};

}  // namespace

class TstListaVentanas : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A fresh recording list per test function, installed before any window opens so every rebuild
    // lands in it.
    lista_.reset(new ListaGrabada);
    InstalarListaVentanas(lista_.get());
  }

  // Order matters: windows are deleted first (QPointer entries already gone are null and skipped),
  // then the main window with its area; the nullptr unload rebuilds with nothing open, and the
  // list is uninstalled last, while lista_ still exists.
  void cleanup() {
    qDeleteAll(ventanas_);
    ventanas_.clear();
    principal_.reset();
    modFunciones::DescargarFormulario(nullptr);
    InstalarListaVentanas(nullptr);
  }

  void SinVentanasSoloNinguna() {
    QMenu menu;
    menu.addAction(QStringLiteral("Organizar en cascada"));
    menu.addSeparator();
    // The menu's own actions come first, and the list adds its items after them; only "(ninguna)"
    // is visible when nothing is open.
    ListaVentanasMenu lista(&menu);
    InstalarListaVentanas(&lista);
    // Passing nullptr closes nothing and only rebuilds the list, as the later tests also use it.
    modFunciones::DescargarFormulario(nullptr);
    QStringList textos;
    for (QAction* a : menu.actions()) {
      if (a->isVisible()) textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(textos, (QStringList{"Organizar en cascada", "-", "(ninguna)"}));
    QCOMPARE(NumVentanas, std::int16_t(0));
  }

  void ListaEnOrdenDeCargaYRenumeraAlCerrar() {
    Ventana* a3 = Abrir("frmCalculoA3", "Temperatura superficial para un espesor dado");
    Ventana* acerca = Abrir("frmAcercaDe", "Acerca de...");
    QCOMPARE(lista_->Textos(), (QStringList{"&1.- Temperatura superficial para un espesor dado",
                                            "&2.- Acerca de..."}));
    QVERIFY(!lista_->ninguna);
    QCOMPARE(lista_->elementos[1].second.data(), static_cast<QWidget*>(acerca));

    // Closing through the drawn bar hides the window and renumbers the rest: "Acerca de..." moves
    // from &2 to &1.
    QTest::mouseClick(a3->marco->BotonCerrar1(), Qt::LeftButton);
    QVERIFY(a3->isHidden());
    QCOMPARE(lista_->Textos(), QStringList{"&1.- Acerca de..."});
    QCOMPARE(NumVentanas, std::int16_t(1));

    QTest::mouseClick(acerca->marco->BotonCerrar1(), Qt::LeftButton);
    QVERIFY(lista_->Textos().isEmpty());
    QVERIFY(lista_->ninguna);
  }

  void ElementoGuardaElTituloHastaReconstruir() {
    Ventana* a3 = Abrir("frmCalculoA3", "Temperatura superficial para un espesor dado");
    Ventana* otra = Abrir("frmConfig", "Configuaración");
    // The item keeps the old caption until something triggers a rebuild; here unloading the other
    // window does.
    a3->marco->setCaption("TUBERÍAS  -  Temperatura superficial para un espesor dado");
    QCOMPARE(lista_->Textos().first(),
             QString("&1.- Temperatura superficial para un espesor dado"));
    modFunciones::DescargarFormulario(otra);
    QCOMPARE(lista_->Textos(),
             QStringList{"&1.- TUBERÍAS  -  Temperatura superficial para un espesor dado"});
  }

  void UnaVentanaQueRehusaCerrarSigueEnLaLista() {
    Ventana* a2 = Abrir("frmCalculoA2", "A2");
    Abrir("frmAcercaDe", "Acerca de...");
    a2->rechazar = true;
    modFunciones::DescargarFormulario(a2);
    QVERIFY(a2->isVisible());
    QCOMPARE(lista_->Textos(), (QStringList{"&1.- A2", "&2.- Acerca de..."}));
  }

  void VentanaRecargadaVaAlFinal() {
    Ventana* a = Abrir("frmA", "A");
    Abrir("frmB", "B");
    // A window unloaded and shown again is appended at the end, so order follows showing order,
    // not creation order.
    modFunciones::DescargarFormulario(a);
    modNorvik::CentrarFormulario(a);
    a->show();
    QCOMPARE(lista_->Textos(), (QStringList{"&1.- B", "&2.- A"}));
    modFunciones::DescargarFormulario(nullptr);
    QCOMPARE(lista_->Textos(), (QStringList{"&1.- B", "&2.- A"}));
  }

  void DecimoElemento() {
    // Numbers have no single-digit cap: the tenth item reads "&10.- ".
    for (int i = 1; i <= 10; ++i) Abrir(QString("frm%1").arg(i), QString("Ventana %1").arg(i));
    QCOMPARE(lista_->Textos().last(), QString("&10.- Ventana 10"));
    QCOMPARE(NumVentanas, std::int16_t(10));
  }

  void SoloLasCalculosVacianSuArchivo() {
    Ventana* b3 = Abrir("frmCalculoB3", "B3");
    Ventana* acerca = Abrir("frmAcercaDe", "Acerca de...");
    QCOMPARE(b3->sArchivo, QString());
    QCOMPARE(acerca->sArchivo, QString("/calculos/A3_Nave.norvik"));
  }

  void ColocacionDeHijaYDeVentanaSuelta() {
    const QRect pantalla = AreaPantalla();
    // Height is the screen minus 1400 twips, so a top 700 twips down leaves 700 twips below as
    // well; horizontally, on a 1920 px wide area a 300 px window sits at (1920 - 300) / 2 = 810.
    const int alto = TwipsAPixeles(PixelesATwips(pantalla.height()) - 1400);
    Ventana* suelta = Abrir("frmSuelta", "Suelta", QSize(300, alto));
    QCOMPARE(suelta->pos().y() - pantalla.y(), TwipsAPixeles(700));
    QCOMPARE(suelta->pos().x() - pantalla.x(), (pantalla.width() - 300) / 2);

    CrearPrincipal();
    auto* hija = new Ventana("frmHija", "Hija", QSize(300, alto));
    ventanas_ << hija;
    QMdiSubWindow* sub = ComoVentanaHija(area_, hija);
    modNorvik::CentrarFormulario(hija);
    sub->show();
    // Inside the MDI area the same centring gives a top of 0 and keeps the child's size unchanged.
    QCOMPARE(sub->pos().y(), 0);
    QCOMPARE(sub->size(), QSize(300, alto));
  }

  void ElegirElementoTraeLaVentana() {
    CrearPrincipal();
    QMenu menu;
    ListaVentanasMenu lista(&menu);
    InstalarListaVentanas(&lista);
    Ventana* uno = AbrirHija("frmCalculoA1", "A1");
    Ventana* dos = AbrirHija("frmCalculoA2", "A2");
    QCOMPARE(area_->activeSubWindow(), VentanaExterior(dos));
    QCOMPARE(lista.Elementos().size(), 2);
    // Triggering the first item activates the earlier subwindow, even though the second was the
    // active one.
    lista.Elementos().at(0)->trigger();
    QCOMPARE(area_->activeSubWindow(), VentanaExterior(uno));
    QVERIFY(!lista.Ninguna()->isVisible());
  }

  void MinimizadaPorSuBarraSaleDeLaLista() {
    CrearPrincipal();
    QMenu menu;
    ListaVentanasMenu lista(&menu);
    InstalarListaVentanas(&lista);
    Ventana* a1 = AbrirHija("frmCalculoA1", "A1");
    Ventana* a2 = AbrirHija("frmCalculoA2", "A2");
    // Minimising through the Marco button copies the caption into the native title, which the test
    // reads back as "A1".
    QTest::mouseClick(a1->marco->BotonMinimizar1(), Qt::LeftButton);
    QVERIFY(VentanaExterior(a1)->isMinimized());
    QCOMPARE(VentanaExterior(a1)->windowTitle(), QString("A1"));
    QVERIFY(MinimizadaPorMarco(a1));

    // Its item stays until the next rebuild, and choosing it does nothing.
    QCOMPARE(lista.Elementos().size(), 2);
    area_->setActiveSubWindow(static_cast<QMdiSubWindow*>(VentanaExterior(a2)));
    lista.Elementos().at(0)->trigger();
    QCOMPARE(area_->activeSubWindow(), VentanaExterior(a2));
    QVERIFY(VentanaExterior(a1)->isMinimized());
    modFunciones::DescargarFormulario(nullptr);
    QCOMPARE(lista.Elementos().size(), 1);
    QCOMPARE(lista.Elementos().at(0)->text(), QString("&1.- A2"));

    // Restored: the native caption is empty again and the next rebuild lists it.
    VentanaExterior(a1)->showNormal();
    // QTRY_VERIFY spins the event loop, since restoring is only seen once its events are
    // processed.
    QTRY_VERIFY(!MinimizadaPorMarco(a1));
    // After restoring, the outer subwindow again matches the inner window's size and stays
    // frameless.
    QCOMPARE(VentanaExterior(a1)->size(), a1->size());
    QVERIFY(VentanaExterior(a1)->windowFlags() & Qt::FramelessWindowHint);
    modFunciones::DescargarFormulario(nullptr);
    QCOMPARE(lista.Elementos().size(), 2);
    QCOMPARE(lista.Elementos().at(0)->text(), QString("&1.- A1"));
  }

 private:
  // Registers the window for cleanup before showing it, and centres it first so the first shown
  // position is already the final one; showing is what adds its item to the list.
  Ventana* Abrir(const QString& nombre, const QString& titulo, QSize tamano = QSize(300, 200)) {
    auto* v = new Ventana(nombre, titulo, tamano);
    ventanas_ << v;
    modNorvik::CentrarFormulario(v);
    v->show();
    return v;
  }
  // Needs CrearPrincipal first, since area_ is null until then; activating the new subwindow makes
  // the last one opened the active one.
  Ventana* AbrirHija(const QString& nombre, const QString& titulo) {
    auto* v = new Ventana(nombre, titulo);
    ventanas_ << v;
    QMdiSubWindow* sub = ComoVentanaHija(area_, v);
    modNorvik::CentrarFormulario(v);
    sub->show();
    area_->setActiveSubWindow(sub);
    return v;
  }
  // The area is owned by the main window through setCentralWidget; waiting for exposure makes
  // geometry and activation real before the test goes on.
  void CrearPrincipal() {
    principal_.reset(new QMainWindow);
    area_ = new QMdiArea;
    principal_->setCentralWidget(area_);
    principal_->resize(1000, 750);
    principal_->show();
    QVERIFY(QTest::qWaitForWindowExposed(principal_.get()));
  }

  std::unique_ptr<ListaGrabada> lista_;
  // Windows deleted elsewhere turn null here, and qDeleteAll passes those to delete as no-ops.
  QList<QPointer<QWidget>> ventanas_;
  std::unique_ptr<QMainWindow> principal_;
  // Not owned: deleted with principal_.
  QMdiArea* area_ = nullptr;
};

QTEST_MAIN(TstListaVentanas)
#include "tst_lista_ventanas.moc"
