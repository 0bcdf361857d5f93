#include "shell/menu_principal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "services/core/catalogo.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/core/tablas.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/teclas_acceso.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/artes.h"
#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_acerca_de.h"
#include "shell/frm_config.h"
#include "shell/frm_delegaciones.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/frm_pdfs.h"
#include "shell/frm_portada.h"
#include "shell/ventanas_hijas.h"

namespace {

QPointer<MenuPrincipal> g_instancia;

// A change of the focused window that comes from one of the program's own
// windows (a dialog closing, say), not from a menu popup or another program.
bool VentanaPropia(const QWindow* w) {
  if (!w) return false;
  const Qt::WindowType tipo = w->type();
  return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool || tipo == Qt::SplashScreen;
}

}  // namespace

MenuPrincipal::MenuPrincipal(QWidget* parent) : QMainWindow(parent) {
  g_instancia = this;
  setObjectName(QStringLiteral("MenuPrincipal"));
  setWindowTitle(QStringLiteral("Kelvane - Cálculos de Aislamiento Térmico Industrial"));

  auto* central = new QWidget(this);
  auto* capas = new QVBoxLayout(central);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);

  // The status strip: lblCalculo(1) shows the text, lblCalculo(0) holds the
  // prefix and is never shown.
  picCalculo_ = new QWidget(central);
  picCalculo_->setObjectName(QStringLiteral("picCalculo"));
  picCalculo_->setFixedHeight(TwipsAPixeles(375));
  picCalculo_->setAutoFillBackground(true);
  QPalette pp = picCalculo_->palette();
  pp.setColor(QPalette::Window, ColorBGR(0x00C0C0C0));
  picCalculo_->setPalette(pp);
  picCalculo_->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(picCalculo_);
    NombrarControl(l, QStringLiteral("lblCalculo"), i);
    l->setAutoFillBackground(true);
    lblCalculo_[i] = l;
  }
  QPalette p1 = lblCalculo_[1]->palette();
  p1.setColor(QPalette::Window, ColorBGR(0x00000040));
  p1.setColor(QPalette::WindowText, ColorBGR(0x00C0C0FF));
  lblCalculo_[1]->setPalette(p1);
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(9.75);
  verdana.setBold(true);
  lblCalculo_[1]->setFont(verdana);
  lblCalculo_[1]->setAlignment(Qt::AlignCenter);
  lblCalculo_[1]->setFrameShape(QFrame::Box);
  lblCalculo_[1]->setGeometry(RectTwips(30, 15, 9000, 300));
  QPalette p0 = lblCalculo_[0]->palette();
  p0.setColor(QPalette::Window, ColorBGR(0x00008080));
  p0.setColor(QPalette::WindowText, ColorBGR(0x00C0FFFF));
  lblCalculo_[0]->setPalette(p0);
  lblCalculo_[0]->hide();
  capas->addWidget(picCalculo_);

  area_ = new AreaVentanas(central);
  area_->setObjectName(QStringLiteral("AreaVentanas"));
  // A child window that reaches past the work area can still be scrolled to.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A maximised viewer stays the only maximised window: the calculation
  // windows keep their own size when brought forward after it.
  area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  connect(area_, &QMdiArea::subWindowActivated, this, &MenuPrincipal::DejarMaximizadas);
  area_->viewport()->setMouseTracking(true);
  area_->viewport()->installEventFilter(this);
  capas->addWidget(area_);
  setCentralWidget(central);

  CrearMenus();
  // The letters of the window in front come before the menu's.
  TeclasDeAcceso::Instalar(this);

  EstablecerAreaPrincipal(area_);
  EstablecerAlCrearVentana([](VentanaCalculo* v) { ColocarVentanaHija(v); });
  InstalarRestaurarMenuCalculos([] { modNorvik::RestaurarMenuCalculos(); });
  TiraPrincipal().AlCambiar = [this] { MostrarEstado(); };
  MostrarEstado();

  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          &MenuPrincipal::AlCambiarVentanaEnfocada);
  // An unquoted path with blanks arrives split in several arguments.
  LineaOrdenes = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
  resize(1024, 720);
}

