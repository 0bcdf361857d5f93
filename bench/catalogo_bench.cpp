// The catalogue at scale, as a calculation window meets it on its first
// showing: the application-wide catalogue loaded (CargarProductos), the
// insulation list filled from the table (CargarTablaAislamientos) and
// narrowed to the products recommended for the pipe (BuscarRecomendados,
// LlenarComboRecomendados), into a real combo box.
// Targets: a table of 10,000 products, written here with the scrambler, in
// under 50 ms for the three together; the shipped catalogue in under 1 ms.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTemporaryDir>

#include "services/core/recomendacion.h"
#include "services/core/tablas.h"
#include "services/ui/lista_combo.h"

namespace {

constexpr int kProductosGrandes = 10000;

// Three kinds of rule text, so that the narrowing keeps two products in three.
QString Reglas(int i) {
  switch (i % 3) {
    case 0: return QStringLiteral("T0/300/<=/100;T0/450/>/100/<=/600;E0/600");
    case 1: return QStringLiteral("T-50/200/>=/25;E-50/250");
    default: return QStringLiteral("T300/650/>/50");
  }
}

// A folder holding an "Aislamientos.tbl" of kProductosGrandes products, made once.
const QString& CarpetaGrande() {
  static QTemporaryDir carpeta;
  static const bool escrita = [] {
    QStringList registros;
    registros.reserve(kProductosGrandes);
    for (int i = 0; i < kProductosGrandes; ++i) {
      registros.append(QStringLiteral("Producto %1,%2,0.%3,%4e-7,ficha_%1.pdf,%5")
                           .arg(i, 5, 10, QLatin1Char('0'))
                           .arg(30 + 10 * (i % 5))
                           .arg(250 + i % 40)
                           .arg(1 + i % 9)
                           .arg(Reglas(i)));
    }
    QString error;
    if (!EscribirTabla(carpeta.filePath(QStringLiteral("Aislamientos.tbl")), registros, &error)) {
      qFatal("No se pudo escribir la tabla de prueba: %s", qPrintable(error));
    }
    return true;
  }();
  static const QString ruta = escrita ? carpeta.path() : QString();
  return ruta;
}

enum Paso { kTodo, kCargar, kLlenar, kEstrechar };

void Cargar() {
  modNorvik::CargarProductos();
}
void Llenar(QComboBox& caja) {
  ListaDeCombo lista(&caja);
  modNorvik::CargarTablaAislamientos(QStringLiteral("Aislamientos"), lista);
}
void Estrechar(QComboBox& caja) {
  modNorvik::BuscarRecomendados(QStringLiteral("T"), 200, QStringLiteral("mm"), 114.3);
  ListaDeCombo lista(&caja);
  modNorvik::LlenarComboRecomendados(lista);
}

// range(0): the table (0 the shipped one beside the program, 1 the large one);
// range(1): the step timed (Paso).
void BM_Catalogo(benchmark::State& state) {
  EstablecerCarpetaTablas(state.range(0) == 0 ? QString() : CarpetaGrande());
  const auto paso = static_cast<Paso>(state.range(1));
  QComboBox caja;
  Cargar();  // what the steps after the first stand on
  for (auto _ : state) {
    if (paso == kTodo || paso == kCargar) Cargar();
    if (paso == kTodo || paso == kLlenar) Llenar(caja);
    if (paso == kTodo || paso == kEstrechar) Estrechar(caja);
  }
  state.counters["productos"] = Productos.Count();
  state.counters["en_lista"] = caja.count();
  EstablecerCarpetaTablas(QString());
  Cargar();
}
BENCHMARK(BM_Catalogo)
    ->ArgNames({"grande", "paso"})
    ->Args({0, kTodo})
    ->Args({1, kTodo})
    ->Args({1, kCargar})
    ->Args({1, kLlenar})
    ->Args({1, kEstrechar})
    ->Unit(benchmark::kMillisecond);

}  // namespace
