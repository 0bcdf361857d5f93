#pragma once
// frmCalculoB2: the insulation thickness of a wall for a required heat flux,
// with or without the user's accessory losses included in it.
#include <memory>

#include "equipment_steady/calculo_pared.h"
#include "equipment_steady/frm_calculo_equipo.h"

namespace Ui {
class frmCalculoB2;
}

class frmCalculoB2 : public FrmCalculoEquipo {
  Q_OBJECT

 public:
  explicit frmCalculoB2(QWidget* parent = nullptr);
  ~frmCalculoB2() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  // Fluid and ambient at one temperature: nothing to insulate against.
  bool AntesDeLasFilas() override;
  void AlCargar() override;

 private:
  std::unique_ptr<Ui::frmCalculoB2> ui;
};
