#pragma once
// Check tables of the equipment windows, and the blocks they are made of so
// that every equipment window builds its own table from the same pieces.
// Each check reports its own icon (the windows set IconoPorComprobacion):
// range faults the error icon, missing entries the information icon.
#include "shell/comprobaciones.h"

namespace comprobar_equipo {
// "La velocidad del viento no es válida.": below 0 or above 300 (blank reads 0).
Comprobacion Viento();
// Fluid temperature -20 to 750 ºC (or the maximum given) and ambient -20 to
// 50 ºC when given, then each one missing.
void Temperaturas(TablaComprobaciones& t, double maximoFluido = 750);
// The wall's height while "Vertical" is chosen, or its two sides while
// "Horizontal" is: at most 25 m, above 0, given.
void AlturaYLados(TablaComprobaciones& t);
// "Debe indicar un aislamiento".
Comprobacion FaltaAislamiento();
// "Suponer hi =" with a value not above 0 (also when blanks are admitted).
Comprobacion HiNoValido();
}  // namespace comprobar_equipo

const TablaComprobaciones& ComprobacionesB1();
const TablaComprobaciones& ComprobacionesB2();
const TablaComprobaciones& ComprobacionesB4();
// The two-layer wall: both thicknesses 0 to 10000 mm when given, the first
// one and its product required, the second product only with a second
// thickness above 0.
const TablaComprobaciones& ComprobacionesB3();
