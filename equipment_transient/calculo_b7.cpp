#include "equipment_transient/calculo_b7.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/unidades.h"

using namespace Comprobado;

namespace {

constexpr double kTolerancia = 1e-5;  // ºC between two surface temperatures

// 1/He + 1/Hi, the inner film left out when Hi is 0.
double ResistenciaAmbasPeliculas(const CalculosEquipos& clc, double He) {
  return Dividir(1, He) + ResistenciaPelicula(clc.Hi);
}

}  // namespace

QString TextoEspesorB7(double milimetros) {
  return Formato(milimetros, QStringLiteral("###,##0")) + QStringLiteral(" mm ");
}

double ConductanciaRequerida(const EntradaB7& e) {
  const double salto = std::fabs(e.TemperaturaI - e.TemperaturaA);
  const double k = -Dividir(Logaritmo(1 - Dividir(e.Caida, salto)), e.Tiempo);
  return Dividir(k * e.Densidad * e.vasija.Volumen() * e.Calor, kKilojuliosPorVatioHora);
}

std::optional<double> EspesorParaConductancia(const Vasija& v, double conductancia, double c,
                                              double lambda) {
  // The conductance A(e) / (c + e/λ) equals K where A(e) = K·(c + e/λ):
  // a2·e² + b·e + c0 = 0, at most quadratic in e. It is the fixed point of
  // e = (A(e)/K - c)·λ, the thickness for the U of an area.
  const AreaPolinomica p = PolinomioArea(v);
  const double K = conductancia;
  const double b = p.a1 - Dividir(K, lambda);
  const double c0 = p.a0 - K * c;
  if (c0 == 0) return 0.0;
  // Where the conductance does not fall as the insulation grows (b >= 0), a
  // vessel the bare conductance already keeps within (c0 < 0) needs none, and
  // one it does not can have none.
  if (!(b < 0)) {
    if (c0 < 0 && p.a2 == 0) return 0.0;
    if (c0 > 0) return std::nullopt;
  }
  // The smaller root, in its stable form (for a prism, c0 / -b): below 0
  // where the bare vessel keeps more than within the conductance; where the
  // area the insulation adds outweighs it later (cylinder, sphere), where the
  // conductance first reaches K.
  const double disc = b * b - 4 * p.a2 * c0;
  if (!(disc >= 0)) return std::nullopt;
  const double e = 2 * c0 / (-b + std::sqrt(disc));
  if (!(e <= kEspesorMaximoVasija)) return std::nullopt;
  return e;
}

