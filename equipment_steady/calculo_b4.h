#pragma once
// B4: the heat flux through a flat wall insulated with a given thickness
// (W/m², negative for gains). The surface temperature is found by the shared
// solver with the conductivity taken once, at the mean of the fluid
// temperature and 60 ºC; an insulated surface that settles above 60 ºC is
// reported with the surface coefficient at 60 ºC.
#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"

struct EntradaB4 : EntradaPared {
  double Espesor = 0;  // mm
};

struct ResultadoFlujoB4 : ResultadoFila {
  double Flujo = 0;                  // W/m²
  double TemperaturaSuperficie = 0;  // ºC, as converged
  double Lambda = 0;
  double He = 0;  // at the surface temperature the flux was reported with
  int Pasadas = 0;
};

// One row (ConAjuste: with the maker's allowance). A fluid at the ambient
// temperature loses nothing: the flux is 0. landa (may be null) receives the
// conductivity text.
ResultadoFlujoB4 CalcularPerdidasB4(CalculosEquipos& clc, const EntradaB4& e, bool ConAjuste,
                                    EtiquetaLanda* landa);

// The user's row: row 2's flux raised by the user's percentage, which is
// checked first.
ResultadoFlujoB4 FlujoUsuarioB4(double flujoFila2, double z);
