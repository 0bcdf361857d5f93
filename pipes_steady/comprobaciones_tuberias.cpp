/*
 * Builds the ordered input-check tables of the pipe windows. Each table is a function-local
 * static, filled once on first call and returned by reference. A4 starts from a copy of A3's
 * table, inserts a check that refuses a negative diameter, and swaps the product check for one
 * that lets a given diameter of 0 or below through. A6 puts its own checks for length, specific
 * heat and mass flow ahead of the same thickness tail that A3 ends with. The diameter helpers
 * compare values in millimetres whatever unit each box was typed in.
 */
#include "pipes_steady/comprobaciones_tuberias.h"

#include <limits>

#include "pipes_steady/calculo_fila.h"

namespace comprobar_tuberia {

Comprobacion Unidad() {
  return comprobar::SinSeleccion(QStringLiteral("cboUnidad"),
                                 QStringLiteral("Debe indicar la unidad de medida del diámetro."));
}

Comprobacion FaltaDiametro() {
  return comprobar::Falta(QStringLiteral("txtCalibre"),
                          QStringLiteral("Debe indicar el diámetro de la tubería."));
}

Comprobacion FaltaAislamientoSalvoDiametro() {
  Comprobacion c = comprobar::FaltaAislamiento();
  // The original test is kept and narrowed. A blank product with a blank diameter, or with 40,
  // still fails. With a diameter of 0 or −5 it passes, and the row refuses that diameter itself.
  c.Falla = [falta = c.Falla](LectorCampos& campos) {
    const QString calibre = QStringLiteral("txtCalibre");
    return falta(campos) && (campos.Vacio(calibre) || campos.Numero(calibre) > 0);
  };
  return c;
}

Comprobacion NegativoSiDado(const QString& control, const QString& mensaje) {
  // The range starts at 0, so 0 passes and −1 is refused. A blank box is not judged.
  return comprobar::FueraDeRangoSiDado(control, 0, std::numeric_limits<double>::max(), mensaje);
}

Comprobacion InteriorNoMenorQueExterior() {
  Comprobacion c = comprobar::Condicion(
      QStringLiteral("txtCalibre"),
      QStringLiteral("El diámetro interior debe ser menor que el diámetro exterior."),
      [](LectorCampos& c) {
        const QString di = QStringLiteral("txtCalibre");
        const QString de = QStringLiteral("txtCalibreE");
        const QString ui = QStringLiteral("cboUnidad");
        const QString ue = QStringLiteral("cboUnidadE");
        // A diameter missing or not above 0 is reported by its own check.
        if (c.Vacio(di) || c.Vacio(de) || !(c.Numero(di) > 0) || !(c.Numero(de) > 0) ||
            c.Seleccionado(ui) < 0 || c.Seleccionado(ue) < 0)
          return false;
        // Both diameters are compared in millimetres. An inner 2 in inches (50.8 mm) against an
        // outer 50 mm is refused.
        return DiametroEnMilimetros(c.Numero(di), c.Texto(ui)) >=
               DiametroEnMilimetros(c.Numero(de), c.Texto(ue));
      });
  c.SoloSinBlancos = true;
  return c;
}

}  // namespace comprobar_tuberia

namespace {

using namespace comprobar;
using namespace comprobar_tuberia;

// Fluid and ambient temperatures: a range when given, a missing entry when blank.
void Temperaturas(TablaComprobaciones& t) {
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaI"), -20, 750,
                                 QStringLiteral("La temperatura inicial no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaI"),
                    QStringLiteral("Debe indicar la temperatura inicial.")));
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaA"), -20, 50,
                                 QStringLiteral("La temperatura ambiente no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaA"),
                    QStringLiteral("Debe indicar la temperatura ambiente.")));
}

// The required surface temperature lies between the ambient and the fluid
// temperature, in whichever order they are; judged only when all three are given.
Comprobacion SuperficieFueraDeIntervalo() {
  return {QStringLiteral("txtTemperaturaS"),
          QStringLiteral("La temperatura en la superficie no es válida."), false, false,
          [](LectorCampos& c) {
            const QString ts = QStringLiteral("txtTemperaturaS");
            const QString ti = QStringLiteral("txtTemperaturaI");
            const QString ta = QStringLiteral("txtTemperaturaA");
            if (c.Vacio(ts) || c.Vacio(ti) || c.Vacio(ta)) return false;
            const double vs = c.Numero(ts);
            const double vi = c.Numero(ti);
            const double va = c.Numero(ta);
            // The interval is taken in either order, so cold pipes are judged too. With ambient 20
            // and fluid 5 the interval is 5–20, and a surface of 25 is refused.
            const double bajo = va < vi ? va : vi;
            const double alto = va < vi ? vi : va;
            return vs < bajo || vs > alto;
          }};
}

