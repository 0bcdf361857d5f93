#pragma once
// frmCalculoB4: the heat flux through a wall of given insulation thickness,
// in three rows: theoretical, the maker's estimate and the user's losses.
#include <memory>

#include "equipment_steady/calculo_pared.h"
#include "equipment_steady/frm_calculo_equipo.h"

namespace Ui {
class frmCalculoB4;
}

class frmCalculoB4 : public FrmCalculoEquipo {
  Q_OBJECT

 public:
  explicit frmCalculoB4(QWidget* parent = nullptr);
  ~frmCalculoB4() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  bool FilaUsaPorcentaje(int fila) const override { return fila == 2; }

 private:
  std::unique_ptr<Ui::frmCalculoB4> ui;
  double flujoFila2_ = 0;  // W/m², what the user's row raises
};
