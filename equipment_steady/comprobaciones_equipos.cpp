/*
 * Builds the check tables of the equipment wall windows. Each Comprobacion pairs a control and a
 * message with a Falla predicate over LectorCampos. The shared blocks append checks to a
 * TablaComprobaciones in order. Every B table starts from Pared() (wind, temperatures, height or
 * sides) and then adds its own checks. Each table is built once, on first call, into a
 * function-local static and returned by reference. For a given box, range checks are pushed before
 * the check that it is missing.
 */
#include "equipment_steady/comprobaciones_equipos.h"

#include <limits>

namespace comprobar_equipo {

using namespace comprobar;

namespace {

// Fails when the box is given, not above the maximum and not above 0.
Comprobacion NoPositivoSiDado(const QString& control, double maximo, const QString& mensaje) {
  // The lambda captures control and maximo by value because the predicate is kept in the table
  // after this call returns.
  return Condicion(control, mensaje, [=](LectorCampos& c) {
    // A blank box is not judged here; the separate Falta check covers it.
    if (c.Vacio(control)) return false;
    const double v = c.Numero(control);
    // With a maximum of 25: 0 and -3 fail, while 30 passes here and is left to the range check.
    // Writing !(v > 0) also makes a NaN fail.
    return v <= maximo && !(v > 0);
  });
}

// Only while the orientation option's element is chosen.
Comprobacion Mientras(int orientacion, Comprobacion c) {
  // The original predicate is moved into the wrapper, and c keeps its control and message.
  auto falla = std::move(c.Falla);
  c.Falla = [orientacion, falla](LectorCampos& campos) {
    // Because of &&, the wrapped check is not evaluated at all while the other orientation is
    // chosen.
    return campos.Opcion(QStringLiteral("optOrientacion")) == orientacion && falla(campos);
  };
  return c;
}

}  // namespace

void Temperaturas(TablaComprobaciones& t, double maximoFluido) {
  // The fluid's upper bound defaults to 750 ºC (see the declaration); both temperatures start at
  // -20 ºC.
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaI"), -20, maximoFluido,
                                 QStringLiteral("La temperatura inicial no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaI"),
                    QStringLiteral("Debe indicar la temperatura inicial.")));
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaA"), -20, 50,
                                 QStringLiteral("La temperatura ambiente no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaA"),
                    QStringLiteral("Debe indicar la temperatura ambiente.")));
}

void AlturaYLados(TablaComprobaciones& t) {
  // The values compared with the optOrientacion option: 0 for vertical, 1 for horizontal.
  constexpr int kVertical = 0;
  constexpr int kHorizontal = 1;
  const QString altura = QStringLiteral("txtAltura");
  t.push_back(Mientras(
      kVertical, FueraDeRangoSiDado(altura, -std::numeric_limits<double>::max(), 25,
                                    QStringLiteral("La altura no puede ser mayor de 25 m."))));
  t.push_back(
      Mientras(kVertical,
               NoPositivoSiDado(altura, 25, QStringLiteral("La altura debe ser mayor de cero."))));
  t.push_back(Mientras(kVertical, Falta(altura, QStringLiteral("Debe indicar la altura."))));
  const QString lados[] = {QStringLiteral("txtLado1"), QStringLiteral("txtLado2")};
  // Each side gets its three checks before the next side, and i + 1 numbers the message: "lado 1",
  // "lado 2".
  for (int i = 0; i < 2; ++i) {
    t.push_back(Mientras(
        kHorizontal, FueraDeRangoSiDado(lados[i], -std::numeric_limits<double>::max(), 25,
                                        QStringLiteral("Los lados no pueden superar los 25 m."))));
    t.push_back(Mientras(
        kHorizontal,
        NoPositivoSiDado(lados[i], 25, QStringLiteral("Los lados deben ser mayores de cero."))));
    t.push_back(Mientras(kHorizontal,
                         Falta(lados[i], QStringLiteral("Debe indicar el lado %1.").arg(i + 1))));
  }
}

Comprobacion HiNoValido() {
  return HiSupuestoNoValido(false);
}

}  // namespace comprobar_equipo

