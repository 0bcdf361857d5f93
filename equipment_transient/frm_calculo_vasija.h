#pragma once
// What the B7 and B8 windows share on top of the equipment frame: the shape
// part (ControlesForma, with the base rules off: the base box can be ticked
// freely in any orientation) and the reading of a vessel row's inputs.
#include <QPointer>

#include "equipment_steady/frm_calculo_equipo.h"
#include "equipment_transient/controles_forma.h"
#include "equipment_transient/vasija.h"

class FrmCalculoVasija : public FrmCalculoEquipo {
  Q_OBJECT

 protected:
  FrmCalculoVasija(ConfiguracionVentana config, QWidget* parent = nullptr);

  // The shape part of the layout just built.
  void ConectarEquipo() final;

  // The checks of a row before it computes: an insulation chosen and, with
  // "Suponer hi =", a coefficient above 0.
  ResultadoFila ComprobarFila() const;
  // The vessel, temperatures, wind, situation and inner coefficient as the
  // window holds them, and the cladding's emissivity and the product's
  // coefficients (raises ErrorEjecucion 5 when the catalogue has none).
  void LeerEntradaVasija(EntradaVasija& e) const;

  QPointer<ControlesForma> forma_;
};
