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

#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"

namespace {

bool Dentro(const QWidget* ventana, const QWidget* w) {
  return ventana && w && (w == ventana || ventana->isAncestorOf(w));
}

// Follows one child window: the control it last had, and its close.
class SeguidorFoco : public QObject {
 public:
  explicit SeguidorFoco(QMdiSubWindow* sub) : QObject(sub), sub_(sub) {
    sub->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
      if (!mostrando_ && ahora != sub_ && Dentro(sub_, ahora)) control_ = ahora;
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
    if (o != sub_) return false;
    switch (e->type()) {
      // The work area takes the focus away before it hides a window it closes.
      case QEvent::Close: cerrandoConFoco_ = Dentro(sub_, QApplication::focusWidget()); break;
      // A window shown afresh has no control of its own yet: the work area
      // focuses the first one of its chain as it shows it, and that is no choice.
      case QEvent::Show:
        cerrandoConFoco_ = false;
        control_ = nullptr;
        mostrando_ = true;
        break;
      case QEvent::ShowToParent: mostrando_ = false; break;
      case QEvent::Hide:
        // Unless the close was refused and the focus has gone elsewhere since.
        if (std::exchange(cerrandoConFoco_, false) &&
            (!QApplication::focusWidget() || Dentro(sub_, QApplication::focusWidget())))
          Siguiente();
        break;
      default: break;
    }
    return false;
  }

 private:
  // Handed on as the window hides, before Qt would move a focus left inside
  // it to whatever control follows in the main window's chain.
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
  QPointer<QWidget> control_;
  bool cerrandoConFoco_ = false;
  bool mostrando_ = false;
};

}  // namespace

void ActivarVentana(QWidget* formulario, QWidget* control) {
  if (!formulario) return;
  auto puede = [formulario](const QWidget* c) {
    return c && (c == formulario || formulario->isAncestorOf(c)) && c->isVisible() &&
           c->isEnabled() && (c->focusPolicy() != Qt::NoFocus || c == formulario);
  };
  SeguidorFoco* seguidor = SeguidorFoco::De(formulario);
  QWidget* destino = control;
  if (!puede(destino)) destino = seguidor ? seguidor->Control() : formulario->focusWidget();
  // Back to a control: neither entering nor leaving, so a box keeps its caret
  // and the one the focus comes from does not check its entry.
  Qt::FocusReason motivo = Qt::ActiveWindowFocusReason;
  if (!puede(destino)) {
    // Entered afresh, as Tab enters it.
    destino = PrimerControl(formulario);
    motivo = Qt::TabFocusReason;
  }
  if (!destino) destino = formulario;
  if (seguidor && destino != formulario) seguidor->Recordar(destino);
  // The focus goes first: a child window made active by it has no control of
  // its own choice to focus.
  if (QApplication::focusWidget() != destino) destino->setFocus(motivo);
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

int EjecutarDialogo(QDialog& dialogo) {
  modNorvik::CentrarFormulario(&dialogo);
  const int respuesta = EjecutarModal(dialogo);
  modFunciones::DescargarFormulario(&dialogo);
  return respuesta;
}

VentanaOcupada::VentanaOcupada(QWidget* ventana) {
  if (!ventana) return;
  // Taken first: greying the control that has the focus moves it elsewhere.
  foco_.Tomar();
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
  // Only once enabled can the control take the focus again.
  if (!apagados_.isEmpty()) foco_.Devolver();
}

void SeguirFoco(QWidget* ventana) {
  auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(ventana));
  if (sub && !SeguidorFoco::De(ventana)) new SeguidorFoco(sub);
}
