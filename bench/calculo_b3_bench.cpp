// B3 as "&Calcular" runs it (engine reset, inputs loaded, the whole profile),
// beside one heat-flow evaluation of the pipe engine. The counter
// "x_CalcularQl" gives each profile's cost in heat-flow evaluations measured
// in the same run: one layer, two layers, and the single layer on reflective
// cladding whose still-air coefficient changes form at the answer, so that
// only the solver's bracket settles it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_comun.h"
#include "engine/calculos_tuberias.h"
#include "equipment_steady/calculo_b3.h"

namespace {

// Rock wool then calcium silicate on a 2 m wall at 200 ºC in a 20 ºC room.
DatosB3 ParedB3(double espesor2) {
  DatosB3 d;
  d.Pared.TemperaturaI = 200;
  d.Pared.TemperaturaA = 20;
  d.Pared.Altura = 2;
  d.Pared.Epsilon = 0.9;
  d.Pared.A = 0.2744;
  d.Pared.B = 2.224e-7;
  d.Espesor1 = 50;
  d.Espesor2 = espesor2;
  d.A2 = 0.4278;
  d.B2 = 8.399e-9;
  return d;
}

void MedirB3(benchmark::State& state, const DatosB3& d) {
  CalculosEquipos clc;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularB3(clc, d));
  });
}

void BM_CalculoB3_UnaCapa(benchmark::State& state) {
  MedirB3(state, ParedB3(0));
}
BENCHMARK(BM_CalculoB3_UnaCapa);

void BM_CalculoB3_DosCapas(benchmark::State& state) {
  MedirB3(state, ParedB3(40));
}
BENCHMARK(BM_CalculoB3_DosCapas);

// Fluid 25 ºC, air 20 ºC, polished cladding: the still-air coefficient cycles.
void BM_CalculoB3_CicloDeConveccion(benchmark::State& state) {
  DatosB3 d = ParedB3(0);
  d.Pared.TemperaturaI = 25;
  d.Pared.Epsilon = 0.05;
  MedirB3(state, d);
}
BENCHMARK(BM_CalculoB3_CicloDeConveccion);

}  // namespace
