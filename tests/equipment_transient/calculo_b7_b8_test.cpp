#include <gtest/gtest.h>

#include <cmath>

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

TEST(EspesorB7, ConductanciaRequeridaYEsfera) {
  Vasija esfera;
  esfera.forma = Forma::Esfera;
  esfera.Diametro = 2;
  const EntradaB7 e = EntradaSiete(esfera);
  const double k = std::log(1.2) / 10;
  const double V = 3.1415926 * 8 / 6;
  EXPECT_NEAR(V, 4.19, 0.005);
  EXPECT_NEAR(ConductanciaRequerida(e), k * 1000 * V * 4.18 / 3.6, 1e-9);
  const double A = AreaVasija(esfera, 0.05);
  EXPECT_NEAR(A, 13.9, 0.05);
  EXPECT_NEAR(ConductanciaRequerida(e) / A, 6.4, 0.05);
  // Warming towards the air is the same problem in magnitudes.
  EntradaB7 fria = e;
  fria.TemperaturaI = -40;
  EXPECT_NEAR(ConductanciaRequerida(fria), ConductanciaRequerida(e), 1e-9);
}

TEST(EspesorB7, Presentacion) {
  const ConfiguracionRegional antes = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  EXPECT_EQ(modFunciones::RedondearEspesor(41.3, false, 30), 50);
  EXPECT_EQ(modFunciones::RedondearEspesor(40, false, 30), 40);
  EXPECT_EQ(TextoEspesorB7(1250), "1.250 mm ");
  EXPECT_EQ(TextoEspesorB7(0), "0 mm ");
  EstablecerRegional(antes);
}

// The thickness found gives the vessel exactly the conductance the drop asks
// for, at the coefficient of the settled surface.
TEST(EspesorB7, RejillaContraLaConductancia) {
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
        if (r.Espesor == 0) continue;
        ++resueltas;
        const double UA = AreaVasija(v, r.Espesor) / (1 / clc.He + r.Espesor / clc.Lambda);
        EXPECT_NEAR(UA, ConductanciaRequerida(e), 1e-6 * UA);
        EXPECT_EQ(r.EspesorEstandar, modFunciones::RedondearEspesor(r.Espesor * 1000, false, 30));
      }
    }
  }
  EXPECT_GT(resueltas, 10);
}

TEST(EspesorB7, B6ConElEspesorExactoDaLaCaida) {
  EntradaB7 e = EntradaSiete(Prisma(1, 2, 3));
  CalculosEquipos clc;
  const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  ASSERT_GT(r.Espesor, 0);
  EntradaB6 seis;
  static_cast<EntradaVasija&>(seis) = e;
  seis.Espesor = r.Espesor * 1000;
  seis.Tiempo = e.Tiempo;
  CalculosEquipos otro;
  const ResultadoCaida caida = CalcularCaidaB6(otro, seis, 0, 0, nullptr);
  ASSERT_TRUE(caida.Exito());
  EXPECT_NEAR(caida.Caida, e.Caida, 1e-4);
}

TEST(EspesorB7, CasosLimite) {
  // The bare vessel already keeps within the drop: no insulation, 0 mm.
  EntradaB7 rapida = EntradaSiete(Prisma(1, 2, 3));
  rapida.Caida = 50;
  rapida.Tiempo = 0.01;
  CalculosEquipos clc;
  ResultadoEspesorVasija r = CalcularEspesorB7(clc, rapida, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.Espesor, 0);
  EXPECT_EQ(r.EspesorEstandar, 0);

  // No thickness lets so little heat out of so small a vessel.
  EntradaB7 lenta = EntradaSiete(Prisma(1, 2, 1));
  lenta.TemperaturaI = 30;
  lenta.TemperaturaA = 0;
  lenta.Caida = 1;
  lenta.Tiempo = 100;
  lenta.A = CoeficienteA(0.05, 45);
  lenta.B = 0;
  r = CalcularEspesorB7(clc, lenta, 0, 0, nullptr);
  EXPECT_EQ(r.Fallo, FalloFila::SinSolucion);

  // A search the caller stops fails without a message of its own.
  int pasadas = 0;
  r = CalcularEspesorB7(clc, EntradaSiete(Prisma(1, 2, 3)), 0, 0, nullptr,
                        [&] { return ++pasadas < 3; });
  EXPECT_EQ(r.Fallo, FalloFila::Motor);
  EXPECT_EQ(pasadas, 3);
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
}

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
  e.A = CoeficienteA(0.05, 10);  // 0.05 W/(m·K) for a surface at 0 ºC and the liquid at 20
  e.B = 0;
  return e;
}