MenuPrincipal::~MenuPrincipal() {
  // ~QWidget closes the child windows after this body: their activations must
  // not reach a menu that is no longer one.
  disconnect(area_, nullptr, this, nullptr);
  TiraPrincipal().AlCambiar = nullptr;
  InstalarRestaurarMenuCalculos(nullptr);
  InstalarListaVentanas(nullptr);
  EstablecerAlCrearVentana(nullptr);
}

MenuPrincipal* MenuPrincipal::Instancia() {
  return g_instancia;
}

void MenuPrincipal::CrearMenus() {
  QMenuBar* barra = menuBar();
  mnuCalculos_ = barra->addAction(QStringLiteral("&Cálculos"));
  mnuCalculos_->setObjectName(QStringLiteral("mnuCalculos"));
  connect(mnuCalculos_, &QAction::triggered, this, [this] {
    if (selector_ && selector_->Modelo().IzquierdaCortina() != 0)
      modNorvik::OcultarSeleccionCalculos();
    else
      modNorvik::MostrarSeleccionCalculos();
  });

  mnuManuales_ = barra->addMenu(QStringLiteral("&Manual de Industria"));
  mnuManuales_->setObjectName(QStringLiteral("mnuManuales"));
  mnuConfig_ = mnuManuales_->addAction(QStringLiteral("&Ubicación"));
  mnuConfig_->setObjectName(QStringLiteral("mnuConfig"));
  connect(mnuConfig_, &QAction::triggered, this, [] { frmConfig::Mostrar(); });
  mnuIndustria_ = mnuManuales_->addAction(QStringLiteral("&Ver Manual"));
  mnuIndustria_->setObjectName(QStringLiteral("mnuIndustria"));
  connect(mnuIndustria_, &QAction::triggered, this, [] { AbrirManual(); });

  mnuProductos_ = barra->addMenu(QStringLiteral("&Productos"));
  mnuProductos_->setObjectName(QStringLiteral("mnuProductos"));
  mnuProductoMarcador_ = mnuProductos_->addAction(QStringLiteral("producto 1"));
  mnuProductoMarcador_->setObjectName(QStringLiteral("mnuProducto_0"));

  QAction* direcciones = barra->addAction(QStringLiteral("&Delegaciones comerciales"));
  direcciones->setObjectName(QStringLiteral("mnuDirecciones"));
  connect(direcciones, &QAction::triggered, this, [] { frmDelegaciones::Mostrar(); });

  mnuVentanas_ = barra->addMenu(QStringLiteral("&Ventanas"));
  mnuVentanas_->setObjectName(QStringLiteral("mnuVentanas"));
  QAction* cascada = mnuVentanas_->addAction(QStringLiteral("Organizar en cascada"));
  cascada->setObjectName(QStringLiteral("mnuCascada"));
  connect(cascada, &QAction::triggered, this, &MenuPrincipal::OrganizarEnCascada);
  mnuVentanas_->addSeparator()->setObjectName(QStringLiteral("SepVentanas"));
  listaVentanas_ = new ListaVentanasMenu(mnuVentanas_, this);
  InstalarListaVentanas(listaVentanas_);

  QAction* acerca = barra->addAction(QStringLiteral("&Acerca de..."));
  acerca->setObjectName(QStringLiteral("mnuAcerca"));
  connect(acerca, &QAction::triggered, this, [] { frmAcercaDe::Mostrar(); });

  QAction* salir = barra->addAction(QStringLiteral("&Salir"));
  salir->setObjectName(QStringLiteral("mnuSalir"));
  connect(salir, &QAction::triggered, this, &QWidget::close);
}

