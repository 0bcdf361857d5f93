#include "equipment_transient/calculo_b8.h"

#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/unidades.h"

using namespace Comprobado;

namespace {

constexpr double kTolerancia = 1e-5;  // ºC between two surface temperatures

}  // namespace

QString TextoHorasB8(double horas) {
  return Formato(horas, QStringLiteral("###,##0.##")) + QStringLiteral(" h ");
}

bool TemperaturasValidasB8(double TI, double Tc, double TA) {
  // The liquid moves from TI towards the air and meets Tc on the way (or starts there).
  return Tc != TA && (TI - Tc) * (Tc - TA) >= 0;
}

ResultadoTiemposB8 CalcularTiemposB8(CalculosEquipos& clc, const EntradaB8& e, int fila,
                                     double porcentajePerdidas, EtiquetaLanda* landa) {
  ResultadoTiemposB8 r;
  try {
    CargarMotorVasija(clc, e);
    // The conductivity is taken for a surface at 0 ºC, as the engine's reset leaves it.
    clc.TemperaturaSE(0);
    const double TI = e.TemperaturaI, TA = e.TemperaturaA, Tc = e.TemperaturaC;
    if (!TemperaturasValidasB8(TI, Tc, TA)) {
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

    // The surface coefficient belongs to the surface the flux leaves at the
    // end of the cooling, which never sits at the air's temperature. Neither
    // time depends on it, so the search may take any path to it: the
    // accelerated one, which meets the same stop test in a few passes.
    auto pasar = [&](double T) {
      clc.TemperaturaSE(T);
      const std::optional<double> He = HeVasija(clc, v, nullptr);
      if (!He) return PasoSuperficie::FalloMotor();
      clc.He = *He;
      return PasoSuperficie::De(TA + Dividir(r.Flujo, *He), *He);
    };
    const OpcionesSuperficie o =
        OpcionesSuperficie::Acelerada(TA + (Tc > TA ? 1 : -1), kTolerancia, TA, Tc);
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
    r.Pasadas = s.Pasadas;
    if (s.Estado == EstadoSuperficie::Convergido) {
      r.TemperaturaSuperficie = s.Temperatura;
      if (s.DeUnaPasada) {
        // The coefficient of the pass that settled: within the tolerance of the surface.
        clc.He = s.Dato;
      } else {
        clc.TemperaturaSE(s.Temperatura);
        if (const std::optional<double> He = HeVasija(clc, v, nullptr)) clc.He = *He;
      }
    }
    clc.TemperaturaSE(0);

    const double potencia =
        kKilojuliosPorVatioHora * r.Flujo * r.AreaIntercambio * (1 + porcentajePerdidas / 100);
    r.HorasEnfriamiento = Dividir(e.Densidad * r.Volumen * e.Calor * (TI - Tc), potencia);
    if (e.Porcentaje > 0) {
      const double calor = r.Volumen * e.DensidadSolida * e.Latente * e.Porcentaje / 100;
      r.HorasCongelacion = Dividir(calor, potencia);
    }
    Finito(r.HorasEnfriamiento + r.HorasCongelacion);
    // A time that runs backwards answers nothing (a warming liquid cannot freeze).
    if (r.HorasEnfriamiento < 0 || r.HorasCongelacion < 0) {
      r = ResultadoTiemposB8{};
      r.Fallo = FalloFila::SinSolucion;
    }
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
