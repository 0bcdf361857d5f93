#include "services/ui/caja_de_texto.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "services/core/numeros.h"
#include "services/ui/ventanas.h"

bool CargandoCajas = false;

QString SeparadorEnUso() {
  return SeparadorDecimal.isEmpty() ? QString(Regional().Decimal) : SeparadorDecimal;
}

QChar FiltrarCaracter(QChar c, const QString& texto, ModoTeclas modo) {
  if (modo == ModoTeclas::Texto) return c;
  const char16_t u = c.unicode();
  const bool pasa = u == 8 || (modo == ModoTeclas::Entero ? (u >= u'-' && u <= u'9')
                                                          : (u == u',' || u == u'-' || u == u'.' ||
                                                             (u >= u'0' && u <= u':')));
  if (!pasa) return QChar();
  if (u == u'.' || u == u',') {
    const QString separador = SeparadorEnUso();
    // The whole text counts, also a part that is selected and about to be replaced.
    if (texto.contains(separador)) return QChar();
    return separador.at(0);
  }
  return c;
}

bool FiltrarTecla(QLineEdit* caja, QKeyEvent* e, ModoTeclas modo) {
  if (!caja || modo == ModoTeclas::Texto) return false;
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) ||
      e->matches(QKeySequence::Paste)) {
    return true;
  }
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return false;
    case Qt::Key_Backspace:
      // Ctrl+Backspace would delete a word: it is no plain Backspace.
      return (e->modifiers() & Qt::ControlModifier) != 0;
    default: break;
  }
  if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35) return false;
  const Qt::KeyboardModifiers m = e->modifiers();
  // Ctrl with a key types a control character (AltGr arrives as Ctrl+Alt on some systems).
  if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) return true;
  const QString texto = e->text();
  if (texto.size() != 1) return !texto.isEmpty();
  const QChar c = texto.at(0);
  if (c.unicode() < 32 || c.unicode() == 127) return true;
  const QChar r = FiltrarCaracter(c, caja->text(), modo);
  if (r.isNull()) return true;
  if (r == c) return false;
  // insert() writes into a locked box too; a locked box takes nothing typed.
  if (caja->isReadOnly()) return true;
  caja->insert(QString(r));
  return true;
}

void CompletarSeparador(QLineEdit* caja, QKeyEvent* e) {
  if (!caja || caja->isReadOnly() || (e->key() != Qt::Key_Period && e->key() != Qt::Key_Comma)) {
    return;
  }
  if (caja->text().trimmed().startsWith(SeparadorEnUso())) {
    caja->setText(QLatin1Char('0') + caja->text());
    caja->setCursorPosition(2);
  }
}

CajaDeTexto::CajaDeTexto(QLineEdit* caja, QWidget* formulario)
    : formulario_(formulario), caja_(caja) {
  if (!caja_) return;
  caja_->installEventFilter(this);
  // Typed characters must arrive as key events to be filtered.
  metodoEntrada_ = caja_->testAttribute(Qt::WA_InputMethodEnabled);
  caja_->setAttribute(Qt::WA_InputMethodEnabled, false);
  cambio_ = connect(caja_, &QLineEdit::textChanged, this, [this] {
    if (!CargandoCajas && formulario_ && !LeerCambios(formulario_)) FijarCambios(formulario_, true);
  });
}

CajaDeTexto::~CajaDeTexto() {
  disconnect(cambio_);
  if (caja_) {
    caja_->removeEventFilter(this);
    caja_->setAttribute(Qt::WA_InputMethodEnabled, metodoEntrada_);
  }
}

bool CajaDeTexto::eventFilter(QObject* o, QEvent* e) {
  // A box being destroyed still sends events from ~QWidget, when it is no
  // longer a QLineEdit: it must not be reached through caja_ any more.
  if (!qobject_cast<QLineEdit*>(o) || o != caja_) return false;
  switch (e->type()) {
    case QEvent::KeyPress:
      return FiltrarTecla(caja_, static_cast<QKeyEvent*>(e), ModoTeclas::Decimal);
    case QEvent::KeyRelease: CompletarSeparador(caja_, static_cast<QKeyEvent*>(e)); return false;
    case QEvent::FocusIn: {
      caja_->selectAll();
      // A click that gave the focus would place the caret after us: select again after it.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
        QPointer<QLineEdit> caja = caja_;
        QTimer::singleShot(0, caja_, [caja] {
          if (caja && caja->hasFocus()) caja->selectAll();
        });
      }
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
      // Leaving the box, not the window: a message or a menu taking over is no leaving.
      if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
      static bool validando = false;
      if (validando || !caja_->isVisible() || !formulario_) return false;
      // The focus going to another window (a control of another child window
      // of the work area, or taken away as the window stops being the active
      // one) leaves the check for when the user comes back and moves on
      // inside this window.
      QWidget* destino = QApplication::focusWidget();
      if (destino ? destino != caja_ && !formulario_->isAncestorOf(destino)
                  : motivo == Qt::OtherFocusReason)
        return false;
      validando = true;
      LlamarValidarDatos(formulario_, true);
      validando = false;
      return false;
    }
    default: return false;
  }
}

CajaDeTexto* colCajasDeTexto::Add(QLineEdit* CajaTexto, QWidget* Formulario, const QString& sKey) {
  auto caja = std::make_shared<CajaDeTexto>(CajaTexto, Formulario);
  lista_.Agregar(caja, sKey);
  return caja.get();
}

colCajasDeTexto& CajasDeTexto() {
  static colCajasDeTexto cajas;
  return cajas;
}

namespace modNorvik {

void PrepararCajasDeTexto(QWidget* Formulario) {
  struct Bandera {
    Bandera() { CargandoCajas = true; }
    ~Bandera() { CargandoCajas = false; }
  } cargando;
  colCajasDeTexto& cajas = CajasDeTexto();
  while (cajas.Count() > 0) cajas.Remove(1);
  for (const ControlVentana& c : ControlesVentana(Formulario)) {
    auto* caja = qobject_cast<QLineEdit*>(c.Control);
    if (c.Tipo != TipoControl::CajaTexto || !caja) continue;
    cajas.Add(caja, Formulario, QString());
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace modNorvik
