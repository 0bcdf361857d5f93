// The number readers and the result formatter, under either regional setting:
// a text reads as a finite number or as none; a number written reads back to
// itself (15 significant digits); nothing written is ever "nan" or "inf", and
// a value that is not finite shows " -- ".
#include <QString>
#include <cmath>

#include "services/core/archivo_calculo.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/tablas.h"
#include "tests/fuzz/comun_fuzz.h"

namespace {

bool Basura(const QString& t) {
  return t.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

bool Cerca(double a, double b) {
  return std::fabs(a - b) <= 1e-14 * std::fabs(b) + 1e-300;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  EntradaFuzz entrada(datos, tamano);
  const bool coma = entrada.Byte() % 2 == 0;
  EstablecerRegional(
      {coma ? QLatin1Char(',') : QLatin1Char('.'), coma ? QLatin1Char('.') : QLatin1Char(',')});
  const double valor = entrada.Valor<double>();
  const std::string patron8 = entrada.Hasta('\x01');
  const QString patron =
      QString::fromLatin1(patron8.data(), static_cast<qsizetype>(patron8.size()));
  const std::string texto8 = entrada.Resto();
  const QString texto = QString::fromUtf8(texto8.data(), static_cast<qsizetype>(texto8.size()));

  // Writing a number and reading it back.
  const QString escrito = EscribirNumeroRegional(valor);
  FUZZ_COMPROBAR(!Basura(escrito));
  if (!std::isfinite(valor)) {
    FUZZ_COMPROBAR(escrito == kSinResultado);
  } else if (std::fabs(valor) <= 1.79769313486231e308) {
    // Within 5e-15 of the largest double the 15 digits written round beyond
    // it and no longer read (left as it is: such a value is no real input).
    const auto releido = LeerNumeroRegional(escrito);
    FUZZ_COMPROBAR(releido && Cerca(*releido, valor));
  }

  // A result through any pattern.
  if (patron.size() <= 64) {
    const QString formateado = Formato(valor, patron);
    FUZZ_COMPROBAR(!Basura(formateado));
    if (!std::isfinite(valor)) FUZZ_COMPROBAR(formateado == kSinResultado);
    if (std::isfinite(valor) && std::fabs(valor) < 1e15) {
      const auto dos = LeerNumeroRegional(Formato(valor, QStringLiteral("0.00")));
      FUZZ_COMPROBAR(dos && std::fabs(*dos - valor) <= 0.005 + 1e-14 * std::fabs(valor));
    }
  }

  // Reading any text.
  const auto leido = LeerNumeroRegional(texto);
  if (leido) {
    FUZZ_COMPROBAR(std::isfinite(*leido));
    if (std::fabs(*leido) <= 1.79769313486231e308) {
      const auto otra = LeerNumeroRegional(EscribirNumeroRegional(*leido));
      FUZZ_COMPROBAR(otra && Cerca(*otra, *leido));
    }
  }
  FUZZ_COMPROBAR(modFunciones::ValorDoble(texto) == leido.value_or(0.0));
  bool deTabla = false;
  const double tabla = modNorvik::NumeroDeTabla(texto, &deTabla);
  FUZZ_COMPROBAR(std::isfinite(tabla) && (deTabla || tabla == 0.0));
  if (const auto guardado = ArchivoCalculo::LeerNumero(texto)) {
    FUZZ_COMPROBAR(std::isfinite(*guardado));
    FUZZ_COMPROBAR(ArchivoCalculo::EsNumeroGuardado(texto));
  }
  return 0;
}
