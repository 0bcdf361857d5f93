// B3 as "&Calcular" runs it (engine reset, inputs loaded, the whole profile),
// beside one heat-flow evaluation of the pipe engine. The counter
// "x_CalcularQl" gives each profile's cost in heat-flow evaluations measured
// in the same run: one layer, two layers, and the single layer on reflective
// cladding whose surface settles only through the solver's bisection.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "equipment_steady/calculo_b3.h"

namespace {

CalculosTuberias ReferenciaB3() {
  CalculosTuberias clc;
  clc.Di(100);
  clc.Espesor(40);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  return clc;
}

void BM_CalcularQl_B3(benchmark::State& state) {
  CalculosTuberias clc = ReferenciaB3();
  for (auto _ : state) benchmark::DoNotOptimize(clc.CalcularQl(false));
}
BENCHMARK(BM_CalcularQl_B3);

double NanosegundosQlB3() {
  CalculosTuberias clc = ReferenciaB3();
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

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
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularB3(clc, d));
  }
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  state.counters["x_CalcularQl"] =
      t.count() / static_cast<double>(state.iterations()) / NanosegundosQlB3();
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
