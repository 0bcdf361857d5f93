#pragma once
// What the pipe sweeps draw alike (tests/support/barrido.h): the inputs every
// pipe window reads and the user's accessory losses.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_fila.h"
#include "tests/support/barrido_productos.h"

namespace barrido {

// What every pipe window reads: unit and diameter, films, cladding, product,
// temperatures within the window's checks, wind. Diameters from the smallest
// the row takes (now and then half of it, which the row refuses) to 5 m.
inline void DibujarTuberia(Generador& g, EntradaTuberia& e, double calibreMinimoMm) {
  const bool pulgadas = g.Moneda(0.3);
  e.Unidad = pulgadas ? QStringLiteral("''") : QStringLiteral("mm");
  const double escala = pulgadas ? 25.4 : 1;
  const double minimo = calibreMinimoMm / escala;
  // Mostly the 15 mm to 1 m of real pipes, now and then any size up to 5 m.
  e.Calibre = g.Moneda(0.05)
                  ? g.Uno({minimo, minimo / 2})
                  : g.Habitual(std::max(minimo, 15 / escala), 1000 / escala, minimo, 5000 / escala);
  e.Hi = PeliculaInterior(g);
  e.Epsilon = g.Uniforme(0.02, 0.98);
  const Producto& p = UnProducto(g);
  e.A = p.A;
  e.B = p.B;
  e.EspesorMinimo = p.Minimo;
  e.TemperaturaI = TemperaturaFluido(g);
  e.TemperaturaA = TemperaturaAmbiente(g);
  e.Exterior = g.Moneda();
  e.Vertical = g.Moneda();
  e.Velocidad = Viento(g);
}

inline std::string Describir(const EntradaTuberia& e) {
  std::ostringstream s;
  s.precision(17);
  s << "calibre " << e.Calibre << " " << e.Unidad.toStdString() << ", hi " << e.Hi << ", eps "
    << e.Epsilon << ", A " << e.A << ", B " << e.B << ", min " << e.EspesorMinimo << ", ti "
    << e.TemperaturaI << ", ta " << e.TemperaturaA << (e.Exterior ? ", outdoors" : ", indoors")
    << (e.Vertical ? " vertical" : " horizontal") << ", wind " << e.Velocidad;
  return s.str();
}

// The boxes every pipe window fills from its inputs: unit and diameter, the
// film, the product, the temperatures and the wind.
inline Cajas CajasTuberia(const EntradaTuberia& e) {
  Cajas c;
  c.Lista("cboUnidad", e.Unidad)
      .Numero("txtCalibre", e.Calibre)
      .Pelicula(e.Hi)
      .Lista("cboAislamiento", QStringLiteral("Producto"))
      .Numero("txtTemperaturaI", e.TemperaturaI)
      .Numero("txtTemperaturaA", e.TemperaturaA)
      .Numero("txtVelocidad", e.Velocidad);
  return c;
}

// A specific heat the windows take: up to 10 kJ/(kg·K), above 0 unless cero
// (some windows let 0 through).
inline double CalorEspecifico(Generador& g, bool cero) {
  if (cero && g.Moneda(0.02)) return 0;
  return g.Moneda(0.05) ? 10 : g.Habitual(0.5, 10, 0.01, 10);
}

// A cleared pipe engine holding the user's accessory losses as the losses
// dialog leaves them (a whole percentage 5..99, an equivalent length, counted
// fittings), or none; soloPorcentaje for the windows that offer only the
// percentage.
inline void DibujarPerdidasUsuario(Generador& g, CalculosTuberias& clc, bool soloPorcentaje) {
  clc.Limpiar(false);
  clc.Tipo = static_cast<std::int16_t>(soloPorcentaje ? (g.Moneda(0.9) ? 1 : 0) : g.Entero(0, 3));
  clc.z = g.Entero(5, 99);
  clc.Longitud = g.LogUniforme(0.1, 10000);
  clc.Leq = g.Moneda(0.1) ? 0 : g.LogUniforme(0.01, 1000);
  for (double* n : {&clc.W1, &clc.W2, &clc.W3, &clc.B1W1, &clc.B1W2, &clc.B1W3, &clc.B2W1,
                    &clc.B2W2, &clc.B2W3})
    *n = g.Entero(0, 20);
}

// The user's losses and the row, to end a row's description.
inline std::string DescribirPerdidas(const CalculosTuberias& clc, int fila) {
  std::ostringstream s;
  s.precision(17);
  s << ", losses type " << clc.Tipo << " (z " << clc.z << ", Leq " << clc.Leq << ", L "
    << clc.Longitud << ", fittings " << clc.W1 << "/" << clc.W2 << "/" << clc.W3 << "/" << clc.B1W1
    << "/" << clc.B1W2 << "/" << clc.B1W3 << "/" << clc.B2W1 << "/" << clc.B2W2 << "/" << clc.B2W3
    << "), row " << fila;
  return s.str();
}

}  // namespace barrido
