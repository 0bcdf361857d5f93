#include "pipes_transient/comprobaciones_a11_a12.h"

#include <optional>

#include "pipes_steady/calculo_fila.h"
#include "pipes_steady/comprobaciones_tuberias.h"
#include "pipes_transient/calculo_a11.h"

namespace {

using namespace comprobar;
using namespace comprobar_tuberia;

const QString kCajeado = QStringLiteral("chkCajeado");

// The pipe's outer diameter in mm, from the diameter box and the unit chosen;
// nothing while either is missing or the diameter is not above 0 (each is
// reported on its own).
std::optional<double> DiametroMm(LectorCampos& c) {
  const QString d = QStringLiteral("txtCalibre");
  const QString u = QStringLiteral("cboUnidad");
  if (c.Vacio(d) || !(c.Numero(d) > 0) || c.Seleccionado(u) < 0) return std::nullopt;
  return DiametroEnMilimetros(c.Numero(d), c.Texto(u));
}

// The outer diameter in mm of the insulated pipe (A11) or of the bare one (A12).
std::optional<double> ExteriorMm(LectorCampos& c, bool conEspesor) {
  const std::optional<double> Di = DiametroMm(c);
  if (!Di || !conEspesor) return Di;
  const QString esp = QStringLiteral("txtEspesor");
  if (c.Vacio(esp)) return std::nullopt;
  return *Di + 2 * c.Numero(esp);
}

// The pipe would stand out of the ground. Judged only once the figures are
// given. A11: twice the depth short of the insulated diameter (flush with the
// ground surface the soil adds nothing, which is worked out). A12: twice the
// depth not beyond the bare pipe, which leaves no room for any layer.
Comprobacion EnterradaFueraDelTerreno(bool conEspesor) {
  return Condicion(QStringLiteral("txtProfundidad"),
                   QStringLiteral("La tubería no queda enterrada a esa profundidad."),
                   [conEspesor](LectorCampos& c) {
                     const QString h = QStringLiteral("txtProfundidad");
                     const std::optional<double> De = ExteriorMm(c, conEspesor);
                     if (!De || c.Vacio(h) || !(c.Numero(h) > 0)) return false;
                     if (conEspesor) return !RodeadaDeTerreno(c.Numero(h), *De / 1000);
                     return 2000 * c.Numero(h) <= *De;
                   });
}

// The box checks, made only while the box is ticked. A diameter or
// conductivity that reads 0 is the calculation's own "Faltan datos" check.
void Cajeado(TablaComprobaciones& t, bool conEspesor) {
  auto conCaja = [](Comprobacion c) {
    auto falla = c.Falla;
    c.Falla = [falla](LectorCampos& campos) { return campos.Marcada(kCajeado) && falla(campos); };
    return c;
  };
  t.push_back(conCaja(Falta(QStringLiteral("txtDiEq"),
                            QStringLiteral("Debe indicar el diámetro equivalente del cajeado."))));
  t.push_back(conCaja(Falta(QStringLiteral("txtCondC"),
                            QStringLiteral("Debe indicar la conductividad del cajeado."))));
  t.push_back(conCaja(Condicion(QStringLiteral("txtDiEq"),
                                QStringLiteral("El cajeado es menor que la tubería aislada."),
                                [conEspesor](LectorCampos& c) {
                                  const QString deq = QStringLiteral("txtDiEq");
                                  if (c.Vacio(deq) || c.Numero(deq) == 0) return false;
                                  // Without a thickness yet, the pipe itself must fit.
                                  std::optional<double> De = ExteriorMm(c, conEspesor);
                                  if (!De) De = DiametroMm(c);
                                  return De && c.Numero(deq) < *De;
                                })));
  t.push_back(conCaja(Condicion(
      QStringLiteral("txtCondC"), QStringLiteral("La conductividad del cajeado no es válida."),
      [](LectorCampos& c) {
        return !c.Vacio(QStringLiteral("txtCondC")) && c.Numero(QStringLiteral("txtCondC")) < 0;
      })));
}

// The checks both windows make on the fluid and the ground, in their order.
void FluidoYTerreno(TablaComprobaciones& t, bool diametroDosVeces) {
  t.push_back(NoPositivoSiDado(QStringLiteral("txtCalibre"),
                               QStringLiteral("El diámetro indicado no es válido.")));
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaI"), -20, 750,
                                 QStringLiteral("La temperatura inicial no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaI"),
                    QStringLiteral("Debe indicar la temperatura inicial.")));
  t.push_back(
      Falta(QStringLiteral("cboAislamiento"), QStringLiteral("Debe indicar un aislamiento")));
  if (diametroDosVeces) t.push_back(FaltaDiametro());
  t.push_back(Falta(QStringLiteral("txtTemperaturaST"),
                    QStringLiteral("Debe indicar la temperatura del terreno.")));
  t.push_back(Falta(QStringLiteral("txtConductividad"),
                    QStringLiteral("Debe indicar la conductividad del terreno.")));
  t.push_back(NoPositivoSiDado(QStringLiteral("txtConductividad"),
                               QStringLiteral("La conductividad del terreno no es válida.")));
  t.push_back(Falta(QStringLiteral("txtProfundidad"),
                    QStringLiteral("Debe indicar la profundidad de enterramiento.")));
  t.push_back(NoPositivoSiDado(QStringLiteral("txtProfundidad"),
                               QStringLiteral("La profundidad de enterramiento no es válida.")));
}

}  // namespace

const TablaComprobaciones& ComprobacionesA11() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    FluidoYTerreno(t, false);
    t.push_back(FueraDeRango(QStringLiteral("txtEspesor"), 0, 10000,
                             QStringLiteral("El espesor indicado no es válido.")));
    t.push_back(Falta(QStringLiteral("txtEspesor"),
                      QStringLiteral("Debe indicar el espesor de aislamiento.")));
    t.push_back(EnterradaFueraDelTerreno(true));
    Cajeado(t, true);
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA12() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    FluidoYTerreno(t, true);
    t.push_back(NoPositivoSiDado(QStringLiteral("txtPerdidas"),
                                 QStringLiteral("Las pérdidas indicadas no son válidas.")));
    t.push_back(Falta(QStringLiteral("txtPerdidas"),
                      QStringLiteral("Debe indicar las pérdidas lineales.")));
    t.push_back(EnterradaFueraDelTerreno(false));
    Cajeado(t, false);
    return t;
  }();
  return t;
}
