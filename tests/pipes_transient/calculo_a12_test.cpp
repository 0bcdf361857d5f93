#include "pipes_transient/calculo_a12.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "pipes_transient/calculo_a11.h"
#include "tests/pipes_transient/support_enterradas.h"

namespace {

EntradaA12 Entrada(double calibre = 100, double temperaturaI = 80, double perdidas = 30) {
  EntradaA12 e = prueba::Enterrada<EntradaA12>();
  e.Calibre = calibre;
  e.TemperaturaI = temperaturaI;
  e.Perdidas = perdidas;
  return e;
}

ResultadoA12 Fila(const EntradaA12& e, int fila = 1, const RelojMonotono& reloj = {}) {
  CalculosTuberias clc;
  clc.Limpiar(false);
  return CalcularEspesorA12(clc, e, fila, nullptr, reloj);
}

// The balance worked out here, for any thickness in mm: the resistance still
// missing for the target, in magnitudes.
struct Balance {
  EntradaA12 e;
  double objetivo;
  bool fila2;

  double Landa() const {
    const double l =
        Conductividad::Ley(e.A, e.B, (e.TemperaturaI + e.TemperaturaST + 2) / 2 + 273.15);
    return fila2 ? l * (1 + 0.000558 * e.TemperaturaI) : l;
  }
  double Di() const { return e.Calibre / 1000; }
  double De(double mm) const { return Di() + 2 * mm / 1000; }
  // The thickest insulation that stays below ground and inside its box.
  double Alcance() const {
    double t = (2 * e.Profundidad - Di()) * 500;
    if (e.Cajeado) t = std::min(t, (e.DiEq / 1000 - Di()) * 500);
    return t;
  }
  bool Dentro(double mm) const {
    return De(mm) < 2 * e.Profundidad && (!e.Cajeado || De(mm) * 1000 <= e.DiEq + 1e-9);
  }
  double operator()(double mm) const {
    const double de = De(mm);
    double r = std::log(de / Di()) / (2 * kPi * Landa());
    double visto = de;
    if (e.Cajeado) {
      visto = e.DiEq / 1000 * 1.073;
      r += std::log(visto / de) / (2 * kPi * e.CondC);
    }
    r += std::acosh(2 * e.Profundidad / visto) / (2 * kPi * e.Conductividad);
    return std::fabs(e.TemperaturaI - e.TemperaturaST) / objetivo - r;
  }
};

// The answer found independently, stepping through every millimetre: the
// first from 10 mm whose balance is not positive, or the one before it when
// its balance is nearer 0; inside a box, the last whole millimetre when the
// balance crosses 0 only between it and the box's edge; -1 when the balance
// does not cross 0 within reach.
double PrimerMilimetro(const Balance& k) {
  double mm = 10;
  for (; k.Dentro(mm); ++mm) {
    if (k(mm) <= 0) return mm > 10 && std::fabs(k(mm - 1)) < std::fabs(k(mm)) ? mm - 1 : mm;
  }
  const double borde = (k.e.DiEq / 1000 - k.Di()) * 500;
  if (k.e.Cajeado && mm > 10 && borde > mm - 1 && k.De(borde) < 2 * k.e.Profundidad &&
      k(borde) <= 0)
    return mm - 1;
  return -1;
}

struct Caso {
  double calibre, temperaturaI, perdidas, profundidad, suelo;
  int caja;  // 0 none, 1 conducting better than the insulation, 2 worse
};

// Among them 2 W/m for a 100 mm pipe at 300 ºC, 1 m deep in soil of 1 W/(m·K):
// without a box no thickness holds it.
std::vector<Caso> Rejilla() {
  std::vector<Caso> casos;
  for (double calibre : {25.0, 100.0, 300.0})
    for (double ti : {80.0, 300.0, -10.0})
      for (double q : {2.0, 8.0, 30.0, 150.0})
        for (double h : {0.6, 1.0, 3.0})
          for (double suelo : {0.5, 1.0, 1.5})
            for (int caja : {0, 1, 2}) casos.push_back({calibre, ti, q, h, suelo, caja});
  return casos;
}

// Every row over the grid against the answer found by stepping (no solution
// where it finds none). The continuous root of the balance lies within a
// millimetre of the answer.
TEST(EspesorA12, CoincideConElPrimerMilimetroQueCumpleSobreUnaRejilla) {
  int halladas = 0, sinSolucion = 0, frias = 0;
  for (const Caso& c : Rejilla()) {
    EntradaA12 e = Entrada(c.calibre, c.temperaturaI, c.perdidas);
    e.Profundidad = c.profundidad;
    e.Conductividad = c.suelo;
    if (c.caja != 0) {
      e.Cajeado = true;
      e.DiEq = 600;
      e.CondC = c.caja == 1 ? 0.8 : 0.02;
    }
    for (int fila : {1, 2}) {
      const std::string nombre =
          "calibre " + std::to_string(c.calibre) + " TI " + std::to_string(c.temperaturaI) + " Q " +
          std::to_string(c.perdidas) + " H " + std::to_string(c.profundidad) + " suelo " +
          std::to_string(c.suelo) + " caja " + std::to_string(c.caja) + " fila " +
          std::to_string(fila);
      const Balance k{e, c.perdidas, fila == 2};
      const double esperado = PrimerMilimetro(k);
      const ResultadoA12 r = Fila(e, fila);
      if (esperado < 0) {
        EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << nombre << " dio " << r.Exacto;
        ++sinSolucion;
        continue;
      }
      ASSERT_TRUE(r.Exito()) << nombre << " fallo " << static_cast<int>(r.Fallo);
      EXPECT_EQ(r.Exacto, esperado) << nombre;
      EXPECT_EQ(r.Estandar, modFunciones::RedondearEspesor(esperado, true, 30)) << nombre;
      // The first thickness, the two next to the peak, then one halving of
      // the millimetres within reach (fewer than 1000·H) per pass.
      EXPECT_LE(r.Pasadas, 3 + std::ceil(std::log2(1000 * c.profundidad))) << nombre;
      if (esperado > 10) {
        const double raiz = prueba::Biseccion(k, esperado - 1, esperado + 1, 1e-9);
        EXPECT_NEAR(r.Exacto, raiz, 1) << nombre;
        ++halladas;
        if (c.temperaturaI < 10) ++frias;
      }
    }
  }
  // The grid covers both ends and the fluid colder than the ground.
  EXPECT_GT(halladas, 100);
  EXPECT_GT(sinSolucion, 50);
  EXPECT_GT(frias, 20);
}

// Targets that only thicknesses near the peak of the resistance meet: there
// the balance flattens, estimates of its crossing close in slowly, and the
// search must still land on the first millimetre, or say that none is within
// reach. Shallow and deep, with the peak near and far.
TEST(EspesorA12, CercaDelPicoDeLaResistencia) {
  int halladas = 0, sinSolucion = 0;
  for (double h : {0.3, 1.0, 4.0}) {
    for (double suelo : {0.045, 0.05, 0.07, 0.6, 2.0}) {
      EntradaA12 e = Entrada(100, 150, 1);
      e.Profundidad = h;
      e.Conductividad = suelo;
      for (int fila : {1, 2}) {
        // The largest resistance within reach, stepping through every millimetre.
        const Balance resistencia{e, 1, fila == 2};  // salto − R at a target of 1 W/m
        const double salto = e.TemperaturaI - e.TemperaturaST;
        double maxima = 0;
        for (double mm = 10; resistencia.Dentro(mm); ++mm)
          maxima = std::max(maxima, salto - resistencia(mm));
        for (double margen : {0.05, 3e-3, 1e-4, 1e-6, 1e-9, 0.0, -1e-9, -1e-4}) {
          e.Perdidas = salto / (maxima * (1 - margen));
          const Balance k{e, e.Perdidas, fila == 2};
          const double esperado = PrimerMilimetro(k);
          const std::string nombre = "H " + std::to_string(h) + " suelo " + std::to_string(suelo) +
                                     " fila " + std::to_string(fila) + " margen " +
                                     std::to_string(margen);
          const ResultadoA12 r = Fila(e, fila);
          if (esperado < 0) {
            EXPECT_EQ(r.Fallo, FalloFila::SinSolucion) << nombre << " dio " << r.Exacto;
            ++sinSolucion;
            continue;
          }
          ASSERT_TRUE(r.Exito()) << nombre;
          EXPECT_EQ(r.Exacto, esperado) << nombre;
          EXPECT_LE(r.Pasadas, 20) << nombre;
          ++halladas;
        }
      }
    }
  }
  EXPECT_GT(halladas, 40);
  EXPECT_GT(sinSolucion, 5);
}

// A11 fed the thickness found gives back the losses required: they lie
// between the flows of the millimetre either side, and at the continuous root
// of the balance A11 gives them exactly.
TEST(EspesorA12, A11ConElEspesorHalladoDevuelveLasPerdidasRequeridas) {
  for (const Caso& c : {Caso{100, 80, 30, 1, 1, 0}, Caso{50, 300, 60, 2, 1.5, 0},
                        Caso{300, 150, 100, 1.5, 0.8, 1}, Caso{100, -15, 6, 1, 1, 0}}) {
    EntradaA12 e = Entrada(c.calibre, c.temperaturaI, c.perdidas);
    e.Profundidad = c.profundidad;
    e.Conductividad = c.suelo;
    if (c.caja) {
      e.Cajeado = true;
      e.DiEq = 800;
      e.CondC = 0.9;
    }
    for (int fila : {1, 2}) {
      const ResultadoA12 r = Fila(e, fila);
      ASSERT_TRUE(r.Exito()) << c.perdidas;
      ASSERT_GT(r.Exacto, 10) << c.perdidas;
      auto flujo = [&](double espesor) {
        EntradaA11 a;
        static_cast<EntradaEnterrada&>(a) = e;
        a.Espesor = espesor;
        CalculosTuberias clc;
        clc.Limpiar(false);
        const ResultadoA11 q = CalcularFlujoA11(clc, a, fila == 2, nullptr);
        EXPECT_TRUE(q.Exito());
        return std::fabs(q.Flujo);
      };
      const double antes = flujo(r.Exacto - 1);
      const double despues = flujo(r.Exacto + 1);
      EXPECT_LE(std::min(antes, despues), c.perdidas);
      EXPECT_GE(std::max(antes, despues), c.perdidas);
      const Balance k{e, c.perdidas, fila == 2};
      const double raiz = prueba::Biseccion(k, r.Exacto - 1, r.Exacto + 1, 1e-10);
      EXPECT_NEAR(flujo(raiz), c.perdidas, c.perdidas * 1e-9);
    }
  }
}

TEST(EspesorA12, UnCajeadoQueConduceBienSostieneLaResistencia) {
  // Without a box the soil's resistance falls as the insulation nears the
  // ground surface; a box conducting far better than the insulation keeps
  // the soil at its own diameter, so the resistance keeps growing up to it.
  EntradaA12 e = Entrada(100, 300, 40);
  e.Profundidad = 3;
  const ResultadoA12 sinCaja = Fila(e);
  e.Cajeado = true;
  e.DiEq = 5000;
  e.CondC = 2;
  const ResultadoA12 conCaja = Fila(e);
  ASSERT_TRUE(sinCaja.Exito() && conCaja.Exito());
  EXPECT_LE(conCaja.Pasadas, 20);
  e.Perdidas = 2;
  EXPECT_EQ(Fila(e).Fallo, FalloFila::SinSolucion) << "still far beyond 2 W/m";
}

TEST(EspesorA12, TextosDeLasEtiquetas) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  EXPECT_EQ(TextoExactoA12(10), QString("10,0 mm "));
  EXPECT_EQ(TextoExactoA12(1234), QString("1.234,0 mm "));
  EXPECT_EQ(TextoEstandarA12(1240), QString("1.240 mm "));
}

