/*
 * Builds the about box at a fixed size around the cover picture and keeps its single instance in a
 * guarded pointer, which clears itself when the box, deleted on close, goes away. The box writes
 * the status strip: the prefix on activation and '--' on close. Its button runs the shared
 * system-information routine with real file checks, detached process starts and an empty key
 * source.
 */
#include "shell/frm_acerca_de.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_portada.h"
#include "shell/informacion_sistema.h"
#include "shell/ventanas_hijas.h"

namespace {

QPointer<frmAcercaDe> g_instancia;

}  // namespace

frmAcercaDe::frmAcercaDe(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAcercaDe"));
  setAttribute(Qt::WA_DeleteOnClose);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);

  QWidget* picture1 = ImagenPortada(this, {9.75, 0x00400000});
  picture1->move(TwipsAPixeles(15), TwipsAPixeles(480));
  // The window size is derived from the picture, so the picture must be placed before it: a
  // 15-twip left offset, with 45 twips added to the width and below the picture's bottom edge.
  resize(picture1->width() + TwipsAPixeles(45), picture1->geometry().bottom() + TwipsAPixeles(45));

  marco1_ = new Marco(this);
  marco1_->setObjectName(QStringLiteral("Marco1"));
  marco1_->setCaption(QStringLiteral("Acerca de..."));

  cmdInfo_ = new QPushButton(QStringLiteral("&Información del sistema..."), this);
  cmdInfo_->setObjectName(QStringLiteral("cmdInfo"));
  cmdInfo_->setGeometry(RectTwips(150, 5070, 2325, 390));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  cmdInfo_->setFont(f);
  connect(cmdInfo_, &QPushButton::clicked, this, &frmAcercaDe::StartSysInfo);
  // Freezes the size computed above, so it must come after the resize.
  setFixedSize(size());
  FijarOrdenDiseno(this);

  AlActivarse(this, [this] { AlActivar(); });
}

frmAcercaDe::~frmAcercaDe() = default;

void frmAcercaDe::closeEvent(QCloseEvent* e) {
  // The strip then reads what the box wrote last, joined to "--".
  EstablecerLblCalculo(1, QStringLiteral("--"));
  QWidget::closeEvent(e);
}

frmAcercaDe* frmAcercaDe::Instancia() {
  return g_instancia;
}

frmAcercaDe* frmAcercaDe::Mostrar() {
  return MostrarInstanciaUnica(g_instancia);
}

void frmAcercaDe::AlActivar() {
  EstablecerLblCalculo(
      0, QStringLiteral("Acerca de Programa de Cálculo de Aislamiento Térmico Industrial"));
}

void frmAcercaDe::StartSysInfo() {
  SistemaInformacion sistema;
  // isFile() rejects folders, and a detached start leaves the tool running after the box closes.
  sistema.ExisteArchivo = [](const QString& ruta) { return QFileInfo(ruta).isFile(); };
  sistema.Iniciar = [](const QString& programa) { return QProcess::startDetached(programa, {}); };
  FuenteClavesVacia claves;
  ::StartSysInfo(claves, sistema);
}
