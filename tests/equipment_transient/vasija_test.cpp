/*
 * Checks the vessel helpers: the surface coefficient for each shape, the cylinder area, the area
 * polynomial, the rules for the base box, and volumes. `Motor` builds the `CalculosEquipos` that
 * the `He*` functions read, holding the surface and ambient temperatures, the situation and the
 * wind. Each `He*` call returns an optional value, which is empty when no coefficient exists.
 * `HePrisma` can also write the area through its pointer argument. In the `Vasija` initializers,
 * the second field is the length and the fifth is the diameter; the sixth is vertical and the
 * seventh is the base box.
 */
#include "equipment_transient/vasija.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/core/error_ejecucion.h"
#include "tests/equipment_transient/support_vasija.h"

namespace {

// With the defaults this is indoors (Situacion 0) with no wind.
CalculosEquipos Motor(double TSE, double TA, bool exterior = false, double viento = 0) {
  CalculosEquipos clc;
  clc.TemperaturaSE(TSE);
  clc.TemperaturaA(TA);
  clc.Situacion = exterior ? 1 : 0;
  clc.Velocidad = viento;
  return clc;
}

using prueba_vasija::Prisma;

TEST(HeVasija, RadiacionMasConveccionYSuperficieAlAmbiente) {
  CalculosEquipos clc = Motor(40, 20);
  clc.Epsilon(0.9);
  const Vasija esfera{Forma::Esfera, 0, 0, 0, 1.5, false, false};
  const std::optional<double> he = HeEsfera(clc, esfera);
  ASSERT_TRUE(he);
  const double tse = 313.15, ta = 293.15;
  // This is the radiation coefficient in kelvin, εσ(Tse⁴−Ta⁴)/(Tse−Ta). The convection part
  // expected next is 1.74·∛ΔT with ΔT = 40 − 20 = 20.
  const double hr = 0.9 * 5.67e-8 * (std::pow(tse, 4) - std::pow(ta, 4)) / (tse - ta);
  EXPECT_NEAR(*he, hr + 1.74 * std::cbrt(20.0), 1e-9);
  // `HeEsfera` also leaves Cr set to ε·σ on the engine.
  EXPECT_DOUBLE_EQ(clc.Cr, 0.9 * 5.67e-8);

  // The surface at the ambient temperature has no coefficient, for any shape.
  CalculosEquipos igual = Motor(20, 20);
  // The value −1 is a sentinel, so the check below can show that `HePrisma` did not write the area
  // when it returned nothing.
  double area = -1;
  EXPECT_FALSE(HePrisma(igual, Prisma(1, 2, 3, false), &area));
  EXPECT_EQ(area, -1);  // left as it was
  EXPECT_FALSE(HeCilindro(igual, Vasija{Forma::Cilindro, 2, 0, 0, 1, true, false}));
  EXPECT_FALSE(HeEsfera(igual, esfera));
}

TEST(HeVasija, AreaDelCilindro) {
  Vasija cilindro{Forma::Cilindro, 2, 0, 0, 1, true, true};
  const double De = 1.1;
  // A ticked base drops one end face: with De = 1.1 and length 2, the area is one end, πDe²/4,
  // plus the side, π·De·2. Unticked, both ends count, πDe²/2.
  EXPECT_NEAR(AreaCilindro(cilindro, De), kPi * De * De / 4 + kPi * De * 2, 1e-12);
  cilindro.Base = false;
  EXPECT_NEAR(AreaCilindro(cilindro, De), kPi * De * 2 + kPi * De * De / 2, 1e-12);
  // Horizontal with the box ticked: one end face all the same.
  cilindro.Base = true;
  cilindro.Vertical = false;
  EXPECT_NEAR(AreaCilindro(cilindro, De), kPi * De * De / 4 + kPi * De * 2, 1e-12);
}

// The polynomial B7 solves with is the same area as AreaVasija, multiplied out.
TEST(HeVasija, PolinomioDelAreaIgualAlArea) {
  const Vasija formas[] = {
      Prisma(1, 2, 3, false),
      Prisma(1, 2, 3, true),
      {Forma::Cilindro, 2, 0, 0, 1.2, true, true},
      {Forma::Cilindro, 2, 0, 0, 1.2, true, false},
      {Forma::Cilindro, 2, 0, 0, 1.2, false, true},  // horizontal, its box ticked
      {Forma::Esfera, 0, 0, 0, 1.5, false, false},
  };
  for (const Vasija& v : formas) {
    const AreaPolinomica p = PolinomioArea(v);
    // Each shape is compared at zero thickness and at two other thicknesses.
    for (double e : {0.0, 0.05, 0.4}) {
      SCOPED_TRACE(testing::Message() << "forma " << static_cast<int>(v.forma) << " base " << v.Base
                                      << " espesor " << e);
      EXPECT_NEAR(p.a2 * e * e + p.a1 * e + p.a0, AreaVasija(v, e), 1e-9);
    }
  }
}

TEST(ReglasBase, SegunFormaOrientacionYTemperatura) {
  const QString aereos = "Los cilindros horizontales siempre son aéreos.";
  const QString cuarenta =
      "A temperaturas de fluido menores de 40º C la base debe estar apoyada en el suelo";
  // Each case gives the box state before the change, the shape, the orientation, the temperature
  // text, and the expected box state and message.
  struct Caso {
    const char* nombre;
    bool marcada;
    const char *forma, *orientacion, *temperatura;
    bool queda;
    QString mensaje;
  } casos[] = {
      {"cilindro horizontal marcado", true, "Cilindro", "Horizontal", "80", false, aereos},
      {"cilindro horizontal desmarcado", false, "Cilindro", "Horizontal", "10", false, {}},
      {"prisma con la lista en horizontal", true, "Prisma", "Horizontal", "10", true, {}},
      {"vertical frio desmarcado", false, "Cilindro", "Vertical", "30", true, cuarenta},
      {"vertical caliente desmarcado", false, "Cilindro", "Vertical", "60", false, {}},
      {"vertical sin temperatura", false, "Cilindro", "Vertical", "  ", false, {}},
      // The hidden orientation list left on "Vertical" applies to a prism too.
      {"prisma con la lista en vertical", false, "Prisma", "Vertical", "5", true, cuarenta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ReglaBase r = AlCambiarBase(c.marcada, c.forma, c.orientacion, c.temperatura);
    EXPECT_EQ(r.Marcada, c.queda);
    EXPECT_EQ(r.Mensaje, c.mensaje);
  }

  EXPECT_FALSE(AlCambiarOrientacion(true, "Cilindro", "Horizontal").Marcada);
  EXPECT_TRUE(AlCambiarOrientacion(true, "Cilindro", "Vertical").Marcada);
  EXPECT_TRUE(AlCambiarOrientacion(true, "Prisma", "Horizontal").Marcada);
  EXPECT_TRUE(AlCambiarOrientacion(true, "Prisma", "Horizontal").Mensaje.isEmpty());

  // An unticked box turns ticked below 40 ºC, so "39" and a blank both tick it, while "40" leaves
  // it unticked. A ticked box stays ticked even at 400.
  EXPECT_TRUE(AlSalirDeTemperatura(false, "39").Marcada);
  EXPECT_TRUE(AlSalirDeTemperatura(false, "").Marcada);  // blank reads 0
  EXPECT_FALSE(AlSalirDeTemperatura(false, "40").Marcada);
  EXPECT_TRUE(AlSalirDeTemperatura(true, "400").Marcada);
}

TEST(Vasija, VolumenYBase) {
  EXPECT_DOUBLE_EQ(Prisma(1, 2, 3, false).Volumen(), 6);
  const Vasija cilindro{Forma::Cilindro, 2, 0, 0, 1, false, true};
  // With D = 1 and length 2, the volume is π/4·1²·2.
  EXPECT_NEAR(cilindro.Volumen(), kPi / 4 * 2, 1e-12);
  EXPECT_TRUE(cilindro.BaseApoyada());  // horizontal, its box ticked
  const Vasija esfera{Forma::Esfera, 0, 0, 0, 2, false, true};
  EXPECT_NEAR(esfera.Volumen(), kPi * 8 / 6, 1e-12);
  // The sphere's base box is set, yet `BaseApoyada` reports false.
  EXPECT_FALSE(esfera.BaseApoyada());
}

}  // namespace
