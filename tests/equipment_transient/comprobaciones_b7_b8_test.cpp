/*
 * Tests the B7 and B8 check tables and the row-level vessel checks that run outside them. Each
 * table case lists text edits that Campos applies to a shared base hash, then Comprobar runs with
 * the case's blank-admitting flag. Probar switches the regional setting to a decimal comma for the
 * whole run and restores the previous one afterwards. A zero size is split between the two layers:
 * the tables reject negative and over-long sizes, while ComprobarMedidasB7 and
 * ComprobarDiametroEsferaB8 report a missing size with an information icon.
 */
#include "equipment_transient/comprobaciones_b7_b8.h"

#include <gtest/gtest.h>

#include "services/core/numeros.h"

namespace {

struct Caso {
  const char* nombre;
  // Edits are applied in list order, so a later edit of the same control wins.
  QList<QPair<QString, QString>> cambios;  // control -> text
  QString mensaje;                         // empty: the inputs pass
  int icono = kIconoError;
  // Passed as Comprobar's third argument. The cases named "leaving a box" set it, and there a
  // blank or floored box is not reported.
  bool admitirBlancos = false;
};

// The base hash is taken by value, so edits never reach the shared kB7 or kB8. Only Textos is
// filled, which is why the shape appears as text under cboForma rather than as a selection.
CamposFormulario Campos(QHash<QString, QString> base, const Caso& c) {
  for (const auto& [control, texto] : c.cambios) base[control] = texto;
  CamposFormulario f;
  f.Textos = base;
  return f;
}

void Probar(const TablaComprobaciones& tabla, const QHash<QString, QString>& base,
            const std::vector<Caso>& casos) {
  // The boxes are typed with a decimal comma.
  const ConfiguracionRegional antes = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoComprobacion r = Comprobar(tabla, Campos(base, c), c.admitirBlancos, true);
    // A case passes exactly when its expected message is empty. The icon is compared only for
    // failures, so an icon written in a passing case serves only to reach the admitirBlancos field
    // after it.
    EXPECT_EQ(r.Valido, c.mensaje.isEmpty());
    EXPECT_EQ(r.Mensaje, c.mensaje);
    if (!c.mensaje.isEmpty()) {
      EXPECT_EQ(r.Icono, c.icono);
    }
  }
  EstablecerRegional(antes);
}

// A prism at 60 cooling toward an ambient of 20 with a drop of 10; the other shapes' boxes are
// blank.
const QHash<QString, QString> kB7 = {
    {"txtCalor", "4,18"},      {"txtDensidad", "1000"}, {"txtTemperaturaI", "60"},
    {"txtTemperaturaA", "20"}, {"txtPerdidas", "10"},   {"txtTiempo", "10"},
    {"cboForma", "Prisma"},    {"txtAlturaPr", "3"},    {"txtLado1", "1"},
    {"txtLado2", "2"},         {"txtDiametroCi", ""},   {"txtAlturaCi", ""},
    {"txtDiametroEs", ""},
};

