#pragma once
// What the two buried-pipe windows share beyond the pipe frame: the inputs
// both read and the frame's settings of a buried pipe.
#include "pipes_steady/frm_calculo_tuberia.h"
#include "pipes_transient/calculo_a11.h"

class FrmCalculoEnterrada : public FrmCalculoTuberia {
  Q_OBJECT

 protected:
  using FrmCalculoTuberia::FrmCalculoTuberia;
  // The settings both windows share: no hi options, the first product chosen
  // at load, the preview at the soil surface temperature plus 2 ºC (shown
  // again whenever the soil box is left), the diameter's tooltip left as
  // designed and input checks titled "Datos no válidos".
  static ConfiguracionVentana ConfiguracionEnterrada();
  // Diameter and unit, temperatures, soil, depth, the box and the chosen
  // product's coefficients; raises ErrorEjecucion 5 when the catalogue has no
  // product of the chosen name.
  void LeerEntradaEnterrada(EntradaEnterrada& e) const;
};
