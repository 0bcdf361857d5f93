#pragma once
// What the rows of the transient pipe calculations share: the thickness
// result, the temperature ratio of a fluid cooling (or warming) towards the
// ambient, a checked exponential and the mass of fluid that fills a pipe.
#include <QString>

#include "shell/resultado_fila.h"

struct ResultadoEspesorTransitorio : ResultadoFila {
  double De = 0;      // outer diameter of the insulation, m, before any rounding
  double Exacto = 0;  // mm
  int Estandar = 0;   // mm
};

// The standard thickness is never below this (mm), whatever the product.
inline constexpr double kEspesorMinimoTransitorio = 30;

inline const QString kTextoTemperaturaFinalFuera = QStringLiteral(
    "La temperatura final debe estar comprendida entre la temperatura ambiente y la inicial.");

// Whether TF lies strictly between TA and TI: only then can a fluid starting
// at TI reach it on its way to the ambient.
bool TemperaturaFinalEntre(double TI, double TF, double TA);

// ln((TI − TA) / (TF − TA)), above 0 for a final temperature strictly
// between; raises ErrorEjecucion for any other (no logarithm of a ratio that
// is not above 1 is ever taken as an answer), 6 when the ratio rounds to 1.
double LogaritmoRelacion(double TI, double TF, double TA);

// The failure of a thickness row that raised error. Once the thickness itself
// is being worked out (enEspesor), an overflow means a layer too thick for any
// number: no solution, as the other windows say it, not a run-time error.
ResultadoFila FalloEspesorTransitorio(const ErrorEjecucion& error, bool enEspesor);

// e^x; raises ErrorEjecucion 6 when it overflows.
double Exponencial(double x);

// The failure of a row whose final temperature cannot be reached.
ResultadoFila FalloTemperaturaFinal();

// The mass in kg of fluid that fills a pipe: the diameter typed (mm, or
// inches when the unit text is not "mm") taken as that of the fluid column,
// the length in m and the density in kg/m³. Infinite when the boxes hold
// numbers too large for it: the callers tell that apart.
double MasaTuberiaLlena(double calibre, const QString& unidad, double longitud, double densidad);
