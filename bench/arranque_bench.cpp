// Start-up and memory of the program, each run in a fresh process so that
// nothing the other benchmarks loaded or left counts: process start to the
// main window shown (splash closed by its Esc key, offscreen platform), then
// the resident memory with every registered calculation window open.
// Targets: under 200 ms to the main window in every run; under 55 MB resident
// with every window open.
#include "bench/arranque_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "services/ui/ventana_calculo.h"
#include "app/arranque.h"
#include "shell/frm_portada.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "app/ventanas_programa.h"

namespace {

constexpr int kEsperaMaximaMs = 30000;  // a start that blocks (a message box) fails the run

// Resident memory of this process in kB, from the kernel's status of it.
long ResidenteKb() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& linea : estado.readAll().split('\n')) {
    if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Runs the event loop until the condition holds or the wait runs out.
template <class F>
bool EsperarHasta(F condicion) {
  QElapsedTimer reloj;
  reloj.start();
  while (!condicion()) {
    if (reloj.elapsed() > kEsperaMaximaMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

struct Medida {
  bool ok = false;
  double ms = 0;  // process start to the main window shown
  double miB = 0;
  int ventanas = 0;
};

Medida MedirUnArranque() {
  Medida m;
  QProcess proceso;
  proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Not an argument: the program reads its arguments as a file to open.
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QString::fromLatin1(kVariableArranque), QStringLiteral("1"));
  proceso.setProcessEnvironment(entorno);
  QElapsedTimer reloj;
  reloj.start();
  proceso.start(QCoreApplication::applicationFilePath(), {});
  QByteArray salida;
  while (reloj.elapsed() < kEsperaMaximaMs && proceso.state() != QProcess::NotRunning) {
    if (!proceso.waitForReadyRead(100)) continue;
    while (proceso.canReadLine()) {
      const QByteArray linea = proceso.readLine().trimmed();
      if (linea == "mostrada") m.ms = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
      const QList<QByteArray> partes = linea.split(' ');
      if (partes.size() == 3 && partes[0] == "memoria") {
        m.miB = partes[1].toDouble() / 1024;
        m.ventanas = partes[2].toInt();
        m.ok = m.ms > 0;
      }
    }
    if (m.ok) break;
  }
  if (!proceso.waitForFinished(kEsperaMaximaMs)) {
    proceso.kill();
    proceso.waitForFinished();
    m.ok = false;
  }
  return m;
}

void BM_Arranque(benchmark::State& state) {
  double maximoMs = 0;
  double maximoMiB = 0;
  int ventanas = 0;
  for (auto _ : state) {
    const Medida m = MedirUnArranque();
    if (!m.ok) {
      state.SkipWithError("the program did not start (a message box, or no tables beside it?)");
      return;
    }
    state.SetIterationTime(m.ms / 1000);
    maximoMs = std::max(maximoMs, m.ms);
    maximoMiB = std::max(maximoMiB, m.miB);
    ventanas = m.ventanas;
  }
  state.counters["max_ms"] = maximoMs;
  state.counters["MiB_con_ventanas"] = maximoMiB;
  state.counters["ventanas"] = ventanas;
}
BENCHMARK(BM_Arranque)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

void ArrancarComoElPrograma(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepararPrograma();
  RegistrarVentanasDelPrograma();

  MenuPrincipal principal;
  QTimer escape;
  QObject::connect(&escape, &QTimer::timeout, [&escape] {
    // A splash is shown at once, events processed before its dialog loop
    // runs; a key taken then would close it with nothing left to end that loop.
    if (QThread::currentThread()->loopLevel() == 0) return;
    if (auto* portada = qobject_cast<frmPortada*>(QApplication::activeModalWidget())) {
      QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(portada, &tecla);
      escape.stop();
    }
  });
  escape.start(0);
  principal.Arrancar();
  const bool mostrada = EsperarHasta(
      [&] { return principal.windowHandle() && principal.windowHandle()->isExposed(); });
  if (!mostrada) std::_Exit(1);
  std::printf("mostrada\n");
  std::fflush(stdout);

  int abiertas = 0;
  for (const QString& codigo : TiposVentanaRegistrados()) {
    VentanaCalculo* v = VentanaDeCalculo(codigo);
    if (!v) continue;
    MostrarVentanaHija(v);
    ActivarVentanaHija(v);
    if (EsperarHasta([v] { return v->isVisible(); })) ++abiertas;
  }
  QCoreApplication::processEvents();
  std::printf("memoria %ld %d\n", ResidenteKb(), abiertas);
  std::fflush(stdout);
  std::_Exit(0);
}
