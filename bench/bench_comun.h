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
// and "guarda" (1 when within kVecesCalcularQlGuarda, else 0): a record, and
// a guard against a slower algorithm, not a figure to squeeze.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/calculos_tuberias.h"

namespace bench {

// A whole calculation that costs more heat-flow evaluations than this has
// met a slower algorithm: about one and a half times the slowest as written
// (B7 on a prism, some 110), so that one taking twice as long reads 0.
inline constexpr double kVecesCalcularQlGuarda = 160;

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

// Nanoseconds per call of `f`, the fastest of several batches of `veces`
// calls: other processes only ever make a batch slower.
template <class F>
double NanosegundosPorLlamada(F&& f, int veces) {
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < veces; ++i) f();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / veces;
}

// The cost of one call of `calculo` in heat-flow evaluations: batches of the
// two taken in turn, so both meet the machine in the same state, and each
// side's fastest batch compared.
template <class F>
double VecesCalcularQl(F& calculo) {
  constexpr int kRondas = 15;
  constexpr int kCalculos = 200;
  constexpr int kEvaluaciones = 20000;
  CalculosTuberias clc = MotorDeReferencia();
  double calculoNs = std::numeric_limits<double>::infinity();
  double qlNs = std::numeric_limits<double>::infinity();
  for (int r = 0; r < kRondas; ++r) {
    calculoNs = std::min(calculoNs, NanosegundosPorLlamada(calculo, kCalculos));
    qlNs = std::min(qlNs,
                    NanosegundosPorLlamada([&] { benchmark::DoNotOptimize(clc.CalcularQl(false)); },
                                           kEvaluaciones));
  }
  return calculoNs / qlNs;
}

// Times one whole calculation per iteration, then reports its cost in
// heat-flow evaluations.
template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  for (auto _ : state) calculo();
  const double veces = VecesCalcularQl(calculo);
  state.counters["x_CalcularQl"] = veces;
  state.counters["guarda"] = veces <= kVecesCalcularQlGuarda ? 1 : 0;
}

}  // namespace bench
