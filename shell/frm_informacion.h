#pragma once
// The product information window: the temperature ranges and pipe diameters
// the catalogue recommends a product for, and a button to its data sheet.
// One instance; a further Inicia while it is open refills it.
#include <QWidget>
#include <array>

class Marco;
class QLabel;
class QPushButton;
struct ContenidoInformacion;

class frmInformacion : public QWidget {
  Q_OBJECT

 public:
  explicit frmInformacion(QWidget* parent = nullptr);

  // Fills and shows the window for the product, or tells that it does not exist.
  static void Inicia(const QString& pProducto);
  // The open instance, if any.
  static frmInformacion* Instancia();

  QString ProductoMostrado() const { return producto_; }
  Marco* Marco1() const { return marco1_; }
  void Mostrar(const ContenidoInformacion& c);
  // "&Ver ficha técnica".
  void VerFicha();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Marco* marco1_ = nullptr;
  QString producto_;
  QLabel* lblEquipoDesde_;
  QLabel* lblEquipoHasta_;
  std::array<QLabel*, 4> lblTuberiaDesde_{}, lblTuberiaHasta_{}, lblDiametro1_{}, lblDiametro2_{};
  QPushButton* cmdVerFicha_;
  QPushButton* cmdCerrar_;
};
