#pragma once
// B3: the steady temperatures through a wall of one or two insulation
// layers: the inner surface T1, the interface T2 (two layers) and the outer
// surface T3. Each layer's conductivity is taken at the mean of its two
// faces, with the maker's allowance, and the outer coefficient at T3.
//
// Worked on a copy of the inputs, so nothing the window does while it runs
// can change them: the outer surface is settled by the shared solver, the
// interface moving along with it (further settled by the same solver while
// it moves more than the surface), and a pass settles the profile only when
// both its surface and its interface lie within the tolerance of those it
// started from; every loop is bounded.
#include <QString>
#include <optional>

#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"
#include "shell/resultado_fila.h"

struct EntradaB3 {
  double Espesor1 = 0;    // m
  double Espesor2 = 0;    // m; 0: one layer
  double A1 = 0, B1 = 0;  // conductivity coefficients of each layer's product
  double A2 = 0, B2 = 0;
};

struct PerfilB3 : ResultadoFila {
  double T1 = 0, T2 = 0, T3 = 0;    // ºC
  double Lambda1 = 0, Lambda2 = 0;  // W/(m·K)
  double He = 0;                    // W/(m²·K)
  double Flujo = 0;                 // W/m², from the fluid to the air
  int Pasadas = 0;                  // evaluations of the outer surface
};

inline constexpr double kToleranciaB3 = 0.1;  // ºC

// The profile for the engine as the window loaded it (fluid and ambient
// temperatures, inner coefficient, emissivity, height, situation,
// orientation, wind). A fluid at the ambient temperature gives a flat
// profile at once; a surface coefficient of 0, or no balance, fails the
// calculation (FalloFila::SinSolucion); arithmetic faults fail it as
// FalloFila::Ejecucion. The engine keeps the final T3 as its surface
// temperature, λ1 as its conductivity and he. A conductivity that is not
// above 0 at the profile fails it with a message naming the layer's list.
PerfilB3 CalcularPerfilB3(CalculosEquipos& clc, const EntradaB3& e);

// The window's inputs as read once when "&Calcular" is pressed: the wall
// (Pared.A and Pared.B are the first layer's product), the thicknesses in mm
// and the second layer's product. The calculation reads nothing else.
struct DatosB3 {
  EntradaPared Pared;
  double Espesor1 = 0;  // mm
  double Espesor2 = 0;  // mm; 0 or less: one layer
  double A2 = 0, B2 = 0;
};

// Loads the engine from the inputs (orientation, situation, wind as typed,
// temperatures, height, assumed hi, emissivity, first thickness) and works
// out the profile.
PerfilB3 CalcularB3(CalculosEquipos& clc, const DatosB3& d);

// ---------------------------------------------------------------- labels

// The interface and outer surface temperatures the conductivity labels may
// use: none between calculations (0 ºC is a temperature like any other).
struct CarasB3 {
  std::optional<double> T2, T3;  // ºC
};

// The face temperature each conductivity label is shown for: the computed
// one when there is one, otherwise a provisional one from the fluid (TI) and
// ambient (TA) temperatures as typed. espesor2: the second thickness, mm.
double TemperaturaLanda1B3(double TI, double TA, double espesor2, const CarasB3& caras);
double TemperaturaLanda2B3(double TI, double TA, const CarasB3& caras);

// " = 0,046 W/(m·K) para una temperatura superficial de 20 ºC": the plain
// conductivity (no allowance) of the product A, B at the mean of TI and the
// face temperature. " = 0" when the conductivity cannot be taken.
QString TextoLandaB3(double A, double B, double TI, double temperatura);

// "96 ºC ", "1.234 ºC ", "-5 ºC ".
QString TextoTemperaturaB3(double t);
