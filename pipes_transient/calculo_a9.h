#pragma once
// A9: the insulation thickness of a pipe full of a fluid at rest such that
// the fluid, starting at TI, reaches TF after the rest time, the ambient at
// TA. The fluid is one lumped heat capacity that exchanges heat with the
// ambient through the insulation layer alone, so the thickness follows in
// closed form.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"
#include "pipes_transient/calculo_transitorio.h"

struct EntradaA9 : EntradaTuberia {
  // Calibre and Unidad hold the inner diameter (the full-pipe mass only);
  // the outer diameter of the pipe is the base of the insulation.
  double CalibreE = 0;
  QString UnidadE;
  double TemperaturaF = 0;  // ºC
  double Tiempo = 0;        // h
  double Longitud = 0;      // m
  double Masa = 0;          // kg
  double Calor = 0;         // kJ/(kg·K)
};

// A thickness label of A9 (exact or standard): whole millimetres.
QString TextoEspesorA9(double espesor);
// The full-pipe mass as "Tubería llena >>" writes it.
QString TextoMasaA9(double masa);

// One row: 1 without additional losses, 2 with the maker's allowance, 3 with
// the allowance and the user's percentage held in the engine, which widens
// the outer diameter. The engine holds metres. landa (may be null) receives
// the conductivity text. Raises nothing.
ResultadoEspesorTransitorio CalcularEspesorA9(CalculosTuberias& clc, const EntradaA9& e, int fila,
                                              EtiquetaLanda* landa);
