#include "pipes_steady/calculo_a3.h"

#include <cmath>

#include "services/core/formato.h"
#include "services/core/numeros.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTemperaturaInicial = 60;  // ºC

// What one pass makes of a surface temperature: the next one, or a failure.
struct Pasada {
  enum { Bien, Motor, NoFinito } estado = Bien;
  double siguiente = 0;
};

}  // namespace

QString TextoTemperaturaA3(double temperatura) {
  return Formato(temperatura, QStringLiteral("###,###,##0.#")) + QStringLiteral(" ºC ");
}

double LeerEspesorA3(const QString& texto) {
  QString t = texto;
  modFunciones::AjustarSeparadorDecimal(t);
  return modFunciones::ValorDoble(t, 0);
}

ResultadoTemperatura CalcularTemperaturaSuperficialA3(CalculosTuberias& clc, const EntradaA3& e,
                                                      bool ConPerdidas, EtiquetaLanda* landa) {
  ResultadoTemperatura r;
  try {
    clc.Di(DiametroEnMilimetros(e.Calibre, e.Unidad));
    clc.TemperaturaI(e.TemperaturaI);
    clc.TemperaturaA(e.TemperaturaA);
    clc.Espesor(e.Espesor);
    clc.Hi = e.Hi;
    clc.Situacion = e.Exterior ? 1 : 0;
    clc.Orientacion = e.Vertical ? 1 : 0;
    clc.Velocidad = e.Velocidad;
    clc.Epsilon(e.Epsilon);
    clc.TemperaturaSE(kTemperaturaInicial);

    auto pasar = [&](double T) {
      ++r.Pasadas;
      Pasada p;
      clc.TemperaturaSE(T);
      clc.CalcularLambda(e.A, e.B, ConPerdidas, landa, true, true);
      const double He = clc.CalcularHe(false);
      if (He == -1) {
        p.estado = Pasada::Motor;
        return p;
      }
      clc.He = He;
      // Worked out while the heat flow, which waits on the conductivity, is
      // still under way: the pass then ends in a product, not a division.
      const double porSuperficie = 1 / (He * kPi * clc.De);
      clc.Ql = clc.CalcularQl(false);
      p.siguiente = clc.Ql * porSuperficie + e.TemperaturaA;
      if (!std::isfinite(p.siguiente)) p.estado = Pasada::NoFinito;
      return p;
    };
    auto fallar = [&](FalloFila f) {
      static_cast<ResultadoFila&>(r) = ResultadoFila::De(f);
      return r;
    };
    auto acabar = [&](double T) {
      r.Temperatura = T;
      return r;
    };

    // Successive substitution. Where the still-air coefficient changes form
    // between two surface temperatures the values can cycle; once the
    // difference stops shrinking across a change of sign, the two values
    // bracket the answer and bisection settles it.
    double T = kTemperaturaInicial;
    double anteriorT = 0;
    double anteriorDif = 0;
    bool hayAnterior = false;
    double a = 0, b = 0, ga = 0;  // bracket for bisection: g(a) and g(b) of opposite signs
    bool acotado = false;
    for (;;) {
      const Pasada p = pasar(T);
      if (p.estado == Pasada::Motor) return fallar(FalloFila::Motor);
      if (p.estado == Pasada::NoFinito) return fallar(FalloFila::SinSolucion);
      const double dif = p.siguiente - T;
      if (std::fabs(dif) <= kToleranciaTemperatura) return acabar(p.siguiente);
      if (hayAnterior && (dif > 0) != (anteriorDif > 0) &&
          std::fabs(dif) >= std::fabs(anteriorDif)) {
        a = anteriorT;
        ga = anteriorDif;
        b = T;
        acotado = true;
        break;
      }
      if (r.Pasadas >= kMaxPasadasTemperatura) break;
      anteriorT = T;
      anteriorDif = dif;
      hayAnterior = true;
      T = p.siguiente;
    }

    if (!acotado) {
      // Still wandering: the surface lies between the ambient and the fluid.
      const double s = e.TemperaturaI > e.TemperaturaA ? 1 : -1;
      a = e.TemperaturaA + s * kToleranciaTemperatura / 10;
      b = e.TemperaturaI;
      const Pasada pa = pasar(a);
      if (pa.estado == Pasada::Motor) return fallar(FalloFila::Motor);
      const Pasada pb = pasar(b);
      if (pb.estado == Pasada::Motor) return fallar(FalloFila::Motor);
      if (pa.estado != Pasada::Bien || pb.estado != Pasada::Bien) {
        return fallar(FalloFila::SinSolucion);
      }
      ga = pa.siguiente - a;
      const double gb = pb.siguiente - b;
      if (std::fabs(ga) <= kToleranciaTemperatura) return acabar(pa.siguiente);
      if (std::fabs(gb) <= kToleranciaTemperatura) return acabar(pb.siguiente);
      if ((ga > 0) == (gb > 0)) return fallar(FalloFila::SinSolucion);
    }
    while (std::fabs(b - a) > kToleranciaTemperatura) {
      if (r.Pasadas >= 2 * kMaxPasadasTemperatura) return fallar(FalloFila::SinSolucion);
      const double m = (a + b) / 2;
      const Pasada p = pasar(m);
      if (p.estado == Pasada::Motor) return fallar(FalloFila::Motor);
      if (p.estado == Pasada::NoFinito) return fallar(FalloFila::SinSolucion);
      const double g = p.siguiente - m;
      if (std::fabs(g) <= kToleranciaTemperatura) return acabar(p.siguiente);
      if ((g > 0) == (ga > 0)) {
        a = m;
        ga = g;
      } else {
        b = m;
      }
    }
    return acabar((a + b) / 2);
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
