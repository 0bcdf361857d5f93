// B1, B2 and B4 as "&Calcular" runs them (engine reset, row 1, row 2), beside
// one heat-flow evaluation of the pipe engine. The counter "x_CalcularQl"
// gives each whole calculation's cost in heat-flow evaluations measured in
// the same run; B2's cycling case shows the cost of the solver's bisection.
#include "bench/bench_comun.h"
#include "equipment_steady/calculo_b1.h"
#include "equipment_steady/calculo_b2.h"
#include "equipment_steady/calculo_b4.h"

namespace {

// Rock wool on a painted cladding, a 2 m wall at 200 ºC in a 20 ºC room.
using bench::kA;
using bench::kB;
using bench::MedirCalculo;

template <class E>
E Pared() {
  E e;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Altura = 2;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  return e;
}

void BM_CalculoB1(benchmark::State& state) {
  auto e = Pared<EntradaB1>();
  e.TemperaturaSE = 40;
  CalculosEquipos clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorB1(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorB1(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoB1);

void BM_CalculoB2(benchmark::State& state) {
  auto e = Pared<EntradaB2>();
  e.Perdidas = static_cast<double>(state.range(0));
  CalculosEquipos clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorB2(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorB2(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoB2)->Arg(100)->Arg(20000);  // 20000 W/m² cycles by substitution

void BM_CalculoB4(benchmark::State& state) {
  auto e = Pared<EntradaB4>();
  e.Espesor = 50;
  CalculosEquipos clc;
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularPerdidasB4(clc, e, false, nullptr));
    benchmark::DoNotOptimize(CalcularPerdidasB4(clc, e, true, nullptr));
  });
}
BENCHMARK(BM_CalculoB4);

}  // namespace
