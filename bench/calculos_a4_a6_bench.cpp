// A4 and A6 as "&Calcular" runs them (engine reset, rows 1 to 3 with the
// user's losses as a percentage), beside one heat-flow evaluation of the
// engine in metres. Target: each whole calculation costs at most 50
// heat-flow evaluations; the counter "x_CalcularQl" gives the ratio measured
// in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/calculo_a6.h"

namespace {

// Rock wool on a painted cladding, a 100 mm pipe at 200 ºC in a 20 ºC room, 40 mm thick.
constexpr double kA = 0.2744;
constexpr double kB = 2.224e-7;

CalculosTuberias MotorEnMetros() {
  CalculosTuberias clc;
  clc.Di(0.1);
  clc.Espesor(0.04);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  return clc;
}

void BM_CalcularQlMetros(benchmark::State& state) {
  CalculosTuberias clc = MotorEnMetros();
  for (auto _ : state) benchmark::DoNotOptimize(clc.CalcularQl(true));
}
BENCHMARK(BM_CalcularQlMetros);

double NanosegundosQlMetros() {
  CalculosTuberias clc = MotorEnMetros();
  constexpr int kVeces = 1000000;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(true));
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  return t.count() / kVeces;
}

// One whole calculation per iteration, its cost reported in heat-flow evaluations.
template <class F>
void MedirEnEvaluacionesQl(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  state.counters["x_CalcularQl"] =
      t.count() / static_cast<double>(state.iterations()) / NanosegundosQlMetros();
}

template <class E>
E Entrada() {
  E e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.Epsilon = 0.9;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Espesor = 40;
  e.A = kA;
  e.B = kB;
  return e;
}

void UsuarioPorcentaje(CalculosTuberias& clc) {
  clc.Limpiar(true);
  clc.Tipo = 1;
  clc.z = 25;
}

void BM_CalculoA4(benchmark::State& state) {
  const EntradaA4 e = Entrada<EntradaA4>();
  CalculosTuberias clc;
  UsuarioPorcentaje(clc);
  MedirEnEvaluacionesQl(state, [&] {
    clc.Limpiar(false);
    for (int fila = 0; fila < 3; ++fila)
      benchmark::DoNotOptimize(CalcularPerdidasA4(clc, e, fila, nullptr));
  });
}
BENCHMARK(BM_CalculoA4);

void BM_CalculoA6(benchmark::State& state) {
  EntradaA6 e = Entrada<EntradaA6>();
  e.Longitud = 100;
  e.Caudal = 1000;
  e.Calor = 4.18;
  CalculosTuberias clc;
  UsuarioPorcentaje(clc);
  MedirEnEvaluacionesQl(state, [&] {
    clc.Limpiar(false);
    for (int fila = 0; fila < 3; ++fila)
      benchmark::DoNotOptimize(CalcularCambioTemperaturaA6(clc, e, fila, nullptr));
  });
}
BENCHMARK(BM_CalculoA6);

}  // namespace
