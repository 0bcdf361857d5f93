// A11 and A12 as "&Calcular" runs them (engine reset, then each row), beside
// one heat-flow evaluation of the engine; the counter "x_CalcularQl" gives the
// ratio measured in the same run. A12's case with no solution (2 W/m at
// 300 ºC, 1 m deep) must be known in well under 10 ms: the counter "ms" gives it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/calculo_a12.h"

namespace {

// Rock wool round a 100 mm pipe buried 1 m deep in soil of 1 W/(m·K).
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

// Nanoseconds of one heat-flow evaluation, measured now.
double NanosegundosCalcularQl() {
  CalculosTuberias clc = MotorDeReferencia();
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

// Runs one whole calculation per iteration and reports its cost in
// heat-flow evaluations and in milliseconds.
template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  const double porCalculo = t.count() / static_cast<double>(state.iterations());
  state.counters["x_CalcularQl"] = porCalculo / NanosegundosCalcularQl();
  state.counters["ms"] = porCalculo / 1e6;
}

template <class E>
E Enterrada(double temperaturaI) {
  E e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.TemperaturaI = temperaturaI;
  e.TemperaturaST = 10;
  e.Conductividad = 1;
  e.Profundidad = 1;
  e.A = kA;
  e.B = kB;
  return e;
}

void BM_CalculoA11(benchmark::State& state) {
  EntradaA11 e = Enterrada<EntradaA11>(80);
  e.Espesor = 50;
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularFlujoA11(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularFlujoA11(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA11);

void MedirA12(benchmark::State& state, const EntradaA12& e) {
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorA12(clc, e, 1, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorA12(clc, e, 2, nullptr));
  });
}

void BM_CalculoA12(benchmark::State& state) {
  EntradaA12 e = Enterrada<EntradaA12>(200);
  e.Perdidas = 40;
  MedirA12(state, e);
}
BENCHMARK(BM_CalculoA12);

// No thickness holds 2 W/m: both rows say so.
void BM_CalculoA12SinSolucion(benchmark::State& state) {
  EntradaA12 e = Enterrada<EntradaA12>(300);
  e.Perdidas = 2;
  MedirA12(state, e);
}
BENCHMARK(BM_CalculoA12SinSolucion);

}  // namespace
