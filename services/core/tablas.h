#pragma once
// The catalogue tables "Tablas/Revestimientos.tbl" and "Tablas/Aislamientos.tbl"
// beside the program: one scrambled record a line, lines ended by CR LF.
//
// Damage never stops a load: a missing or unreadable table leaves the lists
// and collections empty, and a damaged record (one that does not unscramble,
// is too short or has no name) or a repeated name is skipped while the rest
// loads. Each of the two cases is told to the user once per table per run.
#include <QString>
#include <QStringList>

#include "services/core/catalogo.h"
#include "services/core/lista.h"

// The folder the tables are read from: "Tablas" beside the executable unless
// set. Setting it (empty restores the default) also forgets which tables were
// already reported as missing or damaged.
QString CarpetaTablas();
void EstablecerCarpetaTablas(const QString& carpeta);
// The file of a table: CarpetaTablas(), "/", tabla and ".tbl".
QString RutaTabla(const QString& tabla);

// Writes records as a table, each scrambled on its own and ended by CR LF.
// The program only reads its tables; the build's table tool and the tests
// write them. False (and why, in `error`) when a record cannot be scrambled or
// the file cannot be written; the file is then left as it was.
bool EscribirTabla(const QString& ruta, const QStringList& registros, QString* error = nullptr);

namespace modNorvik {

// Fills a window's cladding list and its cladding collection, then selects the
// first cladding (reported to the window like a choice of the user).
void CargarTablaRevestimientos(const QString& tabla, ListaCombo& combo, colRevestimientos& col);
// Fills a window's product list with the name of every product, then selects
// the first.
void CargarTablaAislamientos(const QString& tabla, ListaCombo& combo);
// Rebuilds the application-wide catalogue Productos from "Aislamientos.tbl".
void CargarProductos();
// Appends to producto.Recomendaciones the rules of a product record's rule text.
void CargarRecomendaciones(Producto& producto, const QString& reglas);

// A number as the tables write it, read as every number is (LeerNumeroConPunto):
// "." as the decimal point whatever the system's regional settings, an optional
// sign and exponent, blanks around. Anything else (also the empty text and what
// would overflow) gives 0 and turns `ok` false.
double NumeroDeTabla(QStringView texto, bool* ok = nullptr);

}  // namespace modNorvik
