// escribir_fichas <Aislamientos.txt> <program folder>
//
// Writes one data sheet per product of the readable default catalogue into
// <program folder>/Fichas, named as the product's PDF field: the product's
// name, its conductivity at a few mean temperatures (from the catalogue's own
// coefficients), its minimum thickness and the uses its rules recommend.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/motor_comun.h"
#include "services/core/catalogo.h"
#include "services/core/numeros.h"
#include "services/core/tablas.h"
#include "services/core/unidades.h"
#include "shell/documentos.h"
#include "shell/informacion_producto.h"

namespace {

// Conductivity at the mean temperature t (ºC), as the engines compute it.
double LandaMedia(const Producto& p, double t) {
  // The law is given the mean temperature shifted by kKelvin, so callers pass ºC and the table
  // shows the same value the engines would use.
  return Conductividad::Ley(p.A, p.B, t + kKelvin);
}

// Formats with a fixed number of decimals and then swaps the point for the regional decimal
// separator, so the sheet matches the program's number display.
QString Numero(double v, int decimales) {
  return QString::number(v, 'f', decimales).replace(QLatin1Char('.'), Regional().Decimal);
}

QString Temperatura(double t) {
  return Numero(t, 0) + QStringLiteral(" ºC");
}

// Fills minimo and maximo with the lowest Desde and highest Hasta over all recommendations, which
// are indexed from 1. The sentinels are overwritten by the first rule; with no rules the range
// falls back to 0 to 100 and the list is empty.
QStringList Usos(const Producto& p, double& minimo, double& maximo) {
  QStringList usos;
  minimo = 1e9;
  maximo = -1e9;
  for (int k = 1; k <= p.Recomendaciones.Count(); ++k) {
    const Recomendacion& r = p.Recomendaciones.Item(k);
    minimo = std::min(minimo, r.Desde);
    maximo = std::max(maximo, r.Hasta);
    usos << TextoUsoRecomendado(r);
  }
  if (usos.isEmpty()) {
    minimo = 0;
    maximo = 100;
  }
  return usos;
}

// Mean temperatures for the table: steps of 50 or 100 ºC across the service range.
QList<double> TemperaturasMedias(double minimo, double maximo) {
  // Wide ranges use coarser steps. Tracing 0 to 600: 600 is over 400, so the step is 100, giving
  // 0, 100 … 600. Tracing 20 to 300: the step is 50, and it starts at ceil(0.4)·50 = 50, giving 50
  // … 300.
  const double paso = maximo - minimo > 400 ? 100 : 50;
  QList<double> t;
  // The 1e-9 slack keeps maximo itself despite floating-point drift; the table is capped at 12
  // rows.
  for (double v = std::ceil(minimo / paso) * paso; v <= maximo + 1e-9 && t.size() < 12; v += paso)
    t << v;
  // A range narrower than one step may hold no multiple. For example, 110 to 140 with step 50
  // starts at 150 and yields nothing, so the table still gets one row at minimo.
  if (t.isEmpty()) t << minimo;
  return t;
}

bool EscribirFicha(const Producto& p, const QString& ruta) {
  QPdfWriter pdf(ruta);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(300);
  pdf.setTitle(p.Nombre);
  pdf.setCreator(QStringLiteral("Kelvane"));
  QPainter g;
  if (!g.begin(&pdf)) return false;
  // Dots per inch divided by millimetres per inch gives device units per millimetre; every layout
  // length below is expressed in these units.
  const double mm = pdf.resolution() / kMilimetrosPorPulgada;
  const double ancho = pdf.width();
  double y = 20 * mm;
  const double izq = 20 * mm, der = ancho - 20 * mm;

  const auto fuente = [&](double pt, bool negrita) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(pt);
    f.setBold(negrita);
    g.setFont(f);
  };
  // Draws wrapped text in a box up to 40 mm tall at the running y. It then moves y down by the
  // height actually used plus the requested gap, so the following items stack without overlapping.
  const auto linea = [&](const QString& texto, double pt, bool negrita, double despues) {
    fuente(pt, negrita);
    const QRectF caja(izq, y, der - izq, 40 * mm);
    QRectF usado;
    g.drawText(caja, Qt::TextWordWrap, texto, &usado);
    y += usado.height() + despues * mm;
  };

  // The coloured band covers the top 12 mm; text starts at 20 mm, below it.
  g.fillRect(QRectF(0, 0, ancho, 12 * mm), QColor(0, 128, 128));
  g.setPen(Qt::black);
  linea(QStringLiteral("FICHA TÉCNICA"), 10, true, 2);
  linea(p.Nombre, 20, true, 6);

