/*
 * ImagenPortada builds the picture as one label with its line, texts and link as children, placed
 * in twips; the splash and the about box both use it, differing only in the disclaimer's style.
 * frmPortada frames that picture with a 30-twip white border and centres itself on the screen
 * area. A single-shot timer of kIntervalo ms calls Cerrar; Esc stops it and closes at once.
 * Closing goes through DescargarFormulario.
 */
#include "shell/frm_portada.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"
#include "shell/artes.h"
#include "shell/documentos.h"

namespace {

const QString kPie = QStringLiteral(
    "NORVIK ha revisado exhaustivamente el contenido de este CD y comprobado la fiabilidad de "
    "los resultados de los cálculos, sin embargo no se responsabiliza, ni frente al cesionario "
    "del producto ni frente a terceros, de cualquier tipo de responsabilidad que pudiera surgir "
    "derivada de la inexactitud de los resultados obtenidos en los cálculos");

// Runs the web link when the label it watches is clicked.
class EnlaceWeb : public QObject {
 public:
  using QObject::QObject;
  // Always returns false, so the label still receives every event.
  bool eventFilter(QObject*, QEvent* e) override {
    // A click is the left button's.
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      AbrirEnlaceWeb();
    return false;
  }
};

QFont Fuente(double puntos, bool negrita, bool subrayada = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  f.setUnderline(subrayada);
  return f;
}

// Colours come as BGR integers, turned into a QColor by ColorBGR; only the text colour changes.
void Colorear(QLabel* l, unsigned bgr) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, ColorBGR(bgr));
  l->setPalette(p);
}

}  // namespace

QWidget* ImagenPortada(QWidget* padre, const EstiloPortada& estilo) {
  auto* picture1 = new QLabel(padre);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->resize(TwipsAPixeles(9135), TwipsAPixeles(5130));
  // The pixmap is rendered at the label's pixel size, derived from 9135×5130 twips.
  picture1->setPixmap(artes::Portada(picture1->size()));

  auto* line1 = new QFrame(picture1);
  line1->setObjectName(QStringLiteral("Line1"));
  // A one-pixel line across the picture's top edge.
  line1->setGeometry(0, 0, picture1->width(), 1);
  line1->setStyleSheet(QStringLiteral("background: white;"));

  auto* label5 = new QLabel(QStringLiteral("Versión 1.2"), picture1);
  label5->setObjectName(QStringLiteral("Label5"));
  label5->setGeometry(RectTwips(4800, 3180, 4000, 330));
  label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label5->setFont(Fuente(12, true));
  Colorear(label5, 0x00004040);

  auto* lblPie = new QLabel(kPie, picture1);
  lblPie->setObjectName(QStringLiteral("lblPie"));
  lblPie->setGeometry(RectTwips(345, 3585, 8640, 1065));
  lblPie->setAlignment(Qt::AlignCenter);
  lblPie->setWordWrap(true);
  lblPie->setFont(Fuente(estilo.PuntosPie, false));
  Colorear(lblPie, estilo.ColorPie);

  // Only the host part of the link's address is shown.
  auto* lblWeb = new QLabel(QUrl(QString::fromLatin1(kDireccionWeb)).host(), picture1);
  lblWeb->setObjectName(QStringLiteral("LblWeb"));
  lblWeb->setGeometry(RectTwips(345, 4680, 8640, 300));
  lblWeb->setAlignment(Qt::AlignCenter);
  lblWeb->setFont(Fuente(9.75, true, true));
  lblWeb->setCursor(Qt::PointingHandCursor);
  Colorear(lblWeb, 0x00C00000);
  // The filter is the label's child, so it is deleted with the label.
  lblWeb->installEventFilter(new EnlaceWeb(lblWeb));
  return picture1;
}

frmPortada::frmPortada(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmPortada"));
  setModal(true);
  setCursor(Qt::WaitCursor);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  // Shape1: the white frame behind the picture.
  auto* shape1 = new QFrame(this);
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setFrameShape(QFrame::Box);
  // The splash's disclaimer is 8.25 points.
  QWidget* picture1 = ImagenPortada(this, {8.25, 0x00000000});
  picture1->move(TwipsAPixeles(30), TwipsAPixeles(30));
  // The picture sits 30 twips in, so the dialog is 60 twips wider and taller, leaving a 30-twip
  // border on every side.
  resize(picture1->width() + TwipsAPixeles(60), picture1->height() + TwipsAPixeles(60));
  shape1->setGeometry(rect());
  // The frame covers the whole dialog and is sent behind the picture.
  shape1->lower();

  const QRect pantalla = AreaPantalla();
  move(pantalla.center() - rect().center());

  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  timer1_->setInterval(kIntervalo);
  connect(timer1_, &QTimer::timeout, this, &frmPortada::Cerrar);
  timer1_->start();
}

void frmPortada::keyPressEvent(QKeyEvent* e) {
  // Esc closes the splash whatever has the focus; other keys do nothing.
  if (e->key() == Qt::Key_Escape) {
    // Stopped first so the pending timeout cannot call Cerrar a second time.
    timer1_->stop();
    Cerrar();
  }
  // Every key is accepted, so none passes on to the parent.
  e->accept();
}

void frmPortada::Cerrar() {
  modFunciones::DescargarFormulario(this);
}
