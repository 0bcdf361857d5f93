#pragma once
// A window's QComboBox seen as a ListaCombo, so the catalogue routines can
// fill and select it.
//
// Filling a combo box makes Qt select its first item and report it; a list of
// the catalogue reports only what Seleccionar does. So Limpiar and Agregar
// keep the box's signals blocked and leave it as it was (no selection after a
// Limpiar), and only Seleccionar reaches the window's currentIndexChanged.
//
// Inserting into a box one item at a time costs a model update each, which a
// catalogue of thousands of products feels; so Agregar only collects, and the
// collected items go into the box in one insertion before anything else is
// done with it or asked of it, and at the latest when this object goes.
#include <QPointer>
#include <vector>

#include "services/core/lista.h"

class QComboBox;

class ListaDeCombo : public ListaCombo {
 public:
  explicit ListaDeCombo(QComboBox* combo);
  ~ListaDeCombo() override;
  ListaDeCombo(const ListaDeCombo&) = delete;
  ListaDeCombo& operator=(const ListaDeCombo&) = delete;

  void Limpiar() override;
  void Agregar(const QString& texto, std::int32_t itemData = 0) override;
  int Cuenta() const override;
  QString Texto(int indice) const override;
  std::int32_t ItemData(int indice) const override;
  int Seleccionado() const override;
  void Seleccionar(int indice) override;

 private:
  struct Pendiente {
    QString texto;
    std::int32_t itemData;
  };
  void Volcar() const;

  QPointer<QComboBox> combo_;
  mutable std::vector<Pendiente> pendientes_;
};
