#pragma once
// Buried pipes. A11: the heat flow per metre and the outer surface temperature
// of an insulated pipe buried in the ground, for a given thickness; row 1 uses
// the product's conductivity, row 2 the conductivity raised by the maker's
// allowance. The model (insulation, optional surrounding box, soil) is shared
// with A12, which searches the thickness for required losses.
//
// Lengths in metres, conductivities in W/(m·K).
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

// The soil sees a box of equivalent diameter d as one of d × 1.073.
inline constexpr double kFactorCajeado = 1.073;

// Inverse hyperbolic cosine, ln(x + √(x² − 1)). Below 1 it has no value: error
// 5, raised explicitly because the square root of a negative number gives a NaN
// in floating point rather than failing. A rounding below 1 counts as 1.
double ArgCosh(double x);

// Whether the soil lies all round a diameter D (m) buried H m deep: 2H/D of
// at least 1, a rounding below counted as 1 (flush with the ground surface,
// where the soil adds no resistance).
bool RodeadaDeTerreno(double H, double D);

// The inputs both buried-pipe windows read.
struct EntradaEnterrada {
  double Calibre = 0;  // as typed
  QString Unidad;      // text of the chosen unit item ("mm" or "''")
  double TemperaturaI = 0;
  double TemperaturaST = 0;  // soil surface, ºC
  double Conductividad = 0;  // soil, W/(m·K)
  double Profundidad = 0;    // m, to the pipe's axis
  bool Cajeado = false;      // a box surrounds the pipe
  double DiEq = 0;           // mm, the box's equivalent diameter as typed
  double CondC = 0;          // the box's conductivity, W/(m·K)
  double A = 0;              // the product's conductivity coefficients
  double B = 0;
};

// The model of one row once the insulation's conductivity is known: the
// resistances per metre (m·K/W) at an outer diameter of the insulation.
struct ModeloEnterrado {
  double Di = 0;       // m
  double Lambda = 0;   // insulation
  double LambdaS = 0;  // soil
  double H = 0;        // m
  bool Cajeado = false;
  double Deq = 0;      // m, the box as the soil sees it (with a box)
  double LambdaC = 0;  // box; 0 adds no box resistance

  static ModeloEnterrado De(const CalculosTuberias& clc, const EntradaEnterrada& e);
  // Raise ErrorEjecucion where the formula has no value (error 5 for a soil
  // diameter beyond twice the depth, 11 for a zero conductivity).
  double Aislamiento(double De) const;
  double Caja(double De) const;
  double Terreno(double De) const;
  double Total(double De) const { return Aislamiento(De) + Caja(De) + Terreno(De); }
};

// The box's own check, made before anything is computed: with the box ticked
// its diameter and, unless conductividadCero, its conductivity must not read 0
// ("Faltan datos"). A conductivity of 0 admitted adds no resistance.
ResultadoFila ComprobarCajeado(const EntradaEnterrada& e, bool conductividadCero = false);

struct EntradaA11 : EntradaEnterrada {
  double Espesor = 0;  // mm
};

struct ResultadoA11 : ResultadoFila {
  double Flujo = 0;                  // W/m; negative when the fluid gains heat
  double TemperaturaSuperficie = 0;  // ºC, at the insulation's outer surface
};

// The two labels of a row as A11 shows them.
QString TextoFlujoA11(double flujo);
QString TextoTemperaturaA11(double temperatura);

// One row (fila2: with the maker's allowance). landa (may be null) receives the
// conductivity text. Raises nothing: a run-time error comes back as a failed row.
ResultadoA11 CalcularFlujoA11(CalculosTuberias& clc, const EntradaA11& e, bool fila2,
                              EtiquetaLanda* landa);
