// The main window driven as a user would: the manual menu and its folder
// setting, the close question, the product menu after the catalogue changed,
// the cascade, the status strip and the about box's texts in it.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include "app/arranque.h"
#include "services/core/catalogo.h"
#include "services/core/configuracion.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/artes.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_acerca_de.h"
#include "shell/frm_config.h"
#include "shell/frm_delegaciones.h"
#include "shell/frm_informacion.h"
#include "shell/frm_pdfs.h"
#include "shell/menu_principal.h"
#include "shell/reproductor_pelicula.h"
#include "tests/shell/support_shell.h"

namespace {

// A calculation window whose close can be refused, as one with unsaved
// changes does when the user answers "&No".
class VentanaTerca : public VentanaCalculo {
 public:
  VentanaTerca() {
    setObjectName(QStringLiteral("frmCalculoT1"));
    resize(300, 200);
    auto* m = new Marco(this);
    m->setObjectName(QStringLiteral("Marco1"));
    m->setCaption(QStringLiteral("Prueba"));
  }
  QString Codigo() const override { return QStringLiteral("T1"); }
  void Inicia(const QString&) override { show(); }
  bool rechazar = true;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (rechazar)
      e->ignore();
    else
      e->accept();
  }
};

QList<QMdiSubWindow*> Visores(QMdiArea* area) {
  QList<QMdiSubWindow*> v;
  for (QMdiSubWindow* s : area->subWindowList())
    if (qobject_cast<frmPDFs*>(s->widget()) && s->isVisible()) v << s;
  return v;
}

// Opens a menu of the menu bar with a click and clicks its item with that
// text (a window item by its title, whatever its number).
void ElegirEnMenu(QMainWindow* ventana, QMenu* menu, const QString& texto) {
  QMenuBar* barra = ventana->menuBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  for (QAction* a : menu->actions()) {
    if (a->isVisible() && a->text().section(QStringLiteral(".- "), -1) == texto) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      break;
    }
  }
  QTRY_VERIFY(!menu->isVisible());
}

QAction* ItemProducto(QMenu* menu, const QString& nombre) {
  for (QAction* a : menu->actions())
    if (a->data().toString() == nombre) return a;
  return nullptr;
}

}  // namespace