ResultadoEspesorVasija CalcularEspesorB7(CalculosEquipos& clc, const EntradaB7& e, int fila,
                                         double porcentajePerdidas, EtiquetaLanda* landa,
                                         const std::function<bool()>& alPasar) {
  ResultadoEspesorVasija r;
  try {
    CargarMotorVasija(clc, e);
    clc.Espesor(0);  // every search starts bare
    if (fila < 2) porcentajePerdidas = 0;
    // The product's conductivity for the engine's surface, with the allowance on row 2.
    clc.CalcularLambda(e.A, e.B, fila == 1, landa, true);
    const double lambda = clc.Lambda;
    const Vasija& v = e.vasija;
    const double K = ConductanciaRequerida(e);
    const double TI = e.TemperaturaI;
    const double TA = e.TemperaturaA;
    const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;

    // A pass hands on the thickness it found for the answer's pass (-1:
    // none). Where no thickness up to the largest considered gives the
    // conductance at its surface, the thickest still tells where the surface
    // goes next, so that a search may pass through; such surfaces are kept, as
    // an answer beside one is no balance (a thickness and a surface that agree)
    // but the edge of where thicknesses exist.
    constexpr double kNinguno = -1;
    std::vector<double> sinEspesor;
    bool detenida = false;
    auto pasar = [&](double T) {
      if (alPasar && !alPasar()) {
        detenida = true;
        return PasoSuperficie::FalloMotor();
      }
      clc.TemperaturaSE(T);
      const std::optional<double> He = HeVasija(clc, v, nullptr);
      if (!He) return PasoSuperficie::FalloMotor();
      clc.He = *He;
      const double c = ResistenciaAmbasPeliculas(clc, *He);
      const std::optional<double> grosor = EspesorParaConductancia(v, K, c, lambda);
      if (!grosor) sinEspesor.push_back(T);
      // Where the bare vessel keeps within the drop at this surface, the next
      // one is the bare vessel's: a search only passing through goes on.
      const double espesor = grosor ? std::max(*grosor, 0.0) : kEspesorMaximoVasija;
      clc.Espesor(espesor);
      // The user's percentage enters only here, through the surface temperature.
      const double q = Dividir(TI - TA, c + Dividir(espesor, lambda)) * factor;
      return PasoSuperficie::De(TA + Dividir(q, *He), grosor ? espesor : kNinguno);
    };
    const OpcionesSuperficie o =
        OpcionesSuperficie::Acelerada(kSuperficieInicialVasija, kTolerancia, TA, TI);
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(pasar, o);
    r.Estado.Pasadas = s.Pasadas;
    if (s.Estado != EstadoSuperficie::Convergido) {
      if (detenida) {
        r.Fallo = FalloFila::Motor;  // the caller stopped it and has said why
      } else if (s.Estado == EstadoSuperficie::FalloMotor) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
      } else {
        r.Fallo = FalloFila::SinSolucion;
      }
      return r;
    }
    // The thickness of the pass that settled, or, for the middle of a
    // bracket, the one at that surface; none at the edge of where
    // thicknesses exist.
    double T = s.Temperatura;
    const bool enElBorde = std::any_of(sinEspesor.begin(), sinEspesor.end(), [&](double x) {
      return std::fabs(x - T) <= 2 * kTolerancia;
    });
    if ((s.DeUnaPasada && s.Dato == kNinguno) || (!s.DeUnaPasada && enElBorde)) {
      r.Fallo = FalloFila::SinSolucion;
      return r;
    }
    // The engine's surface and coefficient at T, after the search.
    auto coeficienteEn = [&](double t) {
      clc.TemperaturaSE(t);
      const std::optional<double> He = HeVasija(clc, v, nullptr);
      if (He) clc.He = *He;
      return He;
    };
    double espesor = s.Dato;
    if (!s.DeUnaPasada) {
      const std::optional<double> He = coeficienteEn(T);
      if (!He) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
        return r;
      }
      const std::optional<double> grosor =
          EspesorParaConductancia(v, K, ResistenciaAmbasPeliculas(clc, *He), lambda);
      if (!grosor) {
        r.Fallo = FalloFila::SinSolucion;
        return r;
      }
      espesor = *grosor;
    }
    // A search that settled at 60 ºC or warmer is finished at 60 ºC: He there,
    // and the thickness once more for the U of the area the settled thickness
    // gives. The prism and the cylinder test the surface their last pass
    // started at, 60 ºC included; the sphere the one it settled on, above 60 ºC.
    const double probada = s.DeUnaPasada ? s.UltimaEvaluada : s.Temperatura;
    const bool tope =
        v.forma == Forma::Esfera ? T > kSuperficieMaximaVasija : probada >= kSuperficieMaximaVasija;
    if (tope) {
      T = kSuperficieMaximaVasija;
      const std::optional<double> He = coeficienteEn(T);
      if (!He) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
        return r;
      }
      const double U = Dividir(K, AreaVasija(v, espesor));
      espesor = Finito((Dividir(1, U) - ResistenciaAmbasPeliculas(clc, *He)) * lambda);
    }
    // A thickness below 0 (the bare vessel more than enough) is shown as 0.
    espesor = std::max(espesor, 0.0);
    clc.Espesor(espesor);
    r.Espesor = espesor;
    r.EspesorEstandar = modFunciones::RedondearEspesorLlano(espesor * 1000, false, 30);
    r.Estado.Espesor = espesor;
    r.Estado.TemperaturaSuperficie = T;
    r.Estado.AreaIntercambio = AreaVasija(v, espesor);
    r.Estado.UA = K;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
