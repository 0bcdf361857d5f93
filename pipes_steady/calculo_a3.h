#pragma once
// A3: the temperature of the outer surface of a pipe insulated with a given
// thickness. Row 1 uses the product's conductivity, row 2 the conductivity
// raised by the maker's allowance.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

struct EntradaA3 : EntradaTuberia {
  double Espesor = 0;  // mm
};

struct ResultadoTemperatura : ResultadoFila {
  double Temperatura = 0;  // ºC
  int Pasadas = 0;
};

// The row's label as A3 shows it.
QString TextoTemperaturaA3(double temperatura);

inline constexpr double kToleranciaTemperatura = 0.09;  // ºC
inline constexpr int kMaxPasadasTemperatura = 100;

// The thickness box read as a number: a "." is taken as the decimal
// separator where the system's separator is ",".
double LeerEspesorA3(const QString& texto);

// One row: the surface temperature iterated from 60 ºC, the conductivity
// worked out again for each new surface temperature, until two successive
// values agree within 0.09 ºC. landa (may be null) receives the
// conductivity text of each pass.
ResultadoTemperatura CalcularTemperaturaSuperficialA3(CalculosTuberias& clc, const EntradaA3& e,
                                                      bool ConPerdidas, EtiquetaLanda* landa);
