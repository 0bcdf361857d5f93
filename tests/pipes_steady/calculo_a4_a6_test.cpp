// A4 (heat loss for a given thickness) and A6 (temperature change along a
// pipe): their check tables, the cases the calculations state, the user's
// losses, properties of the answers, and the surface-temperature solver
// against an independent bisection over a grid of inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/temperatura_superficie.h"
#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/calculo_a6.h"
#include "pipes_steady/comprobaciones_tuberias.h"
#include "pipes_steady/perdidas_usuario.h"
#include "tests/pipes_steady/support_calculo.h"

namespace {

template <class E>
E Entrada(double calibre = 100, double espesor = 40) {
  // Every test input starts here, A4 or A6 alike: a 100 mm bore, 40 mm of insulation, fluid at 200
  // ºC, ambient at 20 ºC, and the support file's emissivity and conductivity law. E only needs
  // these members, and callers overwrite single fields afterwards.
  E e;
  e.Calibre = calibre;
  e.Unidad = "mm";
  e.Epsilon = prueba::kEpsilon;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Espesor = espesor;
  e.A = prueba::kA;
  e.B = prueba::kB;
  return e;
}

EntradaA6 EntradaCambio(double longitud = 100) {
  // An A6 input adds the length, mass flow and specific heat to the shared defaults. The property
  // test lowers the flow to 50, and the solver test replaces all three values.
  EntradaA6 e = Entrada<EntradaA6>();
  e.Longitud = longitud;
  e.Caudal = 500;
  e.Calor = 4.18;
  return e;
}

CalculosTuberias Motor() {
  // Returning a freshly cleared engine by value gives each case its own state, so values left by
  // one calculation can't leak into the next.
  CalculosTuberias clc;
  clc.Limpiar(true);
  return clc;
}

// ------------------------------------------------------------------ checks

CamposFormulario Validos() {
  // These texts pass both the A4 and the A6 tables, so a case changes only the controls it names.
  // txtCalor is written with a decimal comma, which is why the parametrised test installs comma
  // separators before it checks.
  CamposFormulario c;
  c.Textos = {{"txtCalibre", "100"},
              {"txtTemperaturaI", "200"},
              {"txtTemperaturaA", "20"},
              {"txtVelocidad", "0"},
              {"txtHi", "0"},
              {"txtEspesor", "40"},
              {"txtLongitud", "50"},
              {"txtCaudal", "500"},
              {"txtCalor", "4,18"},
              {"cboAislamiento", "Lana"}};
  c.Seleccion = {{"cboUnidad", 0}};
  c.Opciones = {{"optHi", 1}};
  return c;
}

struct CasoComprobacion {
  // The name doubles as the gtest instance name. An empty mensaje means the form must be valid,
  // and then control and icon are not looked at.
  const char* nombre;
  // The table comes through a function, so it is fetched when the test runs rather than stored in
  // the case.
  const TablaComprobaciones& (*tabla)();
  QList<QPair<QString, QString>> textos;
  // With true, a blank field passes (the *_al_salir cases), while a value out of range still
  // fails, as a6_caudal_negativo shows.
  bool admitirBlancos;
  QString mensaje;  // empty: valid
  QString control;
  int icono;
};

class ComprobacionesA4A6 : public ::testing::TestWithParam<CasoComprobacion> {};

TEST_P(ComprobacionesA4A6, ReportaLaUltimaQueFalla) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  const CasoComprobacion& caso = GetParam();
  CamposFormulario c = Validos();
  // Each override replaces the valid text of its control, and every other field keeps its value
  // from Validos().
  for (const auto& [control, texto] : caso.textos) c.Textos[control] = texto;
  // Comprobar goes through the whole table. The message and control are those of the last failing
  // check, while the icon can come from an earlier failure, as a4_sin_diametro_y_900 expects the
  // info icon with the temperature message.
  const ResultadoComprobacion r = Comprobar(caso.tabla(), c, caso.admitirBlancos);
  // For a valid case only Valido is asserted, and any stray message is printed to help diagnosis.
  if (caso.mensaje.isEmpty()) {
    EXPECT_TRUE(r.Valido) << r.Mensaje.toStdString();
    return;
  }
  EXPECT_FALSE(r.Valido);
  EXPECT_EQ(r.Mensaje, caso.mensaje);
  EXPECT_EQ(r.Control, caso.control);
  EXPECT_EQ(r.Icono, caso.icono);
}

// Short aliases keep the case table readable.
const int kInfo = kIconoInformacion;
const int kError = kIconoError;

