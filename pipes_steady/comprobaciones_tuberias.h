#pragma once
// The input checks of the pipe windows, each in its window's order.
#include "shell/comprobaciones.h"

// What every pipe window checks of its diameter.
namespace comprobar_tuberia {
// No unit is chosen in cboUnidad.
Comprobacion Unidad();
// The diameter box is blank.
Comprobacion FaltaDiametro();
// No insulation product is named in the list, while the diameter is not a
// given one of 0 or below: for such a pipe the narrowing leaves no product,
// and the window refuses the diameter itself.
Comprobacion FaltaAislamientoSalvoDiametro();
// The box is given and its number is below 0 (0 itself passes).
Comprobacion NegativoSiDado(const QString& control, const QString& mensaje);
// The inner diameter (txtCalibre in cboUnidad's unit) is not smaller than the
// outer (txtCalibreE in cboUnidadE's), both given and above 0. Judged only by
// the calculation: while the user is still typing them it would get in the way.
Comprobacion InteriorNoMenorQueExterior();
}  // namespace comprobar_tuberia

const TablaComprobaciones& ComprobacionesA1();
const TablaComprobaciones& ComprobacionesA2();
// A3's table, which the losses-for-a-given-thickness window runs unchanged.
const TablaComprobaciones& ComprobacionesA3();
// A3's table with a negative diameter refused, and no product asked for a
// diameter of 0 (the row refuses it).
const TablaComprobaciones& ComprobacionesA4();
const TablaComprobaciones& ComprobacionesA6();