class TestMenuPrincipal : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    entorno_ = std::make_unique<EntornoPrograma>();
    mensajes_ = std::make_unique<MensajesRegistrados>();
    QVERIFY(
        entorno_->EscribirProductos({QStringLiteral("Lana A,30,0.27,2.2e-7,lana_a,T0/300/<=/100"),
                                     QStringLiteral("Lana B,30,0.27,2.2e-7,lana_b.PDF,E0/300")}));
    QVERIFY(EscribirPdfPrueba(entorno_->Ruta(QStringLiteral("Fichas/lana_b.PDF")), 1, "B"));
    MinimizarAlActivar = false;
    EstablecerLblCalculo(0, QString());
    EstablecerLblCalculo(1, QString());
    m_ = new MenuPrincipal;
    m_->LineaOrdenes.clear();
    m_->Arrancar(false);
    QVERIFY(QTest::qWaitForWindowActive(m_));
  }

  void cleanup() {
    QVERIFY2(mensajes_->inesperados.isEmpty(), qPrintable(mensajes_->inesperados.join('|')));
    delete m_;
    mensajes_.reset();
    entorno_.reset();
  }

  void manualMenuFollowsTheFolderSetting() {
    const QString sinManual = entorno_->Ruta(QStringLiteral("Vacia"));
    const QString conManual = entorno_->Ruta(QStringLiteral("Manuales"));
    QDir().mkpath(sinManual);
    QDir().mkpath(conManual);
    QVERIFY(
        EscribirPdfPrueba(QDir(conManual).filePath("AislamientoTermicoIndustrial.pdf"), 1, "M"));
    GuardarCarpetaManuales(sinManual);
    m_->ComprobarManuales();
    QVERIFY(!m_->mnuIndustria()->isEnabled());

    // A path that does not exist: message, nothing stored, window stays.
    frmConfig* c = frmConfig::Mostrar();
    QCOMPARE(c->txtManuales()->text(), sinManual);
    c->txtManuales()->setText(entorno_->Ruta(QStringLiteral("no/existe")));
    mensajes_->Responder(kRespuestaAceptar);
    QVERIFY(!c->Aceptar());
    QCOMPARE(mensajes_->Ultimo()->Texto,
             QStringLiteral("La ubicación definida para los manuales no es una ruta válida."));
    QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("Configuración"));
    QCOMPARE(CarpetaManuales(), sinManual);
    QVERIFY(frmConfig::Instancia());

    // A folder holding the manual: stored, and "&Ver Manual" enabled at once.
    c->txtManuales()->setText(conManual);
    QVERIFY(c->Aceptar());
    QCOMPARE(CarpetaManuales(), conManual);
    QVERIFY(m_->mnuIndustria()->isEnabled());
    QTRY_VERIFY(!frmConfig::Instancia());

    // "&Ver Manual" hands the manual to the desktop.
    AbridorRegistrado abridor;
    m_->mnuIndustria()->trigger();
    QCOMPARE(abridor.abiertos.size(), 1);
    QCOMPARE(abridor.abiertos[0].toLocalFile(), RutaManual(conManual));
  }

  void browseTakesTheFolderTheDialogHandsBack() {
    PeticionDialogoArchivo recibida;
    QString elegida;
    InstalarDialogoArchivo([&](PeticionDialogoArchivo& p) {
      recibida = p;
      if (elegida.isEmpty()) return false;  // "&Cancelar"
      p.pArchivoCalculo = elegida;
      return true;
    });
    GuardarCarpetaManuales(QStringLiteral("/opt/manuales"));
    frmConfig* c = frmConfig::Mostrar();
    c->Examinar();
    QCOMPARE(recibida.pAccion, QStringLiteral("R"));
    QCOMPARE(recibida.pArchivoCalculo, QStringLiteral("/opt/manuales"));
    QCOMPARE(recibida.pFormulario, c);
    QCOMPARE(c->txtManuales()->text(), QStringLiteral("/opt/manuales"));
    elegida = QStringLiteral("/srv/docs");
    c->Examinar();
    QCOMPARE(c->txtManuales()->text(), elegida);
    InstalarDialogoArchivo(nullptr);
  }

  void officesWindowHandsTheMovieToItsPlayer() {
    frmDelegaciones* d = frmDelegaciones::Mostrar();
    QCOMPARE(frmDelegaciones::Mostrar(), d);  // one instance
    QCOMPARE(d->swF()->Pelicula(), entorno_->Ruta(QStringLiteral("Delegaciones/delegaciones.swf")));
    auto* marco = d->findChild<Marco*>(QStringLiteral("Marco1"));
    QCOMPARE(marco->Caption(), QStringLiteral("Delegaciones comerciales"));
    QVERIFY(!marco->BotonMinimizar());
    QVERIFY(d->swF()->isVisible());
  }

  void closeQuestionNoKeepsEverythingOpen() {
    RegistrarTipoVentana(QStringLiteral("T1"), [] { return new VentanaTerca; });
    auto* v = static_cast<VentanaTerca*>(VentanaDeCalculo(QStringLiteral("T1")));
    QVERIFY(EsVentanaHija(v));
    v->Inicia(QString());

    mensajes_->Responder(kRespuestaNo);
    QVERIFY(!m_->close());
    QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("¿Desea cerrar la aplicación?"));
    QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("Salir"));
    QCOMPARE(mensajes_->Ultimo()->Tipo, kBotonesSiNo);
    QVERIFY(m_->isVisible());
    QVERIFY(v->isVisible());

    // "&Sí", but the calculation window refuses: the program stays, with it.
    mensajes_->Responder(kRespuestaSi);
    QVERIFY(!m_->close());
    QVERIFY(m_->isVisible());
    QVERIFY(VentanaExterior(v)->isVisible());

    v->rechazar = false;
    mensajes_->Responder(kRespuestaSi);
    QVERIFY(m_->close());
    QVERIFY(!VentanaExterior(v)->isVisible());
  }

  // "&Salir" answered "&Sí" in the real message dialog, with a data sheet, the
  // product information, the offices and a calculation window open: the main
  // window closes for good and no window of the program stays on screen.
  void oneYesEndsTheProgramWhateverIsOpen() {
    RegistrarTipoVentana(QStringLiteral("T1"), [] { return new VentanaTerca; });
    auto* v = static_cast<VentanaTerca*>(VentanaDeCalculo(QStringLiteral("T1")));
    v->rechazar = false;
    v->Inicia(QString());
    frmDelegaciones::Mostrar();
    frmInformacion::Inicia(QStringLiteral("Lana B"));
    ItemProducto(m_->mnuProductos(), QStringLiteral("Lana B"))->trigger();
    QCOMPARE(Visores(m_->Area()).size(), 1);
    // All four on screen, the data sheet, opened last, in front.
    QTRY_COMPARE(m_->Area()->activeSubWindow(), Visores(m_->Area())[0]);
    const QList<QWidget*> abiertas{v, frmDelegaciones::Instancia(), frmInformacion::Instancia()};
    for (QWidget* w : abiertas) QVERIFY(w && w->isVisible());

    // The question in the real dialog, answered by a click on "&Sí".
    InstalarDialogoMensajes();
    QStringList preguntas;
    QTimer respuesta;
    connect(&respuesta, &QTimer::timeout, [&preguntas] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName() != QLatin1String("frmMensajes")) continue;
        for (QLabel* l : w->findChildren<QLabel*>())
          if (!l->text().isEmpty()) preguntas << l->text();
        for (QPushButton* b : w->findChildren<QPushButton*>())
          if (b->isVisible() && b->text() == QStringLiteral("&Sí")) b->click();
      }
    });
    respuesta.start(50);
    QMetaObject::invokeMethod(m_->findChild<QAction*>(QStringLiteral("mnuSalir")), "trigger",
                              Qt::QueuedConnection);
    QTRY_VERIFY(!m_->isVisible());
    respuesta.stop();
    InstalarServicioMensajes(mensajes_.get());
    QCOMPARE(preguntas.count(QStringLiteral("¿Desea cerrar la aplicación?")), 1);

    // The window manager hands the focus back once the question is gone,
    // which reaches the main window as one more activation: it stays closed.
    m_->Activar();
    QTest::qWait(50);
    QVERIFY(!m_->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
  }

  // Every window carries the program's icon: the main window, a dialog, and
  // a calculation window minimised through its title bar, whose small bar
  // shows it where Qt's own logo would be.
  void everyWindowShowsTheProgramIcon() {
    InstalarIconoPrograma();
    const QImage icono = artes::Icono(32).toImage();
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), icono);
    QDialog dialogo;
    QCOMPARE(dialogo.windowIcon().pixmap(32).toImage(), icono);
    QCOMPARE(m_->windowIcon().pixmap(32).toImage(), icono);

    RegistrarTipoVentana(QStringLiteral("T1"), [] { return new VentanaTerca; });
    auto* v = static_cast<VentanaTerca*>(VentanaDeCalculo(QStringLiteral("T1")));
    v->rechazar = false;
    modNorvik::CentrarFormulario(v);
    v->Inicia(QString());
    auto* marco = v->findChild<Marco*>(QStringLiteral("Marco1"));
    marco->setBotonMinimizar(true);
    QTest::mouseClick(marco->BotonMinimizar1(), Qt::LeftButton);
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(v));
    QTRY_VERIFY(sub->isMinimized());
    const QImage minimizada = sub->grab().toImage();
    // The same bar drawn with the program's icon given to it outright.
    sub->setWindowIcon(QApplication::windowIcon());
    QCOMPARE(minimizada, sub->grab().toImage());
    // And the bar does show its icon: with Qt's logo it looks otherwise.
    sub->setWindowIcon(sub->style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    QVERIFY(minimizada != sub->grab().toImage());
  }

  // A data sheet's viewer, opened maximised, is never listed in "&Ventanas"
  // and leaves the main window's title alone. Picking a calculation from the
  // list brings it in front at its own size; the viewer, given back its own
  // size, stays whole at the top of the work area beside the chooser and
  // behind the calculation; a cascade never leaves it too small to read.
  void viewerStaysOutOfTheListAndWholeInTheArea() {
    RegistrarTipoVentana(QStringLiteral("T1"), [] { return new VentanaTerca; });
    auto* v = static_cast<VentanaTerca*>(VentanaDeCalculo(QStringLiteral("T1")));
    v->rechazar = false;
    modNorvik::CentrarFormulario(v);  // as a calculation window loads
    v->Inicia(QString());
    const QSize tamano = VentanaExterior(v)->size();
    const QString titulo = m_->windowTitle();
    ElegirEnMenu(m_, m_->mnuProductos(), QStringLiteral("Lana B"));
    QCOMPARE(Visores(m_->Area()).size(), 1);
    QMdiSubWindow* visor = Visores(m_->Area())[0];
    QTRY_VERIFY(visor->isMaximized());
    QCOMPARE(visor->windowTitle(), QString());
    QCOMPARE(m_->windowTitle(), titulo);

    const auto elementos = [this] {
      QStringList t;
      for (QAction* a : m_->mnuVentanas()->actions())
        if (a->isVisible() && a->text().contains(QStringLiteral(".- ")))
          t << a->text().section(QStringLiteral(".- "), 1);
      return t;
    };
    QCOMPARE(elementos(), QStringList{QStringLiteral("Prueba")});

    // Back to the calculation through its item.
    ElegirEnMenu(m_, m_->mnuVentanas(), QStringLiteral("Prueba"));
    QTRY_COMPARE(m_->Area()->activeSubWindow(), VentanaExterior(v));
    QVERIFY(!VentanaExterior(v)->isMaximized());
    QCOMPARE(VentanaExterior(v)->size(), tamano);
    QVERIFY(VentanaExterior(m_->Selector())->isVisible());
    QVERIFY(!VentanaExterior(m_->Selector())->isMaximized());
    // The viewer left behind: its own size, whole in the work area, clear of
    // the chooser, under the calculation.
    QVERIFY(!visor->isMaximized());
    const QRect area = m_->Area()->viewport()->rect();
    QVERIFY2(area.contains(visor->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 en %5x%6")
                                                              .arg(visor->x())
                                                              .arg(visor->y())
                                                              .arg(visor->width())
                                                              .arg(visor->height())
                                                              .arg(area.width())
                                                              .arg(area.height())));
    QVERIFY(!visor->geometry().intersects(VentanaExterior(m_->Selector())->geometry()));
    QCOMPARE(visor->y(), 0);
    const QList<QMdiSubWindow*> pila = m_->Area()->subWindowList(QMdiArea::StackingOrder);
    QVERIFY(pila.indexOf(visor) < pila.indexOf(qobject_cast<QMdiSubWindow*>(VentanaExterior(v))));
    QCOMPARE(m_->windowTitle(), titulo);
    QCOMPARE(elementos(), QStringList{QStringLiteral("Prueba")});

    // Cascaded: still readable.
    m_->OrganizarEnCascada();
    QVERIFY2(visor->width() >= 400 && visor->height() >= 300,
             qPrintable(QStringLiteral("%1x%2").arg(visor->width()).arg(visor->height())));

    // Closed: the list as it was, and the work area as before.
    visor->close();
    QTRY_VERIFY(!m_->Area()->subWindowList().contains(visor));
    QCOMPARE(elementos(), QStringList{QStringLiteral("Prueba")});
    for (QMdiSubWindow* s : m_->Area()->subWindowList()) QVERIFY(!s->isMaximized());
  }

  // A child window half outside a work area that is not maximised: scroll
  // bars reach it, and go once it is back inside.
  void workAreaScrollsToAWindowOutsideIt() {
    RegistrarTipoVentana(QStringLiteral("T1"), [] { return new VentanaTerca; });
    auto* v = static_cast<VentanaTerca*>(VentanaDeCalculo(QStringLiteral("T1")));
    v->rechazar = false;
    v->Inicia(QString());
    m_->showNormal();
    m_->resize(800, 500);
    QTRY_COMPARE(m_->size(), QSize(800, 500));
    QMdiArea* area = m_->Area();
    QWidget* exterior = VentanaExterior(v);
    exterior->move(250, 0);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    exterior->move(area->viewport()->width() - 100, area->viewport()->height() - 50);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(area->viewport()->rect().contains(exterior->geometry()));
    exterior->move(250, 0);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
  }

  void productItemsFollowTheirProductByName() {
    QVERIFY(m_->MenuProductosCargado);
    QAction* a = ItemProducto(m_->mnuProductos(), QStringLiteral("Lana A"));
    QAction* b = ItemProducto(m_->mnuProductos(), QStringLiteral("Lana B"));
    QVERIFY(a && b);
    QVERIFY(!m_->mnuProductos()->actions().first()->isVisible());  // the placeholder

    // The catalogue changes under the menu: "Lana A" is gone, "Lana B" moved up.
    QVERIFY(
        entorno_->EscribirProductos({QStringLiteral("Lana B,30,0.27,2.2e-7,lana_b.PDF,E0/300")}));
    m_->Activar();
    QCOMPARE(m_->mnuProductos()->actions().size(), 3);  // built once

    mensajes_->Responder(kRespuestaAceptar);
    a->trigger();
    QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("El producto indicado no existe."));
    QVERIFY(Visores(m_->Area()).isEmpty());

    // Each click on an existing sheet opens one more viewer.
    b->trigger();
    b->trigger();
    QCOMPARE(Visores(m_->Area()).size(), 2);
    auto* visor = qobject_cast<frmPDFs*>(Visores(m_->Area())[0]->widget());
    QCOMPARE(visor->Documento()->pageCount(), 1);
  }

  void missingDataSheetIsToldAndOpensNothing() {
    QAction* a = ItemProducto(m_->mnuProductos(), QStringLiteral("Lana A"));
    mensajes_->Responder(kRespuestaAceptar);
    a->trigger();
    QCOMPARE(mensajes_->Ultimo()->Texto,
             QStringLiteral("No se encuentra ninguna ficha asociada a este producto."));
    QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("Archivo no encontrado"));
    QVERIFY(Visores(m_->Area()).isEmpty());
  }

  void cascadeStartsBesideTheCollapsedChooser() {
    frmAcercaDe* acerca = frmAcercaDe::Mostrar();
    frmConfig* config = frmConfig::Mostrar();
    modNorvik::OcultarSeleccionCalculos();
    m_->OrganizarEnCascada();
    const int x = TwipsAPixeles(255 + 30);
    QCOMPARE(VentanaExterior(acerca)->pos(), QPoint(x, 0));
    QCOMPARE(VentanaExterior(config)->pos(), QPoint(x, acerca->Marco1()->height()));
    QCOMPARE(m_->Selector()->width(), TwipsAPixeles(255));
    // The sub-window that holds the panel narrows with it, and widens again.
    QCOMPARE(VentanaExterior(m_->Selector())->width(), TwipsAPixeles(255));
    const QSize tamano(m_->width() - 10, m_->height());
    m_->resize(tamano);
    QTRY_COMPARE(m_->size(), tamano);
    QCOMPARE(m_->Selector()->width(), TwipsAPixeles(255));
    modNorvik::MostrarSeleccionCalculos();
    QCOMPARE(VentanaExterior(m_->Selector())->width(), TwipsAPixeles(2790));
  }

  // The work area's picture is drawn for the size it is painted at: when the
  // window opens, and again after the window changes size.
  void workAreaPictureFitsTheArea() {
    auto* area = m_->findChild<QMdiArea*>(QStringLiteral("AreaVentanas"));
    QVERIFY(area);
    auto tamanoFondo = [area] { return area->background().texture().size(); };
    QTRY_COMPARE(tamanoFondo(), area->viewport()->size());
    const QSize antes = area->viewport()->size();
    m_->showNormal();
    m_->resize(m_->width() - 37, m_->height() - 23);
    QTRY_VERIFY(area->viewport()->size() != antes);
    QTRY_COMPARE(tamanoFondo(), area->viewport()->size());
  }

  void aboutBoxWritesTheStrip() {
    EstablecerLblCalculo(0, QStringLiteral("TUBERÍAS"));
    EstablecerLblCalculo(1, QStringLiteral("Temperatura superficial para un espesor dado"));
    QCOMPARE(m_->lblCalculo(1)->text(),
             QStringLiteral("TUBERÍAS  -  Temperatura superficial para un espesor dado"));

    frmAcercaDe* acerca = frmAcercaDe::Mostrar();
    QTRY_COMPARE(LblCalculo(0),
                 QStringLiteral("Acerca de Programa de Cálculo de Aislamiento Térmico Industrial"));
    acerca->Marco1()->CerrarFormulario();
    QCOMPARE(
        m_->lblCalculo(1)->text(),
        QStringLiteral("Acerca de Programa de Cálculo de Aislamiento Térmico Industrial  -  --"));
  }

  void aboutBoxSystemInformationIsNotAvailableHere() {
    frmAcercaDe* acerca = frmAcercaDe::Mostrar();
    mensajes_->Responder(kRespuestaAceptar);
    QTest::mouseClick(acerca->findChild<QPushButton*>(QStringLiteral("cmdInfo")), Qt::LeftButton);
    QCOMPARE(mensajes_->Ultimo()->Texto,
             QStringLiteral("La información del sistema no está disponible en este momento."));
    QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("NORVIK"));
  }

  void closingADialogActivatesTheMainWindowAgain() {
    QCOMPARE(Productos.Count(), 2);
    QVERIFY(
        entorno_->EscribirProductos({QStringLiteral("Lana B,30,0.27,2.2e-7,lana_b.PDF,E0/300")}));
    QDialog dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    QCOMPARE(Productos.Count(), 2);
    dialogo.close();
    m_->activateWindow();                // what the window manager does once the dialog is gone
    QTRY_COMPARE(Productos.Count(), 1);  // the catalogue was read again
  }

  void webLinkMinimisesTheNextActivationOnce() {
    AbridorRegistrado abridor;
    AbrirEnlaceWeb();
    QCOMPARE(abridor.abiertos.size(), 1);
    QCOMPARE(abridor.abiertos[0].host(), QStringLiteral("www.norvik.example"));
    m_->Activar();
    QVERIFY(m_->isMinimized());
    QVERIFY(!MinimizarAlActivar);
    m_->Activar();
    QVERIFY(m_->isMaximized());
  }

 private:
  std::unique_ptr<EntornoPrograma> entorno_;
  std::unique_ptr<MensajesRegistrados> mensajes_;
  MenuPrincipal* m_ = nullptr;
};

QTEST_MAIN(TestMenuPrincipal)
#include "tst_menu_principal.moc"
