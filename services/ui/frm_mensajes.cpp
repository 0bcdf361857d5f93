/*
 * Shows a message in a modal dialog and turns the button pressed into a reply code. The
 * constructor records each control's designed geometry once. Mensaje presets the reply for the
 * button set. Cargar restores that design, then places the buttons, icon and text for this call.
 * Responder maps the clicked button's caption to a reply and unloads the dialog.
 * ServicioDialogoMensajes builds one dialog per message over the active modal or active window,
 * and InstalarDialogoMensajes registers one static instance as the message service.
 */
#include "services/ui/frm_mensajes.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "services/ui/dibujos.h"
#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ui_frm_mensajes.h"
#include "services/ui/ventanas.h"

namespace {

// Height in twips that the designed label gives to text; only the needed height beyond this makes
// the dialog grow.
constexpr double kAltoTextoTwips = 1050;

// Places a widget by left, top and width given in twips, keeping its current pixel height.
void Colocar(QWidget* w, double left, double top, double width) {
  w->setGeometry(TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), w->height());
}

}  // namespace

void PintarSombra(QWidget* sombra) {
  sombra->setAutoFillBackground(true);
  QPalette p = sombra->palette();
  p.setColor(QPalette::Window, ColorBGR(0x808080));
  sombra->setPalette(p);
}

void AspectoDialogo(QWidget* dialogo) {
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(9.75);
  dialogo->setFont(f);
  dialogo->setAutoFillBackground(true);
  QPalette p = dialogo->palette();
  p.setColor(QPalette::Window, ColorBGR(0xC0C0C0));
  dialogo->setPalette(p);
  dialogo->setWindowFlag(Qt::FramelessWindowHint, true);
}

frmMensajes::frmMensajes(QWidget* parent) : QDialog(parent), ui_(new Ui::frmMensajes) {
  ui_->setupUi(this);
  FijarOrdenDiseno(this);
  AspectoDialogo(this);
  setMouseTracking(true);
  QPalette borde = ui_->Shape1->palette();
  borde.setColor(QPalette::WindowText, ColorBGR(0x808080));
  ui_->Shape1->setPalette(borde);
  PintarSombra(ui_->Sombra1);
  PintarSombra(ui_->Sombra2);
  // Both buttons share Responder, which tells them apart by their caption, not by which object was
  // clicked.
  for (QPushButton* b : {ui_->cmd_0, ui_->cmd_1}) {
    b->setDefault(false);
    connect(b, &QPushButton::clicked, this, &frmMensajes::Responder);
  }
  // The snapshot is taken right after setupUi, before any Cargar, so VolverAlDiseno returns to the
  // designer's layout and not to an earlier message's.
  for (const ControlVentana& c : ControlesVentana(this))
    diseno_.append({c.Control, c.Control->geometry()});
  tamanoDiseno_ = size();
}

frmMensajes::~frmMensajes() = default;

// Undoes what an earlier Cargar changed: hidden controls, moved buttons, grown text and size,
// captions and icon. Only controls that ControlesVentana listed at construction are restored.
void frmMensajes::VolverAlDiseno() {
  for (const auto& [control, geometria] : diseno_) {
    control->setGeometry(geometria);
    control->setHidden(false);
  }
  resize(tamanoDiseno_);
  ui_->cmd_0->setText(QStringLiteral("&Aceptar"));
  ui_->cmd_1->setText(QStringLiteral("&Cancelar"));
  ui_->picIcono->setPixmap(QPixmap());
}