TEST(EspesorA12, ElFluidoFrioSeAislaParaElCalorGanado) {
  // A fluid 20 ºC below the ground needs what one 20 ºC above it needs, up
  // to the conductivity taken at the other mean temperature.
  const ResultadoA12 frio = Fila(Entrada(100, -10, 4));
  ASSERT_TRUE(frio.Exito());
  EXPECT_GT(frio.Exacto, 30);
  const ResultadoA12 caliente = Fila(Entrada(100, 30, 4));
  ASSERT_TRUE(caliente.Exito());
  EXPECT_NEAR(frio.Exacto, caliente.Exacto, 0.2 * caliente.Exacto);
  EXPECT_LT(frio.Exacto, caliente.Exacto);  // a cold insulation conducts less
}

TEST(EspesorA12, LasPerdidasDelUsuarioConservanSusUnidades) {
  struct Caso {
    const char* nombre;
    std::int16_t tipo;
    double z, leq, longitud;
    double objetivo;  // W/m sought for 30 W/m typed; 0: worked out below
  };
  CalculosTuberias motor;
  motor.Limpiar(true);
  motor.Di(0.1);
  motor.TemperaturaI(80);
  motor.W1 = 2;
  motor.B2W1 = 3;
  const double leqValvulas = motor.LeqVDI2055(true);
  for (const Caso& c :
       {Caso{"porcentaje", 1, 10, 0, 0, 27}, Caso{"longitud_equivalente", 2, 0, 10, 100, 30 / 1.1},
        Caso{"sin_perdidas_definidas", -1, 0, 0, 0, 30},
        Caso{"valvulas_y_bridas", 3, 0, 0, 50, 0}}) {
    CalculosTuberias clc;
    clc.Limpiar(true);
    clc.Tipo = c.tipo;
    clc.z = c.z;
    clc.Leq = c.leq;
    clc.Longitud = c.longitud;
    clc.W1 = 2;
    clc.B2W1 = 3;
    EntradaA12 e = Entrada();
    e.Incluyen = true;
    const ResultadoA12 r = CalcularEspesorA12(clc, e, 1, nullptr);
    ASSERT_TRUE(r.Exito()) << c.nombre;
    // Outside a building and without wind, as the reset engine stands.
    const double objetivo = c.objetivo > 0 ? c.objetivo : 30 / (leqValvulas / 50 + 0.20 + 1);
    EXPECT_NEAR(clc.Ql, objetivo, 1e-9) << c.nombre;
    EntradaA12 directa = Entrada(100, 80, objetivo);
    EXPECT_EQ(r.Exacto, Fila(directa).Exacto) << c.nombre;
  }
}