void MenuPrincipal::Arrancar(bool conPortada) {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  fondoReducido_ = UsarFondoReducido(pantalla ? pantalla->geometry().width() : 1024);
  PrimeraActivacion = true;
  MenuProductosCargado = false;
  modFunciones::DetectarSeparadorDecimal();
  if (conPortada) {
    frmPortada portada;
    portada.exec();
  }
  ComprobarManuales();
  showMaximized();
  mostrada_ = true;
  Activar();
}

void MenuPrincipal::Activar() {
  // A message shown while activating (a damaged table, the command-line file)
  // returns the focus here when it closes; that is not a new activation.
  if (activando_ || cerrada_) return;
  activando_ = true;

  if (!selector_) {
    selector_ = new frmElegirCalculo;
    ColocarVentanaHija(selector_);
    VentanaExterior(selector_)->move(0, 0);
    AjustarSelector();
  }
  MostrarVentanaHija(selector_);

  if (MinimizarAlActivar) {
    showMinimized();
    MinimizarAlActivar = false;
  } else {
    showMaximized();
  }

  modNorvik::CargarProductos();
  if (PrimeraActivacion) CargarMenuProductos();
  if (PrimeraActivacion && !LineaOrdenes.isEmpty()) {
    // Cleared first, so the file is opened once even if opening it activates
    // this window again.
    PrimeraActivacion = false;
    modNorvik::AbrirCalculoInicial(LineaOrdenes);
  }
  activando_ = false;
}

void MenuPrincipal::AlCambiarVentanaEnfocada(QWindow* ahora) {
  const QPointer<QWindow> antes = ventanaEnfocada_;
  ventanaEnfocada_ = ahora;
  if (!mostrada_ || cerrada_ || !ahora || ahora != windowHandle()) return;
  if (!antes || antes == ahora || !VentanaPropia(antes)) return;
  QTimer::singleShot(0, this, &MenuPrincipal::Activar);
}

void MenuPrincipal::ComprobarManuales() {
  mnuIndustria_->setEnabled(ExisteArchivo(RutaManual(CarpetaManuales())));
}

void MenuPrincipal::CargarMenuProductos() {
  if (MenuProductosCargado) return;
  for (int i = 1; i <= Productos.Count(); ++i) {
    // Each item keeps its product's name: the catalogue is read again at every
    // activation and positions may change.
    const QString nombre = Productos.Item(i).Nombre;
    QString texto = nombre;
    texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = mnuProductos_->addAction(texto);
    a->setObjectName(QStringLiteral("mnuProducto_%1").arg(i));
    a->setProperty("indice", i);
    a->setData(nombre);
    connect(a, &QAction::triggered, this, [this, nombre] { AbrirFichaProducto(nombre); });
  }
  mnuProductoMarcador_->setVisible(false);
  MenuProductosCargado = true;
}

void MenuPrincipal::AbrirFichaProducto(const QString& nombre) {
  frmPDFs::MostrarFicha(nombre, true);
}

void MenuPrincipal::OrganizarEnCascada() {
  const int x = (selector_ ? selector_->width() : 0) + TwipsAPixeles(30);
  int y = 0;
  QList<QWidget*> cascada;
  for (QWidget* w : VentanasAbiertas()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(w));
    if (!sub || w == selector_ || !sub->isVisible()) continue;
    const bool visor = qobject_cast<frmPDFs*>(w) != nullptr;
    if (visor || (TieneMarco(w) && !MinimizadaPorMarco(w))) cascada << w;
  }
  // The window left in front takes the keys. Made active first: the work area
  // raises the window it deactivates.
  if (!cascada.isEmpty()) ActivarVentana(cascada.last());
  for (QWidget* w : cascada) {
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(w));
    if (!sub->isMaximized()) sub->move(x, y);
    sub->raise();
    if (auto* marco = w->findChild<Marco*>(QStringLiteral("Marco1"), Qt::FindDirectChildrenOnly))
      y += marco->height();
  }
}

