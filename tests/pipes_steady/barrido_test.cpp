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

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 20000;

// The outer-diameter search: Newton's passes, then one just outside the pipe,
// the doublings up to the largest growth and the bisection's passes.
constexpr int kMaxPasadasEspesor = kMaxPasadasNewton + 1 + 16 + (kMaxPasadasBiseccion + 1);
// The surface-temperature iteration, however it is solved: a first run and a
// fallback, each of at most 100 passes.
constexpr int kMaxPasadasSuperficie = 200;

// The products of the shipped catalogue (A, B, minimum thickness) and a
// conductivity law at the edge of what a table could hold.
struct Producto {
  double A, B;
  int Minimo;
};
constexpr Producto kProductos[] = {
    {0.2744, 2.224e-7, 30}, {0.2972, 1.575e-7, 30}, {0.3104, 1.306e-7, 40}, {0.2893, 1.29e-7, 20},
    {0.4278, 8.399e-9, 30}, {0.2332, 5.15e-8, 20},  {0.4301, 0, 40},        {0.3753, -1.411e-8, 10},
    {0.2122, 1.021e-7, 30}, {0.05, 1e-6, 0},
};

// What every pipe window reads: unit and diameter, films, cladding, product,
// temperatures within the window's checks (fluid -20..750, ambient -20..50),
// wind 0..300 m/s. Diameters from the smallest the row takes (now and then
// half of it, which the row refuses) to 5 m.
void DibujarTuberia(Generador& g, EntradaTuberia& e, double calibreMinimoMm) {
  const bool pulgadas = g.Moneda(0.3);
  e.Unidad = pulgadas ? QStringLiteral("''") : QStringLiteral("mm");
  const double minimo = pulgadas ? calibreMinimoMm / 25.4 : calibreMinimoMm;
  e.Calibre =
      g.Moneda(0.05) ? g.Uno({minimo, minimo / 2}) : g.LogUniforme(minimo, pulgadas ? 200 : 5000);
  e.Hi = g.Moneda(0.5) ? 0 : g.LogUniforme(1, 10000);
  e.Epsilon = g.Uniforme(0.02, 0.98);
  const Producto& p = kProductos[g.Entero(0, std::size(kProductos) - 1)];
  e.A = p.A;
  e.B = p.B;
  e.EspesorMinimo = p.Minimo;
  e.TemperaturaI = g.Moneda(0.05) ? g.Uno({-20.0, 750.0}) : g.Uniforme(-20, 750);
  e.TemperaturaA = g.Moneda(0.05) ? g.Uno({-20.0, 50.0}) : g.Uniforme(-20, 50);
  e.Exterior = g.Moneda();
  e.Vertical = g.Moneda();
  e.Velocidad = g.Moneda(0.1) ? g.Uno({0.0, 300.0}) : g.LogUniforme(0.1, 300);
}

std::string Describir(const EntradaTuberia& e) {
  std::ostringstream s;
  s.precision(17);
  s << "calibre " << e.Calibre << " " << e.Unidad.toStdString() << ", hi " << e.Hi << ", eps "
    << e.Epsilon << ", A " << e.A << ", B " << e.B << ", min " << e.EspesorMinimo << ", ti "
    << e.TemperaturaI << ", ta " << e.TemperaturaA << (e.Exterior ? ", outdoors" : ", indoors")
    << (e.Vertical ? " vertical" : " horizontal") << ", wind " << e.Velocidad;
  return s.str();
}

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
  const ResultadoFila comprobada = comprobar(e);
  if (!comprobada.Exito()) {
    MostrarFalloFila(comprobada);  // as the window does
    return f;
  }
  CalculosTuberias clc;
  clc.Limpiar(false);
  const ResultadoEspesor r = calcular(clc, e, fila2, nullptr);
  f.Pasadas = r.Pasadas;
  f.Exito = r.Exito();
  if (!f.Exito) {
    MostrarFalloFila(r);
    return f;
  }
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
  f.Exito = r.Exito();
  if (!f.Exito) {
    MostrarFalloFila(r);
    return f;
  }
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
