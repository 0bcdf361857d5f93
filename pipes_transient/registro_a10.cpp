/*
 * Maps code A10 to a factory that builds a parentless frmCalculoA10.
 */
#include "pipes_transient/registro_a10.h"

#include "pipes_transient/frm_calculo_a10.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanaA10() {
  RegistrarTipoVentana(QStringLiteral("A10"), [] { return new frmCalculoA10; });
}
