#pragma once
// The sales-offices window: the office map movie under the drawn title bar
// "Delegaciones comerciales" (close button only). One instance.
#include <QWidget>

class Marco;
class ReproductorPelicula;

class frmDelegaciones : public QWidget {
  Q_OBJECT

 public:
  explicit frmDelegaciones(QWidget* parent = nullptr);

  // Shows the single instance (loading it when needed) and gives it the focus.
  static frmDelegaciones* Mostrar();
  static frmDelegaciones* Instancia();

  ReproductorPelicula* swF() const { return swF_; }

 private:
  Marco* marco1_;
  ReproductorPelicula* swF_;
};
