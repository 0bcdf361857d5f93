// Sweeps of the single-layer wall calculations (thickness for a surface
// temperature, thickness for a flux, flux through a given thickness) over the
// ranges their windows accept (tests/support/barrido.h): no row hangs, runs
// past its bound of passes or shows anything but a finite result in its
// range or a message.
#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "equipment_steady/calculo_b1.h"
#include "equipment_steady/calculo_b2.h"
#include "equipment_steady/calculo_b4.h"
#include "equipment_steady/comprobaciones_equipos.h"
#include "tests/support/barrido.h"
#include "tests/support/barrido_productos.h"

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 10000;
// The surface solver: a first run and a fallback, each of at most its passes.
constexpr int kMaxPasadas = 2 * kMaxPasadasPared;

// What every wall window reads within its checks: the temperatures, the
// situation and wind, the height (vertical) or the sides (horizontal) up to
// 25 m, the inner film when assumed (above 0), the cladding and the product.
void DibujarPared(Generador& g, EntradaPared& e) {
  e.TemperaturaI = barrido::TemperaturaFluido(g);
  e.TemperaturaA = barrido::TemperaturaAmbiente(g);
  e.Exterior = g.Moneda();
  e.Velocidad = barrido::Viento(g);
  e.Vertical = g.Moneda();
  e.Altura = g.Moneda(0.05) ? 25 : g.LogUniforme(0.01, 25);
  e.Lado1 = g.LogUniforme(0.01, 25);
  e.Lado2 = g.LogUniforme(0.01, 25);
  e.HiSupuesto = g.Moneda();
  e.Hi = e.HiSupuesto ? g.LogUniforme(1, 10000) : 0;
  e.Epsilon = g.Uniforme(0.02, 0.98);
  const barrido::Producto& p = barrido::UnProducto(g);
  e.A = p.A;
  e.B = p.B;
}

// The boxes every wall window fills from its inputs.
barrido::Cajas CajasPared(const EntradaPared& e) {
  barrido::Cajas c;
  c.Numero("txtVelocidad", e.Velocidad)
      .Numero("txtTemperaturaI", e.TemperaturaI)
      .Numero("txtTemperaturaA", e.TemperaturaA)
      .Opcion("optOrientacion", e.Vertical ? 0 : 1)
      .Numero("txtAltura", e.Altura)
      .Numero("txtLado1", e.Lado1)
      .Numero("txtLado2", e.Lado2)
      .Lista("cboAislamiento", QStringLiteral("Producto"))
      .Pelicula(e.HiSupuesto ? e.Hi : 0);
  return c;
}

std::string Describir(const EntradaPared& e) {
  std::ostringstream s;
  s.precision(17);
  s << "ti " << e.TemperaturaI << ", ta " << e.TemperaturaA
    << (e.Exterior ? ", outdoors" : ", indoors") << ", wind " << e.Velocidad
    << (e.Vertical ? ", vertical H " : ", horizontal H ") << e.Altura << " L1 " << e.Lado1 << " L2 "
    << e.Lado2 << ", hi " << (e.HiSupuesto ? e.Hi : 0) << ", eps " << e.Epsilon << ", A " << e.A
    << ", B " << e.B;
  return s.str();
}

bool Entre(double x, double a, double b, double holgura) {
  return x >= std::min(a, b) - holgura && x <= std::max(a, b) + holgura;
}

// A thickness row: finite, rounded up to a size not thinner than what was
// found, 0 when the bare wall already does.
void ValorarEspesor(const ResultadoEspesorEquipo& r, FilaBarrido& f) {
  if (!barrido::Logrado(f, r)) return;
  f.Valor = r.Exacto;
  f.Texto = TextoEspesorEquipo(r.Espesor.Redondeado);
  f.EnRango = std::isfinite(r.Exacto) && r.Espesor.Redondeado >= 0 &&
              (r.Espesor.SinAislamiento ? r.Espesor.Redondeado == 0
                                        : r.Espesor.Redondeado >= r.Exacto - 1e-6);
}

FilaBarrido FilaB1(Generador& g) {
  EntradaB1 e;
  DibujarPared(g, e);
  // The window takes a surface temperature between the ambient and the fluid's, bounds included.
  e.TemperaturaSE = g.Moneda(0.05) ? g.Uno({e.TemperaturaA, e.TemperaturaI})
                                   : g.Uniforme(std::min(e.TemperaturaA, e.TemperaturaI),
                                                std::max(e.TemperaturaA, e.TemperaturaI));
  const bool ajuste = g.Moneda();
  FilaBarrido f;
  f.Entradas =
      Describir(e) + ", tse " + std::to_string(e.TemperaturaSE) + (ajuste ? ", row 2" : ", row 1");
  if (!barrido::Admitida(ComprobacionesB1(),
                         CajasPared(e).Numero("txtTemperaturaSE", e.TemperaturaSE)))
    return f;
  CalculosEquipos clc;
  ValorarEspesor(CalcularEspesorB1(clc, e, ajuste, nullptr), f);
  return f;
}

