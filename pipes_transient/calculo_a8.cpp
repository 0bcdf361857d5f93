#include "pipes_transient/calculo_a8.h"

#include <algorithm>
#include <cmath>

#include "pipes_transient/calculo_transitorio.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/unidades.h"

namespace {

constexpr double kTemperaturaSuperficie = 60;  // ºC, for the conductivity

// A flow per metre (W/m, or W/(m·K)) held over the time and the length, per
// heat capacity of the fluid: degrees (or the exponent of the cooling law).
double PorCapacidad(double porMetro, const EntradaA8& e) {
  using namespace Comprobado;
  return Dividir(Finito(porMetro * e.Tiempo * kKilojuliosPorVatioHora * e.Longitud),
                 Finito(e.Masa * e.Calor));
}

// A failed drop law, worded as this calculation words it.
ResultadoFila FalloLey(const ErrorEjecucion& error) {
  ResultadoFila r = ResultadoFila::DatosNoValidos(
      QStringLiteral("Error durante el cálculo: ") + error.Descripcion + QStringLiteral(".") +
          QChar(13) + QStringLiteral("Por favor, revise los datos de entrada."),
      QString(), QStringLiteral("Error"));
  r.Icono = kIconoError;
  return r;
}

}  // namespace

QString TextoCaidaA8(double caida) {
  return Formato(caida, QStringLiteral("###,##0")) + QStringLiteral(" ºC ");
}

QString TextoMasaA8(double masa) {
  return Formato(masa, QStringLiteral("##0.#"));
}

double MasaRedondeadaA8(double masa) {
  return LeerNumeroRegional(Formato(masa, QStringLiteral("0.#"))).value_or(masa);
}

double CaidaConAislamientoA8(double Ul, const EntradaA8& e) {
  const double x = PorCapacidad(Ul, e);
  // e^(−x) rather than a division by e^x: a long time or a light fluid takes
  // it to 0, the fluid to the ambient, instead of an overflow.
  const double final = e.TemperaturaA + (e.TemperaturaI - e.TemperaturaA) * std::exp(-x);
  return Comprobado::Finito(e.TemperaturaI - final);
}

double CaidaSinAislamientoA8(double Ql, const EntradaA8& e) {
  const double caida = PorCapacidad(Ql, e);
  const double hastaAmbiente = e.TemperaturaI - e.TemperaturaA;
  // The fluid ends at the ambient at most, whether it cools or warms.
  return hastaAmbiente >= 0 ? std::min(caida, hastaAmbiente) : std::max(caida, hastaAmbiente);
}

ResultadoCaidaA8 CalcularCaidaA8(CalculosTuberias& clc, const EntradaA8& e, bool Real,
                                 EtiquetaLanda* landa) {
  using namespace Comprobado;
  ResultadoCaidaA8 r;
  try {
    clc.Limpiar(false);
    CargarTuberiaEnMetros(clc, e, e.Espesor);
    clc.Epsilon(e.Epsilon);
    clc.TemperaturaSE(kTemperaturaSuperficie);
    clc.Hi = e.Hi;
    clc.CalcularLambda(e.A, e.B, Real, landa, true, true);

    if (clc.Espesor() == 0) {
      // The surface coefficient of a surface one degree above the ambient.
      clc.TemperaturaSE(e.TemperaturaA + 1);
      const double He = clc.CalcularHe(true);
      if (He == -1) {
        static_cast<ResultadoFila&>(r) = ResultadoFila::De(FalloFila::Motor);
        return r;
      }
      clc.He = He;
      try {
        clc.Ql = Finito(kPi * clc.De * He * (e.TemperaturaI - e.TemperaturaA));
        r.Caida = CaidaSinAislamientoA8(clc.Ql, e);
      } catch (const ErrorEjecucion& error) {
        static_cast<ResultadoFila&>(r) = FalloLey(error);
        return r;
      }
    } else {
      try {
        clc.Ul = Dividir(2 * kPi * clc.Lambda, Logaritmo(Dividir(clc.De, clc.Di())));
        r.Caida = CaidaConAislamientoA8(clc.Ul, e);
      } catch (const ErrorEjecucion& error) {
        static_cast<ResultadoFila&>(r) = FalloLey(error);
        return r;
      }
    }
    clc.TemperaturaF(e.TemperaturaI - r.Caida);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
