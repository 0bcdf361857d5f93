// The calculation-file reader. Two ways in, chosen by the first byte:
// - raw file bytes: a file is read or refused, never half read; what is read
//   writes back to a file that reads the same; a file of another code is told
//   apart from a damaged one; a refused losses value leaves the block as it was;
// - a calculation cut from the input: what can be written reads back exactly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <variant>

#include "services/core/archivo_calculo.h"
#include "services/core/encriptador.h"
#include "tests/fuzz/comun_fuzz.h"

using namespace ArchivoCalculo;

namespace {

bool MismoBloque(const BloquePerdidas& a, const BloquePerdidas& b) {
  return a.z == b.z && a.Tipo == b.Tipo && a.Leq == b.Leq && a.Longitud == b.Longitud &&
         a.W1 == b.W1 && a.W2 == b.W2 && a.W3 == b.W3 && a.B1W1 == b.B1W1 && a.B2W1 == b.B2W1 &&
         a.B1W2 == b.B1W2 && a.B2W2 == b.B2W2 && a.B1W3 == b.B1W3 && a.B2W3 == b.B2W3;
}

bool Igual(const Contenido& a, const Contenido& b) {
  return a.Fecha == b.Fecha && a.Codigo == b.Codigo && a.Nombres == b.Nombres &&
         a.Valores == b.Valores;
}

void Bytes(const QByteArray& datos) {
  Encriptador enc;
  const auto leido = Leer(datos, enc, QString());
  const auto comoA1 = Leer(datos, enc, QStringLiteral("A1"));
  if (!std::holds_alternative<Contenido>(leido)) {
    FUZZ_COMPROBAR(std::get<FalloLectura>(leido) == FalloLectura::Danado);
    FUZZ_COMPROBAR(!std::holds_alternative<Contenido>(comoA1));
    return;
  }
  const Contenido& c = std::get<Contenido>(leido);
  FUZZ_COMPROBAR(c.Nombres.size() == c.Valores.size());
  if (c.Codigo == QLatin1String("A1"))
    FUZZ_COMPROBAR(std::holds_alternative<Contenido>(comoA1));
  else
    FUZZ_COMPROBAR(std::get<FalloLectura>(comoA1) == FalloLectura::OtroCodigo);

  QString error;
  if (const auto otra = Componer(c, enc, &error)) {
    const auto releido = Leer(*otra, enc, c.Codigo);
    FUZZ_COMPROBAR(std::holds_alternative<Contenido>(releido));
    FUZZ_COMPROBAR(Igual(std::get<Contenido>(releido), c));
  } else {
    FUZZ_COMPROBAR(!error.isEmpty());
  }

  BloquePerdidas bloque;
  bloque.Tipo = 1;
  bloque.Leq = 7;
  for (qsizetype i = 0; i < c.Nombres.size(); ++i) {
    const BloquePerdidas antes = bloque;
    if (!AplicarPerdida(bloque, c.Nombres[i], c.Valores[i], true))
      FUZZ_COMPROBAR(MismoBloque(bloque, antes));
    FUZZ_COMPROBAR(std::isfinite(bloque.z) && std::isfinite(bloque.Leq) &&
                   std::isfinite(bloque.Longitud) && std::isfinite(bloque.B2W3));
    FUZZ_COMPROBAR(bloque.Tipo >= -1 && bloque.Tipo <= 3);
    if (const auto v = LeerNumero(c.Valores[i])) {
      FUZZ_COMPROBAR(std::isfinite(*v));
      FUZZ_COMPROBAR(EsNumeroGuardado(c.Valores[i]));
    }
  }
}

void Calculo(EntradaFuzz& entrada) {
  Contenido c;
  c.Fecha = QString::fromLatin1(entrada.Hasta('\x01'));
  c.Codigo = QString::fromLatin1(entrada.Hasta('\x01'));
  while (!entrada.Vacia()) {
    c.Nombres << QString::fromLatin1(entrada.Hasta('\x01'));
    c.Valores << QString::fromLatin1(entrada.Hasta('\x01'));
  }
  Encriptador enc;
  QString error;
  const auto datos = Componer(c, enc, &error);
  if (!datos) {
    FUZZ_COMPROBAR(!error.isEmpty());
    return;
  }
  const auto leido = Leer(*datos, enc, c.Codigo);
  FUZZ_COMPROBAR(std::holds_alternative<Contenido>(leido));
  FUZZ_COMPROBAR(Igual(std::get<Contenido>(leido), c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  return DosEntradas(
      datos, tamano,
      [](const std::string& s) { Bytes(QByteArray(s.data(), static_cast<qsizetype>(s.size()))); },
      Calculo);
}
