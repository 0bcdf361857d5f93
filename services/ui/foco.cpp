#include "services/ui/foco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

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

// The child window takes keys now: shown, not minimised, with a control to
// focus (the chooser answers the mouse only).
bool TomaTeclas(QMdiSubWindow* sub) {
  return sub->isVisible() && !sub->isMinimized() && sub->widget() && PrimerControl(sub->widget());
}

// The child window in front that takes keys, other than `saliente`, becomes
// the active one with the control it had; with none, the main window takes the
// keys, and its letters work.
void DarTeclasALaDeDelante(QMdiSubWindow* saliente) {
  QMdiArea* area = saliente->mdiArea();
  if (!area) return;
  const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = pila.crbegin(); it != pila.crend(); ++it) {
    if (*it != saliente && TomaTeclas(*it)) {
      ActivarVentana((*it)->widget());
      return;
    }
  }
  area->setActiveSubWindow(nullptr);
  ActivarVentana(area->window(), area->window());
}

// Follows one child window: the control it last had, and its close. A close
// hides the form; a window closed while minimised hides only its sub-window,
// its form hidden since the minimise. The work area also hides both as it
// minimises the window (its title bar hands the keys on after, CederTeclas),
// and hides and shows the sub-window on its own (the main window minimised,
// a window maximised): no close.
class SeguidorFoco : public QObject {
 public:
  // The form is taken once: events still reach the filter while the
  // sub-window is being destroyed, when it is no longer one.
  explicit SeguidorFoco(QMdiSubWindow* sub) : QObject(sub), sub_(sub), formulario_(sub->widget()) {
    sub->installEventFilter(this);
    if (formulario_) formulario_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
      // The window itself, or its form holding the keys during a search, is no
      // control; nor is whatever Qt focuses in it as the work area minimises it.
      if (Dentro(sub_, ahora) && ahora != sub_ && ahora->focusPolicy() != Qt::NoFocus &&
          !sub_->isMinimized())
        control_ = ahora;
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
  void Recordar(QWidget* control) { control_ = control; }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Hide) return false;
    QWidget* foco = FocoActual(sub_);
    // Handed on while the focus is still in it, before Qt moves it on along
    // the main window's chain. Closed while minimised, the work area has
    // deactivated it first: the keys that were on its icon are nowhere.
    const bool cerrada =
        o == formulario_ && formulario_->isHidden() && !sub_->isMinimized() && Dentro(sub_, foco);
    const bool cerradaMinimizada = o == sub_ && sub_->isHidden() && sub_->isMinimized() &&
                                   formulario_ && formulario_->isHidden() &&
                                   (!foco || Dentro(sub_, foco));
    if (cerrada || cerradaMinimizada) DarTeclasALaDeDelante(sub_);
    return false;
  }

 private:
  QMdiSubWindow* sub_;
  QPointer<QWidget> formulario_;
  QPointer<QWidget> control_;
};

// A box given back has the selection it had when it lost the focus, as long
// as its text is the same: a box whose text changed meanwhile keeps what it
// was given.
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
    if (s.Caja != caja || EsEntrada(static_cast<QFocusEvent*>(e)->reason()) ||
        caja->hasSelectedText() || caja->text() != s.Texto)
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

// Selects the text of the box it watches on each entry.
class SeleccionAlEntrar : public QObject {
 public:
  explicit SeleccionAlEntrar(QLineEdit* caja) : QObject(caja) { caja->installEventFilter(this); }

  static bool Tiene(const QLineEdit* caja) {
    for (QObject* hijo : caja->children())
      if (dynamic_cast<SeleccionAlEntrar*>(hijo)) return true;
    return false;
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    // A box being destroyed is no longer a QLineEdit.
    auto* caja = qobject_cast<QLineEdit*>(o);
    if (caja && e->type() == QEvent::FocusIn) {
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
      if (EsEntrada(motivo)) SeleccionarAlEntrar(caja, motivo);
    }
    return false;
  }
};

}  // namespace

