/*
 * Builds the check tables of the B7 and B8 windows, each once on first call as a function-local
 * static, from shared pieces for the specific heat, the two temperatures and the shape sizes, and
 * adds the checks a row makes before it computes. Size checks are wrapped by SiForma, so they
 * apply only while the shape list's text names their shape. Medidas pushes, for every box, a
 * too-large, a below-range and a missing check in that order, and a callback per box decides
 * whether the table refuses a size of 0 or only a negative one. The row checks return an empty
 * ResultadoFila on success, otherwise the failing message with the control to focus.
 */
#include "equipment_transient/comprobaciones_b7_b8.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace comprobar;

namespace {

// The shape list's text is compared with the shape names in the Medida table, so those strings
// must match the list's items exactly.
const QString kForma = QStringLiteral("cboForma");

// A check that holds only while the shape list shows that shape.
Comprobacion SiForma(const QString& forma, Comprobacion c) {
  // The wrapped test is moved into the new lambda, and because the shape comparison comes first
  // under &&, the box's own test is not run at all while another shape is shown.
  auto falla = std::move(c.Falla);
  c.Falla = [forma, falla](LectorCampos& campos) {
    return campos.Texto(kForma) == forma && falla(campos);
  };
  return c;
}

// The box is given and its number is not above 0 (a text that is not a number reads 0).
Comprobacion NoPositivo(const QString& control, const QString& mensaje) {
  // Written as !(x > 0) so that a NaN also counts as not positive, not only 0 and negatives.
  return Condicion(control, mensaje, [control](LectorCampos& c) {
    return !c.Vacio(control) && !(c.Numero(control) > 0);
  });
}

// The box is given and its number is below 0.
Comprobacion Negativo(const QString& control, const QString& mensaje) {
  return Condicion(control, mensaje, [control](LectorCampos& c) {
    return !c.Vacio(control) && c.Numero(control) < 0;
  });
}

// The box is given and its number lies above the maximum.
Comprobacion Mayor(const QString& control, double maximo, const QString& mensaje) {
  return Condicion(control, mensaje, [=](LectorCampos& c) {
    return !c.Vacio(control) && c.Numero(control) > maximo;
  });
}

// One size box of a shape: its maximum and the three messages for too large, not above 0, and
// missing.
struct Medida {
  const char* forma;
  const char* control;
  double maximo;
  const char* demasiado;
  const char* noPositivo;
  const char* falta;
};

// How a window refuses a size of 0 or below that is given.
enum class CeroDeMedida {
  Tabla,   // this table refuses 0 and below
  Fila,    // the row refuses 0 (its own message); the table only a negative size
  Salida,  // as Fila, and a negative size only on "&Calcular": leaving the box floors it at 1 m
};

// The sizes of the three shapes, in the order the windows check them; cero
// tells, for each box, how its size of 0 is refused.
void Medidas(TablaComprobaciones& t, const std::function<CeroDeMedida(const QString&)>& cero) {
  // Box order here is the order the checks are appended, three per box.
  static const Medida medidas[] = {
      {"Cilindro", "txtAlturaCi", 25, "La altura del cilindro no puede superar los 25 m.",
       "La altura del cilindro debe ser mayor de cero.", "Debe indicar la altura del cilindro."},
      {"Cilindro", "txtDiametroCi", 25, "El diámetro del cilindro indicado es demasiado grande.",
       "El diámetro del cilindro debe ser mayor de cero.", "Debe indicar un diámetro."},
      {"Esfera", "txtDiametroEs", 25, "No se admite un diámetro de esfera superior a 25 m.",
       "El diámetro de la esfera debe ser mayor de cero.", "Debe indicar un diámetro."},
      {"Prisma", "txtAlturaPr", 25, "No se admite una altura del prisma superior a 25 m.",
       "La altura del prisma debe ser mayor de cero.", "Debe indicar la altura del prisma."},
      {"Prisma", "txtLado1", 20, "El lado 1 indicado es demasiado largo.",
       "El lado 1 debe ser mayor de cero.", "Debe indicar el lado 1."},
      {"Prisma", "txtLado2", 20, "El lado 2 indicado es demasiado largo.",
       "El lado 2 debe ser mayor de cero.", "Debe indicar el lado 2."},
  };
  for (const Medida& m : medidas) {
    const QString forma = QString::fromUtf8(m.forma);
    const QString control = QLatin1String(m.control);
    const QString noPositivo = QString::fromUtf8(m.noPositivo);
    t.push_back(SiForma(forma, Mayor(control, m.maximo, QString::fromUtf8(m.demasiado))));
    // B7's txtDiametroCi gives Salida, so a negative size only, with SoloSinBlancos set; B7's
    // txtAlturaCi gives Fila, so a negative size only; B8's txtAlturaCi gives Tabla, so 0 is
    // refused as well.
    const CeroDeMedida c = cero(control);
    Comprobacion bajo =
        c == CeroDeMedida::Tabla ? NoPositivo(control, noPositivo) : Negativo(control, noPositivo);
    bajo.SoloSinBlancos = c == CeroDeMedida::Salida;
    t.push_back(SiForma(forma, bajo));
    t.push_back(SiForma(forma, Falta(control, QString::fromUtf8(m.falta))));
  }
}

// The specific heat must lie in (0, 10]; 0 or 12 fails, 4.18 passes.
void CalorEspecifico(TablaComprobaciones& t) {
  const QString calor = QStringLiteral("txtCalor");
  t.push_back(Condicion(calor, QStringLiteral("El calor específico indicado no es válido."),
                        [calor](LectorCampos& c) {
                          // A blank box passes this test and is left to the Falta check that
                          // follows.
                          if (c.Vacio(calor)) return false;
                          const double v = c.Numero(calor);
                          return !(v > 0) || v > 10;
                        }));
  t.push_back(Falta(calor, QStringLiteral("Debe indicar el calor específico.")));
}

// The initial temperature lies in -20..800 and the ambient one in -20..50, each tested only when
// given, followed by a check that it is present.
void Temperaturas(TablaComprobaciones& t) {
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaI"), -20, 800,
                                 QStringLiteral("La temperatura inicial no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaI"),
                    QStringLiteral("Debe indicar la temperatura inicial del fluido.")));
  t.push_back(FueraDeRangoSiDado(QStringLiteral("txtTemperaturaA"), -20, 50,
                                 QStringLiteral("La temperatura ambiente no es válida.")));
  t.push_back(Falta(QStringLiteral("txtTemperaturaA"),
                    QStringLiteral("Debe indicar la temperatura ambiente exterior.")));
}

