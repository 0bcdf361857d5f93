// Sweeps of the pipe calculations over the ranges their windows accept
// (tests/support/barrido.h): no row hangs, runs past its bound of passes or
// shows anything but a finite result in its range or a message.
#include "tests/support/barrido.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "pipes_steady/calculo_a1.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/calculo_a3.h"
#include "services/core/numeros.h"
#include "tests/support/barrido_tuberias.h"

namespace {

using barrido::Describir;
using barrido::DibujarTuberia;
using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 20000;

// The outer-diameter search: Newton's passes, then one just outside the pipe,
// the doublings up to the largest growth and the bisection's passes.
constexpr int kMaxPasadasEspesor = kMaxPasadasNewton + 1 + 16 + (kMaxPasadasBiseccion + 1);
// The surface-temperature iteration, however it is solved: a first run and a
// fallback, each of at most 100 passes.
constexpr int kMaxPasadasSuperficie = 200;

// A thickness row as its window runs it: the row's own check, then the row.
// It gives a finite thickness of no more than the search allows, its
// standard size not thinner than the product's minimum nor the whole
// millimetres found.
template <typename Entrada>
FilaBarrido FilaEspesor(const Entrada& e, bool fila2, FilaBarrido f,
                        ResultadoFila (*comprobar)(const Entrada&),
                        ResultadoEspesor (*calcular)(CalculosTuberias&, const Entrada&, bool,
                                                     EtiquetaLanda*),
                        QString (*exacto)(double), QString (*estandar)(int)) {
  if (!barrido::Logrado(f, comprobar(e))) return f;
  CalculosTuberias clc;
  clc.Limpiar(false);
  const ResultadoEspesor r = calcular(clc, e, fila2, nullptr);
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  f.Valor = r.Exacto;
  f.Texto = exacto(r.Exacto) + estandar(r.Estandar);
  f.EnRango = std::isfinite(r.Exacto) && r.Exacto >= 0 &&
              r.Exacto <= kMaxCrecimientoDiametro / 2 + 1 && r.Estandar >= e.EspesorMinimo &&
              r.Estandar >= std::floor(r.Exacto);
  return f;
}

FilaBarrido FilaA1(Generador& g) {
  EntradaA1 e;
  DibujarTuberia(g, e, 0.1);
  // The window takes a surface temperature between the ambient and the fluid's.
  const double bajo = std::min(e.TemperaturaA, e.TemperaturaI);
  const double alto = std::max(e.TemperaturaA, e.TemperaturaI);
  e.TemperaturaS = g.Moneda(0.05) ? g.Uno({bajo, alto}) : g.Uniforme(bajo, alto);
  e.TextoTemperaturaI = EscribirNumeroRegional(e.TemperaturaI);
  const bool conPerdidas = g.Moneda();
  FilaBarrido f;
  f.Entradas = Describir(e) + ", ts " + std::to_string(e.TemperaturaS) +
               (conPerdidas ? ", row 2" : ", row 1");
  return FilaEspesor<EntradaA1>(e, conPerdidas, f, ComprobarA1, CalcularEspesorA1, TextoExactoA1,
                                TextoEstandarA1);
}

FilaBarrido FilaA2(Generador& g) {
  EntradaA2 e;
  DibujarTuberia(g, e, 25.4);  // one inch
  e.Perdidas = g.Moneda(0.05) ? g.Uno({0.0, 20000.0}) : g.LogUniforme(0.1, 20000);
  e.Incluyen = false;
  const bool fila2 = g.Moneda();
  FilaBarrido f;
  f.Entradas =
      Describir(e) + ", losses " + std::to_string(e.Perdidas) + (fila2 ? ", row 2" : ", row 1");
  return FilaEspesor<EntradaA2>(e, fila2, f, ComprobarA2, CalcularEspesorA2, TextoExactoA2,
                                TextoEstandarA2);
}

// A surface temperature lies between the ambient and the fluid's.
FilaBarrido FilaA3(Generador& g) {
  EntradaA3 e;
  DibujarTuberia(g, e, 0.1);
  e.Espesor = g.Moneda(0.05) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
  const bool conPerdidas = g.Moneda();
  FilaBarrido f;
  f.Entradas = Describir(e) + ", thickness " + std::to_string(e.Espesor) +
               (conPerdidas ? ", row 2" : ", row 1");
  CalculosTuberias clc;
  clc.Limpiar(false);
  const ResultadoTemperatura r = CalcularTemperaturaSuperficialA3(clc, e, conPerdidas, nullptr);
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  const double holgura = 0.5;  // the iteration stops within 0.09 ºC
  f.Valor = r.Temperatura;
  f.Texto = TextoTemperaturaA3(r.Temperatura);
  f.EnRango = r.Temperatura >= std::min(e.TemperaturaA, e.TemperaturaI) - holgura &&
              r.Temperatura <= std::max(e.TemperaturaA, e.TemperaturaI) + holgura;
  return f;
}

TEST(Barrido, A1) {
  barrido::Barrer("A1", kFilas, 1, kMaxPasadasEspesor, FilaA1);
}

TEST(Barrido, A2) {
  barrido::Barrer("A2", kFilas, 2, kMaxPasadasEspesor, FilaA2);
}

TEST(Barrido, A3) {
  barrido::Barrer("A3", kFilas, 3, kMaxPasadasSuperficie, FilaA3);
}

}  // namespace
