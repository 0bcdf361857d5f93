#pragma once
// frmCalculoA10: the cooling and freezing times of a liquid standing in an
// insulated pipe. The cooling times lie on the first tab of the result panel,
// the times until a percentage has frozen on the second, which is enabled
// only when a percentage is given.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"
#include "pipes_transient/calculo_a10.h"
#include "pipes_transient/comprobaciones_a10.h"

namespace Ui {
class frmCalculoA10;
}

class frmCalculoA10 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA10(QWidget* parent = nullptr);
  ~frmCalculoA10() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA10(); }
  // CalcularTiempos: one row; the first also checks the product and sets the tabs.
  bool CalcularFila(int fila) override;
  bool FilaSolicitada(int fila) const override;

 private:
  // What "&Calcular" does once the inputs passed their checks, before the rows.
  bool PrepararFilas();
  EntradaA10 LeerEntradaA10() const;

  std::unique_ptr<Ui::frmCalculoA10> ui;
};
