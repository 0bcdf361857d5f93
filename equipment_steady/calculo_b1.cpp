#include "equipment_steady/calculo_b1.h"

#include <cmath>

double EspesorExactoB1(double ti, double ta, double tse, double he, double rInterior,
                       double lambda) {
  // The ratio of the differences first: a surface at the fluid's own
  // temperature gives Rtot = 1/He exactly, and so exactly no insulation.
  const double rTotal = (1 / he) * ((ti - ta) / (tse - ta));
  return (rTotal - (1 / he + rInterior)) * lambda * 1000;
}

ResultadoEspesorEquipo CalcularEspesorB1(CalculosEquipos& clc, const EntradaB1& e, bool ConAjuste,
                                         EtiquetaLanda* landa) {
  ResultadoEspesorEquipo r;
  try {
    CargarPared(clc, e, e.Velocidad);
    clc.TemperaturaSE(e.TemperaturaSE);
    // No thickness brings the surface all the way to the air's temperature
    // while the fluid is at another; the conductivity line still shows the
    // temperatures typed.
    if (e.TemperaturaSE == e.TemperaturaA && e.TemperaturaI != e.TemperaturaA) {
      const ResultadoFila f = ConductividadYRevestimiento(clc, e, ConAjuste, landa);
      return ConFallo(r, f.Exito() ? ResultadoFila::De(FalloFila::SinSolucion) : f);
    }
    // Fluid, air and surface at one temperature: the radiation term cannot
    // take equal surface and ambient temperatures, so the air is taken 1 ºC up.
    if (clc.TemperaturaSE() == clc.TemperaturaA()) clc.TemperaturaA(clc.TemperaturaA() + 1);
    if (const ResultadoFila f = ConductividadYRevestimiento(clc, e, ConAjuste, landa); !f.Exito())
      return ConFallo(r, f);
    r.Lambda = clc.Lambda;
    r.He = clc.CalcularHe();
    if (!CoeficienteValido(r.He)) return ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
    r.Exacto = EspesorExactoB1(clc.TemperaturaI(), clc.TemperaturaA(), clc.TemperaturaSE(), r.He,
                               ResistenciaInterior(e), r.Lambda);
    AsignarEspesor(clc, r);
  } catch (const ErrorEjecucion& error) {
    r = ConFallo(r, ResultadoFila::DeError(error));
  }
  return r;
}
