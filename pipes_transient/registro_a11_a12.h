#pragma once
// Registers the buried-pipe windows (A11, A12) with the registry of window kinds.
void RegistrarVentanasA11A12();
