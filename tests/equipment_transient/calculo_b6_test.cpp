#include "equipment_transient/calculo_b6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

class Etiqueta : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override { Texto = texto; }
  QString Texto;
};

// Fluid 25 ºC, air 0 ºC, 20 mm, a polished cladding, a 1 m high prism: the
// balance has no root, only the coefficient's jump at ΔT = 10 K.
EntradaB6 PrismaQueCicla() {
  EntradaB6 e = Entrada(Forma::Prisma);
  e.TemperaturaI = 25;
  e.TemperaturaA = 0;
  e.Espesor = 20;
  e.Epsilon = 0.05;
  e.vasija.Altura = 1;
  e.A = CoeficienteA(0.04, 42.5);  // λ 0.04 at the start's mean
  e.B = 0;
  return e;
}

// The engine of a row loaded and given row 1's conductivity, as the row does.
CalculosEquipos Cargado(const EntradaB6& e) {
  CalculosEquipos clc;
  CargarMotorVasija(clc, e);
  clc.CalcularLambda(kA, kB, false, nullptr, true);
  return clc;
}

// The flow through one insulated end face of the cylinder the engine holds.
double Extremo(const CalculosEquipos& clc, double dT) {
  return kPi * clc.De * clc.De / 4 * dT / (clc.Espesor() / clc.Lambda + 1 / clc.He);
}

// The cylinder's lateral flow over its height H, hi neglected.
double Lateral(const CalculosEquipos& clc, double Di, double H, double dT) {
  const double R = std::log(clc.De / Di) / (2 * kPi * clc.Lambda) + 1 / (clc.He * kPi * clc.De);
  return H * dT / R;
}

// The exchange area the coefficient of a 1 x 2 x 3 m prism with 50 mm leaves.
double AreaPrisma123(bool base) {
  CalculosEquipos clc;
  clc.TemperaturaSE(40);
  clc.TemperaturaA(20);
  clc.Espesor(0.05);
  double area = 0;
  HePrisma(clc, Prisma(1, 2, 3, base), &area);
  return area;
}

// The drop in 10 h of the water vessel of this shape, with a supposed inner
// coefficient of 5 W/(m²·K).
double CaidaConHi5(Forma forma, bool vertical) {
  EntradaB6 e = Entrada(forma);
  e.vasija.Vertical = vertical;
  e.Hi = 5;
  return Fila(e).Caida;
}