TEST(ComprobacionesB7, Tabla) {
  // The drop must stay strictly between 0 and the initial minus the ambient temperature: 60 - 20 =
  // 40, so 40 fails and 39.9 passes. When the fluid is not warmer than the air, as at 5, 0 or 20
  // against 20, no drop passes.
  const QString perdidas = "Las pérdidas indicadas no son válidas.";
  // In B7 the prism height, sphere diameter and cylinder height may reach 25 (25 passes, 25.5 and
  // 25.1 fail), while a prism side already fails at 20.5.
  Probar(ComprobacionesB7(), kB7,
         {
             {"valid prism", {}, ""},
             {"drop 40 of 60-20", {{"txtPerdidas", "40"}}, perdidas},
             {"drop 39.9 passes", {{"txtPerdidas", "39,9"}}, ""},
             {"drop 0", {{"txtPerdidas", "0"}}, perdidas},
             {"negative drop", {{"txtPerdidas", "-5"}}, perdidas},
             // A fluid no warmer than the air has no drop to keep within.
             {"warming fluid",
              {{"txtTemperaturaI", "5"}, {"txtTemperaturaA", "20"}, {"txtPerdidas", "3"}},
              perdidas},
             {"warming fluid beyond it",
              {{"txtTemperaturaI", "0"}, {"txtTemperaturaA", "20"}, {"txtPerdidas", "20"}},
              perdidas},
             {"fluid at the ambient", {{"txtTemperaturaI", "20"}, {"txtPerdidas", "1"}}, perdidas},
             {"time 0", {{"txtTiempo", "0"}}, "El tiempo de reposo indicado no es válido."},
             {"blank time",
              {{"txtTiempo", ""}},
              "Debe indicar el tiempo de reposo.",
              kIconoInformacion},
             {"blank time leaving a box", {{"txtTiempo", ""}}, "", kIconoInformacion, true},
             {"specific heat 0", {{"txtCalor", "0"}}, "El calor específico indicado no es válido."},
             {"specific heat not a number",
              {{"txtCalor", "agua"}},
              "El calor específico indicado no es válido."},
             {"blank heat, bad density: the later",
              {{"txtCalor", ""}, {"txtDensidad", "0,001"}},
              "La densidad indicada no es válida."},
             {"prism 25 m high", {{"txtAlturaPr", "25"}}, ""},
             {"prism 25.5 m high",
              {{"txtAlturaPr", "25,5"}},
              "No se admite una altura del prisma superior a 25 m."},
             {"side 20.5", {{"txtLado1", "20,5"}}, "El lado 1 indicado es demasiado largo."},
             // A size of 0 is the row's own check ("Faltan Datos"); below 0, the table's.
             {"side 0", {{"txtLado2", "0"}}, ""},
             {"negative height",
              {{"txtAlturaPr", "-1"}},
              "La altura del prisma debe ser mayor de cero."},
             {"sphere: hidden prism boxes blank",
              {{"cboForma", "Esfera"}, {"txtAlturaPr", ""}, {"txtDiametroEs", "25"}},
              ""},
             {"sphere 25.5",
              {{"cboForma", "Esfera"}, {"txtDiametroEs", "25,5"}},
              "No se admite un diámetro de esfera superior a 25 m."},
             {"sphere 0", {{"cboForma", "Esfera"}, {"txtDiametroEs", "0"}}, ""},
             {"cylinder 25.1 high",
              {{"cboForma", "Cilindro"}, {"txtAlturaCi", "25,1"}, {"txtDiametroCi", "2"}},
              "La altura del cilindro no puede superar los 25 m."},
             {"cylinder without diameter",
              {{"cboForma", "Cilindro"}, {"txtAlturaCi", "3"}},
              "Debe indicar un diámetro.",
              kIconoInformacion},
             {"cylinder diameter 0",
              {{"cboForma", "Cilindro"}, {"txtAlturaCi", "3"}, {"txtDiametroCi", "0"}},
              ""},
             {"cylinder diameter -1",
              {{"cboForma", "Cilindro"}, {"txtAlturaCi", "3"}, {"txtDiametroCi", "-1"}},
              "El diámetro del cilindro debe ser mayor de cero."},
             // Leaving a diameter box floors it at 1 m without a word.
             {"cylinder diameter -1 leaving a box",
              {{"cboForma", "Cilindro"}, {"txtAlturaCi", "3"}, {"txtDiametroCi", "-1"}},
              "",
              kIconoError,
              true},
         });
}

// A prism at 20 in air at -10, freezing at 0 up to a 30 % share, with a thickness of 50.
const QHash<QString, QString> kB8 = {
    {"txtCalor", "4,32"},       {"txtDensidad", "1000"},    {"txtTemperaturaI", "20"},
    {"txtTemperaturaA", "-10"}, {"txtTemperaturaCon", "0"}, {"txtDensidadFluido", "900"},
    {"txtLatente", "320"},      {"txtPorcentaje", "30"},    {"txtEspesor", "50"},
    {"cboForma", "Prisma"},     {"txtAlturaPr", "1"},       {"txtLado1", "1"},
    {"txtLado2", "1"},
};

