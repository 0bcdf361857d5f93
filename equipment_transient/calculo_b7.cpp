#include "equipment_transient/calculo_b7.h"

#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"

using namespace Comprobado;

namespace {

constexpr double kTolerancia = 1e-5;  // ºC between two surface temperatures

// 1/He + 1/Hi, the inner film left out when Hi is 0.
double ResistenciaPelicula(const CalculosEquipos& clc, double He) {
  return Dividir(1, He) + (clc.Hi != 0 ? Dividir(1, clc.Hi) : 0);
}

}  // namespace

QString TextoEspesorB7(double milimetros) {
  return Formato(milimetros, QStringLiteral("###,##0")) + QStringLiteral(" mm ");
}

double ConductanciaRequerida(const EntradaB7& e) {
  const double salto = std::fabs(e.TemperaturaI - e.TemperaturaA);
  const double k = -Dividir(Logaritmo(1 - Dividir(e.Caida, salto)), e.Tiempo);
  return Dividir(k * e.Densidad * e.vasija.Volumen() * e.Calor, 3.6);
}

namespace {

// The exchange area as a polynomial in the thickness, A(e) = a2·e² + a1·e + a0
// (a prism's is linear, a cylinder's and a sphere's quadratic).
struct AreaPolinomica {
  double a2, a1, a0;
};

AreaPolinomica PolinomioArea(const Vasija& v) {
  const double a0 = AreaVasija(v, 0);
  switch (v.forma) {
    case Forma::Prisma: return {0, v.BaseApoyada() ? 20.0 : 24.0, a0};
    case Forma::Cilindro: {
      const double extremos = v.BaseApoyada() ? 1 : 2;
      return {extremos * kPiVasija, extremos * kPiVasija * v.Diametro + 2 * kPiVasija * v.Altura,
              a0};
    }
    case Forma::Esfera: return {4 * kPiVasija, 4 * kPiVasija * v.Diametro, a0};
  }
  return {0, 0, a0};
}

}  // namespace

std::optional<double> EspesorParaConductancia(const Vasija& v, double conductancia, double c,
                                              double lambda) {
  // The conductance A(e) / (c + e/λ) equals K where A(e) = K·(c + e/λ):
  // a2·e² + b·e + c0 = 0, at most quadratic in e.
  const AreaPolinomica p = PolinomioArea(v);
  const double K = conductancia;
  const double b = p.a1 - Dividir(K, lambda);
  const double c0 = p.a0 - K * c;
  // The bare vessel already keeps within the conductance.
  if (c0 <= 0) return 0.0;
  // With c0 > 0 a thickness exists only where the conductance falls as the
  // insulation grows (b < 0); the area it adds may outweigh that later
  // (cylinder, sphere), and the smaller root is where it first reaches K.
  const double disc = b * b - 4 * p.a2 * c0;
  if (!(b < 0) || !(disc >= 0)) return std::nullopt;
  // The smaller root in its stable form (for a prism, c0 / -b).
  const double e = 2 * c0 / (-b + std::sqrt(disc));
  if (!(e <= kEspesorMaximoVasija)) return std::nullopt;
  return e;
}

