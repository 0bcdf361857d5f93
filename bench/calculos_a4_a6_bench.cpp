// A4 and A6 as "&Calcular" runs them (engine reset, rows 1 to 3 with the
// user's losses as a percentage), beside one heat-flow evaluation of the
// engine (bench_comun.h); the counter "x_CalcularQl" gives the ratio measured
// in the same run.
#include "bench/bench_comun.h"
#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/calculo_a6.h"

namespace {

// Rock wool on a painted cladding, a 100 mm pipe at 200 ºC in a 20 ºC room, 40 mm thick.
using bench::kA;
using bench::kB;
using bench::MedirCalculo;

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
  MedirCalculo(state, [&] {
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
  MedirCalculo(state, [&] {
    clc.Limpiar(false);
    for (int fila = 0; fila < 3; ++fila)
      benchmark::DoNotOptimize(CalcularCambioTemperaturaA6(clc, e, fila, nullptr));
  });
}
BENCHMARK(BM_CalculoA6);

}  // namespace
