#pragma once
// Check tables of the B7 and B8 windows, and the checks their rows make
// before computing. Only the sizes of the shape the list shows are checked:
// the hidden boxes of the other shapes may hold anything (saved files hold 0
// there). Every size, the specific heat and the thickness must be above 0,
// since the laws divide by them or take their roots.
#include "shell/comprobaciones.h"
#include "shell/resultado_fila.h"

const TablaComprobaciones& ComprobacionesB7();
const TablaComprobaciones& ComprobacionesB8();

// What B7 and B8 check of a row before computing it: an insulation chosen
// ("Faltan datos") and, with "Suponer hi =", an inner coefficient above 0
// ("Datos no válidos"). Success when both hold.
ResultadoFila ComprobarFilaVasija(bool aislamientoElegido, bool hiSupuesto, double hi);
