/*
 * Builds the B6 window's check table once, from the shared equipment checks for wind and
 * temperatures (up to 800) and its own tests of specific heat, density, shape sizes, thickness and
 * time. SoloForma gates a check on the shape list's selected index equalling a Forma value, unlike
 * B7 and B8, which compare the list's text. Tamano turns each CajaTamano into an upper bound of 20
 * m, then either a not-positive check and a missing check, or, when no missing message is given, a
 * check against negative sizes only.
 */
#include "equipment_transient/comprobaciones_vasija.h"

#include <limits>

#include "equipment_steady/comprobaciones_equipos.h"

namespace comprobar_vasija {

using namespace comprobar;

Comprobacion SoloForma(Forma forma, Comprobacion c) {
  auto falla = std::move(c.Falla);
  c.Falla = [forma, falla](LectorCampos& campos) {
    // The list index is compared with the enum's integer value, so the list's item order must
    // follow Forma's.
    return campos.Seleccionado(QStringLiteral("cboForma")) == static_cast<int>(forma) &&
           falla(campos);
  };
  return c;
}

}  // namespace comprobar_vasija

namespace {

using namespace comprobar;
using namespace comprobar_vasija;

// One size box of a shape: at most 20 m, above 0, given; each only while the
// shape is chosen.
struct CajaTamano {
  Forma forma;
  const char* control;
  const char* demasiado;  // above 20 m
  const char* noPositivo;
  const char* falta;  // null: a blank box reads 0, which "&Calcular" refuses itself
};

void Tamano(TablaComprobaciones& t, const CajaTamano& c) {
  const QString control = QLatin1String(c.control);
  const double minimo = -std::numeric_limits<double>::max();
  t.push_back(
      SoloForma(c.forma, FueraDeRangoSiDado(control, minimo, 20, QString::fromUtf8(c.demasiado))));
  // For txtAlturaCi a size of 0 passes the table while -1 fails it.
  if (!c.falta) {
    // Only below 0: a size of 0 is "&Calcular"'s own check.
    t.push_back(SoloForma(
        c.forma, FueraDeRangoSiDado(control, 0, -minimo, QString::fromUtf8(c.noPositivo))));
    return;
  }
  t.push_back(SoloForma(c.forma, NoPositivoSiDado(control, QString::fromUtf8(c.noPositivo))));
  t.push_back(SoloForma(c.forma, Falta(control, QString::fromUtf8(c.falta))));
}

}  // namespace

const TablaComprobaciones& ComprobacionesB6() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(comprobar_equipo::Viento());
    const QString calor = QStringLiteral("txtCalor");
    // Unlike B7 and B8, there is no blank test here, so a blank box, which reads 0, fails as not
    // valid.
    t.push_back(Condicion(calor, QStringLiteral("El calor específico indicado no es válido."),
                          [calor](LectorCampos& c) {
                            const double v = c.Numero(calor);
                            return !(v > 0) || v > 10;
                          }));
    t.push_back(FueraDeRango(QStringLiteral("txtDensidad"), 0.01, 15000,
                             QStringLiteral("La densidad indicada no es válida.")));
    comprobar_equipo::Temperaturas(t, 800);
    // The boxes of the three shapes are interleaved; each box's checks are appended together, in
    // this order.
    const CajaTamano tamanos[] = {
        {Forma::Prisma, "txtAlturaPr", "La altura del prisma indicada es demasiado alta.",
         "La altura del prisma debe ser mayor de cero.", "Debe indicar la altura del prisma."},
        {Forma::Cilindro, "txtAlturaCi", "La altura del cilindro indicada es demasiado alta.",
         "La altura del cilindro debe ser mayor de cero.", nullptr},
        {Forma::Prisma, "txtLado1", "El lado 1 indicado es demasiado largo.",
         "El lado 1 debe ser mayor de cero.", "Debe indicar el lado 1."},
        {Forma::Cilindro, "txtDiametroCi", "El diámetro del cilindro indicado es demasiado grande.",
         "El diámetro del cilindro debe ser mayor de cero.",
         "Debe indicar el diámetro del cilindro."},
        {Forma::Esfera, "txtDiametroEs", "El diámetro de la esfera indicado es demasiado grande.",
         "El diámetro de la esfera debe ser mayor de cero.",
         "Debe indicar el diámetro de la esfera."},
        {Forma::Prisma, "txtLado2", "El lado 2 indicado es demasiado largo.",
         "El lado 2 debe ser mayor de cero.", "Debe indicar el lado 2."},
    };
    for (const CajaTamano& c : tamanos) Tamano(t, c);
    // A thickness of 0 is a bare vessel.
    t.push_back(FueraDeRango(QStringLiteral("txtEspesor"), 0, 10000,
                             QStringLiteral("El primer espesor no es válido.")));
    t.push_back(Falta(QStringLiteral("txtEspesor"), QStringLiteral("Debe indicar un espesor")));
    // A time of 0 (or none) gives no drop.
    t.push_back(FueraDeRango(QStringLiteral("txtTiempo"), 0, std::numeric_limits<double>::max(),
                             QStringLiteral("El tiempo de reposo indicado no es válido.")));
    return t;
  }();
  return t;
}
