#include "services/core/archivo_calculo.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "services/core/encriptador.h"
#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"

namespace ArchivoCalculo {

namespace {

const QString kSeparador = QStringLiteral("//");
const QString kFin = QStringLiteral("~");

// A number as the writer stores it: one decimal point at most ("," or "."),
// an optional exponent, no digit grouping.
const QRegularExpression& PatronNumero() {
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+)(?:[eE][+-]?\d+)?)\s*$)"));
  return re;
}

// Keys of the pipe block after "CalcZ", in the order they are written.
struct CampoPerdida {
  const char* clave;
  double BloquePerdidas::*miembro;
};
constexpr CampoPerdida kCamposTuberia[] = {
    {"CalcLeq", &BloquePerdidas::Leq},      {"txtLongitud", &BloquePerdidas::Longitud},
    {"txtValvulas1", &BloquePerdidas::W1},  {"txtValvulas2", &BloquePerdidas::W2},
    {"txtValvulas3", &BloquePerdidas::W3},  {"txtBridasNA1", &BloquePerdidas::B1W1},
    {"txtBridasA1", &BloquePerdidas::B2W1}, {"txtBridasNA2", &BloquePerdidas::B1W2},
    {"txtBridasA2", &BloquePerdidas::B2W2}, {"txtBridasNA3", &BloquePerdidas::B1W3},
    {"txtBridasA3", &BloquePerdidas::B2W3},
};

QString TextoNumero(double v) {
  return modNorvik::ValorTexto(v);
}

// The stored number in this system's notation, or nullopt when it is none.
}  // namespace

std::optional<double> LeerNumero(const QString& valor) {
  if (!EsNumeroGuardado(valor)) return std::nullopt;
  // Not the lenient reader: a number beyond a double ("1e400") must not read as 0.
  return LeerNumeroRegional(AjustarSeparadorNumero(valor, Regional().Decimal));
}

std::optional<int> LeerEntero(const QString& valor) {
  const auto v = LeerNumero(valor);
  if (!v || *v < -32768.5 || *v > 32767.5) return std::nullopt;
  return modFunciones::ValorEntero(*v);
}

const QStringList& Codigos() {
  static const QStringList codigos = {"A1",  "A2",  "A3", "A4", "A6", "A7", "A8", "A9", "A10",
                                      "A11", "A12", "B1", "B2", "B3", "B4", "B6", "B7", "B8"};
  return codigos;
}

bool EsCodigo(const QString& codigo) {
  return Codigos().contains(codigo, Qt::CaseSensitive);
}

QString NombreArchivo(const QString& codigo, const QString& nombre) {
  return codigo + QLatin1Char('_') + nombre + kExtension;
}

QString UnirLista(const QStringList& entradas) {
  QString s;
  for (const QString& e : entradas) s += e + kSeparador;
  return s + kSeparador + kFin;
}

std::optional<QStringList> SepararLista(const QString& linea) {
  QStringList partes = linea.split(kSeparador);
  // Entries, one empty entry, "~".
  if (partes.size() < 2 || partes.last() != kFin || !partes[partes.size() - 2].isEmpty())
    return std::nullopt;
  partes.resize(partes.size() - 2);
  return partes;
}

void AgregarPerdidas(QStringList& nombres, QStringList& valores, const BloquePerdidas& b,
                     bool completo) {
  nombres << kMarcaPerdidas << QStringLiteral("CalcZ");
  valores << kMarcaPerdidas << TextoNumero(b.z);
  if (!completo) return;
  nombres << QStringLiteral("TipoP");
  valores << QString::number(b.Tipo);
  for (const auto& c : kCamposTuberia) {
    nombres << QLatin1String(c.clave);
    valores << TextoNumero(b.*c.miembro);
  }
}