// The reference cases: each figure, what it should be and where that comes from.
TEST(CaidaB6, CasosDeReferencia) {
  constexpr double kEtiqueta = 0.005;  // a figure read off the label's two decimals
  struct Caso {
    const char* nombre;
    const char* origen;
    std::function<double()> obtenido;
    double esperado;
    double tolerancia = 1e-6;
  } casos[] = {
      {"interior, 2 m de alto, 2 K: forma turbulenta", "the turbulent law: 1.74 x 2^(1/3)",
       [] {
         CalculosEquipos clc;
         clc.TemperaturaSE(22);
         clc.TemperaturaA(20);
         return clc.ConveccionPlana(2, kParVertical);
       },
       1.74 * std::cbrt(2.0)},
      {"interior, 2 m de alto, 1 K: forma laminar", "the laminar law: 1.32 x (1/2)^(1/4)",
       [] {
         CalculosEquipos clc;
         clc.TemperaturaSE(21);
         clc.TemperaturaA(20);
         return clc.ConveccionPlana(2, kParVertical);
       },
       1.32 * std::pow(0.5, 0.25)},
      {"prisma libre 1 x 2 x 3 m con 50 mm: área", "by hand: 18 + 2 x 2 + 24 x 0.05 m²",
       [] { return AreaPrisma123(false); }, 23.2},
      {"el mismo apoyado en el suelo: área", "by hand: 18 + 2 + 20 x 0.05 m²",
       [] { return AreaPrisma123(true); }, 21},
      {"su base añade 1,75 x 6 / 2 W/m²", "by hand: 1.75 x perimeter / area of the base",
       [] {
         EntradaB6 e = Entrada(Forma::Prisma);
         e.vasija.Base = true;
         CalculosEquipos clc = Cargado(e);
         const ResultadoConductancia c = ConductanciaVasija(clc, e.vasija, 0);
         return c.Estado.FlujoCalor - 60 / (1 / clc.He + clc.Espesor() / clc.Lambda);
       },
       5.25},
      {"cilindro vertical de 1 m apoyado: su base en vez de su extremo",
       "the base on the floor: 10.9955741 W per metre of diameter",
       [] {
         EntradaB6 e = Entrada(Forma::Cilindro);
         e.vasija.Base = true;
         CalculosEquipos clc = Cargado(e);
         const ResultadoConductancia c = ConductanciaVasija(clc, e.vasija, 0);
         return c.Estado.FlujoCalor - Lateral(clc, 1, 3, 60) - Extremo(clc, 60);
       },
       10.9955741},
      {"superficie asentada por encima de 60 ºC: se toma a 60", "the calculation's cap at 60 ºC",
       [] {
         EntradaB6 e = Entrada(Forma::Esfera);
         e.TemperaturaI = 600;
         e.Espesor = 5;
         CalculosEquipos clc;
         return CalcularCaidaB6(clc, e, 0, 0, nullptr).Estado.TemperaturaSuperficie;
       },
       60},
      {"y su coeficiente se recalcula a 60 ºC", "the calculation's cap at 60 ºC",
       [] {
         EntradaB6 e = Entrada(Forma::Esfera);
         e.TemperaturaI = 600;
         e.Espesor = 5;
         CalculosEquipos clc;
         CalcularCaidaB6(clc, e, 0, 0, nullptr);
         CalculosEquipos a60;
         a60.TemperaturaSE(60);
         a60.TemperaturaA(20);
         a60.Epsilon(0.9);
         return clc.He - *HeEsfera(a60, e.vasija);
       },
       0},
      {"cilindro vertical de 1 x 3 m, hi 5: caída en 10 h",
       "reference figure; 1,66 with no inner film on the ends",
       [] { return CaidaConHi5(Forma::Cilindro, true); }, 1.62, kEtiqueta},
      {"el mismo horizontal", "reference figure; 1,64 with no inner film on the ends",
       [] { return CaidaConHi5(Forma::Cilindro, false); }, 1.61, kEtiqueta},
      {"esfera de 1 m, hi 5: caída en 10 h",
       "the calculation as it stands, near a hand estimate (UA 2.2 W/K, 2190 kJ/K of water); "
       "2,46 with no inner film",
       [] { return CaidaConHi5(Forma::Esfera, true); }, 2.12, kEtiqueta},
      {"\"Sí\" con 0 %: la fila 3 es la fila 2", "by hand: a share of 0 % adds nothing",
       [] {
         const EntradaB6 e = Entrada(Forma::Prisma);
         CalculosEquipos clc;
         const double fila2 = CalcularCaidaB6(clc, e, 1, 0, nullptr).Caida;
         return CalcularCaidaB6(clc, e, 2, 0, nullptr).Caida - fila2;
       },
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " (" + c.origen + ")");
    EXPECT_NEAR(c.obtenido(), c.esperado, c.tolerancia);
  }
}

