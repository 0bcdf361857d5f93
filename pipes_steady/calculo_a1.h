#pragma once
// A1: the insulation thickness at which the outer surface of a pipe reaches
// a required temperature. Row 1 uses the product's conductivity, row 2 the
// conductivity raised by the maker's allowance.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA1 : EntradaTuberia {
  QString TextoTemperaturaI;  // read strictly by the row's own check
  double TemperaturaS = 0;    // required surface temperature
};

// The wind speed the engine gets: never less than 2 m/s, inside a building too.
inline double VelocidadA1(double velocidad) {
  return velocidad > 2 ? velocidad : 2;
}

// The row's own checks: a required surface temperature that reads 0, and one
// above the fluid temperature (read strictly: a fluid temperature that is not
// a number is a run-time error).
ResultadoFila ComprobarA1(const EntradaA1& e);

// The two thickness labels of a row as A1 shows them.
QString TextoExactoA1(double exacto);
QString TextoEstandarA1(int estandar);

// One row; landa (may be null) receives the conductivity text.
ResultadoEspesor CalcularEspesorA1(CalculosTuberias& clc, const EntradaA1& e, bool ConPerdidas,
                                   EtiquetaLanda* landa);
