#include "pipes_transient/calculo_a10.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/temperatura_superficie.h"
#include "services/core/formato.h"
#include "services/core/unidades.h"

namespace {

constexpr double kTemperaturaInicial = 60;   // ºC: start, conductivity and cap of the surface
constexpr double kEspesorMinimo = 0.000001;  // m: "no insulation" is a bare pipe

using Comprobado::Dividir;
using Comprobado::Finito;
using Comprobado::Logaritmo;

// Area of the pipe's bore, m².
double Seccion(double Di) {
  return kPi * Di * Di / 4;
}

// Heat flow per metre for the surface coefficient He held in the engine and
// the insulation's resistance, which no surface temperature changes. The
// inner film lies on the bore, the insulation on the pipe's outer diameter.
double FlujoConSuperficie(const CalculosTuberias& clc, double aislamiento) {
  const double R = ResistenciaSerieTuberia(clc.Hi, clc.Di(), aislamiento, clc.He, clc.De);
  return Dividir(clc.TemperaturaI() - clc.TemperaturaA(), R);
}

ResultadoTiemposA10 Fallo(FalloFila f) {
  ResultadoTiemposA10 r;
  static_cast<ResultadoFila&>(r) = ResultadoFila::De(f);
  return r;
}

}  // namespace

double TiempoEnfriamiento(double Di, double Calor, double Densidad, double U, double TI, double TA,
                          double Tc) {
  // Only a liquid that cools down to its phase change has a cooling time: a
  // ratio below 1 would give a negative one.
  const double cociente = Dividir(TI - TA, Tc - TA);
  if (cociente < 1) throw ErrorEjecucion::ArgumentoNoValido();
  const double logaritmo = Logaritmo(cociente);
  // The length cancels out: per metre of pipe.
  const double calorPorGrado = Seccion(Di) * Calor * Densidad;
  return Finito(Dividir(calorPorGrado, U * kKilojuliosPorVatioHora) * logaritmo);
}

double TiempoCongelacion(double Di, double DensidadSolido, double Latente, double Qf,
                         double Porcentaje) {
  // Without a density or a latent heat nothing would take time to freeze.
  if (!(DensidadSolido > 0) || !(Latente > 0)) throw ErrorEjecucion::ArgumentoNoValido();
  const double calorLatente = Seccion(Di) * DensidadSolido * Latente;
  return Finito(Dividir(calorLatente, Qf * kKilojuliosPorVatioHora) * (Porcentaje / 100));
}

ResultadoTiemposA10 CalcularTiemposA10(CalculosTuberias& clc, const EntradaA10& e, FilaA10 fila) {
  const double z = fila == FilaA10::Usuario ? clc.z : 0;
  if (fila == FilaA10::Usuario) {
    const ResultadoFila perdidas = ComprobarPorcentajeUsuario(z);
    if (!perdidas.Exito()) {
      ResultadoTiemposA10 r;
      static_cast<ResultadoFila&>(r) = perdidas;
      return r;
    }
  }
  try {
    clc.TemperaturaI(e.TemperaturaI);
    clc.TemperaturaA(e.TemperaturaA);
    clc.Velocidad = std::max(e.Velocidad, kVelocidadMinimaA10);
    const double espesor = e.Espesor / 1000;
    clc.Espesor(espesor == 0 ? kEspesorMinimo : espesor);
    clc.Situacion = e.Exterior ? 1 : 0;
    clc.Orientacion = e.Vertical ? 1 : 0;
    clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad) / 1000);
    const double Dpe = DiametroEnMilimetros(e.CalibreE, e.UnidadE) / 1000;
    // The insulation lies on the outer diameter, not on the bore the engine computes from.
    clc.De = Dpe + 2 * clc.Espesor();
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;
    clc.TemperaturaSE(kTemperaturaInicial);
    // The conductivity of a surface at 60 ºC serves every pass.
    clc.CalcularLambda(e.A, e.B, fila == FilaA10::Norvik, nullptr, true, false);

    // The insulation's resistance, worked out at the first pass, after its
    // coefficient, so that a failing coefficient is still the first thing reported.
    std::optional<double> aislamiento;
    auto pasar = [&](double T) {
      clc.TemperaturaSE(T);
      const double He = clc.CalcularHe(true);
      if (He == -1) return PasoSuperficie::FalloMotor();
      clc.He = He;
      if (!aislamiento) aislamiento = ResistenciaCapaCilindrica(clc.De, Dpe, clc.Lambda);
      clc.Ql = FlujoConSuperficie(clc, *aislamiento);
      return PasoSuperficie::De(clc.TemperaturaSuperficieDeFlujo(), clc.Ql);
    };
    OpcionesSuperficie o = OpcionesSuperficie::Acelerada(
        kTemperaturaInicial, kToleranciaTemperaturaA10, e.TemperaturaA, e.TemperaturaI);
    o.MaxPasadas = kMaxPasadasTemperaturaA10;
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
    switch (s.Estado) {
      case EstadoSuperficie::Convergido: break;
      case EstadoSuperficie::FalloMotor: return Fallo(FalloFila::Motor);
      case EstadoSuperficie::SinSolucion: return Fallo(FalloFila::SinSolucion);
    }

    // The heat flow of the pass that settled, or of the surface the row
    // settled on when no such pass is at hand; never of a surface above 60 ºC.
    ResultadoTiemposA10 r;
    r.Pasadas = s.Pasadas;
    r.TemperaturaSuperficie = std::min(s.Temperatura, kTemperaturaInicial);
    if (s.DeUnaPasada && s.Temperatura <= kTemperaturaInicial) {
      clc.Ql = s.Dato;
    } else {
      ++r.Pasadas;
      const PasoSuperficie ultima = pasar(r.TemperaturaSuperficie);
      if (ultima.estado != PasoSuperficie::Bien)
        return Fallo(ultima.estado == PasoSuperficie::Motor ? FalloFila::Motor
                                                            : FalloFila::SinSolucion);
    }

    const double aumento = 1 + z / 100;
    if (z != 0) clc.Ql *= aumento;
    r.Ql = clc.Ql;
    const double Di = clc.Di();
    const double U = Dividir(clc.Ql, e.TemperaturaI - e.TemperaturaA);
    // The times are worked per metre, but the formulas divide the liquid's
    // heat by the pipe's loss over the whole length: a pipe of no length has no answer.
    if (e.Longitud == 0) throw ErrorEjecucion::DivisionPorCero();
    r.Enfriamiento = TiempoEnfriamiento(Di, e.Calor, e.Densidad, U, e.TemperaturaI, e.TemperaturaA,
                                        e.TemperaturaCon);

    // Through the insulation alone: neither film counts while the liquid freezes.
    double Qf = Dividir(e.TemperaturaCon - e.TemperaturaA, *aislamiento);
    if (z != 0) Qf *= aumento;
    clc.Ql = Qf;
    r.Qf = Qf;
    r.Congelacion =
        e.Porcentaje == 0
            ? 0
            : TiempoCongelacion(Di, e.DensidadSolido, e.Latente, Qf, e.Porcentaje) + r.Enfriamiento;
    return r;
  } catch (const ErrorEjecucion& error) {
    ResultadoTiemposA10 r;
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
    return r;
  }
}

void PintarLandaA10(CalculosTuberias& clc, const EntradaA10& e, EtiquetaLanda* landa) {
  clc.CalcularLambda(e.A, e.B, false, landa, false, true);
}

QString TextoTiempoA10(double horas) {
  return Formato(horas, QStringLiteral("###,##0.##")) + QStringLiteral(" h ");
}
