// The benchmark's own start: a QApplication for the benchmarks that drive
// windows and combo boxes, always on the offscreen platform (the figures are
// defined under it), or, when asked, the program's start to be timed.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/arranque_bench.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsSet(kVariableArranque)) ArrancarComoElPrograma(argc, argv);

  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
