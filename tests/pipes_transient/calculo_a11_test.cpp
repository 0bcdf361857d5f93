/*
 * Tests CalcularFlujoA11, which gives the heat flow per metre and the insulation's surface
 * temperature for a buried insulated pipe, against the series resistances worked out here: the
 * insulation, an optional box, then the soil through acosh of twice the depth over the diameter
 * the soil sees. A parameterised suite varies the base case from Entrada() and checks both rows
 * against Formula. Further tests cover the conductivity label, number texts, numbered errors,
 * missing box data and ArgCosh.
 */
#include "pipes_transient/calculo_a11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/pipes_transient/support_enterradas.h"

namespace {

// The worked case: 100 mm pipe, 50 mm of insulation, fluid at 80 ºC, soil
// surface at 10 ºC, soil 1 W/(m·K), buried 1 m deep, no box.
EntradaA11 Entrada() {
  EntradaA11 e = prueba::Enterrada<EntradaA11>();
  // With the 100 mm bore this gives De = 0.1 + 2·0.05 = 0.2 m, which the label test reads back
  // from clc.De.
  e.Espesor = 50;
  return e;
}

// The insulation's conductivity as the row takes it: at the mean of the fluid
// and the soil surface plus 2 ºC, raised by the allowance in row 2.
double Landa(const EntradaA11& e, bool fila2) {
  const double l =
      Conductividad::Ley(e.A, e.B, (e.TemperaturaI + e.TemperaturaST + 2) / 2 + 273.15);
  return fila2 ? l * (1 + 0.000558 * e.TemperaturaI) : l;
}

struct Esperado {
  double flujo;
  double superficie;
};

// The flow and surface temperature worked out here from the formulas.
Esperado Formula(const EntradaA11& e, bool fila2) {
  // Any unit other than "mm" is taken as inches: 4'' gives Di = 0.1016 m.
  const double Di = (e.Unidad == "mm" ? e.Calibre : e.Calibre * 25.4) / 1000;
  const double De = Di + 2 * e.Espesor / 1000;
  const double l = Landa(e, fila2);
  // Insulation resistance per metre; in the base case ln(0.2/0.1) ≈ 0.693 over 2πλ.
  const double ri = std::log(De / Di) / (2 * kPi * l);
  double rc = 0;
  double visto = De;
  if (e.Cajeado) {
    // With a box the soil sees the box's equivalent diameter scaled by 1.073, so DiEq 300 gives
    // 0.3219 m, and the box adds its own log resistance between the insulation and that diameter.
    visto = e.DiEq / 1000 * 1.073;
    rc = std::log(visto / De) / (2 * kPi * e.CondC);
  }
  // Flush with the ground surface the ratio may round a hair below 1.
  const double rs =
      std::acosh(std::max(1.0, 2 * e.Profundidad / visto)) / (2 * kPi * e.Conductividad);
  // The flow is negative when the fluid is colder than the soil surface. The surface temperature
  // is the fluid's minus the drop across the insulation alone.
  const double q = (e.TemperaturaI - e.TemperaturaST) / (ri + rc + rs);
  return {q, e.TemperaturaI - q * ri};
}

ResultadoA11 Fila(const EntradaA11& e, bool fila2) {
  CalculosTuberias clc;
  clc.Limpiar(false);
  return CalcularFlujoA11(clc, e, fila2, nullptr);
}

// The name becomes the test's suffix; a null cambiar keeps the base case unchanged.
struct CasoA11 {
  const char* nombre;
  std::function<void(EntradaA11&)> cambiar;
};

class FlujoA11 : public ::testing::TestWithParam<CasoA11> {};

TEST_P(FlujoA11, AmbasFilasDanLasFormulas) {
  EntradaA11 e = Entrada();
  if (GetParam().cambiar) GetParam().cambiar(e);
  for (bool fila2 : {false, true}) {
    const ResultadoA11 r = Fila(e, fila2);
    ASSERT_TRUE(r.Exito()) << r.Mensaje.toStdString() << r.Descripcion.toStdString();
    const Esperado x = Formula(e, fila2);
    // The tolerance is relative to the expected flow, so large and small flows are held to the
    // same precision.
    EXPECT_NEAR(r.Flujo, x.flujo, std::fabs(x.flujo) * 1e-12) << "fila2 " << fila2;
    EXPECT_NEAR(r.TemperaturaSuperficie, x.superficie, 1e-9) << "fila2 " << fila2;
    // The surface lies between the fluid and the soil surface.
    EXPECT_LE(std::min(e.TemperaturaI, e.TemperaturaST), r.TemperaturaSuperficie);
    EXPECT_GE(std::max(e.TemperaturaI, e.TemperaturaST), r.TemperaturaSuperficie);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FlujoA11,
                         ::testing::Values(CasoA11{"tuberia_de_100", nullptr},
                                           CasoA11{"pulgadas",
                                                   [](EntradaA11& e) {
                                                     e.Calibre = 4;
                                                     e.Unidad = "''";
                                                   }},
                                           CasoA11{"con_cajeado",
                                                   [](EntradaA11& e) {
                                                     e.Cajeado = true;
                                                     e.DiEq = 300;
                                                     e.CondC = 0.5;
                                                   }},
                                           CasoA11{"fluido_mas_frio_que_el_terreno",
                                                   [](EntradaA11& e) {
                                                     e.TemperaturaI = 2;
                                                     e.TemperaturaST = 15;
                                                   }},
                                           CasoA11{"cajeado_sin_marcar_no_cuenta",
                                                   [](EntradaA11& e) {
                                                     // Cajeado stays false, so neither Formula nor the
                                                     // row may use the box, even with CondC 0.
                                                     e.DiEq = 150;
                                                     e.CondC = 0;
                                                   }},
                                           // Flush with the ground: the soil adds nothing.
                                           CasoA11{"a_ras_del_suelo",
                                                   [](EntradaA11& e) { e.Profundidad = 0.1; }},
                                           CasoA11{"a_ras_del_suelo_de_114_3",
                                                   [](EntradaA11& e) {
                                                     e.Calibre = 114.3;
                                                     // De = 0.1143 + 0.1 = 0.2143 m, equal to 2·0.10715,
                                                     // so the ratio may round just below 1 and relies on
                                                     // the clamp in Formula.
                                                     e.Profundidad = 0.10715;
                                                   }},
                                           CasoA11{"profundo_y_terreno_malo",
                                                   [](EntradaA11& e) {
                                                     // At 25 m in poor soil the soil's resistance
                                                     // dominates the sum.
                                                     e.Profundidad = 25;
                                                     e.Conductividad = 0.3;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(FlujoA11, LaEtiquetaDeConductividadYLosTextos) {
  const EntradaA11 e = Entrada();
  CalculosTuberias clc;
  clc.Limpiar(false);
  prueba::EtiquetaGrabada etiqueta;
  const ResultadoA11 r1 = CalcularFlujoA11(clc, e, false, &etiqueta);
  ASSERT_TRUE(r1.Exito());
  EXPECT_DOUBLE_EQ(clc.De, 0.2);
  ASSERT_EQ(etiqueta.Textos.size(), 1);
  // 12 and 80 match the base case's soil surface plus 2 ºC and its fluid temperature; the text
  // carries the row-1 conductivity.
  EXPECT_EQ(etiqueta.Textos[0], Conductividad::Texto(Landa(e, false), 12, 80, true));
  // Row 2: the raised conductivity gives more flow and a warmer surface.
  const ResultadoA11 r2 = CalcularFlujoA11(clc, e, true, nullptr);
  ASSERT_TRUE(r2.Exito());
  EXPECT_GT(r2.Flujo, r1.Flujo);
  EXPECT_GT(r2.TemperaturaSuperficie, r1.TemperaturaSuperficie);
  // A comma for decimals and a point for thousands, as the expected texts show; both texts round
  // to one decimal and end with a space.
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  EXPECT_EQ(TextoFlujoA11(1234.56), QString("1.234,6 W/m "));
  EXPECT_EQ(TextoTemperaturaA11(-3.04), QString("-3,0 ºC "));
}

TEST(FlujoA11, LosCasosSinValorSonErroresNumeradosNuncaNaN) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaA11&)> cambiar;
    int numero;
  };
  const Caso casos[] = {
      {"cajeado_que_asoma",
       [](EntradaA11& e) {
         e.Cajeado = true;
         e.DiEq = 300;
         e.CondC = 1;
         // visto = 0.3219 m, so 2·0.15/0.3219 ≈ 0.93 falls below 1 and ArgCosh raises its error 5.
         e.Profundidad = 0.15;
       },
       5},
      {"terreno_sin_conductividad", [](EntradaA11& e) { e.Conductividad = 0; }, 11},
      {"sin_diametro", [](EntradaA11& e) { e.Calibre = 0; }, 11},
  };
  for (const Caso& c : casos) {
    EntradaA11 e = Entrada();
    c.cambiar(e);
    const ResultadoA11 r = Fila(e, false);
    EXPECT_EQ(r.Fallo, FalloFila::Ejecucion) << c.nombre;
    EXPECT_EQ(r.Numero, c.numero) << c.nombre;
  }
}

// Missing box data must be reported as Datos before anything is computed, with the diameter
// checked first when both are missing and the label left untouched.
TEST(FlujoA11, ElCajeadoMarcadoSinDiametroOConductividadFaltaAntesDeCalcular) {
  struct Caso {
    double diEq, condC;
    QString mensaje, control;
  };
  for (const Caso& c : {Caso{0, 1, "Debe indicar el diámetro equivalente.", "txtDiEq"},
                        Caso{300, 0, "Debe indicar la conductividad térmica.", "txtCondC"},
                        Caso{0, 0, "Debe indicar el diámetro equivalente.", "txtDiEq"}}) {
    EntradaA11 e = Entrada();
    e.Cajeado = true;
    e.DiEq = c.diEq;
    e.CondC = c.condC;
    prueba::EtiquetaGrabada etiqueta;
    CalculosTuberias clc;
    const ResultadoA11 r = CalcularFlujoA11(clc, e, false, &etiqueta);
    EXPECT_EQ(r.Fallo, FalloFila::Datos);
    EXPECT_EQ(r.Mensaje, c.mensaje);
    EXPECT_EQ(r.Control, c.control);
    EXPECT_EQ(r.Titulo, QString("Faltan datos"));
    EXPECT_EQ(r.Icono, kIconoInformacion);
    EXPECT_TRUE(etiqueta.Textos.isEmpty());
  }
}

TEST(ArgCosh, ValoresYArgumentosFueraDeSuDominio) {
  EXPECT_EQ(ArgCosh(1), 0);
  // A ratio that rounds a hair below 1 is 1.
  EXPECT_EQ(ArgCosh(1 - 1e-13), 0);
  for (double x : {1.5, 10.0, 1e6}) EXPECT_NEAR(ArgCosh(x), std::acosh(x), 1e-12 * std::acosh(x));
  for (double x : {0.9999999, 0.0, -3.0}) {
    try {
      ArgCosh(x);
      ADD_FAILURE() << x;
    } catch (const ErrorEjecucion& error) {
      EXPECT_EQ(error.Numero, 5) << x;
    }
  }
  // NaN and infinity are rejected too, not passed on as results.
  EXPECT_THROW(ArgCosh(std::nan("")), ErrorEjecucion);
  EXPECT_THROW(ArgCosh(INFINITY), ErrorEjecucion);
}

}  // namespace
