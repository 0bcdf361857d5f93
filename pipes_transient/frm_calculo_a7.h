#pragma once
// frmCalculoA7: the insulation thickness for a required temperature change
// of a fluid flowing along a pipe.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA7;
}

class frmCalculoA7 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA7(QWidget* parent = nullptr);
  ~frmCalculoA7() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  // CalcularEspesor: one row.
  bool CalcularFila(int fila) override;
  // The user's row only with "Sí".
  bool FilaSolicitada(int fila) const override;

 private:
  std::unique_ptr<Ui::frmCalculoA7> ui;
};
