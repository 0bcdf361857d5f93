#pragma once
// frmCalculoA11: the heat flow and surface temperature of a buried pipe with a
// given insulation thickness.
#include <memory>

#include "pipes_transient/frm_calculo_enterrada.h"

namespace Ui {
class frmCalculoA11;
}

class frmCalculoA11 : public FrmCalculoEnterrada {
  Q_OBJECT

 public:
  explicit frmCalculoA11(QWidget* parent = nullptr);
  ~frmCalculoA11() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  // CalcularFlujo: one row.
  bool CalcularFila(int fila) override;

 private:
  std::unique_ptr<Ui::frmCalculoA11> ui;
};
