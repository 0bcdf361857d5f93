#include "services/ui/marco.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"

namespace {

constexpr double kAnchoBotonTwips = 240;
constexpr double kAltoBotonTwips = 210;
constexpr double kArribaBotonTwips = 60;
constexpr double kArribaFranjaTwips = 15;  // the dragging strip starts 15 twips down
constexpr double kAltoFranjaTwips = 435;
constexpr double kMargenInferiorTwips =
    1500;  // a dragged window keeps this much above the screen's bottom

QFont FuenteTitulo() {
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(9.75);
  f.setBold(true);
  return f;
}

}  // namespace

BotonBarra::BotonBarra(Dibujos::Glifo glifo, QWidget* parent) : QAbstractButton(parent) {
  const QSize tamano(TwipsAPixeles(kAnchoBotonTwips), TwipsAPixeles(kAltoBotonTwips));
  arriba_ = Dibujos::BotonBarra(glifo, false, tamano);
  abajo_ = Dibujos::BotonBarra(glifo, true, tamano);
  setFixedSize(tamano);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

QSize BotonBarra::sizeHint() const {
  return arriba_.size();
}

void BotonBarra::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.drawPixmap(0, 0, isDown() ? abajo_ : arriba_);
}

Marco::Marco(QWidget* parent) : QWidget(parent), caption_(QStringLiteral("FORM 1")) {
  setFixedHeight(TwipsAPixeles(kAltoTwips));
  lblCaption_ = new QLabel(this);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  lblCaption_->setFont(FuenteTitulo());
  lblCaption_->setTextFormat(Qt::PlainText);
  // A long title ends a few pixels short of the buttons, so the two read apart.
  lblCaption_->setIndent(TwipsAPixeles(45));
  lblCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette paleta = lblCaption_->palette();
  paleta.setColor(QPalette::WindowText, Qt::black);
  lblCaption_->setPalette(paleta);
  lblCaption_->setText(caption_);

  botonMinimizar1_ = new BotonBarra(Dibujos::Glifo::Minimizar, this);
  botonMinimizar1_->setObjectName(QStringLiteral("BotonMinimizar1"));
  botonMinimizar1_->setToolTip(QStringLiteral("Minimizar"));
  botonCerrar1_ = new BotonBarra(Dibujos::Glifo::Cerrar, this);
  botonCerrar1_->setObjectName(QStringLiteral("BotonCerrar1"));
  botonCerrar1_->setToolTip(QStringLiteral("Cerrar"));
  connect(botonCerrar1_, &QAbstractButton::clicked, this, &Marco::CerrarFormulario);
  connect(botonMinimizar1_, &QAbstractButton::clicked, this, &Marco::MinimizarFormulario);

  Alinear();
  Seguir(parent);
  Disponer();
}

void Marco::setCaption(const QString& caption) {
  caption_ = caption;
  lblCaption_->setText(caption);
}

void Marco::setBotonCerrar(bool mostrar) {
  botonCerrar_ = mostrar;
  botonCerrar1_->setVisible(mostrar);
  Disponer();
}

void Marco::setBotonMinimizar(bool mostrar) {
  botonMinimizar_ = mostrar;
  botonMinimizar1_->setVisible(mostrar);
  Disponer();
}

void Marco::setAlineamiento(int alineamiento) {
  alineamiento_ = alineamiento;
  Alinear();
}

void Marco::Alinear() {
  Qt::Alignment h = Qt::AlignRight;
  if (alineamiento_ == kIzquierda) h = Qt::AlignLeft;
  if (alineamiento_ == kCentro) h = Qt::AlignHCenter;
  lblCaption_->setAlignment(h | Qt::AlignVCenter);
}

int Marco::ReservaBotones() const {
  if (!botonCerrar_) return 90;
  // Room for both buttons, also when only the close button shows.
  return static_cast<int>(std::lround(PixelesATwips(botonCerrar1_->width()) +
                                      PixelesATwips(botonMinimizar1_->width()) + 120));
}

QRect Marco::Image1() const {
  return RectTwips(45, 30, 3000, 420);
}

