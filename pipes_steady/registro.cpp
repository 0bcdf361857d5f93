#include "pipes_steady/registro.h"

void RegistrarVentanasTuberiasEstacionarias() {}
