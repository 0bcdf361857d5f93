#pragma once
// The liquid the A10 tests time: water at 60 ºC in the 100 mm bore of a
// 114.3 mm pipe under 50 mm of insulation, 10 m long, in air at -10 ºC,
// freezing at 0 ºC, with an assumed inner coefficient of 2000 W/(m²·K).
#include "pipes_transient/calculo_a10.h"

namespace prueba {

inline EntradaA10 Agua(double A, double B, double epsilon, double porcentaje = 100) {
  EntradaA10 e;
  e.Calibre = 100;
  e.Unidad = QStringLiteral("mm");
  e.CalibreE = 114.3;
  e.UnidadE = QStringLiteral("mm");
  e.Espesor = 50;
  e.TemperaturaI = 60;
  e.TemperaturaA = -10;
  e.TemperaturaCon = 0;
  e.Densidad = 1000;
  e.Calor = 4.18;
  e.Porcentaje = porcentaje;
  e.DensidadSolido = 917;
  e.Latente = 334;
  e.Longitud = 10;
  e.Hi = 2000;
  e.Vertical = true;
  e.Epsilon = epsilon;
  e.A = A;
  e.B = B;
  return e;
}

}  // namespace prueba
