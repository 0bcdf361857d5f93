#pragma once
// A7: the insulation thickness with which a fluid flowing along a pipe goes
// from its initial to a required final temperature. The exact inverse of the
// temperature change along an insulated pipe with its surface at the ambient
// temperature: the fluid's exponential approach to the ambient, solved for the
// outer diameter of the insulation.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"
#include "pipes_transient/calculo_transitorio.h"

struct EntradaA7 : EntradaTuberia {
  double TemperaturaF = 0;  // required final temperature, ºC
  double Longitud = 0;      // m
  double Caudal = 0;        // mass flow, kg/h
  double Calor = 0;         // specific heat, kJ/(kg·K)
};

inline const QString kTextoDiametroNoValidoA7 =
    QStringLiteral("El diámetro indicado no es válido.");

// The two thickness labels of a row as A7 shows them.
QString TextoExactoA7(double exacto);
QString TextoEstandarA7(int estandar);

// One row: 1 without additional losses, 2 with the maker's allowance, 3 with
// the user's percentage (held in the engine, with the allowance only when the
// engine's losses are counted fittings). The engine holds metres. landa (may
// be null) receives the conductivity text. Raises nothing: a diameter not
// above 0, a run-time error, a final temperature out of reach or a thickness
// that no insulation gives come back as a failed row.
ResultadoEspesorTransitorio CalcularEspesorA7(CalculosTuberias& clc, const EntradaA7& e, int fila,
                                              EtiquetaLanda* landa);
