/*
 * Places the shell's windows into the main window's work area and reports when they become active.
 * The area is held in a guarded pointer set by EstablecerAreaPrincipal; while it is null, placing
 * does nothing and windows stay top-level. MostrarVentanaHija and CargarVentanaHija place through
 * ColocarVentanaHija. AlActivarse attaches a watcher that reports activation both for a top-level
 * window and for one inside a sub-window.
 */
#include "shell/ventanas_hijas.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"

namespace {

// A QPointer, so a destroyed work area reads as null instead of dangling.
QPointer<QMdiArea> g_area;

// Watches one window for its activations, whether it stands on its own or in
// a sub-window of the work area (which it may enter after being watched).
class VigilanteActivacion : public QObject {
 public:
  // The watcher is parented to the window, so it is deleted with the window.
  VigilanteActivacion(QWidget* ventana, std::function<void()> f)
      : QObject(ventana), ventana_(ventana), f_(std::move(f)) {
    ventana->installEventFilter(this);
    Seguir();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != ventana_) return false;
    // A parent change or a show may mean the window has just entered a sub-window, so the
    // connection is renewed then.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) Seguir();
    // Inside a sub-window isWindow is false, so the window's own activation events are ignored and
    // the sub-window's state changes report activation instead.
    if (e->type() == QEvent::WindowActivate && ventana_->isWindow() && f_) f_();
    return false;
  }

 private:
  void Seguir() {
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget());
    // Nothing happens outside a sub-window or when already following this one; on a move to
    // another sub-window, the old connection is dropped first.
    if (!sub || sub == sub_) return;
    if (sub_) disconnect(sub_, nullptr, this, nullptr);
    sub_ = sub;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
              // Fires only on the change into the active state, not on every state change while
              // active.
              if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive) && f_) f_();
            });
  }

  QWidget* ventana_;
  QPointer<QMdiSubWindow> sub_;
  std::function<void()> f_;
};

}  // namespace

void EstablecerAreaPrincipal(QMdiArea* area) {
  g_area = area;
}

void ColocarVentanaHija(QWidget* ventana, bool bordeNativo) {
  if (!ventana || !g_area || EsVentanaHija(ventana)) return;
  QMdiSubWindow* sub = nullptr;
  if (bordeNativo) {
    sub = g_area->addSubWindow(ventana);
    // Closing this frame hides it instead of deleting it along with the window.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
  } else {
    sub = ComoVentanaHija(g_area, ventana);
  }
  // Only windows that delete themselves on close take their sub-window with them, deferred through
  // deleteLater.
  if (sub && ventana->testAttribute(Qt::WA_DeleteOnClose))
    QObject::connect(ventana, &QObject::destroyed, sub, &QObject::deleteLater);
  if (sub) SeguirFoco(ventana);
}

void MostrarVentanaHija(QWidget* ventana, bool maximizada, bool bordeNativo) {
  if (!ventana) return;
  ColocarVentanaHija(ventana, bordeNativo);
  QWidget* exterior = VentanaExterior(ventana);
  // A hidden outer window is noted before it is shown, because show changes it; this marks a first
  // showing or a showing after a close.
  const bool carga = exterior->isHidden();
  ReabrirMinimizada(ventana);
  ventana->show();
  if (maximizada)
    exterior->showMaximized();
  else if (exterior->isMinimized())
    exterior->showNormal();
  else
    exterior->show();
  // Whatever the work area focused as it showed the window was nobody's choice.
  if (carga) OlvidarControl(ventana);
}

void EncajarEnArea(QWidget* ventana, int izquierda) {
  auto* sub = ventana ? qobject_cast<QMdiSubWindow*>(VentanaExterior(ventana)) : nullptr;
  if (!sub || !sub->mdiArea()) return;
  const QSize area = sub->mdiArea()->viewport()->size();
  QRect lugar = sub->geometry();
  // The size shrinks to the space right of izquierda but never below the minimum. Example: area
  // 800x600, izquierda 200, a 700x400 window at x 50 becomes 600 wide and moves to x 200.
  lugar.setSize(lugar.size()
                    .boundedTo(QSize(area.width() - izquierda, area.height()))
                    .expandedTo(sub->minimumSize()));
  // When the minimum width exceeds the space, the max wins: the left edge stays at izquierda and
  // the window overflows to the right.
  lugar.moveTo(std::max(izquierda, std::min(lugar.x(), area.width() - lugar.width())),
               std::max(0, std::min(lugar.y(), area.height() - lugar.height())));
  sub->setGeometry(lugar);
}

void ActivarVentanaHija(QWidget* ventana) {
  ActivarVentana(ventana);
}

void TraerAlFrenteVentanaHija(QWidget* ventana) {
  if (QWidget* exterior = ventana ? VentanaExterior(ventana) : nullptr) exterior->raise();
}

VentanaCalculo* AbrirVentanaCalculo(const QString& codigo) {
  // When VentanaDeCalculo has no window for the code, nothing is shown.
  VentanaCalculo* v = VentanaDeCalculo(codigo);
  if (!v) return nullptr;
  MostrarVentanaHija(v);
  ActivarVentanaHija(v);
  return v;
}

bool EsVentanaActiva(const QWidget* ventana) {
  if (!ventana) return false;
  // In a sub-window, being active means being the work area's active sub-window, not the inner
  // widget's active-window flag.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
    return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  return ventana->isWindow() && ventana->isActiveWindow();
}

void AlActivarse(QWidget* ventana, std::function<void()> alActivarse) {
  // A null window gets no watcher.
  if (ventana) new VigilanteActivacion(ventana, std::move(alActivarse));
}

void CargarVentanaHija(QWidget* ventana) {
  ColocarVentanaHija(ventana);
  modNorvik::CentrarFormulario(ventana);
}
