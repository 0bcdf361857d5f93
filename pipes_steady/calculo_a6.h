#pragma once
// A6: how much the temperature of a fluid changes while it flows through an
// insulated pipe of given length. Row 1 settles the outer surface
// temperature; rows 2 (the maker's allowance) and 3 (the user's accessory
// losses) take the surface at the ambient temperature, with no outer surface
// resistance. The outlet follows the exponential law of a fluid approaching
// the ambient temperature along the pipe. Lengths are loaded in metres.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA6 : EntradaTuberia {
  double Espesor = 0;   // mm
  double Longitud = 0;  // m
  double Caudal = 0;    // mass flow, kg/h
  double Calor = 0;     // specific heat, kJ/(kg·K)
};

struct ResultadoCambio : ResultadoFila {
  double Cambio = 0;            // ºC, inlet minus outlet: positive when the fluid cools
  double TemperaturaFinal = 0;  // ºC at the outlet
  double Ql = 0;                // W/m the row's law used
  double TemperaturaSuperficie = 0;
  bool SinPerdidasDefinidas = false;  // row 3 asked for while the user defined no losses
  int Pasadas = 0;
};

inline constexpr double kToleranciaA6 = 0.01;  // ºC between two successive surface temperatures
inline constexpr int kMaxPasadasA6 = 200;

// The row's label as A6 shows it ("12,35 ºC ").
QString TextoCambioA6(double cambio);

// The outlet temperature of a fluid entering at TI into a pipe of length L
// (m) that loses Q W/m while it is at TI, m kg/h of specific heat cp kJ/(kg·K):
// TA + (TI - TA) x exp(-U x 3.6 / (m x cp) x L) with U = Q / (TI - TA).
// Raises ErrorEjecucion 11 for TI = TA or m x cp = 0.
double TemperaturaFinalA6(double TI, double TA, double Q, double L, double m, double cp);

// One row (fila 0, 1 or 2). landa (may be null) receives the conductivity
// text of the surface the row settled on. Raises nothing.
ResultadoCambio CalcularCambioTemperaturaA6(CalculosTuberias& clc, const EntradaA6& e, int fila,
                                            EtiquetaLanda* landa);
