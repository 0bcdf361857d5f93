// A1, A2 and A3 as "&Calcular" runs them (engine reset, row 1, row 2), beside
// one heat-flow evaluation of the engine; the counter "x_CalcularQl" gives the
// ratio measured in the same run (bench_comun.h).
#include "bench/bench_comun.h"
#include "pipes_steady/calculo_a1.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/calculo_a3.h"

namespace {

using bench::kA;
using bench::kB;
using bench::MedirCalculo;

// The yardstick on its own: the engine state MotorDeReferencia sets up, which MedirCalculo also
// divides by, so its time per iteration is what one unit of x_CalcularQl costs on this machine.
void BM_CalcularQl(benchmark::State& state) {
  CalculosTuberias clc = bench::MotorDeReferencia();
  for (auto _ : state) benchmark::DoNotOptimize(clc.CalcularQl(false));
}
BENCHMARK(BM_CalcularQl);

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
  // Each iteration resets the engine, then runs row 1 (false) and row 2 (true), so every timed run
  // is one whole calculation starting from the same state.
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorA1(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorA1(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA1);

// Same pipe, air and minimum thickness as A1, but its target is losses of 60 in place of a 40 ºC
// surface.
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

// Unlike A1 and A2, A3 is given the thickness (40 mm) and no target or minimum.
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
