#pragma once
// frmCalculoA6: the temperature change of a fluid flowing along an insulated pipe.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA6;
}

class frmCalculoA6 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA6(QWidget* parent = nullptr);
  ~frmCalculoA6() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA6(); }
  // CalcularCambioTemperatura: one row.
  bool CalcularFila(int fila) override;
  // The user's row only when the user asked for it.
  bool FilaSolicitada(int fila) const override;

 private:
  std::unique_ptr<Ui::frmCalculoA6> ui;
};
