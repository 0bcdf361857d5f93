#include "equipment_transient/calculo_b8.h"

#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

using namespace Comprobado;

QString TextoHorasB8(double horas) {
  return Formato(horas, QStringLiteral("###,##0.##")) + QStringLiteral(" h ");
}

ResultadoTiempos CalcularTiemposB8(CalculosEquipos& clc, const EntradaB8& e, int fila,
                                   double porcentajePerdidas, EtiquetaLanda* landa) {
  ResultadoTiempos r;
  try {
    CargarMotorVasija(clc, e);
    // The surface is not iterated: the conductivity is taken for a surface at
    // 0 ºC, as the engine's reset leaves it.
    clc.TemperaturaSE(0);
    const double TI = e.TemperaturaI, TA = e.TemperaturaA, Tc = e.TemperaturaC;
    if (!(TA < Tc && Tc <= TI)) {
      static_cast<ResultadoFila&>(r) =
          ResultadoFila::DatosNoValidos(kTextoSinSolucionB8, QString(), kTituloLogaritmoNoValido);
      return r;
    }
    if (fila < 2) porcentajePerdidas = 0;
    clc.CalcularLambda(e.A, e.B, fila == 1, landa, true);

    const Vasija& v = e.vasija;
    const double espesor = clc.Espesor();
    // The area does not depend on the surface coefficient, so neither time does.
    r.AreaIntercambio = AreaVasija(v, espesor);
    r.Volumen = v.Volumen();
    r.Flujo = Dividir(clc.Lambda * (Tc - TA), espesor);
    const double potencia = 3.6 * r.Flujo * r.AreaIntercambio * (1 + porcentajePerdidas / 100);
    r.HorasEnfriamiento = Dividir(e.Densidad * r.Volumen * e.Calor * (TI - Tc), potencia);
    if (e.Porcentaje > 0) {
      const double calor = r.Volumen * e.DensidadSolida * e.Latente * e.Porcentaje / 100;
      r.HorasCongelacion = Dividir(calor, potencia);
    }
    Finito(r.HorasEnfriamiento + r.HorasCongelacion);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
