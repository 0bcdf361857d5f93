/*
 * Builds the registration record of class Rocio as key=value lines, and writes it to or removes it
 * from a per-user folder chosen from environment variables. EscribirRegistro resolves the folder
 * with CarpetaRegistro, creates any missing part of it owner-only, writes the text from Contenido
 * to a temporary file, syncs it and renames it over the record. The record's file name is the
 * braced class identifier plus the record extension, so each class has one record and writing
 * again replaces it. BorrarRegistro unlinks that one file.
 */
#include "dewpoint/registro.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dewcal {
namespace {

// An unset variable and one set to an empty value both come back empty, and callers treat both as
// absent.
std::string Variable(const char* nombre) {
  const char* valor = std::getenv(nombre);
  return valor != nullptr ? valor : "";
}

// HOME wins when set; otherwise the home folder comes from the password database entry of the real
// user id, and an empty result means neither gave one.
std::string CarpetaPersonal() {
  std::string casa = Variable("HOME");
  if (!casa.empty()) return casa;
  if (const passwd* usuario = getpwuid(getuid()); usuario != nullptr && usuario->pw_dir) {
    return usuario->pw_dir;
  }
  return {};
}

// Like mkdir -p: every missing folder of the path, for this user only.
bool CrearCarpetas(const std::string& carpeta) {
  // fin starts at 1 so that a leading '/' never yields an empty prefix; each later '/' and the end
  // of the string mark a prefix to create, so "/a/b" makes "/a" and then "/a/b".
  for (std::size_t fin = 1; fin <= carpeta.size(); ++fin) {
    if (fin < carpeta.size() && carpeta[fin] != '/') continue;
    const std::string parte = carpeta.substr(0, fin);
    // EEXIST lets folders that are already there pass; since that also lets a plain file of the
    // same name pass, the final stat checks that the whole path is a folder.
    if (mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat datos {};
  return stat(carpeta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

std::string RutaRegistro(const std::string& carpeta) {
  return carpeta + "/" + TextoGuid(DEWCAL_CLSID_Rocio) + DEWCAL_RECORD_EXTENSION;
}

// One key=value line per field, each ended by '\n', in a fixed order.
std::string Contenido(const std::string& biblioteca) {
  std::string texto;
  auto linea = [&texto](const char* clave, const std::string& valor) {
    texto += clave;
    texto += '=';
    texto += valor;
    texto += '\n';
  };
  const std::string version =
      std::to_string(DEWCAL_VERSION_MAJOR) + "." + std::to_string(DEWCAL_VERSION_MINOR);
  linea("CLSID", TextoGuid(DEWCAL_CLSID_Rocio));
  linea("ProgID", DEWCAL_PROGID);
  linea("Class", "Rocio");
  linea("IID", TextoGuid(DEWCAL_IID_Rocio));
  linea("Interface", "_Rocio");
  linea("LIBID", TextoGuid(DEWCAL_LIBID_Dewcal));
  linea("TypeLib", DEWCAL_TYPELIB_NAME);
  linea("Version", version);
  linea("ThreadingModel", DEWCAL_THREADING_MODEL);
  // This value is the only caller-supplied one, which is why EscribirRegistro rejects paths
  // holding a line break.
  linea("InprocServer", biblioteca);
  return texto;
}

// write may take fewer bytes than asked, so the loop resumes at the offset reached; EINTR retries,
// and an error or a zero-byte write fails the whole record.
bool EscribirTodo(int descriptor, const std::string& texto) {
  std::size_t hecho = 0;
  while (hecho < texto.size()) {
    const ssize_t n = write(descriptor, texto.data() + hecho, texto.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// The braced form is 38 characters (32 hex digits, 4 hyphens, 2 braces), so 40 bytes hold it with
// its terminator.
std::string TextoGuid(const DewcalGuid& guid) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2],
                guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
  return texto;
}

std::string CarpetaRegistro() {
  // The override is taken as given, with no check that it is absolute.
  std::string carpeta = Variable(DEWCAL_REGISTRY_ENV);
  if (!carpeta.empty()) return carpeta;
  // A relative XDG_DATA_HOME is invalid and is ignored, as the convention asks.
  std::string datos = Variable("XDG_DATA_HOME");
  if (datos.empty() || datos[0] != '/') {
    const std::string casa = CarpetaPersonal();
    if (casa.empty()) return {};
    datos = casa + "/.local/share";
  }
  return datos + "/dewcal/registry";
}

DewcalHResult EscribirRegistro(const std::string& biblioteca) {
  // A line break in the path would forge further lines of the record.
  if (biblioteca.empty() || biblioteca.find_first_of("\r\n") != std::string::npos) {
    return DEWCAL_SELFREG_E_CLASS;
  }
  const std::string carpeta = CarpetaRegistro();
  if (carpeta.empty() || !CrearCarpetas(carpeta)) return DEWCAL_SELFREG_E_CLASS;
  // Written aside and renamed into place, so that a reader never sees half a record.
  std::string temporal = carpeta + "/.dewcal-XXXXXX";
  // mkstemp replaces the six X's with a unique name and creates the file readable only by its
  // owner, hence the fchmod to 0644 that follows.
  const int descriptor = mkstemp(temporal.data());
  if (descriptor < 0) return DEWCAL_SELFREG_E_CLASS;
  // The steps short-circuit in order; fsync runs before the rename so the name never points at
  // content not yet on disk.
  const bool escrito = fchmod(descriptor, 0644) == 0 &&
                       EscribirTodo(descriptor, Contenido(biblioteca)) && fsync(descriptor) == 0;
  // Closed even when writing failed, so the descriptor is never leaked.
  const bool cerrado = close(descriptor) == 0;
  if (!escrito || !cerrado || std::rename(temporal.c_str(), RutaRegistro(carpeta).c_str()) != 0) {
    // On any failure the temporary file is removed, and an earlier record stays as it was because
    // the rename did not happen.
    unlink(temporal.c_str());
    return DEWCAL_SELFREG_E_CLASS;
  }
  return DEWCAL_S_OK;
}

DewcalHResult BorrarRegistro() {
  const std::string carpeta = CarpetaRegistro();
  // With no folder to name there can be no record, so unregistering reports success.
  if (carpeta.empty()) return DEWCAL_S_OK;
  if (unlink(RutaRegistro(carpeta).c_str()) != 0 && errno != ENOENT) {
    return DEWCAL_SELFREG_E_CLASS;
  }
  return DEWCAL_S_OK;
}

}  // namespace dewcal
