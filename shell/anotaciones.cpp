/*
 * Reads and writes the annotations file that sits beside a saved calculation, converting between
 * QString and Windows-1252 bytes one character at a time through Byte1252 and kAltos.
 * RutaAnotaciones builds the file's path from the calculation path and its code.
 * AnotacionesCalculo reads the file once when it is constructed and remembers whether that read
 * failed. Guardar, and SePuedenGuardar before it, later write the file through EscribirAnotaciones
 * only when a path exists and the read succeeded, so text that could not be shown is never
 * overwritten.
 */
#include "shell/anotaciones.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "services/core/mensajes.h"
#include "services/core/numeros.h"

namespace {

// The characters that Windows-1252 puts at 0x80-0x9F. The five bytes it
// leaves undefined map to the C1 control of the same value both ways, so any
// byte read comes back unchanged when written.
constexpr char16_t kAltos[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte, or -1 when the code page has none. Code points below 0x80 and from 0xA0 to 0xFF
// are their own byte; anything else is looked up in kAltos, whose index i stands for byte 0x80 +
// i.
int Byte1252(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i) {
    if (kAltos[i] == u) return 0x80 + i;
  }
  return -1;
}

// lastIndexOf gives -1 when a separator is absent, so the larger of the two finds whichever came
// last, and a path with neither is returned whole: "obras\calc.norvik" gives "calc.norvik".
QString NombreArchivo(const QString& ruta) {
  const qsizetype barra =
      std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
  return ruta.mid(barra + 1);
}

}  // namespace

// With no separator, barra is -1 and left(0) gives the empty text.
QString CarpetaCalculo(const QString& sArchivo) {
  const qsizetype barra =
      std::max(sArchivo.lastIndexOf(QLatin1Char('/')), sArchivo.lastIndexOf(QLatin1Char('\\')));
  return sArchivo.left(barra + 1);
}

QString NombreCalculo(const QString& sArchivo) {
  const QString sinExtension =
      modFunciones::ObtenerCampo(NombreArchivo(sArchivo), QStringLiteral(".norvik"), 1);
  // The whole name part after the code: a name that holds "_" itself
  // ("Planta_baja") must not share its annotations with "Planta_alta".
  const qsizetype guion = sinExtension.indexOf(QLatin1Char('_'));
  // The text before the first "_" is the code; a name with no "_" at all gives the empty text.
  return guion < 0 ? QString() : sinExtension.mid(guion + 1);
}

QString RutaAnotaciones(const QString& sArchivo, const QString& codigo) {
  const QString nombre = NombreCalculo(sArchivo);
  // A blank name gives no path. Otherwise folder "D:/obras/", code "K2" and name "Nave" give
  // "D:/obras/K2_NaveCom.cc".
  if (nombre.trimmed().isEmpty()) return {};
  return CarpetaCalculo(sArchivo) + codigo + QLatin1Char('_') + nombre + QStringLiteral("Com.cc");
}

bool CabeEnCodigo1252(QChar c) {
  return Byte1252(c) >= 0;
}

QString CaracteresFueraDe1252(const QString& texto) {
  QString fuera;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (CabeEnCodigo1252(c)) continue;
    // A character beyond the basic plane is a pair; report it whole.
    QString caracter(c);
    // A lone surrogate with no partner is reported by itself; contains() keeps each character to
    // one mention.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
      caracter += texto.at(++i);
    }
    if (!fuera.contains(caracter)) fuera += caracter;
  }
  return fuera;
}

// Writes exactly one byte per UTF-16 unit, '?' where no byte fits, so a surrogate pair becomes two
// '?'; callers check with CaracteresFueraDe1252 first.
QByteArray CodificarEn1252(const QString& texto) {
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (QChar c : texto) {
    const int b = Byte1252(c);
    bytes.append(static_cast<char>(b >= 0 ? b : '?'));
  }
  return bytes;
}

// Every byte maps to some character, so decoding never fails; bytes outside 0x80-0x9F become the
// code point of equal value.
QString DecodificarDe1252(const QByteArray& bytes) {
  QString texto;
  texto.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    texto += (u >= 0x80 && u < 0xA0) ? QChar(kAltos[u - 0x80]) : QChar(u);
  }
  return texto;
}

