// The catalogue at scale, as a calculation window meets it on its first
// showing: the application-wide catalogue loaded (CargarProductos), the
// insulation list filled from the table (CargarTablaAislamientos) and
// narrowed to the products recommended for the pipe (BuscarRecomendados,
// LlenarComboRecomendados), into a real combo box.
// Targets: a table of 10,000 products, written here with the scrambler, in
// under 50 ms for the three together, and within 2.5 times a table of 5,000
// (the work grows in proportion to the products); the shipped catalogue in
// under 1 ms.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>

#include "services/core/recomendacion.h"
#include "services/core/tablas.h"
#include "services/ui/lista_combo.h"

namespace {

constexpr int kProductosMedios = 5000;
constexpr int kProductosGrandes = 10000;
// The full page of the large table within this many times the medium one.
constexpr double kCrecimientoGuarda = 2.5;

// Three kinds of rule text, so that the narrowing keeps two products in three.
QString Reglas(int i) {
  switch (i % 3) {
    case 0: return QStringLiteral("T0/300/<=/100;T0/450/>/100/<=/600;E0/600");
    case 1: return QStringLiteral("T-50/200/>=/25;E-50/250");
    default: return QStringLiteral("T300/650/>/50");
  }
}

// The folder of the tables: for 0 products the shipped one beside the
// program, else one holding an "Aislamientos.tbl" of that many products, made
// once.
QString Carpeta(int productos) {
  if (productos == 0) return QString();
  static std::map<int, std::unique_ptr<QTemporaryDir>> carpetas;
  std::unique_ptr<QTemporaryDir>& carpeta = carpetas[productos];
  if (!carpeta) {
    carpeta = std::make_unique<QTemporaryDir>();
    QStringList registros;
    registros.reserve(productos);
    for (int i = 0; i < productos; ++i) {
      registros.append(QStringLiteral("Producto %1,%2,0.%3,%4e-7,ficha_%1.pdf,%5")
                           .arg(i, 5, 10, QLatin1Char('0'))
                           .arg(30 + 10 * (i % 5))
                           .arg(250 + i % 40)
                           .arg(1 + i % 9)
                           .arg(Reglas(i)));
    }
    QString error;
    if (!EscribirTabla(carpeta->filePath(QStringLiteral("Aislamientos.tbl")), registros, &error)) {
      qFatal("No se pudo escribir la tabla de prueba: %s", qPrintable(error));
    }
  }
  return carpeta->path();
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
void Pagina(QComboBox& caja) {
  Cargar();
  Llenar(caja);
  Estrechar(caja);
}

// The shipped catalogue and the tables at scale back where the program keeps them.
void Restablecer() {
  EstablecerCarpetaTablas(QString());
  Cargar();
}

// range(0): the products in the table (0 the shipped one beside the program);
// range(1): the step timed (Paso).
void BM_Catalogo(benchmark::State& state) {
  EstablecerCarpetaTablas(Carpeta(static_cast<int>(state.range(0))));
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
  Restablecer();
}
BENCHMARK(BM_Catalogo)
    ->ArgNames({"tabla", "paso"})
    ->Args({0, kTodo})
    ->ArgsProduct({{kProductosMedios, kProductosGrandes}, {kTodo, kCargar, kLlenar, kEstrechar}})
    ->Unit(benchmark::kMillisecond);

// Milliseconds of one full page of a table of `productos`, after one untimed
// page of the same table: a page also empties what the one before it left.
double MilisegundosPagina(QComboBox& caja, int productos) {
  EstablecerCarpetaTablas(Carpeta(productos));
  Pagina(caja);
  const auto inicio = std::chrono::steady_clock::now();
  Pagina(caja);
  const std::chrono::duration<double, std::milli> t = std::chrono::steady_clock::now() - inicio;
  return t.count();
}

// The full page of the large table against the medium one, taken in turn
// each iteration so that both meet the machine in the same state, and each
// side's fastest compared (other processes only ever make a page slower):
// "x_medio", the ratio, and "guarda", 1 when within kCrecimientoGuarda.
void BM_CatalogoCrecimiento(benchmark::State& state) {
  QComboBox caja;
  double medio = std::numeric_limits<double>::infinity();
  double grande = medio;
  for (auto _ : state) {
    medio = std::min(medio, MilisegundosPagina(caja, kProductosMedios));
    grande = std::min(grande, MilisegundosPagina(caja, kProductosGrandes));
  }
  const double veces = grande / medio;
  state.counters["ms_medio"] = medio;
  state.counters["ms_grande"] = grande;
  state.counters["x_medio"] = veces;
  state.counters["guarda"] = veces <= kCrecimientoGuarda ? 1 : 0;
  Restablecer();
}
BENCHMARK(BM_CatalogoCrecimiento)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
