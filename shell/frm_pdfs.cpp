#include "shell/frm_pdfs.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>

#include "services/core/catalogo.h"
#include "services/core/mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"
#include "shell/documentos.h"
#include "shell/informacion_producto.h"
#include "shell/ventanas_hijas.h"

namespace {
// The viewer sits 2 pixels in from the window's edges.
constexpr int kMargen = 2;
}  // namespace

frmPDFs::frmPDFs(QWidget* parent)
    : QWidget(parent), documento_(new QPdfDocument(this)), Pdf1_(new QPdfView(this)) {
  setObjectName(QStringLiteral("frmPDFs"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString());
  Pdf1_->setObjectName(QStringLiteral("Pdf1"));
  Pdf1_->setDocument(documento_);
  Pdf1_->setPageMode(QPdfView::PageMode::MultiPage);
  Pdf1_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  Pdf1_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(Pdf1_);
  // Small enough for any work area, large enough to read a page: a cascade or
  // a restore never leaves a stub of the viewer.
  setMinimumSize(480, 360);
  resize(sizeHint());
}

QSize frmPDFs::sizeHint() const {
  return QSize(800, 600);
}

bool frmPDFs::CargarArchivo(const QString& ruta) {
  return documento_->load(ruta) == QPdfDocument::Error::None;
}

void frmPDFs::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Pdf1_->setGeometry(kMargen, kMargen, std::max(0, width() - 2 * kMargen),
                     std::max(0, height() - 2 * kMargen));
}

frmPDFs* frmPDFs::Compartida() {
  static QPointer<frmPDFs> compartida;
  if (!compartida) compartida = new frmPDFs;
  return compartida;
}

void frmPDFs::Mostrar(frmPDFs* visor, const QString& ruta) {
  if (!visor) return;
  if (!EsVentanaHija(visor)) {
    // Its own size at the top of the work area, whole, for when it leaves the
    // maximised state; not wherever the work area would find room.
    ColocarVentanaHija(visor, true);
    if (QWidget* exterior = VentanaExterior(visor); exterior != visor) {
      exterior->resize(exterior->sizeHint());
      exterior->move(0, 0);
      EncajarEnArea(visor);
    }
  }
  // Never in the window list, and its caption empty: a maximised viewer adds
  // nothing to the main window's title. A viewer not on show is loaded now.
  if (!visor->isVisible()) modFunciones::AnotarCarga(visor);
  MostrarVentanaHija(visor, true, true);
  visor->CargarArchivo(ruta);
  ActivarVentanaHija(visor);
}

bool frmPDFs::MostrarFicha(const QString& producto, bool nuevaVentana) {
  const Producto* p = BuscarProducto(producto);
  if (!p) {
    modNorvik::MostrarMensaje(QStringLiteral("El producto indicado no existe."), kBotonAceptar,
                              QStringLiteral("Producto no encontrado"), kIconoInformacion);
    return false;
  }
  const QString ruta = RutaFicha(CarpetaPrograma(), p->PDF);
  if (!ExisteArchivo(ruta)) {
    modNorvik::MostrarMensaje(
        QStringLiteral("No se encuentra ninguna ficha asociada a este producto."), kBotonAceptar,
        QStringLiteral("Archivo no encontrado"), kIconoInformacion);
    return false;
  }
  Mostrar(nuevaVentana ? new frmPDFs : Compartida(), ruta);
  return true;
}
