#pragma once
// frmCalculoB1: the insulation thickness of a wall for a required surface
// temperature. Its conductivity preview follows the required temperature.
#include <memory>

#include "equipment_steady/frm_calculo_equipo.h"

namespace Ui {
class frmCalculoB1;
}

class frmCalculoB1 : public FrmCalculoEquipo {
  Q_OBJECT

 public:
  explicit frmCalculoB1(QWidget* parent = nullptr);
  ~frmCalculoB1() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  double TemperaturaSEVistaPrevia() const override;
  void AlSalirDeCaja(const QString& nombre) override;
  void AlCargar() override;

 private:
  std::unique_ptr<Ui::frmCalculoB1> ui;
};
