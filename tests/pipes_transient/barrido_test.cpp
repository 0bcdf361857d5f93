// Sweeps of the transient and buried pipe calculations over the ranges their
// windows accept (tests/support/barrido.h): no row hangs, runs past its bound
// of passes or shows anything but a finite result in its range or a message.
#include "tests/support/barrido.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "pipes_transient/calculo_a10.h"
#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/calculo_a12.h"
#include "pipes_transient/calculo_a7.h"
#include "pipes_transient/calculo_a8.h"
#include "services/core/formato.h"
#include "pipes_transient/calculo_a9.h"
#include "pipes_transient/calculo_transitorio.h"
#include "pipes_transient/comprobaciones_a10.h"
#include "pipes_transient/comprobaciones_a11_a12.h"
#include "pipes_transient/comprobaciones_a7_a9.h"
#include "tests/support/barrido_tuberias.h"

namespace {

using barrido::FilaBarrido;
using barrido::Generador;

constexpr int kFilas = 10000;

bool Entre(double x, double a, double b, double holgura = 1e-9) {
  return x >= std::min(a, b) - holgura && x <= std::max(a, b) + holgura;
}

// A final temperature the window takes: strictly between the ambient and the
// fluid's, which then differ.
void DibujarFinal(Generador& g, EntradaTuberia& e, double& TF) {
  if (std::fabs(e.TemperaturaI - e.TemperaturaA) < 0.01) e.TemperaturaI = e.TemperaturaA + 1;
  const double u = g.Moneda(0.05) ? g.Uno({1e-6, 1 - 1e-6}) : g.Uniforme(0.001, 0.999);
  TF = e.TemperaturaA + u * (e.TemperaturaI - e.TemperaturaA);
}

// The pipe's outer diameter with its own unit: mostly a little above the
// bore, now and then any the box takes (above 0).
void DibujarExterior(Generador& g, const EntradaTuberia& e, double& calibre, QString& unidad) {
  if (g.Moneda(0.8)) {
    unidad = e.Unidad;
    calibre = e.Calibre * g.Uniforme(1, 1.5);
    return;
  }
  const bool pulgadas = g.Moneda(0.3);
  unidad = pulgadas ? QStringLiteral("''") : QStringLiteral("mm");
  calibre = g.LogUniforme(0.1, 5000) / (pulgadas ? 25.4 : 1);
}

// A thickness row of the transient windows: a finite layer not below 0, its
// standard size at least the smallest offered and the millimetres found.
void ValorarEspesor(const ResultadoEspesorTransitorio& r, FilaBarrido& f, QString (*exacto)(double),
                    QString (*estandar)(double)) {
  if (!barrido::Logrado(f, r)) return;
  f.Valor = r.Exacto;
  f.Texto = exacto(r.Exacto) + estandar(r.Estandar);
  f.EnRango = std::isfinite(r.Exacto) && r.Exacto >= 0 && r.Estandar >= kEspesorMinimoTransitorio &&
              r.Estandar >= std::floor(r.Exacto);
}

QString EstandarA7(double mm) {
  return TextoEstandarA7(static_cast<int>(mm));
}

// A7: the thickness that brings a flowing fluid to the final temperature.
FilaBarrido FilaA7(Generador& g) {
  EntradaA7 e;
  barrido::DibujarTuberia(g, e, 0.1);
  // The window asks only that a diameter be given: now and then 0 or below.
  if (g.Moneda(0.02)) e.Calibre = g.Uno({0.0, -e.Calibre});
  DibujarFinal(g, e, e.TemperaturaF);
  e.Longitud = g.Habitual(1, 5000, 0.01, 1e5);
  e.Caudal = g.Habitual(100, 1e6, 1e-3, 1e7);
  e.Calor = barrido::CalorEspecifico(g, true);
  CalculosTuberias clc;
  barrido::DibujarPerdidasUsuario(g, clc, true);
  const int fila = g.Entero(1, 3);
  FilaBarrido f;
  f.Entradas =
      barrido::Describir(e) +
      barrido::Valores(
          {{"tf", e.TemperaturaF}, {"length", e.Longitud}, {"flow", e.Caudal}, {"cp", e.Calor}}) +
      barrido::DescribirPerdidas(clc, fila);
  if (!barrido::Admitida(ComprobacionesA7(), barrido::CajasTuberia(e)
                                                 .Numero("txtTemperaturaF", e.TemperaturaF)
                                                 .Numero("txtLongitud", e.Longitud)
                                                 .Numero("txtCaudal", e.Caudal)
                                                 .Numero("txtCalor", e.Calor)))
    return f;
  ValorarEspesor(CalcularEspesorA7(clc, e, fila, nullptr), f, TextoExactoA7, EstandarA7);
  return f;
}

// A8: the drop of a fluid at rest, between nothing and the ambient.
FilaBarrido FilaA8(Generador& g) {
  EntradaA8 e;
  barrido::DibujarTuberia(g, e, 0.1);
  e.Espesor = g.Moneda(0.1) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
  e.Longitud = g.Moneda(0.01) ? 0 : g.Habitual(1, 5000, 0.01, 1e5);
  e.Tiempo = g.Moneda(0.05) ? g.Uno({0.0, 1800.0}) : g.LogUniforme(0.01, 1800);
  e.Calor = barrido::CalorEspecifico(g, true);
  // The mass lies between a hundredth of the full pipe's and the full pipe's.
  const double densidad = g.Moneda(0.8) ? g.LogUniforme(500, 15000) : g.LogUniforme(0.01, 15000);
  // The window compares with the full mass as it writes it, to a tenth of a
  // kilogram: a pipe that holds less than 0.05 kg takes no mass at all.
  const double llena = MasaTuberiaLlena(e.Calibre, e.Unidad, e.Longitud, densidad);
  const double bajo = llena / 100 * (1 + 1e-9);
  const double alto = std::max(bajo, std::min(llena, MasaRedondeadaA8(llena)));
  e.Masa = g.Moneda(0.05) ? g.Uno({bajo, alto}) : g.Uniforme(bajo, alto);
  const bool real = g.Moneda();
  FilaBarrido f;
  f.Entradas = barrido::Describir(e) +
               barrido::Valores({{"thickness", e.Espesor},
                                 {"length", e.Longitud},
                                 {"hours", e.Tiempo},
                                 {"mass", e.Masa},
                                 {"cp", e.Calor}}) +
               (real ? ", row 2" : ", row 1");
  CalculosTuberias clc;
  if (!barrido::Admitida(ComprobacionesA8(), barrido::CajasTuberia(e)
                                                 .Lista("cboRev", QStringLiteral("Revestimiento"))
                                                 .Numero("txtEspesor", e.Espesor)
                                                 .Numero("txtLongitud", e.Longitud)
                                                 .Numero("txtTiempo", e.Tiempo)
                                                 .Numero("txtMasa", e.Masa)
                                                 .Numero("txtCalor", e.Calor)
                                                 .Numero("txtDensidad", densidad)))
    return f;
  const ResultadoCaidaA8 r = CalcularCaidaA8(clc, e, real, nullptr);
  if (!barrido::Logrado(f, r)) return f;
  f.Valor = r.Caida;
  f.Texto = TextoCaidaA8(r.Caida);
  f.EnRango = std::isfinite(r.Caida) && Entre(r.Caida, 0, e.TemperaturaI - e.TemperaturaA);
  return f;
}

// A9: the thickness that keeps a fluid at rest above the final temperature.
FilaBarrido FilaA9(Generador& g) {
  EntradaA9 e;
  barrido::DibujarTuberia(g, e, 0.1);
  DibujarExterior(g, e, e.CalibreE, e.UnidadE);
  DibujarFinal(g, e, e.TemperaturaF);
  e.Tiempo = g.Habitual(0.1, 100, 0.01, 1e5);
  e.Longitud = g.Habitual(1, 1000, 0.01, 1e5);
  // Mostly about the mass of water that fills the pipe.
  e.Masa = MasaTuberiaLlena(e.Calibre, e.Unidad, e.Longitud, 1000) * g.Habitual(0.3, 3, 1e-6, 1e6);
  e.Calor = barrido::CalorEspecifico(g, false);
  CalculosTuberias clc;
  barrido::DibujarPerdidasUsuario(g, clc, true);
  const int fila = g.Entero(1, 3);
  FilaBarrido f;
  f.Entradas = barrido::Describir(e) +
               barrido::Valores({{"outer", e.CalibreE},
                                 {"tf", e.TemperaturaF},
                                 {"hours", e.Tiempo},
                                 {"length", e.Longitud},
                                 {"mass", e.Masa},
                                 {"cp", e.Calor}}) +
               " " + e.UnidadE.toStdString() + barrido::DescribirPerdidas(clc, fila);
  // The density only bounds the mass the window takes; the mass was drawn for water.
  if (!barrido::Admitida(ComprobacionesA9(), barrido::CajasTuberia(e)
                                                 .Lista("cboUnidadE", e.UnidadE)
                                                 .Numero("txtCalibreE", e.CalibreE)
                                                 .Numero("txtTemperaturaF", e.TemperaturaF)
                                                 .Numero("txtTiempo", e.Tiempo)
                                                 .Numero("txtLongitud", e.Longitud)
                                                 .Numero("txtMasa", e.Masa)
                                                 .Numero("txtCalor", e.Calor)
                                                 .Numero("txtDensidad", 1000)))
    return f;
  ValorarEspesor(CalcularEspesorA9(clc, e, fila, nullptr), f, TextoEspesorA9, TextoEspesorA9);
  return f;
}

// A10: the cooling time down to the phase change, then the freezing time.
// A10's inputs and the user's losses in the engine.
EntradaA10 DibujarA10(Generador& g, CalculosTuberias& clc) {
  EntradaA10 e;
  barrido::DibujarTuberia(g, e, 0.1);
  DibujarExterior(g, e, e.CalibreE, e.UnidadE);
  e.Espesor = g.Moneda(0.1) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
  // The window takes an ambient below the phase change, which is not above the fluid.
  e.TemperaturaI = g.Uniforme(e.TemperaturaA + 0.01, 750);
  e.TemperaturaCon =
      g.Moneda(0.05) ? e.TemperaturaI : g.Uniforme(e.TemperaturaA + 0.001, e.TemperaturaI);
  e.Calor = barrido::CalorEspecifico(g, true);
  e.Densidad = g.Moneda(0.8) ? g.LogUniforme(500, 15000) : g.LogUniforme(0.01, 15000);
  e.Porcentaje = g.Moneda(0.3) ? 0 : g.Uniforme(0, 100);
  e.DensidadSolido = e.Porcentaje > 0 || g.Moneda() ? g.LogUniforme(0.01, 15000) : 0;
  e.Latente = g.LogUniforme(1, 1000);
  e.Longitud = g.Habitual(1, 5000, 0.01, 1e5);
  barrido::DibujarPerdidasUsuario(g, clc, true);
  return e;
}

FilaBarrido FilaDeA10(Generador& g) {
  CalculosTuberias clc;
  const EntradaA10 e = DibujarA10(g, clc);
  const int fila = g.Entero(1, 3);
  FilaBarrido f;
  f.Entradas = barrido::Describir(e) +
               barrido::Valores({{"outer", e.CalibreE},
                                 {"thickness", e.Espesor},
                                 {"tc", e.TemperaturaCon},
                                 {"cp", e.Calor},
                                 {"rho", e.Densidad},
                                 {"share", e.Porcentaje},
                                 {"rho solid", e.DensidadSolido},
                                 {"latent", e.Latente},
                                 {"length", e.Longitud}}) +
               " " + e.UnidadE.toStdString() + barrido::DescribirPerdidas(clc, fila);
  if (!barrido::Admitida(ComprobacionesA10(), barrido::CajasTuberia(e)
                                                  .Lista("cboUnidadE", e.UnidadE)
                                                  .Numero("txtCalibreE", e.CalibreE)
                                                  .Numero("txtEspesor", e.Espesor)
                                                  .Numero("txtTemperaturaCon", e.TemperaturaCon)
                                                  .Numero("txtDensidad", e.Densidad)
                                                  .Numero("txtCalor", e.Calor)
                                                  .Numero("txtPorcentaje", e.Porcentaje)
                                                  .Numero("txtDensidadFluido", e.DensidadSolido)
                                                  .Numero("txtLatente", e.Latente)
                                                  .Numero("txtLongitud", e.Longitud)))
    return f;
  const ResultadoTiemposA10 r = CalcularTiemposA10(clc, e, static_cast<FilaA10>(fila));
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  f.Valor = r.Congelacion;
  f.Texto = TextoTiempoA10(r.Enfriamiento) + TextoTiempoA10(r.Congelacion);
  f.EnRango = std::isfinite(r.Enfriamiento) && std::isfinite(r.Congelacion) &&
              r.Enfriamiento >= 0 &&
              (e.Porcentaje == 0 ? r.Congelacion == 0 : r.Congelacion >= r.Enfriamiento);
  return f;
}

// What both buried-pipe windows read: the pipe, the fluid, the ground (its
// surface temperature is not checked: mostly the air's range, now and then
// beyond) and now and then a box round the pipe.
void DibujarEnterrada(Generador& g, EntradaEnterrada& e) {
  const bool pulgadas = g.Moneda(0.3);
  e.Unidad = pulgadas ? QStringLiteral("''") : QStringLiteral("mm");
  e.Calibre = g.LogUniforme(0.1, 5000) / (pulgadas ? 25.4 : 1);
  e.TemperaturaI = barrido::TemperaturaFluido(g);
  e.TemperaturaST = g.Moneda(0.9) ? barrido::TemperaturaAmbiente(g) : g.Uniforme(-60, 120);
  e.Conductividad = g.Moneda(0.9) ? g.LogUniforme(0.1, 5) : g.LogUniforme(1e-3, 1000);
  const barrido::Producto& p = barrido::UnProducto(g);
  e.A = p.A;
  e.B = p.B;
  e.Cajeado = g.Moneda(0.3);
}

// The depth and the box the window takes around an outer diameter De (mm):
// the pipe below ground, the box not smaller than the pipe.
void DibujarTerreno(Generador& g, EntradaEnterrada& e, double DeMm) {
  const double minimo = DeMm / 2000;  // m: the pipe's top at the ground surface
  e.Profundidad = g.Moneda(0.05) ? minimo * g.LogUniforme(1 + 1e-9, 2)
                                 : std::max(minimo * 1.0001, g.Habitual(0.3, 3, 0.01, 100));
  if (e.Cajeado) {
    e.DiEq = g.Moneda(0.03) ? 0 : DeMm * (g.Moneda(0.05) ? 1 + 1e-9 : g.Habitual(1, 2, 1, 10));
    e.CondC = g.Moneda(0.03) ? 0 : g.LogUniforme(0.01, 10);
  }
}

// The boxes both buried-pipe windows fill from their inputs.
barrido::Cajas CajasEnterrada(const EntradaEnterrada& e) {
  barrido::Cajas c;
  c.Lista("cboUnidad", e.Unidad)
      .Numero("txtCalibre", e.Calibre)
      .Numero("txtTemperaturaI", e.TemperaturaI)
      .Lista("cboAislamiento", QStringLiteral("Producto"))
      .Numero("txtTemperaturaST", e.TemperaturaST)
      .Numero("txtConductividad", e.Conductividad)
      .Numero("txtProfundidad", e.Profundidad)
      .Casilla("chkCajeado", e.Cajeado)
      .Numero("txtDiEq", e.DiEq)
      .Numero("txtCondC", e.CondC);
  return c;
}

std::string DescribirEnterrada(const EntradaEnterrada& e) {
  std::ostringstream s;
  s.precision(17);
  s << "calibre " << e.Calibre << " " << e.Unidad.toStdString() << ", ti " << e.TemperaturaI
    << ", tst " << e.TemperaturaST << ", soil " << e.Conductividad << ", depth " << e.Profundidad
    << ", A " << e.A << ", B " << e.B;
  if (e.Cajeado) s << ", box " << e.DiEq << " mm (" << e.CondC << ")";
  return s.str();
}

// A11: the flow follows the difference between the fluid and the ground, the
// surface lies between the two.
FilaBarrido FilaA11(Generador& g) {
  EntradaA11 e;
  DibujarEnterrada(g, e);
  e.Espesor = g.Moneda(0.05) ? g.Uno({0.0, 10000.0}) : g.LogUniforme(1, 10000);
  DibujarTerreno(g, e, DiametroEnMilimetros(e.Calibre, e.Unidad) + 2 * e.Espesor);
  const bool fila2 = g.Moneda();
  FilaBarrido f;
  f.Entradas = DescribirEnterrada(e) + barrido::Valores({{"thickness", e.Espesor}}) +
               (fila2 ? ", row 2" : ", row 1");
  CalculosTuberias clc;
  if (!barrido::Admitida(ComprobacionesA11(), CajasEnterrada(e).Numero("txtEspesor", e.Espesor)))
    return f;
  const ResultadoA11 r = CalcularFlujoA11(clc, e, fila2, nullptr);
  if (!barrido::Logrado(f, r)) return f;
  f.Valor = r.Flujo;
  f.Texto = TextoFlujoA11(r.Flujo) + TextoTemperaturaA11(r.TemperaturaSuperficie);
  f.EnRango = std::isfinite(r.Flujo) && r.Flujo * (e.TemperaturaI - e.TemperaturaST) >= 0 &&
              Entre(r.TemperaturaSuperficie, e.TemperaturaI, e.TemperaturaST);
  return f;
}

// A12: whole millimetres from the first thickness tried, within the ground
// and the box, the standard size not below the smallest offered.
FilaBarrido FilaA12(Generador& g) {
  EntradaA12 e;
  DibujarEnterrada(g, e);
  const double DiMm = DiametroEnMilimetros(e.Calibre, e.Unidad);
  DibujarTerreno(g, e, DiMm);
  // Mostly losses that some thickness gives for the difference from the ground.
  e.Perdidas =
      std::max(1.0, std::fabs(e.TemperaturaI - e.TemperaturaST)) * g.Habitual(0.05, 3, 1e-4, 1000);
  e.Incluyen = g.Moneda();
  CalculosTuberias clc;
  barrido::DibujarPerdidasUsuario(g, clc, false);
  const int fila = g.Entero(1, 3);
  FilaBarrido f;
  f.Entradas = DescribirEnterrada(e) + barrido::Valores({{"losses", e.Perdidas}}) +
               (e.Incluyen ? " with the user's" : "") + barrido::DescribirPerdidas(clc, fila);
  if (!barrido::Admitida(ComprobacionesA12(), CajasEnterrada(e).Numero("txtPerdidas", e.Perdidas)))
    return f;
  const ResultadoA12 r = CalcularEspesorA12(clc, e, fila, nullptr);
  f.Pasadas = r.Pasadas;
  if (!barrido::Logrado(f, r)) return f;
  // The user's row with no losses defined shows " -- ", nothing worked out.
  if (r.SinPerdidasDefinidas) {
    f.Texto = kSinResultado;
    f.EnRango = fila == 3 && e.Incluyen;
    return f;
  }
  f.Valor = r.Exacto;
  f.Texto = TextoExactoA12(r.Exacto) + TextoEstandarA12(r.Estandar);
  f.EnRango = std::isfinite(r.Exacto) && r.Exacto >= kEspesorInicialA12 &&
              r.Exacto == std::floor(r.Exacto) && DiMm + 2 * r.Exacto < 2000 * e.Profundidad &&
              (!e.Cajeado || DiMm + 2 * r.Exacto <= e.DiEq) && r.Estandar >= kEstandarMinimoA12;
  return f;
}

TEST(Barrido, A7) {
  barrido::Barrer("A7", kFilas, 7, 0, FilaA7);
}

TEST(Barrido, A8) {
  barrido::Barrer("A8", kFilas, 8, 0, FilaA8);
}

TEST(Barrido, A9) {
  barrido::Barrer("A9", kFilas, 9, 0, FilaA9);
}

TEST(Barrido, A10) {
  // The surface solver's two runs and the pass at the surface it settled on.
  barrido::Barrer("A10", kFilas, 10, 2 * kMaxPasadasTemperaturaA10 + 1, FilaDeA10);
}

// The rows of one "&Calcular", on one engine as the window runs them, give
// what each row gives alone, to the bit: no row takes anything from the
// rows before it.
TEST(Barrido, A10FilasDeUnCalculo) {
  for (int i = 0; i < 1000; ++i) {
    Generador g(1010 * 1000003u + static_cast<std::uint64_t>(i));
    barrido::MensajesContados mensajes;
    CalculosTuberias clc;
    const EntradaA10 e = DibujarA10(g, clc);
    for (FilaA10 fila : {FilaA10::SinPerdidas, FilaA10::Norvik, FilaA10::Usuario}) {
      const ResultadoTiemposA10 juntas = CalcularTiemposA10(clc, e, fila);
      CalculosTuberias otro;
      otro.z = clc.z;
      const ResultadoTiemposA10 sola = CalcularTiemposA10(otro, e, fila);
      const std::string caso = "input " + std::to_string(i) + " row " +
                               std::to_string(static_cast<int>(fila)) + barrido::Describir(e);
      ASSERT_EQ(juntas.Exito(), sola.Exito()) << caso;
      if (sola.Exito()) {
        EXPECT_EQ(juntas.TemperaturaSuperficie, sola.TemperaturaSuperficie) << caso;
        EXPECT_EQ(juntas.Pasadas, sola.Pasadas) << caso;
        EXPECT_EQ(juntas.Ql, sola.Ql) << caso;
        EXPECT_EQ(juntas.Qf, sola.Qf) << caso;
        EXPECT_EQ(juntas.Enfriamiento, sola.Enfriamiento) << caso;
        EXPECT_EQ(juntas.Congelacion, sola.Congelacion) << caso;
      } else {
        EXPECT_EQ(juntas.Fallo, sola.Fallo) << caso;
        EXPECT_EQ(juntas.Numero, sola.Numero) << caso;
      }
    }
  }
}

TEST(Barrido, A11) {
  barrido::Barrer("A11", kFilas, 11, 0, FilaA11);
}

TEST(Barrido, A12) {
  barrido::Barrer("A12", kFilas, 12, kMaxPasadasA12, FilaA12);
}

}  // namespace
