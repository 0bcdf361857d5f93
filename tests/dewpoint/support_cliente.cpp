/*
 * Loads the Dewcal library once per process with dlopen, resolves its four exported entry points,
 * and wraps the calls tests make through interface tables: creating a Rocio object through its
 * class factory, reading its temperature and humidity lists, and computing a dew point. Ref owns
 * each returned pointer, so what it holds is released when it leaves scope. ClienteDewcal's
 * teardown then asks the library whether it can unload. ColeccionCliente supplies a client-side
 * collection that answers QueryInterface, AddRef, Release and Count from one static table.
 */
#include "tests/dewpoint/support_cliente.h"

#include <dlfcn.h>

#include <stdexcept>

namespace prueba_dewcal {

// Stores the handle first, then each dlsym result. dlsym yields null for an absent symbol, so the
// result is false as soon as any one of the four is missing, with the found ones still filled in.
bool Resolver(void* manejador, Biblioteca* b) {
  b->manejador = manejador;
  b->GetClassObject =
      reinterpret_cast<DewcalGetClassObjectFn>(dlsym(manejador, "DllGetClassObject"));
  b->CanUnloadNow = reinterpret_cast<DewcalEntryFn>(dlsym(manejador, "DllCanUnloadNow"));
  b->RegisterServer = reinterpret_cast<DewcalEntryFn>(dlsym(manejador, "DllRegisterServer"));
  b->UnregisterServer = reinterpret_cast<DewcalEntryFn>(dlsym(manejador, "DllUnregisterServer"));
  return b->GetClassObject && b->CanUnloadNow && b->RegisterServer && b->UnregisterServer;
}

const Biblioteca& Dewcal() {
  // A function-local static is initialised once, on first call. If the lambda throws,
  // initialisation is not complete and the next call tries the load again.
  static const Biblioteca biblioteca = [] {
    Biblioteca b{};
    // RTLD_NOW resolves every undefined symbol at load, so an unresolvable dependency fails here
    // with dlerror's text rather than at a later call.
    void* manejador = dlopen(DEWCAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (manejador == nullptr) throw std::runtime_error(dlerror());
    if (!Resolver(manejador, &b)) throw std::runtime_error("entry point missing");
    return b;
  }();
  return biblioteca;
}

// Asks the library for the class factory of the Rocio class, then has the factory create the
// instance. EXPECT_EQ does not stop the test, so a failed step yields an empty Ref instead of
// aborting. The factory's reference is released on return, leaving the caller holding only the
// Rocio.
Ref<DewcalRocio> CrearRocio() {
  Ref<DewcalClassFactory> fabrica;
  EXPECT_EQ(
      Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, fabrica.SalidaVoid()),
      DEWCAL_S_OK);
  Ref<DewcalRocio> rocio;
  if (fabrica.get() != nullptr) {
    EXPECT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), nullptr, &DEWCAL_IID_Rocio,
                                              rocio.SalidaVoid()),
              DEWCAL_S_OK);
  }
  return rocio;
}

Ref<DewcalCollection> Temperaturas(DewcalRocio* rocio) {
  Ref<DewcalCollection> lista;
  EXPECT_EQ(rocio->lpVtbl->get_TemperaturasPosibles(rocio, lista.Salida()), DEWCAL_S_OK);
  return lista;
}

Ref<DewcalCollection> Humedades(DewcalRocio* rocio) {
  Ref<DewcalCollection> lista;
  EXPECT_EQ(rocio->lpVtbl->get_HumedadesPosibles(rocio, lista.Salida()), DEWCAL_S_OK);
  return lista;
}

// The interface takes temperature and humidity by pointer, so the addresses of the by-value copies
// are passed; they only need to live for the call.
DewcalHResult Rocio(DewcalRocio* rocio, int16_t t, int16_t h, double* resultado) {
  return rocio->lpVtbl->TemperaturaRocio(rocio, &t, &h, resultado);
}

int32_t Cuenta(DewcalCollection* lista) {
  // Starts at -1 so that, if Count fails without writing, Enteros runs no iterations.
  int32_t n = -1;
  EXPECT_EQ(lista->lpVtbl->Count(lista, &n), DEWCAL_S_OK);
  return n;
}

std::vector<int> Enteros(DewcalCollection* lista) {
  std::vector<int> valores;
  const int32_t n = Cuenta(lista);
  // Items are addressed from 1 to n inclusive with a 4-byte integer index, and each must come back
  // as a 2-byte integer. With a count of 3 the indices sent are 1, 2 and 3.
  for (int32_t i = 1; i <= n; ++i) {
    DewcalVariant indice = I4(i);
    DewcalVariant valor;
    DewcalVariantInit(&valor);
    EXPECT_EQ(lista->lpVtbl->Item(lista, &indice, &valor), DEWCAL_S_OK);
    EXPECT_EQ(valor.vt, DEWCAL_VT_I2);
    valores.push_back(valor.iVal);
  }
  return valores;
}

