// The line scrambler: any line scrambles and unscrambles back to itself, a
// line that cannot be scrambled gives "Error", and unscrambling anything either
// gives a text that scrambles back to the same bytes or refuses it, leaving it
// as it was.
#include <QByteArray>

#include "services/core/encriptador.h"
#include "services/core/error_ejecucion.h"
#include "tests/fuzz/comun_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const QByteArray entrada(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  Encriptador enc;

  bool cifrable = true;
  for (char c : entrada) cifrable = cifrable && static_cast<unsigned char>(c) <= 248;
  const QByteArray cifrada = enc.EncriptarBytes(entrada);
  if (!cifrable) {
    FUZZ_COMPROBAR(cifrada == "Error");
  } else {
    FUZZ_COMPROBAR(cifrada.size() == entrada.size() + 2);
    FUZZ_COMPROBAR(LineaCifradaEntera(cifrada));
    QByteArray copia = cifrada;
    FUZZ_COMPROBAR(enc.DesencriptarBytes(copia) == entrada);
    FUZZ_COMPROBAR(copia == cifrada.mid(1, cifrada.size() - 2));
  }

  QByteArray texto = entrada;
  try {
    const QByteArray claro = enc.DesencriptarBytes(texto);
    if (entrada.isEmpty()) {
      FUZZ_COMPROBAR(claro.isEmpty());
    } else {
      FUZZ_COMPROBAR(claro.size() == entrada.size() - 2);
      FUZZ_COMPROBAR(texto == entrada.mid(1, entrada.size() - 2));
      bool vuelve = true;
      for (char c : claro) vuelve = vuelve && static_cast<unsigned char>(c) <= 248;
      if (vuelve) {
        const QByteArray otra = enc.EncriptarBytes(claro);
        FUZZ_COMPROBAR(otra.mid(1, otra.size() - 2) == texto);
      }
    }
  } catch (const ErrorEjecucion& e) {
    FUZZ_COMPROBAR(e.Numero == 5);
    FUZZ_COMPROBAR(texto == entrada);  // a reader can skip the line it could not read
  }
  return 0;
}
