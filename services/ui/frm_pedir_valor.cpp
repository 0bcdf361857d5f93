/*
 * Asks for one value in a modal prompt and returns it typed by kind. Cargar resets the result,
 * text, title and input box for the kind. PedirValor runs the dialog and then unloads it. Aceptar
 * converts the box's text by kind before accepting, and Cancelar leaves an empty string. The event
 * filter on the box completes decimal separators on key release and lets FiltrarEntrada drop keys
 * the kind does not allow.
 */
#include "services/ui/frm_pedir_valor.h"

#include <QApplication>
#include <QKeyEvent>

#include "services/core/numeros.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/foco.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ui_frm_pedir_valor.h"
#include "services/ui/ventanas.h"

namespace {

// Kinds other than whole and decimal, unknown ones included, filter as text.
ModoTeclas ModoDe(int tipoValor) {
  switch (tipoValor) {
    case kValorEntero: return ModoTeclas::Entero;
    case kValorDecimal: return ModoTeclas::Decimal;
    default: return ModoTeclas::Texto;
  }
}

}  // namespace

frmPedirValor::frmPedirValor(QWidget* parent) : QDialog(parent), ui_(new Ui::frmPedirValor) {
  ui_->setupUi(this);
  FijarOrdenDiseno(this);
  AspectoDialogo(this);
  PintarSombra(ui_->Sombra1);
  PintarSombra(ui_->Sombra2);
  // Neither button is the default: Enter in the box answers nothing.
  for (QPushButton* b : {ui_->cmdAceptar, ui_->cmdCancelar}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(ui_->cmdAceptar, &QPushButton::clicked, this, &frmPedirValor::Aceptar);
  connect(ui_->cmdCancelar, &QPushButton::clicked, this, &frmPedirValor::Cancelar);
  ui_->txtValor->installEventFilter(this);
  // Typed characters must arrive as key events to be filtered.
  ui_->txtValor->setAttribute(Qt::WA_InputMethodEnabled, false);
}

frmPedirValor::~frmPedirValor() = default;

void frmPedirValor::Cargar(const QString& Texto, int TipoValor, const QString& Titulo) {
  // Reset so that closing the prompt without Aceptar returns an empty QString.
  resultado_ = QString();
  ui_->lblMensaje->setText(Texto);
  tipoValor_ = TipoValor;
  ui_->Marco1->setCaption(Titulo);
  // A text is given a wider, left-aligned box; numbers keep the design's
  // (set each time, for a prompt used again).
  const bool texto = TipoValor == kValorTexto;
  ui_->txtValor->resize(TwipsAPixeles(texto ? 2055 : 1230), ui_->txtValor->height());
  ui_->txtValor->setAlignment((texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  ui_->txtValor->clear();
}

QVariant frmPedirValor::PedirValor(const QString& Texto, int TipoValor, const QString& Titulo) {
  Cargar(Texto, TipoValor, Titulo);
  ui_->txtValor->setFocus();
  EjecutarModal(*this);
  // Closing runs the unload routine, which also rebuilds the window list.
  modFunciones::DescargarFormulario(this);
  // Holds a converted value only if Aceptar ran; otherwise it is the empty QString.
  return resultado_;
}

void frmPedirValor::Aceptar() {
  const QString texto = ui_->txtValor->text();
  switch (tipoValor_) {
    case kValorTexto: resultado_ = modNorvik::ValorTexto(texto, QString(), true); break;
    case kValorEntero:
      // Whole numbers are narrowed to qint16, the type the header promises, with 0 passed as the
      // fallback argument.
      resultado_ = QVariant::fromValue<qint16>(modFunciones::ValorEntero(texto, 0));
      break;
    case kValorDecimal: resultado_ = modFunciones::ValorDoble(texto, 0); break;
    // An unknown kind keeps the empty result but still accepts.
    default: break;
  }
  accept();
}

void frmPedirValor::Cancelar() {
  resultado_ = QString();
  reject();
}

void frmPedirValor::keyPressEvent(QKeyEvent* e) {
  // No button is the cancel button: Esc answers nothing.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool frmPedirValor::eventFilter(QObject* o, QEvent* e) {
  if (o == ui_->txtValor) {
    // Runs on key release, after the typed character is in the box, and only for decimals; it does
    // not consume the event.
    if (e->type() == QEvent::KeyRelease && tipoValor_ == kValorDecimal) {
      CompletarSeparador(ui_->txtValor, static_cast<QKeyEvent*>(e));
    }
    // Returning true swallows the event, so a key the filter rejects never reaches the box.
    if (FiltrarEntrada(ui_->txtValor, e, ModoDe(tipoValor_))) return true;
  }
  return QDialog::eventFilter(o, e);
}

namespace modNorvik {

QVariant SolicitarValor(const QString& Texto, int TipoValor, const QString& Titulo) {
  // Same parent choice as for messages: the active modal widget, else the active window.
  QWidget* padre = QApplication::activeModalWidget();
  if (!padre) padre = QApplication::activeWindow();
  frmPedirValor prompt(padre);
  return prompt.PedirValor(Texto, TipoValor, Titulo);
}

}  // namespace modNorvik
