#pragma once
// What the two buried-pipe windows share beyond the pipe frame: the inputs
// both read, the surrounding box's controls, and the conductivity preview at
// the soil surface temperature plus 2 ºC.
#include "pipes_steady/frm_calculo_tuberia.h"
#include "pipes_transient/calculo_a11.h"

class FrmCalculoEnterrada : public FrmCalculoTuberia {
  Q_OBJECT

 protected:
  // vistaPreviaMedia: the preview names the mean temperature rather than the surface's.
  FrmCalculoEnterrada(ConfiguracionVentana config, bool vistaPreviaMedia, QWidget* parent);
  // Diameter and unit, temperatures, soil, depth, the box and the chosen
  // product's coefficients; raises ErrorEjecucion 5 when the catalogue has no
  // product of the chosen name.
  void LeerEntradaEnterrada(EntradaEnterrada& e) const;

  void ConectarPropios() override;
  void VistaPreviaConductividad(const Producto& p) override;
  void AlSalirDeCaja(const QString& nombre) override;

 private:
  void AplicarCajeado(bool marcada);

  bool vistaPreviaMedia_;
};
