#pragma once
// Registers the B6 window with the registry of window kinds.
void RegistrarVentanaB6();