namespace {

using namespace comprobar;
using namespace comprobar_equipo;

// The checks every wall window starts with.
TablaComprobaciones Pared() {
  TablaComprobaciones t;
  // Wind comes first in every wall table.
  t.push_back(Viento());
  Temperaturas(t);
  AlturaYLados(t);
  return t;
}

// The required surface temperature lies between the ambient and the fluid
// temperature, bounds included; judged only when all three are given.
Comprobacion SuperficieFueraDeIntervalo() {
  return Condicion(QStringLiteral("txtTemperaturaSE"),
                   QStringLiteral("La temperatura en la superficie no es válida."),
                   [](LectorCampos& c) {
                     const QString ts = QStringLiteral("txtTemperaturaSE");
                     const QString ti = QStringLiteral("txtTemperaturaI");
                     const QString ta = QStringLiteral("txtTemperaturaA");
                     // The check is only judged when all three boxes hold a value.
                     if (c.Vacio(ts) || c.Vacio(ti) || c.Vacio(ta)) return false;
                     const double vs = c.Numero(ts);
                     const double vi = c.Numero(ti);
                     const double va = c.Numero(ta);
                     // Bounds included, in either direction: with va 20 and vi 100, vs 10 fails
                     // and 100 passes; with va 30 and vi 5, vs 3 fails and 30 passes.
                     return va < vi ? (vs < va || vs > vi) : (vs < vi || vs > va);
                   });
}

}  // namespace

const TablaComprobaciones& ComprobacionesB1() {
  // The lambda runs once, on the first call; later calls return the same table.
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t = Pared();
    t.push_back(SuperficieFueraDeIntervalo());
    t.push_back(Falta(QStringLiteral("txtTemperaturaSE"),
                      QStringLiteral("Debe indicar la temperatura en la superficie exterior.")));
    t.push_back(FaltaAislamiento());
    t.push_back(HiNoValido());
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesB2() {
  static const TablaComprobaciones t = [] {
    const QString perdidas = QStringLiteral("txtPerdidas");
    const QString ti = QStringLiteral("txtTemperaturaI");
    const QString ta = QStringLiteral("txtTemperaturaA");
    TablaComprobaciones t = Pared();
    t.push_back(FueraDeRangoSiDado(perdidas, -50000, 50000,
                                   QStringLiteral("El valor de pérdidas indicado no es válido.")));
    t.push_back(Condicion(
        ti,
        QStringLiteral("Si las pérdidas son positivas, la temperatura de fluido debe ser mayor "
                       "que la temperatura ambiente."),
        [=](LectorCampos& c) {
          // The check fails when the losses are positive but the ambient is hotter than the fluid.
          // Equal temperatures pass both this check and the next.
          return !c.Vacio(perdidas) && c.Numero(perdidas) > 0 && c.Numero(ta) > c.Numero(ti);
        },
        true));
    t.push_back(Condicion(
        ti,
        QStringLiteral("Si las pérdidas son negativas, la temperatura de fluido debe ser menor "
                       "que la temperatura ambiente."),
        [=](LectorCampos& c) {
          // This mirrors the check above: negative losses (gains) need a fluid colder than the
          // ambient.
          return !c.Vacio(perdidas) && c.Numero(perdidas) < 0 && c.Numero(ta) < c.Numero(ti);
        },
        true));
    t.push_back(
        Falta(perdidas, QStringLiteral("Debe indicar las pérdidas energéticas requeridas.")));
    t.push_back(FaltaAislamiento());
    t.push_back(HiNoValido());
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesB4() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t = Pared();
    // Allowed thicknesses run from 0 to 10000 mm.
    t.push_back(FueraDeRango(QStringLiteral("txtEspesor"), 0, 10000,
                             QStringLiteral("El espesor indicado no es válido.")));
    t.push_back(Falta(QStringLiteral("txtEspesor"), QStringLiteral("Debe indicar un espesor")));
    t.push_back(FaltaAislamiento());
    t.push_back(HiNoValido());
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesB3() {
  static const TablaComprobaciones t = [] {
    const QString espesor1 = QStringLiteral("txtEspesor");
    const QString espesor2 = QStringLiteral("txtEspesor2");
    const QString lista2 = QStringLiteral("cboAislamiento2");
    TablaComprobaciones t = Pared();
    t.push_back(
        FueraDeRangoSiDado(espesor1, 0, 10000, QStringLiteral("El primer espesor no es válido.")));
    t.push_back(
        FueraDeRangoSiDado(espesor2, 0, 10000, QStringLiteral("El segundo espesor no es válido.")));
    t.push_back(Falta(espesor1, QStringLiteral("Debe indicar un espesor")));
    t.push_back(
        Falta(QStringLiteral("cboAislamiento1"), QStringLiteral("Debe indicar un aislamiento")));
    Comprobacion segundo = Falta(lista2, QStringLiteral("Debe indicar el segundo aislamiento"));
    // The predicate is replaced so that a blank second list only fails with a second thickness
    // above 0. With espesor2 at 0, a blank list passes.
    segundo.Falla = [=](LectorCampos& c) { return c.Vacio(lista2) && c.Numero(espesor2) > 0; };
    t.push_back(segundo);
    // B3 has no FaltaAislamiento; its two lists are checked by name above.
    t.push_back(HiNoValido());
    return t;
  }();
  return t;
}
