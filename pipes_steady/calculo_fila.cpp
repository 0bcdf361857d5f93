#include "pipes_steady/calculo_fila.h"

#include <cmath>

#include "services/core/error_ejecucion.h"

bool FalloDeBusqueda(const ResultadoBusqueda& b, ResultadoFila& r) {
  switch (b.Estado) {
    case EstadoBusqueda::FalloMotor: r.Fallo = FalloFila::Motor; return true;
    case EstadoBusqueda::SinSolucion: r.Fallo = FalloFila::SinSolucion; return true;
    case EstadoBusqueda::Encontrado:
    case EstadoBusqueda::SinAislamiento: break;
  }
  return false;
}

double DiametroEnMilimetros(double valor, const QString& textoUnidad) {
  // Exactly "mm", compared in place: it opens every row of every calculation.
  const bool milimetros = textoUnidad.size() == 2 && textoUnidad[0] == QLatin1Char('m') &&
                          textoUnidad[1] == QLatin1Char('m');
  return milimetros ? valor : valor * 25.4;
}

namespace {
constexpr double kPi = 3.1415926;
}  // namespace

std::optional<double> PasoSuperficieTuberia(CalculosTuberias& clc) {
  // What does not depend on He runs beside the coefficient. Its faults are
  // raised where they always were, after the coefficient's.
  double resistencia = 0;
  bool sinResistencia = false;
  try {
    resistencia = clc.ResistenciaSinSuperficie(true);
  } catch (const ErrorEjecucion&) {
    sinResistencia = true;
  }
  const double He = clc.CalcularHe(true);
  if (He == -1) return std::nullopt;
  clc.He = He;
  clc.Ql = sinResistencia ? clc.CalcularQl(true) : clc.CalcularQlCon(resistencia);
  const double conductancia = He * kPi * clc.De;
  // Ql / (He·π·De) is dt / (1 + r·He·π·De): one division after He rather
  // than three in a row. Where the film is missing or out of range the
  // quotient itself says what becomes of the pass.
  if (conductancia > 0 && std::isfinite(conductancia))
    return clc.TemperaturaA() +
           (clc.TemperaturaI() - clc.TemperaturaA()) / (1 + resistencia * conductancia);
  return clc.TemperaturaA() + clc.Ql / conductancia;
}

void CargarTuberiaEnMetros(CalculosTuberias& clc, const EntradaTuberia& e, double espesorMm) {
  clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad) / 1000);
  clc.Espesor(espesorMm / 1000);
  clc.TemperaturaI(e.TemperaturaI);
  clc.TemperaturaA(e.TemperaturaA);
  clc.Situacion = e.Exterior ? 1 : 0;
  clc.Orientacion = e.Vertical ? 1 : 0;
  clc.Velocidad = e.Velocidad;
}
