#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "equipment_transient/calculo_b6.h"
#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/calculo_b8.h"
#include "services/core/numeros.h"
#include "tests/equipment_transient/support_vasija.h"

namespace {

using namespace prueba_vasija;

EntradaB7 EntradaSiete(Vasija v) {
  EntradaB7 e = Agua<EntradaB7>(v);
  e.Tiempo = 10;
  e.Caida = 10;
  return e;
}

Vasija Esfera(double D) {
  Vasija v;
  v.forma = Forma::Esfera;
  v.Diametro = D;
  return v;
}

Vasija Cilindro(double D, double H, bool vertical = true, bool base = false) {
  Vasija v;
  v.forma = Forma::Cilindro;
  v.Diametro = D;
  v.Altura = H;
  v.Vertical = vertical;
  v.Base = base;
  return v;
}

// The 1 x 1 x 1 m prism on the floor with 50 mm, cooling from 20 ºC to 0 ºC in
// air at -10 ºC, with 0.05 W/(m·K) for a surface at 0 ºC.
EntradaB8 EntradaOcho() {
  EntradaB8 e;
  e.vasija = Prisma(1, 1, 1, true);
  e.Espesor = 50;
  e.TemperaturaI = 20;
  e.TemperaturaC = 0;
  e.TemperaturaA = -10;
  e.Densidad = 1000;
  e.Calor = 4.32;
  e.DensidadSolida = 900;
  e.Latente = 320;
  e.Porcentaje = 30;
  e.A = CoeficienteA(0.05, 10);
  e.B = 0;
  return e;
}

ResultadoTiemposB8 Ocho(int fila, double porcentaje = 0, EntradaB8 e = EntradaOcho()) {
  CalculosEquipos clc;
  return CalcularTiemposB8(clc, e, fila, porcentaje, nullptr);
}

// What a B7 row's label shows, or the message of a row that fails.
QString Siete(const EntradaB7& e, int fila = 0, double porcentaje = 0) {
  CalculosEquipos clc;
  const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, fila, porcentaje, nullptr);
  if (r.Exito()) return TextoEspesorB7(r.EspesorEstandar);
  return "fallo: " + (r.Fallo == FalloFila::SinSolucion ? kTextoSinSolucion : r.Mensaje);
}

// Water cooling by 3 ºC in 1 h in a vertical cylinder 1 m across and 2 m
// high: the surface search ends in a two-value cycle around 74 ºC, which
// bisection settles (and the 60 ºC rule then leaves 0.09 mm).
EntradaB7 SieteQueCicla() {
  EntradaB7 e = EntradaSiete(Cilindro(1, 2));
  e.Caida = 3;
  e.Tiempo = 1;
  return e;
}

// A fluid at 390 ºC outdoors in the free 1 x 2 x 3 m prism: with the user's
// 75 % the substitution still wanders after its passes and the search ends
// by bisection from just above the ambient, where the prism has a coefficient.
EntradaB7 SieteSinAsentar() {
  EntradaB7 e = EntradaSiete(Prisma(1, 2, 3));
  e.TemperaturaI = 390;
  e.Exterior = true;
  e.Tiempo = 1;
  return e;
}

// Water at 310 ºC indoors in the free 1 x 2 x 3 m prism, 100 ºC in 10 h, air at
// -10 ºC: with the user's 85 % the substitution wanders and the bracketing
// search must not take the bare vessel's first probe near the ambient for an
// answer (the row once showed 0 mm beside row 1's 10 mm).
EntradaB7 SieteConPerdidasGrandes() {
  EntradaB7 e = EntradaSiete(Prisma(1, 2, 3));
  e.TemperaturaI = 310;
  e.TemperaturaA = -10;
  e.Caida = 100;
  return e;
}

// The free prism with "Suponer hi =" 1.7 W/(m²·K), 1 ºC in 10 h: the inner
// film takes 80 mm down to 60 mm.
EntradaB7 SieteConHi() {
  EntradaB7 e = EntradaSiete(Prisma(1, 2, 3));
  e.Caida = 1;
  e.Hi = 1.7;
  return e;
}

