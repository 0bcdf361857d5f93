#pragma once
// Registers the B7 and B8 windows with the registry of window kinds.
void RegistrarVentanasB7B8();
