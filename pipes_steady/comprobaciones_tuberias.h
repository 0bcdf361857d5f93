#pragma once
// The input checks of the pipe windows, each in its window's order.
#include "shell/comprobaciones.h"

const TablaComprobaciones& ComprobacionesA1();
const TablaComprobaciones& ComprobacionesA2();
// A3's table, which the losses-for-a-given-thickness window runs unchanged.
const TablaComprobaciones& ComprobacionesA3();
// A3's table with a negative diameter refused.
const TablaComprobaciones& ComprobacionesA4();
const TablaComprobaciones& ComprobacionesA6();
