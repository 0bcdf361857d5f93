#include "shell/comprobaciones.h"

#include <gtest/gtest.h>

namespace {

using comprobar::Condicion;

// txtA blank, txtB 5.
CamposFormulario Campos() {
  CamposFormulario c;
  c.Textos = {{"txtA", " "}, {"txtB", "5"}};
  return c;
}

// Fails on the blank txtA, reading it as 0.
Comprobacion LeeBlanco() {
  return Condicion("txtA", "A", [](LectorCampos& c) { return !(c.Numero("txtA") > 0); });
}
// Fails on txtB without reading a blank.
Comprobacion LeeDado() {
  return Condicion("txtB", "B", [](LectorCampos& c) { return c.Numero("txtB") > 3; });
}
// Fails on the blank txtA, only looking at it.
Comprobacion MiraBlanco() {
  return Condicion("txtA", "vacio", [](LectorCampos& c) { return c.Vacio("txtA"); });
}

// A blank box read as a number excuses only the check that read it, and only
// while blanks are admitted; a box merely found empty excuses nothing.
TEST(Comprobar, UnBlancoLeidoSoloDispensaALaComprobacionQueLoLeyo) {
  struct Caso {
    const char* nombre;
    TablaComprobaciones tabla;
    bool admitirBlancos;
    QString control;  // empty: valid
  };
  const Caso casos[] = {
      {"blanco admitido", {LeeBlanco()}, true, ""},
      {"blanco al calcular", {LeeBlanco()}, false, "txtA"},
      {"el blanco de una no dispensa a la siguiente", {LeeBlanco(), LeeDado()}, true, "txtB"},
      {"la ultima que falla al calcular", {LeeDado(), LeeBlanco()}, false, "txtA"},
      {"vacio no es leer un blanco", {MiraBlanco()}, true, "txtA"},
  };
  for (const Caso& c : casos) {
    const ResultadoComprobacion r = Comprobar(c.tabla, Campos(), c.admitirBlancos);
    EXPECT_EQ(r.Valido, c.control.isEmpty()) << c.nombre;
    EXPECT_EQ(r.Control, c.control) << c.nombre;
  }
}

}  // namespace
