/*
 * Builds the check tables of the A7, A8 and A9 windows, each once on first use, partly from shared
 * helpers for the length, the specific heat and the three temperatures. Each temperature helper
 * pushes its range check before the missing-value check of the same box. A8 also judges the typed
 * fluid mass against the mass that fills the pipe, which is worked out from diameter, unit, length
 * and density. A7 and A9 refuse a final temperature outside the span from the initial to the
 * ambient only at calculation time.
 */
#include "pipes_transient/comprobaciones_a7_a9.h"

#include <cmath>
#include <limits>

#include "pipes_steady/comprobaciones_tuberias.h"
#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/calculo_transitorio.h"

namespace {

using namespace comprobar;
using namespace comprobar_tuberia;

const QString kTI = QStringLiteral("txtTemperaturaI");
const QString kTF = QStringLiteral("txtTemperaturaF");
const QString kTA = QStringLiteral("txtTemperaturaA");
// Largest double, used as the upper bound of A8's length range, which leaves the length bounded
// only below, at 0.
constexpr double kSinLimite = std::numeric_limits<double>::max();

// A missing entry that leaves the icon as it is.
Comprobacion FaltaSinIcono(const QString& control, const QString& mensaje) {
  Comprobacion c = Falta(control, mensaje);
  // Only Informacion changes from a plain Falta. A7 uses this for the specific heat and the mass
  // flow.
  c.Informacion = false;
  return c;
}

Comprobacion FaltaLongitud() {
  return Falta(QStringLiteral("txtLongitud"),
               QStringLiteral("Debe indicar la longitud de la tubería."));
}
// A length of 0 is computed: no pipe, no layer (0 mm, the standard minimum).
Comprobacion LongitudNegativa() {
  return NegativoSiDado(QStringLiteral("txtLongitud"),
                        QStringLiteral("La longitud indicada no es válida."));
}
Comprobacion CalorFueraDeRango() {
  // Used by A7 and A8. A9 builds its own specific-heat check, which also refuses a typed 0.
  return FueraDeRango(QStringLiteral("txtCalor"), 0, 10,
                      QStringLiteral("El calor específico indicado no es válido."));
}

void TemperaturaInicial(TablaComprobaciones& t) {
  t.push_back(
      FueraDeRangoSiDado(kTI, -20, 750, QStringLiteral("La temperatura inicial no es válida.")));
  t.push_back(Falta(kTI, QStringLiteral("Debe indicar la temperatura inicial.")));
}
void TemperaturaFinal(TablaComprobaciones& t) {
  t.push_back(
      FueraDeRangoSiDado(kTF, -20, 750, QStringLiteral("La temperatura final no es válida.")));
  t.push_back(Falta(kTF, QStringLiteral("Debe indicar la temperatura final.")));
}
void TemperaturaAmbiente(TablaComprobaciones& t) {
  // The ambient is bounded to -20..50, much narrower than the -20..750 of the initial and final
  // temperatures.
  t.push_back(
      FueraDeRangoSiDado(kTA, -20, 50, QStringLiteral("La temperatura ambiente no es válida.")));
  t.push_back(Falta(kTA, QStringLiteral("Debe indicar la temperatura ambiente.")));
}

// A fluid that starts at TI and tends to TA passes only the temperatures
// strictly between. Judged when all three are given, and only by the
// calculation: while the user is still typing them it would get in the way.
Comprobacion FinalFueraDeAlcance() {
  Comprobacion c = Condicion(kTF, kTextoTemperaturaFinalFuera, [](LectorCampos& c) {
    // While any of the three is blank this check stays quiet and the missing-value checks speak
    // instead.
    if (c.Vacio(kTI) || c.Vacio(kTF) || c.Vacio(kTA)) return false;
    // Example: TI 90 and TA 20 with TF 95 fails, because the fluid never warms past its start.
    return !TemperaturaFinalEntre(c.Numero(kTI), c.Numero(kTF), c.Numero(kTA));
  });
  // The same flag that AlCalcular sets in A10, so the check runs only while calculating.
  c.SoloSinBlancos = true;
  return c;
}

// The full-pipe mass for the diameter, length and density boxes as they stand.
double MasaLlena(LectorCampos& c) {
  // Reads the boxes without checking them; the callers first ask MasaJuzgable whether the result
  // means anything.
  return MasaTuberiaLlena(
      c.Numero(QStringLiteral("txtCalibre")), c.Texto(QStringLiteral("cboUnidad")),
      c.Numero(QStringLiteral("txtLongitud")), c.Numero(QStringLiteral("txtDensidad")));
}

// The full-pipe mass says something only of a pipe whose diameter, length and
// density are given and valid; otherwise their own checks name what is wrong.
bool MasaJuzgable(LectorCampos& c) {
  const QString calibre = QStringLiteral("txtCalibre");
  const QString longitud = QStringLiteral("txtLongitud");
  const QString densidad = QStringLiteral("txtDensidad");
  if (c.Vacio(calibre) || c.Vacio(longitud) || c.Vacio(densidad)) return false;
  const double d = c.Numero(densidad);
  // These bounds repeat A8's own checks: diameter above 0, length 0 or above, density 0.01..15000.
  // A pipe refused by those checks therefore never triggers the mass messages.
  return c.Numero(calibre) > 0 && c.Numero(longitud) >= 0 && d >= 0.01 && d <= 15000;
}

// A pipe too large to work out holds any mass.
bool MasaExcesiva(LectorCampos& c) {
  if (!MasaJuzgable(c)) return false;
  const double llena = MasaLlena(c);
  // An infinite full mass makes no typed mass excessive. The comparison uses the full mass as
  // rounded by MasaRedondeadaA8, not the raw value.
  return std::isfinite(llena) && c.Numero(QStringLiteral("txtMasa")) > MasaRedondeadaA8(llena);
}

}  // namespace

