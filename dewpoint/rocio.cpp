/*
 * Implements class Rocio, a reference-counted object that gives the dew point for a temperature
 * and relative humidity, and exposes two collections of the tabulated temperatures and humidities.
 * Crear builds the object, fills both collections, points it at the shared depression grid and
 * only then hands out an interface. The same static methods serve the direct table and the
 * name-based path: GetIDsOfNames maps member names to dispids, and Invoke checks the call, routes
 * by dispid, converts the variant arguments and calls those methods. Each collection field holds
 * one reference; getters create an empty collection when none is held, and putref swaps it.
 */
#include "dewpoint/rocio.h"

#include <cmath>
#include <new>

#include "dewpoint/coleccion.h"
#include "dewpoint/valores.h"

namespace dewcal {
namespace {

// Names for GetIDsOfNames; BuscarNombres matches them regardless of ASCII case, so
// "temperaturarocio" finds the last entry.
constexpr NombreDespacho kMiembros[] = {
    {"TemperaturasPosibles", DEWCAL_DISPID_TemperaturasPosibles},
    {"HumedadesPosibles", DEWCAL_DISPID_HumedadesPosibles},
    {"TemperaturaRocio", DEWCAL_DISPID_TemperaturaRocio},
};

}  // namespace

// Entry order must follow the layout of DewcalRocioVtbl; in the two slots after each getter,
// Reservada answers DEWCAL_E_NOTIMPL.
const DewcalRocioVtbl Rocio::kTabla = {
    &QueryInterface,
    &AddRef,
    &Release,
    &ContarInfoTipos<DewcalRocio>,
    &DarInfoTipo<DewcalRocio>,
    &GetIDsOfNames,
    &Invoke,
    &get_TemperaturasPosibles,
    &Reservada,
    &putref_TemperaturasPosibles,
    &get_HumedadesPosibles,
    &Reservada,
    &putref_HumedadesPosibles,
    &TemperaturaRocio,
};

Rocio::Rocio() : ObjetoContado(&kTabla) {}

// Drops the reference each field holds; the base destructor then gives back the library use taken
// at construction.
Rocio::~Rocio() {
  Reemplazar(&TemperaturasPosibles, nullptr);
  Reemplazar(&HumedadesPosibles, nullptr);
}

// The new object starts with one reference; QueryInterface adds the caller's, and Release drops
// the creator's. On success the count goes 1, 2, 1, held by the caller; on any failure it goes
// from 1 to 0 and the object is deleted, leaving *resultado null.
DewcalHResult Rocio::Crear(const DewcalGuid* iid, void** resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  *resultado = nullptr;
  auto* rocio = new (std::nothrow) Rocio();
  if (rocio == nullptr) return DEWCAL_E_OUTOFMEMORY;
  DewcalHResult estado = rocio->CargarTemperaturas();
  if (DEWCAL_SUCCEEDED(estado)) estado = rocio->CargarHumedades();
  if (DEWCAL_SUCCEEDED(estado)) {
    rocio->CargarTabla();
    estado = QueryInterface(rocio, iid, resultado);
  }
  Release(rocio);
  return estado;
}

bool Rocio::Admite(const DewcalGuid& iid) {
  return DewcalGuidEqual(&iid, &DEWCAL_IID_IUnknown) ||
         DewcalGuidEqual(&iid, &DEWCAL_IID_IDispatch) || DewcalGuidEqual(&iid, &DEWCAL_IID_Rocio);
}

DewcalHResult Rocio::CargarTemperaturas() {
  return Cargar(&TemperaturasPosibles, kTemperaturasTabuladas);
}

DewcalHResult Rocio::CargarHumedades() {
  return Cargar(&HumedadesPosibles, kHumedadesTabuladas);
}

void Rocio::CargarTabla() {
  Tabla = &RejillaDepresiones();
}

// Appends to the collection, creating it first when the field is null; it does not clear values
// already there, and a failing Add stops with the values added so far kept.
DewcalHResult Rocio::Cargar(DewcalCollection** lista, std::span<const int16_t> valores) {
  if (*lista == nullptr) {
    const DewcalHResult estado = Coleccion::Crear(lista);
    if (DEWCAL_FAILED(estado)) return estado;
  }
  for (int16_t valor : valores) {
    DewcalVariant elemento;
    DewcalVariantInit(&elemento);
    elemento.vt = DEWCAL_VT_I2;
    elemento.iVal = valor;
    const DewcalHResult estado =
        (*lista)->lpVtbl->Add(*lista, &elemento, nullptr, nullptr, nullptr);
    if (DEWCAL_FAILED(estado)) return estado;
  }
  return DEWCAL_S_OK;
}

// A null field becomes a new empty collection, so a reader always gets one; the caller receives
// its own reference and must release it.
DewcalHResult Rocio::Leer(DewcalCollection** lista, DewcalCollection** resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  *resultado = nullptr;
  if (*lista == nullptr) {
    const DewcalHResult estado = Coleccion::Crear(lista);
    if (DEWCAL_FAILED(estado)) return estado;
  }
  (*lista)->lpVtbl->AddRef(*lista);
  *resultado = *lista;
  return DEWCAL_S_OK;
}

// AddRef before Release, so that putting back the collection already held never drops its count to
// zero in between.
void Rocio::Reemplazar(DewcalCollection** lista, DewcalCollection* nueva) {
  if (nueva != nullptr) nueva->lpVtbl->AddRef(nueva);
  DewcalCollection* anterior = *lista;
  *lista = nueva;
  if (anterior != nullptr) anterior->lpVtbl->Release(anterior);
}

DewcalHResult Rocio::get_TemperaturasPosibles(DewcalRocio* self, DewcalCollection** resultado) {
  return Leer(&static_cast<Rocio*>(self)->TemperaturasPosibles, resultado);
}

DewcalHResult Rocio::putref_TemperaturasPosibles(DewcalRocio* self, DewcalCollection* nueva) {
  Reemplazar(&static_cast<Rocio*>(self)->TemperaturasPosibles, nueva);
  return DEWCAL_S_OK;
}

DewcalHResult Rocio::get_HumedadesPosibles(DewcalRocio* self, DewcalCollection** resultado) {
  return Leer(&static_cast<Rocio*>(self)->HumedadesPosibles, resultado);
}

DewcalHResult Rocio::putref_HumedadesPosibles(DewcalRocio* self, DewcalCollection* nueva) {
  Reemplazar(&static_cast<Rocio*>(self)->HumedadesPosibles, nueva);
  return DEWCAL_S_OK;
}

DewcalHResult Rocio::Reservada(DewcalRocio*, void*) {
  return DEWCAL_E_NOTIMPL;
}

// Both inputs are range-checked before the grid is read, so the indexes stay inside it: for t = 20
// and h = 50 the cell read is [40][20] and the result is 20 minus that cell.
DewcalHResult Rocio::TemperaturaRocio(DewcalRocio* self, int16_t* Temperatura, int16_t* Humedad,
                                      double* resultado) {
  if (Temperatura == nullptr || Humedad == nullptr || resultado == nullptr) {
    return DEWCAL_E_POINTER;
  }
  const int t = *Temperatura;
  const int h = *Humedad;
  if (t < kTemperaturaMinima || t > kTemperaturaMaxima) return DEWCAL_E_SUBSCRIPT;
  if (h < kHumedadMinima || h > kHumedadMaxima) return DEWCAL_E_SUBSCRIPT;
  const double depresion =
      (*static_cast<Rocio*>(self)->Tabla)[t - kTemperaturaMinima][h - kHumedadMinima];
  // A pair inside the ranges that the table does not hold has no dew point to give either.
  if (std::isnan(depresion)) return DEWCAL_E_SUBSCRIPT;
  *resultado = static_cast<double>(t) - depresion;
  return DEWCAL_S_OK;
}

DewcalHResult Rocio::GetIDsOfNames(DewcalRocio*, const DewcalGuid* iid, const char* const* nombres,
                                   uint32_t cuantos, uint32_t, int32_t* dispids) {
  return BuscarNombres(kMiembros, iid, nombres, cuantos, dispids);
}

// Only PROPERTYPUTREF assigns; a plain PROPERTYPUT without the GET bit ends as member not found.
DewcalHResult Rocio::InvocarLista(DewcalCollection** lista, uint16_t modo,
                                  const DewcalDispParams* parametros, DewcalVariant* resultado) {
  if ((modo & DEWCAL_DISPATCH_PROPERTYPUTREF) != 0) {
    if (parametros->cArgs != 1) return DEWCAL_DISP_E_BADPARAMCOUNT;
    const DewcalVariant* valor = Argumento(parametros, 0);
    if (valor->vt != DEWCAL_VT_DISPATCH && valor->vt != DEWCAL_VT_UNKNOWN) {
      return DEWCAL_DISP_E_TYPEMISMATCH;
    }
    // A null interface pointer is the script value Nothing and empties the field.
    if (valor->punkVal == nullptr) {  // Nothing
      Reemplazar(lista, nullptr);
      return DEWCAL_S_OK;
    }
    DewcalCollection* nueva = nullptr;
    if (DEWCAL_FAILED(valor->punkVal->lpVtbl->QueryInterface(valor->punkVal, &DEWCAL_IID_Collection,
                                                             reinterpret_cast<void**>(&nueva)))) {
      return DEWCAL_DISP_E_TYPEMISMATCH;
    }
    // Reemplazar takes its own reference, so the one from QueryInterface is released right after.
    Reemplazar(lista, nueva);
    nueva->lpVtbl->Release(nueva);
    return DEWCAL_S_OK;
  }
  if ((modo & DEWCAL_DISPATCH_PROPERTYGET) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
  if (parametros->cArgs != 0) return DEWCAL_DISP_E_BADPARAMCOUNT;
  DewcalCollection* coleccion = nullptr;
  const DewcalHResult estado = Leer(lista, &coleccion);
  if (DEWCAL_FAILED(estado)) return estado;
  // With nowhere to put the result, the reference Leer handed out is released so the collection is
  // not leaked.
  if (resultado != nullptr) {
    DewcalVariantInit(resultado);
    resultado->vt = DEWCAL_VT_DISPATCH;
    resultado->pdispVal = reinterpret_cast<DewcalDispatch*>(coleccion);
  } else {
    coleccion->lpVtbl->Release(coleccion);
  }
  return DEWCAL_S_OK;
}

DewcalHResult Rocio::Invoke(DewcalRocio* self, int32_t dispid, const DewcalGuid* iid, uint32_t,
                            uint16_t modo, DewcalDispParams* parametros, DewcalVariant* resultado,
                            void*, uint32_t* argumento) {
  // ComprobarInvocacion runs first, so parametros is non-null and rgvarg is set whenever there are
  // arguments.
  DewcalHResult estado = ComprobarInvocacion(iid, parametros, modo);
  if (DEWCAL_FAILED(estado)) return estado;
  auto* rocio = static_cast<Rocio*>(self);
  switch (dispid) {
    case DEWCAL_DISPID_TemperaturasPosibles:
      return InvocarLista(&rocio->TemperaturasPosibles, modo, parametros, resultado);
    case DEWCAL_DISPID_HumedadesPosibles:
      return InvocarLista(&rocio->HumedadesPosibles, modo, parametros, resultado);
    case DEWCAL_DISPID_TemperaturaRocio: break;
    default: return DEWCAL_DISP_E_MEMBERNOTFOUND;
  }
  if ((modo & DEWCAL_DISPATCH_METHOD) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
  // Argumento(parametros, 0) is the temperature and 1 the humidity, both converted to 16-bit with
  // LeerEntero.
  if (parametros->cArgs != 2) return DEWCAL_DISP_E_BADPARAMCOUNT;
  int16_t valores[2] = {};
  for (uint32_t i = 0; i < 2; ++i) {
    int32_t valor = 0;
    estado = LeerEntero(Argumento(parametros, i), INT16_MIN, INT16_MAX, &valor);
    if (DEWCAL_FAILED(estado)) {
      // Reported as a position in rgvarg, which holds arguments in reverse: with two arguments, a
      // bad temperature (i = 0) is reported as 1.
      if (argumento != nullptr) *argumento = parametros->cArgs - 1 - i;
      return estado;
    }
    valores[i] = static_cast<int16_t>(valor);
  }
  double rocio_calculado = 0;
  estado = TemperaturaRocio(self, &valores[0], &valores[1], &rocio_calculado);
  if (DEWCAL_FAILED(estado)) return estado;
  if (resultado != nullptr) {
    DewcalVariantInit(resultado);
    resultado->vt = DEWCAL_VT_R8;
    resultado->dblVal = rocio_calculado;
  }
  return DEWCAL_S_OK;
}

}  // namespace dewcal
