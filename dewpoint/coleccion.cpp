/*
 * Implements the automation collection as a reference-counted object whose items live in
 * elementos_, a vector kept in position order, each item holding a variant value and an optional
 * key. Clients reach the same members either through the function table kTabla or by dispatch id
 * through Invoke, which checks the call flags and argument count before calling those members.
 * Item, Add and Remove all resolve their index through Buscar, which turns a key or a 1-based
 * position into a 0-based place. Values enter and leave by CopiarValor and are cleared on Remove
 * and in the destructor. Enumerador holds a reference to the collection and a cursor into the live
 * vector.
 */
#include "dewpoint/coleccion.h"

#include <limits>
#include <new>

#include "dewpoint/valores.h"

namespace dewcal {

// Enumerates a collection as it stands at each step: items added or removed meanwhile are
// seen, as with the collections of automation clients.
class Enumerador : public ObjetoContado<Enumerador, DewcalEnumVariant> {
 public:
  // On allocation failure it returns E_OUTOFMEMORY and leaves *resultado unwritten; NewEnum passes
  // place 0 and Clone passes the current place of the enumerator being copied.
  static DewcalHResult Crear(Coleccion* coleccion, std::size_t lugar,
                             DewcalEnumVariant** resultado) {
    auto* enumerador = new (std::nothrow) Enumerador(coleccion, lugar);
    if (enumerador == nullptr) return DEWCAL_E_OUTOFMEMORY;
    *resultado = enumerador;
    return DEWCAL_S_OK;
  }

  static bool Admite(const DewcalGuid& iid) {
    return DewcalGuidEqual(&iid, &DEWCAL_IID_IUnknown) ||
           DewcalGuidEqual(&iid, &DEWCAL_IID_IEnumVARIANT);
  }

 private:
  friend class ObjetoContado<Enumerador, DewcalEnumVariant>;

  // The enumerator takes a reference on the collection here and drops it in the destructor, so the
  // collection outlives every enumerator over it.
  Enumerador(Coleccion* coleccion, std::size_t lugar)
      : ObjetoContado(&kTabla), coleccion_(coleccion), lugar_(lugar) {
    Coleccion::AddRef(coleccion_);
  }
  ~Enumerador() { Coleccion::Release(coleccion_); }

  // Copies up to cuantos values from lugar_ onward and advances lugar_ past each one. With 5
  // items, lugar_ 3 and cuantos 4, it copies 2, sets *traidos to 2 and returns S_FALSE. A request
  // for 0 returns S_OK, even with elementos null.
  static DewcalHResult Next(DewcalEnumVariant* self, uint32_t cuantos, DewcalVariant* elementos,
                            uint32_t* traidos) {
    auto* e = static_cast<Enumerador*>(self);
    // Zeroed before any check, so the caller sees 0 fetched even on E_POINTER.
    if (traidos != nullptr) *traidos = 0;
    if (cuantos > 0 && elementos == nullptr) return DEWCAL_E_POINTER;
    const auto& lista = e->coleccion_->elementos_;
    uint32_t n = 0;
    while (n < cuantos && e->lugar_ < lista.size()) {
      // Stored values were copied in by CopiarValor, so copying them out cannot fail.
      CopiarValor(&lista[e->lugar_].valor, &elementos[n]);
      ++e->lugar_;
      ++n;
    }
    if (traidos != nullptr) *traidos = n;
    return n == cuantos ? DEWCAL_S_OK : DEWCAL_S_FALSE;
  }

  static DewcalHResult Skip(DewcalEnumVariant* self, uint32_t cuantos) {
    auto* e = static_cast<Enumerador*>(self);
    const std::size_t total = e->coleccion_->elementos_.size();
    // lugar_ can sit past the end once items are removed after enumeration began; this guard keeps
    // the unsigned subtraction from wrapping. Example: total 5, lugar_ 3, cuantos 4 gives quedan
    // 2, so lugar_ becomes 5 and the result is S_FALSE.
    const std::size_t quedan = e->lugar_ < total ? total - e->lugar_ : 0;
    e->lugar_ += cuantos < quedan ? cuantos : quedan;
    return cuantos <= quedan ? DEWCAL_S_OK : DEWCAL_S_FALSE;
  }

