// A10 as "&Calcular" runs it (engine reset, the three rows sharing their
// surface searches), beside one heat-flow evaluation of the engine measured
// in the same run: the counter "x_CalcularQl" is the cost of the whole
// calculation in those evaluations.
#include "bench/bench_comun.h"
#include "pipes_transient/calculo_a10.h"

namespace {

// Water at 60 ºC in a 4'' pipe with 50 mm of rock wool, outdoors at -10 ºC.
EntradaA10 Agua(bool exterior) {
  EntradaA10 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.CalibreE = 114.3;
  e.UnidadE = QStringLiteral("mm");
  e.Espesor = 50;
  e.TemperaturaI = 60;
  e.TemperaturaA = -10;
  e.TemperaturaCon = 0;
  e.Densidad = 1000;
  e.Calor = 4.18;
  e.Porcentaje = 50;
  e.DensidadSolido = 917;
  e.Latente = 334;
  e.Longitud = 10;
  e.Hi = 2000;
  e.Exterior = exterior;
  e.Velocidad = 5;
  e.Epsilon = 0.9;
  e.A = bench::kA;
  e.B = bench::kB;
  return e;
}

void BM_CalculoA10(benchmark::State& state) {
  const EntradaA10 e = Agua(state.range(0) != 0);
  CalculosTuberias clc;
  clc.z = 10;
  int pasadas = 0;
  bench::MedirCalculo(state, [&] {
    clc.Limpiar(false);
    pasadas = 0;
    for (FilaA10 fila : {FilaA10::SinPerdidas, FilaA10::Norvik, FilaA10::Usuario}) {
      const ResultadoTiemposA10 r = CalcularTiemposA10(clc, e, fila);
      pasadas += r.Pasadas;
      benchmark::DoNotOptimize(r);
    }
  });
  // Surface passes in one calculation (all three rows).
  state.counters["pasadas"] = pasadas;
}
// 0: indoors (still air), 1: outdoors (wind).
BENCHMARK(BM_CalculoA10)->Arg(0)->Arg(1);

}  // namespace
