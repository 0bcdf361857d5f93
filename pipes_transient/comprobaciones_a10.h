#pragma once
// The input checks of A10, in its window's order.
#include "shell/comprobaciones.h"

const TablaComprobaciones& ComprobacionesA10();
