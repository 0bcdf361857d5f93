#include "services/ui/foco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <utility>

#include "services/ui/ventanas.h"

namespace {

bool Dentro(const QWidget* ventana, const QWidget* w) {
  return ventana && w && (w == ventana || ventana->isAncestorOf(w));
}

// Where the keys are, or go when the user comes back to the program: the
// control its window keeps while another program is active.
QWidget* FocoActual(const QWidget* ventana) {
  if (QWidget* foco = QApplication::focusWidget()) return foco;
  return ventana->window()->focusWidget();
}

// Follows one child window: the control it last had, and its close. Both are
// read from where the focus goes and from the form itself: the work area
// hides and shows the sub-window on its own as the main window is minimised
// and restored or the window maximised, but only a close hides the form.
class SeguidorFoco : public QObject {
 public:
  // The form and the main window are taken once: events still reach the
  // filter while the sub-window is being destroyed, when it is no longer one.
  explicit SeguidorFoco(QMdiSubWindow* sub)
      : QObject(sub),
        sub_(sub),
        formulario_(sub->widget()),
        principal_(sub->window()),
        cerrada_(sub->isHidden()) {
    sub->installEventFilter(this);
    if (formulario_) formulario_->installEventFilter(this);
    principal_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
      if (!Dentro(sub_, ahora)) return;
      // The window itself, or its form holding the keys during a search, is no control.
      if (ahora != sub_ && ahora->focusPolicy() != Qt::NoFocus) control_ = ahora;
    });
  }

  static SeguidorFoco* De(QWidget* formulario) {
    auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(formulario));
    if (!sub) return nullptr;
    for (QObject* hijo : sub->children())
      if (auto* s = dynamic_cast<SeguidorFoco*>(hijo)) return s;
    return nullptr;
  }

  QWidget* Control() const { return control_; }
  // The control given the focus, which may have had it already.
  void Recordar(QWidget* control) { control_ = control; }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == formulario_ && e->type() == QEvent::Hide && formulario_->isHidden()) {
      cerrada_ = true;
      // Handed on while the focus is still in the form, before Qt moves it
      // on to whatever control follows in the main window's chain.
      if (Dentro(sub_, FocoActual(sub_))) Siguiente();
    } else if (o == principal_ && e->type() == QEvent::Show && e->spontaneous()) {
      // The main window restored: the work area forgot which window was
      // active as it was minimised, while the keys stayed in this one. The
      // main window hears of its show after the work area has handled its own.
      QMdiArea* area = sub_->mdiArea();
      if (area && area->activeSubWindow() != sub_ && Dentro(sub_, FocoActual(sub_)))
        area->setActiveSubWindow(sub_);
    } else if (o == sub_ && e->type() == QEvent::ShowToParent && std::exchange(cerrada_, false)) {
      // Opened again, it has no control of its own: the one the work area
      // focused as it showed the window was nobody's choice.
      control_ = nullptr;
    }
    return false;
  }

 private:
  void Siguiente() const {
    QMdiArea* area = sub_->mdiArea();
    if (!area) return;
    // The child window in front that takes keys: the chooser, with no control
    // to focus, is passed over.
    const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = pila.crbegin(); it != pila.crend(); ++it) {
      QMdiSubWindow* sub = *it;
      if (sub == sub_ || !sub->isVisible() || sub->isMinimized() || !sub->widget()) continue;
      if (PrimerControl(sub->widget())) {
        ActivarVentana(sub->widget());
        return;
      }
    }
    // No window to type into: the main window takes the keys, and its letters work.
    area->setActiveSubWindow(nullptr);
    ActivarVentana(area->window(), area->window());
  }

  QMdiSubWindow* sub_;
  QPointer<QWidget> formulario_;
  QWidget* principal_;
  QPointer<QWidget> control_;
  bool cerrada_;
};

// A text box of the window that can take the focus now.
bool EsCajaDe(QWidget* formulario, QWidget* w) {
  return qobject_cast<QLineEdit*>(w) && formulario->isAncestorOf(w) &&
         (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}

}  // namespace

QWidget* PrimerControl(QWidget* formulario) {
  QWidget* primero = nullptr;
  for (QWidget* w = formulario->nextInFocusChain(); w && w != formulario;
       w = w->nextInFocusChain()) {
    if (EsCajaDe(formulario, w)) return w;
    if (!primero && formulario->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
        w->isVisible() && w->isEnabled()) {
      primero = w;
    }
  }
  return primero;
}

