#pragma once
// What the fuzz targets share: a check that stops the run with the failed
// property (a crash is what libFuzzer and the corpus replay both report), and
// a reader that cuts the input into the pieces a target needs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define FUZZ_COMPROBAR(condicion)                                                           \
  do {                                                                                      \
    if (!(condicion)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condicion); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

class EntradaFuzz {
 public:
  EntradaFuzz(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), resto_(tamano) {}

  std::uint8_t Byte() {
    if (resto_ == 0) return 0;
    --resto_;
    return *datos_++;
  }
  template <typename T>
  T Valor() {
    T v{};
    const std::size_t n = resto_ < sizeof(T) ? resto_ : sizeof(T);
    std::memcpy(&v, datos_, n);
    datos_ += n;
    resto_ -= n;
    return v;
  }
  // Up to the next byte `fin` (left out), or the rest.
  std::string Hasta(char fin) {
    std::string s;
    while (resto_ > 0) {
      const char c = static_cast<char>(Byte());
      if (c == fin) break;
      s += c;
    }
    return s;
  }
  std::string Resto() {
    std::string s(reinterpret_cast<const char*>(datos_), resto_);
    datos_ += resto_;
    resto_ = 0;
    return s;
  }
  bool Vacia() const { return resto_ == 0; }

 private:
  const std::uint8_t* datos_;
  std::size_t resto_;
};

// A target with two ways in: an even first byte gives the rest of the input
// whole to `bytes`, an odd one hands it to `piezas` to be cut up.
template <typename Bytes, typename Piezas>
int DosEntradas(const std::uint8_t* datos, std::size_t tamano, Bytes bytes, Piezas piezas) {
  EntradaFuzz entrada(datos, tamano);
  if (entrada.Byte() % 2 == 0) {
    bytes(entrada.Resto());
  } else {
    piezas(entrada);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);
