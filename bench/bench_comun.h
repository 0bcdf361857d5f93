#pragma once
// The yardstick every calculation is measured against: one pipe heat-flow
// evaluation of the engine (CalcularQl), timed in the same run as the
// calculation so that the ratio holds whatever the machine's speed or load.
//
// A calculation's benchmark hands one whole calculation, as "&Calcular" runs
// it, to MedirCalculo:
//
//   void BM_CalculoXn(benchmark::State& state) {
//     EntradaXn e = ...;  // the typical inputs
//     CalculosTuberias clc;
//     bench::MedirCalculo(state, [&] { ...row 1, row 2... });
//   }
//   BENCHMARK(BM_CalculoXn);
//
// and gets the counters "x_CalcularQl" (its cost in heat-flow evaluations)
// and "objetivo" (1 when within kVecesCalcularQlMaximo, else 0).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"

namespace bench {

// A whole calculation costs at most this many heat-flow evaluations.
inline constexpr double kVecesCalcularQlMaximo = 50;

// Rock wool on a painted cladding, a 100 mm pipe at 200 ºC in a 20 ºC room.
inline constexpr double kA = 0.2744;
inline constexpr double kB = 2.224e-7;

inline CalculosTuberias MotorDeReferencia() {
  CalculosTuberias clc;
  clc.Di(100);
  clc.Espesor(40);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  return clc;
}

// Nanoseconds of one heat-flow evaluation, measured now.
inline double NanosegundosCalcularQl() {
  CalculosTuberias clc = MotorDeReferencia();
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

// Runs one whole calculation per iteration and reports its cost in
// heat-flow evaluations, the yardstick timed right after.
template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  const double porCalculo = t.count() / static_cast<double>(state.iterations());
  const double veces = porCalculo / NanosegundosCalcularQl();
  state.counters["x_CalcularQl"] = veces;
  state.counters["objetivo"] = veces <= kVecesCalcularQlMaximo ? 1 : 0;
}

}  // namespace bench