bool AplicarPerdida(BloquePerdidas& b, const QString& clave, const QString& valor, bool completo) {
  if (clave == QLatin1String("CalcZ")) {
    const auto z = LeerEntero(valor);
    if (!z) return false;
    b.z = *z;
    return true;
  }
  if (!completo) return true;
  if (clave == QLatin1String("TipoP")) {
    // -1 and 0 mean no user losses; 1 to 3 are the dialog's modes.
    const auto t = LeerEntero(valor);
    if (!t || *t < -1 || *t > 3) return false;
    b.Tipo = *t;
    return true;
  }
  for (const auto& c : kCamposTuberia) {
    if (clave == QLatin1String(c.clave)) {
      const auto v = LeerNumero(valor);
      if (!v) return false;
      b.*c.miembro = *v;
      return true;
    }
  }
  return true;
}

QString AjustarSeparadorNumero(const QString& valor, QChar decimal) {
  if (!PatronNumero().match(valor).hasMatch()) return valor;
  QString s = valor;
  for (QChar& c : s)
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) c = decimal;
  return s;
}

bool EsNumeroGuardado(const QString& valor) {
  return PatronNumero().match(valor).hasMatch();
}

std::optional<QString> ComprobarNombre(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return kSinNombre;
  static const QString kProhibidos = QStringLiteral("\\/:*?\"<>|");
  bool valido = !nombre.contains(QStringLiteral(".."));
  for (QChar c : nombre)
    if (c.unicode() < 32 || kProhibidos.contains(c)) valido = false;
  if (valido) return std::nullopt;
  return QStringLiteral(
      "El nombre del fichero no es válido: no puede contener \"..\" ni los caracteres "
      "\\ / : * ? \" < > |");
}

std::optional<QString> EntradaListado(const QString& archivo, const QString& modo,
                                      const QString& codigo) {
  if (modo == QLatin1String("R")) {
    if (archivo.endsWith(QLatin1String(".pdf"), Qt::CaseSensitive)) return archivo;
    return std::nullopt;
  }
  const QString prefijo = codigo + QLatin1Char('_');
  // "A1_.norvik" would be an entry without text: nothing to see, click or type.
  if (codigo.isEmpty() || !archivo.startsWith(prefijo, Qt::CaseSensitive) ||
      !archivo.endsWith(kExtension, Qt::CaseSensitive) ||
      archivo.size() <= prefijo.size() + kExtension.size())
    return std::nullopt;
  return archivo.mid(prefijo.size(), archivo.size() - prefijo.size() - kExtension.size());
}

ClaseRuta ClaseDeRuta(const QString& ruta) {
  const QFileInfo info(ruta);
  if (!info.exists()) return ClaseRuta::NoExiste;
  return info.isFile() ? ClaseRuta::Archivo : ClaseRuta::Otra;
}

OrdenInicial InterpretarLineaOrdenes(const QString& argumento,
                                     const std::function<ClaseRuta(const QString&)>& clase) {
  OrdenInicial orden;
  QString ruta = argumento;
  // File managers pass the path bare; a shell or a shortcut may keep its quotes.
  if (ruta.size() >= 2 && ruta.startsWith(QLatin1Char('"')) && ruta.endsWith(QLatin1Char('"')))
    ruta = ruta.mid(1, ruta.size() - 2);
  if (ruta.trimmed().isEmpty()) return orden;

  orden.accion = OrdenInicial::Accion::Avisar;
  const QFileInfo info(ruta);
  const QString absoluta = info.absoluteFilePath();
  // No file name holds a NUL character: such a path names nothing.
  const ClaseRuta que = ruta.contains(QChar(0)) ? ClaseRuta::NoExiste : clase(absoluta);
  if (que == ClaseRuta::NoExiste) {
    orden.mensaje = QStringLiteral("No se encuentra el archivo de cálculo indicado:\n") + ruta;
    return orden;
  }
  // A folder or a pipe is there, whatever its name: it is just no calculation file.
  if (que != ClaseRuta::Archivo || !ruta.endsWith(kExtension, Qt::CaseSensitive)) {
    orden.mensaje =
        QStringLiteral("El archivo indicado no es un archivo de cálculo (.norvik):\n") + ruta;
    return orden;
  }
  const QString nombre = info.fileName();
  const int guion = nombre.indexOf(QLatin1Char('_'));
  const QString codigo = guion < 0 ? QString() : nombre.left(guion);
  if (!EsCodigo(codigo)) {
    orden.mensaje = kNoValido;
    return orden;
  }
  orden.accion = OrdenInicial::Accion::Abrir;
  orden.codigo = codigo;
  orden.ruta = absoluta;
  return orden;
}

