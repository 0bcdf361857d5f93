// Sweeps of the vessel calculations over the ranges their windows accept
// (tests/support/barrido.h): no row hangs, runs past its bound of passes or
// shows anything but a finite result in its range or a message.
#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "equipment_transient/calculo_b6.h"
#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/calculo_b8.h"
#include "services/core/mensajes.h"
#include "tests/support/barrido.h"
#include "tests/support/barrido_productos.h"

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 10000;
// The surface solver: a first run and a fallback of at most 100 passes each.
constexpr int kMaxPasadas = 200;

// What every vessel window reads, within its checks: a shape with sizes up
// to 20 m (cylinders and spheres from 1 m), the films, cladding and product,
// the ambient -20..50 ºC, the wind.
void DibujarVasija(Generador& g, EntradaVasija& e) {
  Vasija& v = e.vasija;
  v.forma = static_cast<Forma>(g.Entero(0, 2));
  v.Altura = g.LogUniforme(0.1, 20);
  v.Lado1 = g.LogUniforme(0.1, 20);
  v.Lado2 = g.LogUniforme(0.1, 20);
  v.Diametro = g.LogUniforme(1, 20);
  v.Vertical = g.Moneda();
  v.Base = g.Moneda();
  e.Hi = barrido::PeliculaInterior(g);
  e.Epsilon = g.Uniforme(0.02, 0.98);
  const barrido::Producto& p = barrido::UnProducto(g);
  e.A = p.A;
  e.B = p.B;
  e.TemperaturaA = barrido::TemperaturaAmbiente(g);
  e.TemperaturaI = barrido::TemperaturaFluido(g, 800);
  // Mostly liquids, now and then a gas or something odd within the checks.
  e.Densidad = g.Moneda(0.8) ? g.LogUniforme(500, 15000) : g.LogUniforme(0.01, 15000);
  e.Calor = g.Moneda(0.8) ? g.Uniforme(0.5, 10) : g.LogUniforme(0.01, 10);
  e.Exterior = g.Moneda();
  e.Velocidad = g.Moneda(0.1) ? 0 : g.LogUniforme(0.1, 50);
}

std::string Describir(const EntradaVasija& e) {
  std::ostringstream s;
  s.precision(17);
  const Vasija& v = e.vasija;
  s << "shape " << static_cast<int>(v.forma) << " H " << v.Altura << " L1 " << v.Lado1 << " L2 "
    << v.Lado2 << " D " << v.Diametro << (v.Vertical ? " vertical" : " horizontal")
    << (v.Base ? " base" : "") << ", hi " << e.Hi << ", eps " << e.Epsilon << ", A " << e.A
    << ", B " << e.B << ", ti " << e.TemperaturaI << ", ta " << e.TemperaturaA << ", rho "
    << e.Densidad << ", cp " << e.Calor << ", e " << e.Espesor
    << (e.Exterior ? ", outdoors" : ", indoors") << ", wind " << e.Velocidad;
  return s.str();
}

// A failed row tells the user why, as its window does.
void Avisar(const ResultadoFila& r) {
  if (r.Fallo == FalloFila::Motor) {
    modNorvik::MostrarMensaje(kTextoTemperaturaNoValida, kBotonAceptar, kTituloErrorHe,
                              kIconoError);
  } else {
    MostrarFalloFila(r);
  }
}

FilaBarrido FilaB6(Generador& g) {
  EntradaB6 e;
  DibujarVasija(g, e);
  e.Espesor = g.Moneda(0.05) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
  e.Tiempo = g.Moneda(0.05) ? 0 : g.LogUniforme(0.01, 1e5);
  const int fila = g.Entero(0, 2);
  const double porcentaje = fila == 2 ? g.Uniforme(0, 99.9) : 0;
  FilaBarrido f;
  f.Entradas = Describir(e) + barrido::Valores({{"t", e.Tiempo}, {"losses", porcentaje}}) +
               ", row " + std::to_string(fila);
  CalculosEquipos clc;
  const ResultadoCaida r = CalcularCaidaB6(clc, e, fila, porcentaje, nullptr);
  f.Pasadas = r.Estado.Pasadas;
  if (!barrido::Logrado(f, r, Avisar)) return f;
  f.Valor = r.Caida;
  f.Texto = TextoCaidaB6(r.Caida);
  f.EnRango = r.Caida >= 0 && r.Caida <= std::max(0.0, e.TemperaturaI - e.TemperaturaA);
  return f;
}

FilaBarrido FilaB7(Generador& g) {
  EntradaB7 e;
  DibujarVasija(g, e);
  // The window takes a drop below the difference between the fluid and the air.
  const double salto = std::fabs(e.TemperaturaI - e.TemperaturaA);
  if (salto < 0.02) e.TemperaturaI = e.TemperaturaA + 1;
  e.Caida = g.Uniforme(0.01, 0.999) * std::fabs(e.TemperaturaI - e.TemperaturaA);
  e.Tiempo = g.LogUniforme(0.01, 1e5);
  const int fila = g.Entero(0, 2);
  const double porcentaje = fila == 2 ? g.Uniforme(0, 99.9) : 0;
  FilaBarrido f;
  f.Entradas = Describir(e) +
               barrido::Valores({{"drop", e.Caida}, {"t", e.Tiempo}, {"losses", porcentaje}}) +
               ", row " + std::to_string(fila);
  CalculosEquipos clc;
  const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, fila, porcentaje, nullptr);
  f.Pasadas = r.Estado.Pasadas;
  if (!barrido::Logrado(f, r, Avisar)) return f;
  f.Valor = r.Espesor;
  f.Texto = TextoEspesorB7(r.EspesorEstandar);
  f.EnRango = r.Espesor >= 0 && r.Espesor <= kEspesorMaximoVasija &&
              r.EspesorEstandar >= r.Espesor * 1000 - 1e-6;
  return f;
}

