#pragma once
// frmCalculoA1: the insulation thickness for a required surface temperature.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA1;
}

class frmCalculoA1 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA1(QWidget* parent = nullptr);
  ~frmCalculoA1() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA1(); }
  // CalcularEspesor: one row.
  bool CalcularFila(int fila) override;
  void AlAbrir() override;
  // The preview follows the required surface temperature.
  void VistaPreviaConductividad(const Producto& p) override;
  void AlSalirDeCaja(const QString& nombre) override;

 private:
  std::unique_ptr<Ui::frmCalculoA1> ui;
};
