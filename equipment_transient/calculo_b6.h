#pragma once
// B6: by how many degrees a fluid at rest in an insulated vessel cools in a
// given time. The surface temperature is found with the shared solver; the
// vessel loses heat through an overall conductance UA and the fluid follows
// the exponential cooling law.
#include <QString>

#include "engine/calculos_equipos.h"
#include "engine/motor_comun.h"
#include "equipment_transient/vasija.h"
#include "shell/resultado_fila.h"

struct EntradaB6 : EntradaVasija {
  double Tiempo = 0;  // h
};

struct ResultadoCaida : ResultadoFila {
  double Caida = 0;  // K, between 0 and TI - TA
  EstadoVasija Estado;
};

// The drop's label: "##0.#0" and " ºC ".
QString TextoCaidaB6(double caida);

// The overall conductance of the vessel, W/K, at the surface temperature the
// solver settles, with the row's losses percentage. The engine must be loaded
// and hold the row's conductivity. Fails with FalloFila::Motor when the
// surface coefficient cannot be taken (the caller tells the user), with
// SinSolucion when no surface temperature balances.
struct ResultadoConductancia : ResultadoFila {
  EstadoVasija Estado;
};
ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas);

// One row: fila 0 the product's conductivity, 1 with the maker's allowance,
// 2 the conductivity of row 2 (already in the engine) with the user's
// percentage. landa receives the conductivity text of rows 0 and 1.
ResultadoCaida CalcularCaidaB6(CalculosEquipos& clc, const EntradaB6& e, int fila,
                               double porcentajePerdidas, EtiquetaLanda* landa);
