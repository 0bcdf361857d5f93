#pragma once
// B6: by how many degrees a fluid at rest in an insulated vessel cools in a
// given time. The surface temperature is found with the shared solver; the
// vessel loses heat through an overall conductance UA and the fluid follows
// the exponential cooling law.
#include <QString>

#include "engine/calculos_equipos.h"
#include "engine/motor_comun.h"
#include "equipment_transient/vasija.h"
#include "shell/resultado_fila.h"

struct EntradaB6 {
  Vasija vasija;
  double TemperaturaI = 0;  // ºC
  double TemperaturaA = 0;  // ºC
  double Densidad = 0;      // kg/m³
  double Calor = 0;         // specific heat, kJ/(kg·K)
  double Tiempo = 0;        // h
  double Espesor = 0;       // mm
  bool Exterior = false;
  double Velocidad = 0;  // m/s as typed
  double Epsilon = 0;    // of the cladding
  double Hi = 0;         // W/(m²·K); 0 leaves the inner film out
  double A = 0;          // the product's conductivity coefficients
  double B = 0;
};

// What one row of a vessel calculation leaves besides its figure.
struct EstadoVasija {
  double FlujoCalor = 0;             // W/m² (prism) or W (cylinder, sphere), with the row's losses
  double AreaIntercambio = 0;        // m², prism
  double UA = 0;                     // W/K
  double TemperaturaSuperficie = 0;  // ºC, as the row ends
  int Pasadas = 0;
};

struct ResultadoCaida : ResultadoFila {
  double Caida = 0;  // K, between 0 and TI - TA
  EstadoVasija Estado;
};

// The surface coefficient failed because the surface reached the ambient
// temperature: shown as "Temperatura no válida" under this title.
inline const QString kTituloErrorHe = QStringLiteral("Error calculando He");
inline const QString kTextoTemperaturaNoValida = QStringLiteral("Temperatura no válida");

// The drop's label: "##0.#0" and " ºC ".
QString TextoCaidaB6(double caida);

// Loads the engine for a row as the vessel windows do: temperatures, wind
// (at least 2.5 m/s), thickness in metres, situation, sizes, emissivity and
// the inner coefficient; the surface starts at 60 ºC.
void CargarMotorVasija(CalculosEquipos& clc, const EntradaB6& e);

// The overall conductance of the vessel, W/K, at the surface temperature the
// solver settles, with the row's losses percentage. The engine must be loaded
// and hold the row's conductivity. Fails with FalloFila::Motor when the
// surface coefficient cannot be taken (the caller tells the user), with
// SinSolucion when no surface temperature balances.
struct ResultadoConductancia : ResultadoFila {
  EstadoVasija Estado;
};
ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas);

// One row: fila 0 the product's conductivity, 1 with the maker's allowance,
// 2 the conductivity of row 2 (already in the engine) with the user's
// percentage. landa receives the conductivity text of rows 0 and 1.
ResultadoCaida CalcularCaidaB6(CalculosEquipos& clc, const EntradaB6& e, int fila,
                               double porcentajePerdidas, EtiquetaLanda* landa);
