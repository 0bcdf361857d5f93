// The registration record: where a client finds the class, its identifiers and the library.
#pragma once

#include <string>

#include "dewpoint/dewcal.h"

namespace dewcal {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
std::string TextoGuid(const DewcalGuid& guid);

// The folder of the records: $DEWCAL_REGISTRY, else $XDG_DATA_HOME/dewcal/registry, else
// ~/.local/share/dewcal/registry. Empty when none can be named.
std::string CarpetaRegistro();

// Writes the record of class Rocio, served by the library at `biblioteca` (an absolute path).
DewcalHResult EscribirRegistro(const std::string& biblioteca);

// Removes the record of class Rocio, and nothing else; success also when there was none.
DewcalHResult BorrarRegistro();

}  // namespace dewcal
