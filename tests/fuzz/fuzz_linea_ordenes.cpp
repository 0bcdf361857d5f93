// The command-line rules: whatever the argument and whatever it names, the
// program either does nothing (no argument), opens a calculation file of a
// known code, or says why not; a missing path, a folder and a pipe are never
// opened.
#include <QFileInfo>
#include <QString>

#include "services/core/archivo_calculo.h"
#include "tests/fuzz/comun_fuzz.h"

using namespace ArchivoCalculo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  EntradaFuzz entrada(datos, tamano);
  // The first byte says what the path names.
  const ClaseRuta clase = static_cast<ClaseRuta>(entrada.Byte() % 3);
  const std::string resto = entrada.Resto();
  const QString argumento = QString::fromUtf8(resto.data(), static_cast<qsizetype>(resto.size()));
  int preguntas = 0;
  const OrdenInicial orden = InterpretarLineaOrdenes(argumento, [&](const QString& ruta) {
    ++preguntas;
    FUZZ_COMPROBAR(QFileInfo(ruta).isAbsolute());
    return clase;
  });
  // A path with a NUL character names nothing, whatever the file system is asked.
  const bool falta = clase == ClaseRuta::NoExiste || argumento.contains(QChar(0));
  QString sinComillas = argumento;
  if (sinComillas.size() >= 2 && sinComillas.startsWith(QLatin1Char('"')) &&
      sinComillas.endsWith(QLatin1Char('"')))
    sinComillas = sinComillas.mid(1, sinComillas.size() - 2);

  switch (orden.accion) {
    case OrdenInicial::Accion::Nada:
      FUZZ_COMPROBAR(sinComillas.trimmed().isEmpty());
      FUZZ_COMPROBAR(preguntas == 0);
      break;
    case OrdenInicial::Accion::Avisar:
      FUZZ_COMPROBAR(!orden.mensaje.isEmpty());
      FUZZ_COMPROBAR(orden.mensaje.startsWith(QStringLiteral("No se encuentra")) == falta);
      break;
    case OrdenInicial::Accion::Abrir: {
      FUZZ_COMPROBAR(clase == ClaseRuta::Archivo && !falta);
      FUZZ_COMPROBAR(EsCodigo(orden.codigo));
      FUZZ_COMPROBAR(orden.ruta.endsWith(kExtension));
      FUZZ_COMPROBAR(QFileInfo(orden.ruta).isAbsolute());
      FUZZ_COMPROBAR(QFileInfo(orden.ruta).fileName().startsWith(orden.codigo + QLatin1Char('_')));
      FUZZ_COMPROBAR(orden.mensaje.isEmpty());
      break;
    }
  }
  return 0;
}
