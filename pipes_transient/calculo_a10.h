#pragma once
// A10: how long a liquid standing in an insulated pipe takes to cool down to
// the temperature at which it starts to freeze, and how long until a given
// percentage of it has frozen. Row 1 uses the product's conductivity, row 2
// the conductivity raised by the maker's allowance, row 3 the product's
// conductivity with the heat flows raised by the user's losses percentage.
//
// Every length is loaded into the engine in metres.
#include <QString>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"

// The inputs of one row. Calibre and Unidad (of EntradaTuberia) are the inner
// diameter of the pipe.
struct EntradaA10 : EntradaTuberia {
  double CalibreE = 0;        // outer diameter of the pipe, as typed
  QString UnidadE;            // its unit item's text
  double Espesor = 0;         // mm
  double TemperaturaCon = 0;  // ºC, where the phase change starts
  double Densidad = 0;        // kg/m³ of the liquid
  double Calor = 0;           // kJ/(kg·K)
  double Porcentaje = 0;      // % of the liquid whose freezing is timed; 0: none
  double DensidadSolido = 0;  // kg/m³ of the frozen fluid
  double Latente = 0;         // kJ/kg
  double Longitud = 0;        // m
};

enum class FilaA10 { SinPerdidas = 1, Norvik = 2, Usuario = 3 };

struct ResultadoTiemposA10 : ResultadoFila {
  double Enfriamiento = 0;  // h, down to the phase-change temperature
  double Congelacion = 0;   // h from the start until the percentage has frozen; 0 without one
  double TemperaturaSuperficie = 0;  // ºC the row's heat flow belongs to (at most 60)
  double Ql = 0;                     // W/m while cooling, losses included
  double Qf = 0;                     // W/m while freezing, losses included
  int Pasadas = 0;
};

inline constexpr double kToleranciaTemperaturaA10 = 1e-5;  // ºC
inline constexpr int kMaxPasadasTemperaturaA10 = 100;
// The engine never works with a slower wind than this (m/s).
inline constexpr double kVelocidadMinimaA10 = 2.5;

// The pieces of the calculation, SI units, diameters in metres.
// Cooling time in hours from TI down to Tc for a linear transmittance U in W/(m·K).
double TiempoEnfriamiento(double Di, double Calor, double Densidad, double U, double TI, double TA,
                          double Tc);
// Hours to freeze the percentage of the liquid at the heat flow Qf (W/m).
double TiempoCongelacion(double Di, double DensidadSolido, double Latente, double Qf,
                         double Porcentaje);

// One row. The surface temperature is iterated from 60 ºC with the
// conductivity of a surface at 60 ºC; a surface that settles above 60 ºC is
// taken at 60 ºC. Failures come back in the result (engine, no solution,
// run-time error, the user's losses of row 3).
ResultadoTiemposA10 CalcularTiemposA10(CalculosTuberias& clc, const EntradaA10& e, FilaA10 fila);

// The conductivity label after row 1: the product's conductivity for the
// surface temperature held in the engine, worded for the mean temperature.
void PintarLandaA10(CalculosTuberias& clc, const EntradaA10& e, EtiquetaLanda* landa);

// A time as the result labels show it.
QString TextoTiempoA10(double horas);