// Only a damaged file holds losses the dialog would refuse: the row refuses
// them too, before computing, as the dialog words it.
TEST(EspesorA12, PerdidasDelUsuarioQueElDialogoNoAdmite) {
  struct Caso {
    std::int16_t tipo;
    double z, longitud;
    QString mensaje;
  };
  for (const Caso& c : {Caso{1, 100, 0, "El porcentaje de pérdidas no es válido."},
                        Caso{1, -5, 0, "El porcentaje de pérdidas no es válido."},
                        Caso{2, 0, 0, "La longitud de la tubería no es válida."},
                        Caso{3, 0, -1, "La longitud de la tubería no es válida."}}) {
    CalculosTuberias clc;
    clc.Limpiar(true);
    clc.Tipo = c.tipo;
    clc.z = c.z;
    clc.Leq = 10;
    clc.Longitud = c.longitud;
    EntradaA12 e = Entrada();
    e.Incluyen = true;
    const ResultadoA12 r = CalcularEspesorA12(clc, e, 1, nullptr);
    EXPECT_EQ(r.Fallo, FalloFila::Datos) << c.mensaje.toStdString();
    EXPECT_EQ(r.Mensaje, c.mensaje);
    EXPECT_EQ(r.Icono, kIconoError);
    // With "No" the settings are not read.
    e.Incluyen = false;
    EXPECT_TRUE(CalcularEspesorA12(clc, e, 1, nullptr).Exito());
  }
}

