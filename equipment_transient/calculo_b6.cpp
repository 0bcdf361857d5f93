#include "equipment_transient/calculo_b6.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/unidades.h"

using namespace Comprobado;

namespace {

constexpr double kToleranciaPrisma = 1e-7;
constexpr double kToleranciaOtras = 1e-5;
constexpr double kCoeficienteTipico = 10;    // W/(m²·K), still air on a cladding
constexpr double kBaseCilindro = 3.5 * kPi;  // W per metre of diameter, for a base on the floor

// The insulation's resistance per unit of the shape's surface (per m² of
// wall for the prism, per metre of length for the cylinder, for the whole
// sphere), which no surface temperature changes.
double ResistenciaAislamientoVasija(const CalculosEquipos& clc, const Vasija& v) {
  const double e = clc.Espesor();
  const double lambda = clc.Lambda;
  switch (v.forma) {
    case Forma::Prisma: return Dividir(e, lambda);
    case Forma::Cilindro: return ResistenciaCapaCilindrica(clc.De, clc.Di(), lambda);
    case Forma::Esfera: {
      const double D = v.Diametro;
      return Dividir(Dividir(1, D) - Dividir(1, D + 2 * e), 2 * kPi * lambda);
    }
  }
  return 0;
}

// The inner film's resistance in the same unit.
double ResistenciaInteriorVasija(const CalculosEquipos& clc, const Vasija& v) {
  switch (v.forma) {
    case Forma::Prisma: return ResistenciaPelicula(clc.Hi);
    case Forma::Cilindro: return ResistenciaPeliculaCilindrica(clc.Hi, clc.Di());
    case Forma::Esfera: return ResistenciaPelicula(clc.Hi, kPi * v.Diametro * v.Diametro);
  }
  return 0;
}

// The outer film's resistance in the same unit for a coefficient He.
double ResistenciaExterior(const CalculosEquipos& clc, const Vasija& v, double He) {
  switch (v.forma) {
    case Forma::Prisma: return Dividir(1, He);
    case Forma::Cilindro: return ResistenciaPeliculaCilindrica(He, clc.De);
    case Forma::Esfera: {
      const double Ds = v.Diametro + 2 * clc.Espesor();
      return Dividir(1, kPi * Ds * Ds * He);
    }
  }
  return 0;
}

}  // namespace

