/*
 * Sends report pages and chapters of the standard either to the default printer or into one PDF
 * file, and collects failures for a single message at the end. TrabajoImpresion picks its
 * destination once, when constructed. In PDF mode, the first page creates the file, the writer and
 * the painter, and later pages reuse them. Terminar closes them and reports; the destructor calls
 * it if it was not called. Helper functions fit a page into the printable area and pick a PDF name
 * that is not taken yet in the reports folder.
 */
#include "shell/informe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "services/core/mensajes.h"
#include "shell/frm_imprimir.h"
#include "shell/frm_perdidas.h"
#include "shell/plantilla_dibujo.h"

namespace {

// Read only when a TrabajoImpresion is constructed, so changing it does not affect a job already
// under way.
DestinoImpresion g_destino = DestinoImpresion::Automatico;
// Empty means the default folder chosen by CarpetaInformes.
QString g_carpetaInformes;

const QString kTitulo = QStringLiteral("Imprimir cálculo");

// Pages of a chapter are rendered no finer than this for the paper.
constexpr double kDpiCapitulo = 200;

// A4 with a margin, for the PDF report.
QPageLayout PaginaPdf() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

// Renders one page of a document into the painter's `area`, keeping its shape.
void DibujarPaginaPdf(QPainter& p, QPdfDocument& doc, int pagina, const QRectF& area, double dpi) {
  const QSizeF puntos = doc.pagePointSize(pagina);
  if (puntos.isEmpty() || area.isEmpty()) return;
  // The smaller ratio keeps the page's shape. For example, a 595×842-point page in a 4000×5000
  // area scales by min(6.72, 5.94) = 5.94.
  const double escala = std::min(area.width() / puntos.width(), area.height() / puntos.height());
  const QSizeF destino = puntos * escala;
  // The image has the detail the paper can show, and not more.
  const double pixeles = std::min(dpi, kDpiCapitulo) / 72.0;
  // At least one pixel each way, so a tiny page still yields an image.
  const QSize tamano(std::max(1, static_cast<int>(std::lround(puntos.width() * pixeles))),
                     std::max(1, static_cast<int>(std::lround(puntos.height() * pixeles))));
  const QImage imagen = doc.render(pagina, tamano);
  if (imagen.isNull()) return;
  p.drawImage(QRectF(area.topLeft(), destino), imagen);
}

}  // namespace

void DibujarPaginaEnPapel(QPainter& p, QPagedPaintDevice& papel, const PaginaInforme& pagina) {
  DibujarPaginaEn(p, pagina, AreaImprimible(papel), papel.logicalDpiX());
}

QRectF AreaImprimible(const QPagedPaintDevice& papel) {
  // The painter's origin is the printable area's top left corner.
  const QRect area = papel.pageLayout().paintRectPixels(papel.logicalDpiX());
  return QRectF(QPointF(0, 0), QSizeF(area.size()));
}

void EstablecerDestinoImpresion(DestinoImpresion destino) {
  g_destino = destino;
}

QString CarpetaInformes() {
  if (!g_carpetaInformes.isEmpty()) return g_carpetaInformes;
  // A fresh home has no documents folder yet: it is made for the report.
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds when the folder already exists. The home folder is used only when the
  // path is empty or cannot be made.
  if (!documentos.isEmpty() && QDir().mkpath(documentos)) return documentos;
  return QDir::homePath();
}

void EstablecerCarpetaInformes(const QString& carpeta) {
  g_carpetaInformes = carpeta;
}

QString RutaLibrePdf(const QString& carpeta, const QString& nombre) {
  const QDir dir(carpeta);
  QString ruta = dir.filePath(nombre + QStringLiteral(".pdf"));
  // Numbering starts at 2 and stops at the first name that is not on disk.
  for (int n = 2; QFileInfo::exists(ruta); ++n) {
    ruta = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(nombre).arg(n));
  }
  return ruta;
}

TrabajoImpresion::TrabajoImpresion(const QString& nombre) : nombre_(nombre) {
  // With no default printer the job goes to PDF whatever g_destino says, and this choice holds for
  // the whole job.
  pdf_ = g_destino == DestinoImpresion::Pdf || QPrinterInfo::defaultPrinter().isNull();
}

TrabajoImpresion::~TrabajoImpresion() {
  // Makes sure the collected errors and the saved-file notice are shown even when the caller never
  // ended the job.
  if (!terminado_) Terminar();
}

void TrabajoImpresion::Error(const QString& texto) {
  // Duplicates are dropped, so a failure that repeats on every page is listed once.
  if (!errores_.contains(texto)) errores_ << texto;
}

QPainter* TrabajoImpresion::EmpezarPagina() {
  // After the PDF has failed once, every later page is skipped without another error.
  if (pdfFallido_) return nullptr;
  if (pintor_) {
    // Later pages are added to the same writer, so all of them go into one document.
    if (!escritor_->newPage()) return nullptr;
    return pintor_.get();
  }
  // The path is chosen on the first page, so a job that draws nothing creates no file.
  rutaPdf_ = RutaLibrePdf(CarpetaInformes(), nombre_);
  archivo_ = std::make_unique<QFile>(rutaPdf_);
  if (!archivo_->open(QIODevice::WriteOnly)) {
    pdfFallido_ = true;
    Error(QStringLiteral("No hay ninguna impresora disponible y no se ha podido escribir el "
                         "documento:\n%1")
              .arg(rutaPdf_));
    archivo_.reset();
    return nullptr;
  }
  escritor_ = std::make_unique<QPdfWriter>(archivo_.get());
  escritor_->setTitle(nombre_);
  escritor_->setCreator(QStringLiteral("Kelvane"));
  escritor_->setPageLayout(PaginaPdf());
  pintor_ = std::make_unique<QPainter>();
  if (!pintor_->begin(escritor_.get())) {
    pdfFallido_ = true;
    Error(QStringLiteral("No hay ninguna impresora disponible y no se ha podido escribir el "
                         "documento:\n%1")
              .arg(rutaPdf_));
    pintor_.reset();
    escritor_.reset();
    // Removes the empty file that was just created.
    archivo_->remove();
    archivo_.reset();
    return nullptr;
  }
  return pintor_.get();
}

