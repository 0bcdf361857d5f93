/*
 * Turns catalogue rules into the texts the information window and the data sheets show, writing
 * every number with EscribirNumeroRegional. BuscarProducto finds a product by its trimmed name,
 * ignoring case, and InformacionDeProducto fills a ContenidoInformacion from its rules.
 */
#include "shell/informacion_producto.h"

#include "services/core/catalogo.h"
#include "services/core/numeros.h"
#include "services/core/tablas.h"

namespace {

// For example ("DESDE ", 350) gives "DESDE 350 ºC".
QString Temperatura(const char* palabra, double valor) {
  return QString::fromLatin1(palabra) + EscribirNumeroRegional(valor) + QStringLiteral(" ºC");
}

// The operation and calibre go in as stored, unlike DescribirDiametroRegla: ("<=", "323.9") gives
// "Diámetro <= 323.9 mm".
QString Diametro(const QString& operacion, const QString& calibre) {
  return QStringLiteral("Diámetro ") + operacion + QLatin1Char(' ') + calibre +
         QStringLiteral(" mm");
}

}  // namespace

QString DescribirDiametroRegla(const QString& operacion, const QString& calibre) {
  const QString op = operacion.trimmed();
  QString palabras = op;
  if (op == QLatin1String("<="))
    palabras = QStringLiteral("hasta");
  else if (op == QLatin1String("<"))
    palabras = QStringLiteral("menor de");
  else if (op == QLatin1String(">="))
    palabras = QStringLiteral("desde");
  else if (op == QLatin1String(">"))
    palabras = QStringLiteral("mayor de");
  bool ok = false;
  const double valor = modNorvik::NumeroDeTabla(calibre.trimmed(), &ok);
  // A calibre that does not read as a table number is written trimmed, as it stands.
  const QString numero = ok ? EscribirNumeroRegional(valor) : calibre.trimmed();
  return palabras + QLatin1Char(' ') + numero + QStringLiteral(" mm");
}

QString TextoUsoRecomendado(const Recomendacion& r) {
  QString uso = (r.Tipo == kTipoEquipo ? QStringLiteral("Equipos y superficies")
                                       : QStringLiteral("Tuberías")) +
                QStringLiteral(": de ") + EscribirNumeroRegional(r.Desde) +
                QStringLiteral(" ºC a ") + EscribirNumeroRegional(r.Hasta) + QStringLiteral(" ºC");
  // Only pipe rules with a first operation get diameters; the second is appended only after the
  // first.
  if (r.Tipo != kTipoEquipo && !r.Operacion1.isEmpty()) {
    uso +=
        QStringLiteral(", diámetro exterior ") + DescribirDiametroRegla(r.Operacion1, r.Calibre1);
    if (!r.Operacion2.isEmpty())
      uso += QStringLiteral(" y ") + DescribirDiametroRegla(r.Operacion2, r.Calibre2);
  }
  return uso;
}

const Producto* BuscarProducto(const QString& nombre) {
  const QString buscado = nombre.trimmed();
  // Productos is 1-based; with duplicate names the first match wins.
  for (int k = 1; k <= Productos.Count(); ++k) {
    const Producto& p = Productos.Item(k);
    if (p.Nombre.trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

ContenidoInformacion InformacionDeProducto(const Producto& producto) {
  ContenidoInformacion c;
  c.Titulo = producto.Nombre;
  int fila = 0;
  for (int k = 1; k <= producto.Recomendaciones.Count(); ++k) {
    const Recomendacion& r = producto.Recomendaciones.Item(k);
    if (r.Tipo == kTipoEquipo) {
      c.EquipoDesde = Temperatura("DESDE ", r.Desde);
      c.EquipoHasta = Temperatura("HASTA ", r.Hasta);
    } else if (fila <= 3) {
      FilaTuberiaInformacion& f = c.Filas[fila];
      f.Desde = Temperatura("DESDE ", r.Desde);
      f.Hasta = Temperatura("HASTA ", r.Hasta);
      f.Diametro1 = Diametro(r.Operacion1, r.Calibre1);
      if (!r.Operacion2.isEmpty()) f.Diametro2 = Diametro(r.Operacion2, r.Calibre2);
      ++fila;
    }
  }
  return c;
}
