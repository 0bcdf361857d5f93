/*
 * The dialog owns a ModeloPerdidas built from the engine and the two flags; the model holds all
 * the state and the dialog only mirrors it. Choosing an option calls ElegirModo and then Mostrar
 * redraws every control; typing passes the text to EstablecerTexto without a redraw. mostrando_ is
 * raised during Mostrar so that its own setChecked and setText calls are not fed back into the
 * model. Aceptar asks the model whether to close or which box to focus.
 */
#include "shell/frm_perdidas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "services/ui/caja_de_texto.h"
#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "ui_frm_perdidas.h"

frmPerdidas::frmPerdidas(MotorCalculo clsCalc, bool bSoloPorcentaje, bool bPedirLongitud,
                         QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frmPerdidas>()),
      modelo_(clsCalc, bSoloPorcentaje, bPedirLongitud) {
  ui->setupUi(this);
  setModal(true);
  setFixedSize(size());
  FijarOrdenDiseno(this);
  setMouseTracking(true);

  for (int i = 0; i < 3; ++i) {
    // Only the option being turned on acts; the toggled(false) of the one turned off is ignored,
    // so a switch runs ElegirModo once.
    connect(Opcion(i), &QRadioButton::toggled, this, [this, i](bool elegida) {
      if (!elegida || mostrando_) return;
      modelo_.ElegirModo(i);
      Mostrar();
    });
  }
  for (const QString& nombre : ModeloPerdidas::Cajas()) {
    QLineEdit* caja = Caja(nombre);
    connect(caja, &QLineEdit::textChanged, this, [this, nombre](const QString& texto) {
      if (!mostrando_) modelo_.EstablecerTexto(nombre, texto);
    });
  }
  connect(ui->cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });

  Mostrar();
  // Set after the first fill; Activar clears it when the dialog is shown or activated.
  cambios_ = true;
}

frmPerdidas::~frmPerdidas() = default;

// Looked up by object name; Mostrar and the constructor use the result unchecked, so each name in
// ModeloPerdidas::Cajas needs a line edit of that name on the form.
QLineEdit* frmPerdidas::Caja(const QString& nombre) const {
  return findChild<QLineEdit*>(nombre);
}

// The option of index 0 to 2 in the "optPerdidas" group; qobject_cast gives nullptr for a control
// that is not a radio button.
QRadioButton* frmPerdidas::Opcion(int indice) const {
  return qobject_cast<QRadioButton*>(
      BuscarControl(const_cast<frmPerdidas*>(this), QStringLiteral("optPerdidas"), indice));
}

void frmPerdidas::Mostrar() {
  mostrando_ = true;
  // Options are exclusive only while one of them is chosen: with a mode the
  // engine does not know, none is.
  for (int i = 0; i < 3; ++i) Opcion(i)->setAutoExclusive(false);
  for (int i = 0; i < 3; ++i) {
    Opcion(i)->setChecked(modelo_.Modo() == i);
    Opcion(i)->setEnabled(modelo_.ModoDisponible(i));
  }
  for (int i = 0; i < 3; ++i) Opcion(i)->setAutoExclusive(true);

  for (const QString& nombre : ModeloPerdidas::Cajas()) {
    const ModeloPerdidas::Caja& estado = modelo_.Estado(nombre);
    QLineEdit* caja = Caja(nombre);
    // setText moves the cursor to the end, so a box whose text already matches is left alone.
    if (caja->text() != estado.Texto) caja->setText(estado.Texto);
    caja->setEnabled(estado.Habilitada);
    caja->setVisible(estado.Visible);
  }
  ui->lblPorcentaje->setEnabled(modelo_.GrupoHabilitado(ModeloPerdidas::kPorcentaje));
  ui->lblMetros->setEnabled(modelo_.GrupoHabilitado(ModeloPerdidas::kLongitudEquivalente));
  for (QWidget* etiqueta : ArrayControles(this, QStringLiteral("lblAcc"))) {
    etiqueta->setEnabled(modelo_.GrupoHabilitado(ModeloPerdidas::kAccesorios));
  }
  // The two pipe-length labels follow the visibility and enabled state of the txtLongTub box.
  const ModeloPerdidas::Caja& longitud = modelo_.Estado(QStringLiteral("txtLongTub"));
  for (QWidget* w :
       {static_cast<QWidget*>(ui->lblLongTub1), static_cast<QWidget*>(ui->lblLongTub2)}) {
    w->setVisible(longitud.Visible);
    w->setEnabled(longitud.Habilitada);
  }
  mostrando_ = false;
}

void frmPerdidas::Aceptar() {
  const ModeloPerdidas::Respuesta r = modelo_.Aceptar();
  if (r.Cerrar) {
    accept();
    return;
  }
  // The dialog stays open and the focus goes to the box the model names.
  EntrarEn(Caja(r.Foco));
}

void frmPerdidas::Activar() {
  modNorvik::PrepararCajasDeTexto(this);
  // The dialog's own key rules come before the common filter.
  for (QLineEdit* caja : {ui->txtPorcentaje, ui->txtLongTub}) {
    // Removing first keeps the filter from being installed twice across activations, and
    // reinstalling makes it the most recent one, which Qt runs first.
    caja->removeEventFilter(this);
    caja->installEventFilter(this);
  }
  cambios_ = false;
}

bool frmPerdidas::event(QEvent* e) {
  // Runs on the first show and again on every activation.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) Activar();
  return QDialog::event(e);
}

bool frmPerdidas::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const QString texto = static_cast<QKeyEvent*>(e)->text();
    // The percentage is a whole number; a pipe length is never negative.
    if (o == ui->txtPorcentaje && (texto == QLatin1String(".") || texto == QLatin1String(","))) {
      // Returning true swallows the keystroke, so the character never reaches the box.
      return true;
    }
    if (o == ui->txtLongTub && texto == QLatin1String("-")) return true;
  }
  return QDialog::eventFilter(o, e);
}

void frmPerdidas::mouseMoveEvent(QMouseEvent* e) {
  LlamarRestaurarMenuCalculos();
  QDialog::mouseMoveEvent(e);
}

int frmPerdidas::ObtenerqL(MotorCalculo clsCalc, bool bSoloPorcentaje, bool bPedirLongitud) {
  // The dialog takes the keystroke filter while it is open; the window that
  // had it gets it back, as returning from a modal dialog activates nothing.
  QPointer<QWidget> preparada;
  // The form of the first entry (1-based) of CajasDeTexto, guarded so it reads as null if that
  // form is destroyed meanwhile.
  if (CajasDeTexto().Count() > 0) preparada = CajasDeTexto().Item(1).Formulario();
  {
    // On the stack inside a block, so the dialog is gone before the earlier form is prepared
    // again.
    frmPerdidas dialogo(clsCalc, bSoloPorcentaje, bPedirLongitud, QApplication::activeWindow());
    EjecutarDialogo(dialogo);
  }
  if (preparada) modNorvik::PrepararCajasDeTexto(preparada);
  // Always 0; the losses are already in the engine.
  return 0;
}