void TrabajoImpresion::ImprimirPagina(const PaginaInforme& pagina) {
  if (terminado_) return;
  if (pdf_) {
    QPainter* p = EmpezarPagina();
    if (!p) return;
    DibujarPaginaEnPapel(*p, *escritor_, pagina);
    return;
  }
  // One job for the page.
  QPrinter impresora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  impresora.setDocName(nombre_);
  QPainter p;
  if (!p.begin(&impresora)) {
    Error(QStringLiteral("No se ha podido imprimir el cálculo en la impresora %1.")
              .arg(impresora.printerName()));
    return;
  }
  DibujarPaginaEnPapel(p, impresora, pagina);
  // end() sends the job, and a failure here is still a failed print.
  if (!p.end()) {
    Error(QStringLiteral("No se ha podido imprimir el cálculo en la impresora %1.")
              .arg(impresora.printerName()));
    return;
  }
}

void TrabajoImpresion::ImprimirCapitulo(const QString& ruta) {
  if (terminado_) return;
  QPdfDocument doc;
  // Counts as loaded only when the file exists, opens without error, is ready and has at least one
  // page.
  const bool cargado = QFileInfo(ruta).isFile() && doc.load(ruta) == QPdfDocument::Error::None &&
                       doc.status() == QPdfDocument::Status::Ready && doc.pageCount() > 0;
  if (!cargado) {
    Error(QStringLiteral("No se ha podido cargar el capítulo de la norma:\n%1")
              .arg(QDir::toNativeSeparators(ruta)));
    return;
  }
  if (pdf_) {
    for (int i = 0; i < doc.pageCount(); ++i) {
      QPainter* p = EmpezarPagina();
      if (!p) return;
      // The printable area at the writer's resolution, measured from the painter's origin.
      const QRect area = escritor_->pageLayout().paintRectPixels(escritor_->resolution());
      DibujarPaginaPdf(*p, doc, i, QRectF(QPointF(0, 0), QSizeF(area.size())),
                       escritor_->resolution());
    }
    return;
  }
  // The chapter is a job of its own.
  QPrinter impresora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  impresora.setDocName(QFileInfo(ruta).fileName());
  QPainter p;
  if (!p.begin(&impresora)) {
    Error(QStringLiteral("No se ha podido imprimir el capítulo de la norma en la impresora %1.")
              .arg(impresora.printerName()));
    return;
  }
  for (int i = 0; i < doc.pageCount(); ++i) {
    // A page break between pages. If one fails, the remaining pages are dropped.
    if (i > 0 && !impresora.newPage()) break;
    DibujarPaginaPdf(p, doc, i,
                     QRectF(QPointF(0, 0), impresora.pageRect(QPrinter::DevicePixel).size()),
                     impresora.resolution());
  }
  p.end();
}

void TrabajoImpresion::Terminar() {
  // Runs once: later calls, including the destructor's, do nothing.
  if (terminado_) return;
  terminado_ = true;
  bool escrito = false;
  if (pintor_) {
    // end() finishes the document. The writer is released before the file is closed because it
    // writes through that file.
    escrito = pintor_->end();
    pintor_.reset();
    escritor_.reset();
    if (archivo_) {
      archivo_->close();
      // An error while closing also counts as not written, and the partial file is removed.
      escrito = escrito && archivo_->error() == QFileDevice::NoError;
      if (!escrito) {
        archivo_->remove();
        Error(QStringLiteral("No hay ninguna impresora disponible y no se ha podido escribir el "
                             "documento:\n%1")
                  .arg(rutaPdf_));
      }
      archivo_.reset();
    }
  }
  // ArchivoPdf then returns empty for printer jobs and for failed PDFs.
  if (!escrito) rutaPdf_.clear();

  // Errors are shown first. A PDF that was written while a chapter failed gives both messages.
  if (!errores_.isEmpty()) {
    modNorvik::MostrarMensaje(errores_.join(QStringLiteral("\n\n")), kBotonAceptar, kTitulo,
                              kIconoError);
  }
  if (escrito) {
    modNorvik::MostrarMensaje(
        QStringLiteral("No hay ninguna impresora disponible. El cálculo se ha guardado en el "
                       "documento:\n%1")
            .arg(QDir::toNativeSeparators(rutaPdf_)),
        kBotonAceptar, kTitulo, kIconoInformacion);
  }
}

void InstalarDialogosInforme() {
  // Each hook only forwards its arguments to the matching dialog.
  InstalarDialogoPerdidas([](MotorCalculo motor, bool bSoloPorcentaje, bool bPedirLongitud) {
    frmPerdidas::ObtenerqL(motor, bSoloPorcentaje, bPedirLongitud);
  });
  InstalarDialogoImprimir([](VentanaCalculo* ventana, MotorCalculo motor, const QString& codigo) {
    frmImprimir::Inicia(ventana, motor, codigo);
  });
}