// The closing lambda names each instance after nombre, so every name there uses only letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobacionesA4A6,
    ::testing::Values(
        CasoComprobacion{"a4_validos", ComprobacionesA4, {}, false, "", "", 0},
        CasoComprobacion{"a4_espesor_cero_es_tubo_desnudo",
                         ComprobacionesA4,
                         {{"txtEspesor", "0"}},
                         false,
                         "",
                         "",
                         0},
        CasoComprobacion{"a4_diametro_negativo",
                         ComprobacionesA4,
                         {{"txtCalibre", "-5"}},
                         false,
                         "El diámetro indicado no es válido",
                         "txtCalibre",
                         kError},
        // A blank diameter and a fluid at 900 ºC: the later check speaks,
        // with the icon the earlier one set.
        CasoComprobacion{"a4_sin_diametro_y_900",
                         ComprobacionesA4,
                         {{"txtCalibre", ""}, {"txtTemperaturaI", "900"}},
                         false,
                         "La temperatura inicial no es válida.",
                         "txtTemperaturaI",
                         kInfo},
        CasoComprobacion{
            "a4_sin_diametro_al_salir", ComprobacionesA4, {{"txtCalibre", ""}}, true, "", "", 0},
        CasoComprobacion{"a4_viento",
                         ComprobacionesA4,
                         {{"txtVelocidad", "301"}},
                         true,
                         "La velocidad del viento no es válida.",
                         "txtVelocidad",
                         kError},
        CasoComprobacion{"a6_validos", ComprobacionesA6, {}, false, "", "", 0},
        CasoComprobacion{"a6_longitud_cero_es_sin_cambio",
                         ComprobacionesA6,
                         {{"txtLongitud", "0"}},
                         false,
                         "",
                         "",
                         0},
        CasoComprobacion{
            "a6_calor_10_vale", ComprobacionesA6, {{"txtCalor", "10"}}, false, "", "", 0},
        CasoComprobacion{"a6_longitud_negativa",
                         ComprobacionesA6,
                         {{"txtLongitud", "-1"}},
                         false,
                         "La longitud de la tubería no es válida.",
                         "txtLongitud",
                         kError},
        CasoComprobacion{"a6_diametro_negativo",
                         ComprobacionesA6,
                         {{"txtCalibre", "-100"}},
                         false,
                         "El diámetro indicado no es válido",
                         "txtCalibre",
                         kError},
        CasoComprobacion{"a6_caudal_cero",
                         ComprobacionesA6,
                         {{"txtCaudal", "0"}},
                         false,
                         "El flujo másico indicado no es válido.",
                         "txtCaudal",
                         kError},
        CasoComprobacion{"a6_caudal_negativo",
                         ComprobacionesA6,
                         {{"txtCaudal", "-3"}},
                         true,
                         "El flujo másico indicado no es válido.",
                         "txtCaudal",
                         kError},
        CasoComprobacion{"a6_calor_cero",
                         ComprobacionesA6,
                         {{"txtCalor", "0"}},
                         false,
                         "El calor específico indicado no es válido.",
                         "txtCalor",
                         kError},
        CasoComprobacion{"a6_calor_12",
                         ComprobacionesA6,
                         {{"txtCalor", "12"}},
                         false,
                         "El calor específico indicado no es válido.",
                         "txtCalor",
                         kError},
        CasoComprobacion{"a6_sin_longitud_y_calor_12",
                         ComprobacionesA6,
                         {{"txtLongitud", ""}, {"txtCalor", "12"}},
                         false,
                         "El calor específico indicado no es válido.",
                         "txtCalor",
                         kInfo},
        CasoComprobacion{"a6_sin_calor",
                         ComprobacionesA6,
                         {{"txtCalor", ""}},
                         false,
                         "Debe indicar el calor específico.",
                         "txtCalor",
                         kError},
        CasoComprobacion{"a6_sin_caudal",
                         ComprobacionesA6,
                         {{"txtCaudal", ""}},
                         false,
                         "Debe indicar el flujo másico.",
                         "txtCaudal",
                         kError},
        CasoComprobacion{
            "a6_sin_caudal_al_salir", ComprobacionesA6, {{"txtCaudal", ""}}, true, "", "", 0},
        CasoComprobacion{"a6_sin_aislamiento",
                         ComprobacionesA6,
                         {{"cboAislamiento", " "}},
                         false,
                         "Debe indicar un aislamiento",
                         "cboAislamiento",
                         kInfo}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ------------------------------------------------------------------ A4

TEST(PerdidasA4, CasosDeLaCalculacion) {
  // The grouping separator is a space here. TextoPerdidasA4 rounds to whole watts and ends with a
  // space: 1234.6 gives "1 235 W/m " and 12.4 gives "12 W/m ".
  prueba::Separadores espacio(QLatin1Char(','), QLatin1Char(' '));
  EXPECT_EQ(TextoPerdidasA4(1234.6), "1 235 W/m ");
  EXPECT_EQ(TextoPerdidasA4(12.4), "12 W/m ");

  // 4 in inches loads a pipe of 0.1016 m.
  {
    // Four inches is 4 × 0.0254 = 0.1016 m. The outer diameter adds twice the 40 mm insulation,
    // 0.1016 + 0.08 = 0.1816 m.
    CalculosTuberias clc = Motor();
    EntradaA4 e = Entrada<EntradaA4>(4);
    e.Unidad = "''";
    ASSERT_TRUE(CalcularPerdidasA4(clc, e, 0, nullptr).Exito());
    EXPECT_NEAR(clc.Di(), 0.1016, 1e-12);
    EXPECT_NEAR(clc.De, 0.1016 + 0.08, 1e-12);
  }
  // A diameter of 0, in either unit: the row's own message, nothing computed.
  for (const char* unidad : {"mm", "''"}) {
    // A zero bore fails before any computing, in millimetres and inches alike, with a Datos
    // failure that carries its own message, title, control and info icon.
    CalculosTuberias clc = Motor();
    EntradaA4 e = Entrada<EntradaA4>(0);
    e.Unidad = unidad;
    const ResultadoPerdidas r = CalcularPerdidasA4(clc, e, 0, nullptr);
    EXPECT_EQ(r.Fallo, FalloFila::Datos);
    EXPECT_EQ(r.Mensaje, "Diámetro no válido.");
    EXPECT_EQ(r.Titulo, "Faltan valores");
    EXPECT_EQ(r.Control, "txtCalibre");
    EXPECT_EQ(r.Icono, kIconoInformacion);
  }
  // The fluid at the ambient temperature: the surface coefficient fails.
  {
    // With the fluid at the ambient temperature the engine itself fails, so the row reports Motor
    // rather than Datos.
    CalculosTuberias clc = Motor();
    EntradaA4 e = Entrada<EntradaA4>();
    e.TemperaturaI = 20;
    EXPECT_EQ(CalcularPerdidasA4(clc, e, 0, nullptr).Fallo, FalloFila::Motor);
  }
}

TEST(PerdidasA4, EspesorCeroEsElTuboDesnudo) {
  // With no insulation the outer diameter is the bore of 0.1 m, so the flow is ΔT·He·π·D = 180 ×
  // He × π × 0.1, using the He the calculation left in the engine.
  CalculosTuberias clc = Motor();
  const EntradaA4 e = Entrada<EntradaA4>(100, 0);
  const ResultadoPerdidas r = CalcularPerdidasA4(clc, e, 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_NEAR(r.Ql, (200 - 20) * clc.He * kPi * 0.1, 1e-9);
}

TEST(PerdidasA4, LaConductividadSePintaUnaVezParaSesentaGrados) {
  // Row index 1 takes the conductivity at the mean of 60 ºC and the 200 ºC fluid: (60 + 200)/2 =
  // 130 ºC, or 403.15 K into the law. The label is written once with that value, and Lambda then
  // holds the value adjusted for the 200 ºC fluid.
  CalculosTuberias clc = Motor();
  prueba::EtiquetaGrabada landa;
  ASSERT_TRUE(CalcularPerdidasA4(clc, Entrada<EntradaA4>(), 1, &landa).Exito());
  ASSERT_EQ(landa.Textos.size(), 1);
  const double l = Conductividad::Ley(prueba::kA, prueba::kB, (60 + 200) / 2.0 + 273.15);
  EXPECT_EQ(landa.Textos[0], Conductividad::Texto(l, 60, 200, true));
  EXPECT_NEAR(clc.Lambda, Conductividad::ConAjuste(l, 200), 1e-15);
}

// The converged surface satisfies the balance within the tolerance, and the
// flow is that of the settled surface.
TEST(PerdidasA4, LaSuperficieCumpleElBalance) {
  // The grid has 4 × 4 × 3 × 2 × 2 = 192 cases, bare pipes included. Every fluid temperature lies
  // above both ambients, so the flow must come out positive.
  for (double calibre : {21.3, 114.3, 273.0, 610.0})
    for (double espesor : {0.0, 10.0, 60.0, 200.0})
      for (double ti : {60.0, 250.0, 700.0})
        for (bool exterior : {false, true})
          for (double eps : {0.05, 0.9}) {
            CalculosTuberias clc = Motor();
            EntradaA4 e = Entrada<EntradaA4>(calibre, espesor);
            e.TemperaturaI = ti;
            // Outdoor cases use −20 ºC with a 5 m/s wind; indoor cases use 25 ºC in still air.
            e.TemperaturaA = exterior ? -20 : 25;
            e.Exterior = exterior;
            e.Velocidad = exterior ? 5 : 0;
            e.Epsilon = eps;
            e.Vertical = false;
            const ResultadoPerdidas r = CalcularPerdidasA4(clc, e, 0, nullptr);
            ASSERT_TRUE(r.Exito()) << calibre << " " << espesor << " " << ti;
            const double T = r.TemperaturaSuperficie;
            // The energy balance rearranged, T = TA + Ql/(He·π·De), uses the He and De the
            // calculation left in the engine. It must reproduce the reported surface within the A4
            // tolerance.
            const double balance = e.TemperaturaA + r.Ql / (clc.He * kPi * clc.De);
            EXPECT_NEAR(balance, T, kToleranciaA4) << calibre << " " << espesor << " " << ti;
            EXPECT_GT(r.Ql, 0);
            // The pass count stays under twice the substitution bound plus four, which leaves room
            // for a bracketing phase after the substitutions.
            EXPECT_LT(r.Pasadas, 2 * kMaxPasadasA4 + 4);
          }
}

// ------------------------------------------------------------------ user's losses

struct CasoPerdidas {
  // Per the cases, tipo 1 reads the percentage z, tipo 2 reads Leq over Longitud, and tipo 3 reads
  // the count W1 over Longitud. Any other tipo is a row with no losses defined.
  const char* nombre;
  std::int16_t tipo;
  double z, leq, longitud, w1;
  QString mensaje;  // empty: valid
  // The factor is the ratio of row 3's flow to the flow of the row it is based on, and it is used
  // only for valid cases.
  double factor;    // on the flow, when valid
};

class PerdidasUsuario : public ::testing::TestWithParam<CasoPerdidas> {};

TEST_P(PerdidasUsuario, ComprobadasYEnSuUnidad) {
  const CasoPerdidas c = GetParam();
  CalculosTuberias clc = Motor();
  // The loss data go straight into the engine fields, not the input, so CalcularPerdidasA4 must
  // read them from clc for row index 2.
  clc.Tipo = c.tipo;
  clc.z = c.z;
  clc.Leq = c.leq;
  clc.Longitud = c.longitud;
  clc.W1 = c.w1;
  EntradaA4 e = Entrada<EntradaA4>();
  e.TemperaturaI = 100;
  // Row 2 (index 1) is computed first because the tipo 3 comparison needs its result and its
  // raised conductivity.
  const ResultadoPerdidas fila2 = CalcularPerdidasA4(clc, e, 1, nullptr);
  const ResultadoPerdidas fila3 = CalcularPerdidasA4(clc, e, 2, nullptr);
  if (!c.mensaje.isEmpty()) {
    EXPECT_EQ(fila3.Fallo, FalloFila::Datos);
    EXPECT_EQ(fila3.Mensaje, c.mensaje);
    // An invalid loss reports Datos with an empty title, unlike the zero-diameter case, which
    // titles its message.
    EXPECT_EQ(fila3.Titulo, QString());  // "Datos no válidos"
    return;
  }
  ASSERT_TRUE(fila3.Exito());
  // Types outside 1..3, both −1 and 0 among the cases, still succeed, but only flag that no losses
  // are defined, so factor is never used.
  if (c.tipo < 1 || c.tipo > 3) {
    EXPECT_TRUE(fila3.SinPerdidasDefinidas);
    return;
  }
  EXPECT_FALSE(fila3.SinPerdidasDefinidas);
  // Counted fittings raise the conductivity as row 2 does; the others keep row 1's.
  const ResultadoPerdidas base = c.tipo == 3 ? fila2 : CalcularPerdidasA4(clc, e, 0, nullptr);
  // Worked factors: 25 % gives Ql/(1 − 0.25) = 1.333·Ql. 10 m equivalent over 100 m gives 1 +
  // 10/100 = 1.1. Two valves at 6 m each over 100 m give 0.12, and with supports 0.15 plus the
  // pipe's 1 that makes 1.27.
  EXPECT_NEAR(fila3.Ql, base.Ql * c.factor, 1e-9 * base.Ql);
}

// Two bare valves on 100 m of a 100 mm pipe at 100 ºC indoors: 6 m each, supports 0.15.
INSTANTIATE_TEST_SUITE_P(
    Casos, PerdidasUsuario,
    ::testing::Values(CasoPerdidas{"porcentaje", 1, 25, 0, 0, 0, "", 1 / 0.75},
                      CasoPerdidas{"porcentaje_cero", 1, 0, 0, 0, 0, "", 1},
                      CasoPerdidas{"longitud_equivalente_en_metros", 2, 0, 10, 100, 0, "", 1.1},
                      CasoPerdidas{"valvulas", 3, 0, 0, 100, 2, "", 0.12 + 0.15 + 1},
                      CasoPerdidas{"sin_perdidas", -1, 0, 0, 0, 0, "", 0},
                      CasoPerdidas{"objeto_nuevo", 0, 0, 0, 0, 0, "", 0},
                      CasoPerdidas{"porcentaje_100", 1, 100, 0, 0, 0,
                                   "El porcentaje de pérdidas no es válido.", 0},
                      CasoPerdidas{"porcentaje_negativo", 1, -5, 0, 0, 0,
                                   "El porcentaje de pérdidas no es válido.", 0},
                      CasoPerdidas{"longitud_cero", 2, 0, 10, 0, 0,
                                   "La longitud de la tubería no es válida.", 0},
                      CasoPerdidas{"longitud_negativa", 3, 0, 0, -1, 2,
                                   "La longitud de la tubería no es válida.", 0},
                      CasoPerdidas{"equivalente_negativa", 2, 0, -10, 100, 0,
                                   "La longitud equivalente no es válida.", 0},
                      CasoPerdidas{"valvulas_negativas", 3, 0, 0, 100, -2,
                                   "El número de accesorios no es válido.", 0},
                      CasoPerdidas{"porcentaje_nan", 1, std::numeric_limits<double>::quiet_NaN(), 0,
                                   0, 0, "El porcentaje de pérdidas no es válido.", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ------------------------------------------------------------------ A6

TEST(CambioA6, CasosDeLaCalculacion) {
  // A6 shows two decimals with grouping: 12.345 gives "12,35", −0.5 gives "-0,50", and 1234.5
  // gives "1.234,50", each with a trailing space.
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  EXPECT_EQ(TextoCambioA6(12.345), "12,35 ºC ");
  EXPECT_EQ(TextoCambioA6(-0.5), "-0,50 ºC ");
  EXPECT_EQ(TextoCambioA6(1234.5), "1.234,50 ºC ");

  // The law: 1 W/(m·K) into 3.6 kJ/(h·K) of flow leaves e⁻¹ of the difference after a metre.
  EXPECT_NEAR(TemperaturaFinalA6(100, 0, 100, 1, 3.6, 1), 100 * std::exp(-1.0), 1e-9);
  // These argument sets make the function throw ErrorEjecucion instead of returning: a zero fifth
  // argument, and a zero third argument with the inlet equal to the ambient.
  EXPECT_THROW(TemperaturaFinalA6(100, 20, 10, 1, 0, 4), ErrorEjecucion);
  EXPECT_THROW(TemperaturaFinalA6(20, 20, 0, 1, 10, 4), ErrorEjecucion);

  // Inches, a colder fluid, and the fluid at the ambient temperature.
  {
    // Inches convert to 0.1016 m in A6 just as they do in A4.
    CalculosTuberias clc = Motor();
    EntradaA6 e = EntradaCambio();
    e.Calibre = 4;
    e.Unidad = "''";
    ASSERT_TRUE(CalcularCambioTemperaturaA6(clc, e, 0, nullptr).Exito());
    EXPECT_NEAR(clc.Di(), 0.1016, 1e-12);
  }
  {
    // A fluid colder than its 30 ºC surroundings warms along the pipe, so the reported change is
    // negative.
    CalculosTuberias clc = Motor();
    EntradaA6 e = EntradaCambio();
    e.TemperaturaI = 5;
    e.TemperaturaA = 30;
    const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, e, 0, nullptr);
    ASSERT_TRUE(r.Exito());
    EXPECT_LT(r.Cambio, 0);
  }
  {
    // As in A4, a fluid at the ambient temperature makes the engine fail.
    CalculosTuberias clc = Motor();
    EntradaA6 e = EntradaCambio();
    e.TemperaturaI = 20;
    EXPECT_EQ(CalcularCambioTemperaturaA6(clc, e, 0, nullptr).Fallo, FalloFila::Motor);
  }
}

// Rows 2 and 3 take the surface at the ambient temperature: no cladding,
// orientation or wind in them (percentage losses).
TEST(CambioA6, FilasConSuperficieAmbienteNoDependenDelExterior) {
  // With tipo 1 and 20 %, rows 2 and 3 (indices 1 and 2) are each run with two inputs that differ
  // in emissivity, orientation, situation and wind. Their changes must match, and the surface must
  // be exactly 20 ºC, the ambient.
  CalculosTuberias clc = Motor();
  clc.Tipo = 1;
  clc.z = 20;
  const EntradaA6 base = EntradaCambio();
  EntradaA6 otra = base;
  otra.Epsilon = 0.05;
  otra.Vertical = false;
  otra.Exterior = true;
  otra.Velocidad = 10;
  for (int fila : {1, 2}) {
    const ResultadoCambio a = CalcularCambioTemperaturaA6(clc, base, fila, nullptr);
    const ResultadoCambio b = CalcularCambioTemperaturaA6(clc, otra, fila, nullptr);
    ASSERT_TRUE(a.Exito() && b.Exito());
    EXPECT_DOUBLE_EQ(a.Cambio, b.Cambio);
    EXPECT_EQ(a.TemperaturaSuperficie, 20);
  }
  // The user's percentage scales the flow of row 1's conductivity at the ambient surface.
  const ResultadoCambio f3 = CalcularCambioTemperaturaA6(clc, base, 2, nullptr);
  // The engine's Ql after the call is the unscaled flow. The row reports that flow divided by 1 −
  // 0.20, so multiplying by 0.8 recovers it.
  EXPECT_NEAR(f3.Ql * 0.8, clc.Ql, 1e-9);
}

// Counted fittings: row 3 takes row 2's raised conductivity, and its flow
// adds the supports and the fittings' equivalent length per metre of pipe.
TEST(CambioA6, AccesoriosContadosComoLaFilaDos) {
  // The two fittings on 100 m match the "valvulas" loss case, so row 3's flow should be row 2's
  // times 0.12 + 0.15 + 1 = 1.27.
  CalculosTuberias clc = Motor();
  clc.Tipo = 3;
  clc.W1 = 2;
  EntradaA6 e = EntradaCambio(100);
  e.TemperaturaI = 100;
  const ResultadoCambio f2 = CalcularCambioTemperaturaA6(clc, e, 1, nullptr);
  const double lambda2 = clc.Lambda;
  const ResultadoCambio f3 = CalcularCambioTemperaturaA6(clc, e, 2, nullptr);
  ASSERT_TRUE(f2.Exito() && f3.Exito());
  // Row 3 leaves Lambda exactly as row 2 set it, and the call stores the support share 0.15 in
  // Susp.
  EXPECT_EQ(clc.Lambda, lambda2);
  EXPECT_NEAR(f3.Ql, f2.Ql * (0.12 + 0.15 + 1), 1e-9 * f2.Ql);
  EXPECT_EQ(clc.Susp, 0.15);
  // A larger flow from the pipe gives a larger temperature change over the same length.
  EXPECT_GT(f3.Cambio, f2.Cambio);
}

TEST(CambioA6, PinturaDeLaConductividad) {
  prueba::Separadores coma(QLatin1Char(','), QLatin1Char('.'));
  CalculosTuberias clc = Motor();
  // The recorder keeps every text written to the label, so two calls give two entries in order.
  prueba::EtiquetaGrabada landa;
  const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, EntradaCambio(), 0, &landa);
  ASSERT_TRUE(r.Exito());
  ASSERT_EQ(landa.Textos.size(), 1);
  EXPECT_TRUE(landa.Textos[0].endsWith(" ºC en la superficie exterior"))
      << landa.Textos[0].toStdString();
  // Row 1's label names the surface temperature rounded to a whole degree, followed by the
  // outer-surface wording.
  EXPECT_TRUE(
      landa.Textos[0].contains(QString(" para %1 ºC").arg(std::lround(r.TemperaturaSuperficie))));
  ASSERT_TRUE(CalcularCambioTemperaturaA6(clc, EntradaCambio(), 1, &landa).Exito());
  // Row 2's label shows the ambient 20 ºC with two decimals, since that row fixes the surface at
  // the ambient.
  EXPECT_TRUE(landa.Textos[1].contains(" para 20,00 ºC ")) << landa.Textos[1].toStdString();
}

// The outlet lies between the ambient and the inlet temperature, a longer
// pipe changes it more, and a length of 0 changes nothing.
TEST(CambioA6, PropiedadesDeLaSalida) {
  for (double ti : {-10.0, 5.0, 80.0, 400.0})
    for (double ta : {-20.0, 15.0, 45.0})
      for (int fila : {0, 1}) {
        if (ti == ta) continue;
        // The zero length runs first and sets anterior to 0. Each longer pipe must then change the
        // temperature by strictly more than the one before.
        double anterior = 0;
        for (double longitud : {0.0, 1.0, 50.0, 500.0, 5000.0}) {
          CalculosTuberias clc = Motor();
          EntradaA6 e = EntradaCambio(longitud);
          e.TemperaturaI = ti;
          e.TemperaturaA = ta;
          // A flow of 50 instead of the default 500 makes the change larger at each length.
          e.Caudal = 50;
          const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, e, fila, nullptr);
          ASSERT_TRUE(r.Exito()) << ti << " " << ta << " " << longitud;
          const double bajo = std::min(ti, ta), alto = std::max(ti, ta);
          // The 1e-9 margin lets an outlet that has reached the ambient or inlet temperature pass
          // despite rounding.
          EXPECT_GE(r.TemperaturaFinal, bajo - 1e-9);
          EXPECT_LE(r.TemperaturaFinal, alto + 1e-9);
          if (longitud == 0) {
            EXPECT_EQ(r.Cambio, 0);
          } else {
            EXPECT_GT(std::fabs(r.Cambio), std::fabs(anterior))
                << ti << " " << ta << " " << longitud;
          }
          anterior = r.Cambio;
        }
      }
}

// ------------------------------------------------------------------ the solver

// One pass of the surface balance of a pipe held in metres, with the
// conductivity either fixed (A4) or following the surface (A6).
struct Balance {
  // The engine is loaded directly in metres, and TA is the ambient added back in each pass. When
  // landaSigue is set, the conductivity is recomputed from the law with coefficients A and B on
  // every pass.
  CalculosTuberias clc;
  double TA = 0;
  bool landaSigue = false;
  double A = prueba::kA, B = prueba::kB;

  // One plain substitution: set the surface to T, refresh λ if it follows the surface, recompute
  // He, and return the surface that the resulting flow implies. Its fixed point is the balance the
  // rows must solve.
  double Siguiente(double T) {
    clc.TemperaturaSE(T);
    if (landaSigue) clc.CalcularLambda(A, B, false, nullptr, true, false);
    clc.He = clc.CalcularHe(true);
    return TA + clc.CalcularQl(true) / (clc.He * kPi * clc.De);
  }
};

struct Rejilla {
  // One grid point, with the bore and thickness in millimetres, as the inputs take them.
  double calibre, espesor, ti, ta, velocidad, epsilon;
  bool exterior;
};

std::vector<Rejilla> Puntos() {
  // The grid holds 1 + 3·3·3·2·2·2 = 217 points. The cycling case comes first, so a failure there
  // shows up at once.
  std::vector<Rejilla> v;
  // The case that cycles for ever under plain substitution.
  v.push_back({273, 10, 700, -20, 0, 0.05, false});
  for (double calibre : {21.3, 273.0, 610.0})
    for (double espesor : {0.0, 10.0, 80.0})
      for (double ti : {40.0, 300.0, 700.0})
        for (double ta : {-20.0, 30.0})
          for (double eps : {0.05, 0.9})
            for (bool exterior : {false, true})
              v.push_back({calibre, espesor, ti, ta, exterior ? 4.0 : 0.0, eps, exterior});
  return v;
}

template <class E>
E EntradaDe(const Rejilla& p) {
  E e = Entrada<E>(p.calibre, p.espesor);
  e.TemperaturaI = p.ti;
  e.TemperaturaA = p.ta;
  e.Velocidad = p.velocidad;
  e.Epsilon = p.epsilon;
  e.Exterior = p.exterior;
  // Every point is horizontal, matching Orientacion 0 in BalanceDe.
  e.Vertical = false;
  return e;
}

Balance BalanceDe(const Rejilla& p, bool landaSigue) {
  // This mirrors what the rows load, but in metres: calibre/1000 and espesor/1000, with Situacion
  // 1 for outdoors. The comparison stays valid only as long as that unit conversion matches the
  // rows.
  Balance b;
  b.clc.Limpiar(true);
  b.clc.Di(p.calibre / 1000);
  b.clc.Espesor(p.espesor / 1000);
  b.clc.TemperaturaI(p.ti);
  b.clc.TemperaturaA(p.ta);
  b.clc.Situacion = p.exterior ? 1 : 0;
  b.clc.Orientacion = 0;
  b.clc.Velocidad = p.velocidad;
  b.clc.Epsilon(p.epsilon);
  b.TA = p.ta;
  b.landaSigue = landaSigue;
  // For A4 the conductivity is fixed once from a surface of 60 ºC, which is what this independent
  // balance assumes A4 uses. For A6 it is left to Siguiente.
  if (!landaSigue) {
    b.clc.TemperaturaSE(60);
    b.clc.CalcularLambda(prueba::kA, prueba::kB, false, nullptr, true, false);
  }
  return b;
}

// The bisection's root of T -> Siguiente(T) - T between the ambient and the fluid.
double RaizPorBiseccion(Balance& b, double ta, double ti) {
  // The bracket starts 1e-6 beyond the ambient on the fluid's side, so the balance is never
  // evaluated with the surface exactly at the ambient. For example, ta 30 and ti 300 give
  // [30.000001, 300].
  const double s = ti > ta ? 1 : -1;
  return prueba::Biseccion([&](double T) { return b.Siguiente(T) - T; }, ta + s * 1e-6, ti, 1e-7);
}

TEST(SolucionadorSuperficie, CoincideConUnaBiseccionIndependiente) {
  // Each point is solved by both A4 row 0 and A6 row 0. Each must land within twice its own
  // tolerance of the bisection's root, in a bounded number of passes.
  for (const Rejilla& p : Puntos()) {
    {
      CalculosTuberias clc = Motor();
      const ResultadoPerdidas r = CalcularPerdidasA4(clc, EntradaDe<EntradaA4>(p), 0, nullptr);
      ASSERT_TRUE(r.Exito()) << p.calibre << " " << p.espesor << " " << p.ti << " " << p.ta;
      Balance b = BalanceDe(p, false);
      EXPECT_NEAR(r.TemperaturaSuperficie, RaizPorBiseccion(b, p.ta, p.ti), 2 * kToleranciaA4)
          << "A4 " << p.calibre << " " << p.espesor << " " << p.ti << " " << p.ta << " "
          << p.exterior << " " << p.epsilon;
      EXPECT_LE(r.Pasadas, 2 * kMaxPasadasA4 + 2);
    }
    {
      CalculosTuberias clc = Motor();
      // A6 needs a length, flow and specific heat to run. These particular values only shape the
      // outlet, while the surface is checked against the balance alone.
      EntradaA6 e = EntradaDe<EntradaA6>(p);
      e.Longitud = 10;
      e.Caudal = 100;
      e.Calor = 4;
      const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, e, 0, nullptr);
      ASSERT_TRUE(r.Exito()) << p.calibre << " " << p.espesor << " " << p.ti << " " << p.ta;
      Balance b = BalanceDe(p, true);
      EXPECT_NEAR(r.TemperaturaSuperficie, RaizPorBiseccion(b, p.ta, p.ti), 2 * kToleranciaA6)
          << "A6 " << p.calibre << " " << p.espesor << " " << p.ti << " " << p.ta << " "
          << p.exterior << " " << p.epsilon;
      EXPECT_LE(r.Pasadas, 2 * kMaxPasadasA6 + 2);
    }
  }
}

// The cycling case: plain substitution alternates between a laminar and a
// turbulent answer for ever; the rows settle in bounded passes.
TEST(SolucionadorSuperficie, ElCasoQueCiclaTermina) {
  // This is the first point of the grid. Four hundred plain substitutions from 60 ºC show that it
  // never settles on its own.
  const Rejilla ciclo{273, 10, 700, -20, 0, 0.05, false};
  Balance b = BalanceDe(ciclo, false);
  double T = 60;
  std::vector<double> valores;
  for (int i = 0; i < 400; ++i) {
    T = b.Siguiente(T);
    valores.push_back(T);
  }
  // Still apart by more than the tolerance after 400 passes, and back to
  // where it was two passes before.
  EXPECT_GT(std::fabs(valores[399] - valores[398]), kToleranciaA4);
  EXPECT_NEAR(valores[399], valores[397], 1e-6);

  CalculosTuberias clc = Motor();
  // On the same case the A4 row must succeed, with a surface strictly between the −20 ºC ambient
  // and the 700 ºC fluid.
  const ResultadoPerdidas r = CalcularPerdidasA4(clc, EntradaDe<EntradaA4>(ciclo), 0, nullptr);
  ASSERT_TRUE(r.Exito());
  EXPECT_GT(r.TemperaturaSuperficie, -20);
  EXPECT_LT(r.TemperaturaSuperficie, 700);
}

}  // namespace
