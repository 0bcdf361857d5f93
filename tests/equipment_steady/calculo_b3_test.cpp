#include "equipment_steady/calculo_b3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "services/core/numeros.h"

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

// The cases the window's description names, one row each: what the code
// gives, as text, against what the user must see or what the rule must pick.
struct CasoB3 {
  const char* nombre;
  std::function<QString()> obtenido;
  QString esperado;
};

QString Num(double v) {
  return QString::number(v, 'g', 12);
}

double T1ConHiCero() {
  CalculosEquipos clc = Motor(150, 20);
  return CalcularPerfilB3(clc, Capas(0.04, 0.03)).T1;
}

// Rock wool in two layers of 40 and 30 mm behind an inner film of
// 3 W/(m²·K), fluid at 612 ºC, air at 30 ºC, a polished cladding. The inner
// face lies 0.006 ºC below 444.5 ºC once settled to 0.001 ºC; a looser
// settling leaves it on the other side.
QString PerfilConHiSupuesto() {
  CalculosEquipos clc = Motor(612, 30, 3, 0.05);
  EntradaB3 e = Capas(0.04, 0.03);
  e.A1 = kA;
  e.B1 = kB;
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  if (!p.Exito()) return "fallo";
  return TextoTemperaturaB3(p.T1) + "/" + TextoTemperaturaB3(p.T2) + "/" + TextoTemperaturaB3(p.T3);
}

// Two layers outdoors behind an inner film of 7.5 W/(m²·K), fluid at 616 ºC:
// with the inner face settled to 0.001 ºC the interface lies 0.0006 ºC below
// 316.5 ºC; settled only to the profile's 0.1 ºC it comes out above, 317 ºC.
QString PerfilQueLaCaraInteriorDecide() {
  CalculosEquipos clc =
      Motor(615.98890297213256, 23.789809316710148, 7.5164364116142863, 0.43745225747828725);
  clc.Altura = 14.375580111860636;
  clc.Orientacion = 0;
  clc.Situacion = 1;
  clc.Velocidad = 7.2263569446359694;
  EntradaB3 e = Capas(0.066585589972173773, 0.044200681524187317);
  e.A1 = 0.4278;
  e.B1 = 8.399e-9;
  e.A2 = 0.2744;
  e.B2 = 2.224e-7;
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  if (!p.Exito()) return "fallo";
  return TextoTemperaturaB3(p.T1) + "/" + TextoTemperaturaB3(p.T2) + "/" + TextoTemperaturaB3(p.T3);
}

TEST(PerfilB3, CasosDeLaVentana) {
  const ConfiguracionRegional anterior = EstablecerRegional({});  // "," and "."
  const CarasB3 nada;
  const CarasB3 calculadas{20.0, 5.0};
  const CarasB3 interfaseACero{0.0, -12.0};  // a cold fluid's interface at exactly 0 ºC
  const CasoB3 casos[] = {
      // A profile of 95.6 / 47.2 / 31.7 ºC shows whole degrees.
      {"interior", [] { return TextoTemperaturaB3(95.6); }, "96 ºC "},
      {"interfase", [] { return TextoTemperaturaB3(47.2); }, "47 ºC "},
      {"exterior", [] { return TextoTemperaturaB3(31.7); }, "32 ºC "},
      {"bajo cero", [] { return TextoTemperaturaB3(-4.6); }, "-5 ºC "},
      {"millares", [] { return TextoTemperaturaB3(1234.4); }, "1.234 ºC "},
      {"no finito", [] { return TextoTemperaturaB3(NAN); }, " -- "},
      // Inner resistance neglected: the inner surface is the fluid.
      {"hi 0: T1 = TI", [] { return Num(T1ConHiCero()); }, "150"},
      {"hi 3: la cara interior asentada", PerfilConHiSupuesto, "444 ºC /300 ºC /97 ºC "},
      {"hi 7,5: la interfase junto a medio grado", PerfilQueLaCaraInteriorDecide,
       "559 ºC /316 ºC /46 ºC "},
      // One layer before any calculation: the air when above 0, else 60.
      {"una capa 200/20", [&] { return Num(TemperaturaLanda1B3(200, 20, 0, nada)); }, "20"},
      {"una capa 200/-5", [&] { return Num(TemperaturaLanda1B3(200, -5, 0, nada)); }, "60"},
      {"una capa -20/20", [&] { return Num(TemperaturaLanda1B3(-20, 20, 0, nada)); }, "60"},
      {"una capa calculada", [&] { return Num(TemperaturaLanda1B3(200, 20, 0, calculadas)); }, "5"},
      // Two layers before any calculation: layer 1 at the mean, layer 2 at the air.
      {"dos capas λ1", [&] { return Num(TemperaturaLanda1B3(200, 20, 40, nada)); }, "110"},
      {"dos capas λ2", [&] { return Num(TemperaturaLanda2B3(200, 20, nada)); }, "20"},
      {"dos capas -20/20 λ1", [&] { return Num(TemperaturaLanda1B3(-20, 20, 40, nada)); }, "60"},
      {"dos capas -20/20 λ2", [&] { return Num(TemperaturaLanda2B3(-20, 20, nada)); }, "60"},
      {"dos capas calculadas λ1", [&] { return Num(TemperaturaLanda1B3(200, 20, 40, calculadas)); },
       "20"},
      {"dos capas calculadas λ2", [&] { return Num(TemperaturaLanda2B3(200, 20, calculadas)); },
       "5"},
      // An interface computed at 0 ºC is an answer, not "nothing yet".
      {"interfase a 0 ºC", [&] { return Num(TemperaturaLanda1B3(-30, 20, 40, interfaseACero)); },
       "0"},
      // The label: the plain conductivity at the mean of TI and the face.
      {"etiqueta", [] { return TextoLandaB3(kA, kB, 200, 20); },
       " = " +
           QString::number(
               kA * std::pow(273.15 + 110, 0.81) / 1000 + kB * std::pow(273.15 + 110, 3) / 1000,
               'f', 3)
               .replace('.', ',') +
           " W/(m·K) para una temperatura superficial de 20 ºC"},
  };
  for (const CasoB3& c : casos) EXPECT_EQ(c.obtenido(), c.esperado) << c.nombre;
  EstablecerRegional(anterior);
}

