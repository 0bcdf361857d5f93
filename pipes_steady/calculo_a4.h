#pragma once
// A4: the heat lost per metre by a pipe insulated with a given thickness.
// Row 1 uses the product's conductivity, row 2 the conductivity raised by
// the maker's allowance, row 3 scales the flow by the user's accessory losses
// (counted fittings also raise the conductivity). Lengths are loaded into the
// engine in metres.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA4 : EntradaTuberia {
  double Espesor = 0;  // mm
};

struct ResultadoPerdidas : ResultadoFila {
  double Ql = 0;                      // W/m
  double TemperaturaSuperficie = 0;   // ºC, where the surface settled
  bool SinPerdidasDefinidas = false;  // row 3 asked for while the user defined no losses
  int Pasadas = 0;
};

inline constexpr double kToleranciaA4 = 0.9;  // ºC between two successive surface temperatures
inline constexpr int kMaxPasadasA4 = 100;

// The row's label as A4 shows it ("1 235 W/m ").
QString TextoPerdidasA4(double ql);

// One row (fila 0, 1 or 2). landa (may be null) receives the conductivity
// text, worked out once for a surface at 60 ºC. Raises nothing.
ResultadoPerdidas CalcularPerdidasA4(CalculosTuberias& clc, const EntradaA4& e, int fila,
                                     EtiquetaLanda* landa);
