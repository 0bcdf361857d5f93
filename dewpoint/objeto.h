// Reference-counted objects behind the interface tables, and the library-wide counts that
// tell whether the library may be unloaded.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "dewpoint/dewcal.h"

namespace dewcal {

// Every live object, every reference to the class factory and every server lock keeps the
// library loaded: their code must stay mapped while a client can still call it.
void SumarUso();
void RestarUso();
void Bloquear();
// False when no lock is held: an unlock without its lock changes nothing.
bool Desbloquear();
bool LibreDeUsos();

// IUnknown for an object of class Clase implementing the table Interfaz (first base, so the
// interface pointer is the object's address). Clase says which interfaces it answers to with
// `static bool Admite(const DewcalGuid&)`; all of them share the one table.
template <typename Clase, typename Interfaz>
class ObjetoContado : public Interfaz {
 public:
  static DewcalHResult QueryInterface(Interfaz* self, const DewcalGuid* iid, void** objeto) {
    if (objeto == nullptr) return DEWCAL_E_POINTER;
    *objeto = nullptr;
    if (iid == nullptr) return DEWCAL_E_POINTER;
    if (!Clase::Admite(*iid)) return DEWCAL_E_NOINTERFACE;
    AddRef(self);
    *objeto = self;
    return DEWCAL_S_OK;
  }

  static uint32_t AddRef(Interfaz* self) {
    return ++static_cast<ObjetoContado*>(self)->referencias_;
  }

  static uint32_t Release(Interfaz* self) {
    auto* objeto = static_cast<Clase*>(self);
    const uint32_t quedan = --objeto->referencias_;
    if (quedan == 0) delete objeto;
    return quedan;
  }

 protected:
  using Tabla = std::remove_pointer_t<decltype(Interfaz::lpVtbl)>;

  explicit ObjetoContado(Tabla* tabla) {
    this->lpVtbl = tabla;
    SumarUso();
  }
  ~ObjetoContado() { RestarUso(); }

  ObjetoContado(const ObjetoContado&) = delete;
  ObjetoContado& operator=(const ObjetoContado&) = delete;

 private:
  std::atomic<uint32_t> referencias_{1};
};

}  // namespace dewcal