// A vessel and its fluid as the sweeps draw them: every input of the row.
struct FilaB7 {
  Vasija v;
  double hi, epsilon, A, B, ti, ta, densidad, calor;
  bool exterior;
  double viento, caida, horas;
  EntradaB7 Entrada() const {
    EntradaB7 e;
    e.vasija = v;
    e.Hi = hi;
    e.Epsilon = epsilon;
    e.A = A;
    e.B = B;
    e.TemperaturaI = ti;
    e.TemperaturaA = ta;
    e.Densidad = densidad;
    e.Calor = calor;
    e.Exterior = exterior;
    e.Velocidad = viento;
    e.Caida = caida;
    e.Tiempo = horas;
    return e;
  }
};

// The free prism whose search settles at 243,8 ºC with 74,47 mm: at 60 ºC
// the thickness is worked out once more for the U of that thickness's area
// (61,39 mm), not solved for an area of its own (a thinner layer).
const FilaB7 kPrismaA60{Prisma(0.82072321187060038, 0.22073558865154799, 0.60356144130922063),
                        1345.1487039404171,
                        0.53732699459461064,
                        0.05,
                        1e-6,
                        800,
                        11.917874674481236,
                        13341.842025753906,
                        7.5898602897095193,
                        true,
                        0.46508233053061648,
                        664.52227989276309,
                        342.88960128433678};
// A sphere whose conductance only a surface up to some 26 ºC lets a thickness
// meet, which then puts the surface some 71 ºC hotter: no surface and
// thickness agree, however close the search comes to that edge.
const FilaB7 kEsferaSinBalance{Esfera(1.4294914612049228),
                               0,
                               0.034984773960195406,
                               0.05,
                               1e-6,
                               716.88867339660112,
                               15.450615843767494,
                               14768.291878985607,
                               8.8573569681719118,
                               false,
                               1.8270961660085219,
                               397.19507029440354,
                               4820.8200092833922};
// A sphere whose search passes through a surface where the bare vessel would
// do, and settles at 24,65 ºC with 0,228 mm.
const FilaB7 kEsferaDePaso{Esfera(6.3845459563963898),
                           43.838503524905001,
                           0.66110264932541318,
                           0.3753,
                           -1.411e-8,
                           34.649482417604268,
                           -13.709453235024256,
                           45.773961730010527,
                           7.175042734781349,
                           false,
                           0.19787844652514927,
                           5.6201588405487684,
                           1.6562908753020862};
// A prism the bare vessel lets cool 599 ºC against 465,7 allowed, whose
// conductance no thickness gives at any surface above 19,5 ºC: the bare
// vessel at the search's first surface (60 ºC) is no answer.
const FilaB7 kPrismaSinEspesor{
    Prisma(0.28945380657756137, 0.16239401780050544, 0.39945906748037263, true),
    1489.362986573246,
    0.44738870580791762,
    0.2893,
    1.29e-7,
    729.0182209901559,
    18.369991469615542,
    1121.9860568705201,
    0.53539809208546285,
    false,
    32.311510668915197,
    465.67792459619233,
    1.9460569831753154};

