#pragma once
// B3: the steady temperatures through a wall of one or two insulation
// layers: the inner surface T1, the interface T2 (two layers) and the outer
// surface T3. Each layer's conductivity is taken at the mean of its two
// faces, with the maker's allowance, and the outer coefficient at T3.
//
// Worked on a copy of the inputs, so nothing the window does while it runs
// can change them: the outer surface is settled by the shared solver, and
// for each outer surface the interface by the same solver; both loops are
// bounded.
#include "engine/calculos_equipos.h"
#include "shell/resultado_fila.h"

struct EntradaB3 {
  double Espesor1 = 0;    // m
  double Espesor2 = 0;    // m; 0: one layer
  double A1 = 0, B1 = 0;  // conductivity coefficients of each layer's product
  double A2 = 0, B2 = 0;
};

struct PerfilB3 : ResultadoFila {
  double T1 = 0, T2 = 0, T3 = 0;    // ºC
  double Lambda1 = 0, Lambda2 = 0;  // W/(m·K)
  double He = 0;                    // W/(m²·K)
  double Flujo = 0;                 // W/m², from the fluid to the air
  int Pasadas = 0;                  // evaluations of the outer surface
};

inline constexpr double kToleranciaB3 = 0.1;  // ºC

// The profile for the engine as the window loaded it (fluid and ambient
// temperatures, inner coefficient, emissivity, height, situation,
// orientation, wind). A fluid at the ambient temperature gives a flat
// profile at once; a surface coefficient of 0, or no balance, fails the
// calculation (FalloFila::SinSolucion); arithmetic faults fail it as
// FalloFila::Ejecucion. The engine keeps the final T3 as its surface
// temperature, λ1 as its conductivity and he.
PerfilB3 CalcularPerfilB3(CalculosEquipos& clc, const EntradaB3& e);
