#pragma once
// The line scrambler of the catalogue tables and the calculation files.
//
// Scrambling is NOT protection: it only keeps the files from being edited by
// hand by mistake. The key is part of the file format (a table or a file is
// readable only by a program holding the key it was written with), so it is a
// plain named constant and no secret.
//
// Lines are handled as bytes of the Windows-1252 code page, the encoding of the
// files; the QString overloads convert at the edges.
#include <QByteArray>
#include <QString>
#include <optional>
#include <random>

// Five decimal digits: the shift of the characters at key positions 1 to 5.
// Every digit is at most 7, so any accepted code (0 to 248) stays within a byte.
inline constexpr char ClaveEncriptador[] = "31527";

// Windows-1252 conversions. A character with no code in that page is refused:
// `ok` (when given) turns false and the result must not be written anywhere.
QByteArray CodificarWindows1252(const QString& texto, bool* ok = nullptr);
QString DecodificarWindows1252(const QByteArray& bytes);

class Encriptador {
 public:
  // The message of the last refused Encriptar; never cleared once set.
  QString Error;

  // The scrambled line of Texto (Windows-1252 bytes, framed by a random marker),
  // or the five bytes "Error" when Texto holds a character it cannot scramble:
  // a code above 248, or (QString overload) a character with no Windows-1252 code.
  QByteArray Encriptar(const QString& Texto);
  QByteArray EncriptarBytes(const QByteArray& Texto);

  // The plain text of a scrambled line. Texto loses its two marker bytes (its
  // inner bytes stay shifted). Input that Encriptar never makes (a single byte,
  // or a byte smaller than its shift) throws ErrorEjecucion 5 and leaves Texto
  // as it was, so a reader can skip the damaged line.
  QString Desencriptar(QByteArray& Texto);
  QByteArray DesencriptarBytes(QByteArray& Texto);

 private:
  // Never seeded: every run draws the same markers. No reader depends on them.
  std::mt19937 azar_;
};

// The one scrambler of the application, made on first use.
Encriptador& EncriptadorGlobal();

// True when a stored line can be a scrambled one: at least its two markers,
// the last byte equal to the first. A line cut short (or run into the next)
// fails this, so readers skip or refuse it rather than read a shortened text.
bool LineaCifradaEntera(const QByteArray& linea);

// No table or calculation file comes near this size; a larger one is refused
// before it is read, so a wrong file cannot take the memory it would need.
inline constexpr qint64 kTamanoMaximoArchivo = 1 << 20;

// The whole content of a table or calculation file, or nullopt when it cannot
// be opened or read, or holds more than kTamanoMaximoArchivo bytes.
std::optional<QByteArray> LeerArchivoCifrado(const QString& ruta);
