/*
 * Times CalcularEspesorB7 on one fixed vessel whose shape comes from range(0), with shapes 0 and 2
 * registered.
 */
#include <benchmark/benchmark.h>
#include "bench/bench_comun.h"
#include "equipment_transient/calculo_b7.h"
namespace {
void BM_ZZB7Fijo(benchmark::State& state) {
  EntradaB7 e;
  e.vasija.forma = static_cast<Forma>(state.range(0));
  e.vasija.Altura = 3; e.vasija.Lado1 = 1; e.vasija.Lado2 = 2; e.vasija.Diametro = 2; e.vasija.Vertical = true;
  e.TemperaturaI = 80; e.TemperaturaA = 20; e.Densidad = 1000; e.Calor = 4.18; e.Epsilon = 0.9;
  e.A = bench::kA; e.B = bench::kB; e.Tiempo = 10; e.Caida = 10;
  CalculosEquipos clc; clc.Limpiar(false);
  MemoriaB7 m;
  // Two untimed calls, with third argument 0 and then 1, come first, so the loop times only
  // repeated calls against the state they leave in clc and m.
  CalcularEspesorB7(clc, e, 0, 0, nullptr, {}, &m);
  CalcularEspesorB7(clc, e, 1, 0, nullptr, {}, &m);
  for (auto _ : state) {
    auto r = CalcularEspesorB7(clc, e, 1, 0, nullptr, {}, &m);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ZZB7Fijo)->Arg(0)->Arg(2);
}
