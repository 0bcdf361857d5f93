// Sweep of the wall temperature profile over the ranges its window accepts
// (tests/support/barrido.h): every profile is finite and runs from the fluid
// to the air, or the calculation fails with a message; no loop runs past its
// bound.
#include <QString>
#include <algorithm>
#include <sstream>

#include "equipment_steady/calculo_b3.h"
#include "tests/support/barrido.h"
#include "tests/support/barrido_productos.h"

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

FilaBarrido FilaB3(Generador& g) {
  CalculosEquipos clc;
  clc.TemperaturaI(barrido::TemperaturaFluido(g));
  clc.TemperaturaA(barrido::TemperaturaAmbiente(g));
  clc.Hi = barrido::PeliculaInterior(g);
  clc.Epsilon(g.Uniforme(0.02, 0.98));
  clc.Altura = g.LogUniforme(0.05, 25);
  clc.Orientacion = g.Moneda() ? 1 : 0;
  clc.Situacion = g.Moneda() ? 1 : 0;
  // Outdoors the wind as the window loads it.
  clc.Velocidad = clc.Situacion ? std::max(barrido::Viento(g), kVientoMinimoExterior)
                                : barrido::Viento(g);
  EntradaB3 e;
  e.Espesor1 = (g.Moneda(0.05) ? 0 : g.LogUniforme(1, 10000)) / 1000;
  e.Espesor2 = g.Moneda() ? 0 : g.LogUniforme(1, 10000) / 1000;
  const barrido::Producto& p1 = barrido::UnProducto(g);
  const barrido::Producto& p2 = barrido::UnProducto(g);
  e.A1 = p1.A;
  e.B1 = p1.B;
  e.A2 = p2.A;
  e.B2 = p2.B;

  FilaBarrido f;
  std::ostringstream s;
  s.precision(17);
  s << "ti " << clc.TemperaturaI() << ", ta " << clc.TemperaturaA() << ", hi " << clc.Hi << ", eps "
    << clc.Epsilon() << ", H " << clc.Altura << (clc.Orientacion == 1 ? " vertical" : " horizontal")
    << (clc.Situacion ? ", outdoors" : ", indoors") << ", wind " << clc.Velocidad << ", e1 "
    << e.Espesor1 << " (" << e.A1 << ", " << e.B1 << "), e2 " << e.Espesor2 << " (" << e.A2 << ", "
    << e.B2 << ")";
  f.Entradas = s.str();
  const double TI = clc.TemperaturaI(), TA = clc.TemperaturaA();
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  f.Pasadas = p.Pasadas;
  if (!barrido::Logrado(f, p)) return f;
  f.Valor = p.T3;
  // What the window's three labels show (the second only with two layers).
  f.Texto = TextoTemperaturaB3(p.T1) + QStringLiteral("/") +
            (e.Espesor2 > 0 ? TextoTemperaturaB3(p.T2) : QString()) + QStringLiteral("/") +
            TextoTemperaturaB3(p.T3);
  const double bajo = std::min(TI, TA) - kToleranciaB3, alto = std::max(TI, TA) + kToleranciaB3;
  f.EnRango = std::isfinite(p.T1 + p.T2 + p.T3) && p.T1 >= bajo && p.T1 <= alto && p.T2 >= bajo &&
              p.T2 <= alto && p.T3 >= bajo && p.T3 <= alto;
  return f;
}

TEST(Barrido, B3) {
  barrido::Barrer("B3", 10000, 3, 200, FilaB3);
}

}  // namespace