TEST(CaidaB6, UnCilindroHorizontalNoApoyaSuBase) {
  EntradaB6 e = Entrada(Forma::Cilindro);
  e.vasija.Base = true;  // whatever the box says
  e.vasija.Vertical = false;
  CalculosEquipos clc = Cargado(e);
  const ResultadoConductancia horizontal = ConductanciaVasija(clc, e.vasija, 0);
  ASSERT_TRUE(horizontal.Exito());
  EXPECT_NEAR(horizontal.Estado.FlujoCalor, Lateral(clc, 1, 3, 60) + 2 * Extremo(clc, 60), 1e-6);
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
  const EntradaB6 e = PrismaQueCicla();
  CalculosEquipos clc;
  const ResultadoCaida r = CalcularCaidaB6(clc, e, 0, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  // The coefficient jumps from its laminar to its turbulent form at ΔT = 10 K
  // (x = 10 for a 1 m wall), and the balance has no root, only that jump:
  // the answer is where one pass moves up and the next moves down. The
  // search, told where the jump is, brackets it in a handful of passes.
  EXPECT_LE(r.Estado.Pasadas, 8);
  const double T = r.Estado.TemperaturaSuperficie;
  EXPECT_NEAR(T, 10, 1e-7);
  auto siguiente = [&](double Tse) {
    clc.TemperaturaSE(Tse);
    const double He = *HePrisma(clc, e.vasija, nullptr);
    const double R = 1 / He + clc.Espesor() / clc.Lambda;
    return 25 * (1 / He) / R - Tse;
  };
  EXPECT_GT(siguiente(T - 1e-6), 0);
  EXPECT_LT(siguiente(T + 1e-6), 0);
}

// The still-air coefficient changes form where the jump says, on the shapes
// and in the situation where it has two forms; elsewhere there is no jump.
TEST(CaidaB6, SaltoDelCoeficiente) {
  for (Forma f : kFormas) {
    for (bool exterior : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(f)) + (exterior ? " exterior" : " interior"));
      EntradaB6 e = Entrada(f);
      e.Exterior = exterior;
      CalculosEquipos clc;
      CargarMotorVasija(clc, e);
      const double s = SaltoCoeficienteVasija(clc, e.vasija);
      if (exterior || f == Forma::Esfera) {
        EXPECT_TRUE(std::isnan(s));
        continue;
      }
      EXPECT_NEAR(s, e.TemperaturaA + 10 / 27.0, 1e-12);
      auto he = [&](double T) {
        clc.TemperaturaSE(T);
        return *HeVasija(clc, e.vasija, nullptr);
      };
      EXPECT_GT(he(s + 1e-6) - he(s - 1e-6), 0.1);
      EXPECT_LT(std::fabs(he(s + 2e-6) - he(s + 1e-6)), 1e-4);
    }
  }
}

// The rows of one "&Calcular" on one engine, as the window runs them: row 2
// gives what it gives alone, label included; row 3 settles on row 2's
// surface, the percentage only raising the flow.
TEST(CaidaB6, FilasDeUnCalculo) {
  std::vector<std::pair<const char*, EntradaB6>> casos;
  for (Forma f : kFormas) casos.emplace_back("forma", Entrada(f));
  casos.emplace_back("prisma que cicla", PrismaQueCicla());
  for (const auto& [nombre, e] : casos) {
    SCOPED_TRACE(std::string(nombre) + " " + std::to_string(static_cast<int>(e.vasija.forma)));
    CalculosEquipos clc;
    const ResultadoCaida r1 = CalcularCaidaB6(clc, e, 0, 0, nullptr);
    Etiqueta landa2;
    const ResultadoCaida r2 = CalcularCaidaB6(clc, e, 1, 0, &landa2);
    const double He2 = clc.He;
    CalculosEquipos otro;
    Etiqueta landaSola2;
    CalcularCaidaB6(otro, e, 1, 0, &landaSola2);
    EXPECT_EQ(clc.Lambda, otro.Lambda);
    EXPECT_EQ(landa2.Texto, landaSola2.Texto);
    EXPECT_FALSE(landa2.Texto.isEmpty());
    const ResultadoCaida r3 = CalcularCaidaB6(clc, e, 2, 25, nullptr);
    ASSERT_TRUE(r1.Exito() && r2.Exito() && r3.Exito());
    const ResultadoCaida sola2 = Fila(e, 1);
    EXPECT_EQ(r2.Estado.TemperaturaSuperficie, sola2.Estado.TemperaturaSuperficie);
    EXPECT_EQ(r2.Caida, sola2.Caida);
    // Each row searches on its own.
    if (std::string(nombre) == "forma") {
      for (const ResultadoCaida* r : {&r1, &r2, &r3}) EXPECT_LE(r->Estado.Pasadas, 5);
    }
    EXPECT_EQ(r3.Estado.TemperaturaSuperficie, r2.Estado.TemperaturaSuperficie);
    EXPECT_DOUBLE_EQ(r3.Estado.FlujoCalor, r2.Estado.FlujoCalor * 1.25);
    EXPECT_DOUBLE_EQ(r3.Estado.UA, r2.Estado.UA * 1.25);
    EXPECT_EQ(clc.He, He2);
  }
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
