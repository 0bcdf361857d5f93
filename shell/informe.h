#pragma once
// Printing a calculation: where the report pages and the chapters of the
// standard go, and the start-up call that puts the losses dialog and the
// print options behind the hooks the calculation windows call.
//
// One print request (the copies asked for in the print options) is one
// TrabajoImpresion. With a default printer every report page is a print job
// of its own and every chapter another, without any dialog. A machine without
// a printer gets one PDF document in the user's documents folder, named after
// the calculation, and the user is told where it is. What fails is reported
// through the message service when the request ends.
#include <QString>
#include <QStringList>
#include <memory>

#include "shell/plantilla.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPainter;
class QFile;

enum class DestinoImpresion {
  Automatico,  // the default printer when there is one, else a PDF
  Pdf,         // always a PDF (tests, machines whose printer must not be used)
};
void EstablecerDestinoImpresion(DestinoImpresion destino);

// Where PDF reports are written: the user's documents folder (~/Documents
// unless the desktop names another), made when missing; the home folder only
// when it cannot be made. Tests point it elsewhere (empty restores it).
QString CarpetaInformes();
void EstablecerCarpetaInformes(const QString& carpeta);

// A path in `carpeta` for `nombre`.pdf that does not exist yet: "A2_Caldera.pdf",
// else "A2_Caldera (2).pdf", ... An existing document is never overwritten.
QString RutaLibrePdf(const QString& carpeta, const QString& nombre);

// A report page on a printer's or a PDF's paper: inside the printable area,
// scaled down as a whole when it is larger.
void DibujarPaginaEnPapel(QPainter& p, QPagedPaintDevice& papel, const PaginaInforme& pagina);
// The printable area, in the device's pixels from the painter's origin.
QRectF AreaImprimible(const QPagedPaintDevice& papel);

class TrabajoImpresion {
 public:
  // `nombre` names the request: the job and the PDF ("A2_Caldera", or "A2").
  explicit TrabajoImpresion(const QString& nombre);
  ~TrabajoImpresion();
  TrabajoImpresion(const TrabajoImpresion&) = delete;
  TrabajoImpresion& operator=(const TrabajoImpresion&) = delete;

  void ImprimirPagina(const PaginaInforme& pagina);
  // The pages of a PDF document. A document that cannot be loaded is
  // reported (once per request), and nothing else is printed in its place.
  void ImprimirCapitulo(const QString& ruta);

  // Ends the request: closes the PDF and says where it is, or reports what failed.
  void Terminar();

  QString ArchivoPdf() const { return rutaPdf_; }

 private:
  // The painter of the next page, ready for drawing; null when it cannot be had.
  QPainter* EmpezarPagina();
  void Error(const QString& texto);

  QString nombre_;
  bool pdf_ = false;
  QString rutaPdf_;
  std::unique_ptr<QFile> archivo_;
  std::unique_ptr<QPdfWriter> escritor_;
  std::unique_ptr<QPainter> pintor_;
  bool pdfFallido_ = false;
  bool terminado_ = false;
  QStringList errores_;
};

// Installs the losses dialog and the print options behind the hooks of
// services/ui/servicios_ventana.h. Called once at start-up.
void InstalarDialogosInforme();