// The worked cases of the calculations, each a figure against the one expected.
TEST(VasijasB7B8, CasosDeReferencia) {
  const ConfiguracionRegional antes = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  const double k = std::log(1.2) / 10;
  struct Caso {
    const char* nombre;
    std::function<double()> obtenido;
    double esperado;
    double tolerancia;
  };
  const Caso cifras[] = {
      {"B7 k from TI 80, TA 20, drop 10 in 10 h",
       [] {
         const EntradaB7 e = EntradaSiete(Esfera(2));
         return ConductanciaRequerida(e) * 3.6 / (1000 * e.vasija.Volumen() * 4.18);
       },
       k, 1e-12},
      {"sphere D 2: V", [] { return Esfera(2).Volumen(); }, 4.19, 0.005},
      {"sphere D 2 with 50 mm: A", [] { return AreaVasija(Esfera(2), 0.05); }, 13.9, 0.05},
      {"sphere D 2 with 50 mm: U",
       [] { return ConductanciaRequerida(EntradaSiete(Esfera(2))) / AreaVasija(Esfera(2), 0.05); },
       6.4, 0.05},
      {"free prism 1 x 2 x 3 with 50 mm: A", [] { return AreaVasija(Prisma(1, 2, 3), 0.05); }, 23.2,
       1e-12},
      {"B8 prism: A", [] { return Ocho(0).AreaIntercambio; }, 6, 1e-12},
      {"B8 prism: q", [] { return Ocho(0).Flujo; }, 10, 1e-9},
      {"B8 prism: cooling", [] { return Ocho(0).HorasEnfriamiento; }, 400, 1e-6},
      {"B8 prism: freezing", [] { return Ocho(0).HorasCongelacion; }, 400, 1e-6},
      {"B8 prism row 2", [] { return Ocho(1).HorasEnfriamiento; }, 400 / (1 + 0.000558 * 20), 1e-6},
      {"B8 prism row 3 at 25 %", [] { return Ocho(2, 25).HorasEnfriamiento; }, 320, 1e-6},
      {"B8 cylinder 2 x 3: V on the inner diameter",
       [] {
         EntradaB8 e = EntradaOcho();
         e.vasija = Cilindro(2, 3);
         return Ocho(0, 0, e).Volumen;
       },
       3 * kPi, 1e-9},
      // A ticked base counts one end face whatever the orientation.
      {"B8 horizontal cylinder 2 x 3 on the floor with 50 mm: A",
       [] {
         EntradaB8 e = EntradaOcho();
         e.vasija = Cilindro(2, 3, false, true);
         return Ocho(0, 0, e).AreaIntercambio;
       },
       kPi * 2.1 * 3 + kPi * 2.1 * 2.1 / 4, 1e-9},
      {"B8 horizontal cylinder 2 x 3: cooling on the floor against clear of it",
       [] {
         EntradaB8 e = EntradaOcho();
         e.vasija = Cilindro(2, 3, false, true);
         const double suelo = Ocho(0, 0, e).HorasEnfriamiento;
         e.vasija.Base = false;
         return suelo / Ocho(0, 0, e).HorasEnfriamiento;
       },
       (kPi * 2.1 * 3 + kPi * 2.1 * 2.1 / 2) / (kPi * 2.1 * 3 + kPi * 2.1 * 2.1 / 4), 1e-9},
      {"B7 horizontal cylinder 2 x 3 on the floor: A at its thickness",
       [] {
         const EntradaB7 e = EntradaSiete(Cilindro(2, 3, false, true));
         CalculosEquipos clc;
         const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
         const double De = 2 + 2 * r.Espesor;
         return r.Estado.AreaIntercambio / (kPi * De * 3 + kPi * De * De / 4);
       },
       1, 1e-9},
      {"B8 sphere 2 with 100 mm: A",
       [] {
         EntradaB8 e = EntradaOcho();
         e.vasija = Esfera(2);
         e.Espesor = 100;
         return Ocho(0, 0, e).AreaIntercambio;
       },
       kPi * 2.2 * 2.2, 1e-9},
      {"rounding 41.3 mm", [] { return double(modFunciones::RedondearEspesor(41.3, false, 30)); },
       50, 0},
      {"rounding 40 mm", [] { return double(modFunciones::RedondearEspesor(40, false, 30)); }, 40,
       0},
  };
  for (const Caso& c : cifras) {
    SCOPED_TRACE(c.nombre);
    EXPECT_NEAR(c.obtenido(), c.esperado, c.tolerancia);
  }
  const std::pair<QString, QString> textos[] = {
      {TextoEspesorB7(1250), "1.250 mm "},
      {TextoEspesorB7(0), "0 mm "},
      {TextoHorasB8(Ocho(0).HorasEnfriamiento), "400, h "},
      {TextoHorasB8(Ocho(0).HorasEnfriamiento + Ocho(0).HorasCongelacion), "800, h "},
      {Siete(SieteQueCicla()), "10 mm "},
      {Siete(SieteSinAsentar(), 2, 75), "10 mm "},
      {Siete(SieteConHi()), "60 mm "},
      {Siete(SieteConPerdidasGrandes(), 2, 85), "10 mm "},
      {Siete(kPrismaA60.Entrada(), 1), "70 mm "},
      {Siete(kEsferaSinBalance.Entrada()), "fallo: " + kTextoSinSolucion},
      {Siete(kEsferaDePaso.Entrada()), "10 mm "},
      {Siete(kPrismaSinEspesor.Entrada()), "fallo: " + kTextoSinSolucion},
  };
  for (const auto& [obtenido, esperado] : textos)
    EXPECT_EQ(obtenido.toStdString(), esperado.toStdString());
  EstablecerRegional(antes);
}

