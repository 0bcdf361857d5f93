#include "equipment_steady/calculo_b3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rock wool of some 100 kg/m³; calcium silicate of 240 kg/m³.
constexpr double kA = 0.2744, kB = 2.224e-7;
constexpr double kASilicato = 0.4278, kBSilicato = 8.4e-9;

CalculosEquipos Motor(double TI, double TA, double hi = 0, double epsilon = 0.9) {
  CalculosEquipos clc;
  clc.TemperaturaI(TI);
  clc.TemperaturaA(TA);
  clc.Hi = hi;
  clc.Epsilon(epsilon);
  clc.Altura = 2;
  clc.Orientacion = 1;
  return clc;
}

EntradaB3 Capas(double e1, double e2 = 0) {
  EntradaB3 e;
  e.Espesor1 = e1;
  e.Espesor2 = e2;
  e.A1 = kASilicato;
  e.B1 = kBSilicato;
  e.A2 = kA;
  e.B2 = kB;
  return e;
}

// At the settled profile the same flux crosses every layer and both films,
// within what the 0.1 ºC tolerance lets each of them differ.
void FlujoContinuo(const CalculosEquipos& clc, const EntradaB3& e, const PerfilB3& p) {
  const double TI = clc.TemperaturaI(), TA = clc.TemperaturaA();
  const double holgura = 0.2;
  EXPECT_NEAR(p.He * (p.T3 - TA), p.Flujo, p.He * holgura);
  if (e.Espesor2 > 0) {
    EXPECT_NEAR(p.Lambda1 * (p.T1 - p.T2) / e.Espesor1, p.Flujo, p.Lambda1 / e.Espesor1 * holgura);
    EXPECT_NEAR(p.Lambda2 * (p.T2 - p.T3) / e.Espesor2, p.Flujo, p.Lambda2 / e.Espesor2 * holgura);
  } else {
    EXPECT_NEAR(p.Lambda1 * (p.T1 - p.T3) / e.Espesor1, p.Flujo, p.Lambda1 / e.Espesor1 * holgura);
  }
  if (clc.Hi != 0) {
    EXPECT_NEAR(clc.Hi * (TI - p.T1), p.Flujo, clc.Hi * holgura);
  }
}

TEST(PerfilB3, RejillaDeParedes) {
  for (double TI : {-40.0, 5.0, 80.0, 200.0, 600.0}) {
    for (double TA : {-10.0, 20.0, 40.0}) {
      for (double hi : {0.0, 50.0}) {
        for (double e2 : {0.0, 0.04}) {
          for (bool exterior : {false, true}) {
            SCOPED_TRACE(QString("TI %1 TA %2 hi %3 e2 %4 ext %5")
                             .arg(TI)
                             .arg(TA)
                             .arg(hi)
                             .arg(e2)
                             .arg(exterior)
                             .toStdString());
            CalculosEquipos clc = Motor(TI, TA, hi);
            clc.Situacion = exterior ? 1 : 0;
            const EntradaB3 e = Capas(0.05, e2);
            const PerfilB3 p = CalcularPerfilB3(clc, e);
            ASSERT_TRUE(p.Exito());
            EXPECT_LE(p.Pasadas, 200);
            if (hi == 0) {
              EXPECT_EQ(p.T1, TI);
            }
            // The profile runs monotonically from the fluid to the air.
            const double s = TI > TA ? 1 : -1;
            EXPECT_GE(s * (TI - p.T1), -1e-9);
            EXPECT_GE(s * (p.T1 - p.T2), -kToleranciaB3);
            EXPECT_GE(s * (p.T2 - p.T3), -kToleranciaB3);
            EXPECT_GE(s * (p.T3 - TA), -kToleranciaB3);
            FlujoContinuo(clc, e, p);
          }
        }
      }
    }
  }
}

TEST(PerfilB3, UnaCapaQueNoAsentaba) {
  CalculosEquipos clc = Motor(25, 20, 0, 0.05);
  EntradaB3 e = Capas(0.05);
  e.A1 = 0.03 * 1000 / std::pow(273.15 + 42.5, 0.81);  // λ about 0.03
  e.B1 = 0;
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  ASSERT_TRUE(p.Exito());
  EXPECT_GT(p.T3, 20);
  EXPECT_LT(p.T3, 25);
}

TEST(PerfilB3, DosCapasDelMismoProductoComoUnaDeSuSuma) {
  EntradaB3 dos = Capas(0.03, 0.05);
  dos.A2 = dos.A1;
  dos.B2 = dos.B1;
  CalculosEquipos a = Motor(300, 20, 100);
  CalculosEquipos b = Motor(300, 20, 100);
  const PerfilB3 p2 = CalcularPerfilB3(a, dos);
  const PerfilB3 p1 = CalcularPerfilB3(b, Capas(0.08));
  ASSERT_TRUE(p1.Exito() && p2.Exito());
  // The conductivity is taken per layer, at each layer's mean: close, not equal.
  EXPECT_NEAR(p2.T3, p1.T3, 1.0);
  EXPECT_NEAR(p2.T1, p1.T1, 0.5);
  EXPECT_GT(p2.T2, p2.T3);
  EXPECT_LT(p2.T2, p2.T1);
}

TEST(PerfilB3, FluidoAlAmbienteYFallos) {
  CalculosEquipos clc = Motor(20, 20, 50);
  PerfilB3 p = CalcularPerfilB3(clc, Capas(0.05, 0.05));
  ASSERT_TRUE(p.Exito());
  EXPECT_EQ(p.T1, 20);
  EXPECT_EQ(p.T2, 20);
  EXPECT_EQ(p.T3, 20);
  EXPECT_EQ(p.Pasadas, 0);

  CalculosEquipos sinAltura = Motor(80, 20);
  sinAltura.Altura = 0;  // the surface coefficient cannot be taken
  p = CalcularPerfilB3(sinAltura, Capas(0.05));
  EXPECT_FALSE(p.Exito());
  EXPECT_EQ(p.T3, 0);  // nothing that looks like a result
}

}  // namespace