// A share of the liquid freezes.
bool Congela(LectorCampos& c) {
  // A blank percentage reads 0, so it counts as no freezing and the freezing checks below stay
  // silent.
  return c.Numero(QStringLiteral("txtPorcentaje")) > 0;
}

}  // namespace

const TablaComprobaciones& ComprobacionesB7() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    CalorEspecifico(t);
    t.push_back(FueraDeRangoSiDado(QStringLiteral("txtDensidad"), 0.01, 15000,
                                   QStringLiteral("La densidad indicada no es válida.")));
    t.push_back(Falta(QStringLiteral("txtDensidad"),
                      QStringLiteral("Debe indicar la densidad del fluido.")));
    Temperaturas(t);
    // A size of 0 is the row's own check; the diameters are floored at 1 m on leaving.
    Medidas(t, [](const QString& control) {
      // No size is refused at 0 here, since ComprobarMedidasB7 refuses every size of 0 with its
      // own message.
      return control.startsWith(QLatin1String("txtDiametro")) ? CeroDeMedida::Salida
                                                              : CeroDeMedida::Fila;
    });
    // The drop lies strictly between 0 and what the fluid has above the air: a
    // fluid no warmer than the air has no drop to keep within.
    const QString perdidas = QStringLiteral("txtPerdidas");
    t.push_back(Condicion(perdidas, QStringLiteral("Las pérdidas indicadas no son válidas."),
                          [perdidas](LectorCampos& c) {
                            if (c.Vacio(perdidas)) return false;
                            const double caida = c.Numero(perdidas);
                            // With TI 80 and TA 20 the jump is 60: a drop of 10 passes, a drop of
                            // 60 fails because the jump must exceed it, and TI 15 with TA 20 gives
                            // -5, which fails for any drop.
                            const double salto = c.Numero(QStringLiteral("txtTemperaturaI")) -
                                                 c.Numero(QStringLiteral("txtTemperaturaA"));
                            return !(caida > 0) || !(salto > caida);
                          }));
    t.push_back(Falta(perdidas, QStringLiteral("Debe indicar unas pérdidas")));
    // A time of 0 is refused, as is a negative one.
    t.push_back(NoPositivo(QStringLiteral("txtTiempo"),
                           QStringLiteral("El tiempo de reposo indicado no es válido.")));
    t.push_back(
        Falta(QStringLiteral("txtTiempo"), QStringLiteral("Debe indicar el tiempo de reposo.")));
    return t;
  }();
  return t;
}

