#pragma once
// frmCalculoA4: the heat lost per metre for a given insulation thickness.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA4;
}

class frmCalculoA4 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA4(QWidget* parent = nullptr);
  ~frmCalculoA4() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA4(); }
  // CalcularPerdidas: one row.
  bool CalcularFila(int fila) override;
  // The user's row only when the user asked for it.
  bool FilaSolicitada(int fila) const override;
  void AlAbrir() override;
  void AlIniciar() override { FrmCalculo::AlAbrir(); }

 private:
  std::unique_ptr<Ui::frmCalculoA4> ui;
};