TEST(ComprobacionesB8, Tabla) {
  // Shown when part of the fluid must freeze and the order initial >= freezing point > ambient
  // does not hold. An initial -5 against a freezing point of 0 fails, an initial equal to it
  // passes, and a 0 % share skips the check.
  const QString orden =
      "Para congelarse, el fluido debe enfriarse hasta la temperatura de inicio de congelación, "
      "que ha de ser mayor que la temperatura ambiente.";
  const QString porcentaje = "El porcentaje de congelación no es válido.";
  // A share of 150 or -1 fails whether or not the freezing point is given, and a blank frozen
  // density fails only with a share above 0. Unlike B6, a thickness of 0 fails here.
  Probar(
      ComprobacionesB8(), kB8,
      {
          {"valid prism", {}, ""},
          {"thickness 0", {{"txtEspesor", "0"}}, "El primer espesor no es válido."},
          {"thickness 10001", {{"txtEspesor", "10001"}}, "El primer espesor no es válido."},
          {"blank thickness", {{"txtEspesor", ""}}, "Debe indicar un espesor.", kIconoInformacion},
          {"blank density", {{"txtDensidad", ""}}, "La densidad indicada no es válida."},
          {"specific heat 0", {{"txtCalor", "0"}}, "El calor específico indicado no es válido."},
          {"blank latent heat",
           {{"txtLatente", ""}},
           "Debe indicar el calor latente.",
           kIconoInformacion},
          {"latent heat 0 passes", {{"txtLatente", "0"}}, ""},
          {"150 % with Tc", {{"txtPorcentaje", "150"}}, porcentaje},
          {"150 % without Tc", {{"txtPorcentaje", "150"}, {"txtTemperaturaCon", ""}}, porcentaje},
          {"-1 %", {{"txtPorcentaje", "-1"}}, porcentaje},
          {"warms to its freezing point",
           {{"txtTemperaturaI", "-5"}, {"txtTemperaturaCon", "0"}},
           orden},
          {"freezes at the air's temperature", {{"txtTemperaturaA", "0"}}, orden},
          {"warming liquid asked to freeze",
           {{"txtTemperaturaI", "-5"}, {"txtTemperaturaA", "10"}},
           orden},
          {"warming liquid, cooling time only",
           {{"txtTemperaturaI", "-5"}, {"txtTemperaturaA", "10"}, {"txtPorcentaje", "0"}},
           ""},
          {"starts at its freezing point", {{"txtTemperaturaI", "0"}}, ""},
          {"blank frozen density with a share",
           {{"txtDensidadFluido", ""}},
           "Debe indicar la densidad del fluido solidificado.",
           kIconoInformacion},
          {"blank frozen density, nothing freezes",
           {{"txtDensidadFluido", ""}, {"txtPorcentaje", "0"}},
           ""},
          {"negative latent heat with a share",
           {{"txtLatente", "-1"}},
           "El calor latente indicado no es válido."},
          {"prism side 20.5", {{"txtLado2", "20,5"}}, "El lado 2 indicado es demasiado largo."},
          // A sphere's diameter of 0 is the row's own check; other sizes of 0, the table's.
          {"sphere 0", {{"cboForma", "Esfera"}, {"txtDiametroEs", "0"}}, ""},
          {"sphere -1",
           {{"cboForma", "Esfera"}, {"txtDiametroEs", "-1"}},
           "El diámetro de la esfera debe ser mayor de cero."},
          {"prism side 0", {{"txtLado1", "0"}}, "El lado 1 debe ser mayor de cero."},
          {"cylinder 25 by 25",
           {{"cboForma", "Cilindro"}, {"txtAlturaCi", "25"}, {"txtDiametroCi", "25"}},
           ""},
          {"cylinder 25.5 across",
           {{"cboForma", "Cilindro"}, {"txtAlturaCi", "25"}, {"txtDiametroCi", "25,5"}},
           "El diámetro del cilindro indicado es demasiado grande."},
          {"blank heat, bad density: the later",
           {{"txtCalor", ""}, {"txtDensidad", "0,001"}},
           "La densidad indicada no es válida."},
      });
}

