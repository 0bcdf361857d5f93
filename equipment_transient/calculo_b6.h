#pragma once
// B6: by how many degrees a fluid at rest in an insulated vessel cools in a
// given time. The surface temperature is found with the shared solver; the
// vessel loses heat through an overall conductance UA and the fluid follows
// the exponential cooling law.
#include <QString>
#include <array>
#include <cmath>

#include "engine/calculos_equipos.h"
#include "engine/motor_comun.h"
#include "engine/valor_compartido.h"
#include "equipment_transient/vasija.h"
#include "shell/resultado_fila.h"

struct EntradaB6 : EntradaVasija {
  double Tiempo = 0;  // h
};

struct ResultadoCaida : ResultadoFila {
  double Caida = 0;  // K, between 0 and TI - TA
  EstadoVasija Estado;
};

// The drop's label: "##0.#0" and " ºC ".
QString TextoCaidaB6(double caida);

// What the rows of one "&Calcular" share, made afresh for each: the
// coefficients the latest surface search worked out (the next row, another
// conductivity on the same vessel, starts its search where they put its
// answer, or between the two passes its answer lay between), the
// conductivity with the maker's allowance, and the latest row's flow before
// the user's percentage (a row whose balance reads the same, row 3 after
// row 2, takes it).
struct MemoriaB6 {
  struct Pasada {
    double Temperatura = 0;
    double Coeficiente = 0;
  };
  // The vessel and engine the latest search read, and its last passes, the
  // latest last.
  MemoriaVasija::Clave Clave{};
  std::array<Pasada, 3> Pasadas{};
  int NumeroPasadas = 0;
  // The coefficient's derivatives at the latest of them.
  DerivadasCoeficiente Derivadas{std::nan(""), std::nan(""), std::nan(""), std::nan("")};
  // Where that search settled between two passes narrower than its
  // tolerance (the balance jumps there rather than crosses zero): the pass
  // below, whose next value was warmer, and the pass above.
  bool HayTramo = false;
  std::array<CoeficienteConocido, 2> Tramo{};

  // That row's flow (W/m² for the prism, W otherwise) before the
  // percentage, and what it left in the engine.
  bool HayFlujo = false;
  double Flujo = 0;
  double Area = 0;
  double TemperaturaSuperficie = 0;
  double MotorTemperaturaSE = 0;
  double MotorHe = 0;

  // The products' law as row 1 took it (row 2 adds the allowance to it), and
  // the conductivity with the maker's allowance (rows 2 and 3), each with what
  // it read: the product and the temperatures it is taken between.
  ValorCompartido<4> Ley;
  ValorCompartido<4> Lambda;

  RaizCubicaCercana Raiz;  // the convection's cube roots, from row to row
};

// The overall conductance of the vessel, W/K, at the surface temperature the
// solver settles, with the row's losses percentage. The engine must be loaded
// and hold the row's conductivity. Fails with FalloFila::Motor when the
// surface coefficient cannot be taken (the caller tells the user), with
// SinSolucion when no surface temperature balances.
struct ResultadoConductancia : ResultadoFila {
  EstadoVasija Estado;
};
// memoria (may be null) is the calculation's.
ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas, MemoriaB6* memoria = nullptr);

// One row: fila 0 the product's conductivity, 1 with the maker's allowance,
// 2 the conductivity of row 2 (already in the engine) with the user's
// percentage. landa receives the conductivity text of rows 0 and 1.
// memoria (may be null) is the calculation's: row 3 takes row 2's flow,
// row 2's search starts where row 1's passes put its answer.
ResultadoCaida CalcularCaidaB6(CalculosEquipos& clc, const EntradaB6& e, int fila,
                               double porcentajePerdidas, EtiquetaLanda* landa,
                               MemoriaB6* memoria = nullptr);
