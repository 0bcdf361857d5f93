#pragma once
// B7: the insulation thickness for which a fluid at rest in a vessel cools
// (or warms) by no more than a given drop in a given time.
//
// The drop fixes the overall conductance UA the vessel may have. For a
// surface coefficient He, the thickness is the smallest e >= 0 with
// A(e) / (1/He + 1/Hi + e/λ) = UA, the area growing with the insulation; He
// depends on the surface temperature, which the shared solver settles. Every
// search is bounded: a conductance no thickness reaches is "no solution",
// never a loop.
#include <QString>
#include <functional>
#include <optional>

#include "engine/calculos_equipos.h"
#include "engine/motor_comun.h"
#include "equipment_transient/vasija.h"
#include "shell/resultado_fila.h"

struct EntradaB7 : EntradaVasija {
  double Tiempo = 0;  // h
  double Caida = 0;   // allowed drop, degrees
};

struct ResultadoEspesorVasija : ResultadoFila {
  double Espesor = 0;       // m, exact; 0 when the bare vessel already keeps within the drop
  int EspesorEstandar = 0;  // mm, the next multiple of 10
  EstadoVasija Estado;
};

// The surface reached the ambient temperature, where no coefficient exists:
// "Temperatura no válida" under "Error calculando He", error icon, no focus.
inline ResultadoFila FalloTemperaturaNoValida() {
  ResultadoFila r =
      ResultadoFila::DatosNoValidos(kTextoTemperaturaNoValida, QString(), kTituloErrorHe);
  r.Icono = kIconoError;
  return r;
}

// The thickness's label: "###,##0" and " mm ".
QString TextoEspesorB7(double milimetros);

// The largest thickness a search considers, m.
inline constexpr double kEspesorMaximoVasija = 10;

// The overall conductance (W/K) that lets the fluid change by exactly the drop
// in the time: k·ρ·V·cp / 3.6 with k = -ln(1 - drop/|TI - TA|) / t per hour.
double ConductanciaRequerida(const EntradaB7& e);

// The thickness (m) that gives the conductance with the film resistance c
// (1/He + 1/Hi), the smallest where more than one does; below 0 where the bare
// vessel keeps more than within it (the thickness formula's negative value);
// nothing when no thickness up to kEspesorMaximoVasija reaches it.
std::optional<double> EspesorParaConductancia(const Vasija& v, double conductancia, double c,
                                              double lambda);

// One row: fila 0 the product's conductivity, 1 with the maker's allowance,
// 2 the product's conductivity with the user's percentage (which moves only
// the surface temperature). alPasar, when given, runs once per pass of the
// search and stops it by returning false (the caller has said why; the row
// fails as FalloFila::Motor). Where the search settles with the bare vessel
// within the drop the row shows 0 mm; a surface that settles nowhere, or only
// at the edge of where a thickness up to kEspesorMaximoVasija gives the
// conductance, is FalloFila::SinSolucion. A search settled at 60 ºC or warmer
// is finished at 60 ºC (the sphere: warmer), the thickness worked out once
// more there for the U of the settled thickness's area.
ResultadoEspesorVasija CalcularEspesorB7(CalculosEquipos& clc, const EntradaB7& e, int fila,
                                         double porcentajePerdidas, EtiquetaLanda* landa,
                                         const std::function<bool()>& alPasar = {});
