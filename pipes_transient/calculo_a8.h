#pragma once
// A8: how many degrees a fluid at rest in a pipe cools (or warms) during a
// resting time, through a given insulation thickness or, with thickness 0,
// through the bare pipe wall. Row 1 uses the product's conductivity, row 2 the
// conductivity raised by the maker's allowance.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA8 : EntradaTuberia {
  double Espesor = 0;   // mm
  double Longitud = 0;  // m
  double Tiempo = 0;    // h
  double Masa = 0;      // kg
  double Calor = 0;     // kJ/(kg·K)
};

struct ResultadoCaidaA8 : ResultadoFila {
  double Caida = 0;  // ºC, TI minus the final temperature: below 0 for a warming
};

// The row's label as A8 shows it.
QString TextoCaidaA8(double caida);

// The full-pipe mass as "Tubería Llena" writes it, and the same mass read
// back, which the mass check compares with: both round alike.
QString TextoMasaA8(double masa);
double MasaRedondeadaA8(double masa);

// The drop through the insulation: the fluid's exponential approach to the
// ambient with the linear transmittance of the layer alone. Never beyond the
// difference from the ambient, however long the time.
double CaidaConAislamientoA8(double Ul, const EntradaA8& e);
// The drop of a bare pipe: the initial heat flow held for the whole time,
// capped at the difference from the ambient in either direction.
double CaidaSinAislamientoA8(double Ql, const EntradaA8& e);

// One row. The engine holds metres. landa (may be null) receives the
// conductivity text. A failure of the engine's surface coefficient comes back
// as FalloFila::Motor (the engine has told the user), one of the drop laws as
// a message of its own (FalloFila::Datos), any other run-time error as
// FalloFila::Ejecucion.
ResultadoCaidaA8 CalcularCaidaA8(CalculosTuberias& clc, const EntradaA8& e, bool Real,
                                 EtiquetaLanda* landa);