// The thickness found gives the vessel exactly the conductance the drop asks
// for, at the coefficient of the settled surface (below 60 ºC, where no rule
// takes the surface elsewhere).
TEST(EspesorB7, EspesorContraLaConductancia) {
  int resueltas = 0;
  for (Forma f : {Forma::Prisma, Forma::Cilindro, Forma::Esfera}) {
    for (double caida : {2.0, 10.0, 30.0}) {
      for (bool exterior : {false, true}) {
        Vasija v = Prisma(1, 2, 3);
        v.forma = f;
        v.Diametro = 2;
        v.Vertical = true;
        EntradaB7 e = EntradaSiete(v);
        e.Caida = caida;
        e.Exterior = exterior;
        CalculosEquipos clc;
        const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
        SCOPED_TRACE(QString("forma %1 caida %2 exterior %3")
                         .arg(int(f))
                         .arg(caida)
                         .arg(exterior)
                         .toStdString());
        ASSERT_TRUE(r.Exito());
        EXPECT_LE(r.Estado.Pasadas, 200);
        if (r.Espesor == 0 || r.Estado.TemperaturaSuperficie == kSuperficieMaximaVasija) continue;
        ++resueltas;
        const double UA = AreaVasija(v, r.Espesor) / (1 / clc.He + r.Espesor / clc.Lambda);
        EXPECT_NEAR(UA, ConductanciaRequerida(e), 1e-6 * UA);
        // The pass that settled places the thickness where a search of its
        // own at that surface would.
        EXPECT_EQ(r.Espesor,
                  EspesorParaConductancia(v, ConductanciaRequerida(e), 1 / clc.He, clc.Lambda));
        EXPECT_EQ(r.EspesorEstandar, modFunciones::RedondearEspesor(r.Espesor * 1000, false, 30));
      }
    }
  }
  EXPECT_GT(resueltas, 10);
}

// B6, given B7's exact thickness, gives back the drop B7 was asked for. For
// the prism both take the same flat layer; for the cylinder and the sphere
// B7 takes the layer as flat over the outer area while B6 takes the curved
// shell, so there they agree only to within a few per cent (and B6 also
// counts what a base on the floor loses into it, which B7 leaves out).
TEST(EspesorB7, B6ConElEspesorExactoDaLaCaida) {
  struct Caso {
    Vasija v;
    double tolerancia;  // share of the drop
  } casos[] = {
      {Prisma(1, 2, 3), 1e-4},         {Prisma(4, 2, 1), 1e-4}, {Cilindro(2, 3), 0.03},
      {Cilindro(1.5, 4, false), 0.03}, {Esfera(2), 0.03},
  };
  for (const Caso& c : casos) {
    for (double caida : {3.0, 10.0}) {
      for (bool exterior : {false, true}) {
        SCOPED_TRACE(int(c.v.forma) * 100 + caida + exterior * 1000);
        EntradaB7 e = EntradaSiete(c.v);
        e.Caida = caida;
        e.Exterior = exterior;
        CalculosEquipos clc;
        const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
        ASSERT_TRUE(r.Exito());
        ASSERT_GT(r.Espesor, 0);
        EntradaB6 seis;
        static_cast<EntradaVasija&>(seis) = e;
        seis.Espesor = r.Espesor * 1000;
        seis.Tiempo = e.Tiempo;
        CalculosEquipos otro;
        const ResultadoCaida b6 = CalcularCaidaB6(otro, seis, 0, 0, nullptr);
        ASSERT_TRUE(b6.Exito());
        EXPECT_NEAR(b6.Caida, e.Caida, c.tolerancia * e.Caida);
      }
    }
  }
}

