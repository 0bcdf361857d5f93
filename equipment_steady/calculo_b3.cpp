#include "equipment_steady/calculo_b3.h"

#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"

using namespace Comprobado;

namespace {

constexpr int kPasadasCaraInterior = 50;

// The wall for one outer surface temperature and coefficient.
struct Pared {
  const CalculosEquipos& clc;
  const EntradaB3& e;
  double TI, TA, T3, he;
  bool dosCapas;

  double Resistencia(double l1, double l2) const {
    double R = Dividir(1, he) + Dividir(e.Espesor1, l1);
    if (clc.Hi != 0) R += Dividir(1, clc.Hi);
    if (dosCapas) R += Dividir(e.Espesor2, l2);
    return R;
  }

  // For an interface temperature T2: the inner face, the conductivities and
  // the flux that agree with it. T1 and λ1 depend on each other weakly; a few
  // passes settle them.
  struct Estado {
    double T1, l1, l2, q;
  };
  Estado En(double T2) const {
    Estado s{TI, 0, 0, 0};
    for (int i = 0; i < kPasadasCaraInterior; ++i) {
      s.l1 = clc.CalcularLanda2(e.A1, e.B1, s.T1, dosCapas ? T2 : T3, true);
      s.l2 = dosCapas ? clc.CalcularLanda2(e.A2, e.B2, T2, T3, true) : 0;
      s.q = Dividir(TI - TA, Resistencia(s.l1, s.l2));
      const double T1 = clc.Hi != 0 ? TI - Dividir(s.q, clc.Hi) : TI;
      const bool quieta = std::fabs(T1 - s.T1) <= kToleranciaB3 / 100;
      s.T1 = T1;
      if (quieta) break;
    }
    return s;
  }
};

}  // namespace

PerfilB3 CalcularPerfilB3(CalculosEquipos& clc, const EntradaB3& e) {
  PerfilB3 p;
  try {
    const double TI = clc.TemperaturaI();
    const double TA = clc.TemperaturaA();
    const bool dosCapas = e.Espesor2 > 0;
    if (TI == TA) {
      // No heat flows: every face is at the air's temperature.
      p.T1 = p.T2 = p.T3 = TA;
      p.Lambda1 = clc.CalcularLanda2(e.A1, e.B1, TA, TA, true);
      p.Lambda2 = dosCapas ? clc.CalcularLanda2(e.A2, e.B2, TA, TA, true) : 0;
      clc.Lambda = p.Lambda1;
      return p;
    }

    bool sinCoeficiente = false;
    double T2 = 0;
    Pared::Estado estado{};
    double he = 0;
    // For an outer surface: its coefficient, the interface that balances it,
    // and the outer surface that flux gives.
    auto superficie = [&](double T3) {
      clc.TemperaturaSE(T3);
      he = clc.CalcularHe();
      if (!(he > 0)) {
        sinCoeficiente = true;
        return PasoSuperficie::FalloMotor();
      }
      const Pared pared{clc, e, TI, TA, T3, he, dosCapas};
      if (dosCapas) {
        auto interfase = [&](double t2) {
          const Pared::Estado s = pared.En(t2);
          return PasoSuperficie::De(
              TI - s.q * ((clc.Hi != 0 ? Dividir(1, clc.Hi) : 0) + Dividir(e.Espesor1, s.l1)));
        };
        OpcionesSuperficie o;
        o.Inicial = (TI + T3) / 2;
        o.Tolerancia = kToleranciaB3;
        o.TemperaturaA = T3;
        o.TemperaturaI = TI;
        const ResultadoSuperficie r2 = ResolverTemperaturaSuperficie(interfase, o);
        if (r2.Estado != EstadoSuperficie::Convergido) return PasoSuperficie::De(NAN);
        T2 = r2.Temperatura;
      }
      estado = pared.En(T2);
      return PasoSuperficie::De(TA + Dividir(estado.q, he));
    };
    OpcionesSuperficie o;
    o.Inicial = 60;
    o.Tolerancia = kToleranciaB3;
    o.TemperaturaA = TA;
    o.TemperaturaI = TI;
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(superficie, o);
    p.Pasadas = r.Pasadas;
    if (r.Estado != EstadoSuperficie::Convergido || sinCoeficiente) {
      p.Fallo = FalloFila::SinSolucion;
      return p;
    }
    // The profile that belongs to the settled surface.
    superficie(r.Temperatura);
    if (sinCoeficiente) {
      p.Fallo = FalloFila::SinSolucion;
      return p;
    }
    p.T3 = r.Temperatura;
    p.T1 = estado.T1;
    p.T2 = dosCapas ? T2 : p.T3;
    p.Lambda1 = estado.l1;
    p.Lambda2 = estado.l2;
    p.He = he;
    p.Flujo = estado.q;
    clc.TemperaturaSE(p.T3);
    clc.Lambda = p.Lambda1;
    clc.He = he;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(p) = ResultadoFila::DeError(error);
  }
  return p;
}
