#include "services/core/tablas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "services/core/encriptador.h"
#include "services/core/error_ejecucion.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"

namespace {

QString g_carpeta;            // empty: beside the executable
QSet<QString> g_avisosDados;  // "<kind>|<path>" already told to the user

// The pieces of a product record, cut at its commas from the left; the text
// after the last comma is always the rule text.
struct RegistroProducto {
  QString nombre, espesor, a, b, pdf, reglas;
};

struct Tabla {
  bool leida = false;
  std::vector<QString> registros;  // unscrambled, in file order
  int danados = 0;                 // lines that did not unscramble or hold nothing
};

// Lines end at CR LF only: a scrambled tab is a bare line feed.
Tabla DescifrarTabla(const QByteArray& contenido) {
  Tabla tabla;
  tabla.leida = true;
  // One decoder for the whole table: making one costs far more than a line.
  // The code page maps every byte on its own, so a line leaves nothing for the next.
  QStringDecoder windows1252("windows-1252");
  tabla.registros.reserve(static_cast<std::size_t>(contenido.count("\r\n")) + 1);
  qsizetype inicio = 0;
  while (inicio < contenido.size()) {
    qsizetype fin = contenido.indexOf("\r\n", inicio);
    if (fin < 0) fin = contenido.size();
    QByteArray linea = contenido.mid(inicio, fin - inicio);
    inicio = fin + 2;
    if (!LineaCifradaEntera(linea)) {  // cut short: its last characters are lost
      ++tabla.danados;
      continue;
    }
    try {
      QString registro = windows1252.decode(EncriptadorGlobal().DesencriptarBytes(linea));
      if (registro.isEmpty()) {
        ++tabla.danados;
      } else {
        tabla.registros.push_back(std::move(registro));
      }
    } catch (const ErrorEjecucion&) {
      ++tabla.danados;
    }
  }
  return tabla;
}

Tabla LeerTabla(const QString& ruta) {
  const std::optional<QByteArray> leido = LeerArchivoCifrado(ruta);
  return leido ? DescifrarTabla(*leido) : Tabla{};
}

void AvisarUnaVez(const QString& clase, const QString& ruta, const QString& texto, bool error) {
  const QString clave = clase + QLatin1Char('|') + ruta;
  if (g_avisosDados.contains(clave)) return;
  g_avisosDados.insert(clave);
  if (error) {
    modNorvik::MostrarError(texto);
  } else {
    modNorvik::MostrarMensaje(texto, kBotonAceptar, QStringLiteral("Aviso al usuario"),
                              kIconoInformacion);
  }
}

void AvisarTablaIlegible(const QString& ruta) {
  AvisarUnaVez(QStringLiteral("ilegible"), ruta,
               QStringLiteral("No se puede leer la tabla del catálogo:\n%1")
                   .arg(QDir::toNativeSeparators(ruta)),
               true);
}

void AvisarRegistrosOmitidos(const QString& ruta, int omitidos) {
  if (omitidos <= 0) return;
  const QString nativa = QDir::toNativeSeparators(ruta);
  QString texto;
  if (omitidos == 1) {
    texto = QStringLiteral(
                "La tabla del catálogo %1 tiene un registro dañado o repetido, que no "
                "se ha cargado.")
                .arg(nativa);
  } else {
    texto = QStringLiteral(
                "La tabla del catálogo %1 tiene %2 registros dañados o repetidos, que "
                "no se han cargado.")
                .arg(nativa)
                .arg(omitidos);
  }
  AvisarUnaVez(QStringLiteral("omitidos"), ruta, texto, false);
}

std::optional<RegistroProducto> AnalizarProducto(const QString& linea) {
  // Where the commas are, then each piece cut once: a catalogue has
  // thousands of records.
  QVarLengthArray<qsizetype, 8> comas;
  for (qsizetype c = linea.indexOf(QLatin1Char(',')); c >= 0;
       c = linea.indexOf(QLatin1Char(','), c + 1)) {
    comas.append(c);
  }
  // Without A and B the product would have no conductivity at all.
  if (comas.size() < 4 || QStringView(linea).first(comas[0]).trimmed().isEmpty()) {
    return std::nullopt;
  }
  const auto pieza = [&](qsizetype k) {
    const qsizetype desde = k == 0 ? 0 : comas[k - 1] + 1;
    return linea.mid(desde, comas[k] - desde);
  };
  RegistroProducto r;
  r.nombre = pieza(0);
  r.espesor = pieza(1);
  r.a = pieza(2);
  r.b = pieza(3);
  if (comas.size() > 4) r.pdf = pieza(4);
  r.reglas = linea.mid(comas.back() + 1);
  return r;
}

std::int16_t EnteroDeTabla(const QString& texto) {
  const double valor = std::nearbyint(modNorvik::NumeroDeTabla(texto));  // halves to even
  if (valor < std::numeric_limits<std::int16_t>::min() ||
      valor > std::numeric_limits<std::int16_t>::max()) {
    return 0;
  }
  return static_cast<std::int16_t>(valor);
}

}  // namespace

