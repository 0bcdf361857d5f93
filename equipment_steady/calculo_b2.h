#pragma once
// B2: the insulation thickness at which the heat flux through a flat wall
// equals a required value (W/m², negative for gains). The surface temperature
// that gives off that flux is found by the shared solver; the thickness then
// follows from a closed formula with the surface coefficient at that
// temperature, or at 60 ºC when the surface would be at 60 ºC or hotter.
#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"

struct EntradaB2 : EntradaPared {
  double Perdidas = 0;            // W/m², as typed
  bool IncluyenPerdidas = false;  // "Sí": the flux includes the user's percentage z
  double PorcentajeUsuario = 0;   // the engine's z
};

// A surface this hot or hotter is sized with the coefficient at this temperature.
inline constexpr double kTopeSuperficieB2 = 60;  // ºC

// The wind speed B2 gives the engine: never below 2.5 m/s.
inline double VelocidadB2(double velocidad) {
  return velocidad > 2.5 ? velocidad : 2.5;
}

// The flux the wall itself must let through: the typed flux, less the
// user's percentage when it is included.
double PerdidasRequeridasB2(const EntradaB2& e);

// The exact thickness in mm that lets through the flux q (W/m²) for a
// surface coefficient he and an inner film resistance rInterior.
double EspesorExactoB2(double ti, double ta, double q, double he, double rInterior, double lambda);

struct ResultadoEspesorB2 : ResultadoEspesorEquipo {
  double TemperaturaSuperficie = 0;  // ºC, where the surface gives off the flux
  int Pasadas = 0;
};

// Said when the required flux is 0 (checked before anything else).
inline const QString kTextoFaltanPerdidasB2 =
    QStringLiteral("Debe indicar las pérdidas por accesorios.");

// One row (ConAjuste: with the maker's allowance, unused when the user's
// losses are included, so that both rows agree). The user's percentage is
// checked first when included. landa (may be null) receives the
// conductivity text. The rounded thickness is left in clc.Espesor (mm).
ResultadoEspesorB2 CalcularEspesorB2(CalculosEquipos& clc, const EntradaB2& e, bool ConAjuste,
                                     EtiquetaLanda* landa);

// The search's far end: a temperature on the fluid's side of the ambient at
// which the surface already gives off more than the flux (or the fluid
// temperature when that is far enough). Leaves the engine's surface
// temperature changed.
double ExtremoSuperficieB2(CalculosEquipos& clc, double perdidas);
