#pragma once
// Check tables of the B7 and B8 windows, and the checks their rows make
// before computing. Only the sizes of the shape the list shows are checked:
// the hidden boxes of the other shapes may hold anything (saved files hold 0
// there). Every size, the specific heat and the thickness must be above 0,
// since the laws divide by them or take their roots; a size of 0 is refused
// by the row in B7 (every size) and B8 (the sphere's diameter), with their
// own words, and by the table otherwise.
#include "equipment_transient/vasija.h"
#include "shell/comprobaciones.h"
#include "shell/resultado_fila.h"

const TablaComprobaciones& ComprobacionesB7();
const TablaComprobaciones& ComprobacionesB8();

// What B7 and B8 check of a row before computing it: an insulation chosen
// ("Faltan datos") and, with "Suponer hi =", an inner coefficient above 0
// ("Datos no válidos"). Success when both hold.
ResultadoFila ComprobarFilaVasija(bool aislamientoElegido, bool hiSupuesto, double hi);

// B7's row before it computes: a size of the shape that reads 0 ("Faltan
// Datos", information icon, the size's box focused). Success when none does.
ResultadoFila ComprobarMedidasB7(const Vasija& v);

// B8's cooling row before it computes: a sphere's diameter that reads 0
// ("Debe indicar un diámetro válido.", "Faltan datos").
ResultadoFila ComprobarDiametroEsferaB8(const Vasija& v);