TEST(EspesorB7, BusquedasQueAcabanSinResultado) {
  // The bare vessel already keeps within the drop at its own surface: 0 mm.
  EntradaB7 rapida = EntradaSiete(Prisma(1, 2, 3));
  rapida.Caida = 50;
  rapida.Tiempo = 0.01;
  CalculosEquipos clc;
  ResultadoEspesorVasija r = CalcularEspesorB7(clc, rapida, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.Espesor, 0);
  EXPECT_EQ(r.EspesorEstandar, 0);
  EXPECT_LE(r.Estado.Pasadas, 3);

  // No thickness lets so little heat out of so small a vessel; nor one under
  // 10 m for a slightly larger loss (the root lies some 50 m out).
  EntradaB7 lenta = EntradaSiete(Prisma(1, 2, 1));
  lenta.TemperaturaI = 30;
  lenta.TemperaturaA = 0;
  lenta.Caida = 1;
  lenta.A = CoeficienteA(0.05, 45);
  lenta.B = 0;
  for (double horas : {100.0, 65.0}) {
    lenta.Tiempo = horas;
    r = CalcularEspesorB7(clc, lenta, 0, 0, nullptr);
    EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << horas;
  }
  lenta.Tiempo = 20;  // the same vessel with a reachable loss
  r = CalcularEspesorB7(clc, lenta, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_GT(r.Espesor, 0.1);
  EXPECT_LT(r.Espesor, 0.3);

  // The search starts at 60 ºC: air at 60 ºC leaves no coefficient there.
  EntradaB7 caliente = EntradaSiete(Prisma(1, 2, 3));
  caliente.TemperaturaA = 60;
  caliente.TemperaturaI = 90;
  r = CalcularEspesorB7(clc, caliente, 0, 0, nullptr);
  EXPECT_EQ(r.Fallo, FalloFila::Datos);
  EXPECT_EQ(r.Mensaje, kTextoTemperaturaNoValida);
  EXPECT_EQ(r.Titulo, kTituloErrorHe);
  EXPECT_EQ(r.Icono, kIconoError);

  // A search the caller stops fails without a message of its own.
  int pasadas = 0;
  r = CalcularEspesorB7(clc, EntradaSiete(Cilindro(2, 3)), 0, 0, nullptr,
                        [&] { return ++pasadas < 2; });
  EXPECT_EQ(r.Fallo, FalloFila::Motor);
  EXPECT_EQ(pasadas, 2);
}

// Just below the lowest conductance any thickness up to 10 m gives, none
// gives it; just above, one does, where the conductance is that. The
// sphere's and the cylinder's lowest points lie inside, the prism's at 10 m.
TEST(EspesorB7, ConductanciaJuntoASuMinimo) {
  struct Caso {
    Vasija v;
    double c, lambda;
  };
  for (const Caso& k :
       {Caso{Esfera(2), 0.1, 0.5}, Caso{Cilindro(2, 3), 0.1, 0.5},
        Caso{Cilindro(1, 3, false, true), 0.02, 2}, Caso{Prisma(1, 2, 3), 0.1, 0.05}}) {
    SCOPED_TRACE(int(k.v.forma));
    auto conductancia = [&](double e) { return AreaVasija(k.v, e) / (k.c + e / k.lambda); };
    double minimo = conductancia(0);
    for (int i = 1; i <= 100000; ++i) minimo = std::min(minimo, conductancia(i * 1e-4));
    EXPECT_FALSE(EspesorParaConductancia(k.v, minimo * (1 - 1e-5), k.c, k.lambda));
    const double K = minimo * (1 + 1e-5);
    const std::optional<double> e = EspesorParaConductancia(k.v, K, k.c, k.lambda);
    ASSERT_TRUE(e);
    EXPECT_NEAR(conductancia(*e), K, 1e-7 * K);
  }
}

struct LandaAnotada : EtiquetaLanda {
  QString texto;
  void EscribirLanda(const QString& t) override { texto = t; }
};

// Rows on one engine, as the window runs them, show what each row on its own
// shows, label included, also after an earlier calculation with other inputs.
TEST(EspesorB7, FilasDeUnMotorComoSolas) {
  EntradaB7 otra = EntradaSiete(Esfera(2));
  otra.TemperaturaI = 95;
  otra.A *= 1.1;
  otra.Caida = 4;
  CalculosEquipos juntas;
  for (const EntradaB7& e : {EntradaSiete(Esfera(2)), otra}) {
    for (int fila = 0; fila < 3; ++fila) {
      SCOPED_TRACE("TI " + std::to_string(e.TemperaturaI) + " fila " + std::to_string(fila));
      const double porcentaje = fila == 2 ? 20 : 0;
      LandaAnotada landaJuntas, landaSola;
      const ResultadoEspesorVasija r = CalcularEspesorB7(juntas, e, fila, porcentaje, &landaJuntas);
      CalculosEquipos clc;
      const ResultadoEspesorVasija sola = CalcularEspesorB7(clc, e, fila, porcentaje, &landaSola);
      ASSERT_TRUE(r.Exito() && sola.Exito());
      EXPECT_FALSE(landaSola.texto.isEmpty());
      EXPECT_EQ(landaJuntas.texto, landaSola.texto);
      EXPECT_EQ(juntas.Lambda, clc.Lambda);
      EXPECT_EQ(r.Estado.UA, sola.Estado.UA);
      EXPECT_EQ(r.EspesorEstandar, sola.EspesorEstandar);
      EXPECT_EQ(r.Espesor, sola.Espesor);
    }
  }
}

// Where a B7 pass gives its own surface back, by halving to 1e-10 ºC: the
// coefficient, the film resistance, the thickness for the conductance, the
// next surface, as a pass works them out.
double SuperficieDeB7(const EntradaB7& e, double lambda) {
  const double K = ConductanciaRequerida(e);
  auto g = [&](double T) {
    CalculosEquipos clc;
    CargarMotorVasija(clc, e);
    clc.TemperaturaSE(T);
    const double He = HeVasija(clc, e.vasija, nullptr).value();
    const double c = 1 / He + (e.Hi != 0 ? 1 / e.Hi : 0);
    const double espesor = EspesorParaConductancia(e.vasija, K, c, lambda).value();
    return e.TemperaturaA + (e.TemperaturaI - e.TemperaturaA) / ((c + espesor / lambda) * He) - T;
  };
  double bajo = e.TemperaturaA + 1, alto = kSuperficieMaximaVasija;
  EXPECT_GT(g(bajo), 0);
  EXPECT_LT(g(alto), 0);
  while (alto - bajo > 1e-10) {
    const double m = (bajo + alto) / 2;
    (g(m) > 0 ? bajo : alto) = m;
  }
  return (bajo + alto) / 2;
}

// A warm vessel's first row settles, in a few passes, on the surface whose
// pass gives itself back.
TEST(EspesorB7, AsientaDondeLaPasadaSeDevuelve) {
  struct Caso {
    const char* nombre;
    Vasija v;
    int pasadas;
  } casos[] = {
      {"prism", Prisma(1, 2, 3), 5},
      {"cylinder", Cilindro(2, 3), 4},
      {"sphere", Esfera(2), 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const EntradaB7 e = EntradaSiete(c.v);
    CalculosEquipos clc;
    const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
    ASSERT_TRUE(r.Exito());
    EXPECT_LE(r.Estado.Pasadas, c.pasadas);
    EXPECT_NEAR(r.Estado.TemperaturaSuperficie, SuperficieDeB7(e, clc.Lambda), 1e-5);
    EXPECT_GT(r.Espesor, 0);
  }

  // Where the bare vessel keeps within the drop at the surface it settles
  // at, its own (no insulation changes it), the row shows 0 mm.
  EntradaB7 cilindro;
  cilindro.vasija = Cilindro(9.1403141565694934, 0.92679621516029043, false, true);
  cilindro.Hi = 2261.4724263372082;
  cilindro.Epsilon = 0.26449538629004654;
  cilindro.A = 0.2332;
  cilindro.B = 5.15e-08;
  cilindro.TemperaturaI = 49.152126888433628;
  cilindro.TemperaturaA = -2.5046101503943738;
  cilindro.Densidad = 4521.8428066127653;
  cilindro.Calor = 1.8701822342490635;
  cilindro.Velocidad = 0.21797042022513233;
  cilindro.Caida = 43.687345716642753;
  cilindro.Tiempo = 461.81020985489744;
  CalculosEquipos clc;
  const ResultadoEspesorVasija r = CalcularEspesorB7(clc, cilindro, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(TextoEspesorB7(r.EspesorEstandar), QStringLiteral("0 mm "));
  const double T = r.Estado.TemperaturaSuperficie;
  const double c = 1 / clc.He + 1 / cilindro.Hi;
  const double desnudo =
      cilindro.TemperaturaA + (cilindro.TemperaturaI - cilindro.TemperaturaA) / (c * clc.He);
  EXPECT_NEAR(desnudo, T, 1e-5);
  EXPECT_LE(AreaVasija(cilindro.vasija, 0) / c, ConductanciaRequerida(cilindro));
}

TEST(EspesorB7, PorcentajeCeroIgualQueFilaUno) {
  const EntradaB7 e = EntradaSiete(Prisma(1, 2, 3));
  CalculosEquipos clc;
  const ResultadoEspesorVasija r1 = CalcularEspesorB7(clc, e, 0, 0, nullptr);
  const ResultadoEspesorVasija r3 = CalcularEspesorB7(clc, e, 2, 0, nullptr);
  const ResultadoEspesorVasija r3mas = CalcularEspesorB7(clc, e, 2, 50, nullptr);
  ASSERT_TRUE(r1.Exito() && r3.Exito() && r3mas.Exito());
  EXPECT_DOUBLE_EQ(r3.Espesor, r1.Espesor);
  // The percentage warms the surface, which changes He, not the conductance.
  EXPECT_GT(r3mas.Estado.TemperaturaSuperficie, r1.Estado.TemperaturaSuperficie);
  EXPECT_EQ(r3mas.Estado.UA, r1.Estado.UA);
}

TEST(TiemposB8, TemperaturasFueraDeOrden) {
  struct Caso {
    double TI, Tc, TA, porcentaje;
    FalloFila fallo;
  } casos[] = {
      {20, 0, 5, 30, FalloFila::Datos},       // the air between the two
      {20, 0, 0, 30, FalloFila::Datos},       // freezing at the air's temperature
      {-5, 0, -10, 0, FalloFila::Datos},      // warms to its freezing point: a negative time
      {20, 20, -10, 30, FalloFila::Ninguno},  // starts at its freezing point: 0 h of cooling
      {20, 0, -10, 30, FalloFila::Ninguno},
      {-5, 0, 10, 0, FalloFila::Ninguno},       // warms in warmer air: a positive time
      {-5, 0, 10, 30, FalloFila::SinSolucion},  // ... but would never freeze
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.TI * 1000 + c.Tc * 10 + c.TA);
    EntradaB8 e = EntradaOcho();
    e.TemperaturaI = c.TI;
    e.TemperaturaC = c.Tc;
    e.TemperaturaA = c.TA;
    e.Porcentaje = c.porcentaje;
    const ResultadoTiemposB8 r = Ocho(0, 0, e);
    EXPECT_EQ(r.Fallo, c.fallo);
    if (c.fallo == FalloFila::Datos) {
      EXPECT_EQ(r.Titulo, kTituloLogaritmoNoValido);
      EXPECT_EQ(r.Mensaje, kTextoSinSolucionB8);
    } else if (r.Exito()) {
      EXPECT_GE(r.HorasEnfriamiento, 0);
      EXPECT_GE(r.HorasCongelacion, 0);
    }
  }
}

// With the air at exactly 0 ºC the rows compute; the coefficient is taken at
// the surface the flux settles, and the conductivity still for 0 ºC.
TEST(TiemposB8, AmbienteACero) {
  EntradaB8 e = EntradaOcho();
  e.TemperaturaA = 0;
  e.TemperaturaC = 2;
  for (Forma f : {Forma::Prisma, Forma::Cilindro, Forma::Esfera}) {
    SCOPED_TRACE(int(f));
    e.vasija.forma = f;
    e.vasija.Diametro = 2;
    e.vasija.Altura = 1;
    CalculosEquipos clc;
    const ResultadoTiemposB8 r = CalcularTiemposB8(clc, e, 0, 0, nullptr);
    ASSERT_TRUE(r.Exito());
    EXPECT_GT(clc.He, 0);
    EXPECT_GT(r.TemperaturaSuperficie, 0);
    EXPECT_LT(r.TemperaturaSuperficie, 2);
    EXPECT_EQ(clc.TemperaturaSE(), 0);
    // The same liquid with the air a little colder takes a little longer.
    EntradaB8 otra = e;
    otra.TemperaturaA = -0.01;
    EXPECT_NEAR(Ocho(0, 0, otra).HorasEnfriamiento, r.HorasEnfriamiento,
                0.01 * r.HorasEnfriamiento);
  }
}

TEST(TiemposB8, MasEspesorTardaMas) {
  for (const Vasija& v : {Prisma(1, 1, 1, true), Prisma(2, 3, 1), Cilindro(2, 3), Esfera(2)}) {
    SCOPED_TRACE(int(v.forma));
    EntradaB8 e = EntradaOcho();
    e.vasija = v;
    double anterior = 0;
    for (double espesor : {10.0, 20.0, 50.0, 100.0, 300.0}) {
      e.Espesor = espesor;
      const ResultadoTiemposB8 r = Ocho(0, 0, e);
      ASSERT_TRUE(r.Exito());
      const double total = r.HorasEnfriamiento + r.HorasCongelacion;
      EXPECT_GT(total, anterior);
      anterior = total;
    }
  }
  EntradaB8 e = EntradaOcho();
  e.Espesor = 0;  // no insulation: no steady flux to speak of (the checks refuse it)
  EXPECT_EQ(Ocho(0, 0, e).Fallo, FalloFila::Ejecucion);
}

}  // namespace
