#pragma once
// The pieces the rows of the pipe calculations share: the inputs they read,
// the diameter in millimetres, the outer-diameter search of the thickness
// calculations and the resistance of an insulated pipe.
#include <QString>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/calculos_tuberias.h"
#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "shell/resultado_fila.h"

// The inputs every pipe row reads from its window.
struct EntradaTuberia {
  double Calibre = 0;  // as typed
  QString Unidad;      // text of the chosen unit item ("mm" or "''")
  double Hi = 0;       // W/(m²·K); 0 leaves the inner film out
  double Epsilon = 0;  // emissivity of the cladding
  double TemperaturaI = 0;
  double TemperaturaA = 0;
  bool Exterior = false;  // "El exterior"
  bool Vertical = true;
  double Velocidad = 0;  // m/s
  double A = 0;          // the product's conductivity coefficients
  double B = 0;
  int EspesorMinimo = 0;  // mm
};

// The pipe diameter in millimetres: the value typed, in inches when the
// chosen unit is not "mm".
double DiametroEnMilimetros(double valor, const QString& textoUnidad);

// Loads the pipe, every length in metres (the rows from A4 on): diameter,
// thickness, temperatures, situation, orientation and wind.
void CargarTuberiaEnMetros(CalculosTuberias& clc, const EntradaTuberia& e, double espesorMm);

// One pass of the surface balance of a pipe held in metres: TA + Ql / (He x
// pi x De), with He and Ql worked out for the surface temperature the engine
// holds (both stored in it). Nothing when the surface coefficient failed.
std::optional<double> PasoSuperficieTuberia(CalculosTuberias& clc);

// Settles the outer surface of a pipe held in metres with the shared solver,
// from 60 ºC, and leaves the engine at the settled surface with its He and
// Ql. conductividad() runs at the start of each pass, once the engine holds
// the pass's surface temperature (the rows whose conductivity follows the
// surface). The row's failure (the engine's, or no solution), or success.
template <class F>
ResultadoFila AsentarSuperficieTuberia(CalculosTuberias& clc, const EntradaTuberia& e,
                                       double tolerancia, int maxPasadas, F&& conductividad,
                                       int& pasadas) {
  auto pasar = [&](double T) {
    clc.TemperaturaSE(T);
    conductividad();
    const std::optional<double> siguiente = PasoSuperficieTuberia(clc);
    return siguiente ? PasoSuperficie::De(*siguiente) : PasoSuperficie::FalloMotor();
  };
  OpcionesSuperficie o;
  o.Inicial = 60;
  o.Tolerancia = tolerancia;
  o.MaxPasadas = maxPasadas;
  o.TemperaturaA = e.TemperaturaA;
  o.TemperaturaI = e.TemperaturaI;
  const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
  pasadas = s.Pasadas;
  if (s.Estado == EstadoSuperficie::FalloMotor) return ResultadoFila::De(FalloFila::Motor);
  if (s.Estado == EstadoSuperficie::SinSolucion) return ResultadoFila::De(FalloFila::SinSolucion);
  // A substitution that settled leaves the engine at a surface whose next
  // value lies within the tolerance: its He and Ql are the row's. Otherwise
  // the flow is worked out at the solver's answer.
  const double siguiente = clc.TemperaturaSuperficieDeFlujo();
  if (clc.TemperaturaSE() == s.UltimaEvaluada &&
      std::fabs(siguiente - s.UltimaEvaluada) <= tolerancia)
    return {};
  if (pasar(s.Temperatura).estado == PasoSuperficie::Motor)
    return ResultadoFila::De(FalloFila::Motor);
  return {};
}

// ---------------------------------------------------------------------------
// Outer-diameter search of the thickness calculations.
//
// The balance f(De) (heat flow minus what is required) is solved for the
// outer diameter by Newton's method from a start value, the change measured
// relative to the new value in per cent: the first pass always moves, and the
// step whose change is within the tolerance is not applied. Newton's method
// alone can overshoot below the pipe, run off or cycle where the still-air
// coefficient changes form, so a pass that leaves the pipe, is not finite or
// comes after too many passes hands over to bisection between an outer
// diameter where the balance is positive and one where it is negative.
//
// Where 0.096 % of the outer diameter exceeds the whole insulation (De - Di),
// on an absurdly wide pipe or under a surface kept close to the fluid's, that
// test (and the bisection's on the width of its bracket) would stop on a
// thickness the search has not reached: there the change is measured
// relative to the insulation instead, so that the thickness shown is one the
// search settled.

// The balance and its slope with respect to De, or nothing when the engine's
// surface coefficient failed (the search then stops at once).
struct ValorBalance {
  double f = 0;
  double df = 0;
};
using Balance = std::function<std::optional<ValorBalance>(double De)>;

enum class EstadoBusqueda {
  Encontrado,      // De holds the result
  SinAislamiento,  // the bare pipe already satisfies the balance: De = Di
  FalloMotor,
  SinSolucion,
};
struct ResultadoBusqueda {
  EstadoBusqueda Estado = EstadoBusqueda::SinSolucion;
  double De = 0;
  int Pasadas = 0;  // evaluations of the balance
};