QString CarpetaTablas() {
  if (!g_carpeta.isEmpty()) return g_carpeta;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Tablas");
}

void EstablecerCarpetaTablas(const QString& carpeta) {
  g_carpeta = carpeta;
  g_avisosDados.clear();
}

QString RutaTabla(const QString& tabla) {
  return CarpetaTablas() + QLatin1Char('/') + tabla + QStringLiteral(".tbl");
}

bool EscribirTabla(const QString& ruta, const QStringList& registros, QString* error) {
  QByteArray contenido;
  for (qsizetype i = 0; i < registros.size(); ++i) {
    Encriptador& encriptador = EncriptadorGlobal();
    const QByteArray linea = encriptador.Encriptar(registros[i]);
    // A scrambled line starts and ends with the same marker, so it is never "Error".
    if (linea == "Error") {
      if (error) *error = QStringLiteral("registro %1: %2").arg(i + 1).arg(encriptador.Error);
      return false;
    }
    // Some control characters scramble into CR LF: the record would load as two damaged ones.
    if (linea.contains("\r\n")) {
      if (error) *error = QStringLiteral("registro %1: carácter de control no válido").arg(i + 1);
      return false;
    }
    contenido += linea;
    contenido += "\r\n";
  }
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size() ||
      !archivo.commit()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  return true;
}

