#pragma once
// B8: the hours a liquid at rest in an insulated vessel takes to cool from
// its initial temperature to the temperature at which it starts to freeze,
// and the hours until a share of it has frozen. Both use one steady flux
// through the insulation, taken at the end of the cooling, over the outer
// exchange area; the liquid's volume is taken on the inner sizes.
#include <QString>

#include "engine/calculos_equipos.h"
#include "engine/motor_comun.h"
#include "equipment_transient/vasija.h"
#include "shell/resultado_fila.h"

struct EntradaB8 : EntradaVasija {
  double TemperaturaC = 0;    // freezing starts, ºC
  double DensidadSolida = 0;  // of the frozen liquid, kg/m³
  double Latente = 0;         // latent heat, kJ/kg
  double Porcentaje = 0;      // share to freeze, %
};

struct ResultadoTiemposB8 : ResultadoFila {
  double HorasEnfriamiento = 0;
  double HorasCongelacion = 0;       // after the cooling; 0 when no share freezes
  double AreaIntercambio = 0;        // m²
  double Volumen = 0;                // m³
  double Flujo = 0;                  // W/m² through the insulation at the end of the cooling
  double TemperaturaSuperficie = 0;  // ºC, where that flux leaves the surface (He is taken there)
  int Pasadas = 0;                   // of the surface search
};

inline const QString kTituloLogaritmoNoValido = QStringLiteral("Logaritmo no válido");
inline const QString kTextoSinSolucionB8 = QStringLiteral(
    "No se puede encontrar ninguna solución para los parámetros indicados. Por favor, revise sus "
    "valores.");

// A time's label: "###,##0.##" and " h ".
QString TextoHorasB8(double horas);

// Whether the liquid, moving from TI towards the air at TA, meets Tc on the
// way (or starts at it): cooling (TA < Tc <= TI) or warming (TI <= Tc < TA).
bool TemperaturasValidasB8(double TI, double Tc, double TA);

// One row: fila 0 the product's conductivity, 1 with the maker's allowance,
// 2 the product's conductivity with the user's percentage. Temperatures out
// of that order fail with the "Logaritmo no válido" message and no control to
// focus; a negative time (a warming liquid asked to freeze) is no solution.
// The conductivity is taken for a surface at 0 ºC; the engine's He is taken
// at the surface the steady flux settles (by the pass that settles it, within
// the search's tolerance of it), never at the air's temperature.
ResultadoTiemposB8 CalcularTiemposB8(CalculosEquipos& clc, const EntradaB8& e, int fila,
                                     double porcentajePerdidas, EtiquetaLanda* landa);
