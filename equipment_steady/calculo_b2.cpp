/*
 * Sizes a flat wall's insulation so the flux through it equals a required value. The flux is
 * checked and, when it includes the user's percentage, reduced by it. The wall and conductivity
 * are then loaded, and a far end for the surface search is found. The shared solver repeats passes
 * T → TA + q/he(T) until the surface settles. The closed formula gives the exact thickness, and
 * AsignarEspesor rounds it into clc.
 */
#include "equipment_steady/calculo_b2.h"

#include <cmath>

double PerdidasRequeridasB2(const EntradaB2& e) {
  return e.IncluyenPerdidas ? PerdidasSinPorcentaje(e.Perdidas, e.PorcentajeUsuario) : e.Perdidas;
}

// (ti - ta)/q is the total resistance; less both films it is the layer's, times lambda in m, then
// mm. Example: ti 100, ta 20, q 40 gives 2; with he 10 and no inner film, 1.9 × 0.04 = 0.076 m, so
// 76 mm.
double EspesorExactoB2(double ti, double ta, double q, double he, double rInterior, double lambda) {
  return ((ti - ta) / q - (1 / he + rInterior)) * lambda * 1000;
}

double ExtremoSuperficieB2(CalculosEquipos& clc, double perdidas) {
  const double ta = clc.TemperaturaA();
  // A negative flux (gains) searches below the ambient.
  const double s = perdidas > 0 ? 1 : -1;
  double paso = std::fabs(clc.TemperaturaI() - ta);
  // At least 1 ºC, so the doubling moves even when the fluid is at the ambient.
  if (paso < 1) paso = 1;
  // The surface gives off more the further it is from the air: widen until it
  // gives off at least the flux, or no temperature could.
  for (int i = 0; i < 40; ++i) {
    const double t = ta + s * paso;
    if (t < kCeroAbsoluto) return kCeroAbsoluto;
    const double he = CoeficienteEn(clc, ta, t);
    if (CoeficienteValido(he) && std::fabs(he * (t - ta)) >= std::fabs(perdidas)) return t;
    paso *= 2;
  }
  // After 40 doublings the last temperature tried is returned all the same.
  return ta + s * paso;
}

ResultadoEspesorB2 CalcularEspesorB2(CalculosEquipos& clc, const EntradaB2& e, bool ConAjuste,
                                     EtiquetaLanda* landa) {
  ResultadoEspesorB2 r;
  // The thickness formula divides by this flux.
  if (e.Perdidas == 0) {
    return ConFallo(
        r, ResultadoFila::DatosNoValidos(kTextoFaltanPerdidasB2, QStringLiteral("txtPerdidas"),
                                         QStringLiteral("Faltan datos")));
  }
  if (e.IncluyenPerdidas) {
    if (const ResultadoFila f = ComprobarPorcentajeUsuario(e.PorcentajeUsuario); !f.Exito())
      return ConFallo(r, f);
  } else {
    clc.z = 0;
  }
  const double q = PerdidasRequeridasB2(e);
  try {
    CargarPared(clc, e, VelocidadB2(e.Velocidad));
    clc.TemperaturaSE(kTemperaturaInicialPared);
    // With the user's losses included both rows size for the same flux alike.
    const bool ajuste = e.IncluyenPerdidas ? false : ConAjuste;
    if (const ResultadoFila f = ConductividadYRevestimiento(clc, e, ajuste, landa); !f.Exito())
      return ConFallo(r, f);
    r.Lambda = clc.Lambda;

    auto pasar = [&](double T) {
      const double he = CoeficienteEn(clc, e.TemperaturaA, T);
      if (!CoeficienteValido(he)) return PasoSuperficie::FalloMotor();
      // The surface temperature at which this pass's coefficient gives off exactly q.
      return PasoSuperficie::De(e.TemperaturaA + q / he, he);
    };
    const double extremo = ExtremoSuperficieB2(clc, q);
    const ResultadoSuperficie s =
        ResolverTemperaturaSuperficie(pasar, OpcionesPared(e.TemperaturaA, extremo));
    r.Pasadas = s.Pasadas;
    if (const ResultadoFila f = ResultadoDeSuperficie(s.Estado); !f.Exito()) return ConFallo(r, f);
    r.TemperaturaSuperficie = s.Temperatura;
    // The coefficient of the pass that settled; a surface at 60 ºC or hotter
    // is sized with the coefficient there.
    if (s.Temperatura >= kTopeSuperficieB2) {
      r.He = CoeficienteEn(clc, e.TemperaturaA, kTopeSuperficieB2);
    } else {
      // A bracket's midpoint was no pass's, so its coefficient is taken again.
      r.He = s.DeUnaPasada ? s.Dato : CoeficienteEn(clc, e.TemperaturaA, s.Temperatura);
    }
    if (!CoeficienteValido(r.He)) return ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
    r.Exacto = EspesorExactoB2(clc.TemperaturaI(), clc.TemperaturaA(), q, r.He,
                               ResistenciaInterior(e), r.Lambda);
    AsignarEspesor(clc, r);
  } catch (const ErrorEjecucion& error) {
    r = ConFallo(r, ResultadoFila::DeError(error));
  }
  return r;
}
