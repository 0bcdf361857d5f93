// The catalogue table loaders. Two ways in, chosen by the first byte:
// - raw file bytes loaded as both tables: whatever loads has a name, no name
//   twice, finite figures, the same products in the list as in the catalogue,
//   and every line of the file is either loaded or counted in the notice;
// - records cut from the input, written by the table writer: each one with a
//   name and its figures loads back with the same figures.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "services/core/catalogo.h"
#include "services/core/encriptador.h"
#include "services/core/lista.h"
#include "services/core/mensajes.h"
#include "services/core/tablas.h"
#include "tests/fuzz/comun_fuzz.h"

namespace {

struct Entorno {
  QTemporaryDir dir;
  MensajesGrabados mensajes;
  Entorno() {
    mensajes.AlInesperado = [](const MensajeGrabado&) {};
    InstalarServicioMensajes(&mensajes);
    // Never the tables beside the program.
    EstablecerCarpetaTablas(dir.path());
  }
};

Entorno& Comun() {
  static Entorno e;
  return e;
}

// Records counted in the last "damaged or repeated" notice, 0 without one.
int Omitidos(const MensajesGrabados& m) {
  for (const auto& g : m.Grabados()) {
    if (!g.Texto.contains(QStringLiteral("dañado"))) continue;
    if (g.Texto.contains(QStringLiteral(" un registro "))) return 1;
    static const QRegularExpression n(QStringLiteral(" tiene (\\d+) registros "));
    const auto encaje = n.match(g.Texto);
    FUZZ_COMPROBAR(encaje.hasMatch());
    return encaje.captured(1).toInt();
  }
  return 0;
}

int Lineas(const QByteArray& contenido) {
  if (contenido.isEmpty()) return 0;
  int n = static_cast<int>(contenido.count("\r\n"));
  return contenido.endsWith("\r\n") ? n : n + 1;
}

void Escribir(const QString& tabla, const QByteArray& bytes) {
  QFile f(RutaTabla(tabla));
  FUZZ_COMPROBAR(f.open(QIODevice::WriteOnly));
  FUZZ_COMPROBAR(f.write(bytes) == bytes.size());
}

void Bytes(const QByteArray& contenido) {
  Entorno& e = Comun();
  Escribir(QStringLiteral("Revestimientos"), contenido);
  Escribir(QStringLiteral("Aislamientos"), contenido);

  e.mensajes.Limpiar();
  EstablecerCarpetaTablas(e.dir.path());  // each load tells its notice again
  ListaEnMemoria revestimientos;
  colRevestimientos col;
  modNorvik::CargarTablaRevestimientos(QStringLiteral("Revestimientos"), revestimientos, col);
  FUZZ_COMPROBAR(revestimientos.Cuenta() == col.Count());
  FUZZ_COMPROBAR(revestimientos.Cuenta() + Omitidos(e.mensajes) == Lineas(contenido));
  for (int i = 0; i < revestimientos.Cuenta(); ++i) {
    const QString nombre = revestimientos.Texto(i);
    FUZZ_COMPROBAR(!nombre.trimmed().isEmpty());
    for (int j = 0; j < i; ++j)
      FUZZ_COMPROBAR(revestimientos.Texto(j).compare(nombre, Qt::CaseInsensitive) != 0);
    FUZZ_COMPROBAR(std::isfinite(col.Item(i + 1).Epsilon));
  }

  e.mensajes.Limpiar();
  EstablecerCarpetaTablas(e.dir.path());
  ListaEnMemoria aislamientos;
  modNorvik::CargarTablaAislamientos(QStringLiteral("Aislamientos"), aislamientos);
  FUZZ_COMPROBAR(aislamientos.Cuenta() + Omitidos(e.mensajes) == Lineas(contenido));
  modNorvik::CargarProductos();
  FUZZ_COMPROBAR(Productos.Count() == aislamientos.Cuenta());
  for (int i = 1; i <= Productos.Count(); ++i) {
    const Producto& p = Productos.Item(i);
    FUZZ_COMPROBAR(p.Nombre == aislamientos.Texto(i - 1));
    FUZZ_COMPROBAR(std::isfinite(p.A) && std::isfinite(p.B));
    for (int k = 1; k <= p.Recomendaciones.Count(); ++k) {
      const Recomendacion& r = p.Recomendaciones.Item(k);
      FUZZ_COMPROBAR(std::isfinite(r.Desde) && std::isfinite(r.Hasta));
    }
  }
}

void Registros(EntradaFuzz& entrada) {
  Entorno& e = Comun();
  EstablecerCarpetaTablas(e.dir.path());
  // Unique names of our own; the figures and the rest come from the input.
  QStringList registros;
  std::vector<double> epsilon;
  for (int i = 0; !entrada.Vacia() && i < 64; ++i) {
    const std::string pieza = entrada.Hasta('\n');
    const QString resto = QString::fromLatin1(pieza.data(), static_cast<qsizetype>(pieza.size()));
    registros << QStringLiteral("R%1,").arg(i) + resto;
    epsilon.push_back(modNorvik::NumeroDeTabla(resto.section(QLatin1Char(','), 0, 0)));
  }
  QString error;
  if (!EscribirTabla(RutaTabla(QStringLiteral("Revestimientos")), registros, &error)) {
    FUZZ_COMPROBAR(!error.isEmpty());
    return;
  }
  e.mensajes.Limpiar();
  ListaEnMemoria lista;
  colRevestimientos col;
  modNorvik::CargarTablaRevestimientos(QStringLiteral("Revestimientos"), lista, col);
  FUZZ_COMPROBAR(lista.Cuenta() == registros.size());
  FUZZ_COMPROBAR(e.mensajes.Grabados().empty());
  for (int i = 0; i < lista.Cuenta(); ++i) {
    FUZZ_COMPROBAR(lista.Texto(i) == QStringLiteral("R%1").arg(i));
    FUZZ_COMPROBAR(col.Item(i + 1).Epsilon == epsilon[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  return DosEntradas(
      datos, tamano,
      [](const std::string& s) { Bytes(QByteArray(s.data(), static_cast<qsizetype>(s.size()))); },
      Registros);
}
