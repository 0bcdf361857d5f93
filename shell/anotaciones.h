#pragma once
// The annotations of a saved calculation: a side file next to its calculation
// file, "<code>_<name>Com.cc", one byte per character in Windows-1252, lines
// ended by CR LF and the whole text followed by one more CR LF.
//
// In memory the text uses '\n' between lines, as the annotations box holds it.
#include <QString>

// The folder part of a calculation path, up to and including its last
// separator ("/" or "\"); empty for a calculation never saved.
QString CarpetaCalculo(const QString& sArchivo);
// The name the user gave the calculation: the file name without ".norvik"
// (found in any letter case) and without the code and "_" in front of it.
// A file name without ".norvik" or without "_" gives the empty text.
QString NombreCalculo(const QString& sArchivo);
// Where the annotations of that calculation lie; empty when the calculation
// has no name (never saved), so it has no annotations file.
QString RutaAnotaciones(const QString& sArchivo, const QString& codigo);

// Windows-1252, the code page of the file.
bool CabeEnCodigo1252(QChar c);
// The characters of the text that the code page cannot hold, each once, in
// order of appearance.
QString CaracteresFueraDe1252(const QString& texto);
QByteArray CodificarEn1252(const QString& texto);  // only for text that fits
QString DecodificarDe1252(const QByteArray& bytes);

struct LecturaAnotaciones {
  bool Existe = false;  // the file was there
  bool Leida = false;   // ... and could be read (also true when there was no file)
  QString Texto;        // without the final CR LF, lines joined by '\n'
};
LecturaAnotaciones LeerAnotaciones(const QString& ruta);

enum class ResultadoEscritura { Escrita, CaracteresNoValidos, Fallo };
// Replaces the file at once (written aside, then renamed over the old one), so
// a failure leaves the previous annotations as they were.
ResultadoEscritura EscribirAnotaciones(const QString& ruta, const QString& texto);

// The annotations of one opening of the print options: read when it opens,
// saved when it closes. The file is not rewritten when it could not be read,
// so what could not be shown is not overwritten either. Failures are told to
// the user through the message service.
class AnotacionesCalculo {
 public:
  AnotacionesCalculo(const QString& sArchivo, const QString& codigo);

  QString Ruta() const { return ruta_; }
  // The calculation was saved, so it has an annotations file.
  bool TieneArchivo() const { return !ruta_.isEmpty(); }
  // The text read, without the final line break.
  QString Texto() const { return texto_; }
  bool ErrorLectura() const { return errorLectura_; }

  // False, once the user has been told, when the text holds characters the
  // file cannot hold and the file would be written.
  bool SePuedenGuardar(const QString& texto) const;
  // Saves the text (nothing for a calculation never saved or whose file could
  // not be read). False only when the text holds characters the file cannot
  // hold: the user has been told, and nothing was written.
  bool Guardar(const QString& texto);

 private:
  QString ruta_;
  QString texto_;
  bool errorLectura_ = false;
};