  double minimo = 0, maximo = 0;
  const QStringList usos = Usos(p, minimo, maximo);

  linea(QStringLiteral("Espesor mínimo de aplicación: %1 mm").arg(p.EspesorMinimo), 11, false, 6);
  linea(QStringLiteral("Conductividad térmica según la temperatura media"), 13, true, 3);

  fuente(11, true);
  const double fila = 8 * mm, col = 60 * mm;
  g.setPen(QPen(Qt::black, 0.3 * mm));
  g.fillRect(QRectF(izq, y, 2 * col, fila), QColor(220, 235, 235));
  g.drawText(QRectF(izq, y, col, fila), Qt::AlignCenter, QStringLiteral("Temperatura media"));
  g.drawText(QRectF(izq + col, y, col, fila), Qt::AlignCenter, QStringLiteral("λ  W/(m·K)"));
  g.drawRect(QRectF(izq, y, 2 * col, fila));
  y += fila;
  fuente(11, false);
  for (double t : TemperaturasMedias(minimo, maximo)) {
    g.drawText(QRectF(izq, y, col, fila), Qt::AlignCenter, Temperatura(t));
    g.drawText(QRectF(izq + col, y, col, fila), Qt::AlignCenter, Numero(LandaMedia(p, t), 3));
    g.drawRect(QRectF(izq, y, col, fila));
    g.drawRect(QRectF(izq + col, y, col, fila));
    y += fila;
  }
  y += 8 * mm;

  linea(QStringLiteral("Usos recomendados"), 13, true, 3);
  for (const QString& u : usos) linea(QStringLiteral("•  ") + u, 11, false, 1.5);
  if (usos.isEmpty()) linea(QStringLiteral("Sin recomendaciones en el catálogo."), 11, false, 1.5);

  // The footer is pinned 25 mm above the page bottom, whatever y the body reached.
  y = pdf.height() - 25 * mm;
  linea(
      QStringLiteral("Valores genéricos de la clase de material, tomados del catálogo por defecto "
                     "de Kelvane. Consulte al fabricante del producto que vaya a utilizar."),
      8, false, 0);
  // Returning end() makes a PDF that fails to finish count as an error in main.
  return g.end();
}

}  // namespace

int main(int argc, char** argv) {
  // Text drawing needs a QGuiApplication for fonts even though no window is shown.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "uso: escribir_fichas <Aislamientos.txt> <carpeta del programa>\n");
    return 2;
  }
  QFile fuente(QString::fromLocal8Bit(argv[1]));
  if (!fuente.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "escribir_fichas: no se puede leer %s\n", argv[1]);
    return 1;
  }
  const QString programa = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(QDir(programa).filePath(QStringLiteral("Fichas")));

  QTextStream entrada(&fuente);
  entrada.setEncoding(QStringConverter::Utf8);
  int escritas = 0, errores = 0;
  while (!entrada.atEnd()) {
    const QString linea = entrada.readLine();
    // Only a '#' in the very first column marks a comment here.
    if (linea.trimmed().isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    // As the catalogue loader cuts a record: pieces from the left, the text
    // after the last comma is the rule text.
    QStringList piezas = linea.split(QLatin1Char(','));
    // Fields 0 to 4 are name, minimum thickness, A, B and PDF name. A missing field reads as an
    // empty string through value().
    const QString reglas = piezas.takeLast();
    Producto p;
    p.Nombre = piezas.value(0);
    p.EspesorMinimo = static_cast<std::int16_t>(modNorvik::NumeroDeTabla(piezas.value(1)));
    p.A = modNorvik::NumeroDeTabla(piezas.value(2));
    p.B = modNorvik::NumeroDeTabla(piezas.value(3));
    p.PDF = piezas.value(4);
    modNorvik::CargarRecomendaciones(p, reglas);
    // Products without a PDF name are skipped silently and count neither as written nor as errors.
    if (p.PDF.isEmpty()) continue;
    const QString ruta = RutaFicha(programa, p.PDF);
    if (ruta.isEmpty() || !EscribirFicha(p, ruta)) {
      std::fprintf(stderr, "escribir_fichas: no se pudo escribir la ficha de %s\n",
                   qUtf8Printable(p.Nombre));
      ++errores;
      continue;
    }
    ++escritas;
  }
  std::printf("escribir_fichas: %d fichas en %s\n", escritas,
              qUtf8Printable(QDir(programa).filePath(QStringLiteral("Fichas"))));
  // Any failed sheet gives exit code 1; a wrong argument count gives 2.
  return errores ? 1 : 0;
}
