/*
 * Maps codes A11 and A12 to factories, each building a new window of that kind without a parent.
 */
#include "pipes_transient/registro_a11_a12.h"

#include "pipes_transient/frm_calculo_a11.h"
#include "pipes_transient/frm_calculo_a12.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanasA11A12() {
  RegistrarTipoVentana(QStringLiteral("A11"), [] { return new frmCalculoA11; });
  RegistrarTipoVentana(QStringLiteral("A12"), [] { return new frmCalculoA12; });
}
