#pragma once
// Registers the calculation windows of every folder the program is built
// with. Only for executables that link all those folders (the program, the
// benchmark that times its start and the tests that go through every kind):
// the folders below the program do not. A folder that adds windows adds its
// registration here.
#include "equipment_steady/registro.h"
#include "equipment_transient/registro_b6.h"
#include "equipment_transient/registro_b7_b8.h"
#include "pipes_steady/registro.h"
#include "pipes_transient/registro_a10.h"
#include "pipes_transient/registro_a11_a12.h"
#include "pipes_transient/registro_a7_a9.h"

inline void RegistrarVentanasDelPrograma() {
  RegistrarVentanasTuberiasEstacionarias();
  RegistrarVentanasA7A9();
  RegistrarVentanaA10();
  RegistrarVentanasA11A12();
  RegistrarVentanasEquiposEstacionarios();
  RegistrarVentanaB6();
  RegistrarVentanasB7B8();
}
