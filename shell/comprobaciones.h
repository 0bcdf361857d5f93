#pragma once
// Input checks of the calculation windows, as data: each window has a table of
// checks in a fixed order, and the last failing check is the one reported.
// A check reads the window's inputs (CamposFormulario: texts by control name,
// list selections, chosen option elements) through a LectorCampos, so the
// tables are plain code and their tests need no widgets.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "services/core/mensajes.h"

// The inputs of a window as the checks see them.
struct CamposFormulario {
  // Text of each text box and of each list ("txtCalibre", "cboAislamiento").
  QHash<QString, QString> Textos;
  // Selected position of each list, -1 for none ("cboUnidad").
  QHash<QString, int> Seleccion;
  // Chosen element of each option group ("optHi" -> 1), -1 for none.
  QHash<QString, int> Opciones;
  // State of each check box ("chkBase" -> 1), by name, and "<name>_<index>" for an array element.
  QHash<QString, int> Casillas;

  bool operator==(const CamposFormulario&) const = default;
};

// What one check reads the inputs through. Comprobar gives each check a
// reader of its own, and the reader notes whether the check read a blank box
// as a number.
class LectorCampos {
 public:
  explicit LectorCampos(const CamposFormulario& campos) : campos_(campos) {}
  // It holds the inputs by reference: never a temporary.
  explicit LectorCampos(CamposFormulario&&) = delete;

  QString Texto(const QString& control) const { return campos_.Textos.value(control); }
  // Empty after trimming.
  bool Vacio(const QString& control) const { return Texto(control).trimmed().isEmpty(); }
  // Lenient reading: blank or not a number reads 0.
  double Numero(const QString& control);
  // Some box read through Numero was blank.
  bool LeyoBlanco() const { return leyoBlanco_; }
  int Seleccionado(const QString& lista) const { return campos_.Seleccion.value(lista, -1); }
  int Opcion(const QString& grupo) const { return campos_.Opciones.value(grupo, -1); }
  bool Marcada(const QString& casilla) const { return campos_.Casillas.value(casilla, 0) != 0; }

 private:
  const CamposFormulario& campos_;
  bool leyoBlanco_ = false;
};

struct Comprobacion {
  QString Control;  // the control marked and focused when the check fails
  QString Mensaje;
  bool Informacion = false;     // a failure turns the icon to information for the rest of the run
  bool SoloSinBlancos = false;  // skipped when blanks are admitted (a box being left)
  std::function<bool(LectorCampos&)> Falla;
  bool DejarTexto = false;  // a failing box keeps what was typed instead of being emptied
};
using TablaComprobaciones = std::vector<Comprobacion>;

struct ResultadoComprobacion {
  bool Valido = true;
  QString Mensaje;
  QString Control;
  int Icono = kIconoError;
  bool DejarTexto = false;
};

// Runs the table in its order; the last failing check is the one reported.
// The icon starts as error and, once a check marked Informacion has failed,
// stays information; with iconoPropio the reported check's own icon is shown.
// While blanks are admitted (a box being left) a blank box is not given yet:
// a check that reads one as 0 passes, so a box a failed check emptied does not
// fail again on every click.
ResultadoComprobacion Comprobar(const TablaComprobaciones& tabla, const CamposFormulario& campos,
                                bool AdmitirBlancos, bool iconoPropio = false);

// Building blocks of the tables. The bounds are part of the valid range.
namespace comprobar {
// A missing entry: the box (or the list's text) is blank.
Comprobacion Falta(const QString& control, const QString& mensaje);
// No item of the list is selected.
Comprobacion SinSeleccion(const QString& lista, const QString& mensaje);
// The number read (blank reads 0) lies outside [minimo, maximo].
Comprobacion FueraDeRango(const QString& control, double minimo, double maximo,
                          const QString& mensaje);
// The box is not blank and its number lies outside [minimo, maximo].
Comprobacion FueraDeRangoSiDado(const QString& control, double minimo, double maximo,
                                const QString& mensaje);
// Any condition on the inputs, reported on the named control (a box, a list,
// a check box or an option element "<name>_<index>").
Comprobacion Condicion(const QString& control, const QString& mensaje,
                       std::function<bool(LectorCampos&)> falla, bool informacion = false);
// The box is given and its number is not above 0.
Comprobacion NoPositivoSiDado(const QString& control, const QString& mensaje);
// The wind speed outside 0 to 300 m/s.
Comprobacion Viento();
// No insulation product is named in the list.
Comprobacion FaltaAislamiento(const QString& lista = QStringLiteral("cboAislamiento"));
// "Suponer hi =" (optHi element 0) is chosen and txtHi is not above 0; some
// windows make the whole check only when blanks are not admitted.
Comprobacion HiSupuestoNoValido(bool soloSinBlancos);
}  // namespace comprobar