QRect Marco::Image2() const {
  const double ancho = PixelesATwips(width());
  return RectTwips(1185, 30, std::max(0.0, ancho - 1185 - 30), 420);
}

void Marco::Disponer() {
  const double ancho = PixelesATwips(width());
  lblCaption_->setGeometry(0, TwipsAPixeles(kArribaFranjaTwips),
                           std::max(0, TwipsAPixeles(ancho - ReservaBotones())),
                           TwipsAPixeles(kAltoFranjaTwips));
  const double izqCerrar = ancho - PixelesATwips(botonCerrar1_->width()) - 45;
  const double izqMinimizar = izqCerrar - PixelesATwips(botonMinimizar1_->width()) - 30;
  botonCerrar1_->move(TwipsAPixeles(izqCerrar), TwipsAPixeles(kArribaBotonTwips));
  botonMinimizar1_->move(TwipsAPixeles(izqMinimizar), TwipsAPixeles(kArribaBotonTwips));
  update();
}

void Marco::Seguir(QWidget* padre) {
  if (padre_ == padre) return;
  if (padre_) padre_->removeEventFilter(this);
  padre_ = padre;
  if (!padre) return;
  padre->installEventFilter(this);
  // The drawn bar stands in for the native one.
  if (padre->isWindow() && !padre->isVisible()) padre->setWindowFlag(Qt::FramelessWindowHint, true);
  setGeometry(0, 0, padre->width(), height());
}

bool Marco::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) Seguir(parentWidget());
  if (e->type() == QEvent::Show && padre_) {
    setGeometry(0, 0, padre_->width(), height());
    // Designer gives every window a caption; the native one stays empty unless minimised.
    QWidget* exterior = VentanaExterior(padre_);
    const bool suya = exterior == padre_ || qobject_cast<QMdiSubWindow*>(exterior);
    if (suya && exterior != vigilada_ && !exterior->isMinimized())
      exterior->setWindowTitle(QString());
  }
  return QWidget::event(e);
}

bool Marco::eventFilter(QObject* o, QEvent* e) {
  if (o == padre_ && e->type() == QEvent::Resize) {
    setGeometry(0, 0, padre_->width(), height());
  } else if (o == vigilada_ && e->type() == QEvent::WindowStateChange) {
    QTimer::singleShot(0, this, &Marco::AlRestaurarse);
  }
  return QWidget::eventFilter(o, e);
}

void Marco::resizeEvent(QResizeEvent*) {
  Disponer();
}

void Marco::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.drawPixmap(rect(), Dibujos::BaseBarra(size()));
  const QRect i2 = Image2();
  if (i2.width() > 0) g.drawPixmap(i2, Dibujos::FondoBarra(i2.size()));
  const QRect i1 = Image1();
  g.drawPixmap(i1, Dibujos::EmblemaBarra(i1.size()));
  // The border of the dragging strip.
  g.setPen(QColor(0x5A, 0x66, 0x70));
  g.drawRect(QRect(0, TwipsAPixeles(kArribaFranjaTwips), width() - 1,
                   TwipsAPixeles(kAltoFranjaTwips) - 1));
}

void Marco::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  QWidget* exterior = VentanaExterior(parentWidget());
  if (!exterior) return;
  arrastrando_ = true;
  origenPuntero_ = e->globalPosition().toPoint();
  origenVentana_ = exterior->pos();
}

