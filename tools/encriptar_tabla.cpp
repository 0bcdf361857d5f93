// Build tool: scrambles a readable catalogue source (data/Tablas/*.txt) into the
// table the program reads (Tablas/*.tbl), with the program's own scrambler.
//
//   encriptar_tabla <source.txt> <table.tbl>
//
// The source is UTF-8, one record a line; lines starting with "#" and blank
// lines are comments. A record the scrambler refuses stops the build.
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "services/core/tablas.h"

namespace {

int Fallar(const QString& texto) {
  std::fprintf(stderr, "encriptar_tabla: %s\n", qUtf8Printable(texto));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fallar(QStringLiteral("use: encriptar_tabla <source.txt> <table.tbl>"));
  const QString origen = QString::fromLocal8Bit(argv[1]);
  const QString destino = QString::fromLocal8Bit(argv[2]);

  QFile fuente(origen);
  if (!fuente.open(QIODevice::ReadOnly)) {
    return Fallar(QStringLiteral("%1: %2").arg(origen, fuente.errorString()));
  }
  QStringList registros;
  const QStringList lineas = QString::fromUtf8(fuente.readAll()).split(QLatin1Char('\n'));
  for (QString linea : lineas) {
    while (!linea.isEmpty() && linea.back().isSpace()) linea.chop(1);  // CR and editor blanks
    if (linea.trimmed().isEmpty() || linea.trimmed().startsWith(QLatin1Char('#'))) continue;
    registros.append(linea);
  }

  QString error;
  if (!EscribirTabla(destino, registros, &error)) {
    return Fallar(QStringLiteral("%1: %2").arg(origen, error));
  }
  return 0;
}
