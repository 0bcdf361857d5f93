/*
 * Wires the cmdCalculaMasa button, when present, to CalcularMasa. CalcularMasa fills txtMasa with
 * the full-pipe mass, formatted by each window's TextoMasa.
 */
#include "pipes_transient/frm_calculo_reposo.h"

#include <QAbstractButton>
#include <cmath>

#include "pipes_transient/calculo_transitorio.h"
#include "services/ui/ventanas.h"

void FrmCalculoReposo::ConectarPropios() {
  // Nothing is connected when the control is missing or is not a button.
  if (auto* b = qobject_cast<QAbstractButton*>(Control(QStringLiteral("cmdCalculaMasa"))))
    connect(b, &QAbstractButton::clicked, this, &FrmCalculoReposo::CalcularMasa);
}

void FrmCalculoReposo::CalcularMasa() {
  const double masa = MasaTuberiaLlena(Numero(QStringLiteral("txtCalibre")), TextoUnidad(),
                                       Numero(QStringLiteral("txtLongitud")),
                                       Numero(QStringLiteral("txtDensidad")));
  // A pipe too large to work out leaves the box for the user to fill.
  FijarTextoControl(Control(QStringLiteral("txtMasa")),
                    std::isfinite(masa) ? TextoMasa(masa) : QString());
}
