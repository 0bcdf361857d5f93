#pragma once
// Registers the calculation windows of this folder with the registry of window kinds.
void RegistrarVentanasEquiposEstacionarios();
