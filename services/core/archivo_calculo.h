#pragma once
// The calculation file: four scrambled lines (date and time, calculation code,
// names list, values list), named code + "_" + name + ".norvik". This is the
// plain part of it: the lists, the losses block, the line layout, the checks
// on names and paths, and what the command line asks for. The walk over a
// window's controls and the dialog live in services/ui.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

class Encriptador;

namespace ArchivoCalculo {

inline const QString kExtension = QStringLiteral(".norvik");
// Separates the control entries from the losses block, in both lists.
inline const QString kMarcaPerdidas = QStringLiteral("PPDDSS");

// Texts the user sees, titled "Abrir cálculo" / "Grabar cálculo".
inline const QString kNoValido =
    QStringLiteral("El archivo indicado no almacena un cálculo válido.");
inline const QString kSinNombre = QStringLiteral("Debe indicar un nombre de fichero.");
inline const QString kTituloAbrir = QStringLiteral("Abrir cálculo");
inline const QString kTituloGrabar = QStringLiteral("Grabar cálculo");

// "A1" to "A12" without "A5", "B1" to "B8" without "B5".
const QStringList& Codigos();
bool EsCodigo(const QString& codigo);

// code + "_" + name + ".norvik".
QString NombreArchivo(const QString& codigo, const QString& nombre);

// A names or values list: every entry followed by "//", the whole ended by "//~".
QString UnirLista(const QStringList& entradas);
// The entries of a stored list, without the empty entry and the final "~".
// nullopt when the list does not end as the writer ends it (a cut line).
std::optional<QStringList> SepararLista(const QString& linea);

// The losses settings of an engine as the file holds them. A wall engine
// keeps only z; a pipe engine all of them.
struct BloquePerdidas {
  double z = 0;
  int Tipo = 0;
  double Leq = 0;
  double Longitud = 0;
  double W1 = 0, W2 = 0, W3 = 0;
  double B1W1 = 0, B2W1 = 0, B1W2 = 0, B2W2 = 0, B1W3 = 0, B2W3 = 0;
};
// The user's losses a window keeps, as a file holds them: the whole pipe
// block, or (walls) the percentage alone.
struct PerdidasCalculo {
  BloquePerdidas Bloque;
  bool Completo = true;
};
// Appends the marker and the block's entries, values as number text.
void AgregarPerdidas(QStringList& nombres, QStringList& valores, const BloquePerdidas& b,
                     bool completo);
// Sets the member that key addresses from a stored value. Unknown keys (and
// pipe keys when !completo) are passed over and give true; false when the
// value is not a number or Tipo is not a losses mode the engine knows.
bool AplicarPerdida(BloquePerdidas& b, const QString& clave, const QString& valor, bool completo);

// A stored number written with "," or "." as its decimal point, turned into
// one written with `decimal`. Text that is not such a number comes back as it is.
QString AjustarSeparadorNumero(const QString& valor, QChar decimal);
// True when the text is a number as the writer stores it, with either separator.
bool EsNumeroGuardado(const QString& valor);
// The value of such a stored number; nullopt for any other text, also for a
// number beyond the range of a double.
std::optional<double> LeerNumero(const QString& valor);
// A stored whole number as the file's 16-bit fields hold it (halves to even);
// nullopt when it is no number or out of that range.
std::optional<int> LeerEntero(const QString& valor);

// The message that refuses a calculation name, or nullopt when it can be used:
// blank, path separators, "..", and characters a file system refuses.
std::optional<QString> ComprobarNombre(const QString& nombre);

// The text a folder listing shows for a file, or nullopt when the mode does
// not list it. Modes "A", "AA", "G": the calculations of `codigo`; "R": PDF documents.
std::optional<QString> EntradaListado(const QString& archivo, const QString& modo,
                                      const QString& codigo);

// The lines of a calculation file, unscrambled.
struct Contenido {
  QString Fecha;
  QString Codigo;
  QStringList Nombres;
  QStringList Valores;
};

// The four scrambled lines, CR LF after each, one Windows-1252 byte per
// character. On failure returns nullopt and a message for the user in *error;
// nothing is partly built.
std::optional<QByteArray> Componer(const Contenido& c, Encriptador& enc, QString* error);

enum class FalloLectura {
  Danado,      // missing or cut lines, lists that do not pair up
  OtroCodigo,  // line 2 is not the expected code
};
// Reads a file's bytes. With a non-empty `codigo`, a file of another code is refused.
std::variant<Contenido, FalloLectura> Leer(const QByteArray& datos, Encriptador& enc,
                                           const QString& codigo);

// What a command-line argument asks for.
struct OrdenInicial {
  enum class Accion { Nada, Abrir, Avisar };
  Accion accion = Accion::Nada;
  QString codigo;   // Abrir
  QString ruta;     // Abrir: absolute path
  QString mensaje;  // Avisar
};
// What a path names.
enum class ClaseRuta { NoExiste, Archivo, Otra /* a folder, a pipe, a device */ };
ClaseRuta ClaseDeRuta(const QString& ruta);
// `clase` tells what an absolute path names (ClaseDeRuta unless a test says);
// a relative argument is taken from the current folder.
OrdenInicial InterpretarLineaOrdenes(
    const QString& argumento, const std::function<ClaseRuta(const QString&)>& clase = ClaseDeRuta);

}  // namespace ArchivoCalculo