TEST(TiemposB8, PrismaDeReferencia) {
  const ConfiguracionRegional antes = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  CalculosEquipos clc;
  const ResultadoTiempos r1 = CalcularTiemposB8(clc, EntradaOcho(), 0, 0, nullptr);
  ASSERT_TRUE(r1.Exito());
  EXPECT_NEAR(r1.AreaIntercambio, 6, 1e-12);
  EXPECT_NEAR(r1.Flujo, 10, 1e-9);
  EXPECT_NEAR(r1.HorasEnfriamiento, 400, 1e-6);
  EXPECT_NEAR(r1.HorasCongelacion, 400, 1e-6);
  EXPECT_EQ(TextoHorasB8(r1.HorasEnfriamiento), "400, h ");
  EXPECT_EQ(TextoHorasB8(r1.HorasEnfriamiento + r1.HorasCongelacion), "800, h ");

  const ResultadoTiempos r2 = CalcularTiemposB8(clc, EntradaOcho(), 1, 0, nullptr);
  EXPECT_NEAR(r2.HorasEnfriamiento, 400 / (1 + 0.000558 * 20), 1e-6);
  const ResultadoTiempos r3 = CalcularTiemposB8(clc, EntradaOcho(), 2, 25, nullptr);
  EXPECT_NEAR(r3.HorasEnfriamiento, 320, 1e-6);
  EstablecerRegional(antes);
}

TEST(TiemposB8, TemperaturasFueraDeOrden) {
  struct Caso {
    double TI, Tc, TA;
    bool valido;
  } casos[] = {
      {20, 0, 5, false},    // the air between the two
      {20, 0, 0, false},    // freezing at the air's temperature
      {-5, 0, -10, false},  // warms to its freezing point: a negative time
      {20, 20, -10, true},  // starts at its freezing point: 0 h
      {20, 0, -10, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.TI * 1000 + c.Tc * 10 + c.TA);
    EntradaB8 e = EntradaOcho();
    e.TemperaturaI = c.TI;
    e.TemperaturaC = c.Tc;
    e.TemperaturaA = c.TA;
    CalculosEquipos clc;
    const ResultadoTiempos r = CalcularTiemposB8(clc, e, 0, 0, nullptr);
    EXPECT_EQ(r.Exito(), c.valido);
    if (!c.valido) {
      EXPECT_EQ(r.Titulo, kTituloLogaritmoNoValido);
      EXPECT_EQ(r.Mensaje, kTextoSinSolucionB8);
    } else {
      EXPECT_GE(r.HorasEnfriamiento, 0);
    }
  }
}

TEST(TiemposB8, AmbienteACeroYFormas) {
  EntradaB8 e = EntradaOcho();
  e.TemperaturaA = 0;
  e.TemperaturaC = 1;
  CalculosEquipos clc;
  EXPECT_TRUE(CalcularTiemposB8(clc, e, 0, 0, nullptr).Exito());

  e = EntradaOcho();
  e.vasija.forma = Forma::Cilindro;
  e.vasija.Diametro = 2;
  e.vasija.Altura = 3;
  double anterior = 0;
  for (double espesor : {20.0, 50.0, 100.0}) {
    e.Espesor = espesor;
    const ResultadoTiempos r = CalcularTiemposB8(clc, e, 0, 0, nullptr);
    ASSERT_TRUE(r.Exito());
    EXPECT_NEAR(r.Volumen, 3 * 3.1415926, 1e-9);
    EXPECT_GT(r.HorasEnfriamiento, anterior);  // more insulation, longer to cool
    anterior = r.HorasEnfriamiento;
  }
  e.vasija.forma = Forma::Esfera;
  const ResultadoTiempos esfera = CalcularTiemposB8(clc, e, 0, 0, nullptr);
  EXPECT_NEAR(esfera.Volumen, 4 * 3.1415926 / 3, 1e-9);
  EXPECT_NEAR(esfera.AreaIntercambio, 3.1415926 * 2.2 * 2.2, 1e-9);

  e.Espesor = 0;  // no insulation: no steady flux to speak of
  EXPECT_EQ(CalcularTiemposB8(clc, e, 0, 0, nullptr).Fallo, FalloFila::Ejecucion);
}

}  // namespace