TEST(EspesorA12, LasTresFilas) {
  const EntradaA12 e = Entrada(100, 250, 40);
  const ResultadoA12 r1 = Fila(e, 1);
  const ResultadoA12 r2 = Fila(e, 2);
  const ResultadoA12 r3 = Fila(e, 3);
  ASSERT_TRUE(r1.Exito() && r2.Exito() && r3.Exito());
  EXPECT_GT(r2.Exacto, r1.Exacto);
  EXPECT_EQ(r3.Exacto, r1.Exacto);
  EXPECT_EQ(r3.Estandar, r1.Estandar);
}

TEST(EspesorA12, SinSolucionYErrores) {
  struct Caso {
    const char* nombre;
    std::function<void(EntradaA12&, CalculosTuberias&)> cambiar;
    FalloFila fallo;
    int numero;
  };
  const Caso casos[] = {
      // The insulation would reach the ground surface before 10 mm.
      {"superficie_antes_de_10mm", [](EntradaA12& e, CalculosTuberias&) { e.Profundidad = 0.06; },
       FalloFila::SinSolucion, 0},
      // The target needs more insulation than the box holds.
      {"no_cabe_en_el_cajeado",
       [](EntradaA12& e, CalculosTuberias&) {
         e.Cajeado = true;
         e.DiEq = 130;
         e.CondC = 1;
         e.Perdidas = 10;
       },
       FalloFila::SinSolucion, 0},
      {"cajeado_sin_sitio_para_10mm",
       [](EntradaA12& e, CalculosTuberias&) {
         e.Cajeado = true;
         e.DiEq = 110;
         e.CondC = 1;
       },
       FalloFila::SinSolucion, 0},
      {"objetivo_desnormal", [](EntradaA12& e, CalculosTuberias&) { e.Perdidas = 1e-320; },
       FalloFila::Ejecucion, 6},
  };
  for (const Caso& c : casos) {
    EntradaA12 e = Entrada();
    CalculosTuberias clc;
    clc.Limpiar(true);
    c.cambiar(e, clc);
    const ResultadoA12 r = CalcularEspesorA12(clc, e, 1, nullptr);
    EXPECT_EQ(r.Fallo, c.fallo) << c.nombre;
    EXPECT_EQ(r.Numero, c.numero) << c.nombre;
  }
}

