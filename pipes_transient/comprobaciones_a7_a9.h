#pragma once
// The input checks of A7, A8 and A9, each in its window's order.
#include "shell/comprobaciones.h"

const TablaComprobaciones& ComprobacionesA7();
const TablaComprobaciones& ComprobacionesA8();
const TablaComprobaciones& ComprobacionesA9();