void EntrarEn(QWidget* control) {
  if (!control) return;
  // Selected here: a box that has the focus already gets no FocusIn to select
  // it on, nor one whose window is activated later.
  if (auto* caja = qobject_cast<QLineEdit*>(control)) caja->selectAll();
  control->setFocus(Qt::TabFocusReason);
}

void ActivarVentana(QWidget* formulario, QWidget* control) {
  if (!formulario) return;
  auto puede = [formulario](const QWidget* c) {
    return c && (c == formulario || formulario->isAncestorOf(c)) && c->isVisible() &&
           c->isEnabled() && (c->focusPolicy() != Qt::NoFocus || c == formulario);
  };
  SeguidorFoco* seguidor = SeguidorFoco::De(formulario);
  QWidget* destino = control;
  if (!puede(destino)) destino = seguidor ? seguidor->Control() : formulario->focusWidget();
  // The focus goes first: a child window made active by it has no control of
  // its own choice to focus.
  if (!puede(destino) && (destino = PrimerControl(formulario))) {
    // Entered afresh, as Tab enters it.
    EntrarEn(destino);
  } else {
    if (!destino) destino = formulario;
    // Back to a control: neither entering nor leaving, so a box keeps its
    // caret and selection and the one the focus comes from does not check its entry.
    if (QApplication::focusWidget() != destino) destino->setFocus(Qt::ActiveWindowFocusReason);
  }
  if (seguidor && destino != formulario) seguidor->Recordar(destino);
  QWidget* exterior = VentanaExterior(formulario);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior)) {
    if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub)
      area->setActiveSubWindow(sub);
    sub->raise();
  }
  // A window manager may activate nothing as a dialog or window goes, so the
  // window asks; whenever it is activated, Qt focuses the control set above.
  QWidget* ventana = exterior->window();
  if (!ventana->isActiveWindow() && QGuiApplication::applicationState() == Qt::ApplicationActive) {
    ventana->raise();
    ventana->activateWindow();
  }
}

void FocoRecordado::Tomar() {
  QWidget* foco = QApplication::focusWidget();
  // A window keeps the control that had its focus while another is active.
  if (!foco && QApplication::activeWindow()) foco = QApplication::activeWindow()->focusWidget();
  Tomar(foco);
}

void FocoRecordado::Tomar(QWidget* control) {
  control_ = control;
  formulario_ = nullptr;
  if (QWidget* exterior = control ? VentanaExterior(control) : nullptr) {
    auto* sub = qobject_cast<QMdiSubWindow*>(exterior);
    formulario_ = sub ? sub->widget() : exterior;
  }
}

void FocoRecordado::Devolver() const {
  if (formulario_ && VentanaExterior(formulario_)->isVisible())
    ActivarVentana(formulario_, control_);
}

int EjecutarModal(QDialog& dialogo) {
  const ConservarFoco foco;
  return dialogo.exec();
}

VentanaOcupada::VentanaOcupada(QWidget* ventana) : ventana_(ventana) {
  if (!ventana) return;
  foco_.Tomar();
  // Greying the control that has the focus would move it on along the chain,
  // into another window. The window itself holds it meanwhile, as a return,
  // so the box keeps its selection and checks nothing.
  if (Dentro(ventana, QApplication::focusWidget())) ventana->setFocus(Qt::ActiveWindowFocusReason);
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    const bool entradaOComando = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QAbstractButton*>(w);
    // A box inside a list belongs to the list.
    if (!entradaOComando || !w->isEnabled() || qobject_cast<QComboBox*>(w->parentWidget()))
      continue;
    w->setEnabled(false);
    apagados_.append(w);
  }
}

VentanaOcupada::~VentanaOcupada() {
  for (const QPointer<QWidget>& w : apagados_)
    if (w) w->setEnabled(true);
  if (apagados_.isEmpty() || !ventana_) return;
  // Only once enabled can the control take the focus again; a user who went
  // to another window meanwhile keeps it.
  if (QWidget* ahora = FocoActual(ventana_); !ahora || Dentro(ventana_, ahora)) foco_.Devolver();
}

void SeguirFoco(QWidget* ventana) {
  auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(ventana));
  if (sub && !SeguidorFoco::De(ventana)) new SeguidorFoco(sub);
}
