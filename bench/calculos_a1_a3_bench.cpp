// A1, A2 and A3 as "&Calcular" runs them (engine reset, row 1, row 2), beside
// one heat-flow evaluation of the engine. Target: each whole calculation costs
// at most 50 heat-flow evaluations; the counter "x_CalcularQl" gives the
// ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a1.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/calculo_a3.h"

namespace {

// Rock wool on a painted cladding, a 100 mm pipe at 200 ºC in a 20 ºC room.
constexpr double kA = 0.2744;
constexpr double kB = 2.224e-7;

CalculosTuberias MotorDeReferencia() {
  CalculosTuberias clc;
  clc.Di(100);
  clc.Espesor(40);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  return clc;
}

void BM_CalcularQl(benchmark::State& state) {
  CalculosTuberias clc = MotorDeReferencia();
  for (auto _ : state) benchmark::DoNotOptimize(clc.CalcularQl(false));
}
BENCHMARK(BM_CalcularQl);

// Nanoseconds of one heat-flow evaluation, measured now.
double NanosegundosCalcularQl() {
  CalculosTuberias clc = MotorDeReferencia();
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

// Runs one whole calculation per iteration and reports its cost in heat-flow evaluations.
template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  const double porCalculo = t.count() / static_cast<double>(state.iterations());
  state.counters["x_CalcularQl"] = porCalculo / NanosegundosCalcularQl();
}

void BM_CalculoA1(benchmark::State& state) {
  EntradaA1 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.Epsilon = 0.9;
  e.TemperaturaI = 200;
  e.TextoTemperaturaI = QStringLiteral("200");
  e.TemperaturaA = 20;
  e.TemperaturaS = 40;
  e.A = kA;
  e.B = kB;
  e.EspesorMinimo = 30;
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorA1(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorA1(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA1);

void BM_CalculoA2(benchmark::State& state) {
  EntradaA2 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.Epsilon = 0.9;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Perdidas = 60;
  e.A = kA;
  e.B = kB;
  e.EspesorMinimo = 30;
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorA2(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorA2(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA2);

void BM_CalculoA3(benchmark::State& state) {
  EntradaA3 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Espesor = 40;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularTemperaturaSuperficialA3(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularTemperaturaSuperficialA3(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA3);

}  // namespace
