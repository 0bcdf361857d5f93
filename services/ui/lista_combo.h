#pragma once
// A window's QComboBox seen as a ListaCombo, so the catalogue routines can
// fill and select it.
//
// Filling a combo box makes Qt select its first item and report it; a list of
// the catalogue reports only what Seleccionar does. So Limpiar, Agregar and
// Llenar keep the box's signals blocked and leave its selection as it was
// (none after emptying), and only Seleccionar reaches the window's
// currentIndexChanged.
#include <QPointer>

#include "services/core/lista.h"

class QComboBox;

class ListaDeCombo : public ListaCombo {
 public:
  explicit ListaDeCombo(QComboBox* combo);

  void Limpiar() override;
  void Agregar(const QString& texto, std::int32_t itemData = 0) override;
  void Llenar(const QStringList& textos) override;
  int Cuenta() const override;
  QString Texto(int indice) const override;
  std::int32_t ItemData(int indice) const override;
  int Seleccionado() const override;
  void Seleccionar(int indice) override;

 private:
  QPointer<QComboBox> combo_;
};
