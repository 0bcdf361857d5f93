/*
 * Helpers for the dispatch side of the library: reading variant arguments, copying values,
 * matching names and validating Invoke parameters. Plano turns a variant reached by reference into
 * a plain copy, and LeerTexto, LeerEntero and CopiarValor all go through it before looking at the
 * type. BuscarNombres and ComprobarInvocacion apply the rules for member names and named
 * arguments, and Argumento maps argument positions onto the reversed rgvarg array.
 */
#include "dewpoint/valores.h"

#include <cmath>

namespace dewcal {
namespace {

// The value itself, following one level of reference. False for a kind this library does
// not take, or a reference to nothing.
bool Plano(const DewcalVariant* v, DewcalVariant* plano) {
  if (v == nullptr) return false;
  // A plain value is copied as it is, with no AddRef on any interface it holds.
  if ((v->vt & DEWCAL_VT_BYREF) == 0) {
    *plano = *v;
    return true;
  }
  if (v->byref == nullptr) return false;
  DewcalVariantInit(plano);
  // By reference, only 16- and 32-bit integers, doubles and variants are read; other kinds fail.
  switch (v->vt & ~DEWCAL_VT_BYREF) {
    case DEWCAL_VT_I2:
      plano->vt = DEWCAL_VT_I2;
      plano->iVal = *v->piVal;
      return true;
    case DEWCAL_VT_I4:
      plano->vt = DEWCAL_VT_I4;
      plano->lVal = *v->plVal;
      return true;
    case DEWCAL_VT_R8:
      plano->vt = DEWCAL_VT_R8;
      plano->dblVal = *v->pdblVal;
      return true;
    case DEWCAL_VT_VARIANT:
      // A variant reached by reference may not be one more variant by reference.
      if (v->pvarVal->vt == (DEWCAL_VT_VARIANT | DEWCAL_VT_BYREF)) return false;
      // With the check above, a chain is followed at most two levels: a variant by reference to a
      // plain value, or to an integer or double by reference.
      return Plano(v->pvarVal, plano);
    default: return false;
  }
}

char Minuscula(char c) {
  // ASCII letters only; other bytes compare as they are.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// A null pointer, VT_EMPTY, and VT_ERROR carrying DISP_E_PARAMNOTFOUND all count as an omitted
// optional argument.
bool Omitido(const DewcalVariant* v) {
  if (v == nullptr) return true;
  return v->vt == DEWCAL_VT_EMPTY ||
         (v->vt == DEWCAL_VT_ERROR && v->scode == DEWCAL_DISP_E_PARAMNOTFOUND);
}

const char* LeerTexto(const DewcalVariant* v) {
  DewcalVariant plano;
  if (!Plano(v, &plano) || plano.vt != DEWCAL_VT_LPSTR) return nullptr;
  // A null string becomes "", so nullptr means only that the value was not text.
  return plano.pszVal != nullptr ? plano.pszVal : "";
}

DewcalHResult LeerEntero(const DewcalVariant* v, int32_t minimo, int32_t maximo,
                         int32_t* resultado) {
  DewcalVariant plano;
  if (!Plano(v, &plano)) return DEWCAL_DISP_E_TYPEMISMATCH;
  double numero = 0;
  switch (plano.vt) {
    // Boolean true gives -1; floating values are rounded with nearbyint in the current rounding
    // mode, by default to nearest with ties to even, so 2.5 gives 2 and 3.5 gives 4.
    case DEWCAL_VT_EMPTY: numero = 0; break;
    case DEWCAL_VT_I2: numero = plano.iVal; break;
    case DEWCAL_VT_I4: numero = plano.lVal; break;
    case DEWCAL_VT_UI1: numero = plano.bVal; break;
    case DEWCAL_VT_BOOL: numero = plano.boolVal != 0 ? -1 : 0; break;
    case DEWCAL_VT_R4: numero = std::nearbyint(plano.fltVal); break;
    case DEWCAL_VT_R8: numero = std::nearbyint(plano.dblVal); break;
    default: return DEWCAL_DISP_E_TYPEMISMATCH;
  }
  // Written so that NaN fails too.
  if (!(numero >= minimo && numero <= maximo)) return DEWCAL_DISP_E_OVERFLOW;
  *resultado = static_cast<int32_t>(numero);
  return DEWCAL_S_OK;
}

// Only the listed kinds are copied; interfaces get an AddRef so destino owns its own reference,
// and a by-reference source arrives as a plain value.
DewcalHResult CopiarValor(const DewcalVariant* origen, DewcalVariant* destino) {
  if (origen == nullptr || destino == nullptr) return DEWCAL_E_POINTER;
  DewcalVariant plano;
  if (!Plano(origen, &plano)) return DEWCAL_DISP_E_TYPEMISMATCH;
  switch (plano.vt) {
    case DEWCAL_VT_EMPTY:
    case DEWCAL_VT_NULL:
    case DEWCAL_VT_I2:
    case DEWCAL_VT_I4:
    case DEWCAL_VT_R4:
    case DEWCAL_VT_R8:
    case DEWCAL_VT_ERROR:
    case DEWCAL_VT_BOOL:
    case DEWCAL_VT_UI1: break;
    case DEWCAL_VT_DISPATCH:
    case DEWCAL_VT_UNKNOWN:
      if (plano.punkVal != nullptr) plano.punkVal->lpVtbl->AddRef(plano.punkVal);
      break;
    default: return DEWCAL_DISP_E_TYPEMISMATCH;
  }
  *destino = plano;
  return DEWCAL_S_OK;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  }
  return true;
}

DewcalHResult BuscarNombres(std::span<const NombreDespacho> miembros, const DewcalGuid* iid,
                            const char* const* nombres, uint32_t cuantos, int32_t* dispids) {
  // Only IID_NULL, or no interface identifier at all, is accepted.
  if (iid != nullptr && !DewcalGuidEqual(iid, &DEWCAL_IID_NULL)) {
    return DEWCAL_DISP_E_UNKNOWNINTERFACE;
  }
  if (nombres == nullptr || dispids == nullptr) return DEWCAL_E_POINTER;
  if (cuantos == 0) return DEWCAL_E_INVALIDARG;
  DewcalHResult estado = DEWCAL_S_OK;
  // Every slot starts as DISPID_UNKNOWN, so extra names are reported as unknown.
  for (uint32_t i = 0; i < cuantos; ++i) dispids[i] = DEWCAL_DISPID_UNKNOWN;
  // No member takes named arguments, so only the member's own name can be known.
  if (cuantos > 1) estado = DEWCAL_DISP_E_UNKNOWNNAME;
  if (nombres[0] != nullptr) {
    for (const NombreDespacho& miembro : miembros) {
      if (IgualesSinMayusculas(nombres[0], miembro.nombre)) {
        dispids[0] = miembro.dispid;
        return estado;
      }
    }
  }
  return DEWCAL_DISP_E_UNKNOWNNAME;
}

DewcalHResult ComprobarInvocacion(const DewcalGuid* iid, const DewcalDispParams* parametros,
                                  uint16_t modo) {
  if (iid != nullptr && !DewcalGuidEqual(iid, &DEWCAL_IID_NULL)) {
    return DEWCAL_DISP_E_UNKNOWNINTERFACE;
  }
  if (parametros == nullptr) return DEWCAL_E_POINTER;
  // Argument pointers are checked here once, so callers can index rgvarg by cArgs.
  if (parametros->cArgs > 0 && parametros->rgvarg == nullptr) return DEWCAL_E_POINTER;
  if (parametros->cNamedArgs > parametros->cArgs) return DEWCAL_E_INVALIDARG;
  if ((modo & (DEWCAL_DISPATCH_PROPERTYPUT | DEWCAL_DISPATCH_PROPERTYPUTREF)) != 0) {
    // The assigned value comes as the one named argument.
    if (parametros->cNamedArgs != 1 || parametros->rgdispidNamedArgs == nullptr ||
        parametros->rgdispidNamedArgs[0] != DEWCAL_DISPID_PROPERTYPUT) {
      return DEWCAL_DISP_E_PARAMNOTFOUND;
    }
  } else if (parametros->cNamedArgs != 0) {
    return DEWCAL_DISP_E_NONAMEDARGS;
  }
  return DEWCAL_S_OK;
}

// rgvarg holds arguments last-first: with cArgs = 2, position 0 reads rgvarg[1]. Positions past
// the end give nullptr.
const DewcalVariant* Argumento(const DewcalDispParams* parametros, uint32_t i) {
  if (i >= parametros->cArgs) return nullptr;
  return &parametros->rgvarg[parametros->cArgs - 1 - i];
}

}  // namespace dewcal