FilaBarrido FilaB2(Generador& g) {
  EntradaB2 e;
  DibujarPared(g, e);
  // The window takes a flux up to 50000 W/m² each way, losses from a fluid
  // warmer than the air and gains into a colder one; 0 is the row's refusal.
  if (e.TemperaturaI == e.TemperaturaA && g.Moneda(0.8)) e.TemperaturaI += 1;
  const double sentido = e.TemperaturaI >= e.TemperaturaA ? 1 : -1;
  e.Perdidas = g.Moneda(0.02)   ? 0
               : g.Moneda(0.03) ? sentido * 50000
                                : sentido * g.LogUniforme(0.01, 50000);
  e.IncluyenPerdidas = g.Moneda();
  e.PorcentajeUsuario = g.Entero(5, 99);
  const bool ajuste = g.Moneda();
  FilaBarrido f;
  std::ostringstream s;
  s.precision(17);
  s << ", flux " << e.Perdidas << (e.IncluyenPerdidas ? " with z " : " without z ")
    << e.PorcentajeUsuario << (ajuste ? ", row 2" : ", row 1");
  f.Entradas = Describir(e) + s.str();
  if (!barrido::Admitida(ComprobacionesB2(), CajasPared(e).Numero("txtPerdidas", e.Perdidas)))
    return f;
  if (e.TemperaturaI == e.TemperaturaA) {
    // The window shows 0 mm without running a row.
    f.Exito = f.EnRango = true;
    f.Texto = TextoEspesorEquipo(0);
    return f;
  }
  CalculosEquipos clc;
  const ResultadoEspesorB2 r = CalcularEspesorB2(clc, e, ajuste, nullptr);
  f.Pasadas = r.Pasadas;
  ValorarEspesor(r, f);
  return f;
}

// The flux follows the difference between the fluid and the air; the user's
// row raises the second row's by the user's percentage.
FilaBarrido FilaB4(Generador& g) {
  EntradaB4 e;
  DibujarPared(g, e);
  e.Espesor = g.Moneda(0.05) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(0.1, 10000);
  const int fila = g.Entero(0, 2);
  const double z = g.Entero(5, 99);
  FilaBarrido f;
  f.Entradas = Describir(e) + barrido::Valores({{"thickness", e.Espesor}, {"z", z}}) + ", row " +
               std::to_string(fila + 1);
  if (!barrido::Admitida(ComprobacionesB4(), CajasPared(e).Numero("txtEspesor", e.Espesor)))
    return f;
  CalculosEquipos clc;
  ResultadoFlujoB4 r = CalcularPerdidasB4(clc, e, fila >= 1, nullptr);
  f.Pasadas = r.Pasadas;
  const double superficie = r.TemperaturaSuperficie;
  if (r.Exito() && fila == 2) r = FlujoUsuarioB4(r.Flujo, z);
  if (!barrido::Logrado(f, r)) return f;
  f.Valor = r.Flujo;
  f.Texto = TextoFlujoEquipo(r.Flujo);
  f.EnRango = std::isfinite(r.Flujo) && r.Flujo * (e.TemperaturaI - e.TemperaturaA) >= 0 &&
              Entre(superficie, e.TemperaturaA, e.TemperaturaI, 0.01);
  return f;
}

// The rows of one "&Calcular", on one engine as the window runs them, give
// what each row gives alone, to the bit: no row takes anything from the
// rows before it.
TEST(Barrido, B2B4FilasDeUnCalculo) {
  for (int i = 0; i < 1000; ++i) {
    Generador g(2040 * 1000003u + static_cast<std::uint64_t>(i));
    barrido::MensajesContados mensajes;
    EntradaB2 b2;
    DibujarPared(g, b2);
    if (b2.TemperaturaI == b2.TemperaturaA) b2.TemperaturaI += 1;
    b2.Perdidas = (b2.TemperaturaI > b2.TemperaturaA ? 1 : -1) * g.LogUniforme(0.01, 50000);
    b2.IncluyenPerdidas = g.Moneda();
    b2.PorcentajeUsuario = g.Entero(5, 99);
    EntradaB4 b4;
    static_cast<EntradaPared&>(b4) = b2;
    b4.Espesor = g.LogUniforme(0.1, 10000);
    CalculosEquipos clc2, clc4;
    for (bool ajuste : {false, true}) {
      const std::string caso = "input " + std::to_string(i) + (ajuste ? " row 2, " : " row 1, ") +
                               Describir(b2) + ", thickness " + std::to_string(b4.Espesor);
      CalculosEquipos otro;
      const ResultadoEspesorB2 juntas2 = CalcularEspesorB2(clc2, b2, ajuste, nullptr);
      const ResultadoEspesorB2 sola2 = CalcularEspesorB2(otro, b2, ajuste, nullptr);
      ASSERT_EQ(juntas2.Exito(), sola2.Exito()) << caso;
      if (sola2.Exito()) {
        EXPECT_EQ(juntas2.TemperaturaSuperficie, sola2.TemperaturaSuperficie) << caso;
        EXPECT_EQ(juntas2.Exacto, sola2.Exacto) << caso;
      }
      CalculosEquipos otro4;
      const ResultadoFlujoB4 juntas4 = CalcularPerdidasB4(clc4, b4, ajuste, nullptr);
      const ResultadoFlujoB4 sola4 = CalcularPerdidasB4(otro4, b4, ajuste, nullptr);
      ASSERT_EQ(juntas4.Exito(), sola4.Exito()) << caso;
      if (sola4.Exito()) {
        EXPECT_EQ(juntas4.TemperaturaSuperficie, sola4.TemperaturaSuperficie) << caso;
        EXPECT_EQ(juntas4.Flujo, sola4.Flujo) << caso;
      }
    }
  }
}

TEST(Barrido, B1) {
  barrido::Barrer("B1", kFilas, 1, 0, FilaB1);
}

TEST(Barrido, B2) {
  barrido::Barrer("B2", kFilas, 2, kMaxPasadas, FilaB2);
}

TEST(Barrido, B4) {
  barrido::Barrer("B4", kFilas, 4, kMaxPasadas, FilaB4);
}

}  // namespace
