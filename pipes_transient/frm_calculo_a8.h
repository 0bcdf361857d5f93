#pragma once
// frmCalculoA8: the temperature drop of a fluid at rest in a pipe during a
// resting time, with its "Tubería Llena" button for the mass of a full pipe.
#include <memory>

#include "pipes_transient/frm_calculo_reposo.h"

namespace Ui {
class frmCalculoA8;
}

class frmCalculoA8 : public FrmCalculoReposo {
  Q_OBJECT

 public:
  explicit frmCalculoA8(QWidget* parent = nullptr);
  ~frmCalculoA8() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  QString TextoMasa(double masa) const override;
  const TablaComprobaciones& Comprobaciones() const override;
  // CalcularCaida: one row.
  bool CalcularFila(int fila) override;

 private:
  std::unique_ptr<Ui::frmCalculoA8> ui;
};
