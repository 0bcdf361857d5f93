#include "equipment_steady/calculo_b3.h"

#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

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
    // The outer layer lies between T2 and T3, which these passes do not move.
    s.l2 = dosCapas ? clc.CalcularLanda2(e.A2, e.B2, T2, T3, true) : 0;
    for (int i = 0; i < kPasadasCaraInterior; ++i) {
      s.l1 = clc.CalcularLanda2(e.A1, e.B1, s.T1, dosCapas ? T2 : T3, true);
      s.q = Dividir(TI - TA, Resistencia(s.l1, s.l2));
      const double T1 = clc.Hi != 0 ? TI - Dividir(s.q, clc.Hi) : TI;
      const bool quieta = std::fabs(T1 - s.T1) <= kToleranciaB3 / 100;
      s.T1 = T1;
      if (quieta) break;
    }
    return s;
  }
};

ResultadoFila ConductividadDeCapa(const QString& lista) {
  ResultadoFila r = ComprobarConductividad(0);
  r.Control = lista;
  return r;
}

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
      // The ambient is set again each pass: the engine nudges it when the
      // surface reaches it, and the nudge must not carry into the next pass.
      he = CoeficienteEn(clc, TA, T3);
      if (!CoeficienteValido(he)) {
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
    // A product whose law gives no conductivity at these temperatures.
    if (!(estado.l1 > 0))
      return ConFallo(p, ConductividadDeCapa(QStringLiteral("cboAislamiento1")));
    if (dosCapas && !(estado.l2 > 0))
      return ConFallo(p, ConductividadDeCapa(QStringLiteral("cboAislamiento2")));
    p.T3 = r.Temperatura;
    p.T1 = estado.T1;
    p.T2 = dosCapas ? T2 : p.T3;
    p.Lambda1 = estado.l1;
    p.Lambda2 = estado.l2;
    p.He = he;
    p.Flujo = estado.q;
    clc.TemperaturaA(TA);
    clc.TemperaturaSE(p.T3);
    clc.Lambda = p.Lambda1;
    clc.He = he;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(p) = ResultadoFila::DeError(error);
  }
  return p;
}

PerfilB3 CalcularB3(CalculosEquipos& clc, const DatosB3& d) {
  PerfilB3 p;
  try {
    CargarPared(clc, d.Pared, d.Pared.Velocidad);
    if (!d.Pared.HiSupuesto) clc.Hi = 0;  // neglected, whatever the engine held
    clc.Espesor(d.Espesor1 / 1000);
    clc.Epsilon(d.Pared.Epsilon);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(p) = ResultadoFila::DeError(error);
    return p;
  }
  EntradaB3 e;
  e.Espesor1 = d.Espesor1 / 1000;
  e.Espesor2 = d.Espesor2 > 0 ? d.Espesor2 / 1000 : 0;
  e.A1 = d.Pared.A;
  e.B1 = d.Pared.B;
  e.A2 = d.A2;
  e.B2 = d.B2;
  return CalcularPerfilB3(clc, e);
}

namespace {
constexpr double kSuperficieProvisional = 60;  // ºC
}

double TemperaturaLanda1B3(double TI, double TA, double espesor2, const CarasB3& caras) {
  if (espesor2 > 0) {
    if (caras.T2) return *caras.T2;
    return TI + TA == 0 ? kSuperficieProvisional : (TI + TA) / 2;
  }
  if (caras.T3) return *caras.T3;
  if (TI + TA == 0) return kSuperficieProvisional;
  return TA > 0 ? TA : kSuperficieProvisional;
}

double TemperaturaLanda2B3(double TI, double TA, const CarasB3& caras) {
  if (caras.T3) return *caras.T3;
  return TI + TA == 0 ? kSuperficieProvisional : TA;
}

QString TextoLandaB3(double A, double B, double TI, double temperatura) {
  try {
    CalculosEquipos clc;
    clc.TemperaturaI(TI);
    clc.TemperaturaSE(temperatura);
    clc.CalcularLambda(A, B, false, nullptr, true);
    if (!std::isfinite(clc.Lambda)) return QStringLiteral(" = 0");
    return QStringLiteral(" = ") + Formato(clc.Lambda, QStringLiteral("#0.##0")) +
           QStringLiteral(" W/(m·K) para una temperatura superficial de ") +
           Formato(clc.TemperaturaSE(), QStringLiteral("#0")) + QStringLiteral(" ºC");
  } catch (const ErrorEjecucion&) {
    return QStringLiteral(" = 0");
  }
}

QString TextoTemperaturaB3(double t) {
  if (!std::isfinite(t)) return kSinResultado;
  return Formato(t, QStringLiteral("###,###,##0")) + QStringLiteral(" ºC ");
}
