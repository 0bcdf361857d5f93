#include "shell/boton_info.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPainter>
#include <QToolButton>

#include "services/ui/ventana_calculo.h"
#include "shell/artes.h"
#include "shell/frm_informacion.h"

namespace {

// The window that hosts the button: the calculation window it sits on, or
// failing that the widget an MDI sub-window holds, or the top-level window.
QWidget* VentanaAnfitriona(const QWidget* w) {
  QWidget* p = w->parentWidget();
  QWidget* ultimo = nullptr;
  for (; p; p = p->parentWidget()) {
    if (qobject_cast<VentanaCalculo*>(p)) return p;
    if (qobject_cast<QMdiSubWindow*>(p)) return ultimo ? ultimo : p;
    if (p->isWindow()) return p;
    ultimo = p;
  }
  return ultimo;
}

// The picture button, with a dotted frame while it has the focus: a
// raised-on-hover tool button draws no mark of its own, and the picture
// fills the button.
class BotonImagen : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QToolButton::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

BotonInfo::BotonInfo(QWidget* parent) : QWidget(parent), cmdVerTabla_(new BotonImagen(this)) {
  const QPixmap suelto = artes::BotonInformacion(false);
  cmdVerTabla_->setObjectName(QStringLiteral("cmdVerTabla"));
  cmdVerTabla_->setAutoRaise(true);
  cmdVerTabla_->setIcon(suelto);
  cmdVerTabla_->setIconSize(suelto.size());
  cmdVerTabla_->setFixedSize(suelto.size());
  cmdVerTabla_->setToolTip(QStringLiteral("Ver información del producto"));
  cmdVerTabla_->setCursor(Qt::PointingHandCursor);
  setFixedSize(suelto.size());
  connect(cmdVerTabla_, &QToolButton::pressed, this,
          [this] { cmdVerTabla_->setIcon(artes::BotonInformacion(true)); });
  connect(cmdVerTabla_, &QToolButton::released, this,
          [this] { cmdVerTabla_->setIcon(artes::BotonInformacion(false)); });
  connect(cmdVerTabla_, &QToolButton::clicked, this, &BotonInfo::Pulsar);
}

QString BotonInfo::NombreLista() const {
  if (Cbo1) return QStringLiteral("cboAislamiento1");
  if (Cbo2) return QStringLiteral("cboAislamiento2");
  return QStringLiteral("cboAislamiento");
}

QComboBox* BotonInfo::Lista() const {
  QWidget* ventana = VentanaAnfitriona(this);
  return ventana ? ventana->findChild<QComboBox*>(NombreLista()) : nullptr;
}

QString BotonInfo::ProductoElegido() const {
  const QComboBox* lista = Lista();
  return lista ? lista->currentText() : QString();
}

void BotonInfo::SeguirALista() {
  if (QComboBox* lista = Lista()) QWidget::setTabOrder(lista, cmdVerTabla_);
}

void BotonInfo::Pulsar() {
  frmInformacion::Inicia(ProductoElegido());
}
