#include "equipment_transient/calculo_b6.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

using namespace Comprobado;

namespace {

constexpr double kToleranciaPrisma = 1e-7;
constexpr double kToleranciaOtras = 1e-5;
constexpr double kBaseCilindro = 10.9955741;  // W per metre of diameter, for a base on the floor

double Inversa(double x) {
  return x != 0 ? Dividir(1, x) : 0;  // a coefficient of 0 leaves its film out
}

// The total resistance of a unit of the shape's surface and the film
// resistance of its outside: per m² of wall (prism), per metre of length
// (cylinder), for the whole sphere.
struct Resistencias {
  double R = 0;
  double Rf = 0;
};

// The insulation's resistance in the same unit, which no surface temperature changes.
double ResistenciaAislamientoVasija(const CalculosEquipos& clc, const Vasija& v) {
  const double e = clc.Espesor();
  const double lambda = clc.Lambda;
  switch (v.forma) {
    case Forma::Prisma: return Dividir(e, lambda);
    case Forma::Cilindro:
      return Dividir(Logaritmo(Dividir(clc.De, clc.Di())), kDosPiVasija * lambda);
    case Forma::Esfera: {
      const double D = v.Diametro;
      return Dividir(Dividir(1, D) - Dividir(1, D + 2 * e), kDosPiVasija * lambda);
    }
  }
  return 0;
}

Resistencias ResistenciasEn(const CalculosEquipos& clc, const Vasija& v, double He,
                            double aislamiento) {
  Resistencias r;
  switch (v.forma) {
    case Forma::Prisma:
      r.Rf = Dividir(1, He);
      r.R = r.Rf + Inversa(clc.Hi) + aislamiento;
      break;
    case Forma::Cilindro:
      r.Rf = Dividir(1, He * kPiVasija * clc.De);
      r.R = Inversa(clc.Hi * kPiVasija * clc.Di()) + aislamiento + r.Rf;
      break;
    case Forma::Esfera: {
      const double D = v.Diametro;
      const double Ds = D + 2 * clc.Espesor();
      r.Rf = Dividir(1, kPiVasija * Ds * Ds * He);
      r.R = r.Rf + Inversa(kPiVasija * D * D * clc.Hi) + aislamiento;
      break;
    }
  }
  return r;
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
  double area = 0;
  // Worked out once, after the first coefficient, so that a failing
  // coefficient is still the first thing reported.
  std::optional<double> aislamiento;
  auto resistencias = [&](double He) {
    if (!aislamiento) aislamiento = ResistenciaAislamientoVasija(clc, v);
    return ResistenciasEn(clc, v, He, *aislamiento);
  };

  auto pasar = [&](double T) {
    clc.TemperaturaSE(T);
    const std::optional<double> He = HeVasija(clc, v, &area);
    if (!He) return PasoSuperficie::FalloMotor();
    clc.He = *He;
    const Resistencias res = resistencias(*He);
    return PasoSuperficie::De(TA + (TI - TA) * Dividir(res.Rf, res.R));
  };
  OpcionesSuperficie o;
  o.Inicial = kSuperficieInicialVasija;
  o.Tolerancia = v.forma == Forma::Prisma ? kToleranciaPrisma : kToleranciaOtras;
  o.TemperaturaA = TA;
  o.TemperaturaI = TI;
  const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
  r.Estado.Pasadas = s.Pasadas;
  if (s.Estado != EstadoSuperficie::Convergido) {
    r.Fallo = s.Estado == EstadoSuperficie::FalloMotor ? FalloFila::Motor : FalloFila::SinSolucion;
    return r;
  }

  // The flow is taken at the settled surface, or at 60 ºC when it settled warmer.
  const double T = std::min(s.Temperatura, kSuperficieMaximaVasija);
  clc.TemperaturaSE(T);
  const std::optional<double> He = HeVasija(clc, v, &area);
  if (!He) {
    r.Fallo = FalloFila::Motor;
    return r;
  }
  clc.He = *He;
  const Resistencias res = resistencias(*He);
  const double dT = TI - TA;
  const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;
  double flujo = 0;
  double UA = 0;
  switch (v.forma) {
    case Forma::Prisma:
      flujo = Dividir(dT, res.R);
      if (v.BaseApoyada()) flujo += 1.75 * Dividir(2 * v.Lado1 + 2 * v.Lado2, v.Lado1 * v.Lado2);
      flujo *= factor;
      UA = Dividir(flujo, dT) * area;
      break;
    case Forma::Cilindro: {
      const double De = clc.De;
      const double lateral = v.Altura * Dividir(dT, res.R);
      const double extremo =
          kPiVasija * De * De / 4 *
          Dividir(dT, Inversa(clc.Hi) + Dividir(clc.Espesor(), clc.Lambda) + Dividir(1, *He));
      // A horizontal cylinder stands clear of the floor whatever a file says of its box.
      const double Q = v.BaseApoyada() && v.Vertical ? lateral + extremo + kBaseCilindro * clc.Di()
                                                     : lateral + 2 * extremo;
      flujo = Q * factor;
      UA = Dividir(flujo, dT);
      break;
    }
    case Forma::Esfera:
      flujo = Dividir(dT, res.R) * factor;
      UA = Dividir(flujo, dT);
      break;
  }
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
    const double k = 3.6 * Dividir(c.Estado.UA, e.Densidad * e.vasija.Volumen() * e.Calor);
    // (1 - e^-kt) written so that a long time or a light fluid tends to the limit.
    const double caida = dT * -std::expm1(-k * e.Tiempo);
    r.Caida = std::clamp(Finito(caida), 0.0, dT);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