// The windows for a given thickness end alike: the product, the thickness,
// the wind, the temperatures and the assumed inner coefficient.
void EspesorDado(TablaComprobaciones& t) {
  // A4 finds this product check by its control name and replaces it.
  t.push_back(FaltaAislamiento());
  t.push_back(FueraDeRango(QStringLiteral("txtEspesor"), 0, 10000,
                           QStringLiteral("El espesor indicado no es válido.")));
  t.push_back(Falta(QStringLiteral("txtEspesor"),
                    QStringLiteral("Debe indicar el espesor de aislamiento.")));
  t.push_back(Viento());
  Temperaturas(t);
  t.push_back(HiSupuestoNoValido(false));
}

// A number given below 0 has no physical answer.
Comprobacion DiametroNegativo() {
  return NegativoSiDado(QStringLiteral("txtCalibre"),
                        QStringLiteral("El diámetro indicado no es válido"));
}

// A missing entry reported with the error icon.
Comprobacion FaltaSinInformacion(const QString& control, const QString& mensaje) {
  Comprobacion c = Falta(control, mensaje);
  c.Informacion = false;
  return c;
}

}  // namespace

const TablaComprobaciones& ComprobacionesA1() {
  // The lambda runs once, at the first call; C++ makes that initialisation happen only once even
  // across threads. Every later call returns the same table.
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FueraDeRango(QStringLiteral("txtCalibre"), 0, std::numeric_limits<double>::max(),
                             QStringLiteral("El diámetro indicado no es válido")));
    t.push_back(FaltaDiametro());
    t.push_back(Viento());
    Temperaturas(t);
    // The interval check comes before the surface's missing-entry check. It judges nothing until
    // all three temperatures are given.
    t.push_back(SuperficieFueraDeIntervalo());
    t.push_back(Falta(QStringLiteral("txtTemperaturaS"),
                      QStringLiteral("Debe indicar la temperatura en la superficie exterior.")));
    t.push_back(FaltaAislamiento());
    t.push_back(HiSupuestoNoValido(true));
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA2() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    t.push_back(FaltaAislamiento());
    t.push_back(FueraDeRango(QStringLiteral("txtPerdidas"), 0, 20000,
                             QStringLiteral("Las pérdidas indicadas no son válidas.")));
    t.push_back(
        Falta(QStringLiteral("txtPerdidas"), QStringLiteral("Debe indicar unas pérdidas.")));
    t.push_back(Viento());
    Temperaturas(t);
    t.push_back(HiSupuestoNoValido(false));
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA3() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    EspesorDado(t);
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA4() {
  static const TablaComprobaciones t = [] {
    // A copy of A3's table, so A3's own table stays unchanged.
    TablaComprobaciones t = ComprobacionesA3();
    // Position 2 is right after the unit and diameter-missing checks that A3 starts with, so the
    // sign of the diameter is judged before the product.
    t.insert(t.begin() + 2, DiametroNegativo());
    // A diameter of 0 is refused by the row ("Diámetro no válido."), not as a missing product.
    for (Comprobacion& c : t)
      if (c.Control == QLatin1String("cboAislamiento")) c = FaltaAislamientoSalvoDiametro();
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA6() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    t.push_back(DiametroNegativo());
    t.push_back(Falta(QStringLiteral("txtLongitud"),
                      QStringLiteral("Debe indicar la longitud de la tubería.")));
    // A length of 0 is a valid "no change".
    t.push_back(NegativoSiDado(QStringLiteral("txtLongitud"),
                               QStringLiteral("La longitud de la tubería no es válida.")));
    // The outlet law divides by the specific heat.
    t.push_back(Condicion(QStringLiteral("txtCalor"),
                          QStringLiteral("El calor específico indicado no es válido."),
                          [](LectorCampos& c) {
                            const QString calor = QStringLiteral("txtCalor");
                            const double v = c.Numero(calor);
                            // A 0 counts against the specific heat only when typed. A blank box is
                            // left to the missing-entry check that follows.
                            return v < 0 || v > 10 || (!c.Vacio(calor) && v == 0);
                          }));
    t.push_back(FaltaSinInformacion(QStringLiteral("txtCalor"),
                                    QStringLiteral("Debe indicar el calor específico.")));
    t.push_back(FaltaSinInformacion(QStringLiteral("txtCaudal"),
                                    QStringLiteral("Debe indicar el flujo másico.")));
    // ... and by the mass flow.
    t.push_back(Condicion(QStringLiteral("txtCaudal"),
                          QStringLiteral("El flujo másico indicado no es válido."),
                          [](LectorCampos& c) {
                            const QString caudal = QStringLiteral("txtCaudal");
                            // A given 0 or negative flow is refused, because the outlet law
                            // divides by m × cp. A blank box is left to the check above.
                            return !c.Vacio(caudal) && !(c.Numero(caudal) > 0);
                          }));
    // The shared tail follows: product, thickness, wind, temperatures and assumed inner
    // coefficient.
    EspesorDado(t);
    return t;
  }();
  return t;
}