namespace {
// Initialises the variant before setting its type tag, so each builder below fills in only the one
// member that matches the tag.
DewcalVariant Vacio(uint16_t tipo) {
  DewcalVariant v;
  DewcalVariantInit(&v);
  v.vt = tipo;
  return v;
}
}  // namespace

DewcalVariant I2(int16_t valor) {
  DewcalVariant v = Vacio(DEWCAL_VT_I2);
  v.iVal = valor;
  return v;
}
DewcalVariant I4(int32_t valor) {
  DewcalVariant v = Vacio(DEWCAL_VT_I4);
  v.lVal = valor;
  return v;
}
DewcalVariant R8(double valor) {
  DewcalVariant v = Vacio(DEWCAL_VT_R8);
  v.dblVal = valor;
  return v;
}
// Only the pointer is stored, so the string must outlive the variant.
DewcalVariant Texto(const char* valor) {
  DewcalVariant v = Vacio(DEWCAL_VT_LPSTR);
  v.pszVal = valor;
  return v;
}
DewcalVariant Objeto(DewcalUnknown* valor) {
  DewcalVariant v = Vacio(DEWCAL_VT_UNKNOWN);
  v.punkVal = valor;
  return v;
}
// An error-typed variant holding the parameter-not-found code, the form used here to pass an
// argument as left out.
DewcalVariant Omitido() {
  DewcalVariant v = Vacio(DEWCAL_VT_ERROR);
  v.scode = DEWCAL_DISP_E_PARAMNOTFOUND;
  return v;
}

// Static functions for the collection table. Each receives the DewcalCollection pointer and
// recovers the ColeccionCliente behind it with De; the downcast is valid because only
// ColeccionCliente objects use kTabla.
struct EntradasCliente {
  static ColeccionCliente* De(DewcalCollection* self) {
    return static_cast<ColeccionCliente*>(self);
  }
  // Clears *obj before checking, so a refused interface leaves the caller with null. All three
  // accepted identifiers are answered by the same object, and a success adds a reference the
  // caller must release.
  static DewcalHResult QueryInterface(DewcalCollection* self, const DewcalGuid* iid, void** obj) {
    *obj = nullptr;
    if (!DewcalGuidEqual(iid, &DEWCAL_IID_IUnknown) &&
        !DewcalGuidEqual(iid, &DEWCAL_IID_IDispatch) &&
        !DewcalGuidEqual(iid, &DEWCAL_IID_Collection)) {
      return DEWCAL_E_NOINTERFACE;
    }
    ++De(self)->referencias_;
    *obj = self;
    return DEWCAL_S_OK;
  }
  static uint32_t AddRef(DewcalCollection* self) { return ++De(self)->referencias_; }
  static uint32_t Release(DewcalCollection* self) { return --De(self)->referencias_; }
  static DewcalHResult Count(DewcalCollection* self, int32_t* n) {
    *n = De(self)->cuenta_;
    return DEWCAL_S_OK;
  }
};

// An entry the tests never call, of the exact type of its slot.
template <typename F>
struct SinUso;
// The partial specialisation matches a pointer-to-function type and deduces its parameter pack.
// Entrada therefore has exactly the slot's signature and fits it without a cast, and every such
// entry answers not implemented.
template <typename... A>
struct SinUso<DewcalHResult (*)(A...)> {
  static DewcalHResult Entrada(A...) { return DEWCAL_E_NOTIMPL; }
};
#define DEWCAL_NO_USADA(campo) &SinUso<decltype(DewcalCollectionVtbl::campo)>::Entrada

// Aggregate initialisation is positional, so this order must match the fields of
// DewcalCollectionVtbl: the three lifetime entries, the four dispatch entries, then Item, Add,
// Count, Remove and NewEnum.
const DewcalCollectionVtbl ColeccionCliente::kTabla = {
    &EntradasCliente::QueryInterface,  &EntradasCliente::AddRef,     &EntradasCliente::Release,
    DEWCAL_NO_USADA(GetTypeInfoCount), DEWCAL_NO_USADA(GetTypeInfo), DEWCAL_NO_USADA(GetIDsOfNames),
    DEWCAL_NO_USADA(Invoke),           DEWCAL_NO_USADA(Item),        DEWCAL_NO_USADA(Add),
    &EntradasCliente::Count,           DEWCAL_NO_USADA(Remove),      DEWCAL_NO_USADA(NewEnum),
};

ColeccionCliente::ColeccionCliente(int32_t cuenta) : cuenta_(cuenta) {
  // All instances share the one static table, and the reference count starts at 1 for the creator.
  lpVtbl = &kTabla;
}

// Asks the library whether it can unload now. S_OK is read as every object it handed out having
// been released.
void ClienteDewcal::TearDown() {
  EXPECT_EQ(Dewcal().CanUnloadNow(), DEWCAL_S_OK) << "a reference was left behind";
}

}  // namespace prueba_dewcal
