#pragma once
// The buried pipe the tests of A11 and A12 start from: a 100 mm pipe with its
// fluid at 80 ºC under a soil surface at 10 ºC, soil of 1 W/(m·K), 1 m deep,
// no box, insulated with the realistic product of the pipe tests.
#include "pipes_transient/calculo_a11.h"
#include "tests/pipes_steady/support_calculo.h"

namespace prueba {

template <class E>
E Enterrada(double A = kA, double B = kB) {
  E e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.TemperaturaI = 80;
  e.TemperaturaST = 10;
  e.Conductividad = 1;
  e.Profundidad = 1;
  e.A = A;
  e.B = B;
  return e;
}

}  // namespace prueba
