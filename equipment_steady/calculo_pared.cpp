/*
 * Helpers shared by the wall rows: loading a wall into the CalculosEquipos engine, checking the
 * conductivity and surface coefficient, the solver's options, and rounding and showing
 * thicknesses. B4 calls CargarPared, then ConductividadYRevestimiento, then searches the surface
 * temperature with OpcionesPared and CoeficienteEn. A thickness row ends with AsignarEspesor,
 * which writes the rounded millimetres back into the engine.
 */
#include "equipment_steady/calculo_pared.h"

#include <algorithm>
#include <cmath>

#include "services/core/formato.h"
#include "services/core/numeros.h"

double AlturaCaracteristica(const EntradaPared& e) {
  if (e.Vertical) return e.Altura;
  // When the sides are equal, Lado2 is returned, which is the same value.
  return e.Lado1 > e.Lado2 ? e.Lado1 : e.Lado2;
}

void CargarPared(CalculosEquipos& clc, const EntradaPared& e, double velocidad) {
  clc.Orientacion = e.Vertical ? 1 : 0;
  clc.Situacion = e.Exterior ? 1 : 0;
  clc.TemperaturaI(e.TemperaturaI);
  clc.TemperaturaA(e.TemperaturaA);
  // Outdoors the typed speed is raised to the minimum. Indoors it is used as typed, even 0.
  clc.Velocidad = e.Exterior ? std::max(velocidad, kVientoMinimoExterior) : velocidad;
  clc.Altura = AlturaCaracteristica(e);
  // Without an assumed Hi, the engine's Hi is left as it was.
  if (e.HiSupuesto) clc.Hi = e.Hi;
}

double ResistenciaInterior(const EntradaPared& e) {
  return e.HiSupuesto ? ResistenciaPelicula(e.Hi) : 0;
}

ResultadoFila ComprobarConductividad(double lambda) {
  // A NaN fails the first comparison and an infinity fails isfinite, so both produce the message.
  if (lambda > 0 && std::isfinite(lambda)) return {};
  return ResultadoFila::DatosNoValidos(
      QStringLiteral("La conductividad del aislamiento elegido no es válida para las "
                     "temperaturas indicadas."),
      QStringLiteral("cboAislamiento"));
}

bool CoeficienteValido(double he) {
  return he > 0 && std::isfinite(he);
}

OpcionesSuperficie OpcionesPared(double temperaturaA, double extremo) {
  OpcionesSuperficie o =
      OpcionesSuperficie::Acelerada(kTemperaturaInicialPared, kToleranciaPared, temperaturaA, extremo);
  o.MaxPasadas = kMaxPasadasPared;
  return o;
}

double CoeficienteEn(CalculosEquipos& clc, double ta, double ts) {
  clc.TemperaturaA(ta);
  clc.TemperaturaSE(ts);
  return clc.CalcularHe();
}

ResultadoFila ResultadoDeSuperficie(EstadoSuperficie estado) {
  if (estado == EstadoSuperficie::Convergido) return {};
  return ResultadoFila::De(FalloFila::SinSolucion);
}

EspesorEquipo RedondearEspesorEquipo(double exactoMm) {
  // Rounding noise around an exact 0 is no call for a warning.
  if (exactoMm < -1e-9) return {0, true};
  // Small negatives that pass the test above are clamped to 0 before rounding.
  return {modFunciones::RedondearEspesorLlano(exactoMm > 0 ? exactoMm : 0, false, 30), false};
}

QString TextoEspesorEquipo(int mm) {
  return Formato(mm, QStringLiteral("###,###,##0")) + QStringLiteral(" mm ");
}

QString TextoFlujoEquipo(double flujo) {
  return Formato(flujo, QStringLiteral("###,###,##0")) + QStringLiteral(" W/m²");
}

ResultadoFila ConductividadYRevestimiento(CalculosEquipos& clc, const EntradaPared& e,
                                          bool ConAjuste, EtiquetaLanda* landa) {
  clc.CalcularLambda(e.A, e.B, ConAjuste, landa, true);
  clc.Epsilon(e.Epsilon);
  return ComprobarConductividad(clc.Lambda);
}

void AsignarEspesor(CalculosEquipos& clc, ResultadoEspesorEquipo& r) {
  // On failure, r.Espesor and the engine's thickness are left untouched.
  if (!std::isfinite(r.Exacto)) {
    r = ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
    return;
  }
  r.Espesor = RedondearEspesorEquipo(r.Exacto);
  // The engine receives the rounded value, not Exacto.
  clc.Espesor(r.Espesor.Redondeado);
}