  static DewcalHResult Reset(DewcalEnumVariant* self) {
    static_cast<Enumerador*>(self)->lugar_ = 0;
    return DEWCAL_S_OK;
  }

  // The copy starts at the same place over the same collection, but its cursor then moves
  // independently of this one.
  static DewcalHResult Clone(DewcalEnumVariant* self, DewcalEnumVariant** copia) {
    if (copia == nullptr) return DEWCAL_E_POINTER;
    *copia = nullptr;
    auto* e = static_cast<Enumerador*>(self);
    return Crear(e->coleccion_, e->lugar_, copia);
  }

  static const DewcalEnumVariantVtbl kTabla;

  Coleccion* coleccion_;
  std::size_t lugar_;
};

// The entries must follow the field order of DewcalEnumVariantVtbl, because clients call through
// the table by position.
const DewcalEnumVariantVtbl Enumerador::kTabla = {
    &QueryInterface, &AddRef, &Release, &Next, &Skip, &Reset, &Clone,
};

namespace {

// The names GetIDsOfNames maps to dispatch ids; Invoke switches on those same ids.
constexpr NombreDespacho kMiembros[] = {
    {"Item", DEWCAL_DISPID_Item},        {"Add", DEWCAL_DISPID_Add},
    {"Count", DEWCAL_DISPID_Count},      {"Remove", DEWCAL_DISPID_Remove},
    {"_NewEnum", DEWCAL_DISPID_NEWENUM},
};

// Item, Count and _NewEnum accept being called either as a method or as a property get.
constexpr uint16_t kLeer = DEWCAL_DISPATCH_METHOD | DEWCAL_DISPATCH_PROPERTYGET;

}  // namespace

// The order must match DewcalCollectionVtbl: the unknown entries, then the dispatch entries, then
// the collection members.
const DewcalCollectionVtbl Coleccion::kTabla = {
    &QueryInterface,
    &AddRef,
    &Release,
    &ContarInfoTipos<DewcalCollection>,
    &DarInfoTipo<DewcalCollection>,
    &GetIDsOfNames,
    &Invoke,
    &Item,
    &Add,
    &Count,
    &Remove,
    &NewEnum,
};

Coleccion::Coleccion() : ObjetoContado(&kTabla) {}

Coleccion::~Coleccion() {
  // Clearing each value releases any interface pointer the collection holds.
  for (Elemento& elemento : elementos_) DewcalVariantClear(&elemento.valor);
}

DewcalHResult Coleccion::Crear(DewcalCollection** resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  *resultado = new (std::nothrow) Coleccion();
  return *resultado != nullptr ? DEWCAL_S_OK : DEWCAL_E_OUTOFMEMORY;
}

bool Coleccion::Admite(const DewcalGuid& iid) {
  return DewcalGuidEqual(&iid, &DEWCAL_IID_IUnknown) ||
         DewcalGuidEqual(&iid, &DEWCAL_IID_IDispatch) ||
         DewcalGuidEqual(&iid, &DEWCAL_IID_Collection);
}

// A text index searches the keys without regard to case and returns E_INVALIDCALL when no key
// matches. Any other index is read as a 32-bit integer, and a value out of that range is reported
// as E_SUBSCRIPT. For example, position 3 of 5 gives place 2, while 0 or 6 gives E_SUBSCRIPT.
DewcalHResult Coleccion::Buscar(const DewcalVariant* indice, std::size_t* lugar) const {
  if (indice == nullptr) return DEWCAL_E_POINTER;
  if (const char* clave = LeerTexto(indice)) {
    for (std::size_t i = 0; i < elementos_.size(); ++i) {
      // An item with an empty key has no key, so no key text can ever match it.
      if (!elementos_[i].clave.empty() && IgualesSinMayusculas(elementos_[i].clave, clave)) {
        *lugar = i;
        return DEWCAL_S_OK;
      }
    }
    return DEWCAL_E_INVALIDCALL;
  }
  int32_t posicion = 0;
  const DewcalHResult estado = LeerEntero(indice, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max(), &posicion);
  if (estado == DEWCAL_DISP_E_OVERFLOW) return DEWCAL_E_SUBSCRIPT;
  if (DEWCAL_FAILED(estado)) return estado;
  if (posicion < 1 || static_cast<std::size_t>(posicion) > elementos_.size()) {
    return DEWCAL_E_SUBSCRIPT;
  }
  *lugar = static_cast<std::size_t>(posicion) - 1;
  return DEWCAL_S_OK;
}

bool Coleccion::ClaveUsada(const std::string& clave) const {
  for (const Elemento& elemento : elementos_) {
    if (!elemento.clave.empty() && IgualesSinMayusculas(elemento.clave, clave)) return true;
  }
  return false;
}

// Hands out a copy of the stored value; the stored value stays in the list.
DewcalHResult Coleccion::Item(DewcalCollection* self, DewcalVariant* indice,
                              DewcalVariant* resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  const auto* c = static_cast<Coleccion*>(self);
  std::size_t lugar = 0;
  const DewcalHResult estado = c->Buscar(indice, &lugar);
  if (DEWCAL_FAILED(estado)) return estado;
  return CopiarValor(&c->elementos_[lugar].valor, resultado);
}

// The key is checked for type and for duplicates before the place is worked out. Giving both antes
// and despues returns E_INVALIDCALL. With neither, the item is appended. With antes, it is
// inserted at the named item's place. With despues, it goes one place after. Example: for [a,b,c]
// with despues = 2, Buscar gives 1, which is raised to 2, so the item lands between b and c.
DewcalHResult Coleccion::Add(DewcalCollection* self, DewcalVariant* elemento, DewcalVariant* clave,
                             DewcalVariant* antes, DewcalVariant* despues) {
  auto* c = static_cast<Coleccion*>(self);
  if (elemento == nullptr) return DEWCAL_E_POINTER;
  std::string texto_clave;
  if (!Omitido(clave)) {
    const char* texto = LeerTexto(clave);
    // A key that is present but not text is refused, rather than converted.
    if (texto == nullptr) return DEWCAL_DISP_E_TYPEMISMATCH;
    texto_clave = texto;
    if (c->ClaveUsada(texto_clave)) return DEWCAL_E_DUPLICATEKEY;
  }
  std::size_t lugar = c->elementos_.size();
  if (!Omitido(antes) && !Omitido(despues)) return DEWCAL_E_INVALIDCALL;
  if (!Omitido(antes) || !Omitido(despues)) {
    const bool es_antes = !Omitido(antes);
    const DewcalHResult estado = c->Buscar(es_antes ? antes : despues, &lugar);
    if (DEWCAL_FAILED(estado)) return estado;
    if (!es_antes) ++lugar;
  }
  // The value is copied only after every check has passed, so an earlier failure leaves nothing to
  // clear.
  Elemento nuevo{{}, std::move(texto_clave)};
  DewcalHResult estado = CopiarValor(elemento, &nuevo.valor);
  if (DEWCAL_FAILED(estado)) return estado;
  // If insertion throws, the copy is cleared so that nothing it holds is leaked before
  // E_OUTOFMEMORY is returned.
  try {
    c->elementos_.insert(c->elementos_.begin() + static_cast<std::ptrdiff_t>(lugar),
                         std::move(nuevo));
  } catch (const std::bad_alloc&) {
    DewcalVariantClear(&nuevo.valor);
    return DEWCAL_E_OUTOFMEMORY;
  }
  return DEWCAL_S_OK;
}

DewcalHResult Coleccion::Count(DewcalCollection* self, int32_t* resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  *resultado = static_cast<int32_t>(static_cast<Coleccion*>(self)->elementos_.size());
  return DEWCAL_S_OK;
}

// The struct copy takes over the list's value without a new reference, so the single clear after
// the erase releases what the list held.
DewcalHResult Coleccion::Remove(DewcalCollection* self, DewcalVariant* indice) {
  auto* c = static_cast<Coleccion*>(self);
  std::size_t lugar = 0;
  const DewcalHResult estado = c->Buscar(indice, &lugar);
  if (DEWCAL_FAILED(estado)) return estado;
  // Out of the list first: releasing an item may run client code that reads the list.
  DewcalVariant valor = c->elementos_[lugar].valor;
  c->elementos_.erase(c->elementos_.begin() + static_cast<std::ptrdiff_t>(lugar));
  DewcalVariantClear(&valor);
  return DEWCAL_S_OK;
}

// *resultado is nulled first, so a failed creation never leaves a stale pointer for the caller.
DewcalHResult Coleccion::NewEnum(DewcalCollection* self, DewcalUnknown** resultado) {
  if (resultado == nullptr) return DEWCAL_E_POINTER;
  *resultado = nullptr;
  DewcalEnumVariant* enumerador = nullptr;
  const DewcalHResult estado = Enumerador::Crear(static_cast<Coleccion*>(self), 0, &enumerador);
  if (DEWCAL_SUCCEEDED(estado)) *resultado = reinterpret_cast<DewcalUnknown*>(enumerador);
  return estado;
}

// The lcid is ignored; name lookup depends only on kMiembros.
DewcalHResult Coleccion::GetIDsOfNames(DewcalCollection*, const DewcalGuid* iid,
                                       const char* const* nombres, uint32_t cuantos, uint32_t,
                                       int32_t* dispids) {
  return BuscarNombres(kMiembros, iid, nombres, cuantos, dispids);
}

// Add and Remove return their own status and write nothing to resultado. Item, Count and _NewEnum
// build valor and, on success, either hand it to resultado or clear it.
DewcalHResult Coleccion::Invoke(DewcalCollection* self, int32_t dispid, const DewcalGuid* iid,
                                uint32_t, uint16_t modo, DewcalDispParams* parametros,
                                DewcalVariant* resultado, void*, uint32_t*) {
  DewcalHResult estado = ComprobarInvocacion(iid, parametros, modo);
  if (DEWCAL_FAILED(estado)) return estado;
  const uint32_t n = parametros->cArgs;
  auto arg = [&](uint32_t i) { return const_cast<DewcalVariant*>(Argumento(parametros, i)); };
  DewcalVariant valor;
  DewcalVariantInit(&valor);
  switch (dispid) {
    case DEWCAL_DISPID_Item:
      if ((modo & kLeer) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
      if (n != 1) return DEWCAL_DISP_E_BADPARAMCOUNT;
      estado = Item(self, arg(0), &valor);
      break;
    case DEWCAL_DISPID_Add:
      if ((modo & DEWCAL_DISPATCH_METHOD) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
      // The four arguments are item, key, before and after; only the item is required.
      if (n < 1 || n > 4) return DEWCAL_DISP_E_BADPARAMCOUNT;
      return Add(self, arg(0), arg(1), arg(2), arg(3));
    case DEWCAL_DISPID_Count: {
      if ((modo & kLeer) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
      if (n != 0) return DEWCAL_DISP_E_BADPARAMCOUNT;
      valor.vt = DEWCAL_VT_I4;
      estado = Count(self, &valor.lVal);
      break;
    }
    case DEWCAL_DISPID_Remove:
      if ((modo & DEWCAL_DISPATCH_METHOD) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
      if (n != 1) return DEWCAL_DISP_E_BADPARAMCOUNT;
      return Remove(self, arg(0));
    case DEWCAL_DISPID_NEWENUM:
      if ((modo & kLeer) == 0) return DEWCAL_DISP_E_MEMBERNOTFOUND;
      if (n != 0) return DEWCAL_DISP_E_BADPARAMCOUNT;
      valor.vt = DEWCAL_VT_UNKNOWN;
      estado = NewEnum(self, &valor.punkVal);
      break;
    default: return DEWCAL_DISP_E_MEMBERNOTFOUND;
  }
  if (DEWCAL_FAILED(estado)) return estado;
  // With no place to return the value, it is cleared so that an enumerator created for _NewEnum is
  // released rather than leaked.
  if (resultado != nullptr) {
    *resultado = valor;
  } else {
    DewcalVariantClear(&valor);
  }
  return DEWCAL_S_OK;
}

}  // namespace dewcal
