/*
 * Tests ModeloPerdidas, the model behind the losses dialog of a pipe or equipment engine. Its
 * constructor loads a mode and the box texts from the engine's saved Tipo and two switches:
 * percentage only, and whether the pipe length is asked. ElegirModo and EstablecerTexto then play
 * the user's part. Aceptar either writes the engine and lets the dialog close, or refuses with one
 * message and a box to focus. Each parameterised case fills the engine from an Ajustes snapshot,
 * builds the model, chooses a mode, types, queues an answer for any refusal, accepts, and compares
 * a new snapshot with the expected one.
 */
#include "shell/perdidas.h"

#include <gtest/gtest.h>

#include <QMap>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "tests/shell/informe_prueba.h"
#include "tests/support/test_support.h"

namespace {

// The losses settings of a pipe engine, to compare before and after.
struct Ajustes {
  // Tipo is held as int here and narrowed to the engine's std::int16_t in En, so the brace lists
  // below can give it as a plain number.
  int Tipo = 0;
  double z = 0, Leq = 0, Longitud = 0;
  double W1 = 0, B1W1 = 0, B2W1 = 0, W2 = 0, B1W2 = 0, B2W2 = 0, W3 = 0, B1W3 = 0, B2W3 = 0;

  // The brace list follows the member order above. A snapshot taken after Aceptar is compared
  // whole with the case's expected one, so any setting the model touches that it should not fails
  // the test.
  static Ajustes De(const CalculosTuberias& c) {
    return {c.Tipo, c.z,    c.Leq,  c.Longitud, c.W1,   c.B1W1, c.B2W1,
            c.W2,   c.B1W2, c.B2W2, c.W3,       c.B1W3, c.B2W3};
  }
  // Writes every field back, so a case starts from a known engine: kNuevo leaves everything at
  // zero and kGuardado loads a saved fittings setup.
  void En(CalculosTuberias& c) const {
    c.Tipo = static_cast<std::int16_t>(Tipo);
    c.z = z;
    c.Leq = Leq;
    c.Longitud = Longitud;
    c.W1 = W1;
    c.B1W1 = B1W1;
    c.B2W1 = B2W1;
    c.W2 = W2;
    c.B1W2 = B1W2;
    c.B2W2 = B2W2;
    c.W3 = W3;
    c.B1W3 = B1W3;
    c.B2W3 = B2W3;
  }
  bool operator==(const Ajustes&) const = default;
};

// gtest finds this overload by argument lookup and prints a mismatching snapshot field by field
// instead of as raw bytes.
void PrintTo(const Ajustes& a, std::ostream* os) {
  *os << "Tipo " << a.Tipo << " z " << a.z << " Leq " << a.Leq << " Longitud " << a.Longitud
      << " W " << a.W1 << "/" << a.B1W1 << "/" << a.B2W1 << " " << a.W2 << "/" << a.B1W2 << "/"
      << a.B2W2 << " " << a.W3 << "/" << a.B1W3 << "/" << a.B2W3;
}

// kNoMensaje marks a case that must close. The test tells it from a refusal by its first
// character, so every refusal text must have at least one.
const char* const kNoMensaje = "";
const char* const kLongitudMal = "La longitud de la tubería no es válida.";
const char* const kMenorDe5 = "El porcentaje de pérdidas no puede ser menor de 5.";
const char* const kDe100 = "El porcentaje de pérdidas debe ser menor de 100.";
const char* const kLeqMal = "La longitud equivalente no es válida.";
const char* const kCuentaMal = "El número de accesorios indicado no es válido.";

// One run of Aceptar: the engine before, the two switches, the mode and texts, and what must
// follow. Modes 0, 1 and 2 are percentage, equivalent length and fittings counts, which the cases
// show written as Tipo 1, 2 and 3.
struct CasoAceptar {
  const char* nombre;
  bool soloPorcentaje;
  bool pedirLongitud;
  Ajustes antes;
  int modo;                       // chosen by the user; -2 keeps the loaded one
  QMap<QString, QString> textos;  // typed into the boxes
  const char* mensaje;            // kNoMensaje: closes
  const char* foco;               // the box that takes the focus on a refusal
  Ajustes despues;                // the engine afterwards
};

// kNuevo is a blank engine with Tipo 0. kGuardado holds Tipo 3 with a percentage of 25, an
// equivalent length of 4, a pipe length of 77 and counts 1 to 9, so a case can show which of them
// a write leaves alone.
const Ajustes kNuevo{};
const Ajustes kGuardado{3, 25, 4, 77, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Sets the pair that a percentage acceptance writes; for example Con(kGuardado, 1, 30) keeps Leq
// 4, Longitud 77 and all the counts.
Ajustes Con(Ajustes a, int tipo, double z) {
  a.Tipo = tipo;
  a.z = z;
  return a;
}

class AceptarTest : public ::testing::TestWithParam<CasoAceptar> {};

TEST_P(AceptarTest, ChecksBeforeWriting) {
  // RegionalComa is held for the whole test because the cases type and expect decimals with a
  // comma, as "12,5" written as 12.5.
  RegionalComa regional;
  MensajesDePrueba mensajes;
  const CasoAceptar& c = GetParam();
  CalculosTuberias clc;
  // The engine is filled before the model is built, since the constructor loads its mode and boxes
  // from it.
  c.antes.En(clc);

  ModeloPerdidas m(&clc, c.soloPorcentaje, c.pedirLongitud);
  // The mode is chosen before typing because ElegirModo refills the boxes: in
  // CountsWithoutLengthKeepIt, choosing fittings again sets the saved counts 2 to 9 back to 0, so
  // texts typed earlier would be lost.
  if (c.modo != -2) m.ElegirModo(c.modo);
  for (auto it = c.textos.begin(); it != c.textos.end(); ++it)
    m.EstablecerTexto(it.key(), it.value());

  // A refusal shows a message box, so its answer must be queued in MensajesDePrueba before Aceptar
  // opens it.
  const bool refusal = *c.mensaje != '\0';
  if (refusal) mensajes.Responder(kRespuestaAceptar);
  const ModeloPerdidas::Respuesta r = m.Aceptar();

  // Cerrar says whether the dialog may close; Foco names the box to focus after a refusal and is
  // empty on success.
  EXPECT_EQ(r.Cerrar, !refusal);
  EXPECT_EQ(r.Foco, QString::fromUtf8(c.foco));
  if (refusal) {
    // Exactly one message per refusal. In PipeLengthCheckedFirst both the pipe length and the
    // equivalent length are wrong, but only the pipe-length text appears, with the focus on
    // txtLongTub.
    ASSERT_EQ(mensajes.Grabados().size(), 1u);
    EXPECT_EQ(mensajes.Grabados()[0].Texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes.Grabados()[0].Tipo, kBotonAceptar);
  }
  // Checked in every case: a refusal must leave the engine exactly as it was, as
  // FourRefusedEngineUntouched shows.
  EXPECT_EQ(Ajustes::De(clc), c.despues);
}

// Sets the three fields that an equivalent-length acceptance writes; the counts and the percentage
// stay as they were.
Ajustes Longitud(Ajustes a, int tipo, double leq, double longitud) {
  a.Tipo = tipo;
  a.Leq = leq;
  a.Longitud = longitud;
  return a;
}

// EmptyPercentage and NegativeRefused fail as below 5, and HundredRefused and HugeRefused as not
// below 100. A pipe length of 77 saved with Tipo 1 is offered again in mode 1. Without the pipe
// length asked, fittings keep the saved 77 while an equivalent length writes 0. A Tipo of 7 loads
// no mode, and accepting then closes and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, AceptarTest,
    ::testing::Values(
        CasoAceptar{
            "PercentageProposed", false, true, kNuevo, -2, {}, kNoMensaje, "", Con(kNuevo, 1, 25)},
        CasoAceptar{"FiveAccepted",
                    false,
                    true,
                    kNuevo,
                    0,
                    {{"txtPorcentaje", "5"}},
                    kNoMensaje,
                    "",
                    Con(kNuevo, 1, 5)},
        CasoAceptar{"FourRefusedEngineUntouched",
                    false,
                    true,
                    kNuevo,
                    0,
                    {{"txtPorcentaje", "4"}},
                    kMenorDe5,
                    "txtPorcentaje",
                    kNuevo},
        CasoAceptar{"EmptyPercentage",
                    false,
                    true,
                    kGuardado,
                    0,
                    {{"txtPorcentaje", ""}},
                    kMenorDe5,
                    "txtPorcentaje",
                    kGuardado},
        CasoAceptar{"HundredRefused",
                    false,
                    true,
                    kNuevo,
                    0,
                    {{"txtPorcentaje", "100"}},
                    kDe100,
                    "txtPorcentaje",
                    kNuevo},
        CasoAceptar{"HugeRefused",
                    false,
                    true,
                    kNuevo,
                    0,
                    {{"txtPorcentaje", "99999999"}},
                    kDe100,
                    "txtPorcentaje",
                    kNuevo},
        CasoAceptar{"NegativeRefused",
                    false,
                    true,
                    kNuevo,
                    0,
                    {{"txtPorcentaje", "-30"}},
                    kMenorDe5,
                    "txtPorcentaje",
                    kNuevo},
        CasoAceptar{"PercentageLeavesOtherSettings",
                    false,
                    true,
                    kGuardado,
                    0,
                    {{"txtPorcentaje", "30"}},
                    kNoMensaje,
                    "",
                    Con(kGuardado, 1, 30)},
        CasoAceptar{"LengthWritten",
                    false,
                    true,
                    kNuevo,
                    1,
                    {{"txtLongitud", "12,5"}, {"txtLongTub", "100"}},
                    kNoMensaje,
                    "",
                    Longitud(kNuevo, 2, 12.5, 100)},
        CasoAceptar{"EmptyPipeLength",
                    false,
                    true,
                    kNuevo,
                    1,
                    {{"txtLongitud", "3"}},
                    kLongitudMal,
                    "txtLongTub",
                    kNuevo},
        CasoAceptar{"ZeroPipeLength",
                    false,
                    true,
                    kNuevo,
                    2,
                    {{"txtLongTub", "0"}},
                    kLongitudMal,
                    "txtLongTub",
                    kNuevo},
        CasoAceptar{"NegativeEquivalentLength",
                    false,
                    true,
                    kNuevo,
                    1,
                    {{"txtLongitud", "-3"}, {"txtLongTub", "10"}},
                    kLeqMal,
                    "txtLongitud",
                    kNuevo},
        CasoAceptar{"PipeLengthCheckedFirst",
                    false,
                    true,
                    kNuevo,
                    1,
                    {{"txtLongitud", "-3"}, {"txtLongTub", ""}},
                    kLongitudMal,
                    "txtLongTub",
                    kNuevo},
        CasoAceptar{"CountsWritten",
                    false,
                    true,
                    kNuevo,
                    2,
                    {{"txtValvulas1", "1"},
                     {"txtBridasNA1", "2"},
                     {"txtBridasA1", "3"},
                     {"txtValvulas2", "4"},
                     {"txtBridasNA2", "5"},
                     {"txtBridasA2", "6"},
                     {"txtValvulas3", "7"},
                     {"txtBridasNA3", "8"},
                     {"txtBridasA3", "1,5"},
                     {"txtLongTub", "50"}},
                    kNoMensaje,
                    "",
                    Ajustes{3, 0, 0, 50, 1, 2, 3, 4, 5, 6, 7, 8, 1.5}},
        CasoAceptar{"NegativeCountRefused",
                    false,
                    true,
                    kGuardado,
                    -2,
                    {{"txtBridasNA2", "-1"}},
                    kCuentaMal,
                    "txtBridasNA2",
                    kGuardado},
        // A pipe length saved with a percentage is offered again by the other modes.
        CasoAceptar{"PipeLengthKeptFromPercentage",
                    false,
                    true,
                    Ajustes{1, 30, 0, 77},
                    1,
                    {{"txtLongitud", "5"}},
                    kNoMensaje,
                    "",
                    Ajustes{2, 30, 5, 77}},
        CasoAceptar{"CountsWithoutLengthKeepIt",
                    false,
                    false,
                    kGuardado,
                    2,
                    {{"txtValvulas1", "2"}},
                    kNoMensaje,
                    "",
                    Ajustes{3, 25, 4, 77, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        CasoAceptar{"EquivalentWithoutLengthWritesZero",
                    false,
                    false,
                    kGuardado,
                    1,
                    {{"txtLongitud", "10"}},
                    kNoMensaje,
                    "",
                    Longitud(kGuardado, 2, 10, 0)},
        CasoAceptar{"PercentageOnlyIgnoresOtherModes",
                    true,
                    true,
                    kNuevo,
                    2,
                    {{"txtPorcentaje", "40"}},
                    kNoMensaje,
                    "",
                    Con(kNuevo, 1, 40)},
        CasoAceptar{"DamagedTypeChoosesNothing",
                    false,
                    true,
                    Con(kGuardado, 7, 25),
                    -2,
                    {},
                    kNoMensaje,
                    "",
                    Con(kGuardado, 7, 25)}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An equipment engine goes through another constructor. Only the percentage mode exists, and its
// box shows z. The answer queued once serves the one refusal at 4, and the accepted 15 sets Tipo 1
// and z while Leq 9 is left alone.
TEST(ModeloPerdidas, WallEngineGetsOnlyThePercentage) {
  MensajesDePrueba mensajes;
  CalculosEquipos pared;
  pared.z = 30;
  pared.Leq = 9;
  ModeloPerdidas m(&pared, false, true);
  EXPECT_EQ(m.Modo(), ModeloPerdidas::kPorcentaje);
  EXPECT_FALSE(m.ModoDisponible(ModeloPerdidas::kAccesorios));
  EXPECT_EQ(m.Texto(QStringLiteral("txtPorcentaje")), QStringLiteral("30"));

  m.EstablecerTexto(QStringLiteral("txtPorcentaje"), QStringLiteral("4"));
  mensajes.Responder(kRespuestaAceptar);
  // Refused at 4, so Tipo stays 0 and z stays 30.
  EXPECT_FALSE(m.Aceptar().Cerrar);
  EXPECT_EQ(pared.Tipo, 0);
  EXPECT_EQ(pared.z, 30);

  m.EstablecerTexto(QStringLiteral("txtPorcentaje"), QStringLiteral("15"));
  EXPECT_TRUE(m.Aceptar().Cerrar);
  EXPECT_EQ(pared.Tipo, 1);
  EXPECT_EQ(pared.z, 15);
  EXPECT_EQ(pared.Leq, 9);
}

TEST(ModeloPerdidas, ReopeningShowsTheSavedCountsUntilTheModeChanges) {
  RegionalComa regional;
  CalculosTuberias clc;
  Ajustes{3, 25, 4, 77.5, 1, 2, 3, 4, 5, 6, 7, 8, 0.5}.En(clc);
  ModeloPerdidas m(&clc, false, true);
  EXPECT_EQ(m.Modo(), ModeloPerdidas::kAccesorios);
  EXPECT_EQ(m.Texto(QStringLiteral("txtValvulas2")), QStringLiteral("4"));
  EXPECT_EQ(m.Texto(QStringLiteral("txtBridasA3")), QStringLiteral("0,5"));
  EXPECT_EQ(m.Texto(QStringLiteral("txtLongTub")), QStringLiteral("77,5"));
  EXPECT_TRUE(m.Estado(QStringLiteral("txtLongTub")).Habilitada);
  EXPECT_FALSE(m.GrupoHabilitado(ModeloPerdidas::kPorcentaje));

  // Switching to percentage shows the saved z of 25. It blanks the count boxes and blanks and
  // disables the pipe-length box.
  m.ElegirModo(ModeloPerdidas::kPorcentaje);
  EXPECT_EQ(m.Texto(QStringLiteral("txtPorcentaje")), QStringLiteral("25"));
  EXPECT_EQ(m.Texto(QStringLiteral("txtValvulas2")), QString());
  EXPECT_FALSE(m.Estado(QStringLiteral("txtLongTub")).Habilitada);
  EXPECT_EQ(m.Texto(QStringLiteral("txtLongTub")), QString());

  // Coming back does not restore the saved counts: every fittings box restarts at "0".
  m.ElegirModo(ModeloPerdidas::kAccesorios);
  for (const QString& caja : ModeloPerdidas::CajasAccesorios()) {
    EXPECT_EQ(m.Texto(caja), QStringLiteral("0")) << caja.toStdString();
  }
}

// Each row gives a saved Tipo and the percentage-only and ask-length switches, then the mode, the
// pipe-length visibility and the pipe-length text the model must load.
TEST(ModeloPerdidas, LoadingByTypeAndSwitches) {
  struct Caso {
    int tipo;
    bool solo, pedir;
    int modo;
    bool longitudVisible;
    const char* longitud;  // the pipe-length box, from an engine holding 80
  };
  // The saved 80 shows only for Tipo 1 or 2 with the length asked, and the box is visible exactly
  // when pedir is set. Tipo 3 with percentage only falls back to percentage. Tipo 4 loads no mode
  // unless percentage only is set.
  const Caso casos[] = {{0, false, true, ModeloPerdidas::kPorcentaje, true, ""},
                        {-1, false, false, ModeloPerdidas::kPorcentaje, false, ""},
                        {1, false, true, ModeloPerdidas::kPorcentaje, true, "80"},
                        {1, true, true, ModeloPerdidas::kPorcentaje, true, "80"},
                        {2, false, true, ModeloPerdidas::kLongitudEquivalente, true, "80"},
                        {2, false, false, ModeloPerdidas::kLongitudEquivalente, false, ""},
                        {3, true, true, ModeloPerdidas::kPorcentaje, true, ""},
                        {4, false, true, ModeloPerdidas::kNinguno, true, ""},
                        {4, true, false, ModeloPerdidas::kPorcentaje, false, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << "Tipo " << c.tipo << " solo " << c.solo << " pedir " << c.pedir);
    CalculosTuberias clc;
    clc.Tipo = static_cast<std::int16_t>(c.tipo);
    clc.Longitud = 80;
    ModeloPerdidas m(&clc, c.solo, c.pedir);
    EXPECT_EQ(m.Modo(), c.modo);
    EXPECT_EQ(m.Estado(QStringLiteral("txtLongTub")).Visible, c.longitudVisible);
    EXPECT_EQ(m.Texto(QStringLiteral("txtLongTub")), QString::fromUtf8(c.longitud));
    // In the percentage mode the pipe-length box stays visible but cannot be edited.
    if (c.modo == ModeloPerdidas::kPorcentaje && c.pedir) {
      EXPECT_FALSE(m.Estado(QStringLiteral("txtLongTub")).Habilitada);
    }
    // The equivalent-length mode is offered unless percentage only is set, whatever the saved
    // type.
    EXPECT_EQ(m.ModoDisponible(ModeloPerdidas::kLongitudEquivalente), !c.solo);
    // With no mode loaded, none of the three input groups is enabled.
    if (c.modo == ModeloPerdidas::kNinguno) {
      for (int g = 0; g < 3; ++g) EXPECT_FALSE(m.GrupoHabilitado(g));
    }
  }
}

}  // namespace