void Marco::mouseMoveEvent(QMouseEvent* e) {
  if (!arrastrando_) return;
  try {
    QWidget* exterior = VentanaExterior(parentWidget());
    if (!exterior || (exterior->windowState() &
                      (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
      return;
    }
    const QPoint d = e->globalPosition().toPoint() - origenPuntero_;
    // Measured from the strip, which sits 15 twips down the bar: the window
    // settles that much higher than the pointer when a drag starts.
    const int izquierda = origenVentana_.x() + d.x();
    int arriba = origenVentana_.y() - TwipsAPixeles(kArribaFranjaTwips) + d.y();
    const int maximo = TwipsAPixeles(PixelesATwips(AreaPantalla().height()) - kMargenInferiorTwips);
    if (arriba < 0) arriba = 0;
    if (arriba > maximo) arriba = maximo;
    exterior->move(izquierda, arriba);
  } catch (...) {
  }
}

void Marco::mouseReleaseEvent(QMouseEvent*) {
  arrastrando_ = false;
}

void Marco::CerrarFormulario() {
  modFunciones::DescargarFormulario(parentWidget());
}

void Marco::MinimizarFormulario() {
  QWidget* formulario = parentWidget();
  QWidget* exterior = VentanaExterior(formulario);
  if (!exterior) return;
  if (vigilada_) vigilada_->removeEventFilter(this);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior)) {
    // A frameless child would vanish when minimised: give it Qt's own small
    // bar, with no maximise, as the window has a size of its own.
    tamanoFormulario_ = formulario->size();
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint);
    // Its menu offers what its buttons do (restore, minimise, close: the
    // entries with a button's picture), not moving, sizing or keeping on top.
    if (QMenu* menu = sub->systemMenu())
      for (QAction* a : menu->actions())
        if (a->icon().isNull()) a->setVisible(false);
  }
  exterior->showMinimized();
  // The work area keeps the minimised window the active one, its icon
  // holding the keys: the window in front takes them.
  CederTeclas(formulario);
  exterior->setWindowTitle(TituloVentana(formulario));
  vigilada_ = exterior;
  exterior->installEventFilter(this);
}

namespace {

// The native bar given for the minimise goes: the drawn one stands alone again.
void QuitarBarraNativa(QMdiSubWindow* sub) {
  sub->setWindowTitle(QString());
  sub->setWindowFlags(Qt::FramelessWindowHint);
}

}  // namespace

void Marco::AlRestaurarse() {
  QWidget* exterior = vigilada_;
  if (!exterior || exterior->isMinimized()) return;
  exterior->removeEventFilter(this);
  vigilada_ = nullptr;
  exterior->setWindowTitle(QString());
  if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior)) {
    const bool maximizada = sub->isMaximized();
    QuitarBarraNativa(sub);
    if (maximizada) {
      sub->showMaximized();
    } else {
      sub->showNormal();
      if (tamanoFormulario_.isValid()) sub->resize(tamanoFormulario_);
    }
  }
}

void ReabrirMinimizada(QWidget* formulario) {
  auto* sub = formulario ? qobject_cast<QMdiSubWindow*>(VentanaExterior(formulario)) : nullptr;
  if (!sub || !sub->isMinimized() || !TieneMarco(formulario)) return;
  // Taken first: showing the window may build its form anew.
  const QSize tamano = formulario->size();
  QuitarBarraNativa(sub);
  sub->showNormal();
  sub->resize(tamano);
}

void Marco::MaximizarFormulario() {
  if (QWidget* exterior = VentanaExterior(parentWidget())) exterior->showMaximized();
}

void Marco::RestaurarFormulario() {
  if (QWidget* exterior = VentanaExterior(parentWidget())) exterior->showNormal();
}

namespace {

// Paints the two edge lines on the window, behind its controls; it never takes the mouse.
class Bordes : public QWidget {
 public:
  explicit Bordes(QWidget* ventana) : QWidget(ventana) {
    setObjectName(QStringLiteral("_bordes"));
    MarcarInterno(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(ventana->rect());
    ventana->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.setPen(Qt::white);
    g.drawLine(0, 0, 0, height());
    g.setPen(parentWidget()->palette().color(QPalette::WindowText));
    g.drawLine(0, 0, width(), 0);
  }
};

}  // namespace

namespace modNorvik {

void DibujarBordes(QWidget* ventana) {
  if (!ventana ||
      ventana->findChild<QWidget*>(QStringLiteral("_bordes"), Qt::FindDirectChildrenOnly)) {
    return;
  }
  auto* bordes = new Bordes(ventana);
  // Drawn on the window itself: its controls stand in front of the lines.
  bordes->lower();
  bordes->show();
}

}  // namespace modNorvik
