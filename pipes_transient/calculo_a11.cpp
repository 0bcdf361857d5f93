/*
 * Works out the heat flow per metre and the insulation's outer surface temperature for a buried
 * pipe, using three resistances in series: the insulation, an optional box and the soil.
 * CalcularFlujoA11 checks the box inputs first and loads the engine's diameter, temperatures and
 * thickness. It then sets the conductivity, and only after that builds ModeloEnterrado::De, which
 * copies clc.Lambda and reads clc.De, so the order matters. Any ErrorEjecucion raised along the
 * way comes back as a failed row.
 */
#include "pipes_transient/calculo_a11.h"

#include <cmath>

#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

namespace {

// How far below 1 a ratio of depth to diameter may round and still be 1.
constexpr double kHolguraRaiz = 1e-12;

}  // namespace

double ArgCosh(double x) {
  // With the slack, x = 1 − 1e-13 gives 0 rather than an error.
  if (x < 1 && x >= 1 - kHolguraRaiz) return 0;
  // The negated test also catches NaN, which is reported as an overflow; finite values below 1 are
  // reported as invalid arguments.
  if (!(x >= 1))
    throw std::isnan(x) ? ErrorEjecucion::Desbordamiento() : ErrorEjecucion::ArgumentoNoValido();
  return Comprobado::Logaritmo(Comprobado::Raiz(x * x - 1) + x);
}

bool RodeadaDeTerreno(double H, double D) {
  // Example: H = 0.5 m and D = 1 m give 2H/D = 1, so the pipe counts as surrounded.
  return 2 * H / D >= 1 - kHolguraRaiz;
}

ModeloEnterrado ModeloEnterrado::De(const CalculosTuberias& clc, const EntradaEnterrada& e) {
  ModeloEnterrado m;
  m.Di = clc.Di();
  m.Lambda = clc.Lambda;
  m.LambdaS = e.Conductividad;
  m.H = e.Profundidad;
  m.Cajeado = e.Cajeado;
  if (e.Cajeado) {
    // Converts the typed millimetres to metres and scales them: 200 mm becomes 0.2 × 1.073 =
    // 0.2146 m.
    m.Deq = e.DiEq / 1000 * kFactorCajeado;
    m.LambdaC = e.CondC;
  }
  return m;
}

double ModeloEnterrado::Aislamiento(double De) const {
  return ResistenciaCapaCilindrica(De, Di, Lambda);
}

double ModeloEnterrado::Caja(double De) const {
  // A zero box conductivity adds nothing instead of reaching a division by zero.
  if (!Cajeado || LambdaC == 0) return 0;
  return ResistenciaCapaCilindrica(Deq, De, LambdaC);
}

double ModeloEnterrado::Terreno(double De) const {
  // Without a box the soil sees the insulation itself.
  const double visto = Cajeado ? Deq : De;
  // R = arccosh(2H/d) / (2π·λs); for example H = 1 m and d = 0.2 m give arccosh(10).
  return Comprobado::Dividir(ArgCosh(Comprobado::Dividir(2 * H, visto)), 2 * kPi * LambdaS);
}

ResultadoFila ComprobarCajeado(const EntradaEnterrada& e, bool conductividadCero) {
  if (!e.Cajeado) return {};
  const QString faltan = QStringLiteral("Faltan datos");
  if (e.DiEq == 0) {
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar el diámetro equivalente."),
                                         QStringLiteral("txtDiEq"), faltan);
  }
  if (e.CondC == 0 && !conductividadCero) {
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar la conductividad térmica."),
                                         QStringLiteral("txtCondC"), faltan);
  }
  return {};
}

QString TextoFlujoA11(double flujo) {
  return Formato(flujo, QStringLiteral("###,###,##0.0")) + QStringLiteral(" W/m ");
}

QString TextoTemperaturaA11(double temperatura) {
  return Formato(temperatura, QStringLiteral("###,###,##0.0")) + QStringLiteral(" ºC ");
}

ResultadoA11 CalcularFlujoA11(CalculosTuberias& clc, const EntradaA11& e, bool fila2,
                              EtiquetaLanda* landa) {
  ResultadoA11 r;
  const ResultadoFila caja = ComprobarCajeado(e);
  if (!caja.Exito()) {
    // Only the base part is copied, so Flujo and TemperaturaSuperficie stay 0.
    static_cast<ResultadoFila&>(r) = caja;
    return r;
  }
  try {
    clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad) / 1000);
    clc.TemperaturaI(e.TemperaturaI);
    clc.Espesor(e.Espesor / 1000);
    // The conductivity is evaluated at 2 degrees above the soil surface.
    clc.TemperaturaSE(e.TemperaturaST + 2);
    // Once per row, at the provisional surface temperature: the surface
    // temperature found below does not feed back into it.
    clc.CalcularLambda(e.A, e.B, fila2, landa, true, true);

    const ModeloEnterrado m = ModeloEnterrado::De(clc, e);
    const double De = clc.De;
    const double aislamiento = m.Aislamiento(De);
    // The flow is positive when the fluid is warmer than the soil surface.
    const double q = Comprobado::Dividir(e.TemperaturaI - e.TemperaturaST,
                                         aislamiento + m.Caja(De) + m.Terreno(De));
    clc.Ql = q;
    r.Flujo = q;
    // The surface of the insulation, inside the box when there is one.
    r.TemperaturaSuperficie = Comprobado::Finito(e.TemperaturaI - q * aislamiento);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
