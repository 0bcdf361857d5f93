// B1, B2 and B4 as plain code: the reference cases, the physical properties of
// their answers, the surface-temperature search against an independent
// bisection, and the rows that must fail or warn instead of showing a
// misleading figure.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>

#include "equipment_steady/calculo_b1.h"
#include "equipment_steady/calculo_b2.h"
#include "equipment_steady/calculo_b4.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"

namespace {

// Rock wool: about 0.04 W/(m·K) at 100 ºC.
constexpr double kA = 0.2744;
constexpr double kB = 2.224e-7;

// A coefficient A (with B = 0) whose conductivity is lambda at the mean of
// the fluid temperature ti and 60 ºC, where B2 and B4 take it.
double AParaLambda(double lambda, double ti) {
  const double tm = (ti + 60) / 2 + 273.15;
  return lambda * 1000 / std::pow(tm, 0.81);
}

template <class E>
E Pared(double ti, double ta) {
  E e;
  e.TemperaturaI = ti;
  e.TemperaturaA = ta;
  e.Altura = 2;
  e.Epsilon = 0.9;
  e.A = kA;
  e.B = kB;
  return e;
}

// --------------------------------------------------------- reference cases

// The exact thickness of a row outdoors at each wind speed.
template <class E, class F>
std::vector<double> ExactosConViento(E e, F calcular, std::initializer_list<double> velocidades) {
  e.Exterior = true;
  std::vector<double> exactos;
  for (double v : velocidades) {
    e.Velocidad = v;
    CalculosEquipos clc;
    clc.Limpiar(false);
    const auto r = calcular(clc, e, false, nullptr);
    EXPECT_TRUE(r.Exito()) << v;
    exactos.push_back(r.Exacto);
  }
  return exactos;
}

QString Texto(double v) {
  return QString::number(v, 'g', 12);
}

// B4's flux through the wall at 200 ºC in air at 20 ºC with the thickness in mm.
double FlujoB4(double espesor, bool conAjuste) {
  auto e = Pared<EntradaB4>(200, 20);
  e.Espesor = espesor;
  CalculosEquipos clc;
  clc.Limpiar(false);
  return CalcularPerdidasB4(clc, e, conAjuste, nullptr).Flujo;
}

// One reference case: what the code gives and what is expected, both as
// text, and where the expected figure comes from.
struct CasoDeReferencia {
  const char* nombre;
  const char* origen;
  std::function<std::pair<QString, QString>()> obtenido_y_esperado;
};

const CasoDeReferencia kCasosDeReferencia[] = {
    // B1: TI 200, TA 20, TSE 50, He 10, inner film neglected, lambda 0.05: 25 mm, shown as 30 mm.
    {"B1_espesor_exacto", "by hand: (180 / (30 x 10) - 1/10) x 0.05 m",
     [] {
       return std::pair{Texto(EspesorExactoB1(200, 20, 50, 10, 0, 0.05)), Texto(25)};
     }},
    {"B1_espesor_mostrado", "the rounding up to the next 10 mm",
     [] {
       const EspesorEquipo r = RedondearEspesorEquipo(EspesorExactoB1(200, 20, 50, 10, 0, 0.05));
       return std::pair{TextoEspesorEquipo(r.Redondeado), QString("30 mm ")};
     }},
    // B1: a required surface at the fluid's own temperature, hi neglected:
    // Rtot is 1/He exactly, so exactly 0 mm, not 10 mm of rounding.
    {"B1_superficie_a_la_del_fluido", "by hand: the resistance is 1/He alone, so no insulation",
     [] {
       auto e = Pared<EntradaB1>(323.01152819859357, 15.133519221600501);
       e.TemperaturaSE = e.TemperaturaI;
       e.Exterior = true;
       e.Velocidad = 1.7227758201232868;
       e.Altura = 6.8270340905019742;
       e.Epsilon = 0.1010715114289714;
       e.A = 0.2893;
       e.B = 1.29e-7;
       CalculosEquipos clc;
       clc.Limpiar(false);
       const ResultadoEspesorEquipo r = CalcularEspesorB1(clc, e, true, nullptr);
       return std::pair{Texto(r.Exacto) + " " + TextoEspesorEquipo(r.Espesor.Redondeado),
                        QString("0 0 mm ")};
     }},
    // B1: a horizontal wall with sides 3 and 5 m takes 5 m as its height.
    {"B1_lados_3_y_5", "the window's rule: the larger side",
     [] {
       auto e = Pared<EntradaB1>(200, 20);
       e.Vertical = false;
       e.Altura = 7;  // ignored for a horizontal wall
       e.Lado1 = 3;
       e.Lado2 = 5;
       e.TemperaturaSE = 50;
       CalculosEquipos clc;
       clc.Limpiar(false);
       const bool bien = CalcularEspesorB1(clc, e, false, nullptr).Exito();
       return std::pair{Texto(clc.Altura) + (bien ? "" : " fallo"), Texto(5)};
     }},
    // B1: outdoors, a wind of 0 or 1.5 m/s counts as 2 m/s.
    {"B1_viento_flojo", "the engine's rule: at least 2 m/s outdoors",
     [] {
       auto e = Pared<EntradaB1>(200, 20);
       e.TemperaturaSE = 40;
       const std::vector<double> x = ExactosConViento(e, CalcularEspesorB1, {0.0, 1.5, 2.0});
       return std::pair{Texto(x[0]) + " " + Texto(x[1]), Texto(x[2]) + " " + Texto(x[2])};
     }},
    // B2: "Sí" with 20 % of 100 W/m² sizes the wall for 80 W/m².
    {"B2_si_20_de_100", "by hand: 100 W/m² less 20 %",
     [] {
       auto e = Pared<EntradaB2>(200, 20);
       e.Perdidas = 100;
       e.IncluyenPerdidas = true;
       e.PorcentajeUsuario = 20;
       CalculosEquipos clc;
       clc.Limpiar(false);
       clc.z = 20;
       const double incluidas = CalcularEspesorB2(clc, e, false, nullptr).Exacto;
       e.IncluyenPerdidas = false;
       e.Perdidas = 80;
       clc.Limpiar(false);
       const double ochenta = CalcularEspesorB2(clc, e, false, nullptr).Exacto;
       return std::pair{QString::number(incluidas, 'f', 6), QString::number(ochenta, 'f', 6)};
     }},
    // B2: with the user's losses included both rows give the same thickness.
    {"B2_si_filas_iguales", "the window's rule: no allowance with the user's losses included",
     [] {
       auto e = Pared<EntradaB2>(200, 20);
       e.Perdidas = 100;
       e.IncluyenPerdidas = true;
       e.PorcentajeUsuario = 20;
       CalculosEquipos clc;
       clc.Limpiar(false);
       const double fila1 = CalcularEspesorB2(clc, e, false, nullptr).Exacto;
       const double fila2 = CalcularEspesorB2(clc, e, true, nullptr).Exacto;
       return std::pair{Texto(fila1), Texto(fila2)};
     }},
    // B2: outdoors, a wind of 0, 1 or 2.5 m/s gives the same result.
    {"B2_viento_0_1_2_5", "the window's rule: at least 2.5 m/s",
     [] {
       auto e = Pared<EntradaB2>(200, 20);
       e.Perdidas = 150;
       const std::vector<double> x =
           ExactosConViento(e,
                            [](CalculosEquipos& c, const EntradaB2& en, bool ajuste,
                               EtiquetaLanda* l) { return CalcularEspesorB2(c, en, ajuste, l); },
                            {0.0, 1.0, 2.5});
       return std::pair{Texto(x[0]) + " " + Texto(x[1]), Texto(x[2]) + " " + Texto(x[2])};
     }},
    // B4: a bare wall with hi neglected settles at the fluid's 200 ºC and is
    // reported with its coefficient there; the one at 60 ºC (some 2.200 W/m²)
    // belongs to an insulated surface only.
    {"B4_pared_desnuda_a_200", "by hand: (hr 12.115 + hcv 1.74 x 180^(1/3)) x 180 K",
     [] {
       const double flujo = FlujoB4(0, false);
       const ConfiguracionRegional antes = EstablecerRegional({});
       const QString texto = TextoFlujoEquipo(flujo);
       EstablecerRegional(antes);
       return std::pair{texto, QString("3.949 W/m²")};
     }},
    // B4: a thin layer on a low wall, indoors with a weak inner film: the
    // surface search stops only within 0.00001 ºC, and a looser stop (0.001 ºC)
    // leaves this row's surface far enough off to show 414 W/m².
    {"B4_busqueda_hasta_la_cienmilesima", "the stop of the surface search: 0.00001 ºC",
     [] {
       auto e = Pared<EntradaB4>(169.84724074595047, -17.822689986828834);
       e.Velocidad = 0.64364971809372584;
       e.Altura = 0.52643825264762878;
       e.Lado1 = 7.5631206922563212;
       e.Lado2 = 0.036421255435566804;
       e.HiSupuesto = true;
       e.Hi = 5.7920523920294169;
       e.Epsilon = 0.17177017197740982;
       e.A = 0.3753;
       e.B = -1.411e-08;
       e.Espesor = 4.8379689649815267;
       CalculosEquipos clc;
       clc.Limpiar(false);
       const double flujo = CalcularPerdidasB4(clc, e, true, nullptr).Flujo;
       const ConfiguracionRegional antes = EstablecerRegional({});
       const QString texto = TextoFlujoEquipo(flujo);
       EstablecerRegional(antes);
       return std::pair{texto, QString("478 W/m²")};
     }},
    // B4: outdoors, a wind of 0 or 1.5 m/s counts as 2 m/s, as the wall is loaded.
    {"B4_viento_flojo", "the wall's load: at least 2 m/s outdoors",
     [] {
       QStringList flujos;
       for (double v : {0.0, 1.5, 2.0}) {
         auto e = Pared<EntradaB4>(200, 20);
         e.Espesor = 50;
         e.Exterior = true;
         e.Velocidad = v;
         CalculosEquipos clc;
         clc.Limpiar(false);
         flujos << Texto(CalcularPerdidasB4(clc, e, false, nullptr).Flujo);
       }
       return std::pair{flujos[0] + " " + flujos[1], flujos[2] + " " + flujos[2]};
     }},
    // B4: at 25 % the user's row is row 2 times 1.25.
    {"B4_fila3_al_25", "by hand: row 2 x (100 + 25) / 100",
     [] {
       const double fila2 = FlujoB4(50, true);
       return std::pair{Texto(FlujoUsuarioB4(fila2, 25).Flujo), Texto(fila2 * 1.25)};
     }},
};

class CasosDeReferencia : public testing::TestWithParam<CasoDeReferencia> {};

TEST_P(CasosDeReferencia, DanLaCifraEsperada) {
  const auto [obtenido, esperado] = GetParam().obtenido_y_esperado();
  EXPECT_EQ(obtenido, esperado) << GetParam().origen;
}

INSTANTIATE_TEST_SUITE_P(Paredes, CasosDeReferencia, testing::ValuesIn(kCasosDeReferencia),
                         [](const auto& i) { return std::string(i.param.nombre); });

// "No" leaves no percentage in the engine to be saved; "Sí" keeps it.
TEST(PorcentajeB2, SoloSeGuardaConSi) {
  auto e = Pared<EntradaB2>(200, 20);
  e.Perdidas = 100;
  CalculosEquipos clc;
  clc.Limpiar(false);
  clc.z = 20;
  e.IncluyenPerdidas = true;
  e.PorcentajeUsuario = 20;
  ASSERT_TRUE(CalcularEspesorB2(clc, e, false, nullptr).Exito());
  EXPECT_EQ(clc.z, 20);
  e.IncluyenPerdidas = false;
  ASSERT_TRUE(CalcularEspesorB2(clc, e, false, nullptr).Exito());
  EXPECT_EQ(clc.z, 0);
}

// ------------------------------------------------------------ properties

TEST(PropiedadesB1, ElEspesorExactoDevuelveLaTemperaturaPedida) {
  for (bool hi : {false, true})
    for (bool exterior : {false, true})
      for (double ti : {80.0, 200.0, 450.0})
        for (double tse : {30.0, 45.0, 60.0}) {
          auto e = Pared<EntradaB1>(ti, 20);
          e.Exterior = exterior;
          e.Velocidad = 4;
          e.HiSupuesto = hi;
          e.Hi = 50;
          e.TemperaturaSE = tse;
          CalculosEquipos clc;
          clc.Limpiar(false);
          const ResultadoEspesorEquipo r = CalcularEspesorB1(clc, e, false, nullptr);
          ASSERT_TRUE(r.Exito());
          // The flux through the wall leaves the surface at the required temperature.
          const double q =
              (ti - 20) / (r.Exacto / 1000 / r.Lambda + 1 / r.He + (hi ? 1.0 / 50 : 0));
          EXPECT_NEAR(20 + q / r.He, tse, 1e-9) << ti << " " << tse;
          EXPECT_GE(r.Espesor.Redondeado, r.Exacto);
          EXPECT_LT(r.Espesor.Redondeado - r.Exacto, 10);
        }
}

TEST(PropiedadesB4, ElFlujoCumpleElBalanceDeLaPared) {
  for (double ti : {-15.0, 40.0, 120.0, 300.0})
    for (double mm : {0.0, 20.0, 80.0})
      for (bool exterior : {false, true})
        for (bool hi : {false, true}) {
          auto e = Pared<EntradaB4>(ti, 15);
          e.Espesor = mm;
          e.Exterior = exterior;
          e.HiSupuesto = hi;
          e.Hi = 30;
          CalculosEquipos clc;
          clc.Limpiar(false);
          const ResultadoFlujoB4 r = CalcularPerdidasB4(clc, e, false, nullptr);
          ASSERT_TRUE(r.Exito());
          const double ts = r.TemperaturaSuperficie;
          if (ts > 60) continue;  // reported with the coefficient at 60 ºC
          const double pared = mm / 1000 / r.Lambda + (hi ? 1.0 / 30 : 0);
          EXPECT_NEAR(r.Flujo, r.He * (ts - 15), 1e-3 * (1 + std::fabs(r.Flujo)));
          if (pared > 0) {
            EXPECT_NEAR(r.Flujo, (ti - ts) / pared, 1e-3 * (1 + std::fabs(r.Flujo)));
          }
          EXPECT_TRUE(ti > 15 ? r.Flujo > 0 : r.Flujo < 0);
        }
}

TEST(PropiedadesB4, UnaParedMasGruesaPierdeMenos) {
  for (double ti : {-20.0, 90.0, 600.0}) {
    double anterior = INFINITY;
    for (double mm : {0.0, 10.0, 30.0, 60.0, 120.0, 500.0}) {
      auto e = Pared<EntradaB4>(ti, 20);
      e.Espesor = mm;
      CalculosEquipos clc;
      clc.Limpiar(false);
      const ResultadoFlujoB4 r = CalcularPerdidasB4(clc, e, false, nullptr);
      ASSERT_TRUE(r.Exito());
      EXPECT_LT(std::fabs(r.Flujo), anterior) << ti << " " << mm;
      anterior = std::fabs(r.Flujo);
    }
  }
}

// ------------------------------------------------------------ the search

// The surface temperature at which one pass gives back what it started
// from, by plain bisection over a wide interval: a reference that shares
// nothing with the solver.
template <class Pasar>
std::optional<double> Biseccion(Pasar pasar, double a, double b) {
  auto g = [&](double t) { return pasar(t) - t; };
  double ga = g(a);
  if ((ga > 0) == (g(b) > 0)) return std::nullopt;
  for (int i = 0; i < 200 && std::fabs(b - a) > 1e-9; ++i) {
    const double m = (a + b) / 2;
    const double gm = g(m);
    if ((gm > 0) == (ga > 0)) {
      a = m;
      ga = gm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

double PasoB2(const EntradaB2& e, double t) {
  CalculosEquipos clc;
  clc.Limpiar(false);
  CargarPared(clc, e, VelocidadB2(e.Velocidad));
  clc.Epsilon(e.Epsilon);
  clc.TemperaturaSE(t);
  return e.TemperaturaA + PerdidasRequeridasB2(e) / clc.CalcularHe();
}

double PasoB4(const EntradaB4& e, double lambda, double t) {
  CalculosEquipos clc;
  clc.Limpiar(false);
  CargarPared(clc, e, e.Velocidad);
  clc.Epsilon(e.Epsilon);
  clc.TemperaturaSE(t);
  const double he = clc.CalcularHe();
  const double q = (e.TemperaturaI - e.TemperaturaA) /
                   (e.Espesor / 1000 / lambda + ResistenciaInterior(e) + 1 / he);
  return e.TemperaturaA + q / he;
}

struct CasoB2 {
  double ti, ta, q;
  bool exterior;
};

TEST(BusquedaB2, CoincideConLaBiseccion) {
  std::vector<CasoB2> casos = {
      {200, 20, 20000, false},  // cycles between 1527 and 73 ºC by substitution
      {80, 20, 8, false},       // cycles by substitution
      {600, 20, 20000, false}, {150, 10, 300, false}, {150, 10, 300, true},
      {-10, 30, -40, false},   {5, 25, -3, false},    {700, -20, 45000, false},
  };
  for (double ti : {50.0, 250.0})
    for (double q : {2.0, 30.0, 400.0, 5000.0})
      for (bool ext : {false, true}) casos.push_back({ti, 20, q, ext});
  for (const CasoB2& k : casos) {
    auto e = Pared<EntradaB2>(k.ti, k.ta);
    e.Perdidas = k.q;
    e.Exterior = k.exterior;
    CalculosEquipos clc;
    clc.Limpiar(false);
    const ResultadoEspesorB2 r = CalcularEspesorB2(clc, e, false, nullptr);
    const double s = k.q > 0 ? 1 : -1;
    const std::optional<double> ref =
        Biseccion([&](double t) { return PasoB2(e, t); }, k.ta + s * 1e-6, k.ta + s * 5000);
    ASSERT_TRUE(ref) << k.ti << " " << k.q;
    ASSERT_TRUE(r.Exito()) << k.ti << " " << k.q;
    EXPECT_NEAR(r.TemperaturaSuperficie, *ref, 1e-3) << k.ti << " " << k.q;
  }
}

TEST(BusquedaB4, CoincideConLaBiseccion) {
  struct Caso {
    double ti, ta, mm, lambda;
    bool exterior, vertical;
  };
  std::vector<Caso> casos = {
      {30, 20, 100, 0.1, false, true},  // cycles by substitution
      {700, -20, 10, 0.05, false, false},
  };
  for (double ti : {-20.0, 25.0, 90.0, 400.0, 750.0})
    for (double mm : {0.0, 5.0, 50.0, 200.0})
      for (bool ext : {false, true}) casos.push_back({ti, 20, mm, 0.05, ext, true});
  for (const Caso& k : casos) {
    auto e = Pared<EntradaB4>(k.ti, k.ta);
    e.Espesor = k.mm;
    e.Exterior = k.exterior;
    e.Vertical = k.vertical;
    e.Lado1 = 2;
    e.A = AParaLambda(k.lambda, k.ti);
    e.B = 0;
    CalculosEquipos clc;
    clc.Limpiar(false);
    const ResultadoFlujoB4 r = CalcularPerdidasB4(clc, e, false, nullptr);
    ASSERT_TRUE(r.Exito()) << k.ti << " " << k.mm;
    EXPECT_NEAR(r.Lambda, k.lambda, 1e-12);
    const double s = k.ti > k.ta ? 1 : -1;
    const std::optional<double> ref =
        Biseccion([&](double t) { return PasoB4(e, k.lambda, t); }, k.ta + s * 1e-6, k.ti + s);
    ASSERT_TRUE(ref) << k.ti << " " << k.mm;
    EXPECT_NEAR(r.TemperaturaSuperficie, *ref, 1e-3) << k.ti << " " << k.mm;
  }
}

// ------------------------------------------------------------ rows that fail or warn

TEST(SinSolucion, B2SinTemperaturaPosibleNoDaResultado) {
  // Gains so large that the surface would have to be below absolute zero.
  auto e = Pared<EntradaB2>(-20, 50);
  e.Perdidas = -50000;
  CalculosEquipos clc;
  clc.Limpiar(false);
  const ResultadoEspesorB2 r = CalcularEspesorB2(clc, e, false, nullptr);
  EXPECT_EQ(r.Fallo, FalloFila::SinSolucion);
}

struct CasoFallo {
  const char* nombre;
  int calculo;  // 1, 2, 4
  double A, B, altura;
  FalloFila fallo;
  const char* control;
};

class PasosQueFallan : public testing::TestWithParam<CasoFallo> {};

// A step that cannot be worked out fails the row; never a 0 mm or 0 W/m² result.
TEST_P(PasosQueFallan, LaFilaFallaConMensaje) {
  const CasoFallo& k = GetParam();
  CalculosEquipos clc;
  clc.Limpiar(false);
  ResultadoFila r;
  switch (k.calculo) {
    case 1: {
      auto e = Pared<EntradaB1>(200, 20);
      e.TemperaturaSE = 50;
      e.A = k.A, e.B = k.B, e.Altura = k.altura;
      r = CalcularEspesorB1(clc, e, false, nullptr);
      break;
    }
    case 2: {
      auto e = Pared<EntradaB2>(200, 20);
      e.Perdidas = 100;
      e.A = k.A, e.B = k.B, e.Altura = k.altura;
      r = CalcularEspesorB2(clc, e, false, nullptr);
      break;
    }
    default: {
      auto e = Pared<EntradaB4>(200, 20);
      e.Espesor = 50;
      e.A = k.A, e.B = k.B, e.Altura = k.altura;
      r = CalcularPerdidasB4(clc, e, false, nullptr);
    }
  }
  EXPECT_EQ(r.Fallo, k.fallo);
  if (k.control) {
    EXPECT_EQ(r.Control, QString(k.control));
  }
  if (r.Fallo == FalloFila::Ejecucion) {
    EXPECT_FALSE(r.Descripcion.isEmpty());
  }
}

const CasoFallo kFallos[] = {
    {"B1_conductividad_0", 1, 0, 0, 2, FalloFila::Datos, "cboAislamiento"},
    {"B2_conductividad_0", 2, 0, 0, 2, FalloFila::Datos, "cboAislamiento"},
    {"B4_conductividad_0", 4, 0, 0, 2, FalloFila::Datos, "cboAislamiento"},
    {"B1_conductividad_negativa", 1, -1, 0, 2, FalloFila::Datos, "cboAislamiento"},
    {"B1_altura_0", 1, kA, kB, 0, FalloFila::Ejecucion, nullptr},
    {"B2_altura_0", 2, kA, kB, 0, FalloFila::Ejecucion, nullptr},
    {"B4_altura_0", 4, kA, kB, 0, FalloFila::Ejecucion, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Casos, PasosQueFallan, testing::ValuesIn(kFallos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(SinAislamiento, EspesorNegativoMuestraCeroYAvisa) {
  // B1: an assumed inner film and a required surface temperature near the fluid's.
  auto b1 = Pared<EntradaB1>(200, 20);
  b1.TemperaturaSE = 199;
  b1.HiSupuesto = true;
  b1.Hi = 10;
  CalculosEquipos clc;
  clc.Limpiar(false);
  const ResultadoEspesorEquipo r1 = CalcularEspesorB1(clc, b1, false, nullptr);
  ASSERT_TRUE(r1.Exito());
  EXPECT_LT(r1.Exacto, 0);
  EXPECT_EQ(r1.Espesor.Redondeado, 0);
  EXPECT_TRUE(r1.Espesor.SinAislamiento);
  EXPECT_EQ(clc.Espesor(), 0);

  // B2: the bare wall already loses less than what is required.
  auto b2 = Pared<EntradaB2>(60, 20);
  b2.Perdidas = 5000;
  clc.Limpiar(false);
  const ResultadoEspesorB2 r2 = CalcularEspesorB2(clc, b2, false, nullptr);
  ASSERT_TRUE(r2.Exito());
  EXPECT_LT(r2.Exacto, 0);
  EXPECT_EQ(r2.Espesor.Redondeado, 0);
  EXPECT_TRUE(r2.Espesor.SinAislamiento);

  // A thickness of exactly 0 (surface at the fluid temperature, films
  // neglected) is a plain 0 mm.
  auto b1cero = Pared<EntradaB1>(200, 20);
  b1cero.TemperaturaSE = 200;
  clc.Limpiar(false);
  const ResultadoEspesorEquipo r3 = CalcularEspesorB1(clc, b1cero, false, nullptr);
  ASSERT_TRUE(r3.Exito());
  EXPECT_EQ(r3.Espesor.Redondeado, 0);
  EXPECT_FALSE(r3.Espesor.SinAislamiento);
  EXPECT_EQ(TextoEspesorEquipo(0), QString("0 mm "));
}

TEST(TemperaturasIguales, B4SinDiferenciaNoPierdeNada) {
  for (double mm : {0.0, 50.0}) {
    auto e = Pared<EntradaB4>(20, 20);
    e.Espesor = mm;
    CalculosEquipos clc;
    clc.Limpiar(false);
    const ResultadoFlujoB4 r = CalcularPerdidasB4(clc, e, false, nullptr);
    ASSERT_TRUE(r.Exito());
    EXPECT_EQ(r.Flujo, 0);
    EXPECT_EQ(TextoFlujoEquipo(r.Flujo), QString("0 W/m²"));
  }
}

// Writes down what a row paints into the conductivity label.
class EtiquetaGrabada : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override { Textos << texto; }
  QStringList Textos;
};

TEST(TemperaturasIguales, B1SuperficieAlAmbienteNoTieneSolucion) {
  struct Caso {
    double ti;
    bool ajuste;
  };
  // A fluid warmer and one colder than the air, in both rows.
  for (const Caso& c : {Caso{300, false}, Caso{300, true}, Caso{-10, false}}) {
    auto e = Pared<EntradaB1>(c.ti, 20);
    e.TemperaturaSE = 20;
    CalculosEquipos clc;
    clc.Limpiar(false);
    EtiquetaGrabada landa;
    const ResultadoEspesorEquipo r = CalcularEspesorB1(clc, e, c.ajuste, &landa);
    EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << c.ti;
    // The conductivity line names the surface temperature typed, not a nudged one.
    ASSERT_EQ(landa.Textos.size(), 1) << c.ti;
    EXPECT_TRUE(landa.Textos[0].contains(Formato(20.0, "##0.0") + " ºC"))
        << landa.Textos[0].toStdString();
  }
}

TEST(TemperaturasIguales, B1TodasIgualesDaCero) {
  auto e = Pared<EntradaB1>(20, 20);
  e.TemperaturaSE = 20;
  CalculosEquipos clc;
  clc.Limpiar(false);
  const ResultadoEspesorEquipo r = CalcularEspesorB1(clc, e, false, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(clc.TemperaturaA(), 21);  // the ambient is taken 1 ºC higher
  EXPECT_EQ(r.Espesor.Redondeado, 0);
}

TEST(PorcentajeUsuario, DeCeroAMenosDeCien) {
  for (double z : {0.0, 5.0, 99.0}) EXPECT_TRUE(ComprobarPorcentajeUsuario(z).Exito()) << z;
  for (double z : {-1.0, 100.0, 150.0, std::nan("")}) {
    const ResultadoFila r = ComprobarPorcentajeUsuario(z);
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << z;
    EXPECT_FALSE(r.Mensaje.isEmpty());
  }
  // B2 with "Sí" and 100 %: the flux left would be 0; refused, never iterated.
  auto e = Pared<EntradaB2>(200, 20);
  e.Perdidas = 100;
  e.IncluyenPerdidas = true;
  e.PorcentajeUsuario = 100;
  CalculosEquipos clc;
  clc.Limpiar(false);
  EXPECT_EQ(CalcularEspesorB2(clc, e, false, nullptr).Fallo, FalloFila::Datos);
  // B4's user row with a negative percentage would flip nothing: refused.
  EXPECT_EQ(FlujoUsuarioB4(100, -20).Fallo, FalloFila::Datos);
  EXPECT_TRUE(FlujoUsuarioB4(100, 0).Exito());
}

TEST(PerdidasCero, B2LasPide) {
  auto e = Pared<EntradaB2>(200, 20);
  CalculosEquipos clc;
  clc.Limpiar(false);
  const ResultadoEspesorB2 r = CalcularEspesorB2(clc, e, false, nullptr);
  EXPECT_EQ(r.Fallo, FalloFila::Datos);
  EXPECT_EQ(r.Mensaje, kTextoFaltanPerdidasB2);
  EXPECT_EQ(r.Titulo, QString("Faltan datos"));
  EXPECT_EQ(r.Control, QString("txtPerdidas"));
}

TEST(Superficie60, B2YB4UsanElCoeficienteA60) {
  // Large losses: the surface sits well above 60 ºC.
  auto b2 = Pared<EntradaB2>(400, 20);
  b2.Perdidas = 1500;
  CalculosEquipos clc;
  clc.Limpiar(false);
  const ResultadoEspesorB2 r2 = CalcularEspesorB2(clc, b2, false, nullptr);
  ASSERT_TRUE(r2.Exito());
  ASSERT_GT(r2.TemperaturaSuperficie, 60);
  CalculosEquipos ref;
  ref.Limpiar(false);
  CargarPared(ref, b2, VelocidadB2(0));
  ref.Epsilon(0.9);
  ref.TemperaturaSE(60);
  EXPECT_DOUBLE_EQ(r2.He, ref.CalcularHe());

  auto b4 = Pared<EntradaB4>(400, 20);
  b4.Espesor = 10;
  clc.Limpiar(false);
  const ResultadoFlujoB4 r4 = CalcularPerdidasB4(clc, b4, false, nullptr);
  ASSERT_TRUE(r4.Exito());
  ASSERT_GT(r4.TemperaturaSuperficie, 60);
  ref.Limpiar(false);
  CargarPared(ref, b4, 0);
  ref.Epsilon(0.9);
  ref.TemperaturaSE(60);
  EXPECT_DOUBLE_EQ(r4.He, ref.CalcularHe());
}

}  // namespace
