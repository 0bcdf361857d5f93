#pragma once
// Registers A7, A8 and A9 with the registry of window kinds.
void RegistrarVentanasA7A9();