const TablaComprobaciones& ComprobacionesA7() {
  // Built once on first call and shared by every later call.
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    t.push_back(FaltaLongitud());
    t.push_back(LongitudNegativa());
    t.push_back(CalorFueraDeRango());
    t.push_back(FaltaSinIcono(QStringLiteral("txtCalor"),
                              QStringLiteral("Debe indicar el calor específico.")));
    t.push_back(FaltaSinIcono(QStringLiteral("txtCaudal"),
                              QStringLiteral("Debe indicar el flujo másico.")));
    t.push_back(NoPositivoSiDado(QStringLiteral("txtCaudal"),
                                 QStringLiteral("El flujo másico indicado no es válido.")));
    t.push_back(FaltaAislamiento());
    t.push_back(Viento());
    TemperaturaInicial(t);
    TemperaturaFinal(t);
    TemperaturaAmbiente(t);
    t.push_back(FinalFueraDeAlcance());
    t.push_back(HiSupuestoNoValido(false));
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA8() {
  static const TablaComprobaciones t = [] {
    const QString masa = QStringLiteral("txtMasa");
    TablaComprobaciones t;
    t.push_back(Unidad());
    t.push_back(FaltaDiametro());
    t.push_back(NoPositivoSiDado(QStringLiteral("txtCalibre"),
                                 QStringLiteral("El diámetro indicado no es válido.")));
    t.push_back(FueraDeRango(QStringLiteral("txtLongitud"), 0, kSinLimite,
                             QStringLiteral("La longitud indicada no es válida.")));
    t.push_back(FaltaLongitud());
    // Pushed before the missing-mass check, which is altered below to stay quiet while this one
    // fails.
    t.push_back(Condicion(
        masa, QStringLiteral("La masa indicada supera la capacidad de la tubería."), MasaExcesiva));
    t.push_back(Condicion(masa, QStringLiteral("La masa indicada es excesivamente pequeña."),
                          [masa](LectorCampos& c) {
                            const double llena = MasaLlena(c);
                            // Fails below one hundredth of the full mass. Example: a full mass of
                            // 500 kg makes 4 kg fail and 5 kg pass. It also requires
                            // !MasaExcesiva, so this check and the excessive-mass check never fail
                            // together.
                            return MasaJuzgable(c) && std::isfinite(llena) && !MasaExcesiva(c) &&
                                   !c.Vacio(masa) && c.Numero(masa) < llena / 100;
                          }));
    Comprobacion faltaMasa = Falta(masa, QStringLiteral("Debe indicar la masa del fluido."));
    // Replaces the condition of Falta, so a blank mass is reported only while the mass is not
    // already judged excessive.
    faltaMasa.Falla = [masa](LectorCampos& c) { return !MasaExcesiva(c) && c.Vacio(masa); };
    t.push_back(faltaMasa);
    t.push_back(CalorFueraDeRango());
    t.push_back(
        Falta(QStringLiteral("txtCalor"), QStringLiteral("Debe indicar el calor específico.")));
    t.push_back(FueraDeRango(QStringLiteral("txtDensidad"), 0.01, 15000,
                             QStringLiteral("La densidad indicada no es válida.")));
    t.push_back(Falta(QStringLiteral("txtDensidad"), QStringLiteral("Debe indicar la densidad.")));
    t.push_back(FueraDeRango(QStringLiteral("txtEspesor"), 0, 10000,
                             QStringLiteral("El espesor indicado no es válido.")));
    t.push_back(Falta(QStringLiteral("txtEspesor"),
                      QStringLiteral("Debe indicar el espesor de aislamiento.")));
    // The rest time must lie in 0..1800 h. A9 instead refuses only negative times.
    t.push_back(FueraDeRango(QStringLiteral("txtTiempo"), 0, 1800,
                             QStringLiteral("El número de horas de reposo no es válido.")));
    t.push_back(
        Falta(QStringLiteral("txtTiempo"), QStringLiteral("Debe indicar el tiempo de reposo")));
    TemperaturaInicial(t);
    TemperaturaAmbiente(t);
    // A diameter of 0 or below is named by its own check, not as a missing product.
    t.push_back(FaltaAislamientoSalvoDiametro());
    t.push_back(Viento());
    t.push_back(HiSupuestoNoValido(false));
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesA9() {
  static const TablaComprobaciones t = [] {
    const QString calor = QStringLiteral("txtCalor");
    TablaComprobaciones t;
    // A9 checks the insulation product first, before any diameter, unlike A7 and A8.
    t.push_back(
        Falta(QStringLiteral("cboAislamiento"), QStringLiteral("Debe indicar un aislamiento.")));
    t.push_back(
        SinSeleccion(QStringLiteral("cboUnidad"),
                     QStringLiteral("Debe indicar la unidad de medida del diámetro interior.")));
    t.push_back(Falta(QStringLiteral("txtCalibre"),
                      QStringLiteral("Debe indicar el diámetro interior de la tubería.")));
    t.push_back(NoPositivoSiDado(QStringLiteral("txtCalibre"),
                                 QStringLiteral("El diámetro interior indicado no es válido.")));
    t.push_back(
        SinSeleccion(QStringLiteral("cboUnidadE"),
                     QStringLiteral("Debe indicar la unidad de medida del diámetro exterior.")));
    t.push_back(Falta(QStringLiteral("txtCalibreE"),
                      QStringLiteral("Debe indicar el diámetro exterior de la tubería.")));
    t.push_back(NoPositivoSiDado(QStringLiteral("txtCalibreE"),
                                 QStringLiteral("El diámetro exterior indicado no es válido.")));
    t.push_back(InteriorNoMenorQueExterior());
    // A specific heat of 0 would leave no heat to lose.
    t.push_back(Condicion(calor, QStringLiteral("El calor específico indicado no es válido."),
                          [calor](LectorCampos& c) {
                            const double v = c.Numero(calor);
                            // The range test ignores whether the box is blank, while a 0 fails
                            // only when the box holds text. A blank box that reads 0 is therefore
                            // left to the missing-value check after it.
                            return v < 0 || v > 10 || (!c.Vacio(calor) && v == 0);
                          }));
    t.push_back(Falta(calor, QStringLiteral("Debe indicar el calor específico del fluido.")));
    t.push_back(FueraDeRangoSiDado(QStringLiteral("txtDensidad"), 0.01, 15000,
                                   QStringLiteral("La densidad indicada no es válida.")));
    t.push_back(Falta(QStringLiteral("txtDensidad"),
                      QStringLiteral("Debe indicar la densidad del fluido.")));
    TemperaturaInicial(t);
    TemperaturaFinal(t);
    TemperaturaAmbiente(t);
    t.push_back(FaltaLongitud());
    t.push_back(LongitudNegativa());
    t.push_back(
        Falta(QStringLiteral("txtTiempo"), QStringLiteral("Debe indicar el tiempo de reposo.")));
    // A rest of 0 h loses nothing: 0 mm, the standard minimum.
    t.push_back(NegativoSiDado(QStringLiteral("txtTiempo"),
                               QStringLiteral("El número de horas de reposo no es válido.")));
    t.push_back(
        Falta(QStringLiteral("txtMasa"), QStringLiteral("Debe indicar la masa del fluido.")));
    // A9 requires only a mass above 0; unlike A8, it does not compare the mass with the pipe's
    // capacity.
    t.push_back(NoPositivoSiDado(QStringLiteral("txtMasa"),
                                 QStringLiteral("La masa indicada no es válida.")));
    // Pushed after every temperature check, so a temperature that is missing or out of range is
    // named before this one.
    t.push_back(FinalFueraDeAlcance());
    t.push_back(HiSupuestoNoValido(false));
    return t;
  }();
  return t;
}
