#pragma once
// Where the documents beside the program are found: the product data sheets
// in "Fichas", the chapters of the standard in "Norma", the offices movie in
// "Delegaciones", and the manual in the folder the user configured. Opening a
// document with the desktop's own handler (the manual, the web site) goes
// through a small interface that tests replace.
#include <QString>
#include <QUrl>

// The folder beside the executable; tests may point it elsewhere (an empty
// text restores the executable's folder).
QString CarpetaPrograma();
void EstablecerCarpetaPrograma(const QString& carpeta);

// The data sheet of a product: <programa>/Fichas/<pdf>, with ".pdf" added
// unless the name already ends in it (any letter case). A name that could
// reach outside "Fichas" (".." or a path separator in it) gives an empty text.
QString RutaFicha(const QString& carpetaPrograma, const QString& pdf);
// The chapter of the standard "tuberias\A1.pdf" under <programa>/Norma.
QString RutaCapituloNorma(const QString& carpetaPrograma, const QString& capitulo);
// The manual inside the configured folder.
QString RutaManual(const QString& carpetaManuales);
// The offices movie.
QString RutaPeliculaDelegaciones(const QString& carpetaPrograma);

// A regular file exists at the path (an empty path never exists).
bool ExisteArchivo(const QString& ruta);

// The folder of the manual as stored in the settings ("PathManuales"), with
// its default when nothing is stored, and storing it.
QString CarpetaManuales();
void GuardarCarpetaManuales(const QString& carpeta);
QString CarpetaManualesPorDefecto();

// The maker's web site, opened by the links of the splash and the about box.
extern const char* const kDireccionWeb;

// Hands a document or an address to the desktop's default handler.
class AbridorDocumentos {
 public:
  virtual ~AbridorDocumentos() = default;
  virtual bool Abrir(const QUrl& url) = 0;
};
// Installs an opener and returns the one it replaces (nullptr restores the
// desktop's).
AbridorDocumentos* InstalarAbridorDocumentos(AbridorDocumentos* abridor);
AbridorDocumentos& AbridorDocumentosActual();

// The web link: opens the maker's site (a failure is not reported) and asks
// the next activation of the main window to minimise it.
void AbrirEnlaceWeb();
// "&Ver Manual": opens the manual of the configured folder; nothing reported.
void AbrirManual();
