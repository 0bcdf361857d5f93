#pragma once
// The small information button placed beside the product list of every
// calculation window (BotonInfo1; the two-layer wall window also BotonInfo2).
// A click shows the product information window for the product chosen in the
// hosting window's list "cboAislamiento", or "cboAislamiento1" / "cboAislamiento2"
// when Cbo1 / Cbo2 is set. Usable from Qt Designer as a promoted QWidget.
#include <QWidget>

class QComboBox;
class QToolButton;

class BotonInfo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Cbo1 MEMBER Cbo1)
  Q_PROPERTY(bool Cbo2 MEMBER Cbo2)

 public:
  explicit BotonInfo(QWidget* parent = nullptr);

  bool Cbo1 = false;
  bool Cbo2 = false;

  // The name of the hosting window's list the button reads.
  QString NombreLista() const;
  // The current text of that list; empty when the window has no such list.
  QString ProductoElegido() const;
  // Puts the button right after its list in the window's tab order.
  void SeguirALista();
  // What a click does.
  void Pulsar();

 private:
  QComboBox* Lista() const;

  QToolButton* cmdVerTabla_;
};
