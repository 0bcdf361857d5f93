#include "engine/temperatura_superficie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

OpcionesSuperficie Opciones(double TA, double TI, double tol = 0.09) {
  OpcionesSuperficie o;
  o.TemperaturaA = TA;
  o.TemperaturaI = TI;
  o.Tolerancia = tol;
  return o;
}

// A balance whose slope jumps at 50 ºC, as the still-air coefficient does
// between its laminar and turbulent forms: plain substitution cycles around
// the root instead of settling.
PasoSuperficie Saltarina(double T) {
  const double raiz = 50.3;
  const double pendiente = T < 50 ? -1.6 : -1.4;
  return PasoSuperficie::De(T + (raiz - T) * (1 - pendiente) + (T < 50 ? 0.4 : -0.4));
}

TEST(ResolverTemperaturaSuperficie, ConvergenciaDirectaYCiclos) {
  struct Caso {
    const char* nombre;
    PasoSuperficie (*pasar)(double);
    double TA, TI, esperado;
  } casos[] = {
      {"contractiva", [](double T) { return PasoSuperficie::De(20 + 0.5 * (T - 20) + 10); }, 20,
       200, 40},
      {"ciclo de dos valores", Saltarina, 20, 200, 50.3},
      {"fluido frio", [](double T) { return PasoSuperficie::De(-5 + 0.2 * (T + 5) - 1); }, -5, -40,
       -6.25},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(c.pasar, Opciones(c.TA, c.TI));
    ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
    EXPECT_NEAR(r.Temperatura, c.esperado, 0.2);
    EXPECT_LE(r.Pasadas, 200);
  }
}

