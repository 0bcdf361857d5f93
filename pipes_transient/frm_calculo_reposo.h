#pragma once
// The pipe frame of the windows of a fluid at rest (A8, A9): their button
// that fills the mass box with the mass of fluid in a full pipe.
#include "pipes_steady/frm_calculo_tuberia.h"

class FrmCalculoReposo : public FrmCalculoTuberia {
  Q_OBJECT

 public:
  // The button's click: the full-pipe mass for the diameter, length and
  // density boxes as they stand (blank boxes read 0), as the window writes it.
  void CalcularMasa();

 protected:
  using FrmCalculoTuberia::FrmCalculoTuberia;
  void ConectarPropios() override;
  virtual QString TextoMasa(double masa) const = 0;
};
