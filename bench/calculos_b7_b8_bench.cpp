// B7 and B8 as "&Calcular" runs them (engine reset, rows 1 and 2), beside one
// heat-flow evaluation of the pipe engine. The counter "x_CalcularQl" gives
// each whole calculation's cost in heat-flow evaluations measured in the same
// run. B7's no-solution case (no thickness gives the drop) must stay under
// 10 ms; its counter "ms" shows where it stands.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/calculo_b8.h"

namespace {

// Rock wool on a painted cladding.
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

void BM_CalcularQl_Vasijas(benchmark::State& state) {
  CalculosTuberias clc = MotorDeReferencia();
  for (auto _ : state) benchmark::DoNotOptimize(clc.CalcularQl(false));
}
BENCHMARK(BM_CalcularQl_Vasijas);

double NanosegundosCalcularQl() {
  static const double ns = [] {
    CalculosTuberias clc = MotorDeReferencia();
    constexpr int kVeces = 1000000;
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kVeces; ++i) benchmark::DoNotOptimize(clc.CalcularQl(false));
    const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
    return t.count() / kVeces;
  }();
  return ns;
}

template <class F>
void MedirCalculo(benchmark::State& state, F calculo) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) calculo();
  const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - inicio;
  const double porVez = t.count() / static_cast<double>(state.iterations());
  state.counters["x_CalcularQl"] = porVez / NanosegundosCalcularQl();
  state.counters["ms"] = porVez / 1e6;
}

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
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorB7(clc, e, 0, 0, nullptr));
    benchmark::DoNotOptimize(CalcularEspesorB7(clc, e, 1, 0, nullptr));
  });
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
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularEspesorB7(clc, e, 0, 0, nullptr));
  });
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
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    benchmark::DoNotOptimize(CalcularTiemposB8(clc, e, 0, 0, nullptr));
    benchmark::DoNotOptimize(CalcularTiemposB8(clc, e, 1, 0, nullptr));
  });
}
BENCHMARK(BM_CalculoB8)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
