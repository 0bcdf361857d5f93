// B7 and B8 as "&Calcular" runs them (engine reset, rows 1 and 2), beside one
// heat-flow evaluation of the pipe engine. The counter "x_CalcularQl" gives
// each whole calculation's cost in heat-flow evaluations measured in the same
// run. B7's no-solution case (no thickness gives the drop) must stay under
// 10 ms; the time column shows where it stands.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_comun.h"
#include "engine/calculos_tuberias.h"
#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/calculo_b8.h"

namespace {

// Rock wool on a painted cladding.
using bench::kA;
using bench::kB;

Vasija Forma_(Forma f) {
  Vasija v;
  v.forma = f;
  v.Altura = 3;
  v.Lado1 = 1;
  v.Lado2 = 2;
  v.Diametro = 2;
  v.Vertical = true;
  return v;
}

template <class E>
E Agua(Forma f) {
  E e;
  e.vasija = Forma_(f);
  e.TemperaturaI = 80;
  e.TemperaturaA = 20;
  e.Densidad = 1000;
  e.Calor = 4.18;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  return e;
}

void BM_CalculoB7(benchmark::State& state) {
  auto e = Agua<EntradaB7>(static_cast<Forma>(state.range(0)));
  e.Tiempo = 10;
  e.Caida = 10;
  CalculosEquipos clc;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    const ResultadoEspesorVasija r0 = CalcularEspesorB7(clc, e, 0, 0, nullptr);
    const ResultadoEspesorVasija r1 = CalcularEspesorB7(clc, e, 1, 0, nullptr);
    benchmark::DoNotOptimize(r0);
    benchmark::DoNotOptimize(r1);
    pasadas = r0.Estado.Pasadas + r1.Estado.Pasadas;
  });
  state.counters["pasadas"] = pasadas;
}
BENCHMARK(BM_CalculoB7)->Arg(0)->Arg(1)->Arg(2);

// No thickness lets so little heat out of so small a vessel: one row, as the
// window gives up after it.
void BM_CalculoB7SinSolucion(benchmark::State& state) {
  auto e = Agua<EntradaB7>(Forma::Prisma);
  e.vasija.Altura = 1;
  e.TemperaturaI = 30;
  e.TemperaturaA = 0;
  e.Caida = 1;
  e.Tiempo = 100;
  CalculosEquipos clc;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
    benchmark::DoNotOptimize(r);
    pasadas = r.Estado.Pasadas;
  });
  state.counters["pasadas"] = pasadas;
}
BENCHMARK(BM_CalculoB7SinSolucion)->Unit(benchmark::kMillisecond);

void BM_CalculoB8(benchmark::State& state) {
  auto e = Agua<EntradaB8>(static_cast<Forma>(state.range(0)));
  e.TemperaturaA = -10;
  e.TemperaturaC = 0;
  e.Espesor = 50;
  e.DensidadSolida = 900;
  e.Latente = 320;
  e.Porcentaje = 30;
  CalculosEquipos clc;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    const ResultadoTiemposB8 r0 = CalcularTiemposB8(clc, e, 0, 0, nullptr);
    const ResultadoTiemposB8 r1 = CalcularTiemposB8(clc, e, 1, 0, nullptr);
    benchmark::DoNotOptimize(r0);
    benchmark::DoNotOptimize(r1);
    pasadas = r0.Pasadas + r1.Pasadas;
  });
  state.counters["pasadas"] = pasadas;
}
BENCHMARK(BM_CalculoB8)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