TEST(ResolverTemperaturaSuperficie, SinRaizONoFinitoNoEsSolucion) {
  // g(T) - T keeps one sign: no surface temperature balances.
  auto sinRaiz = [](double T) { return PasoSuperficie::De(T + 5); };
  auto noFinito = [](double) {
    return PasoSuperficie::De(std::numeric_limits<double>::infinity());
  };
  auto bajoCero = [](double) { return PasoSuperficie::De(-300); };
  // Not finite only where the search starts, settling well elsewhere: the
  // first pass already says there is no answer.
  auto noFinitoAlEmpezar = [](double T) {
    return PasoSuperficie::De(T == OpcionesSuperficie{}.Inicial ? NAN : 20 + 0.5 * (T - 20) + 10);
  };
  EXPECT_EQ(ResolverTemperaturaSuperficie(sinRaiz, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(noFinito, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(bajoCero, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
  EXPECT_EQ(ResolverTemperaturaSuperficie(noFinitoAlEmpezar, Opciones(20, 80)).Estado,
            EstadoSuperficie::SinSolucion);
}

TEST(ResolverTemperaturaSuperficie, ElFalloDelMotorSeDevuelveEnSeguida) {
  int llamadas = 0;
  auto falla = [&](double) {
    ++llamadas;
    return PasoSuperficie::FalloMotor();
  };
  const ResultadoSuperficie r = ResolverTemperaturaSuperficie(falla, Opciones(20, 80));
  EXPECT_EQ(r.Estado, EstadoSuperficie::FalloMotor);
  EXPECT_EQ(llamadas, 1);
}

// A substitution this slow may run out of passes and bisect between the
// ambient and the fluid; like a vessel's coefficient, this pass has no value
// at the ambient itself, which no step may therefore try.
TEST(ResolverTemperaturaSuperficie, ToleranciaFinaLlegaALaRaiz) {
  auto lenta = [](double T) {
    if (T == 20) return PasoSuperficie::FalloMotor();
    return PasoSuperficie::De(30 + 0.999 * (T - 30));
  };
  const ResultadoSuperficie r = ResolverTemperaturaSuperficie(lenta, Opciones(20, 80, 1e-5));
  ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
  EXPECT_NEAR(r.Temperatura, 30, 1e-4);
}

}  // namespace

namespace {

OpcionesSuperficie Acelerada(double TA, double TI, double tol) {
  OpcionesSuperficie o = Opciones(TA, TI, tol);
  o.Acelerar = true;
  return o;
}

// A smooth balance, as a wall's: next = TA + (TI - TA) / (1 + F·He(T)) with
// a coefficient that grows with the difference from the air.
PasoSuperficie Pared(double T) {
  const double TA = 20, TI = 200, F = 1.2;
  const double he = 5 + 1.3 * std::cbrt(std::fabs(T - TA)) + 0.02 * (T - TA);
  return PasoSuperficie::De(TA + (TI - TA) / (1 + F * he));
}

}  // namespace

// The accelerated search stops on the substitution's own test (the next
// value of its last pass within the tolerance), lands within the tolerance
// of where the substitution settles, and takes far fewer passes doing so.
TEST(ResolverTemperaturaSuperficie, AceleradaMismaPruebaMenosPasadas) {
  struct Caso {
    const char* nombre;
    PasoSuperficie (*pasar)(double);
    double TA, TI, tol;
  } casos[] = {
      {"contractiva", [](double T) { return PasoSuperficie::De(20 + 0.5 * (T - 20) + 10); }, 20,
       200, 1e-5},
      {"pared", Pared, 20, 200, 1e-5},
      {"pared, prisma", Pared, 20, 200, 1e-7},
      {"casi plana", [](double T) { return PasoSuperficie::De(30 + 0.999 * (T - 30)); }, 20, 80,
       1e-5},
      {"fluido frio", [](double T) { return PasoSuperficie::De(-5 + 0.2 * (T + 5) - 1); }, -5, -40,
       1e-5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoSuperficie plana =
        ResolverTemperaturaSuperficie(c.pasar, Opciones(c.TA, c.TI, c.tol));
    const ResultadoSuperficie r =
        ResolverTemperaturaSuperficie(c.pasar, Acelerada(c.TA, c.TI, c.tol));
    ASSERT_EQ(plana.Estado, EstadoSuperficie::Convergido);
    ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
    ASSERT_TRUE(r.DeUnaPasada);
    const PasoSuperficie ultima = c.pasar(r.UltimaEvaluada);
    EXPECT_EQ(r.Temperatura, ultima.siguiente);
    EXPECT_LE(std::fabs(ultima.siguiente - r.UltimaEvaluada), c.tol);
    EXPECT_NEAR(r.Temperatura, plana.Temperatura,
                std::max(2 * c.tol, 1e-3 * (c.TI - c.TA) * c.tol));
    EXPECT_LT(r.Pasadas, plana.Pasadas);
    EXPECT_LE(r.Pasadas, 10);
  }
}

// Where the substitution cycles the accelerated search still meets the stop
// test; where the balance jumps across its answer (the still-air coefficient
// changing form, no temperature giving itself back) the bracket settles on
// the jump. Both bounded like the halving.
TEST(ResolverTemperaturaSuperficie, AceleradaCiclosYSaltos) {
  const ResultadoSuperficie ciclo =
      ResolverTemperaturaSuperficie(Saltarina, Acelerada(20, 200, 1e-5));
  ASSERT_EQ(ciclo.Estado, EstadoSuperficie::Convergido);
  EXPECT_TRUE(ciclo.DeUnaPasada);
  EXPECT_NEAR(ciclo.Temperatura, 50.3 - 0.4 / 2.4, 1e-5);

  auto escalon = [](double T) { return PasoSuperficie::De(T < 50 ? 50.5 : 49.5); };
  const ResultadoSuperficie salto =
      ResolverTemperaturaSuperficie(escalon, Acelerada(20, 200, 1e-5));
  ASSERT_EQ(salto.Estado, EstadoSuperficie::Convergido);
  EXPECT_FALSE(salto.DeUnaPasada);
  EXPECT_NEAR(salto.Temperatura, 50, 1e-5);
  EXPECT_LE(salto.Pasadas, 2 * OpcionesSuperficie{}.MaxPasadas);
}

// Told where the balance may jump, the accelerated search settles an answer
// sitting on the jump as soon as it has a bracket: two passes either side of
// it leave one narrower than the tolerance. Where the jump lies outside every
// bracket the passes are those of a search not told; where the bracket holds
// the jump but not the answer, the answer is the same.
TEST(ResolverTemperaturaSuperficie, AceleradaConSaltoConocido) {
  const double tol = 1e-7;
  const double s = 47.318;
  auto escalon = [&](double T) {
    return PasoSuperficie::De(T + (T < s ? 0.6 : -0.6) - 0.8 * (T - s));
  };
  const ResultadoSuperficie sinSalto =
      ResolverTemperaturaSuperficie(escalon, Acelerada(20, 80, tol));
  OpcionesSuperficie o = Acelerada(20, 80, tol);
  o.Salto = s;
  const ResultadoSuperficie conSalto = ResolverTemperaturaSuperficie(escalon, o);
  ASSERT_EQ(sinSalto.Estado, EstadoSuperficie::Convergido);
  ASSERT_EQ(conSalto.Estado, EstadoSuperficie::Convergido);
  EXPECT_FALSE(conSalto.DeUnaPasada);
  EXPECT_NEAR(conSalto.Temperatura, s, tol / 2);
  EXPECT_NEAR(sinSalto.Temperatura, s, tol / 2);
  EXPECT_LE(conSalto.Pasadas, 6);
  EXPECT_GT(sinSalto.Pasadas, conSalto.Pasadas + 10);

  // Saltarina jumps at 50 and settles at 50.1333 after a bracket.
  auto pasadas = [](OpcionesSuperficie op) {
    std::vector<double> t;
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(
        [&](double T) {
          t.push_back(T);
          return Saltarina(T);
        },
        op);
    EXPECT_EQ(r.Estado, EstadoSuperficie::Convergido);
    t.push_back(r.Temperatura);
    return t;
  };
  const std::vector<double> base = pasadas(Acelerada(20, 200, tol));
  for (const double salto : {30.0, 150.0, 200.0}) {
    SCOPED_TRACE(salto);
    o = Acelerada(20, 200, tol);
    o.Salto = salto;
    EXPECT_EQ(pasadas(o), base);
  }
  o = Acelerada(20, 200, tol);
  o.Salto = 50;
  const std::vector<double> dentro = pasadas(o);
  EXPECT_NE(dentro, base);
  EXPECT_NEAR(dentro.back(), base.back(), tol);
}

// A step across the jump tries the jump's far side first: an answer on the
// jump is bracketed by that very pass, one beyond it is reached from it.
// Either way every pass lies between the one before and its next value, and
// the answer meets the same test; a search not told of the jump spends more
// on the first and no fewer on the second.
TEST(ResolverTemperaturaSuperficie, PasoQueCruzaElSalto) {
  const double tol = 1e-7, s = 30;
  struct Caso {
    double inicial, raizBajo, raizAlto, respuesta;
    int pasadas;
  };
  for (const Caso c : {Caso{10, 40, 20, s, 3}, Caso{10, 40, 35, 35, 4}, Caso{50, 40, 20, s, 3},
                       Caso{50, 25, 20, 25, 4}}) {
    SCOPED_TRACE(c.inicial * 1000 + c.raizBajo * 10 + c.raizAlto);
    std::vector<std::pair<double, double>> pasos;  // each pass and its next value
    auto pasar = [&](double T) {
      const double g = 1.2 * ((T < s ? c.raizBajo : c.raizAlto) - T);
      const PasoSuperficie p = PasoSuperficie::De(T + g);
      pasos.emplace_back(T, p.siguiente);
      return p;
    };
    OpcionesSuperficie o = Acelerada(0, 100, tol);
    o.Inicial = c.inicial;
    const ResultadoSuperficie sinSalto = ResolverTemperaturaSuperficie(pasar, o);
    pasos.clear();
    o.Salto = s;
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(pasar, o);
    ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
    EXPECT_NEAR(r.Temperatura, c.respuesta, tol / 2);
    EXPECT_EQ(r.Pasadas, c.pasadas);
    if (c.respuesta == s) {
      EXPECT_GT(sinSalto.Pasadas, r.Pasadas);
    } else {
      EXPECT_GE(sinSalto.Pasadas, r.Pasadas);
    }
    for (std::size_t i = 1; i < pasos.size(); ++i) {
      const auto [T, siguiente] = pasos[i - 1];
      EXPECT_GE(pasos[i].first, std::min(T, siguiente)) << i;
      EXPECT_LE(pasos[i].first, std::max(T, siguiente)) << i;
    }
  }
}

// A pass that carries a second face along, one step a pass (an interface
// halving its distance to 100 ºC): the surface's balance settles in a few
// passes, the face only after a dozen. No pass settles the search while the
// face it gives still lies beyond the tolerance of the one it started from;
// the middle of a bracket is no pass's, and leaves the face to the caller.
TEST(ResolverTemperaturaSuperficie, NoAsientaMientrasLoQueLlevaSeMueva) {
  for (bool acelerar : {false, true}) {
    SCOPED_TRACE(acelerar ? "acelerada" : "sustitucion");
    const double tol = 0.01;
    double cara = 0;
    bool ultimaAsentable = false;
    auto pasar = [&](double T) {
      const double nueva = (cara + 100) / 2;
      PasoSuperficie p = PasoSuperficie::De(40 + 0.1 * (T - 40) + 0.001 * (100 - nueva));
      p.asentable = std::fabs(nueva - cara) <= tol;
      ultimaAsentable = p.asentable;
      cara = nueva;
      return p;
    };
    OpcionesSuperficie o = Opciones(20, 200, tol);
    o.Acelerar = acelerar;
    const ResultadoSuperficie r = ResolverTemperaturaSuperficie(pasar, o);
    ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
    EXPECT_NEAR(r.Temperatura, 40, tol);
    if (!acelerar) {
      ASSERT_TRUE(r.DeUnaPasada);
    }
    if (r.DeUnaPasada) {
      EXPECT_TRUE(ultimaAsentable);
      EXPECT_NEAR(cara, 100, 2 * tol);
    }
  }
}

// An extrapolated temperature is tried only strictly between the ambient and
// the far end; outside them a pass goes only where the substitution takes it.
TEST(ResolverTemperaturaSuperficie, AceleradaNoSaleDeLoFisico) {
  // Steep near its answer (21 ºC, the air at 20): the secant through the
  // first two passes lands far below the air, where no coefficient exists.
  std::vector<double> pedidas, dadas{60};
  auto pasar = [&](double T) {
    pedidas.push_back(T);
    if (T <= 15) return PasoSuperficie::FalloMotor();
    const double d = T - 21;
    const double siguiente = T - 3 * std::copysign(std::sqrt(std::fabs(d)), d);
    dadas.push_back(siguiente);
    return PasoSuperficie::De(siguiente);
  };
  const ResultadoSuperficie r = ResolverTemperaturaSuperficie(pasar, Acelerada(20, 200, 1e-5));
  ASSERT_EQ(r.Estado, EstadoSuperficie::Convergido);
  for (double T : pedidas) {
    const bool dada = std::find(dadas.begin(), dadas.end(), T) != dadas.end();
    EXPECT_TRUE(dada || (T > 20 && T < 200)) << T;
  }
}
