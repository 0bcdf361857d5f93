// B6 as "&Calcular" runs it (engine reset, rows 1, 2 and 3 with 25 %) for
// each shape, beside one heat-flow evaluation of the pipe engine. The counter
// "x_CalcularQl" gives each whole calculation's cost in heat-flow evaluations
// measured in the same run; the prism that cycles by substitution shows the
// cost of the solver's bisection.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/bench_comun.h"
#include "engine/calculos_tuberias.h"
#include "equipment_transient/calculo_b6.h"

namespace {

// Rock wool on a painted cladding, water at 80 ºC in a 20 ºC room for 10 h.
using bench::kA;
using bench::kB;

EntradaB6 Vasija_(Forma forma) {
  EntradaB6 e;
  e.vasija.forma = forma;
  e.vasija.Altura = 3;
  e.vasija.Lado1 = 1;
  e.vasija.Lado2 = 2;
  e.vasija.Diametro = 1;
  e.vasija.Vertical = true;
  e.vasija.Base = true;
  e.TemperaturaI = 80;
  e.TemperaturaA = 20;
  e.Densidad = 1000;
  e.Calor = 4.18;
  e.Espesor = 50;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  e.Tiempo = 10;
  return e;
}

void Medir(benchmark::State& state, const EntradaB6& e) {
  CalculosEquipos clc;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    pasadas = 0;
    for (int fila = 0; fila < 3; ++fila) {
      const ResultadoCaida r = CalcularCaidaB6(clc, e, fila, fila == 2 ? 25 : 0, nullptr);
      pasadas += r.Estado.Pasadas;
      benchmark::DoNotOptimize(r);
    }
  });
  // The surface passes of one whole calculation, its three rows together.
  state.counters["pasadas"] = pasadas;
}

void BM_CalculoB6(benchmark::State& state) {
  Medir(state, Vasija_(static_cast<Forma>(state.range(0))));
}
BENCHMARK(BM_CalculoB6)->Arg(0)->Arg(1)->Arg(2);  // prism, cylinder, sphere

// Fluid 25 ºC, air 0 ºC, 20 mm, a polished cladding, a 1 m high prism: the
// coefficient's change of form makes the substitution cycle.
void BM_CalculoB6_PrismaQueCicla(benchmark::State& state) {
  EntradaB6 e = Vasija_(Forma::Prisma);
  e.TemperaturaI = 25;
  e.TemperaturaA = 0;
  e.Espesor = 20;
  e.Epsilon = 0.05;
  e.vasija.Altura = 1;
  e.vasija.Base = false;
  // λ 0.04 at the mean of the fluid and the 60 ºC start.
  e.A = 0.04 * 1000 / std::pow(42.5 + 273.15, 0.81);
  e.B = 0;
  Medir(state, e);
}
BENCHMARK(BM_CalculoB6_PrismaQueCicla);

}  // namespace
