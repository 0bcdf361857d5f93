// What a client of Dewcal needs in these tests: the library loaded with dlopen, its entry
// points, references that release themselves, and values to pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dewpoint/dewcal.h"

namespace prueba_dewcal {

// The built library, loaded once per process, and its four entry points.
struct Biblioteca {
  void* manejador;
  DewcalGetClassObjectFn GetClassObject;
  DewcalEntryFn CanUnloadNow;
  DewcalEntryFn RegisterServer;
  DewcalEntryFn UnregisterServer;
};
const Biblioteca& Dewcal();

// Looks up the four entry points in a loaded library; false when one is missing.
bool Resolver(void* manejador, Biblioteca* biblioteca);

// Owns one reference to an interface pointer.
template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* p) : p_(p) {}
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  Ref(Ref&& otro) noexcept : p_(std::exchange(otro.p_, nullptr)) {}
  Ref& operator=(Ref&& otro) noexcept {
    if (this != &otro) {
      Soltar();
      p_ = std::exchange(otro.p_, nullptr);
    }
    return *this;
  }
  ~Ref() { Soltar(); }

  void Soltar() {
    if (T* p = std::exchange(p_, nullptr)) p->lpVtbl->Release(p);
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  // For out-parameters: drops what it held.
  T** Salida() {
    Soltar();
    return &p_;
  }
  void** SalidaVoid() { return reinterpret_cast<void**>(Salida()); }

 private:
  T* p_ = nullptr;
};

Ref<DewcalRocio> CrearRocio();
Ref<DewcalCollection> Temperaturas(DewcalRocio* rocio);
Ref<DewcalCollection> Humedades(DewcalRocio* rocio);

// Dew point through the interface table: the status, with the value in *resultado.
DewcalHResult Rocio(DewcalRocio* rocio, int16_t t, int16_t h, double* resultado);

// The items of a list read as whole numbers, position 1 first.
std::vector<int> Enteros(DewcalCollection* lista);
int32_t Cuenta(DewcalCollection* lista);

DewcalVariant I2(int16_t v);
DewcalVariant I4(int32_t v);
DewcalVariant R8(double v);
DewcalVariant Texto(const char* v);
DewcalVariant Objeto(DewcalUnknown* v);
DewcalVariant Omitido();

// An interface pointer of the client's own that counts its references and answers as a
// collection, with Count only; enough to hand the library "a collection of one's own".
class ColeccionCliente : public DewcalCollection {
 public:
  explicit ColeccionCliente(int32_t cuenta = 0);
  uint32_t Referencias() const { return referencias_; }
  DewcalUnknown* Unknown() { return reinterpret_cast<DewcalUnknown*>(this); }

 private:
  uint32_t referencias_ = 1;
  int32_t cuenta_;
  static const DewcalCollectionVtbl kTabla;
  friend struct EntradasCliente;
};

// Every test that loads the library ends by checking that all it created is released: a
// reference counted wrong shows as a library that refuses to unload.
class ClienteDewcal : public ::testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace prueba_dewcal
