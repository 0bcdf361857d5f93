#pragma once
// frmCalculoA2: the insulation thickness for required heat losses per metre.
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"

namespace Ui {
class frmCalculoA2;
}

class frmCalculoA2 : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  explicit frmCalculoA2(QWidget* parent = nullptr);
  ~frmCalculoA2() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override { return ComprobacionesA2(); }
  // CalcularEspesor: one row.
  bool CalcularFila(int fila) override;
  void AlAbrir() override;
  void AlIniciar() override { FrmCalculo::AlAbrir(); }

 private:
  std::unique_ptr<Ui::frmCalculoA2> ui;
};
