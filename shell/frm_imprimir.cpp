/*
 * Runs the modal print dialog for one calculation window. It reads the calculation's file path
 * from the window's "sArchivo" property, builds the display name and the stored notes from it, and
 * shows the notes for editing. The printed title is calculation label 1, plus the name in brackets
 * when chkTitulo is checked. Imprimir checks the notes, prints each copy through frmPlantilla into
 * one shared print job, and then closes. Every way out (Cancelar, Esc, the close box) goes through
 * closeEvent, which saves the notes and keeps the dialog open if saving fails.
 */
#include "shell/frm_imprimir.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "services/core/numeros.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/foco.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_plantilla.h"
#include "shell/informe.h"
#include "ui_frm_imprimir.h"

namespace {

// A null window, or one without the property, gives an empty path.
QString ArchivoDe(QWidget* ventana) {
  return ventana ? ventana->property("sArchivo").toString() : QString();
}

}  // namespace

frmImprimir::frmImprimir(QWidget* pForm, MotorCalculo pClc, const QString& pTipo, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::frmImprimir>()),
      pForm_(pForm),
      pClc_(pClc),
      pTipo_(pTipo),
      nombre_(::NombreCalculo(ArchivoDe(pForm))),
      anotaciones_(ArchivoDe(pForm), pTipo) {
  ui->setupUi(this);
  setModal(true);
  setFixedSize(size());
  FijarOrdenDiseno(this);
  ui->Marco1->setBotonCerrar(true);
  ui->Marco1->setBotonMinimizar(true);
  for (QWidget* w : {static_cast<QWidget*>(ui->lblTitulo), static_cast<QWidget*>(ui->Label1)}) {
    QFont f = w->font();
    f.setPointSizeF(8.25);
    w->setFont(f);
  }
  setMouseTracking(true);

  // The title is set from the current checkbox state before any connection exists, and is rebuilt
  // whenever chkTitulo changes.
  ActualizarTitulo();
  ui->txtComentario->setPlainText(anotaciones_.Texto());
  ui->txtNumCopias->installEventFilter(this);

  connect(ui->chkTitulo, &QCheckBox::toggled, this, [this] { ActualizarTitulo(); });
  connect(ui->chkComentario, &QCheckBox::toggled, this,
          [this](bool marcado) { ui->txtComentario->setEnabled(marcado); });
  connect(ui->cmdImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(ui->cmdCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
}

frmImprimir::~frmImprimir() = default;

QString frmImprimir::Titulo() const {
  return ui->lblTitulo->text();
}

void frmImprimir::ActualizarTitulo() {
  QString titulo = LblCalculo(1);
  if (ui->chkTitulo->isChecked()) titulo += QStringLiteral(" [") + nombre_ + QLatin1Char(']');
  ui->lblTitulo->setText(titulo);
}

void frmImprimir::Imprimir() {
  const QString texto = ui->txtComentario->toPlainText();
  // Refused before anything is printed, so the user can mend it first.
  if (!anotaciones_.SePuedenGuardar(texto)) {
    ui->txtComentario->setEnabled(true);
    ui->txtComentario->setFocus();
    return;
  }
  const QString comentario = ui->chkComentario->isChecked() ? texto : QString();
  const bool norma = ui->chkNorma->isChecked();
  // Text that does not parse gives 0, so nothing is printed, but the dialog still closes.
  const int copias = modFunciones::ValorEntero(ui->txtNumCopias->text(), 0);
  if (copias > 0 && pForm_) {
    // For example, type "TUB" and name "linea1" give the job "TUB_linea1". A blank name leaves
    // just "TUB".
    const QString nombre =
        nombre_.trimmed().isEmpty() ? pTipo_ : pTipo_ + QLatin1Char('_') + nombre_;
    TrabajoImpresion trabajo(nombre);
    for (int i = 0; i < copias; ++i) {
      // Each copy renders the template once into the same job, which is finished once after the
      // loop.
      frmPlantilla::Inicia(pForm_, norma, Titulo(), comentario, pClc_, trabajo);
    }
    trabajo.Terminar();
  }
  // The notes are saved in closeEvent, not here, whether or not anything was printed.
  close();
}

void frmImprimir::Cancelar() {
  close();
}

// Esc and the other reject paths go through close(), so the notes are saved on those exits too.
void frmImprimir::reject() {
  close();
}

void frmImprimir::closeEvent(QCloseEvent* e) {
  // guardadas_ keeps a second close from saving the notes again.
  if (!guardadas_) {
    if (!anotaciones_.Guardar(ui->txtComentario->toPlainText())) {
      ui->txtComentario->setEnabled(true);
      ui->txtComentario->setFocus();
      // A failed save keeps the dialog open with the notes box enabled and focused for correction.
      e->ignore();
      return;
    }
    guardadas_ = true;
  }
  e->accept();
  // Every close that gets this far, Cancelar included, ends the dialog with the Accepted result.
  QDialog::done(QDialog::Accepted);
}

void frmImprimir::mouseMoveEvent(QMouseEvent* e) {
  LlamarRestaurarMenuCalculos();
  QDialog::mouseMoveEvent(e);
}

bool frmImprimir::eventFilter(QObject* o, QEvent* e) {
  // Key and input events on the copies box that FiltrarEntrada takes, in its Decimal mode, are
  // consumed here.
  if (o == ui->txtNumCopias && FiltrarEntrada(ui->txtNumCopias, e, ModoTeclas::Decimal))
    return true;
  return QDialog::eventFilter(o, e);
}

void frmImprimir::Inicia(VentanaCalculo* pForm, MotorCalculo pClc, const QString& pTipo) {
  // The dialog lives on the stack for the length of the run. Its parent is the calculation's
  // top-level window, or none when pForm is null.
  frmImprimir dialogo(pForm, pClc, pTipo, pForm ? pForm->window() : nullptr);
  EjecutarDialogo(dialogo);
}
