#pragma once
// What the program does before it makes its main window: its name, the fonts
// the windows are designed with, and the real dialogs behind the services
// that windows call. Shared by the program's start and by the benchmark that
// times that start.
void PrepararPrograma();

// Makes the faces the windows are designed with available: what measures a
// window's texts needs them as the program has them.
void RegistrarFuentesDelPrograma();
