/*
 * Registers both vessel kinds, B7 and B8, each with a factory that builds a new window with no
 * parent.
 */
#include "equipment_transient/registro_b7_b8.h"

#include "equipment_transient/frm_calculo_b7.h"
#include "equipment_transient/frm_calculo_b8.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanasB7B8() {
  RegistrarTipoVentana(QStringLiteral("B7"), [] { return new frmCalculoB7; });
  RegistrarTipoVentana(QStringLiteral("B8"), [] { return new frmCalculoB8; });
}
