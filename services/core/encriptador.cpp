/*
 * Scrambles a line by shifting each byte by a key digit chosen by its position, framing it with
 * one random marker byte at both ends, and reverses this. Text crosses to bytes through
 * Windows-1252; an unencodable character or a code above 248 yields the bytes "Error" and sets
 * Error. Also reads a whole scrambled file under a size limit.
 */
#include "services/core/encriptador.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "services/core/error_ejecucion.h"

namespace {

// 248 plus the largest key digit, 7, is 255, the top of a byte.
constexpr int kCodigoMaximo = 248;
// sizeof counts the terminating null of the key literal.
constexpr int kLargoClave = sizeof(ClaveEncriptador) - 1;
static_assert(kLargoClave == 5);

// Shift of the byte at zero-based position i is key digit i mod 5; position 6 takes the second
// digit, 1.
int Desplazamiento(qsizetype posicion) {
  return ClaveEncriptador[posicion % kLargoClave] - '0';
}

}  // namespace

QByteArray CodificarWindows1252(const QString& texto, bool* ok) {
  QStringEncoder codificador("windows-1252");
  QByteArray bytes = codificador.encode(texto);
  if (ok) *ok = !codificador.hasError();
  return bytes;
}

QString DecodificarWindows1252(const QByteArray& bytes) {
  QStringDecoder decodificador("windows-1252");
  return decodificador.decode(bytes);
}

QByteArray Encriptador::Encriptar(const QString& Texto) {
  bool ok = false;
  const QByteArray bytes = CodificarWindows1252(Texto, &ok);
  if (!ok) {
    // Writing a substitute character would store a text other than the user's.
    Error = QStringLiteral("Carácter no válido. No se pudo encriptar");
    return QByteArrayLiteral("Error");
  }
  return EncriptarBytes(bytes);
}

QByteArray Encriptador::EncriptarBytes(const QByteArray& Texto) {
  // DesencriptarBytes drops both markers without checking their value.
  const char marca = static_cast<char>(std::uniform_int_distribution<int>(121, 220)(azar_));
  QByteArray resultado;
  resultado.reserve(Texto.size() + 2);
  resultado.append(marca);
  for (qsizetype i = 0; i < Texto.size(); ++i) {
    const int codigo = static_cast<unsigned char>(Texto[i]);
    if (codigo > kCodigoMaximo) {
      Error = QStringLiteral("Carácter no válido. No se pudo encriptar");
      return QByteArrayLiteral("Error");
    }
    // Example: 'A' (65) at position 0 becomes 68.
    resultado.append(static_cast<char>(codigo + Desplazamiento(i)));
  }
  resultado.append(marca);
  return resultado;
}

QString Encriptador::Desencriptar(QByteArray& Texto) {
  return DecodificarWindows1252(DesencriptarBytes(Texto));
}

QByteArray Encriptador::DesencriptarBytes(QByteArray& Texto) {
  // An empty line gives empty text and a single byte throws; two bytes give an empty interior.
  if (Texto.isEmpty()) return {};
  if (Texto.size() == 1) throw ErrorEjecucion::ArgumentoNoValido();
  QByteArray interior = Texto.mid(1, Texto.size() - 2);
  QByteArray resultado(interior.size(), Qt::Uninitialized);
  // Plain pointers and a key position that wraps: a table is read a byte at
  // a time through here.
  const auto* de = reinterpret_cast<const unsigned char*>(interior.constData());
  char* a = resultado.data();
  // k follows i mod 5 without a division per byte.
  int k = 0;
  for (qsizetype i = 0; i < interior.size(); ++i) {
    const int codigo = de[i] - (ClaveEncriptador[k] - '0');
    // Thrown before Texto is assigned, so Texto is left whole.
    if (codigo < 0) throw ErrorEjecucion::ArgumentoNoValido();
    a[i] = static_cast<char>(codigo);
    if (++k == kLargoClave) k = 0;
  }
  Texto = std::move(interior);
  return resultado;
}

Encriptador& EncriptadorGlobal() {
  static Encriptador global;
  return global;
}

bool LineaCifradaEntera(const QByteArray& linea) {
  return linea.size() >= 2 && linea.front() == linea.back();
}

std::optional<QByteArray> LeerArchivoCifrado(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
  // A regular file larger than the limit is refused before any read.
  if (archivo.size() > kTamanoMaximoArchivo) return std::nullopt;
  // The size of a pipe or a device is not known beforehand: read one byte past the limit.
  QByteArray contenido = archivo.read(kTamanoMaximoArchivo + 1);
  if (archivo.error() != QFileDevice::NoError || contenido.size() > kTamanoMaximoArchivo)
    return std::nullopt;
  return contenido;
}
