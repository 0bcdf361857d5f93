#pragma once
// The input checks of the buried-pipe windows, each in its window's order.
// Beyond what must be typed, they refuse the inputs that have no physical
// answer before anything is computed: a diameter, soil conductivity, depth or
// required loss not above 0, a box smaller than the pipe it holds or of
// negative conductivity, and a depth at which the pipe reaches the ground
// surface (twice the depth not beyond the insulated pipe in A11, the bare
// pipe in A12).
#include "shell/comprobaciones.h"

const TablaComprobaciones& ComprobacionesA11();
const TablaComprobaciones& ComprobacionesA12();
