/*
 * Maps codes A7, A8 and A9 to factories; each factory call builds a new window of the matching
 * kind with no parent widget.
 */
#include "pipes_transient/registro_a7_a9.h"

#include "pipes_transient/frm_calculo_a7.h"
#include "pipes_transient/frm_calculo_a8.h"
#include "pipes_transient/frm_calculo_a9.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanasA7A9() {
  RegistrarTipoVentana(QStringLiteral("A7"), [] { return new frmCalculoA7; });
  RegistrarTipoVentana(QStringLiteral("A8"), [] { return new frmCalculoA8; });
  RegistrarTipoVentana(QStringLiteral("A9"), [] { return new frmCalculoA9; });
}
