// Sweeps of the given-thickness pipe calculations (losses per metre, change
// of temperature along the pipe) over the ranges their windows accept
// (tests/support/barrido.h): no row hangs, runs past its bound of passes or
// shows anything but a finite result in its range or a message.
#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/calculo_a6.h"
#include "pipes_steady/comprobaciones_tuberias.h"
#include "services/core/formato.h"
#include "tests/support/barrido.h"
#include "tests/support/barrido_tuberias.h"

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 10000;
// The surface solver: a first run and a fallback, each of at most its passes.
constexpr int kMaxPasadasA4 = 2 * ::kMaxPasadasA4;
constexpr int kMaxPasadasA6 = 2 * ::kMaxPasadasA6;
// The surface settles within the row's tolerance of a value in range.
constexpr double kHolgura = 1;

// A thickness as the window takes it: 0..10000 mm.
double Espesor(Generador& g) {
  return g.Moneda(0.05) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
}

bool Entre(double x, double a, double b, double holgura) {
  return x >= std::min(a, b) - holgura && x <= std::max(a, b) + holgura;
}

// The row a window asks for with the user's losses: "--" when none are defined.
void SinPerdidas(FilaBarrido& f) {
  f.Exito = true;
  f.EnRango = true;
  f.Texto = kSinResultado;
}

// The losses per metre: the sign of the difference between the fluid and
// the air, the surface between the two.
FilaBarrido FilaA4(Generador& g) {
  EntradaA4 e;
  // The window takes any diameter not below 0; 0 is the row's own refusal.
  barrido::DibujarTuberia(g, e, 0.1);
  if (g.Moneda(0.02)) e.Calibre = 0;
  e.Espesor = Espesor(g);
  CalculosTuberias clc;
  barrido::DibujarPerdidasUsuario(g, clc, false);
  const int fila = g.Entero(0, 2);
  FilaBarrido f;
  f.Entradas = barrido::Describir(e) + ", thickness " + std::to_string(e.Espesor) +
               barrido::DescribirPerdidas(clc, fila + 1);
  if (!barrido::Admitida(ComprobacionesA4(),
                         barrido::CajasTuberia(e).Numero("txtEspesor", e.Espesor)))
    return f;
  const ResultadoPerdidas r = CalcularPerdidasA4(clc, e, fila, nullptr);
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  if (r.SinPerdidasDefinidas) {
    SinPerdidas(f);
    return f;
  }
  f.Valor = r.Ql;
  f.Texto = TextoPerdidasA4(r.Ql);
  f.EnRango = std::isfinite(r.Ql) && r.Ql * (e.TemperaturaI - e.TemperaturaA) >= 0 &&
              Entre(r.TemperaturaSuperficie, e.TemperaturaA, e.TemperaturaI, kHolgura);
  return f;
}

// The change along the pipe: the outlet between the inlet and the air.
FilaBarrido FilaA6(Generador& g) {
  EntradaA6 e;
  barrido::DibujarTuberia(g, e, 0.1);
  if (g.Moneda(0.02)) e.Calibre = 0;
  e.Espesor = Espesor(g);
  // A length of 0 is a valid "no change"; flow above 0; specific heat up to 10.
  e.Longitud = g.Moneda(0.03) ? 0 : g.Habitual(1, 5000, 0.01, 1e5);
  e.Caudal = g.Habitual(100, 1e6, 1e-3, 1e7);
  e.Calor = barrido::CalorEspecifico(g, false);
  CalculosTuberias clc;
  barrido::DibujarPerdidasUsuario(g, clc, false);
  const int fila = g.Entero(0, 2);
  FilaBarrido f;
  f.Entradas =
      barrido::Describir(e) +
      barrido::Valores(
          {{"thickness", e.Espesor}, {"length", e.Longitud}, {"flow", e.Caudal}, {"cp", e.Calor}}) +
      barrido::DescribirPerdidas(clc, fila + 1);
  if (!barrido::Admitida(ComprobacionesA6(), barrido::CajasTuberia(e)
                                                 .Numero("txtEspesor", e.Espesor)
                                                 .Numero("txtLongitud", e.Longitud)
                                                 .Numero("txtCaudal", e.Caudal)
                                                 .Numero("txtCalor", e.Calor)))
    return f;
  const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, e, fila, nullptr);
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  if (r.SinPerdidasDefinidas) {
    SinPerdidas(f);
    return f;
  }
  f.Valor = r.Cambio;
  f.Texto = TextoCambioA6(r.Cambio);
  f.EnRango =
      std::isfinite(r.Cambio) && Entre(r.TemperaturaFinal, e.TemperaturaA, e.TemperaturaI, 1e-9) &&
      (fila != 0 || Entre(r.TemperaturaSuperficie, e.TemperaturaA, e.TemperaturaI, kHolgura));
  return f;
}

TEST(Barrido, A4) {
  barrido::Barrer("A4", kFilas, 4, kMaxPasadasA4, FilaA4);
}

TEST(Barrido, A6) {
  barrido::Barrer("A6", kFilas, 6, kMaxPasadasA6, FilaA6);
}

}  // namespace