LecturaAnotaciones LeerAnotaciones(const QString& ruta) {
  LecturaAnotaciones lectura;
  const QFileInfo info(ruta);
  // An empty path or a missing file counts as read with empty text. A path that is not a file, or
  // one that cannot be opened or read, returns Existe true and Leida false.
  if (ruta.isEmpty() || !info.exists()) {
    lectura.Leida = true;
    return lectura;
  }
  lectura.Existe = true;
  if (!info.isFile()) return lectura;
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return lectura;
  QString texto = DecodificarDe1252(archivo.readAll());
  if (archivo.error() != QFileDevice::NoError) return lectura;
  // Only the single CR LF the writer appends is dropped. CR LF is turned into '\n' before lone CRs
  // are, or each CR LF would become two line breaks.
  if (texto.endsWith(QLatin1String("\r\n"))) texto.chop(2);
  texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lectura.Texto = texto;
  lectura.Leida = true;
  return lectura;
}

ResultadoEscritura EscribirAnotaciones(const QString& ruta, const QString& texto) {
  // Refuses before anything is opened, so an unwritable text never touches the file.
  if (!CaracteresFueraDe1252(texto).isEmpty()) return ResultadoEscritura::CaracteresNoValidos;
  QString contenido = texto;
  contenido.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  contenido.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Line ends are first unified to '\n' so none is doubled, then all become CR LF: "a\r\nb" and
  // "a\nb" both end up as "a\r\nb\r\n".
  contenido.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  contenido += QLatin1String("\r\n");
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return ResultadoEscritura::Fallo;
  const QByteArray bytes = CodificarEn1252(contenido);
  if (archivo.write(bytes) != bytes.size()) {
    // QSaveFile writes to a temporary file; cancelling drops it, and only commit() renames it over
    // the old annotations.
    archivo.cancelWriting();
    return ResultadoEscritura::Fallo;
  }
  return archivo.commit() ? ResultadoEscritura::Escrita : ResultadoEscritura::Fallo;
}

AnotacionesCalculo::AnotacionesCalculo(const QString& sArchivo, const QString& codigo)
    : ruta_(RutaAnotaciones(sArchivo, codigo)) {
  // With no path nothing is read, and Guardar later writes nothing either.
  if (ruta_.isEmpty()) return;
  const LecturaAnotaciones lectura = LeerAnotaciones(ruta_);
  if (!lectura.Leida) {
    // The text stays empty, and the flag stops Guardar from replacing the file the user could not
    // see.
    errorLectura_ = true;
    modNorvik::MostrarMensaje(
        QStringLiteral("No se han podido leer las anotaciones del cálculo (%1). "
                       "No se modificarán al cerrar.")
            .arg(ruta_),
        kBotonAceptar, QStringLiteral("Anotaciones"), kIconoError);
    return;
  }
  texto_ = lectura.Texto;
}

bool AnotacionesCalculo::SePuedenGuardar(const QString& texto) const {
  // When nothing would be written there is nothing to refuse, and the user is not warned.
  if (ruta_.isEmpty() || errorLectura_) return true;
  const QString fuera = CaracteresFueraDe1252(texto);
  if (fuera.isEmpty()) return true;
  modNorvik::MostrarMensaje(
      QStringLiteral("Las anotaciones contienen caracteres que no se pueden guardar: %1\n"
                     "Quítelos antes de cerrar.")
          .arg(fuera),
      kBotonAceptar, QStringLiteral("Anotaciones"), kIconoInformacion);
  return false;
}

bool AnotacionesCalculo::Guardar(const QString& texto) {
  if (ruta_.isEmpty() || errorLectura_) return true;
  if (!SePuedenGuardar(texto)) return false;
  switch (EscribirAnotaciones(ruta_, texto)) {
    case ResultadoEscritura::Escrita:
    case ResultadoEscritura::CaracteresNoValidos:  // already refused above
      return true;
    case ResultadoEscritura::Fallo:
      modNorvik::MostrarMensaje(
          QStringLiteral("No se han podido guardar las anotaciones del cálculo (%1).").arg(ruta_),
          kBotonAceptar, QStringLiteral("Anotaciones"), kIconoError);
      // A failed write has already been reported to the user, and it still returns true, so only
      // unsavable characters can make Guardar refuse.
      return true;
  }
  return true;
}