// A false first argument gives the missing-insulation message. With a true second argument the
// third value must be above 0: -5 fails on txtHi and 2000 passes. With the second argument false,
// a 0 passes.
TEST(ComprobacionesVasija, Fila) {
  EXPECT_EQ(ComprobarFilaVasija(false, false, 0).Mensaje, "Debe indicar un aislamiento");
  EXPECT_EQ(ComprobarFilaVasija(false, false, 0).Titulo, "Faltan datos");
  const ResultadoFila hi = ComprobarFilaVasija(true, true, -5);
  EXPECT_EQ(hi.Mensaje, "Debe indicar un Hi mayor que cero.");
  EXPECT_EQ(hi.Control, "txtHi");
  EXPECT_TRUE(ComprobarFilaVasija(true, true, 2000).Exito());
  EXPECT_TRUE(ComprobarFilaVasija(true, false, 0).Exito());
}

// The Vasija initialisers follow the field order the cases use: shape, height, side 1, side 2,
// diameter, then two flags.
TEST(ComprobacionesVasija, MedidasNulasEnLaFila) {
  struct Caso {
    Vasija v;
    const char* mensaje;  // nullptr: passes
    const char* control;
  };
  // Zeros in sizes the chosen shape does not use are ignored: a sphere with height 0 and diameter
  // 2 passes.
  const Caso b7[] = {
      {{Forma::Cilindro, 0, 0, 0, 2, true, false}, "Debe indicar una altura.", "txtAlturaCi"},
      {{Forma::Cilindro, 3, 0, 0, 0, true, false}, "Debe indicar el diámetro.", "txtDiametroCi"},
      {{Forma::Esfera, 0, 0, 0, 0, false, false}, "Debe indicar el diámetro.", "txtDiametroEs"},
      {{Forma::Prisma, 0, 1, 1, 0, false, false}, "Debe indicar una altura.", "txtAlturaPr"},
      {{Forma::Prisma, 1, 0, 1, 0, false, false}, "Debe indicar el lado 1.", "txtLado1"},
      {{Forma::Prisma, 1, 1, 0, 0, false, false}, "Debe indicar el lado2.", "txtLado2"},
      {{Forma::Prisma, 1, 1, 1, 0, false, false}, nullptr, nullptr},
      {{Forma::Esfera, 0, 0, 0, 2, false, false}, nullptr, nullptr},
  };
  for (const Caso& c : b7) {
    const ResultadoFila r = ComprobarMedidasB7(c.v);
    if (!c.mensaje) {
      EXPECT_TRUE(r.Exito()) << r.Mensaje.toStdString();
      continue;
    }
    EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.Control, c.control);
    // The title is compared exactly: these B7 rows use a capital D, while ComprobarFilaVasija and
    // ComprobarDiametroEsferaB8 use a lower-case one.
    EXPECT_EQ(r.Titulo, "Faltan Datos");
    EXPECT_EQ(r.Icono, kIconoInformacion);
  }
  // In B8 only a sphere whose diameter is 0 fails here; a prism with every size at 0 passes this
  // check.
  const ResultadoFila esfera = ComprobarDiametroEsferaB8({Forma::Esfera, 0, 0, 0, 0, false, false});
  EXPECT_EQ(esfera.Mensaje, "Debe indicar un diámetro válido.");
  EXPECT_EQ(esfera.Control, "txtDiametroEs");
  EXPECT_EQ(esfera.Titulo, "Faltan datos");
  EXPECT_TRUE(ComprobarDiametroEsferaB8({Forma::Esfera, 0, 0, 0, 2, false, false}).Exito());
  EXPECT_TRUE(ComprobarDiametroEsferaB8({Forma::Prisma, 0, 0, 0, 0, false, false}).Exito());
}

}  // namespace
