/*
 * Checks the user's accessory losses held in the pipe engine, scales heat flows by them and
 * removes them again. clc.Tipo selects the kind: 1 is a percentage z, 2 an equivalent length Leq,
 * 3 counted fittings. Any other Tipo means no losses, giving success, a factor of 1 and the losses
 * unchanged.
 */
#include "pipes_steady/perdidas_usuario.h"

#include "services/core/error_ejecucion.h"

namespace {

// Not a number fails every comparison: it is refused with the negatives.
bool NoNegativo(double x) {
  // Also refuses infinity and any value at or above 1e300.
  return x >= 0 && x < 1e300;
}

}  // namespace

bool HayPerdidasUsuario(const CalculosTuberias& clc) {
  // Tipo 0, or any value outside 1 to 3, means no user losses.
  return clc.Tipo >= 1 && clc.Tipo <= 3;
}

namespace {

// As the losses dialog refuses a value: "Datos no válidos" with the error icon.
ResultadoFila NoValido(const QString& mensaje, const QString& control) {
  ResultadoFila r = ResultadoFila::DatosNoValidos(mensaje, control);
  r.Icono = kIconoError;
  return r;
}

}  // namespace

ResultadoFila ComprobarPerdidasUsuario(const CalculosTuberias& clc,
                                       const QString& controlLongitud) {
  const QString boton = QStringLiteral("cmdPerdidas");
  switch (clc.Tipo) {
    case 1: return ComprobarPorcentajeUsuario(clc.z);
    case 2:
    case 3: {
      // The length must be above 0 and finite; 0, a negative value or NaN fails and names
      // controlLongitud.
      if (!(clc.Longitud > 0) || !NoNegativo(clc.Longitud))
        return NoValido(QStringLiteral("La longitud de la tubería no es válida."), controlLongitud);
      if (clc.Tipo == 2) {
        if (!NoNegativo(clc.Leq))
          return NoValido(QStringLiteral("La longitud equivalente no es válida."), boton);
        return {};
      }
      // A single negative or non-numeric count among the nine fails the whole check.
      for (double n :
           {clc.W1, clc.W2, clc.W3, clc.B1W1, clc.B1W2, clc.B1W3, clc.B2W1, clc.B2W2, clc.B2W3})
        if (!NoNegativo(n))
          return NoValido(QStringLiteral("El número de accesorios no es válido."), boton);
      return {};
    }
    default: return {};
  }
}

double FactorPerdidasUsuario(CalculosTuberias& clc, bool Metros) {
  switch (clc.Tipo) {
    // For example, z = 20 gives 1 / 0.8 = 1.25.
    case 1: return Comprobado::Dividir(1, 1 - clc.z / 100);
    // For example, Leq 5 over a length of 20 gives 1.25.
    case 2: return 1 + Comprobado::Dividir(clc.Leq, clc.Longitud);
    case 3:
      // Susp is stored in the engine as a side effect before the factor uses it.
      clc.Susp = clc.CalcularSusp();
      return Comprobado::Dividir(clc.LeqVDI2055(Metros), clc.Longitud) + clc.Susp + 1;
    default: return 1;
  }
}

double PerdidasSinUsuario(CalculosTuberias& clc, double perdidas, bool Metros) {
  switch (clc.Tipo) {
    case 1: return Comprobado::Finito(PerdidasSinPorcentaje(perdidas, clc.z));
    case 2:
    // For example, 100 W/m with a factor of 1.25 gives 80 W/m.
    case 3: return Comprobado::Dividir(perdidas, FactorPerdidasUsuario(clc, Metros));
    default: return perdidas;
  }
}
