#include "equipment_steady/calculo_b3.h"

#include <algorithm>
#include <cmath>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

using namespace Comprobado;

namespace {

constexpr int kPasadasCaraInterior = 50;
constexpr double kSuperficieInicial = 60;  // ºC
// The inner face is settled much closer than the profile's tolerance.
constexpr double kToleranciaCaraInterior = kToleranciaB3 / 100;
// While the surface still moves, the interface is settled only this close
// (see the passes of CalcularPerfilB3).
constexpr double kHolguraInterfase = 20 * kToleranciaB3;

// The wall for one outer surface temperature and coefficient, with the
// resistances of both films (the inner one 0 when neglected).
struct Pared {
  const CalculosEquipos& clc;
  const EntradaB3& e;
  double TI, TA, T3, he;
  bool dosCapas;
  double rExterior = Dividir(1, he);
  double rInterior = ResistenciaPelicula(clc.Hi);

  // r1, r2: the layers' resistances.
  double Resistencia(double r1, double r2) const { return rExterior + r1 + rInterior + r2; }

  // For an interface temperature T2: the inner face, the conductivities and
  // the flux that agree with it. T1 and λ1 depend on each other through the
  // inner film only; the shared solver settles them, from where the inner
  // face last settled (T1, left there for the next).
  struct Estado {
    double T1, l1, l2, q;
    double r1, r2;  // the layers' resistances
  };
  Estado En(double T2, double& T1) const {
    Estado s{TI, 0, 0, 0, 0, 0};
    // The outer layer lies between T2 and T3, which these passes do not move.
    if (dosCapas) {
      s.l2 = clc.CalcularLanda2(e.A2, e.B2, T2, T3, true);
      s.r2 = Dividir(e.Espesor2, s.l2);
    }
    const double exterior = dosCapas ? T2 : T3;
    auto pasar = [&](double t1) {
      s.l1 = clc.CalcularLanda2(e.A1, e.B1, t1, exterior, true);
      s.r1 = Dividir(e.Espesor1, s.l1);
      s.q = Dividir(TI - TA, Resistencia(s.r1, s.r2));
      // No film: the inner face is the fluid.
      return PasoSuperficie::De(clc.Hi != 0 ? TI - s.q * rInterior : TI);
    };
    if (clc.Hi == 0) {
      pasar(TI);
      return s;
    }
    OpcionesSuperficie o = OpcionesSuperficie::Acelerada(T1, kToleranciaCaraInterior, exterior, TI);
    o.MaxPasadas = kPasadasCaraInterior;
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(pasar, o);
    if (r.Estado == EstadoSuperficie::Convergido) {
      // The middle of a bracket is no pass's next value: its own pass.
      if (!r.DeUnaPasada) pasar(r.Temperatura);
      s.T1 = r.Temperatura;
      T1 = s.T1;
    } else {
      // No balance between the fluid and the layer's far face: the last
      // pass stands, and its conductivity tells the user what is wrong.
      s.T1 = TI - s.q * rInterior;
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
    double T1 = TI;  // the inner face, from the fluid's temperature
    // The latest outer pass: its coefficient, the interface it gave and the
    // state of the wall there. Its flux crosses every layer and film, so the
    // pass that meets the stop test is the profile itself.
    double he = 0, T2 = 0;
    Pared::Estado estado{TI, 0, 0, 0, 0, 0};
    auto coeficiente = [&](double T3) {
      // The ambient is set again each pass: the engine nudges it when the
      // surface reaches it, and the nudge must not carry into the next pass.
      he = CoeficienteEn(clc, TA, T3);
      if (!CoeficienteValido(he)) sinCoeficiente = true;
      return !sinCoeficiente;
    };
    // Two layers: the interface a pass at T3 starts from. The conductivities
    // hardly move from one surface to the next, so the latest pass's, with
    // this coefficient, put it close by; the first pass takes the middle.
    auto interfaseInicial = [&](const Pared& pared) {
      if (estado.l1 > 0 && estado.l2 > 0) {
        const double q = Dividir(TI - TA, pared.Resistencia(estado.r1, estado.r2));
        const double t2 = TI - q * (pared.rInterior + estado.r1);
        if ((t2 - pared.T3) * (TI - t2) >= 0) return t2;
      }
      return (TI + pared.T3) / 2;
    };
    auto interfaseDe = [&](const Pared& pared) {
      return TI - estado.q * (pared.rInterior + estado.r1);
    };
    // One pass at a surface T3: its coefficient, with two layers the
    // interface there, and the outer surface the flux gives. The interface
    // takes one step from its estimate, and is settled further by the shared
    // solver only while that step moved it by more than kHolguraInterfase
    // and than the surface moves (what is left then shifts the surface by a
    // small share of its own step); `asentar` settles it to the tolerance.
    // The interface keeps the profile's own stop test: a pass settles only
    // when the interface it gives lies within the tolerance of the one its
    // last step started from.
    auto pasada = [&](double T3, bool asentar) {
      if (!coeficiente(T3)) return PasoSuperficie::FalloMotor();
      const Pared pared{clc, e, TI, TA, T3, he, dosCapas};
      if (!dosCapas) {
        estado = pared.En(T3, T1);
        return PasoSuperficie::De(TA + estado.q * pared.rExterior);
      }
      auto interfase = [&](double t2) {
        estado = pared.En(t2, T1);
        return PasoSuperficie::De(interfaseDe(pared));
      };
      double t2 = interfaseInicial(pared);
      T2 = interfase(t2).siguiente;
      const double holgura = asentar ? kToleranciaB3 : kHolguraInterfase;
      const double superficie = std::fabs(TA + estado.q * pared.rExterior - T3);
      if (std::fabs(T2 - t2) > (asentar ? holgura : std::max(holgura, superficie))) {
        const ResultadoSuperficie r2 =
            ResolverTemperaturaSuperficie(interfase, OpcionesSuperficie::Acelerada(T2, holgura, T3, TI));
        if (r2.Estado != EstadoSuperficie::Convergido) return PasoSuperficie::De(NAN);
        t2 = r2.UltimaEvaluada;
        if (!r2.DeUnaPasada) {
          // The middle of a bracket is no pass's next value: its own pass.
          t2 = r2.Temperatura;
          estado = pared.En(t2, T1);
        }
        T2 = interfaseDe(pared);
      }
      PasoSuperficie paso = PasoSuperficie::De(TA + estado.q * pared.rExterior);
      paso.asentable = std::fabs(T2 - t2) <= kToleranciaB3;
      return paso;
    };
    // From 60 ºC, unless the surface cannot be there: then a quarter of the
    // way from the air, where an insulated surface lies.
    const double inicial = (kSuperficieInicial - TA) * (TI - kSuperficieInicial) > 0
                               ? kSuperficieInicial
                               : TA + (TI - TA) / 4;
    auto superficie = [&](double T3) { return pasada(T3, false); };
    const ResultadoSuperficie r =
        ResolverTemperaturaSuperficie(superficie, OpcionesSuperficie::Acelerada(inicial, kToleranciaB3, TA, TI));
    p.Pasadas = r.Pasadas;
    if (r.Estado != EstadoSuperficie::Convergido || sinCoeficiente) {
      p.Fallo = FalloFila::SinSolucion;
      return p;
    }
    // The middle of a bracket: the profile that belongs to it, settled.
    if (!r.DeUnaPasada &&
        pasada(r.Temperatura, true).estado != PasoSuperficie::Bien) {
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
