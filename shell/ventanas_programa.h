#pragma once
// Registers the calculation windows of every folder the program is built
// with. Only for executables that link all those folders (the program and the
// benchmark that times its start): the shell library itself does not.
// A folder that adds windows adds its registration here.
#include "equipment_steady/registro.h"
#include "pipes_steady/registro.h"
#include "pipes_transient/registro_a10.h"
#include "pipes_transient/registro_a7_a9.h"

inline void RegistrarVentanasDelPrograma() {
  RegistrarVentanasTuberiasEstacionarias();
  RegistrarVentanaA10();
  RegistrarVentanasEquiposEstacionarios();
  RegistrarVentanasA7A9();
}
