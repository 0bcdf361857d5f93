/*
 * Works out the B4 row's heat flux through an insulated wall and the user's row from row 2's flux.
 * CalcularPerdidasB4 loads the wall into the engine, sets the thickness and a 60 ºC starting
 * surface, and takes the conductivity. It then hands a pass to the shared surface-temperature
 * solver: each pass finds he at a trial surface temperature and returns the temperature implied by
 * the series resistances. Engine errors thrown as ErrorEjecucion become the row's failure.
 */
#include "equipment_steady/calculo_b4.h"

#include <cmath>

ResultadoFlujoB4 CalcularPerdidasB4(CalculosEquipos& clc, const EntradaB4& e, bool ConAjuste,
                                    EtiquetaLanda* landa) {
  ResultadoFlujoB4 r;
  try {
    CargarPared(clc, e, e.Velocidad);
    // The input is in mm, so 50 mm becomes 0.05 m.
    const double espesor = e.Espesor / 1000;  // m
    clc.Espesor(espesor);
    clc.TemperaturaSE(kTemperaturaInicialPared);
    if (const ResultadoFila f = ConductividadYRevestimiento(clc, e, ConAjuste, landa); !f.Exito())
      return ConFallo(r, f);
    r.Lambda = clc.Lambda;
    const double ti = e.TemperaturaI;
    const double ta = e.TemperaturaA;
    if (ti == ta) {
      // Nothing flows; the surface sits at the ambient temperature.
      r.TemperaturaSuperficie = ta;
      clc.TemperaturaSE(ta);
      return r;
    }

    // Conduction plus inner film: 0.05 m at 0.04 W/(m·K) with no film gives 1.25 m²·K/W.
    const double rFija = espesor / r.Lambda + ResistenciaInterior(e);
    // With ti 100, ta 20, rFija 1.25 and he 10, the flux is 80 / 1.35 ≈ 59.3 W/m².
    auto flujoCon = [&](double he) { return (ti - ta) / (rFija + 1 / he); };
    auto pasar = [&](double T) {
      const double he = CoeficienteEn(clc, ta, T);
      if (!CoeficienteValido(he)) return PasoSuperficie::FalloMotor();
      // Continuing the example: 20 + 59.3 / 10 ≈ 25.9 ºC, with he kept as the pass's datum.
      return PasoSuperficie::De(ta + flujoCon(he) / he, he);
    };
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, OpcionesPared(ta, ti));
    r.Pasadas = s.Pasadas;
    if (const ResultadoFila f = ResultadoDeSuperficie(s.Estado); !f.Exito()) return ConFallo(r, f);
    r.TemperaturaSuperficie = s.Temperatura;
    // The coefficient of the pass that settled; an insulated surface hotter
    // than 60 ºC is reported with the coefficient there.
    const bool tope = s.Temperatura > 60 && espesor > 0;
    r.He = s.DeUnaPasada && !tope ? s.Dato : CoeficienteEn(clc, ta, tope ? 60 : s.Temperatura);
    if (!CoeficienteValido(r.He)) return ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
    r.Flujo = flujoCon(r.He);
    if (!std::isfinite(r.Flujo)) return ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
  } catch (const ErrorEjecucion& error) {
    r = ConFallo(r, ResultadoFila::DeError(error));
  }
  return r;
}

ResultadoFlujoB4 FlujoUsuarioB4(double flujoFila2, double z) {
  ResultadoFlujoB4 r;
  if (const ResultadoFila f = ComprobarPorcentajeUsuario(z); !f.Exito()) return ConFallo(r, f);
  // A z of 10 turns a row 2 flux of 100 into 110 W/m².
  r.Flujo = (z + 100) / 100 * flujoFila2;
  return r;
}
