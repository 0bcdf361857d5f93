// The automation collection behind the two lists of Rocio.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dewpoint/objeto.h"

namespace dewcal {

// A dispatch-capable collection whose items are kept in the order of their 1-based positions.
class Coleccion : public ObjetoContado<Coleccion, DewcalCollection> {
 public:
  // A new, empty collection with one reference for the caller.
  static DewcalHResult Crear(DewcalCollection** resultado);
  static bool Admite(const DewcalGuid& iid);

 private:
  friend class ObjetoContado<Coleccion, DewcalCollection>;
  // Enumerador reads elementos_ directly, so its cursor always follows the live list.
  friend class Enumerador;

  // One stored item. Keys are unique without regard to case among items that have one.
  struct Elemento {
    DewcalVariant valor;
    std::string clave;  // empty: no key
  };

  Coleccion();
  ~Coleccion();

  // 0-based place of the item a position or key names.
  DewcalHResult Buscar(const DewcalVariant* indice, std::size_t* lugar) const;
  bool ClaveUsada(const std::string& clave) const;

  // These static entries take the interface pointer as self and cast it back to Coleccion; kTabla
  // points at them.
  static DewcalHResult Item(DewcalCollection* self, DewcalVariant* indice,
                            DewcalVariant* resultado);
  static DewcalHResult Add(DewcalCollection* self, DewcalVariant* elemento, DewcalVariant* clave,
                           DewcalVariant* antes, DewcalVariant* despues);
  static DewcalHResult Count(DewcalCollection* self, int32_t* resultado);
  static DewcalHResult Remove(DewcalCollection* self, DewcalVariant* indice);
  static DewcalHResult NewEnum(DewcalCollection* self, DewcalUnknown** resultado);
  static DewcalHResult GetIDsOfNames(DewcalCollection* self, const DewcalGuid* iid,
                                     const char* const* nombres, uint32_t cuantos, uint32_t lcid,
                                     int32_t* dispids);
  static DewcalHResult Invoke(DewcalCollection* self, int32_t dispid, const DewcalGuid* iid,
                              uint32_t lcid, uint16_t modo, DewcalDispParams* parametros,
                              DewcalVariant* resultado, void* excepcion, uint32_t* argumento);

  static const DewcalCollectionVtbl kTabla;

  // Index i holds the item at position i + 1.
  std::vector<Elemento> elementos_;
};

}  // namespace dewcal
