// A10 as "&Calcular" runs it (engine reset, the three rows), beside one
// heat-flow evaluation of the engine measured in the same run: the counter
// "x_CalcularQl" is the cost of the whole calculation in those evaluations.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a10.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Nanoseconds per call of f, over n calls.
template <class F>
double Nanosegundos(F&& f, int n) {
  const auto inicio = Reloj::now();
  for (int i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count() / n;
}

// The yardstick: the heat flow of a 100 mm pipe with 40 mm of insulation.
double NanosegundosYardstickA10() {
  CalculosTuberias clc;
  clc.Di(100);
  clc.Espesor(40);
  clc.TemperaturaI(200);
  clc.TemperaturaA(20);
  clc.Lambda = 0.05;
  clc.He = 10;
  return Nanosegundos([&] { benchmark::DoNotOptimize(clc.CalcularQl(false)); }, 1000000);
}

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
  e.A = 0.2744;
  e.B = 2.224e-7;
  return e;
}

void BM_CalculoA10(benchmark::State& state) {
  const EntradaA10 e = Agua(state.range(0) != 0);
  CalculosTuberias clc;
  clc.z = 10;
  auto calcular = [&] {
    clc.Limpiar(false);
    for (FilaA10 fila : {FilaA10::SinPerdidas, FilaA10::Norvik, FilaA10::Usuario})
      benchmark::DoNotOptimize(CalcularTiemposA10(clc, e, fila));
  };
  const auto inicio = Reloj::now();
  for (auto _ : state) calcular();
  const double porCalculo =
      std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count() /
      static_cast<double>(state.iterations());
  state.counters["x_CalcularQl"] = porCalculo / NanosegundosYardstickA10();
}
// 0: indoors (still air), 1: outdoors (wind).
BENCHMARK(BM_CalculoA10)->Arg(0)->Arg(1);

}  // namespace
