#include "services/ui/foco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <utility>

#include "services/ui/ventanas.h"

namespace {

bool Dentro(const QWidget* ventana, const QWidget* w) {
  return ventana && w && (w == ventana || ventana->isAncestorOf(w));
}

// A control of the form that can take the focus now, in the way asked
// (Qt::TabFocus: by Tab; Qt::StrongFocus: by Tab or a click).
bool PuedeTomarFoco(const QWidget* formulario, const QWidget* w, Qt::FocusPolicy como) {
  return w && formulario->isAncestorOf(w) && (w->focusPolicy() & como) && w->isVisible() &&
         w->isEnabled();
}

// Where the keys are, or go when the user comes back to the program: the
// control the active window keeps, else the one `ventana`'s keeps while
// another program is active.
QWidget* FocoActual(const QWidget* ventana = nullptr) {
  if (QWidget* foco = QApplication::focusWidget()) return foco;
  if (QWidget* activa = QApplication::activeWindow()) return activa->focusWidget();
  return ventana ? ventana->window()->focusWidget() : nullptr;
}

// Follows one child window: the control it last had, and its close. Both are
// read from where the focus goes and from the form itself: the work area
// hides and shows the sub-window on its own as the main window is minimised
// and restored or the window maximised. A close hides the form, and so does
// the work area as it minimises the window; a window closed while minimised
// hides only the sub-window.
class SeguidorFoco : public QObject {
 public:
  // The form is taken once: events still reach the filter while the
  // sub-window is being destroyed, when it is no longer one.
  explicit SeguidorFoco(QMdiSubWindow* sub)
      : QObject(sub),
        sub_(sub),
        formulario_(sub->widget()),
        olvidarAlAbrirse_(sub->isHidden()) {
    sub->installEventFilter(this);
    if (formulario_) formulario_->installEventFilter(this);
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
      // Minimised, the window keeps its control for when it is restored.
      if (!sub_->isMinimized()) olvidarAlAbrirse_ = true;
      // Handed on while the focus is still in the form, before Qt moves it
      // on to whatever control follows in the main window's chain.
      if (Dentro(sub_, FocoActual(sub_))) DarTeclasALaDeDelante();
    } else if (o == sub_ && e->type() == QEvent::HideToParent && sub_->isMinimized() &&
               formulario_ && formulario_->isHidden()) {
      // Closed while minimised: the keys were on its icon, or nowhere.
      olvidarAlAbrirse_ = true;
      if (QWidget* foco = FocoActual(sub_); !foco || Dentro(sub_, foco)) DarTeclasALaDeDelante();
    } else if (o == sub_ && e->type() == QEvent::ShowToParent &&
               std::exchange(olvidarAlAbrirse_, false)) {
      // Opened again, it has no control of its own: the one the work area
      // focused as it showed the window was nobody's choice.
      control_ = nullptr;
    }
    return false;
  }

 private:
  // The child window in front that takes keys becomes the active one, with
  // the control it had; the chooser, with no control to focus, is passed over.
  void DarTeclasALaDeDelante() const {
    QMdiArea* area = sub_->mdiArea();
    if (!area) return;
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
  QPointer<QWidget> control_;
  // Closed since it was last shown: a window opened again forgets its control.
  bool olvidarAlAbrirse_;
};

// A box given back has the selection it had. Qt drops it whenever a box
// loses the focus other than to a dialog or a menu (the work area clearing
// the window it deactivates, a click on a label), and only a box entered by
// Tab, its letter or a click is selected afresh; a box whose text changed
// meanwhile keeps what it was given.
class GuardaSelecciones : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusOut && e->type() != QEvent::FocusIn) return false;
    auto* caja = qobject_cast<QLineEdit*>(o);
    if (!caja) return false;
    if (e->type() == QEvent::FocusOut) {
      dejadas_.removeIf([](const auto& d) { return !d.value().Caja; });
      if (caja->hasSelectedText()) {
        dejadas_.insert(caja, {caja, caja->text(), caja->cursorPosition(), caja->selectionStart(),
                               caja->selectionLength()});
      } else {
        dejadas_.remove(caja);
      }
      return false;
    }
    const Seleccion s = dejadas_.take(caja);
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
    const bool entrando = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
                          motivo == Qt::ShortcutFocusReason || motivo == Qt::MouseFocusReason;
    if (s.Caja != caja || entrando || caja->hasSelectedText() || caja->text() != s.Texto)
      return false;
    // The caret stands at the second end given.
    if (s.Cursor == s.Inicio) {
      caja->setSelection(s.Inicio + s.Largo, -s.Largo);
    } else {
      caja->setSelection(s.Inicio, s.Largo);
    }
    return false;
  }

 private:
  struct Seleccion {
    QPointer<QLineEdit> Caja;
    QString Texto;
    int Cursor = 0;
    int Inicio = 0;
    int Largo = 0;
  };
  QHash<const QLineEdit*, Seleccion> dejadas_;
};

// Once for the program, with its first window.
void GuardarSelecciones() {
  static const bool instalado = [] {
    qApp->installEventFilter(new GuardaSelecciones(qApp));
    return true;
  }();
  (void)instalado;
}

}  // namespace

QWidget* PrimerControl(QWidget* formulario) {
  QWidget* primero = nullptr;
  for (QWidget* w = formulario->nextInFocusChain(); w && w != formulario;
       w = w->nextInFocusChain()) {
    if (!PuedeTomarFoco(formulario, w, Qt::TabFocus)) continue;
    if (qobject_cast<QLineEdit*>(w)) return w;
    if (!primero) primero = w;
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
    return c == formulario ? c->isVisible() && c->isEnabled()
                           : PuedeTomarFoco(formulario, c, Qt::StrongFocus);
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
  Tomar(FocoActual());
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
  GuardarSelecciones();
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
  GuardarSelecciones();
  auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(ventana));
  if (sub && !SeguidorFoco::De(ventana)) new SeguidorFoco(sub);
}
