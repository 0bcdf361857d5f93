#pragma once
// The PDF viewer window: a sizeable child window of the main window, shown
// maximised, without the drawn title bar, with an empty caption and never in
// the "&Ventanas" list. One shared instance serves the chooser's chapter
// button and the product information window; every data sheet opened from
// "&Productos" gets an instance of its own.
#include <QWidget>

class QPdfDocument;
class QPdfView;

class frmPDFs : public QWidget {
  Q_OBJECT

 public:
  explicit frmPDFs(QWidget* parent = nullptr);
  // Its own size, when not maximised.
  QSize sizeHint() const override;

  // Loads a document into the viewer; false when it cannot be read (the
  // viewer then shows nothing).
  bool CargarArchivo(const QString& ruta);
  QPdfDocument* Documento() const { return documento_; }
  QPdfView* Pdf1() const { return Pdf1_; }

  // The shared instance, made when first asked for and again after it closed.
  static frmPDFs* Compartida();
  // Shows a viewer (placing it in the main window when it is new), loads the
  // document into it and gives it the focus.
  static void Mostrar(frmPDFs* visor, const QString& ruta);
  // Shows the data sheet of the named catalogue product, in the shared viewer
  // or in a new one. A product that is not in the catalogue, or whose sheet is
  // not in "Fichas", is told to the user; false then.
  static bool MostrarFicha(const QString& producto, bool nuevaVentana);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPdfDocument* documento_;
  QPdfView* Pdf1_;
};
