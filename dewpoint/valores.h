// Values and dispatch calls: what the class and its lists share of the late-bound face.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dewpoint/dewcal.h"

namespace dewcal {

// An argument left out: no value at all, or the "missing" marker of dispatch calls.
bool Omitido(const DewcalVariant* v);

// The text of a key argument, or nullptr when the value is not text.
const char* LeerTexto(const DewcalVariant* v);

// Reads a whole number from a numeric value, by value or by reference; fractions round to
// even. DISP_E_TYPEMISMATCH for a value that is no number, DISP_E_OVERFLOW outside
// [minimo, maximo].
DewcalHResult LeerEntero(const DewcalVariant* v, int32_t minimo, int32_t maximo,
                         int32_t* resultado);

// Copies a value by value into *destino (which holds nothing the caller still owns),
// taking a reference to an interface pointer. Text is refused: nobody would own the copy.
DewcalHResult CopiarValor(const DewcalVariant* origen, DewcalVariant* destino);

bool IgualesSinMayusculas(std::string_view a, std::string_view b);

struct NombreDespacho {
  const char* nombre;
  int32_t dispid;
};

// GetIDsOfNames over a fixed list of member names.
DewcalHResult BuscarNombres(std::span<const NombreDespacho> miembros, const DewcalGuid* iid,
                            const char* const* nombres, uint32_t cuantos, int32_t* dispids);

// The checks every Invoke starts with: the reserved interface identifier, the argument
// block, and named arguments only as the value of a property assignment.
DewcalHResult ComprobarInvocacion(const DewcalGuid* iid, const DewcalDispParams* parametros,
                                  uint16_t modo);

// The i-th argument counted from the left, or nullptr when fewer were passed.
const DewcalVariant* Argumento(const DewcalDispParams* parametros, uint32_t i);

// Dispatch entries that are the same for every object here: no type information.
template <typename Interfaz>
DewcalHResult ContarInfoTipos(Interfaz*, uint32_t* cuantos) {
  if (cuantos == nullptr) return DEWCAL_E_POINTER;
  *cuantos = 0;
  return DEWCAL_S_OK;
}

template <typename Interfaz>
DewcalHResult DarInfoTipo(Interfaz*, uint32_t, uint32_t, void** info) {
  if (info != nullptr) *info = nullptr;
  return DEWCAL_DISP_E_BADINDEX;
}

}  // namespace dewcal
