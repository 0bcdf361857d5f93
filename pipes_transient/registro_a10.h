#pragma once
// Registers the cooling and freezing times window with the registry of window kinds.
void RegistrarVentanaA10();