namespace modNorvik {

double NumeroDeTabla(QStringView texto, bool* ok) {
  const std::optional<double> valor = LeerNumeroConPunto(texto);
  if (ok) *ok = valor.has_value();
  return valor.value_or(0.0);
}

void CargarTablaRevestimientos(const QString& tabla, ListaCombo& combo, colRevestimientos& col) {
  const QString ruta = RutaTabla(tabla);
  const Tabla leida = LeerTabla(ruta);
  combo.Limpiar();
  for (std::int32_t n = col.Count(); n > 0; --n) col.Remove(1);
  if (!leida.leida) {
    AvisarTablaIlegible(ruta);
    return;
  }
  int omitidos = leida.danados;
  QStringList nombres;
  for (const QString& registro : leida.registros) {
    const QString nombre = modFunciones::ObtenerCampo(registro, QStringLiteral(","), 1);
    if (nombre.trimmed().isEmpty()) {  // also a record without any comma
      ++omitidos;
      continue;
    }
    const double epsilon =
        NumeroDeTabla(modFunciones::ObtenerCampo(registro, QStringLiteral(","), 2));
    try {
      col.Add(epsilon, nombre);
    } catch (const ErrorEjecucion&) {  // a name already in the table
      ++omitidos;
      continue;
    }
    nombres.append(nombre);
  }
  combo.Llenar(nombres);
  if (combo.Cuenta() > 0) combo.Seleccionar(0);
  AvisarRegistrosOmitidos(ruta, omitidos);
}

void CargarTablaAislamientos(const QString& tabla, ListaCombo& combo) {
  const QString ruta = RutaTabla(tabla);
  const Tabla leida = LeerTabla(ruta);
  combo.Limpiar();
  if (!leida.leida) {
    AvisarTablaIlegible(ruta);
    return;
  }
  // The same records as the catalogue, so that every name listed is a product.
  int omitidos = leida.danados;
  QStringList nombres;
  QSet<QString> plegados;  // told apart as the catalogue tells its keys apart
  for (const QString& registro : leida.registros) {
    const std::optional<RegistroProducto> producto = AnalizarProducto(registro);
    const QString plegado = producto ? producto->nombre.toCaseFolded() : QString();
    if (!producto || plegados.contains(plegado)) {
      ++omitidos;
      continue;
    }
    plegados.insert(plegado);
    nombres.append(producto->nombre);
  }
  combo.Llenar(nombres);
  if (combo.Cuenta() > 0) combo.Seleccionar(0);
  AvisarRegistrosOmitidos(ruta, omitidos);
}

void CargarProductos() {
  for (std::int32_t n = Productos.Count(); n > 0; --n) Productos.Remove(1);
  const QString ruta = RutaTabla(QStringLiteral("Aislamientos"));
  const Tabla leida = LeerTabla(ruta);
  if (!leida.leida) {
    AvisarTablaIlegible(ruta);
    return;
  }
  int omitidos = leida.danados;
  QHash<QString, const Producto*> reglasCortadas;
  for (const QString& registro : leida.registros) {
    const std::optional<RegistroProducto> r = AnalizarProducto(registro);
    if (!r) {
      ++omitidos;
      continue;
    }
    auto producto = std::make_shared<Producto>();
    producto->Nombre = r->nombre;
    producto->EspesorMinimo = EnteroDeTabla(r->espesor);
    producto->A = NumeroDeTabla(r->a);
    producto->B = NumeroDeTabla(r->b);
    producto->PDF = r->pdf;
    Producto& cargado = *producto;
    try {
      Productos.Añadir(std::move(producto), r->nombre);
    } catch (const ErrorEjecucion&) {  // a name already in the table
      ++omitidos;
      continue;
    }
    // Products often share one rule text: it is cut once, and the rules of
    // the first product that had it are copied for the others.
    if (const auto modelo = reglasCortadas.constFind(r->reglas);
        modelo != reglasCortadas.constEnd()) {
      const colRecomendacion& suyas = (*modelo)->Recomendaciones;
      for (std::int32_t k = 1; k <= suyas.Count(); ++k) {
        cargado.Recomendaciones.Añadir(std::make_shared<Recomendacion>(suyas.Item(k)));
      }
    } else {
      CargarRecomendaciones(cargado, r->reglas);
      reglasCortadas.insert(r->reglas, &cargado);
    }
  }
  AvisarRegistrosOmitidos(ruta, omitidos);
}

void CargarRecomendaciones(Producto& producto, const QString& reglas) {
  qsizetype blancos = 0;
  while (blancos < reglas.size() && reglas[blancos] == QLatin1Char(' ')) ++blancos;
  // Views into the rule text: a catalogue has thousands of rules.
  QStringView resto = QStringView(reglas).mid(blancos);  // items after a ";" keep their blanks

  while (resto.contains(QLatin1Char('/'))) {
    QStringView item;
    const qsizetype puntoYComa = resto.indexOf(QLatin1Char(';'));
    if (puntoYComa >= 0) {
      item = resto.left(puntoYComa);
      resto = resto.mid(puntoYComa + 1);
    } else {
      item = resto;
      resto = {};
    }
    // Field k of the item as ObtenerCampo gives it (an item without "/" has
    // none, a field past the last is the last), the item split once.
    QVarLengthArray<QStringView, 8> campos;
    for (const QStringView campo : item.tokenize(QLatin1Char('/'))) campos.append(campo);
    auto parte = [&](qsizetype k) {
      return campos.size() < 2 ? QStringView() : campos[std::min(k, campos.size()) - 1];
    };
    auto regla = std::make_shared<Recomendacion>();
    regla->Desde = NumeroDeTabla(parte(1).mid(1));
    regla->Hasta = NumeroDeTabla(parte(2));
    if (item.startsWith(QLatin1Char('E'))) {
      regla->Tipo = kTipoEquipo;
    } else {
      regla->Tipo = kTipoTuberia;
      regla->Operacion1 = parte(3).toString();
      regla->Calibre1 = parte(4).toString();
      if (campos.size() - 1 > 3) {  // more than three "/"
        regla->Operacion2 = parte(5).toString();
        regla->Calibre2 = parte(6).toString();
      } else {
        regla->Calibre2 = QStringLiteral("0");
      }
    }
    producto.Recomendaciones.Añadir(std::move(regla));
  }

  // The last item, holding no "/".
  if (resto.startsWith(QLatin1Char('E'))) {
    auto regla = std::make_shared<Recomendacion>();
    regla->Tipo = kTipoEquipo;
    regla->Hasta = NumeroDeTabla(resto.mid(1));
    producto.Recomendaciones.Añadir(std::move(regla));
  } else if (resto.startsWith(QLatin1Char('T'))) {
    auto regla = std::make_shared<Recomendacion>();  // empty comparisons: never matches
    regla->Tipo = kTipoTuberia;
    regla->Calibre2 = QStringLiteral("0");
    producto.Recomendaciones.Añadir(std::move(regla));
  }
}

}  // namespace modNorvik
