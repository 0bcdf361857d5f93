#pragma once
// frmCalculoB8: the hours a liquid at rest in an insulated prism, cylinder or
// sphere takes to cool to the temperature at which it starts to freeze and,
// with a percentage, until that share has frozen; three rows (theoretical,
// the maker's estimate, the user's losses) on two tabs: the cooling times,
// and the cooling plus freezing times, enabled only with a percentage.
#include <memory>

#include "equipment_transient/calculo_b8.h"
#include "equipment_transient/frm_calculo_vasija.h"

namespace Ui {
class frmCalculoB8;
}

class frmCalculoB8 : public FrmCalculoVasija {
  Q_OBJECT

 public:
  explicit frmCalculoB8(QWidget* parent = nullptr);
  ~frmCalculoB8() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  bool AntesDeLasFilas() override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  bool FilaUsaPorcentaje(int fila) const override { return fila == 2; }

 private:
  EntradaB8 LeerEntrada() const;

  std::unique_ptr<Ui::frmCalculoB8> ui;
};