std::optional<QByteArray> Componer(const Contenido& c, Encriptador& enc, QString* error) {
  auto fallo = [&](const QString& texto) -> std::optional<QByteArray> {
    if (error) *error = texto;
    return std::nullopt;
  };
  // The format has no escape: these would split an entry or a line on reading.
  // An entry ending in "/" gives that "/" to the next one ("a/" + "//" reads "a").
  for (const QStringList* lista : {&c.Nombres, &c.Valores})
    for (const QString& e : *lista)
      if (e.contains(kSeparador) || e.endsWith(QLatin1Char('/')) || e.contains(QLatin1Char('\r')) ||
          e.contains(QLatin1Char('\n')))
        return fallo(QStringLiteral("El valor \"") + e +
                     QStringLiteral("\" no se puede guardar en un archivo de cálculo."));
  if (c.Nombres.size() != c.Valores.size())
    return fallo(QStringLiteral("Los datos del cálculo no están completos."));

  QByteArray datos;
  for (const QString& linea : {c.Fecha, c.Codigo, UnirLista(c.Nombres), UnirLista(c.Valores)}) {
    const QByteArray cifrada = enc.Encriptar(linea);
    // A scrambled line starts with a marker of code 121 or more, never "E".
    if (cifrada == QByteArrayLiteral("Error")) return fallo(enc.Error);
    // Some control characters scramble into CR LF, which would end the line early.
    if (cifrada.contains("\r\n"))
      return fallo(QStringLiteral(
          "Los datos del cálculo contienen caracteres de control que no se pueden guardar."));
    datos += cifrada + QByteArrayLiteral("\r\n");
  }
  return datos;
}

std::variant<Contenido, FalloLectura> Leer(const QByteArray& datos, Encriptador& enc,
                                           const QString& codigo) {
  // Scrambled lines may hold a bare LF (a shifted tab): only CR LF ends a line.
  QList<QByteArray> lineas;
  qsizetype desde = 0;
  while (lineas.size() < 4) {
    const qsizetype fin = datos.indexOf("\r\n", desde);
    if (fin < 0) {
      if (desde < datos.size()) lineas << datos.mid(desde);
      break;
    }
    lineas << datos.mid(desde, fin - desde);
    desde = fin + 2;
  }
  auto descifrar = [&](int i) -> std::optional<QString> {
    if (i >= lineas.size() || !LineaCifradaEntera(lineas[i])) return std::nullopt;
    QByteArray linea = lineas[i];
    try {
      return enc.Desencriptar(linea);
    } catch (const ErrorEjecucion&) {
      return std::nullopt;
    }
  };
  Contenido c;
  const auto fecha = descifrar(0);
  const auto cod = descifrar(1);
  if (cod && !codigo.isEmpty() && *cod != codigo) return FalloLectura::OtroCodigo;
  const auto nombres = descifrar(2);
  const auto valores = descifrar(3);
  if (!fecha || !cod || !nombres || !valores) return FalloLectura::Danado;
  auto n = SepararLista(*nombres);
  auto v = SepararLista(*valores);
  if (!n || !v || n->size() != v->size()) return FalloLectura::Danado;
  c.Fecha = *fecha;
  c.Codigo = *cod;
  c.Nombres = std::move(*n);
  c.Valores = std::move(*v);
  return c;
}

}  // namespace ArchivoCalculo
