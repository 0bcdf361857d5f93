#pragma once
// Registers the calculation windows of every folder the program is built
// with. Only for executables that link all those folders (the program and the
// benchmark that times its start): the shell library itself does not.
// A folder that adds windows adds its registration here.
#include "pipes_steady/registro.h"

inline void RegistrarVentanasDelPrograma() {
  RegistrarVentanasTuberiasEstacionarias();
}
