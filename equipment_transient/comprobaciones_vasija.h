#pragma once
// Check tables of the vessel windows, and the blocks they share: the checks
// of a shape's size boxes apply only while that shape is chosen in cboForma
// (the hidden boxes may hold anything; saved files keep 0 there).
#include "equipment_transient/vasija.h"
#include "shell/comprobaciones.h"

namespace comprobar_vasija {
// The check applies only while the shape is chosen (by its position in cboForma).
Comprobacion SoloForma(Forma forma, Comprobacion c);
// The box is given and its number is not above 0 (error icon).
Comprobacion NoPositivoSiDado(const QString& control, const QString& mensaje);
}  // namespace comprobar_vasija

const TablaComprobaciones& ComprobacionesB6();
