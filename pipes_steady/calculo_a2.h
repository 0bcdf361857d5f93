#pragma once
// A2: the insulation thickness at which a pipe loses a required heat flow per
// metre, the outer surface taken at 60 ºC. Row 1 uses the product's
// conductivity, row 2 the conductivity raised by the maker's allowance.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA2 : EntradaTuberia {
  double Perdidas = 0;    // required W/m as typed
  bool Incluyen = false;  // the required losses include the user's accessory losses
};

struct ResultadoEspesor : ResultadoFila {
  double Exacto = 0;  // mm
  int Estandar = 0;   // mm
  int Pasadas = 0;    // evaluations of the balance by the outer-diameter search
};

// The two thickness labels of a row as A2 shows them.
QString TextoExactoA2(double exacto);
QString TextoEstandarA2(int estandar);

// The row's own check, made before anything is computed: diameters below
// one inch are refused.
ResultadoFila ComprobarA2(const EntradaA2& e);

// One row. landa (may be null) receives the conductivity text. Raises
// nothing: a run-time error comes back as a failed row.
ResultadoEspesor CalcularEspesorA2(CalculosTuberias& clc, const EntradaA2& e, bool fila2,
                                   EtiquetaLanda* landa);