void InstalarFoco() {
  static GuardaSelecciones* guarda = nullptr;
  if (guarda) return;
  guarda = new GuardaSelecciones(qApp);
  qApp->installEventFilter(guarda);
}

bool EsEntrada(Qt::FocusReason motivo) {
  return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
         motivo == Qt::ShortcutFocusReason || motivo == Qt::MouseFocusReason;
}

void SeleccionarAlEntrar(QLineEdit* caja, Qt::FocusReason motivo) {
  caja->selectAll();
  if (motivo != Qt::MouseFocusReason) return;
  const QPointer<QLineEdit> c = caja;
  QTimer::singleShot(0, caja, [c] {
    if (c && c->hasFocus()) c->selectAll();
  });
}

void EntrarSeleccionando(QLineEdit* caja) {
  if (caja && !SeleccionAlEntrar::Tiene(caja)) new SeleccionAlEntrar(caja);
}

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

void EntrarEn(QWidget* control, Qt::FocusReason motivo) {
  if (!control) return;
  // Selected here: the focus comes as the program's move, on which a box
  // selects nothing, and a box that has it already or whose window is
  // activated later gets no FocusIn at all.
  if (auto* caja = qobject_cast<QLineEdit*>(control)) SeleccionarAlEntrar(caja, motivo);
  control->setFocus(Qt::OtherFocusReason);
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
    destino->setFocus(Qt::ActiveWindowFocusReason);
  }
  if (seguidor && destino != formulario) seguidor->Recordar(destino);
  QWidget* exterior = VentanaExterior(formulario);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior)) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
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

void CederTeclas(QWidget* formulario) {
  auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(formulario));
  if (sub && Dentro(sub, FocoActual(sub))) DarTeclasALaDeDelante(sub);
}

void OlvidarControl(QWidget* ventana) {
  if (SeguidorFoco* seguidor = SeguidorFoco::De(ventana)) seguidor->Recordar(nullptr);
}

namespace {

// Ctrl+Tab or Ctrl+Shift+Tab: 1 or -1; 0 for any other key.
int PasoEntreVentanas(const QKeyEvent* tecla) {
  const Qt::KeyboardModifiers m = tecla->modifiers() & ~Qt::KeypadModifier;
  if (tecla->key() == Qt::Key_Tab && m == Qt::ControlModifier) return 1;
  if (tecla->key() == Qt::Key_Backtab && m == (Qt::ControlModifier | Qt::ShiftModifier)) return -1;
  return 0;
}

void PasarALaSiguienteVentana(QMdiArea* area, int paso) {
  QList<QMdiSubWindow*> ventanas = area->subWindowList(QMdiArea::CreationOrder);
  QMdiSubWindow* actual = area->activeSubWindow();
  ventanas.removeIf([actual](QMdiSubWindow* s) { return s != actual && !TomaTeclas(s); });
  if (ventanas.isEmpty()) return;
  const qsizetype n = ventanas.size();
  const qsizetype desde = ventanas.indexOf(actual);
  const qsizetype i = desde < 0 ? (paso > 0 ? 0 : n - 1) : ((desde + paso) % n + n) % n;
  if (ventanas[i] != actual) ActivarVentana(ventanas[i]->widget());
}

}  // namespace

bool AreaVentanas::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
    return QMdiArea::eventFilter(o, e);
  const int paso = PasoEntreVentanas(static_cast<QKeyEvent*>(e));
  QWidget* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
  while (w && !qobject_cast<QMdiArea*>(w)) w = w->parentWidget();
  if (paso == 0 || w != this) return QMdiArea::eventFilter(o, e);
  // A drop-down list in front takes its own keys.
  if (QApplication::activePopupWidget()) return false;
  // Qt's own would give the turn to the chooser too.
  e->accept();
  if (e->type() == QEvent::KeyPress) PasarALaSiguienteVentana(this, paso);
  return true;
}
