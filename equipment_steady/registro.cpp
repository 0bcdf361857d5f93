/*
 * Registers the four steady equipment windows under their codes B1 to B4. Each entry is a factory
 * that creates a new window of that kind, with no parent, when one is asked for.
 */
#include "equipment_steady/registro.h"

#include "equipment_steady/frm_calculo_b1.h"
#include "equipment_steady/frm_calculo_b2.h"
#include "equipment_steady/frm_calculo_b3.h"
#include "equipment_steady/frm_calculo_b4.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanasEquiposEstacionarios() {
  RegistrarTipoVentana(QStringLiteral("B1"), [] { return new frmCalculoB1; });
  RegistrarTipoVentana(QStringLiteral("B2"), [] { return new frmCalculoB2; });
  RegistrarTipoVentana(QStringLiteral("B3"), [] { return new frmCalculoB3; });
  RegistrarTipoVentana(QStringLiteral("B4"), [] { return new frmCalculoB4; });
}