void frmMensajes::Cargar(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) {
  // A dialog used again starts, like a new one, from its design.
  VolverAlDiseno();
  // The title goes first so that the window list names the dialog by it.
  ui_->Marco1->setCaption(pTitulo);
  // Centred on its designed size: any growth for a long text comes later and extends the dialog
  // downward from this position.
  modNorvik::CentrarFormulario(this);
  // Messages are built with carriage returns: each CR, LF or CR LF is a line break.
  QString texto = pTexto;
  // Order matters: CR LF is folded first so it gives one break, not two; for example "a\r\nb\rc"
  // becomes "a\nb\nc".
  texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  ui_->lblMensaje->setText(texto);

  QPushButton* const cmd0 = ui_->cmd_0;
  QPushButton* const cmd1 = ui_->cmd_1;
  // Both two-button sets move the buttons to fixed places, each shadow 30 twips right of and below
  // its button. Other pTipo values keep the design's buttons and captions.
  if (pTipo == kBotonesSiNo || pTipo == kBotonesAceptarCancelar) {
    Colocar(cmd0, 3285, 1685, 1500);
    Colocar(cmd1, 4965, 1685, 1500);
    Colocar(ui_->Sombra1, 3315, 1685 + 30, 1515);
    Colocar(ui_->Sombra2, 4995, 1685 + 30, 1515);
    const bool siNo = pTipo == kBotonesSiNo;
    cmd0->setText(siNo ? QStringLiteral("&Sí") : QStringLiteral("&Aceptar"));
    cmd1->setText(siNo ? QStringLiteral("&No") : QStringLiteral("&Cancelar"));
  } else if (pTipo == kBotonAceptar) {
    cmd0->hide();
    ui_->Sombra1->hide();
    cmd1->setText(QStringLiteral("&Aceptar"));
  }

  if (pIcono == kIconoNinguno) {
    ui_->picIcono->hide();
    ui_->frSeparador->hide();
    // The panel behind the icon goes too, or the widened text would run over it.
    ui_->Shape1->hide();
    // The label moves to the left edge and widens, keeping its vertical place, which is converted
    // back to twips for Colocar.
    Colocar(ui_->lblMensaje, 45, PixelesATwips(ui_->lblMensaje->y()), 6495);
  } else if (pIcono >= kIconoInformacion && pIcono <= kIconoError) {
    ui_->picIcono->setPixmap(Dibujos::IconoMensaje(pIcono, TwipsAPixeles(600)));
  }

  // A text longer than its area makes the dialog taller instead of being cut.
  QLabel* etiqueta = ui_->lblMensaje;
  // Height the label needs to wrap the text at its current width, which is already widened when
  // there is no icon.
  const int necesario = etiqueta->heightForWidth(etiqueta->width());
  const int maximo = AreaPantalla().height() - height() - TwipsAPixeles(1500);
  // The growth is the needed height above the design's text height. It is never negative and is
  // capped so the dialog stays 1500 twips shorter than the screen area. For example, needing 120
  // px against 70 px gives 50 px unless the cap is smaller; a negative cap becomes 0.
  const int extra = std::clamp(necesario - TwipsAPixeles(kAltoTextoTwips), 0, std::max(0, maximo));
  if (extra > 0) {
    etiqueta->resize(etiqueta->width(), etiqueta->height() + extra);
    ui_->Shape1->resize(ui_->Shape1->width(), ui_->Shape1->height() + extra);
    ui_->frSeparador->resize(ui_->frSeparador->width(), ui_->frSeparador->height() + extra);
    // Buttons and shadows drop by the same amount so they stay below the taller text.
    for (QWidget* w : {static_cast<QWidget*>(cmd0), static_cast<QWidget*>(cmd1),
                       static_cast<QWidget*>(ui_->Sombra1), static_cast<QWidget*>(ui_->Sombra2)}) {
      w->move(w->x(), w->y() + extra);
    }
    resize(width(), height() + extra);
  }
}

int frmMensajes::Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) {
  // This preset stands when the dialog ends without a button click. An exception while loading or
  // running also returns it.
  respuesta_ = RespuestaSegura(pTipo);
  try {
    Cargar(pTexto, pTipo, pTitulo, pIcono);
    EjecutarModal(*this);
  } catch (...) {
  }
  return respuesta_;
}

void frmMensajes::Responder() {
  const auto* boton = qobject_cast<QPushButton*>(sender());
  if (!boton) return;
  // These captions must match those set in Cargar and VolverAlDiseno exactly; any other caption
  // leaves the preset reply.
  const QString caption = boton->text();
  if (caption == QLatin1String("&Aceptar")) respuesta_ = kRespuestaAceptar;
  if (caption == QLatin1String("&Cancelar")) respuesta_ = kRespuestaCancelar;
  if (caption == QStringLiteral("&Sí")) respuesta_ = kRespuestaSi;
  if (caption == QLatin1String("&No")) respuesta_ = kRespuestaNo;
  modFunciones::DescargarFormulario(this);
}

void frmMensajes::keyPressEvent(QKeyEvent* e) {
  // No button is the cancel button: Esc answers nothing.
  if (e->key() == Qt::Key_Escape) {
    // Accepting the event keeps QDialog from treating Esc as a reject.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmMensajes::mouseMoveEvent(QMouseEvent* e) {
  LlamarRestaurarMenuCalculos();
  QDialog::mouseMoveEvent(e);
}

int ServicioDialogoMensajes::Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo,
                                     int pIcono) {
  // The active modal widget comes first so the message stacks over an open dialog; otherwise the
  // active window is used, or no parent.
  QWidget* padre = QApplication::activeModalWidget();
  if (!padre) padre = QApplication::activeWindow();
  // A new dialog on the stack for each message, destroyed when Mensaje returns.
  frmMensajes dialogo(padre);
  return dialogo.Mensaje(pTexto, pTipo, pTitulo, pIcono);
}

void InstalarDialogoMensajes() {
  // A function-local static, so repeated installs register the same object, which lives until the
  // program ends.
  static ServicioDialogoMensajes servicio;
  InstalarServicioMensajes(&servicio);
}