// The whole calculation from the inputs as the window reads them.
TEST(PerfilB3, DesdeLasEntradasDeLaVentana) {
  DatosB3 d;
  d.Pared.TemperaturaI = 300;
  d.Pared.TemperaturaA = 15;
  d.Pared.Exterior = true;
  d.Pared.Velocidad = 0.5;  // loaded as 2 m/s outdoors
  d.Pared.Vertical = false;
  d.Pared.Lado1 = 3;
  d.Pared.Lado2 = 1;
  d.Pared.HiSupuesto = true;
  d.Pared.Hi = 80;
  d.Pared.Epsilon = 0.9;
  d.Pared.A = kASilicato;
  d.Pared.B = kBSilicato;
  d.Espesor1 = 40;
  d.Espesor2 = 30;
  d.A2 = kA;
  d.B2 = kB;
  CalculosEquipos ventana;
  const PerfilB3 p = CalcularB3(ventana, d);

  CalculosEquipos clc = Motor(300, 15, 80);
  clc.Situacion = 1;
  clc.Velocidad = kVientoMinimoExterior;
  clc.Orientacion = 0;
  clc.Altura = 3;
  clc.Espesor(0.04);
  const PerfilB3 q = CalcularPerfilB3(clc, Capas(0.04, 0.03));
  ASSERT_TRUE(p.Exito() && q.Exito());
  EXPECT_EQ(p.T1, q.T1);
  EXPECT_EQ(p.T2, q.T2);
  EXPECT_EQ(p.T3, q.T3);

  // A negative second thickness is no second layer.
  d.Espesor2 = -5;
  CalculosEquipos otra;
  const PerfilB3 una = CalcularB3(otra, d);
  ASSERT_TRUE(una.Exito());
  EXPECT_EQ(una.Lambda2, 0);
}

// Colder fluid than air: heat flows inwards and the profile rises to the air.
TEST(PerfilB3, FluidoFrioPerfilCreciente) {
  CalculosEquipos clc = Motor(-20, 30, 40);
  const EntradaB3 e = Capas(0.03, 0.05);
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  ASSERT_TRUE(p.Exito());
  EXPECT_LT(p.Flujo, 0);
  EXPECT_LT(-20, p.T1);
  EXPECT_LT(p.T1, p.T2);
  EXPECT_LT(p.T2, p.T3);
  EXPECT_LT(p.T3, 30);
  FlujoContinuo(clc, e, p);
}

// A product whose law gives no conductivity at these temperatures is named,
// not iterated into a profile.
TEST(PerfilB3, ConductividadNula) {
  CalculosEquipos clc = Motor(200, 20);
  EntradaB3 e = Capas(0.05, 0.04);
  e.A2 = 0;
  e.B2 = 0;
  const PerfilB3 p = CalcularPerfilB3(clc, e);
  EXPECT_FALSE(p.Exito());
}

}  // namespace
