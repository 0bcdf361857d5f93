#pragma once
// The user's accessory losses held in the pipe engine (written by the losses
// dialog or read from a calculation file), as the rows that scale a heat flow
// by them use them.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "shell/resultado_fila.h"

// A percentage, an equivalent length or counted valves and flanges (Tipo 1 to 3).
bool HayPerdidasUsuario(const CalculosTuberias& clc);

// The settings a row is about to use, checked: a file may hold values the
// dialog never lets through. A failed row with its message when one has no
// physical meaning; controlLongitud takes the focus for a pipe length that is
// not above 0 (the losses button, or the window's own length box).
ResultadoFila ComprobarPerdidasUsuario(
    const CalculosTuberias& clc, const QString& controlLongitud = QStringLiteral("cmdPerdidas"));

// The factor on the heat flow per metre: 1 / (1 - z / 100) for a percentage,
// 1 + Leq / Longitud for an equivalent length, LeqVDI2055 / Longitud + Susp + 1
// for counted fittings (Susp is stored in the engine). Metros gives the unit
// of the engine's Di. Only for settings that passed ComprobarPerdidasUsuario
// and are defined.
double FactorPerdidasUsuario(CalculosTuberias& clc, bool Metros);

// The losses required less the user's accessory losses, for the rows that
// seek a thickness: less the percentage, or over the factor of an equivalent
// length or of counted fittings; as required where none are defined.
double PerdidasSinUsuario(CalculosTuberias& clc, double perdidas, bool Metros);
