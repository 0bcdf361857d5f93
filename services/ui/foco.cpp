#include "services/ui/foco.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <memory>

#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"

namespace {

QMdiSubWindow* HijaDe(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

bool PuedeTenerFoco(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

bool Dentro(const QWidget* ventana, const QWidget* w) {
  return w && (w == ventana || ventana->isAncestorOf(w));
}

}  // namespace

void FocoRecordado::Tomar() {
  QWidget* activa = QApplication::activeWindow();
  QWidget* foco = QApplication::focusWidget();
  // A window keeps the control that had its focus while another is active.
  if (!foco && activa) foco = activa->focusWidget();
  Tomar(foco);
  if (activa) ventana_ = activa;
}

void FocoRecordado::Tomar(QWidget* control) {
  control_ = control;
  hija_ = HijaDe(control);
  ventana_ = control ? control->window() : nullptr;
}

void FocoRecordado::Devolver() const {
  DevolverAhora();
  // The platform may still take the focus away as the dialog or window goes
  // (a window manager that activates nothing, a window destroyed after this):
  // once that has happened, a focus left nowhere comes back here. Not while
  // a dialog opened since is up: it is not yet active, and the window it
  // belongs to (maybe another, brought in front for it) must stay in front.
  QTimer::singleShot(0, qApp, [foco = *this] {
    if (QApplication::activeModalWidget()) return;
    const QWidget* ahora = QApplication::focusWidget();
    if (!ahora || !ahora->isVisible()) foco.DevolverAhora();
  });
}

void FocoRecordado::DevolverAhora() const {
  if (!ventana_ || !ventana_->isVisible()) return;
  if (QApplication::activeWindow() != ventana_) {
    ventana_->raise();
    ventana_->activateWindow();
  }
  const bool hijaAbierta = hija_ && hija_->isVisible();
  QWidget* destino = control_;
  if (!PuedeTenerFoco(destino) || !destino->window()->isVisible()) {
    // Gone, hidden or greyed meanwhile: the first control of the window it was in.
    destino = hijaAbierta && hija_->widget() ? PrimerControl(hija_->widget()) : nullptr;
  }
  // Returning, not entering nor leaving: a box keeps its caret and selection,
  // and the control the focus comes from does not check its entry. The focus
  // goes first, so that the child window, made active by it, has no control of
  // its own choice to focus.
  if (destino && QApplication::focusWidget() != destino)
    destino->setFocus(Qt::ActiveWindowFocusReason);
  if (hijaAbierta) {
    if (QMdiArea* area = hija_->mdiArea(); area && area->activeSubWindow() != hija_)
      area->setActiveSubWindow(hija_);
  }
}

int EjecutarModal(QDialog& dialogo) {
  const ConservarFoco foco;
  return dialogo.exec();
}

namespace {

constexpr const char* kPropRetorno = "kelvaneRetornoFoco";
constexpr const char* kPropCerrando = "kelvaneCerrando";

// Where the focus came from, as a control to go back to: none when it came
// from a window that closed or is closing (a dialog, a viewer). A child
// window that held the focus itself stands for the control it last had.
QWidget* Procedencia(QWidget* antes) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(antes))
    antes = sub->widget() ? sub->widget()->focusWidget() : nullptr;
  if (!antes || !antes->isVisible()) return nullptr;
  QWidget* exterior = VentanaExterior(antes);
  return exterior && exterior->property(kPropCerrando).toBool() ? nullptr : antes;
}

// Follows where the focus came from each time it entered the window, and
// gives it back there when the window closes with the focus in it.
class RetornoAlCerrar : public QObject {
 public:
  explicit RetornoAlCerrar(QWidget* ventana)
      : QObject(ventana),
        ventana_(ventana),
        exterior_(VentanaExterior(ventana)),
        retorno_(std::make_shared<FocoRecordado>()) {
    retorno_->Tomar();
    exterior_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
      if (!ventana_ || !Dentro(ventana_, ahora) || Dentro(ventana_, antes)) return;
      if (QWidget* control = Procedencia(antes)) retorno_->Tomar(control);
    });
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != exterior_) return false;
    switch (e->type()) {
      case QEvent::Close: {
        cerrandoConFoco_ = Dentro(exterior_, QApplication::focusWidget());
        exterior_->setProperty(kPropCerrando, true);
        // A close the window refused leaves it open, and a place to come back to.
        QTimer::singleShot(0, this, [this] {
          if (exterior_ && exterior_->isVisible()) exterior_->setProperty(kPropCerrando, false);
        });
        break;
      }
      case QEvent::Show: exterior_->setProperty(kPropCerrando, false); break;
      case QEvent::Hide:
        if (cerrandoConFoco_) {
          cerrandoConFoco_ = false;
          // Once the work area has made its own choice of the next window.
          QTimer::singleShot(0, qApp, [retorno = retorno_] { retorno->Devolver(); });
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  QPointer<QWidget> ventana_;
  QPointer<QWidget> exterior_;
  std::shared_ptr<FocoRecordado> retorno_;
  bool cerrandoConFoco_ = false;
};

}  // namespace

void DevolverFocoAlCerrar(QWidget* ventana) {
  if (!ventana || ventana->property(kPropRetorno).toBool()) return;
  ventana->setProperty(kPropRetorno, true);
  new RetornoAlCerrar(ventana);
}