ResultadoEspesorVasija CalcularEspesorB7(CalculosEquipos& clc, const EntradaB7& e, int fila,
                                         double porcentajePerdidas, EtiquetaLanda* landa,
                                         const std::function<bool()>& alPasar, MemoriaB7* memoria) {
  ResultadoEspesorVasija r;
  try {
    CargarMotorVasija(clc, e);
    clc.Espesor(0);  // every search starts bare
    if (fila < 2) porcentajePerdidas = 0;
    // The product's conductivity for the engine's surface, the same for every row.
    clc.Lambda = TomarCompartido(memoria ? &memoria->Landa : nullptr,
                                 {e.A, e.B, clc.TemperaturaI(), clc.TemperaturaSE()}, [&] {
                                   clc.CalcularLambda(e.A, e.B, false, nullptr, true);
                                   return clc.Lambda;
                                 });
    if (landa) {
      landa->EscribirLanda(
          Conductividad::Texto(clc.Lambda, clc.TemperaturaSE(), clc.TemperaturaI(), true));
    }
    // The allowance on the product's conductivity as the engine adds it.
    if (fila == 1) clc.Lambda = Finito(Conductividad::ConAjuste(clc.Lambda, clc.TemperaturaI()));
    const double lambda = clc.Lambda;
    const Vasija& v = e.vasija;
    const double K = TomarCompartido(
        memoria ? &memoria->Conductancia : nullptr,
        {e.Caida, e.TemperaturaI, e.TemperaturaA, e.Tiempo, e.Densidad, e.Calor, v.Volumen()},
        [&] { return ConductanciaRequerida(e); });
    const double TI = e.TemperaturaI;
    const double TA = e.TemperaturaA;
    const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;

    // A pass hands on the thickness it found (-1: none) for the answer's pass.
    constexpr double kNinguno = -1;
    bool detenida = false;
    auto pasar = [&](double T, const double* conocido) {
      if (alPasar && !alPasar()) {
        detenida = true;
        return PasoSuperficie::FalloMotor();
      }
      clc.TemperaturaSE(T);
      const std::optional<double> He = conocido ? *conocido : HeVasija(clc, v, nullptr);
      if (!He) return PasoSuperficie::FalloMotor();
      clc.He = *He;
      const double c = ResistenciaPelicula(clc, *He);
      const std::optional<double> grosor = EspesorParaConductancia(v, K, c, lambda);
      if (grosor && *grosor <= 0) {
        // The bare vessel already keeps within the drop: nothing to settle.
        clc.Espesor(0);
        return PasoSuperficie::De(T, 0, *He);
      }
      // Where no thickness gives the drop at this surface, the thickest
      // considered still tells where the surface goes next.
      const double espesor = grosor ? *grosor : kEspesorMaximoVasija;
      clc.Espesor(espesor);
      // The user's percentage enters only here, through the surface temperature.
      const double q = Dividir(TI - TA, c + Dividir(espesor, lambda)) * factor;
      return PasoSuperficie::De(TA + Dividir(q, *He), grosor ? *grosor : kNinguno, *He);
    };
    const OpcionesSuperficie o =
        OpcionesSuperficie::Acelerada(kSuperficieInicialVasija, kTolerancia, TA, TI);
    const ResultadoSuperficie s = ResolverTemperaturaSuperficie(
        pasar, o, memoria ? &memoria->Superficies : nullptr, ClaveVasija(clc, v, K, factor));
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
    if (s.DeUnaPasada && s.Dato == 0) {
      // Settled where the bare vessel is within the drop: 0 mm. That surface
      // is only where this search met the bare vessel enough, no place for
      // another row's search to start.
      if (memoria && s.Pasadas > 0) memoria->Superficies.NoEmpezarDesdeLaUltima();
      r.Estado.TemperaturaSuperficie = s.Temperatura;
      r.Estado.AreaIntercambio = AreaVasija(v, 0);
      r.Estado.UA = K;
      return r;
    }
    // A surface settled at 60 ºC or warmer (a sphere: warmer) is taken at 60;
    // otherwise the thickness is the pass's that settled, when at hand.
    double T = s.Temperatura;
    const bool tope =
        v.forma == Forma::Esfera ? T > kSuperficieMaximaVasija : T >= kSuperficieMaximaVasija;
    if (tope) T = kSuperficieMaximaVasija;
    std::optional<double> grosor;
    if (s.DeUnaPasada && !tope) {
      if (s.Dato != kNinguno) grosor = s.Dato;
    } else {
      clc.TemperaturaSE(T);
      const std::optional<double> He = HeVasija(clc, v, nullptr);
      if (!He) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
        return r;
      }
      clc.He = *He;
      grosor = EspesorParaConductancia(v, K, ResistenciaPelicula(clc, *He), lambda);
    }
    if (!grosor) {
      r.Fallo = FalloFila::SinSolucion;
      return r;
    }
    clc.Espesor(*grosor);
    r.Espesor = *grosor;
    r.EspesorEstandar = modFunciones::RedondearEspesorLlano(*grosor * 1000, false, 30);
    r.Estado.Espesor = *grosor;
    r.Estado.TemperaturaSuperficie = T;
    r.Estado.AreaIntercambio = AreaVasija(v, *grosor);
    r.Estado.UA = K;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
