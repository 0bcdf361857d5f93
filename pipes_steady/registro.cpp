/*
 * Registers the five steady pipe windows, each under its code with a factory that creates a new
 * window. It also installs the handler that puts back the normal pointer.
 */
#include "pipes_steady/registro.h"

#include <QGuiApplication>

#include "engine/motor_comun.h"
#include "pipes_steady/frm_calculo_a1.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "pipes_steady/frm_calculo_a3.h"
#include "pipes_steady/frm_calculo_a4.h"
#include "pipes_steady/frm_calculo_a6.h"
#include "services/ui/ventana_calculo.h"

void RegistrarVentanasTuberiasEstacionarias() {
  // Each factory creates a new window with no parent each time it is called.
  RegistrarTipoVentana(QStringLiteral("A1"), [] { return new frmCalculoA1; });
  RegistrarTipoVentana(QStringLiteral("A2"), [] { return new frmCalculoA2; });
  RegistrarTipoVentana(QStringLiteral("A3"), [] { return new frmCalculoA3; });
  RegistrarTipoVentana(QStringLiteral("A4"), [] { return new frmCalculoA4; });
  RegistrarTipoVentana(QStringLiteral("A6"), [] { return new frmCalculoA6; });
  // An engine that reports a failure puts back the pointer the rows turned into an hourglass.
  InstalarPunteroNormal([] {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  });
}
