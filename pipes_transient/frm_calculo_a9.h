#pragma once
// frmCalculoA9: the insulation thickness for a required temperature drop of
// a fluid at rest in a given time, with its "Tubería llena >>" button.
#include <memory>

#include "pipes_transient/frm_calculo_reposo.h"

namespace Ui {
class frmCalculoA9;
}

class frmCalculoA9 : public FrmCalculoReposo {
  Q_OBJECT

 public:
  explicit frmCalculoA9(QWidget* parent = nullptr);
  ~frmCalculoA9() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  QString TextoMasa(double masa) const override;
  const TablaComprobaciones& Comprobaciones() const override;
  // CalcularEspesor: one row.
  bool CalcularFila(int fila) override;

 private:
  std::unique_ptr<Ui::frmCalculoA9> ui;
};