const TablaComprobaciones& ComprobacionesB8() {
  static const TablaComprobaciones t = [] {
    TablaComprobaciones t;
    CalorEspecifico(t);
    // A blank density reads 0 and is reported as not valid.
    t.push_back(FueraDeRango(QStringLiteral("txtDensidad"), 0.01, 15000,
                             QStringLiteral("La densidad indicada no es válida.")));
    // A sphere's diameter of 0 is the row's own check.
    Medidas(t, [](const QString& control) {
      // Only the sphere's diameter leaves 0 to the row, where ComprobarDiametroEsferaB8 catches
      // it; every other size of 0 fails here.
      return control == QLatin1String("txtDiametroEs") ? CeroDeMedida::Fila : CeroDeMedida::Tabla;
    });
    Temperaturas(t);
    t.push_back(
        Falta(QStringLiteral("txtLatente"), QStringLiteral("Debe indicar el calor latente.")));
    t.push_back(FueraDeRango(QStringLiteral("txtPorcentaje"), 0, 100,
                             QStringLiteral("El porcentaje de congelación no es válido.")));
    // What freezes must first cool to its freezing point above the air.
    const QString congelacion = QStringLiteral("txtTemperaturaCon");
    t.push_back(Condicion(
        congelacion,
        QStringLiteral("Para congelarse, el fluido debe enfriarse hasta la temperatura de inicio "
                       "de congelación, que ha de ser mayor que la temperatura ambiente."),
        [congelacion](LectorCampos& c) {
          // Only a freezing fluid must cool to Tc: TI 20, Tc 0, TA -10 passes, while TA 5 fails.
          // This is stricter than TemperaturasValidasB8, which also accepts the warming order TI
          // <= Tc < TA.
          if (!Congela(c)) return false;
          const double TI = c.Numero(QStringLiteral("txtTemperaturaI"));
          const double TA = c.Numero(QStringLiteral("txtTemperaturaA"));
          const double Tc = c.Numero(congelacion);
          return !(TI >= Tc && Tc > TA);
        }));
    const QString latente = QStringLiteral("txtLatente");
    t.push_back(
        Condicion(latente, QStringLiteral("El calor latente indicado no es válido."),
                  [latente](LectorCampos& c) { return Congela(c) && c.Numero(latente) < 0; }));
    const QString solida = QStringLiteral("txtDensidadFluido");
    t.push_back(Condicion(solida,
                          QStringLiteral("La densidad del fluido solidificado no es válida."),
                          [solida](LectorCampos& c) {
                            // A given solid density must be above 0 when freezing; a blank one is
                            // left to the next check.
                            return Congela(c) && !c.Vacio(solida) && !(c.Numero(solida) > 0);
                          }));
    t.push_back(Condicion(
        solida, QStringLiteral("Debe indicar la densidad del fluido solidificado."),
        [solida](LectorCampos& c) { return Congela(c) && c.Vacio(solida); }, true));
    const QString espesor = QStringLiteral("txtEspesor");
    t.push_back(Condicion(espesor, QStringLiteral("El primer espesor no es válido."),
                          [espesor](LectorCampos& c) {
                            const double v = c.Numero(espesor);
                            // The thickness must lie in (0, 10000]; a blank box is skipped here
                            // and reported by Falta.
                            return !c.Vacio(espesor) && (!(v > 0) || v > 10000);
                          }));
    t.push_back(Falta(espesor, QStringLiteral("Debe indicar un espesor.")));
    return t;
  }();
  return t;
}

// This local Medida shadows the one in the anonymous namespace and carries the read value in place
// of a maximum.
ResultadoFila ComprobarMedidasB7(const Vasija& v) {
  struct Medida {
    double valor;
    const char* control;
    const char* mensaje;
  };
  std::vector<Medida> medidas;
  switch (v.forma) {
    case Forma::Cilindro:
      medidas = {{v.Altura, "txtAlturaCi", "Debe indicar una altura."},
                 {v.Diametro, "txtDiametroCi", "Debe indicar el diámetro."}};
      break;
    case Forma::Esfera:
      medidas = {{v.Diametro, "txtDiametroEs", "Debe indicar el diámetro."}};
      break;
    case Forma::Prisma:
      medidas = {{v.Altura, "txtAlturaPr", "Debe indicar una altura."},
                 {v.Lado1, "txtLado1", "Debe indicar el lado 1."},
                 {v.Lado2, "txtLado2", "Debe indicar el lado2."}};
      break;
  }
  for (const Medida& m : medidas) {
    // Only an exact 0 is refused, with the first size in box order winning; negative sizes are
    // left to the table's checks.
    if (m.valor == 0)
      return ResultadoFila::DatosNoValidos(QString::fromUtf8(m.mensaje), QLatin1String(m.control),
                                           QStringLiteral("Faltan Datos"));
  }
  return {};
}

ResultadoFila ComprobarDiametroEsferaB8(const Vasija& v) {
  // Success for any shape other than the sphere, and for a sphere with a nonzero diameter.
  if (v.forma != Forma::Esfera || v.Diametro != 0) return {};
  return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un diámetro válido."),
                                       QStringLiteral("txtDiametroEs"),
                                       QStringLiteral("Faltan datos"));
}

ResultadoFila ComprobarFilaVasija(bool aislamientoElegido, bool hiSupuesto, double hi) {
  // The insulation is tested first, so its message wins even when hi is also wrong.
  if (!aislamientoElegido)
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un aislamiento"),
                                         QStringLiteral("cboAislamiento"),
                                         QStringLiteral("Faltan datos"));
  // hi is only tested with "Suponer hi =" chosen; !(hi > 0) also refuses a NaN.
  if (hiSupuesto && !(hi > 0))
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un Hi mayor que cero."),
                                         QStringLiteral("txtHi"), kTituloDatosNoValidos);
  return {};
}
