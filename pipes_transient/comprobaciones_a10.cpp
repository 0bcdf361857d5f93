/*
 * Builds the ordered table of A10 input checks once, on first call, and returns it by reference.
 * Each entry pairs a control name and message with a failing condition, and entries run in the
 * order they are pushed. For several boxes the range check is pushed before the missing-value
 * check of the same box. Checks wrapped by AlCalcular carry SoloSinBlancos, and every entry is
 * finally marked DejarTexto.
 */
#include "pipes_transient/comprobaciones_a10.h"

#include "pipes_steady/comprobaciones_tuberias.h"

namespace {

using namespace comprobar;

// Skipped while a box is being left: the user may not have reached the other boxes yet.
Comprobacion AlCalcular(Comprobacion c) {
  // Only this flag changes; c is taken by value, so the caller's check is not altered.
  c.SoloSinBlancos = true;
  return c;
}

// Ambient range, used by the ambient range check and again to keep the second phase-change check
// quiet while the ambient is out of range.
constexpr double kAireMinimo = -20;  // ºC
constexpr double kAireMaximo = 50;

bool HayCongelacion(LectorCampos& c) {
  // Freezing counts as requested only when the percentage reads above 0, so a percentage of 0
  // turns both solid-density checks off.
  return c.Numero(QStringLiteral("txtPorcentaje")) > 0;
}

}  // namespace

const TablaComprobaciones& ComprobacionesA10() {
  // A function-local static initialised by a lambda: built once, and every later call returns the
  // same table.
  static const TablaComprobaciones tabla = [] {
    const QString calibre = QStringLiteral("txtCalibre");
    const QString calibreE = QStringLiteral("txtCalibreE");
    const QString calor = QStringLiteral("txtCalor");
    const QString densidad = QStringLiteral("txtDensidad");
    const QString ti = QStringLiteral("txtTemperaturaI");
    const QString ta = QStringLiteral("txtTemperaturaA");
    const QString tc = QStringLiteral("txtTemperaturaCon");
    const QString espesor = QStringLiteral("txtEspesor");
    const QString longitud = QStringLiteral("txtLongitud");
    const QString latente = QStringLiteral("txtLatente");
    const QString solido = QStringLiteral("txtDensidadFluido");

    TablaComprobaciones t;
    t.push_back(
        SinSeleccion(QStringLiteral("cboUnidad"),
                     QStringLiteral("Debe indicar la unidad de medida del diámetro interior.")));
    t.push_back(Falta(calibre, QStringLiteral("Debe indicar el diámetro interior de la tubería.")));
    t.push_back(
        NoPositivoSiDado(calibre, QStringLiteral("El diámetro interior indicado no es válido.")));
    t.push_back(
        SinSeleccion(QStringLiteral("cboUnidadE"),
                     QStringLiteral("Debe indicar la unidad de medida del diámetro exterior.")));
    t.push_back(
        Falta(calibreE, QStringLiteral("Debe indicar el diámetro exterior de la tubería.")));
    t.push_back(
        NoPositivoSiDado(calibreE, QStringLiteral("El diámetro exterior indicado no es válido.")));
    t.push_back(comprobar_tuberia::InteriorNoMenorQueExterior());
    t.push_back(
        FueraDeRango(calor, 0, 10, QStringLiteral("El calor específico indicado no es válido.")));
    t.push_back(Falta(calor, QStringLiteral("Debe indicar el calor específico del fluido.")));
    t.push_back(FueraDeRangoSiDado(densidad, 0.01, 15000,
                                   QStringLiteral("La densidad indicada no es válida.")));
    t.push_back(Falta(densidad, QStringLiteral("Debe indicar la densidad del fluido.")));
    t.push_back(
        FueraDeRangoSiDado(ti, -20, 750, QStringLiteral("La temperatura inicial no es válida.")));
    t.push_back(Falta(ti, QStringLiteral("Debe indicar la temperatura inicial.")));
    t.push_back(FueraDeRangoSiDado(ta, kAireMinimo, kAireMaximo,
                                   QStringLiteral("La temperatura ambiente no es válida.")));
    t.push_back(Falta(ta, QStringLiteral("Debe indicar la temperatura ambiente.")));
    t.push_back(
        FueraDeRango(espesor, 0, 10000, QStringLiteral("El espesor indicado no es válido.")));
    t.push_back(Falta(espesor, QStringLiteral("Debe indicar un espesor.")));
    t.push_back(Falta(longitud, QStringLiteral("Debe indicar la longitud de la tubería.")));
    t.push_back(
        NoPositivoSiDado(longitud, QStringLiteral("La longitud de la tubería no es válida.")));
    t.push_back(HiSupuestoNoValido(false));
    // The freezing percentage is bounded to 0..100 at all times, not only while calculating.
    t.push_back(FueraDeRango(QStringLiteral("txtPorcentaje"), 0, 100,
                             QStringLiteral("El porcentaje de congelación no es válido.")));
    // The times exist only while the liquid cools from its start down to the
    // phase change and the air is colder still: TA < Tc <= TI.
    t.push_back(AlCalcular(Condicion(
        tc,
        QStringLiteral(
            "La temperatura de cambio de fase no puede ser mayor que la temperatura del fluido."),
        [=](LectorCampos& c) {
          // Fails only when both boxes hold text and Tc is above TI; a Tc equal to TI passes.
          // Example: TI 60 with Tc 70 fails.
          return !c.Vacio(ti) && !c.Vacio(tc) && c.Numero(tc) > c.Numero(ti);
        })));
    t.push_back(AlCalcular(Condicion(
        tc,
        QStringLiteral(
            "La temperatura de cambio de fase debe ser mayor que la temperatura ambiente."),
        [=](LectorCampos& c) {
          // An ambient temperature out of its range is reported by its own check.
          const double aire = c.Numero(ta);
          // Fails when Tc is not above the ambient, for example TA 5 with Tc 5. A blank ambient,
          // or one outside -20..50, passes here.
          return !c.Vacio(ta) && aire >= kAireMinimo && aire <= kAireMaximo &&
                 !(c.Numero(tc) > aire);
        })));
    t.push_back(Falta(latente, QStringLiteral("Debe indicar el calor latente.")));
    // The latent heat range 1..1000 is judged only while calculating, whereas its missing-value
    // check before it always runs.
    t.push_back(AlCalcular(FueraDeRangoSiDado(
        latente, 1, 1000, QStringLiteral("El calor latente indicando no es válido."))));
    // Freezing needs the frozen fluid's density: a blank one would time no freezing at all.
    t.push_back(AlCalcular(Condicion(
        solido, QStringLiteral("Debe indicar la densidad del fluido solidificado."),
        [=](LectorCampos& c) { return HayCongelacion(c) && c.Vacio(solido); }, true)));
    t.push_back(Condicion(solido,
                          QStringLiteral("La densidad del fluido solidificado no es válida."),
                          [=](LectorCampos& c) {
                            // Written as !(x > 0), so a value of 0 or below fails. It applies only
                            // while freezing is requested and the box is filled, which leaves a
                            // blank box to the check before it.
                            return HayCongelacion(c) && !c.Vacio(solido) && !(c.Numero(solido) > 0);
                          }));
    // A10 leaves what was typed in a refused box.
    for (Comprobacion& c : t) c.DejarTexto = true;
    return t;
  }();
  return tabla;
}
