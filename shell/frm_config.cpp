/*
 * Lets the user set the folder that holds the program's manuals. It is a fixed-size child window
 * with a drawn title bar, a path box, and Examinar, Aceptar and Cancelar buttons, all placed in
 * twips. The box starts out holding CarpetaManuales(). Examinar can replace the box's text from
 * the file dialog. Aceptar (the button, or Return in the box) checks the path, stores it, asks the
 * main menu to recheck the manuals, and unloads the window. Mostrar works on a single window
 * through the guarded pointer g_instancia.
 */
#include "shell/frm_config.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "services/core/mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventanas.h"
#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"

namespace {
// Guarded pointer. The window deletes itself on close (WA_DeleteOnClose), so this reads null again
// once the window is gone, and Instancia then returns nullptr.
QPointer<frmConfig> g_instancia;
}  // namespace

frmConfig::frmConfig(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmConfig"));
  setAttribute(Qt::WA_DeleteOnClose);
  QFont fuente(QStringLiteral("Tahoma"));
  fuente.setPointSizeF(9.75);
  setFont(fuente);
  setMouseTracking(true);
  // This size and every geometry below are in twips, converted to pixels. setFixedSize later
  // freezes whatever size is reached here.
  resize(TwipsAPixeles(6600), TwipsAPixeles(2400));

  marco1_ = new Marco(this);
  marco1_->setObjectName(QStringLiteral("Marco1"));
  marco1_->setCaption(QStringLiteral("Configuaración"));

  auto* label1 = new QLabel(QStringLiteral("Ubicación de los manuales:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(RectTwips(240, 690, 4000, 300));
  txtManuales_ = new QLineEdit(this);
  txtManuales_->setObjectName(QStringLiteral("txtManuales"));
  txtManuales_->setGeometry(RectTwips(240, 1020, 4680, 360));
  cmdExaminar_ = new QPushButton(QStringLiteral("&Examinar"), this);
  cmdExaminar_->setObjectName(QStringLiteral("cmdExaminar"));
  cmdExaminar_->setGeometry(RectTwips(5040, 1005, 1320, 390));
  cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cmdAceptar_->setGeometry(RectTwips(3600, 1770, 1320, 390));
  cmdAceptar_->setDefault(true);
  cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar_->setGeometry(RectTwips(5040, 1770, 1320, 390));
  setFixedSize(size());
  FijarOrdenDiseno(this);

  connect(cmdExaminar_, &QPushButton::clicked, this, &frmConfig::Examinar);
  connect(cmdAceptar_, &QPushButton::clicked, this, &frmConfig::Aceptar);
  connect(cmdCancelar_, &QPushButton::clicked, this, &frmConfig::Cancelar);
  // Return in the path box runs the same check-and-store path as the Aceptar button.
  connect(txtManuales_, &QLineEdit::returnPressed, this, &frmConfig::Aceptar);

  // Filled last, once the box exists, so the window opens showing the folder stored so far.
  txtManuales_->setText(CarpetaManuales());
}

frmConfig* frmConfig::Instancia() {
  return g_instancia;
}

frmConfig* frmConfig::Mostrar() {
  return MostrarInstanciaUnica(g_instancia);
}

void frmConfig::Examinar() {
  PeticionDialogoArchivo peticion;
  peticion.pFormulario = this;
  peticion.pAccion = QStringLiteral("R");
  // The box's current text goes to the dialog as its starting value. Only when the dialog reports
  // success does the value it wrote back into pArchivoCalculo replace the box; otherwise the box
  // is left as it was.
  peticion.pArchivoCalculo = txtManuales_->text();
  if (AbrirDialogoArchivo(peticion)) txtManuales_->setText(peticion.pArchivoCalculo);
}

bool frmConfig::Aceptar() {
  // An empty box names no place, so it does not pass.
  const QString carpeta = txtManuales_->text();
  // A path made only of spaces fails here too. Any other text must exist on disk as a file or
  // folder. On failure the message is shown, the box takes the focus for correction, and false is
  // returned with nothing stored.
  if (carpeta.trimmed().isEmpty() || !QFileInfo::exists(carpeta)) {
    modNorvik::MostrarMensaje(
        QStringLiteral("La ubicación definida para los manuales no es una ruta válida."),
        kBotonAceptar, QStringLiteral("Configuración"), kIconoInformacion);
    txtManuales_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  GuardarCarpetaManuales(carpeta);
  // The folder is stored first, so the main menu (when one exists) checks the manuals against the
  // new folder before the window is unloaded.
  if (MenuPrincipal* m = MenuPrincipal::Instancia()) m->ComprobarManuales();
  modFunciones::DescargarFormulario(this);
  return true;
}

void frmConfig::Cancelar() {
  modFunciones::DescargarFormulario(this);
}

// Any pointer move over this window takes back a highlighted entry in the calculation chooser,
// when there is one.
void frmConfig::mouseMoveEvent(QMouseEvent* e) {
  modNorvik::RestaurarMenuCalculos();
  QWidget::mouseMoveEvent(e);
}