QString TextoCaidaB6(double caida) {
  return Formato(caida, QStringLiteral("##0.#0")) + QStringLiteral(" ºC ");
}

ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas) {
  ResultadoConductancia r;
  const double TI = clc.TemperaturaI();
  const double TA = clc.TemperaturaA();
  const double dT = TI - TA;
  clc.TemperaturaSE(kSuperficieInicialVasija);

  // The resistances no surface temperature changes: the insulation's and
  // the inner film's. Worked out after the first coefficient, so that a
  // failing coefficient is still the first thing reported.
  std::optional<double> fija;
  auto resistenciaFija = [&] {
    if (!fija) fija = ResistenciaAislamientoVasija(clc, v) + ResistenciaInteriorVasija(clc, v);
    return *fija;
  };
  auto pasar = [&](double T) {
    clc.TemperaturaSE(T);
    const std::optional<double> He = HeVasija(clc, v, nullptr);
    if (!He) return PasoSuperficie::FalloMotor();
    clc.He = *He;
    const double Rf = ResistenciaExterior(clc, v, *He);
    const double flujo = Dividir(dT, Rf + resistenciaFija());
    return PasoSuperficie::De(TA + flujo * Rf, *He);
  };
  OpcionesSuperficie o = OpcionesSuperficie::Acelerada(
      kSuperficieInicialVasija, v.forma == Forma::Prisma ? kToleranciaPrisma : kToleranciaOtras, TA,
      TI);
  // Where the still-air coefficient changes form the balance jumps: an
  // answer there takes two passes once bracketed, not dozens.
  o.Salto = SaltoCoeficienteVasija(clc, v);
  // The row's search starts at the surface a typical coefficient gives, far
  // nearer the answer than the engine's 60 ºC. It starts at 60 ºC where
  // that is the ambient (the first pass then fails, as the user is told) or
  // where the resistances cannot be worked out (the passes report it in
  // their order).
  if (clc.TemperaturaSEKelvin != clc.TemperaturaAKelvin) {
    try {
      const double Rf = ResistenciaExterior(clc, v, kCoeficienteTipico);
      const double partida = TA + Dividir(dT, Rf + resistenciaFija()) * Rf;
      if (partida > std::min(TA, TI) && partida < std::max(TA, TI)) o.Inicial = partida;
    } catch (const ErrorEjecucion&) {
    }
  }
  const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
  r.Estado.Pasadas = s.Pasadas;
  if (s.Estado != EstadoSuperficie::Convergido) {
    r.Fallo = s.Estado == EstadoSuperficie::FalloMotor ? FalloFila::Motor : FalloFila::SinSolucion;
    return r;
  }

  // The flow is taken at the pass that settled, or at the settled surface
  // when no such pass is at hand, or at 60 ºC when it settled warmer.
  const double T = std::min(s.Temperatura, kSuperficieMaximaVasija);
  double He = s.Dato;
  if (!s.DeUnaPasada || s.Temperatura > kSuperficieMaximaVasija) {
    clc.TemperaturaSE(T);
    const std::optional<double> h = HeVasija(clc, v, nullptr);
    if (!h) {
      r.Fallo = FalloFila::Motor;
      return r;
    }
    He = *h;
  }
  clc.He = He;
  const double R = ResistenciaExterior(clc, v, He) + resistenciaFija();
  double flujo = 0;
  switch (v.forma) {
    case Forma::Prisma:
      flujo = Dividir(dT, R);
      if (v.BaseApoyada()) flujo += 1.75 * Dividir(2 * v.Lado1 + 2 * v.Lado2, v.Lado1 * v.Lado2);
      break;
    case Forma::Cilindro: {
      const double De = clc.De;
      const double lateral = v.Altura * Dividir(dT, R);
      const double extremo = kPi * De * De / 4 *
                             Dividir(dT, ResistenciaPelicula(clc.Hi) +
                                             Dividir(clc.Espesor(), clc.Lambda) + Dividir(1, He));
      // A horizontal cylinder stands clear of the floor whatever a file says of its box.
      flujo = v.BaseApoyada() && v.Vertical ? lateral + extremo + kBaseCilindro * clc.Di()
                                            : lateral + 2 * extremo;
      break;
    }
    case Forma::Esfera: flujo = Dividir(dT, R); break;
  }
  const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;
  flujo *= factor;
  const double area = v.forma == Forma::Prisma ? AreaPrisma(v, clc.Espesor()) : 0;
  const double UA = v.forma == Forma::Prisma ? Dividir(flujo, dT) * area : Dividir(flujo, dT);
  r.Estado.FlujoCalor = Finito(flujo);
  r.Estado.AreaIntercambio = area;
  r.Estado.UA = Finito(UA);
  r.Estado.TemperaturaSuperficie = T;
  return r;
}

ResultadoCaida CalcularCaidaB6(CalculosEquipos& clc, const EntradaB6& e, int fila,
                               double porcentajePerdidas, EtiquetaLanda* landa) {
  ResultadoCaida r;
  try {
    CargarMotorVasija(clc, e);
    if (fila < 2) {
      porcentajePerdidas = 0;
      clc.CalcularLambda(e.A, e.B, fila == 1, landa, true);
    } else {
      // The conductivity of row 2, worked out again rather than trusted to
      // be left in the engine; the label already shows it.
      clc.CalcularLambda(e.A, e.B, true, nullptr, true);
    }
    const double dT = e.TemperaturaI - e.TemperaturaA;
    // A fluid not warmer than the air does not cool: nothing to iterate.
    if (!(dT > 0) || e.Tiempo == 0) return r;

    const ResultadoConductancia c = ConductanciaVasija(clc, e.vasija, porcentajePerdidas);
    r.Estado = c.Estado;
    if (!c.Exito()) {
      static_cast<ResultadoFila&>(r) = c;
      return r;
    }
    const double k =
        kKilojuliosPorVatioHora * Dividir(c.Estado.UA, e.Densidad * e.vasija.Volumen() * e.Calor);
    // (1 - e^-kt) written so that a long time or a light fluid tends to the limit.
    const double caida = dT * -std::expm1(-k * e.Tiempo);
    r.Caida = std::clamp(Finito(caida), 0.0, dT);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
