// A single pipe heat-flow evaluation is the yardstick the iterative
// calculations are measured against.
#include <benchmark/benchmark.h>

#include "engine/calculos_tuberias.h"

namespace {

// An EtiquetaLanda that only passes the text's size to DoNotOptimize, so the cost of building the
// text is still timed.
class EtiquetaMuda : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override { benchmark::DoNotOptimize(texto.size()); }
};

// One fixed pipe, with diameter and thickness given in metres or millimetres to match the units
// flag later passed to the calculations: 114.3 mm is 0.1143 m and 50 mm is 0.05 m.
CalculosTuberias TuberiaCargada(bool metros, std::int32_t situacion) {
  CalculosTuberias c;
  c.Limpiar(false);
  c.Situacion = situacion;
  c.Orientacion = 0;
  c.Velocidad = 5;
  c.TemperaturaI(180);
  c.TemperaturaA(20);
  c.TemperaturaSE(45);
  c.Epsilon(0.9);
  c.Di(metros ? 0.1143 : 114.3);
  c.Espesor(metros ? 0.05 : 50);
  c.Hi = 0;
  c.Lambda = 0.045;
  c.He = 9.5;
  return c;
}

void BM_CalcularHe(benchmark::State& state) {
  const bool metros = state.range(0) != 0;
  // The metres case also switches the situation from 0 to 1, giving the two registered cases
  // below.
  CalculosTuberias c = TuberiaCargada(metros, metros ? 1 : 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.CalcularHe(metros));
  }
}
// 0: still air, millimetres; 1: wind, metres.
BENCHMARK(BM_CalcularHe)->Arg(0)->Arg(1);

void BM_CalcularLambda(benchmark::State& state) {
  const bool pintar = state.range(0) != 0;
  CalculosTuberias c = TuberiaCargada(true, 1);
  EtiquetaMuda etiqueta;
  for (auto _ : state) {
    // The last argument is the range flag, which decides whether the label text is produced as
    // well.
    c.CalcularLambda(0.25, 5e-10, true, &etiqueta, true, pintar);
    benchmark::DoNotOptimize(c.Lambda);
  }
}
// 0: the value alone; 1: with the label text.
BENCHMARK(BM_CalcularLambda)->Arg(0)->Arg(1);

void BM_CalcularQl(benchmark::State& state) {
  const bool metros = state.range(0) != 0;
  // Because c is const, every iteration evaluates the same unchanged pipe.
  const CalculosTuberias c = TuberiaCargada(metros, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.CalcularQl(metros));
  }
}
// 0 means millimetres and 1 means metres, both with situation 1.
BENCHMARK(BM_CalcularQl)->Arg(0)->Arg(1);

}  // namespace
