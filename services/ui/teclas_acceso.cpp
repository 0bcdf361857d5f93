#include "services/ui/teclas_acceso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include "services/ui/caja_de_texto.h"
#include "services/ui/foco.h"

namespace {

// The form a widget belongs to: the widget a child window of the work area
// holds, or the top-level window; nullptr for the main window itself.
QWidget* FormularioDe(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->widget();
    if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    if (w->isWindow()) return qobject_cast<QMainWindow*>(w) ? nullptr : w;
  }
  return nullptr;
}

// The form's enabled, visible buttons whose underlined letter is this Alt+key.
QList<QAbstractButton*> BotonesDeLetra(QWidget* formulario, int tecla) {
  QList<QAbstractButton*> botones;
  const QKeySequence letra(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(tecla)));
  for (QAbstractButton* b : formulario->findChildren<QAbstractButton*>()) {
    if (b->isVisible() && b->isEnabled() && FormularioDe(b) == formulario &&
        QKeySequence::mnemonic(b->text()) == letra) {
      botones << b;
    }
  }
  return botones;
}

// A button pressed by its letter acts as a click on it. A click leaves the
// box the user typed into: its check and the window's rules for leaving it
// run, and a refusal stops the press. The command is pressed with the keys
// still in the box, so that it gives them back there after a dialog or a search.
void Pulsar(QWidget* formulario, QAbstractButton* boton) {
  auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!caja || !formulario->isAncestorOf(caja) || !(boton->focusPolicy() & Qt::ClickFocus)) {
    boton->animateClick();
    return;
  }
  const QPointer<QAbstractButton> pulsado = boton;
  if (DejarCaja(formulario, caja, boton) && pulsado) pulsado->click();
}

}  // namespace

void TeclasDeAcceso::Instalar(QObject* dueno) {
  InstalarFoco();
  qApp->installEventFilter(new TeclasDeAcceso(dueno));
}

QWidget* TeclasDeAcceso::FormularioAlFrente() {
  QWidget* foco = QApplication::focusWidget();
  return FormularioDe(foco ? foco : QApplication::activeWindow());
}

bool TeclasDeAcceso::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
  auto* tecla = static_cast<QKeyEvent*>(e);
  // A menu or a list's drop-down in front takes its own keys.
  if (tecla->modifiers() != Qt::AltModifier || QApplication::activePopupWidget() ||
      !o->isWidgetType()) {
    return false;
  }
  QWidget* formulario = FormularioAlFrente();
  if (!formulario) return false;
  const QList<QAbstractButton*> botones = BotonesDeLetra(formulario, tecla->key());
  if (botones.isEmpty()) return false;
  // The override keeps the letter from the main menu; the press that follows acts.
  e->accept();
  if (e->type() == QEvent::ShortcutOverride || tecla->isAutoRepeat()) return true;
  if (botones.size() == 1) {
    Pulsar(formulario, botones.first());
    return true;
  }
  const qsizetype actual = 
      botones.indexOf(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
  botones[(actual + 1) % botones.size()]->setFocus(Qt::ShortcutFocusReason);
  return true;
}