TEST(EspesorA12, UnCajeadoDeConductividadCeroNoAnadeResistencia) {
  EntradaA12 e = Entrada();
  e.Cajeado = true;
  e.DiEq = 400;
  const ResultadoA12 r = Fila(e);
  ASSERT_TRUE(r.Exito()) << r.Mensaje.toStdString();
  // As a box that conducts all but perfectly; the soil still sees its diameter.
  e.CondC = 1e12;
  EXPECT_EQ(r.Exacto, Fila(e).Exacto);
  e.Cajeado = false;
  EXPECT_NE(r.Exacto, Fila(e).Exacto);
  // A11 still asks for it.
  e.Cajeado = true;
  e.CondC = 0;
  const ResultadoFila a11 = ComprobarCajeado(e);
  EXPECT_EQ(a11.Mensaje, QString("Debe indicar la conductividad térmica."));
  EXPECT_EQ(a11.Titulo, QString("Faltan datos"));
}

TEST(EspesorA12, LaFilaDelUsuarioSinPerdidasDefinidasNoTieneValor) {
  EntradaA12 e = Entrada();
  e.Incluyen = true;
  CalculosTuberias clc;
  clc.Limpiar(true);  // no losses defined
  const ResultadoA12 r3 = CalcularEspesorA12(clc, e, 3, nullptr);
  ASSERT_TRUE(r3.Exito());
  EXPECT_TRUE(r3.SinPerdidasDefinidas);
  // The other rows seek the losses as typed; with "No" the user's row is never asked for.
  const ResultadoA12 r1 = CalcularEspesorA12(clc, e, 1, nullptr);
  ASSERT_TRUE(r1.Exito());
  EXPECT_FALSE(r1.SinPerdidasDefinidas);
  EXPECT_EQ(r1.Exacto, Fila(Entrada()).Exacto);
}

TEST(EspesorA12, ElLimiteDeTiempoSeMideEnElRelojQueSeLeDa) {
  const EntradaA12 e = Entrada(100, 300, 40);
  ASSERT_TRUE(Fila(e).Exito());
  using Reloj = std::chrono::steady_clock;
  // A clock that jumps past the limit at its second reading.
  int lecturas = 0;
  const RelojMonotono saltarin = [&] {
    return Reloj::time_point(std::chrono::seconds(lecturas++ == 0 ? 0 : 16));
  };
  EXPECT_EQ(Fila(e, 1, saltarin).Fallo, FalloFila::SinSolucion);
  EXPECT_GE(lecturas, 2);
  // One that stands still never stops the search.
  const RelojMonotono parado = [] { return Reloj::time_point(std::chrono::hours(1)); };
  EXPECT_TRUE(Fila(e, 1, parado).Exito());
}

TEST(EspesorA12, ProfundidadesEnormesAcabanEnPocasPasadas) {
  for (double h : {1e3, 1e6, 1e12, 1e20}) {
    EntradaA12 e = Entrada(100, 80, 0.5);
    e.Profundidad = h;
    const ResultadoA12 r = Fila(e);
    EXPECT_LE(r.Pasadas, kMaxPasadasA12 + 3) << h;
    EXPECT_TRUE(r.Exito() || r.Fallo == FalloFila::SinSolucion) << h;
  }
}

}  // namespace
