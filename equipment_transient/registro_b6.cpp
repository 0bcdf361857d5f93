/*
 * Lets the window registry build a B6 window from its kind name.
 */
#include "equipment_transient/registro_b6.h"

#include "equipment_transient/frm_calculo_b6.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanaB6() {
  RegistrarTipoVentana(QStringLiteral("B6"), [] { return new frmCalculoB6; });
}
