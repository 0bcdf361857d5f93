#pragma once
// frmCalculoA12: the insulation thickness of a buried pipe for required losses.
#include <memory>

#include "pipes_transient/frm_calculo_enterrada.h"

namespace Ui {
class frmCalculoA12;
}

class frmCalculoA12 : public FrmCalculoEnterrada {
  Q_OBJECT

 public:
  explicit frmCalculoA12(QWidget* parent = nullptr);
  ~frmCalculoA12() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  // CalcularEspesor: one row; the third ("Usuario") only with "Sí".
  bool CalcularFila(int fila) override;
  bool FilaSolicitada(int fila) const override;

 private:
  std::unique_ptr<Ui::frmCalculoA12> ui;
};
