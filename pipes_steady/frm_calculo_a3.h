#pragma once
// frmCalculoA3: the surface temperature for a given insulation thickness.
// Its thickness box always holds a standard thickness: leaving it, and every
// change of product, rounds it up to a multiple of 10 mm and to at least the
// product's minimum.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA3;
}

class frmCalculoA3 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA3(QWidget* parent = nullptr);
  ~frmCalculoA3() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA3(); }
  // CalcularTemperaturaSuperficial: one row.
  bool CalcularFila(int fila) override;
  void DespuesDeElegirProducto() override { RedondearEspesorCaja(); }
  void AlSalirDeCaja(const QString& nombre) override;

 private:
  void RedondearEspesorCaja();

  std::unique_ptr<Ui::frmCalculoA3> ui;
};