FilaBarrido FilaB8(Generador& g) {
  EntradaB8 e;
  DibujarVasija(g, e);
  // The window takes a liquid that cools to its freezing point above the air.
  e.TemperaturaI = g.Uniforme(-19, 800);
  e.TemperaturaA = g.Uniforme(-20, std::min(50.0, e.TemperaturaI - 0.01));
  e.TemperaturaC =
      g.Moneda(0.05) ? e.TemperaturaI : g.Uniforme(e.TemperaturaA + 0.001, e.TemperaturaI);
  e.Espesor = g.LogUniforme(1, 10000);
  e.Porcentaje = g.Moneda(0.3) ? 0 : g.Uniforme(0, 100);
  if (g.Moneda(0.15)) {
    // A liquid warming to the temperature the window asks for: cooling time only.
    e.TemperaturaI = g.Uniforme(-20, 49.9);
    e.TemperaturaA = g.Uniforme(e.TemperaturaI + 0.01, 50);
    e.TemperaturaC = g.Uniforme(e.TemperaturaI, e.TemperaturaA - 0.001);
    e.Porcentaje = 0;
  }
  e.DensidadSolida = g.LogUniforme(0.01, 15000);
  e.Latente = g.LogUniforme(1, 5000);
  const int fila = g.Entero(0, 2);
  const double porcentaje = fila == 2 ? g.Uniforme(0, 99.9) : 0;
  FilaBarrido f;
  f.Entradas = Describir(e) + ", tc " + std::to_string(e.TemperaturaC) + ", share " +
               std::to_string(e.Porcentaje) + ", row " + std::to_string(fila);
  CalculosEquipos clc;
  const ResultadoTiemposB8 r = CalcularTiemposB8(clc, e, fila, porcentaje, nullptr);
  if (!barrido::Logrado(f, r, Avisar)) return f;
  f.Valor = r.HorasEnfriamiento + r.HorasCongelacion;
  f.Texto = TextoHorasB8(r.HorasEnfriamiento) + TextoHorasB8(f.Valor);
  f.EnRango = r.HorasEnfriamiento >= 0 && r.HorasCongelacion >= 0;
  return f;
}

// The rows of one "&Calcular", on one engine as the window runs them, give
// what each row gives alone, to the bit: no row takes anything from the
// rows before it. The time and drop are drawn apart from the sweep's above,
// so that these rows are not the same as its.
TEST(Barrido, B6B7FilasDeUnCalculo) {
  for (int i = 0; i < 1000; ++i) {
    Generador g(6070 * 1000003u + static_cast<std::uint64_t>(i));
    barrido::MensajesContados mensajes;
    EntradaB6 b6;
    DibujarVasija(g, b6);
    b6.Espesor = g.LogUniforme(1, 10000);
    b6.Tiempo = g.LogUniforme(0.01, 1e5);
    EntradaB7 b7;
    static_cast<EntradaVasija&>(b7) = b6;
    b7.Espesor = 0;
    if (std::fabs(b7.TemperaturaI - b7.TemperaturaA) < 0.02) b7.TemperaturaI = b7.TemperaturaA + 1;
    b7.Caida = g.Uniforme(0.01, 0.999) * std::fabs(b7.TemperaturaI - b7.TemperaturaA);
    b7.Tiempo = b6.Tiempo;
    const double porcentaje = g.Uniforme(0, 99.9);
    CalculosEquipos clc6, clc7;
    for (int fila = 0; fila < 3; ++fila) {
      const double p = fila == 2 ? porcentaje : 0;
      const std::string caso = "input " + std::to_string(i) + " row " + std::to_string(fila) +
                               ", " + Describir(b6) + barrido::Valores({{"losses", p}});
      CalculosEquipos otro6, otro7;
      const ResultadoCaida juntas6 = CalcularCaidaB6(clc6, b6, fila, p, nullptr);
      const ResultadoCaida sola6 = CalcularCaidaB6(otro6, b6, fila, p, nullptr);
      ASSERT_EQ(juntas6.Exito(), sola6.Exito()) << caso;
      if (sola6.Exito()) {
        EXPECT_EQ(juntas6.Estado.TemperaturaSuperficie, sola6.Estado.TemperaturaSuperficie) << caso;
        EXPECT_EQ(juntas6.Caida, sola6.Caida) << caso;
      }
      const ResultadoEspesorVasija juntas7 = CalcularEspesorB7(clc7, b7, fila, p, nullptr);
      const ResultadoEspesorVasija sola7 = CalcularEspesorB7(otro7, b7, fila, p, nullptr);
      const std::string caso7 = caso + barrido::Valores({{"drop", b7.Caida}, {"t", b7.Tiempo}});
      ASSERT_EQ(juntas7.Exito(), sola7.Exito()) << caso7;
      if (sola7.Exito()) {
        EXPECT_EQ(juntas7.Estado.TemperaturaSuperficie, sola7.Estado.TemperaturaSuperficie)
            << caso7;
        EXPECT_EQ(juntas7.Espesor, sola7.Espesor) << caso7;
      }
    }
  }
}

TEST(Barrido, B6) {
  barrido::Barrer("B6", kFilas, 6, kMaxPasadas + 1, FilaB6);
}

TEST(Barrido, B7) {
  barrido::Barrer("B7", kFilas, 7, kMaxPasadas, FilaB7);
}

TEST(Barrido, B8) {
  barrido::Barrer("B8", kFilas, 8, 0, FilaB8);
}

}  // namespace
