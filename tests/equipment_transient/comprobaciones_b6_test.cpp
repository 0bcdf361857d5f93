/*
 * Checks the B6 vessel table through Comprobar, one edited box at a time. Valido builds a form
 * that passes for the chosen shape. Each case copies that form, changes a single text, and
 * compares the result's message, control and icon exactly; a passing case only needs Valido to be
 * true. The last test edits two boxes to show which failure the result keeps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "equipment_transient/comprobaciones_vasija.h"

namespace {

// A prism of water ready to calculate; the cylinder's and sphere's boxes hold
// 0, as a saved prism keeps them.
CamposFormulario Valido(Forma forma = Forma::Prisma) {
  // Every box the table may read is present, hidden shapes included, so a case's edit only
  // replaces a text and never adds a missing key. For Cilindro the form ends up with diameter 1,
  // height 3, sphere diameter "0" and the three prism boxes blank.
  CamposFormulario c;
  c.Textos = {{"txtTemperaturaI", "80"}, {"txtTemperaturaA", "20"},
              {"txtDensidad", "1000"},   {"txtCalor", "4.18"},
              {"txtTiempo", "10"},       {"txtEspesor", "50"},
              {"txtVelocidad", ""},      {"txtAlturaPr", "3"},
              {"txtLado1", "1"},         {"txtLado2", "2"},
              {"txtDiametroCi", "0"},    {"txtAlturaCi", "0"},
              {"txtDiametroEs", "0"},    {"txtHi", "0"}};
  // The shape goes in Seleccion as its integer enum value, not as text.
  c.Seleccion = {{"cboForma", static_cast<int>(forma)}};
  if (forma == Forma::Cilindro) {
    c.Textos["txtDiametroCi"] = "1";
    c.Textos["txtAlturaCi"] = "3";
  } else if (forma == Forma::Esfera) {
    c.Textos["txtDiametroEs"] = "1.5";
  }
  // With the prism boxes blank, a cylinder or sphere form can only pass if the hidden prism sizes
  // are not checked.
  if (forma != Forma::Prisma)
    for (const char* caja : {"txtAlturaPr", "txtLado1", "txtLado2"}) c.Textos[caja] = "";
  c.Opciones = {{"optSituacion", 0}, {"optHi", 1}, {"optIncluyen", 1}};
  return c;
}

TEST(ComprobacionesB6, CadaFormaValidaConLasCajasDeLasOtrasACero) {
  for (Forma f : {Forma::Prisma, Forma::Cilindro, Forma::Esfera}) {
    SCOPED_TRACE(static_cast<int>(f));
    // Each shape's form must pass with the other shapes' boxes at 0 or blank. On failure the
    // message is printed to show which check fired.
    const ResultadoComprobacion r = Comprobar(ComprobacionesB6(), Valido(f), false, true);
    EXPECT_TRUE(r.Valido) << r.Mensaje.toStdString();
  }
}

TEST(ComprobacionesB6, CadaFalloConSuMensaje) {
  const int E = kIconoError;
  const int I = kIconoInformacion;
  // Bounds the cases show: ambient 50 passes but 51 and -21 fail, and initial 800 passes but 801
  // fails. Wind 301 and -1 fail, density 15001 fails, sizes 21 or 20.5 fail, and thickness 0
  // passes while 10001 fails.
  struct Caso {
    Forma forma;
    const char* caja;
    const char* texto;
    const char* mensaje;  // nullptr: accepted
    // Error is the default icon; the blank ambient, initial, side 2, sphere diameter and thickness
    // cases expect I, while a blank specific heat is still an error.
    int icono = E;
  } casos[] = {
      // The ambient and the wind are checked as in the other equipment windows.
      {Forma::Prisma, "txtTemperaturaA", "51", "La temperatura ambiente no es válida."},
      {Forma::Prisma, "txtTemperaturaA", "-21", "La temperatura ambiente no es válida."},
      {Forma::Prisma, "txtTemperaturaA", "50", nullptr},
      {Forma::Prisma, "txtTemperaturaA", " ", "Debe indicar la temperatura ambiente.", I},
      {Forma::Prisma, "txtTemperaturaI", "", "Debe indicar la temperatura inicial.", I},
      {Forma::Prisma, "txtTemperaturaI", "801", "La temperatura inicial no es válida."},
      {Forma::Prisma, "txtTemperaturaI", "800", nullptr},
      {Forma::Prisma, "txtVelocidad", "301", "La velocidad del viento no es válida."},
      {Forma::Prisma, "txtVelocidad", "-1", "La velocidad del viento no es válida."},
      // Fluid properties: a specific heat or density not above 0 would divide by 0.
      {Forma::Prisma, "txtCalor", "0", "El calor específico indicado no es válido."},
      {Forma::Prisma, "txtCalor", "", "El calor específico indicado no es válido."},
      {Forma::Prisma, "txtCalor", "10.5", "El calor específico indicado no es válido."},
      {Forma::Prisma, "txtDensidad", "0", "La densidad indicada no es válida."},
      {Forma::Prisma, "txtDensidad", "15001", "La densidad indicada no es válida."},
      // The chosen shape's sizes: at most 20 m, above 0, given.
      {Forma::Prisma, "txtAlturaPr", "21", "La altura del prisma indicada es demasiado alta."},
      {Forma::Prisma, "txtAlturaPr", "0", "La altura del prisma debe ser mayor de cero."},
      {Forma::Prisma, "txtLado1", "-1", "El lado 1 debe ser mayor de cero."},
      {Forma::Prisma, "txtLado1", "20.5", "El lado 1 indicado es demasiado largo."},
      {Forma::Prisma, "txtLado2", "", "Debe indicar el lado 2.", I},
      {Forma::Prisma, "txtLado2", "0", "El lado 2 debe ser mayor de cero."},
      // A cylinder's height that reads 0 is "&Calcular"'s own check, after the table.
      {Forma::Cilindro, "txtAlturaCi", "", nullptr},
      {Forma::Cilindro, "txtAlturaCi", "0", nullptr},
      {Forma::Cilindro, "txtAlturaCi", "-1", "La altura del cilindro debe ser mayor de cero."},
      {Forma::Cilindro, "txtDiametroCi", "21",
       "El diámetro del cilindro indicado es demasiado grande."},
      {Forma::Cilindro, "txtDiametroCi", "-2", "El diámetro del cilindro debe ser mayor de cero."},
      {Forma::Esfera, "txtDiametroEs", "0", "El diámetro de la esfera debe ser mayor de cero."},
      {Forma::Esfera, "txtDiametroEs", "", "Debe indicar el diámetro de la esfera.", I},
      // The hidden boxes of the other shapes are not checked.
      {Forma::Cilindro, "txtLado2", "-5", nullptr},
      {Forma::Esfera, "txtAlturaCi", "99", nullptr},
      {Forma::Prisma, "txtDiametroEs", "0", nullptr},
      // A bare vessel and no time at all are valid; a time gone backwards is not.
      {Forma::Prisma, "txtEspesor", "0", nullptr},
      {Forma::Prisma, "txtEspesor", "10001", "El primer espesor no es válido."},
      {Forma::Prisma, "txtEspesor", "", "Debe indicar un espesor", I},
      {Forma::Prisma, "txtTiempo", "0", nullptr},
      {Forma::Prisma, "txtTiempo", "-0.5", "El tiempo de reposo indicado no es válido."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " = '" + c.texto + "'");
    CamposFormulario campos = Valido(c.forma);
    // A fresh valid form each time leaves exactly one edited box, so the reported control must be
    // that box.
    campos.Textos[c.caja] = c.texto;
    const ResultadoComprobacion r = Comprobar(ComprobacionesB6(), campos, false, true);
    if (!c.mensaje) {
      EXPECT_TRUE(r.Valido) << r.Mensaje.toStdString();
      continue;
    }
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.Control, c.caja);
    EXPECT_EQ(r.Icono, c.icono);
  }
}

// Specific heat 0 and time -1 both fail, and the result names txtTiempo: a later failing check
// replaces an earlier one instead of the first being kept.
TEST(ComprobacionesB6, ElUltimoFalloEsElQueSeMuestra) {
  CamposFormulario c = Valido();
  c.Textos["txtCalor"] = "0";
  c.Textos["txtTiempo"] = "-1";
  EXPECT_EQ(Comprobar(ComprobacionesB6(), c, false, true).Control, "txtTiempo");
}

}  // namespace
