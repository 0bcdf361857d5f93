/*
 * Comprobar turns a check table into one verdict. It walks the table in order, gives each check a
 * fresh LectorCampos so that a blank read by one check never excuses another, and overwrites the
 * result on each failure, so the last failing check wins. The builders in comprobar wrap the
 * common tests as Falla lambdas that capture control names and bounds by value.
 */
#include "shell/comprobaciones.h"

#include "services/core/numeros.h"

double LectorCampos::Numero(const QString& control) {
  // The blank is noted before the lenient read turns it into 0, so Comprobar can tell a typed 0
  // from a box not given yet.
  if (Vacio(control)) leyoBlanco_ = true;
  return modFunciones::ValorDoble(Texto(control), 0);
}

ResultadoComprobacion Comprobar(const TablaComprobaciones& tabla, const CamposFormulario& campos,
                                bool AdmitirBlancos, bool iconoPropio) {
  ResultadoComprobacion r;
  for (const Comprobacion& c : tabla) {
    if (c.SoloSinBlancos && AdmitirBlancos) continue;
    LectorCampos lector(campos);
    // A failure is excused only while blanks are admitted and this check read a blank through
    // Numero; a blank seen through Vacio alone does not set the flag.
    if (!c.Falla(lector) || (AdmitirBlancos && lector.LeyoBlanco())) continue;
    r.Valido = false;
    r.Mensaje = c.Mensaje;
    r.Control = c.Control;
    r.DejarTexto = c.DejarTexto;
    // Without iconoPropio the icon is only ever raised to information, never reset. For example,
    // if check A (Informacion) and then check B fail, B's message is reported with the information
    // icon; with iconoPropio, B's own error icon is shown.
    if (iconoPropio) {
      r.Icono = c.Informacion ? kIconoInformacion : kIconoError;
    } else if (c.Informacion) {
      r.Icono = kIconoInformacion;
    }
  }
  return r;
}

namespace comprobar {

Comprobacion Falta(const QString& control, const QString& mensaje) {
  // The braced order is Control, Mensaje, Informacion, SoloSinBlancos, Falla: a missing entry
  // reports with the information icon and is skipped while blanks are admitted.
  return {control, mensaje, true, true, [control](LectorCampos& c) { return c.Vacio(control); }};
}

Comprobacion SinSeleccion(const QString& lista, const QString& mensaje) {
  return {lista, mensaje, true, true,
          [lista](LectorCampos& c) { return c.Seleccionado(lista) < 0; }};
}

Comprobacion FueraDeRango(const QString& control, double minimo, double maximo,
                          const QString& mensaje) {
  return {control, mensaje, false, false, [=](LectorCampos& c) {
            const double v = c.Numero(control);
            // The bounds pass. With 0 to 300, 300 passes and 300.5 fails; a blank box reads 0 and
            // is excused while blanks are admitted.
            return v < minimo || v > maximo;
          }};
}

Comprobacion FueraDeRangoSiDado(const QString& control, double minimo, double maximo,
                                const QString& mensaje) {
  return {control, mensaje, false, false, [=](LectorCampos& c) {
            // Returns before Numero, so a blank box never sets the blank flag and simply passes.
            if (c.Vacio(control)) return false;
            const double v = c.Numero(control);
            return v < minimo || v > maximo;
          }};
}

Comprobacion Condicion(const QString& control, const QString& mensaje,
                       std::function<bool(LectorCampos&)> falla, bool informacion) {
  return {control, mensaje, informacion, false, std::move(falla)};
}

Comprobacion NoPositivoSiDado(const QString& control, const QString& mensaje) {
  return Condicion(control, mensaje, [control](LectorCampos& c) {
    return !c.Vacio(control) && !(c.Numero(control) > 0);
  });
}

Comprobacion Viento() {
  return FueraDeRango(QStringLiteral("txtVelocidad"), 0, 300,
                      QStringLiteral("La velocidad del viento no es válida."));
}

Comprobacion FaltaAislamiento(const QString& lista) {
  return Falta(lista, QStringLiteral("Debe indicar un aislamiento"));
}

Comprobacion HiSupuestoNoValido(bool soloSinBlancos) {
  Comprobacion c = Condicion(
      QStringLiteral("txtHi"),
      QStringLiteral("El coeficiente superficial de calor interior supuesto no es válido."),
      [](LectorCampos& c) {
        // txtHi is read through Numero, so a blank box is excused while blanks are admitted,
        // unless SoloSinBlancos has already skipped the check.
        return c.Opcion(QStringLiteral("optHi")) == 0 && !(c.Numero(QStringLiteral("txtHi")) > 0);
      },
      true);
  c.SoloSinBlancos = soloSinBlancos;
  return c;
}

}  // namespace comprobar
