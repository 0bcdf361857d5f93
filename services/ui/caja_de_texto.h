#pragma once
// The keystroke filter of number boxes. PrepararCajasDeTexto wraps every text
// box (QLineEdit) of the window activated last: only the keys a number needs
// get through, "." and "," become the decimal separator, each edit marks the
// window changed (its Cambios property), entering a box selects its text, and
// leaving one for another control of its window runs DejarCaja.
// Text pasted (keys, context menu, middle button) or dropped into a box
// passes the same filter, whole or not at all. The wrappers of the window
// prepared before are dropped, and with them the filter on its boxes.
#include <QChar>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "services/core/catalogo.h"

class QKeyEvent;

// What a box accepts: anything (the value prompt's text kind), a whole number
// (Backspace, "-", ".", "/" and digits) or a decimal number (Backspace, ",",
// "-", ".", digits and ":").
enum class ModoTeclas { Texto, Entero, Decimal };

// The decimal separator in force: SeparadorDecimal, or the regional one before
// it has been detected.
QString SeparadorEnUso();
// What a typed character becomes in a box holding `texto`: itself, the decimal
// separator in place of "." or ",", or a null QChar when it is dropped (also a
// second separator).
QChar FiltrarCaracter(QChar c, const QString& texto, ModoTeclas modo);
// What pasted text becomes in a box whose text, less the part the paste
// replaces, is `resto`: the text without blanks at its ends, "." and ","
// turned into the separator; nothing when any of its characters would be
// dropped if typed (so "1e300" never becomes 1300, nor "1.234,5" 1,2345).
std::optional<QString> FiltrarPegado(const QString& pegado, const QString& resto, ModoTeclas modo);
// Pastes `texto` at the caret (over the selection) as FiltrarPegado lets it;
// a refused paste leaves the box as it was and beeps.
void PegarEnCaja(QLineEdit* caja, const QString& texto, ModoTeclas modo);
// The key-press rule on a line edit; true when the event was taken (dropped, or
// replaced by the separator). Control characters other than Backspace are
// dropped; keys that type nothing (arrows, Delete, Tab, Enter, Esc) pass, and
// so do the editing shortcuts of the box's context menu, its paste filtered.
bool FiltrarTecla(QLineEdit* caja, QKeyEvent* e, ModoTeclas modo);
// Every way text enters a line edit: the key-press rule, the context menu's
// "Pegar", the middle button's paste and a drop. True when the event was taken.
bool FiltrarEntrada(QLineEdit* caja, QEvent* e, ModoTeclas modo);
// The key-release rule for "." and ",": a box whose trimmed text begins with
// the separator gets a "0" in front, the caret after the separator. Neither
// rule changes a read-only (locked) box.
void CompletarSeparador(QLineEdit* caja, QKeyEvent* e);

// Leaves a box of the form as the user does, for `destino` (the control the
// user goes to): the form's check (its public ValidarDatos, see ventanas.h),
// then, once accepted, its rules for leaving the box
// (VentanaCalculo::AlDejarCaja). False when the check refused: the box it
// named has the focus, and what the user types next is its value. The focus
// is not moved to leave: a focus-out and an access key both call it.
bool DejarCaja(QWidget* formulario, QLineEdit* caja, QWidget* destino);

// One wrapped box.
class CajaDeTexto : public QObject {
  Q_OBJECT
 public:
  CajaDeTexto(QLineEdit* caja, QWidget* formulario);
  ~CajaDeTexto() override;

  QWidget* Formulario() const { return formulario_; }
  QLineEdit* CajaTexto() const { return caja_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QWidget> formulario_;
  QPointer<QLineEdit> caja_;
  QMetaObject::Connection cambio_;
  bool metodoEntrada_ = true;
};

// The keyed collection of wrappers (items from 1, optional case-blind keys;
// a failed operation throws ErrorEjecucion and changes nothing).
class colCajasDeTexto {
 public:
  CajaDeTexto* Add(QLineEdit* CajaTexto, QWidget* Formulario, const QString& sKey = QString());
  CajaDeTexto& Item(int indice) const { return lista_.Item(indice); }
  CajaDeTexto& Item(const QString& clave) const { return lista_.Item(clave); }
  std::int32_t Count() const { return lista_.Count(); }
  void Remove(int indice) { lista_.Remove(indice); }
  void Remove(const QString& clave) { lista_.Remove(clave); }

 private:
  catalogo_detalle::ColeccionConClave<CajaDeTexto> lista_;
};

// The wrappers of the window activated last.
colCajasDeTexto& CajasDeTexto();
// True only while PrepararCajasDeTexto runs.
extern bool CargandoCajas;

namespace modNorvik {
void PrepararCajasDeTexto(QWidget* Formulario);
}