void MenuPrincipal::closeEvent(QCloseEvent* e) {
  if (modNorvik::MostrarMensaje(QStringLiteral("¿Desea cerrar la aplicación?"), kBotonesSiNo,
                                QStringLiteral("Salir"), kIconoPregunta) != kRespuestaSi) {
    e->ignore();
    return;
  }
  QList<QMdiSubWindow*> abiertas;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::StackingOrder))
    if (sub->widget() != selector_ && !sub->isHidden()) abiertas.prepend(sub);
  // Every calculation that would lose changes asks, from the front window
  // back, before any window closes: one "&No" keeps them all open.
  for (QMdiSubWindow* sub : abiertas) {
    auto* calculo = qobject_cast<VentanaCalculo*>(sub->widget());
    if (calculo && !calculo->ConfirmarCierre()) {
      e->ignore();
      return;
    }
  }
  // Then every window closes with its own close handling, asking nothing
  // more; one that still refuses keeps the program open.
  for (QMdiSubWindow* sub : abiertas) {
    auto* calculo = qobject_cast<VentanaCalculo*>(sub->widget());
    if (calculo ? !calculo->CerrarSinPreguntar() : !sub->close()) {
      e->ignore();
      return;
    }
  }
  // For good: an activation that arrives late (the window manager giving the
  // focus back once the question is gone) must not show the window again,
  // which would keep the program running.
  cerrada_ = true;
  e->accept();
}

bool MenuPrincipal::eventFilter(QObject* objeto, QEvent* e) {
  if (!area_) return QMainWindow::eventFilter(objeto, e);
  if (objeto == area_->viewport() && e->type() == QEvent::MouseMove) {
    modNorvik::RestaurarMenuCalculos();
  } else if (objeto == area_->viewport() && e->type() == QEvent::Paint) {
    // The picture is drawn for the size the work area is painted at, not for
    // every size it passes through while the window opens and maximises.
    if (area_->viewport()->size() != tamanoFondo_) PintarFondo();
  } else if (objeto == area_->viewport() && e->type() == QEvent::Resize) {
    AjustarSelector();
  } else if (objeto == picCalculo_ && e->type() == QEvent::Resize) {
    QLabel* l = lblCalculo_[1];
    l->resize(std::max(0, picCalculo_->width() - TwipsAPixeles(90)), l->height());
  }
  return QMainWindow::eventFilter(objeto, e);
}

void MenuPrincipal::AjustarSelector() {
  // The chooser stands the height of the work area, never past it (it would
  // bring up the work area's scroll bars for nothing).
  QWidget* exterior = selector_ ? VentanaExterior(selector_) : nullptr;
  const int alto = area_->viewport()->height();
  if (exterior && exterior != selector_ && alto > 0 && exterior->height() != alto)
    exterior->resize(exterior->width(), alto);
}

void MenuPrincipal::DejarMaximizadas(QMdiSubWindow* activa) {
  // Leaving a maximised window (a viewer) for another gives it back its own
  // size, whole in the work area beside the chooser and behind the window
  // brought forward, so the work area looks as before it was opened.
  if (!activa || activa->isMaximized()) return;
  const int x =
      (selector_ ? VentanaExterior(selector_)->geometry().right() + 1 : 0) + TwipsAPixeles(30);
  // Giving a window back its size takes the focus to it: the window brought
  // forward keeps the control it was given.
  std::optional<ConservarFoco> foco;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (sub == activa || !sub->isMaximized()) continue;
    if (!foco) foco.emplace();
    sub->showNormal();
    EncajarEnArea(sub->widget(), x);
    sub->stackUnder(activa);
  }
}

void MenuPrincipal::MostrarEstado() {
  lblCalculo_[0]->setText(LblCalculo(0));
  lblCalculo_[1]->setText(LblCalculo(1));
}

void MenuPrincipal::PintarFondo() {
  const QSize tamano = area_->viewport()->size();
  if (tamano.isEmpty()) return;
  tamanoFondo_ = tamano;
  area_->setBackground(QBrush(artes::FondoPrincipal(tamano, fondoReducido_)));
}
