// The worked cases of the buried pipes, A11 and A12 in one table: each row
// states what one row of the calculation gives for the base pipe of the tests
// (50 mm of insulation in A11, 30 W/m required in A12) with a change or two.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/calculo_a12.h"
#include "tests/pipes_transient/support_enterradas.h"

namespace {

// The insulation's conductivity at a mean temperature in ºC.
double Landa(double media) {
  return Conductividad::Ley(prueba::kA, prueba::kB, media + 273.15);
}

// The soil's resistance per metre for 2H / D = x.
double Suelo(double x) {
  return std::log(x + std::sqrt(x * x - 1)) / (2 * kPi);
}

struct CasoTrabajado {
  const char* nombre;
  bool esA11;
  std::function<void(EntradaA11&)> a11;  // changes to the base pipe of an A11 row
  std::function<void(EntradaA12&)> a12;  // changes to the base pipe of an A12 row
  int fila = 1;
  double flujo = 0;   // A11: W/m
  double exacto = 0;  // A12: mm
  int estandar = 0;   // A12: mm
  FalloFila fallo = FalloFila::Ninguno;
  int numero = 0;
};

class CasosTrabajados : public ::testing::TestWithParam<CasoTrabajado> {};

TEST_P(CasosTrabajados, DanLoEsperado) {
  const CasoTrabajado& c = GetParam();
  CalculosTuberias clc;
  clc.Limpiar(true);
  ResultadoFila r;
  if (c.esA11) {
    EntradaA11 e = prueba::Enterrada<EntradaA11>();
    e.Espesor = 50;
    if (c.a11) c.a11(e);
    const ResultadoA11 q = CalcularFlujoA11(clc, e, c.fila == 2, nullptr);
    r = q;
    if (q.Exito()) {
      EXPECT_NEAR(q.Flujo, c.flujo, 1e-9 * c.flujo);
    }
  } else {
    EntradaA12 e = prueba::Enterrada<EntradaA12>();
    e.Perdidas = 30;
    if (c.a12) c.a12(e);
    const ResultadoA12 t = CalcularEspesorA12(clc, e, c.fila, nullptr);
    r = t;
    if (t.Exito()) {
      EXPECT_EQ(t.Exacto, c.exacto);
      EXPECT_EQ(t.Estandar, c.estandar);
    }
  }
  EXPECT_EQ(r.Fallo, c.fallo);
  EXPECT_EQ(r.Numero, c.numero);
}

CasoTrabajado A11(const char* nombre, std::function<void(EntradaA11&)> cambiar, double flujo,
                  int fila = 1) {
  CasoTrabajado c{nombre, true, std::move(cambiar), nullptr, fila};
  c.flujo = flujo;
  return c;
}
CasoTrabajado A12(const char* nombre, std::function<void(EntradaA12&)> cambiar, double exacto,
                  int estandar) {
  CasoTrabajado c{nombre, false, nullptr, std::move(cambiar)};
  c.exacto = exacto;
  c.estandar = estandar;
  return c;
}
CasoTrabajado EnFila(CasoTrabajado c, int fila) {
  c.fila = fila;
  return c;
}
CasoTrabajado Falla(CasoTrabajado c, FalloFila fallo, int numero = 0) {
  c.fallo = fallo;
  c.numero = numero;
  return c;
}

const double kLanda46 = Landa(46);  // (80 + 10 + 2) / 2
const double kAjuste = 1 + 0.000558 * 80;

INSTANTIATE_TEST_SUITE_P(
    Enterradas, CasosTrabajados,
    ::testing::Values(
        // De = Deq = 0.2 m: Rs = ln(10 + √99) / 2π ≈ 0.47639 m·K/W.
        A11("tuberia_de_100", nullptr,
            70 / (std::log(2.0) / (2 * kPi * kLanda46) +
                  std::log(10 + std::sqrt(99.0)) / (2 * kPi))),
        A11("ajuste_del_fabricante", nullptr,
            70 / (std::log(2.0) / (2 * kPi * kLanda46 * kAjuste) + Suelo(10)), 2),
        A11(
            "cuatro_pulgadas",
            [](EntradaA11& e) {
              e.Calibre = 4;
              e.Unidad = "''";
            },
            70 / (std::log(0.2016 / 0.1016) / (2 * kPi * kLanda46) + Suelo(2 / 0.2016))),
        // The box adds its own resistance; the soil sees its diameter × 1.073.
        A11(
            "con_cajeado",
            [](EntradaA11& e) {
              e.Cajeado = true;
              e.DiEq = 300;
              e.CondC = 0.5;
            },
            70 / (std::log(2.0) / (2 * kPi * kLanda46) + std::log(0.3219 / 0.2) / (2 * kPi * 0.5) +
                  Suelo(2 / 0.3219))),
        // 2H = Deq: the soil adds no resistance.
        A11(
            "doble_profundidad_igual_al_diametro", [](EntradaA11& e) { e.Profundidad = 0.1; },
            70 / (std::log(2.0) / (2 * kPi * kLanda46))),
        Falla(A11(
                  "doble_profundidad_menor_que_el_diametro",
                  [](EntradaA11& e) { e.Profundidad = 0.099; }, 0),
              FalloFila::Ejecucion, 5),
        // Losses beyond what 10 mm let through: the least thickness.
        A12(
            "perdidas_grandes", [](EntradaA12& e) { e.Perdidas = 5000; }, 10, 30),
        // The resistance peaks some 948 mm out and falls beyond: 2 W/m is out of reach.
        Falla(A12(
                  "dos_vatios_a_300",
                  [](EntradaA12& e) {
                    e.TemperaturaI = 300;
                    e.Perdidas = 2;
                  },
                  0, 0),
              FalloFila::SinSolucion),
        // A box 83,62 mm across on a 42,71 mm pipe holds 20 whole millimetres;
        // with the maker's allowance the crossing lies at 20,35 mm (K(20) =
        // +0,0126, K(21) = -0,0230), inside the box: 20 mm, the nearer.
        EnFila(A12(
                   "cruce_en_el_ultimo_milimetro_del_cajeado",
                   [](EntradaA12& e) {
                     e.Calibre = 42.713627344164841;
                     e.TemperaturaI = 565.05025029976252;
                     e.TemperaturaST = 37.535409171493107;
                     e.Conductividad = 2.0309435296117213;
                     e.Profundidad = 0.4060549664621097;
                     e.A = 0.2972;
                     e.B = 1.575e-7;
                     e.Cajeado = true;
                     e.DiEq = 83.620916327105036;
                     e.CondC = 0;
                     e.Perdidas = 430.65387305434297;
                   },
                   20, 30),
               2),
        // A tiny target is out of reach too, not 9 mm.
        Falla(A12(
                  "objetivo_minusculo", [](EntradaA12& e) { e.Perdidas = 1e-9; }, 0, 0),
              FalloFila::SinSolucion),
        Falla(A12(
                  "perdidas_cero", [](EntradaA12& e) { e.Perdidas = 0; }, 0, 0),
              FalloFila::SinSolucion),
        // A box reaching above the ground surface: no inverse hyperbolic cosine.
        Falla(A12(
                  "cajeado_que_asoma",
                  [](EntradaA12& e) {
                    e.Cajeado = true;
                    e.DiEq = 1900;
                    e.CondC = 1;
                  },
                  0, 0),
              FalloFila::Ejecucion, 5)),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
