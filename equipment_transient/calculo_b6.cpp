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

// The insulation's resistance per unit of the shape's surface (per m² of
// wall for the prism, per metre of length for the cylinder, for the whole
// sphere), which no surface temperature changes.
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

// The inner film's resistance in the same unit.
double ResistenciaInteriorVasija(const CalculosEquipos& clc, const Vasija& v) {
  switch (v.forma) {
    case Forma::Prisma: return Inversa(clc.Hi);
    case Forma::Cilindro: return Inversa(clc.Hi * kPiVasija * clc.Di());
    case Forma::Esfera: return Inversa(kPiVasija * v.Diametro * v.Diametro * clc.Hi);
  }
  return 0;
}

// The outer film's conductance in the same unit for a coefficient He: the
// inverse of its resistance Rf.
double ConductanciaPelicula(const CalculosEquipos& clc, const Vasija& v, double He) {
  double w = He;
  switch (v.forma) {
    case Forma::Prisma: break;
    case Forma::Cilindro: w = He * kPiVasija * clc.De; break;
    case Forma::Esfera: {
      const double Ds = v.Diametro + 2 * clc.Espesor();
      w = kPiVasija * Ds * Ds * He;
      break;
    }
  }
  if (w == 0) throw ErrorEjecucion::DivisionPorCero();
  return w;
}

}  // namespace

QString TextoCaidaB6(double caida) {
  return Formato(caida, QStringLiteral("##0.#0")) + QStringLiteral(" ºC ");
}

ResultadoConductancia ConductanciaVasija(CalculosEquipos& clc, const Vasija& v,
                                         double porcentajePerdidas, MemoriaVasija* memoria) {
  ResultadoConductancia r;
  const double TI = clc.TemperaturaI();
  const double TA = clc.TemperaturaA();
  const double dT = TI - TA;
  double area = 0;
  // The resistances no surface temperature changes, worked out once, after
  // the first coefficient, so that a failing coefficient is still the first
  // thing reported.
  std::optional<double> fija;
  auto resistenciaFija = [&] {
    if (!fija) fija = ResistenciaAislamientoVasija(clc, v) + ResistenciaInteriorVasija(clc, v);
    return *fija;
  };

  const CoeficienteVasija coeficiente(v);
  auto pasar = [&](double T, const double* conocido) {
    clc.TemperaturaSE(T);
    const std::optional<double> He = conocido ? *conocido : coeficiente(clc, &area);
    if (!He) return PasoSuperficie::FalloMotor();
    clc.He = *He;
    const double f = resistenciaFija();
    // The drop across the outer film, dT·Rf/(Rf + fija), with one division.
    return PasoSuperficie::De(TA + Dividir(dT, 1 + f * ConductanciaPelicula(clc, v, *He)), *He,
                              *He);
  };
  OpcionesSuperficie o;
  o.Inicial = kSuperficieInicialVasija;
  o.Tolerancia = v.forma == Forma::Prisma ? kToleranciaPrisma : kToleranciaOtras;
  o.Acelerar = true;
  o.TemperaturaA = TA;
  o.TemperaturaI = TI;
  // The user's percentage does not enter the balance: row 3 takes row 2's search.
  const ResultadoSuperficie s =
      ResolverTemperaturaSuperficie(pasar, o, memoria, ClaveVasija(clc, v, 0, 0));
  r.Estado.Pasadas = s.Pasadas;
  if (s.Estado != EstadoSuperficie::Convergido) {
    r.Fallo = s.Estado == EstadoSuperficie::FalloMotor ? FalloFila::Motor : FalloFila::SinSolucion;
    return r;
  }

  // The flow is taken at the pass that settled, or at the settled surface
  // when no such pass is at hand, or at 60 ºC when it settled warmer.
  const double T = std::min(s.Temperatura, kSuperficieMaximaVasija);
  double He = s.Dato;
  if (s.DeUnaPasada && s.Temperatura <= kSuperficieMaximaVasija) {
    clc.He = He;
    // The prism's coefficient gives its area; a search from memory ran none.
    if (v.forma == Forma::Prisma) area = AreaPrisma(v, clc.Espesor());
  } else {
    clc.TemperaturaSE(T);
    const std::optional<double> h = HeVasija(clc, v, &area);
    if (!h) {
      r.Fallo = FalloFila::Motor;
      return r;
    }
    He = *h;
    clc.He = He;
  }
  const double w = ConductanciaPelicula(clc, v, He);
  const double R = Dividir(1, w) + resistenciaFija();
  const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;
  double flujo = 0;
  double UA = 0;
  switch (v.forma) {
    case Forma::Prisma:
      flujo = Dividir(dT, R);
      if (v.BaseApoyada()) flujo += 1.75 * Dividir(2 * v.Lado1 + 2 * v.Lado2, v.Lado1 * v.Lado2);
      flujo *= factor;
      UA = Dividir(flujo, dT) * area;
      break;
    case Forma::Cilindro: {
      const double De = clc.De;
      const double lateral = v.Altura * Dividir(dT, R);
      const double extremo =
          kPiVasija * De * De / 4 *
          Dividir(dT, Inversa(clc.Hi) + Dividir(clc.Espesor(), clc.Lambda) + Dividir(1, He));
      const double Q =
          v.BaseApoyada() ? lateral + extremo + kBaseCilindro * clc.Di() : lateral + 2 * extremo;
      flujo = Q * factor;
      UA = Dividir(flujo, dT);
      break;
    }
    case Forma::Esfera:
      flujo = Dividir(dT, R) * factor;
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
                               double porcentajePerdidas, EtiquetaLanda* landa,
                               MemoriaVasija* memoria) {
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

    const ResultadoConductancia c = ConductanciaVasija(clc, e.vasija, porcentajePerdidas, memoria);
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
