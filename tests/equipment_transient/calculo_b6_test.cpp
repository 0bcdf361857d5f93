#include "equipment_transient/calculo_b6.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/core/numeros.h"
#include "tests/equipment_transient/support_vasija.h"

namespace {

using namespace prueba_vasija;

EntradaB6 Entrada(Forma forma) {
  Vasija v = Prisma(1, 2, 3);
  v.forma = forma;
  v.Diametro = 1;
  v.Vertical = true;
  EntradaB6 e = Agua<EntradaB6>(v);
  e.Tiempo = 10;
  e.Espesor = 50;
  return e;
}

ResultadoCaida Fila(const EntradaB6& e, int fila = 0, double porcentaje = 0) {
  CalculosEquipos clc;
  return CalcularCaidaB6(clc, e, fila, porcentaje, nullptr);
}

const Forma kFormas[] = {Forma::Prisma, Forma::Cilindro, Forma::Esfera};

TEST(CaidaB6, LaBaseDelPrismaAnade525PorMetroCuadrado) {
  EntradaB6 e = Entrada(Forma::Prisma);
  e.vasija.Base = true;
  CalculosEquipos clc;
  CargarMotorVasija(clc, e);
  clc.CalcularLambda(kA, kB, false, nullptr, true);
  const ResultadoConductancia c = ConductanciaVasija(clc, e.vasija, 0);
  ASSERT_TRUE(c.Exito());
  const double sinBase = 60 / (1 / clc.He + clc.Espesor() / clc.Lambda);
  EXPECT_NEAR(c.Estado.FlujoCalor - sinBase, 5.25, 1e-9);
  EXPECT_NEAR(c.Estado.AreaIntercambio, 21, 1e-9);
}

TEST(CaidaB6, LaBaseDelCilindroVerticalSustituyeSuExtremo) {
  EntradaB6 e = Entrada(Forma::Cilindro);
  e.vasija.Base = true;
  CalculosEquipos clc;
  CargarMotorVasija(clc, e);
  clc.CalcularLambda(kA, kB, false, nullptr, true);
  const ResultadoConductancia conBase = ConductanciaVasija(clc, e.vasija, 0);
  ASSERT_TRUE(conBase.Exito());
  const double De = clc.De, He = clc.He, L = clc.Lambda, ee = clc.Espesor();
  const double R = std::log(De / 1.0) / (6.2831852 * L) + 1 / (He * 3.1415926 * De);
  const double lateral = 3 * 60 / R;
  const double extremo = 3.1415926 * De * De / 4 * 60 / (ee / L + 1 / He);
  EXPECT_NEAR(conBase.Estado.FlujoCalor, lateral + extremo + 10.9955741, 1e-6);

  // A horizontal cylinder stands clear of the floor, whatever the box says.
  e.vasija.Vertical = false;
  CargarMotorVasija(clc, e);
  clc.CalcularLambda(kA, kB, false, nullptr, true);
  const ResultadoConductancia horizontal = ConductanciaVasija(clc, e.vasija, 0);
  ASSERT_TRUE(horizontal.Exito());
  const double R2 = std::log(clc.De) / (6.2831852 * clc.Lambda) + 1 / (clc.He * 3.1415926 * clc.De);
  const double extremo2 =
      3.1415926 * clc.De * clc.De / 4 * 60 / (clc.Espesor() / clc.Lambda + 1 / clc.He);
  EXPECT_NEAR(horizontal.Estado.FlujoCalor, 3 * 60 / R2 + 2 * extremo2, 1e-6);
}

TEST(CaidaB6, SuperficieAsentadaPorEncimaDe60SeTomaA60) {
  EntradaB6 e = Entrada(Forma::Esfera);
  e.TemperaturaI = 600;
  e.Espesor = 5;
  CalculosEquipos clc;
  const ResultadoCaida r = CalcularCaidaB6(clc, e, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_DOUBLE_EQ(r.Estado.TemperaturaSuperficie, 60);
  EXPECT_DOUBLE_EQ(clc.TemperaturaSE(), 60);
  CalculosEquipos a60;
  a60.TemperaturaSE(60);
  a60.TemperaturaA(20);
  a60.Epsilon(0.9);
  a60.Velocidad = 2.5;
  EXPECT_NEAR(clc.He, *HeEsfera(a60, e.vasija), 1e-12);
}

TEST(CaidaB6, FilasYPorcentaje) {
  for (Forma f : kFormas) {
    SCOPED_TRACE(static_cast<int>(f));
    const EntradaB6 e = Entrada(f);
    CalculosEquipos clc;
    const ResultadoCaida r1 = CalcularCaidaB6(clc, e, 0, 0, nullptr);
    const ResultadoCaida r2 = CalcularCaidaB6(clc, e, 1, 0, nullptr);
    const ResultadoCaida r3cero = CalcularCaidaB6(clc, e, 2, 0, nullptr);
    const ResultadoCaida r3 = CalcularCaidaB6(clc, e, 2, 25, nullptr);
    ASSERT_TRUE(r1.Exito() && r2.Exito() && r3cero.Exito() && r3.Exito());
    EXPECT_GT(r2.Caida, r1.Caida);  // the allowance raises the conductivity
    EXPECT_NEAR(r3cero.Caida, r2.Caida, 1e-12);
    EXPECT_GT(r3.Caida, r2.Caida);
    EXPECT_NEAR(r3.Estado.UA, r2.Estado.UA * 1.25, 1e-9 * r2.Estado.UA);
  }
}

TEST(CaidaB6, FluidoNoMasCalienteQueElAireNoCae) {
  for (Forma f : kFormas) {
    EntradaB6 e = Entrada(f);
    e.vasija.Base = true;
    for (double TI : {20.0, 19.5, -10.0}) {
      SCOPED_TRACE(TI);
      e.TemperaturaI = TI;
      e.Tiempo = 1000;
      const ResultadoCaida r = Fila(e);
      ASSERT_TRUE(r.Exito());
      EXPECT_EQ(r.Caida, 0);
      EXPECT_EQ(r.Estado.Pasadas, 0);
    }
  }
}

TEST(CaidaB6, TiempoCeroYLargo) {
  for (Forma f : kFormas) {
    EntradaB6 e = Entrada(f);
    e.Tiempo = 0;
    EXPECT_EQ(Fila(e).Caida, 0);
    e.Tiempo = 1e9;
    e.Densidad = 0.01;  // a light fluid in a long time reaches the air, with no overflow
    const ResultadoCaida r = Fila(e);
    ASSERT_TRUE(r.Exito());
    EXPECT_DOUBLE_EQ(r.Caida, 60);
  }
}

TEST(CaidaB6, ElPrismaQueCiclabaAsienta) {
  EntradaB6 e = Entrada(Forma::Prisma);
  e.TemperaturaI = 25;
  e.TemperaturaA = 0;
  e.Espesor = 20;
  e.Epsilon = 0.05;
  e.vasija.Altura = 1;
  e.A = CoeficienteA(0.04, 42.5);  // λ 0.04 at the start's mean
  e.B = 0;
  CalculosEquipos clc;
  const ResultadoCaida r = CalcularCaidaB6(clc, e, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_LE(r.Estado.Pasadas, 200);
  // The coefficient jumps from its laminar to its turbulent form at ΔT = 10 K
  // (x = 10 for a 1 m wall), and the balance has no root, only that jump:
  // the answer is where one pass moves up and the next moves down.
  const double T = r.Estado.TemperaturaSuperficie;
  EXPECT_NEAR(T, 10, 1e-4);
  auto siguiente = [&](double Tse) {
    clc.TemperaturaSE(Tse);
    const double He = *HePrisma(clc, e.vasija, nullptr);
    const double R = 1 / He + clc.Espesor() / clc.Lambda;
    return 25 * (1 / He) / R - Tse;
  };
  EXPECT_GT(siguiente(T - 1e-6), 0);
  EXPECT_LT(siguiente(T + 1e-6), 0);
}

TEST(CaidaB6, Propiedades) {
  for (Forma f : kFormas) {
    for (bool exterior : {false, true}) {
      SCOPED_TRACE(static_cast<int>(f) * 10 + exterior);
      EntradaB6 e = Entrada(f);
      e.Exterior = exterior;
      double anterior = 0;
      for (double t : {1.0, 10.0, 100.0, 1000.0}) {
        e.Tiempo = t;
        const ResultadoCaida r = Fila(e);
        ASSERT_TRUE(r.Exito());
        EXPECT_GE(r.Caida, 0);
        EXPECT_LE(r.Caida, 60);
        EXPECT_GT(r.Caida, anterior);
        anterior = r.Caida;
      }
      e.Tiempo = 100;
      double masAislado = 1e9;
      for (double espesor : {0.0, 20.0, 50.0, 150.0}) {
        e.Espesor = espesor;
        const ResultadoCaida r = Fila(e);
        ASSERT_TRUE(r.Exito());
        EXPECT_LT(r.Caida, masAislado);
        masAislado = r.Caida;
      }
    }
  }
}

TEST(CaidaB6, ElAmbienteA60FallaElCoeficiente) {
  EntradaB6 e = Entrada(Forma::Prisma);
  e.TemperaturaA = 60;
  e.TemperaturaI = 90;
  const ResultadoCaida r = Fila(e);
  // The start surface equals the air: the caller reports "Temperatura no válida".
  EXPECT_EQ(r.Fallo, FalloFila::Motor);
}

TEST(CaidaB6, Formato) {
  const ConfiguracionRegional antes = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  EXPECT_EQ(TextoCaidaB6(3.5), "3,50 ºC ");
  EXPECT_EQ(TextoCaidaB6(0), "0,00 ºC ");
  EXPECT_EQ(TextoCaidaB6(123.456), "123,46 ºC ");
  EstablecerRegional(antes);
}

}  // namespace
