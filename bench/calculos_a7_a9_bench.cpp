// A7, A8 and A9 as "&Calcular" runs them (engine reset, then every row),
// beside one heat-flow evaluation of the engine measured in the same run: the
// counter "x_CalcularQl" gives each whole calculation's cost in heat-flow
// evaluations. All three are closed forms: a few evaluations each.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a7.h"
#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/calculo_a9.h"

namespace {

// Rock wool on a painted cladding.
constexpr double kA = 0.2744;
constexpr double kB = 2.224e-7;

double NanosegundosCalcularQl() {
  CalculosTuberias clc;
  clc.Di(100);
  clc.Espesor(40);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  const double porCalculo = t.count() / static_cast<double>(state.iterations());
  state.counters["x_CalcularQl"] = porCalculo / NanosegundosCalcularQl();
}

void BM_CalculoA7(benchmark::State& state) {
  EntradaA7 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.TemperaturaI = 80;
  e.TemperaturaF = 70;
  e.TemperaturaA = 20;
  e.Longitud = 500;
  e.Caudal = 1000;
  e.Calor = 4.18;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  CalculosTuberias clc;
  clc.Tipo = 1;
  clc.z = 10;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    for (int fila = 1; fila <= 3; ++fila)
      benchmark::DoNotOptimize(CalcularEspesorA7(clc, e, fila, nullptr));
  });
}
BENCHMARK(BM_CalculoA7);

// The bare pipe, whose rows evaluate the engine's surface coefficient.
void BM_CalculoA8(benchmark::State& state) {
  EntradaA8 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.Espesor = 0;
  e.Longitud = 10;
  e.Tiempo = 10;
  e.Masa = 78.5;
  e.Calor = 4.18;
  e.TemperaturaI = 80;
  e.TemperaturaA = 20;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  CalculosTuberias clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularCaidaA8(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularCaidaA8(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA8);

void BM_CalculoA9(benchmark::State& state) {
  EntradaA9 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.CalibreE = 114.3;
  e.UnidadE = QStringLiteral("mm");
  e.TemperaturaI = 80;
  e.TemperaturaF = 60;
  e.TemperaturaA = 20;
  e.Tiempo = 10;
  e.Longitud = 1;
  e.Masa = 10;
  e.Calor = 4.18;
  e.A = kA;
  e.B = kB;
  CalculosTuberias clc;
  clc.z = 10;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    for (int fila = 1; fila <= 3; ++fila)
      benchmark::DoNotOptimize(CalcularEspesorA9(clc, e, fila, nullptr));
  });
}
BENCHMARK(BM_CalculoA9);

}  // namespace
