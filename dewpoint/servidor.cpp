// The four entry points of the library and its class factory.
#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "dewpoint/dewcal.h"
#include "dewpoint/objeto.h"
#include "dewpoint/registro.h"
#include "dewpoint/rocio.h"

namespace dewcal {
namespace {

std::atomic<long> usos{0};
std::atomic<long> bloqueos{0};

// The library's version block. Linux keeps no resource for it, so it is a section of its
// own, readable with `readelf -p .dewcal_version libdewcal.so`.
[[gnu::used, gnu::section(".dewcal_version")]] constexpr char kBloqueVersion[] =
    "FileDescription=Dewcal\0"
    "FileVersion=5.0\0"
    "ProductName=Dewcal\0"
    "OLESelfRegister\0";

// The one factory of the library. It is never destroyed, but every reference to it counts as
// a use, so that a client holding it keeps the library loaded.
class Fabrica : public DewcalClassFactory {
 public:
  Fabrica() { lpVtbl = &kTabla; }

 private:
  static DewcalHResult QueryInterface(DewcalClassFactory* self, const DewcalGuid* iid,
                                      void** objeto) {
    if (objeto == nullptr) return DEWCAL_E_POINTER;
    *objeto = nullptr;
    if (iid == nullptr) return DEWCAL_E_POINTER;
    if (!DewcalGuidEqual(iid, &DEWCAL_IID_IUnknown) &&
        !DewcalGuidEqual(iid, &DEWCAL_IID_IClassFactory)) {
      return DEWCAL_E_NOINTERFACE;
    }
    AddRef(self);
    *objeto = self;
    return DEWCAL_S_OK;
  }

  static uint32_t AddRef(DewcalClassFactory*) {
    SumarUso();
    return 2;  // Nothing to report: the factory lives as long as the library.
  }

  static uint32_t Release(DewcalClassFactory*) {
    RestarUso();
    return 1;
  }

  static DewcalHResult CreateInstance(DewcalClassFactory*, DewcalUnknown* exterior,
                                      const DewcalGuid* iid, void** objeto) {
    if (objeto == nullptr) return DEWCAL_E_POINTER;
    *objeto = nullptr;
    if (exterior != nullptr) return DEWCAL_CLASS_E_NOAGGREGATION;
    return Rocio::Crear(iid, objeto);
  }

  static DewcalHResult LockServer(DewcalClassFactory*, int32_t bloquear) {
    if (bloquear != 0) {
      Bloquear();
      return DEWCAL_S_OK;
    }
    return Desbloquear() ? DEWCAL_S_OK : DEWCAL_E_FAIL;
  }

  static const DewcalClassFactoryVtbl kTabla;
};

const DewcalClassFactoryVtbl Fabrica::kTabla = {
    &QueryInterface, &AddRef, &Release, &CreateInstance, &LockServer,
};

Fabrica fabrica;

// Absolute path of this library as loaded.
std::string RutaBiblioteca() {
  Dl_info datos{};
  if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &datos) == 0 ||
      datos.dli_fname == nullptr) {
    return {};
  }
  char ruta[PATH_MAX];
  if (realpath(datos.dli_fname, ruta) == nullptr) return {};
  return ruta;
}

}  // namespace

void SumarUso() {
  ++usos;
}
void RestarUso() {
  --usos;
}
void Bloquear() {
  ++bloqueos;
}

bool Desbloquear() {
  long actual = bloqueos.load();
  while (actual > 0 && !bloqueos.compare_exchange_weak(actual, actual - 1)) {
  }
  return actual > 0;
}

bool LibreDeUsos() {
  return usos.load() == 0 && bloqueos.load() == 0;
}

}  // namespace dewcal

extern "C" {

DEWCAL_EXPORT DewcalHResult DllGetClassObject(const DewcalGuid* rclsid, const DewcalGuid* riid,
                                              void** object) {
  if (object == nullptr) return DEWCAL_E_POINTER;
  *object = nullptr;
  if (rclsid == nullptr || riid == nullptr) return DEWCAL_E_POINTER;
  if (!DewcalGuidEqual(rclsid, &DEWCAL_CLSID_Rocio)) return DEWCAL_CLASS_E_CLASSNOTAVAILABLE;
  return dewcal::fabrica.lpVtbl->QueryInterface(&dewcal::fabrica, riid, object);
}

DEWCAL_EXPORT DewcalHResult DllCanUnloadNow(void) {
  return dewcal::LibreDeUsos() ? DEWCAL_S_OK : DEWCAL_S_FALSE;
}

DEWCAL_EXPORT DewcalHResult DllRegisterServer(void) {
  try {
    const std::string biblioteca = dewcal::RutaBiblioteca();
    if (biblioteca.empty()) return DEWCAL_SELFREG_E_CLASS;
    return dewcal::EscribirRegistro(biblioteca);
  } catch (...) {  // Nothing may unwind into a C caller.
    return DEWCAL_E_OUTOFMEMORY;
  }
}

DEWCAL_EXPORT DewcalHResult DllUnregisterServer(void) {
  try {
    return dewcal::BorrarRegistro();
  } catch (...) {
    return DEWCAL_E_OUTOFMEMORY;
  }
}

}  // extern "C"