inline constexpr double kToleranciaEspesor = 0.096;  // per cent
inline constexpr int kMaxPasadasNewton = 60;
inline constexpr int kMaxPasadasBiseccion = 200;
// The outer diameter never grows beyond the pipe's by more than this (mm):
// some 16 m of insulation on either side.
inline constexpr double kMaxCrecimientoDiametro = 32768;

// A change of the outer diameter from De to De + paso, in per cent of De, or
// of the insulation De - Di where the tolerance of De would exceed it.
inline double CambioDiametro(double paso, double De, double Di, double tolerancia) {
  const double aislamiento = De - Di;
  const double escala = De * tolerancia / 100 <= aislamiento ? De : aislamiento;
  return std::fabs(paso / escala) * 100;
}

// f > 0 means the insulation must be thicker. ErrorEjecucion raised by the
// balance passes through. The balance is any callable with the signature of
// Balance.
template <class F>
ResultadoBusqueda BuscarDiametroExterior(const F& balance, double Di, double DeInicial,
                                         double tolerancia = kToleranciaEspesor) {
  ResultadoBusqueda r;
  auto evaluar = [&](double De) {
    ++r.Pasadas;
    return balance(De);
  };
  auto terminar = [&](EstadoBusqueda e, double De = 0) {
    r.Estado = e;
    r.De = De;
    return r;
  };

  // Newton's method; where a step fails or leaves the pipe's range, the bisection below.
  double De = DeInicial;
  double cambio = 100;
  bool primera = true;
  bool porBiseccion = false;
  for (int pasada = 1; cambio > tolerancia; ++pasada) {
    if (pasada > kMaxPasadasNewton) {
      porBiseccion = true;
      break;
    }
    const std::optional<ValorBalance> v = evaluar(De);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    const double candidato = De - v->f / v->df;
    if (!std::isfinite(v->f) || !std::isfinite(candidato) || candidato <= Di ||
        candidato > Di + kMaxCrecimientoDiametro) {
      porBiseccion = true;
      break;
    }
    if (!primera) cambio = CambioDiametro(candidato - De, candidato, Di, tolerancia);
    primera = false;
    if (cambio > tolerancia) De = candidato;
  }
  if (!porBiseccion) return terminar(EstadoBusqueda::Encontrado, De);

  // Bisection. Just outside the pipe the balance says whether any insulation
  // is needed at all; then the diameter grows until the balance turns.
  double bajo = Di * (1 + 1e-9);
  std::optional<ValorBalance> v = evaluar(bajo);
  if (!v) return terminar(EstadoBusqueda::FalloMotor);
  if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
  if (v->f <= 0) return terminar(EstadoBusqueda::SinAislamiento, Di);

  double alto = 0;
  for (double crecimiento = 1; crecimiento <= kMaxCrecimientoDiametro; crecimiento *= 2) {
    const double x = Di + crecimiento;
    v = evaluar(x);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
    if (v->f == 0) return terminar(EstadoBusqueda::Encontrado, x);
    if (v->f < 0) {
      alto = x;
      break;
    }
    bajo = x;
  }
  if (alto == 0) return terminar(EstadoBusqueda::SinSolucion);

  for (int pasada = 0; CambioDiametro(alto - bajo, alto, Di, tolerancia) > tolerancia; ++pasada) {
    if (pasada > kMaxPasadasBiseccion) return terminar(EstadoBusqueda::SinSolucion);
    const double medio = (bajo + alto) / 2;
    v = evaluar(medio);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
    if (v->f > 0) {
      bajo = medio;
    } else {
      alto = medio;
    }
  }
  return terminar(EstadoBusqueda::Encontrado, (bajo + alto) / 2);
}

// A failed search as the row's failure; false when the search gave a diameter.
bool FalloDeBusqueda(const ResultadoBusqueda& b, ResultadoFila& r);

// The thermal resistance per metre of an insulated pipe, worked in metres
// although the engine holds millimetres: the inner film (when the engine's Hi
// is not 0), the insulation and the outer surface, whose coefficient the
// engine works out at De and keeps in He. dR is the slope of R with respect to
// the outer diameter in metres, He held. Nothing when the engine's surface
// coefficient failed.
struct ResistenciaTuberia {
  double He = 0;
  double R = 0;
  double dR = 0;
};
inline std::optional<ResistenciaTuberia> ResistenciaEn(CalculosTuberias& clc, double Di,
                                                       double De) {
  clc.De = De;
  const double He = clc.CalcularHe(false);
  if (He == -1) return std::nullopt;
  clc.He = He;
  const double DeM = De / 1000;
  const double DiM = Di / 1000;
  ResistenciaTuberia r;
  r.He = He;
  // The ratio of the two diameters needs no absolute value: both are
  // positive wherever the search takes them.
  const double aislamiento = ResistenciaCapaCilindrica(De, Di, clc.Lambda);
  r.R = ResistenciaSerieTuberia(clc.Hi, DiM, aislamiento, He, DeM);
  r.dR = 1 / (2 * kPi * clc.Lambda * DeM) - 1 / (kPi * He * DeM * DeM);
  return r;
}
