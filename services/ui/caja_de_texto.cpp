#include "services/ui/caja_de_texto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "services/core/numeros.h"
#include "services/ui/foco.h"
#include "services/ui/ventana_calculo.h"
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

std::optional<QString> FiltrarPegado(const QString& pegado, const QString& resto, ModoTeclas modo) {
  if (modo == ModoTeclas::Texto) return pegado;
  QString limpio;
  for (const QChar c : pegado.trimmed()) {
    // Backspace passes as a key, never as a character of the text.
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    const QChar r = FiltrarCaracter(c, resto + limpio, modo);
    if (r.isNull()) return std::nullopt;
    limpio += r;
  }
  return limpio;
}

void PegarEnCaja(QLineEdit* caja, const QString& texto, ModoTeclas modo) {
  if (!caja || caja->isReadOnly()) return;
  QString resto = caja->text();
  if (caja->hasSelectedText()) resto.remove(caja->selectionStart(), caja->selectionLength());
  const std::optional<QString> limpio = FiltrarPegado(texto, resto, modo);
  if (!limpio) {
    QApplication::beep();
    return;
  }
  if (!limpio->isEmpty()) caja->insert(*limpio);
}

namespace {

QString Portapapeles(QClipboard::Mode modo = QClipboard::Clipboard) {
  return QGuiApplication::clipboard()->text(modo);
}

// The entries of the box's context menu other than "Pegar": none of them
// puts a character into the box.
bool AtajoDeEdicion(const QKeyEvent* e) {
  for (const QKeySequence::StandardKey k :
       {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
        QKeySequence::SelectAll}) {
    if (e->matches(k)) return true;
  }
  return false;
}

// The box's own context menu, its "Pegar" going through the filter.
void MostrarMenuContextual(QLineEdit* caja, const QContextMenuEvent* e, ModoTeclas modo) {
  QMenu* menu = caja->createStandardContextMenu();
  for (QAction* a : menu->actions()) {
    // "Pegar" is the entry tied to the box's own paste (by name in this Qt,
    // by member in later ones).
    if (!QObject::disconnect(a, SIGNAL(triggered()), caja, SLOT(paste())) &&
        !QObject::disconnect(a, &QAction::triggered, caja, &QLineEdit::paste)) {
      continue;
    }
    a->setObjectName(QStringLiteral("edit-paste"));
    QObject::connect(a, &QAction::triggered, caja,
                     [caja, modo] { PegarEnCaja(caja, Portapapeles(), modo); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

// What a drop would put into the box; nothing when the filter refuses it.
// Text moved inside the box passed the filter when it came in.
std::optional<QString> TextoSoltado(const QLineEdit* caja, const QDropEvent* e, ModoTeclas modo) {
  const QString texto = e->mimeData()->text();
  if (e->source() == caja && e->dropAction() == Qt::MoveAction) return texto;
  return FiltrarPegado(texto, caja->text(), modo);
}

bool Soltar(QLineEdit* caja, QDropEvent* e, ModoTeclas modo) {
  const std::optional<QString> texto = TextoSoltado(caja, e, modo);
  if (!texto) {
    e->ignore();
    return true;
  }
  if (*texto == e->mimeData()->text()) return false;
  // The box's own drop, of the text as the filter left it.
  QMimeData datos;
  datos.setText(*texto);
  QDropEvent filtrado(e->position(), e->possibleActions(), &datos, e->buttons(), e->modifiers());
  filtrado.setDropAction(e->dropAction());
  QCoreApplication::sendEvent(caja, &filtrado);
  e->setDropAction(filtrado.dropAction());
  e->setAccepted(filtrado.isAccepted());
  return true;
}

}  // namespace

bool FiltrarTecla(QLineEdit* caja, QKeyEvent* e, ModoTeclas modo) {
  if (!caja || modo == ModoTeclas::Texto) return false;
  if (e->matches(QKeySequence::Paste)) {
    PegarEnCaja(caja, Portapapeles(), modo);
    return true;
  }
  if (AtajoDeEdicion(e)) return false;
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

bool FiltrarEntrada(QLineEdit* caja, QEvent* e, ModoTeclas modo) {
  if (!caja || modo == ModoTeclas::Texto) return false;
  switch (e->type()) {
    case QEvent::KeyPress: return FiltrarTecla(caja, static_cast<QKeyEvent*>(e), modo);
    case QEvent::ContextMenu:
      MostrarMenuContextual(caja, static_cast<QContextMenuEvent*>(e), modo);
      return true;
    case QEvent::MouseButtonRelease: {
      // The middle button pastes the text selected anywhere on the screen.
      if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection() || caja->isReadOnly()) {
        return false;
      }
      caja->deselect();
      PegarEnCaja(caja, Portapapeles(QClipboard::Selection), modo);
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // The pointer tells at once that the box will not take this text.
      if (TextoSoltado(caja, static_cast<QDropEvent*>(e), modo)) return false;
      e->ignore();
      return true;
    case QEvent::Drop: return Soltar(caja, static_cast<QDropEvent*>(e), modo);
    default: return false;
  }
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
  EntrarSeleccionando(caja_);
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
    case QEvent::KeyRelease: CompletarSeparador(caja_, static_cast<QKeyEvent*>(e)); return false;
    case QEvent::FocusOut: {
      // Only the user's moves leave a box. A box hidden with the keys in it
      // (its frame gone with a new choice) hands them on as Tab does, and is
      // not left by the user either.
      if (!EsEntrada(static_cast<QFocusEvent*>(e)->reason()) || !caja_->isVisible() ||
          !formulario_)
        return false;
      // Only a box left for another control of its window is left: the focus
      // going to another window leaves the box for when the user comes back
      // and moves on in it.
      QWidget* destino = QApplication::focusWidget();
      if (!formulario_->isAncestorOf(destino)) return false;
      const QPointer<QLineEdit> caja = caja_;
      const QPointer<QWidget> hacia = destino;
      // A refusal gave the box back its focus: the focus-out is not the box's
      // own, or it would look left while it has the keys.
      if (!DejarCaja(formulario_, caja_, destino)) return caja && caja->hasFocus();
      // A message its leaving showed took the focus on the way and gave it
      // back, the window perhaps not active yet: Qt enters the control no
      // more, so it is entered here.
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
      if (hacia && QApplication::focusWidget() != hacia) EntrarEn(hacia, motivo);
      return false;
    }
    default: return FiltrarEntrada(caja_, e, ModoTeclas::Decimal);
  }
}

bool DejarCaja(QWidget* formulario, QLineEdit* caja, QWidget* destino) {
  if (!formulario || !caja) return true;
  const QPointer<QWidget> f = formulario;
  const QPointer<QLineEdit> c = caja;
  if (!LlamarValidarDatos(formulario, true, destino)) return false;
  if (auto* ventana = qobject_cast<VentanaCalculo*>(f.data()); ventana && c) {
    ventana->AlDejarCaja(c);
    emit ventana->CajaDejada(c);
  }
  return true;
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
