#pragma once
// B1: the insulation thickness at which the outer surface of a flat wall
// reaches a required temperature. A closed formula: the conductivity is taken
// at the mean of the fluid and the required surface temperature, the surface
// coefficient at the required surface temperature.
#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"

struct EntradaB1 : EntradaPared {
  double TemperaturaSE = 0;  // required surface temperature, ºC
};

// The exact thickness in mm for a surface coefficient he at the required
// surface temperature tse: the wall's resistance that lets through what the
// surface gives off, less the films (rInterior, m²·K/W), times lambda.
double EspesorExactoB1(double ti, double ta, double tse, double he, double rInterior,
                       double lambda);

// One row (ConAjuste: with the maker's allowance). A surface temperature
// equal to the ambient has no thickness (SinSolucion) unless the fluid is at
// that temperature too; then the ambient is taken 1 ºC up and the thickness
// is 0 with the inner film neglected. landa (may be null) receives the
// conductivity text. The rounded thickness is left in clc.Espesor (mm).
ResultadoEspesorEquipo CalcularEspesorB1(CalculosEquipos& clc, const EntradaB1& e, bool ConAjuste,
                                         EtiquetaLanda* landa);
