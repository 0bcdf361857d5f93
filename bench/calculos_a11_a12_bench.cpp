// A11 and A12 as "&Calcular" runs them (engine reset, then each row), beside
// one heat-flow evaluation of the engine; the counter "x_CalcularQl" gives the
// ratio measured in the same run. A12's case with no solution (2 W/m at
// 300 ºC, 1 m deep) must be known in well under 10 ms: the time column gives it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_comun.h"
#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/calculo_a12.h"

namespace {

// Rock wool round a 100 mm pipe buried 1 m deep in soil of 1 W/(m·K).
using bench::kA;
using bench::kB;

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
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularFlujoA11(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularFlujoA11(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoA11);

void MedirA12(benchmark::State& state, const EntradaA12& e) {
  CalculosTuberias clc;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    pasadas = 0;
    for (int fila : {1, 2}) {
      const ResultadoA12 r = CalcularEspesorA12(clc, e, fila, nullptr);
      pasadas += r.Pasadas;
      benchmark::DoNotOptimize(r);
    }
  });
  // Evaluations of the balance in one calculation (both rows).
  state.counters["pasadas"] = pasadas;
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
