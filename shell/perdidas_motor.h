#pragma once
// The user's losses an engine holds, as plain values for the calculation
// file, and back: the file code knows no engine, the windows put what it read
// into their own.
#include <optional>

#include "services/core/archivo_calculo.h"
#include "services/ui/servicios_ventana.h"

// The engine's losses block: the whole block of a pipe engine, the percentage
// of a wall engine; none without an engine.
std::optional<ArchivoCalculo::PerdidasCalculo> PerdidasDelMotor(const MotorCalculo& motor);
// Writes the block into the engine (a wall engine takes the percentage only).
void PonerPerdidasEnMotor(const ArchivoCalculo::PerdidasCalculo& perdidas, const MotorCalculo& motor);
