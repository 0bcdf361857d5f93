#pragma once
// What the program does before it makes its main window: its name and icon,
// Qt's own texts in Spanish, the fonts the windows are designed with, and the
// real dialogs behind the services that windows call. Shared by the program's
// start and by the benchmark that times that start.
#include <QString>

void PrepararPrograma();

// Makes the faces the windows are designed with available: what measures a
// window's texts needs them as the program has them.
void RegistrarFuentesDelPrograma();

// Qt's own texts (the text boxes' context menus, the standard dialogs) in
// Spanish, from the catalogue "qtbase_es" in `carpeta` (Qt's translations
// folder unless told). False when it is not there: those texts stay English.
bool InstalarTraduccionesQt(const QString& carpeta = QString());

// Every window, dialogs and minimised child windows included, shows the
// program's icon.
void InstalarIconoPrograma();
