#include "equipment_steady/calculo_b2.h"

#include <cmath>

double PerdidasRequeridasB2(const EntradaB2& e) {
  return e.IncluyenPerdidas ? (1 - e.PorcentajeUsuario / 100) * e.Perdidas : e.Perdidas;
}

double EspesorExactoB2(double ti, double ta, double q, double he, double rInterior, double lambda) {
  return ((ti - ta) / q - (1 / he + rInterior)) * lambda * 1000;
}

double ExtremoSuperficieB2(CalculosEquipos& clc, double perdidas,
                           std::array<CoeficienteConocido, 2>* probadas) {
  const double ta = clc.TemperaturaA();
  const double s = perdidas > 0 ? 1 : -1;
  double paso = std::fabs(clc.TemperaturaI() - ta);
  if (paso < 1) paso = 1;
  // The surface gives off more the further it is from the air: widen until it
  // gives off at least the flux, or no temperature could.
  for (int i = 0; i < 40; ++i) {
    const double t = ta + s * paso;
    if (t < kCeroAbsoluto) return kCeroAbsoluto;
    const double he = CoeficienteEn(clc, ta, t);
    if (probadas) *probadas = {(*probadas)[1], CoeficienteConocido{t, he}};
    if (CoeficienteValido(he) && std::fabs(he * (t - ta)) >= std::fabs(perdidas)) return t;
    paso *= 2;
  }
  return ta + s * paso;
}

ResultadoEspesorB2 CalcularEspesorB2(CalculosEquipos& clc, const EntradaB2& e, bool ConAjuste,
                                     EtiquetaLanda* landa, MemoriaPared* memoria) {
  ResultadoEspesorB2 r;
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

    auto pasar = [&](double T, const double* conocido) {
      const double he = conocido ? *conocido : CoeficienteEn(clc, e.TemperaturaA, T);
      if (!CoeficienteValido(he)) return PasoSuperficie::FalloMotor();
      return PasoSuperficie::De(e.TemperaturaA + q / he, he);
    };
    // The search's far end is worked out only for a search that runs. The
    // coefficient the rows are sized with goes with the search, in its Dato,
    // so that the row that takes it from memory need not work it out again:
    // the settling pass's, or for surfaces at 60 ºC or hotter the one at
    // 60 ºC, which the search's first pass has mostly worked out already.
    OpcionesSuperficie o = OpcionesPared(e.TemperaturaA, e.TemperaturaA);
    auto buscar = [&](OpcionesSuperficie op) {
      std::array<CoeficienteConocido, 2> probadas{};
      op.TemperaturaI = ExtremoSuperficieB2(clc, q, &probadas);
      // Where the far end had to be sought, its search worked out the
      // coefficient at the last two temperatures it tried, one on each side
      // of the answer: the search starts with passes there, which take those.
      if (op.NumeroConocidos == 0 && CoeficienteValido(probadas[0].Coeficiente) &&
          CoeficienteValido(probadas[1].Coeficiente)) {
        op.Conocidos = probadas;
        op.NumeroConocidos = 2;
      }
      double en60 = NAN;
      auto pasarGuardando = [&](double T, const double* conocido) {
        const PasoSuperficie p = pasar(T, conocido);
        if (T == kTopeSuperficieB2 && p.estado == PasoSuperficie::Bien) en60 = p.dato;
        return p;
      };
      ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasarGuardando, op);
      if (s.Estado != EstadoSuperficie::Convergido) return s;
      if (s.Temperatura >= kTopeSuperficieB2) {
        s.Dato = std::isfinite(en60) ? en60
                                     : CoeficienteEn(clc, e.TemperaturaA, kTopeSuperficieB2);
      } else if (!s.DeUnaPasada) {
        s.Dato = CoeficienteEn(clc, e.TemperaturaA, s.Temperatura);
      }
      return s;
    };
    const MemoriaPared::Clave clave = ClavePared(clc, q);
    const ResultadoSuperficie s = memoria ? memoria->Resolver(clave, o, buscar) : buscar(o);
    r.Pasadas = s.Pasadas;
    if (const ResultadoFila f = ResultadoDeSuperficie(s.Estado); !f.Exito()) return ConFallo(r, f);
    r.TemperaturaSuperficie = s.Temperatura;
    r.He = s.Dato;
    if (!CoeficienteValido(r.He)) return ConFallo(r, ResultadoFila::De(FalloFila::SinSolucion));
    r.Exacto = EspesorExactoB2(clc.TemperaturaI(), clc.TemperaturaA(), q, r.He,
                               ResistenciaInterior(e), r.Lambda);
    AsignarEspesor(clc, r);
  } catch (const ErrorEjecucion& error) {
    r = ConFallo(r, ResultadoFila::DeError(error));
  }
  return r;
}
