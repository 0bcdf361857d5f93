#include "services/ui/lista_combo.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStandardItemModel>

ListaDeCombo::ListaDeCombo(QComboBox* combo) : combo_(combo) {}

ListaDeCombo::~ListaDeCombo() {
  Volcar();
}

void ListaDeCombo::Volcar() const {
  if (pendientes_.empty()) return;
  std::vector<Pendiente> items;
  items.swap(pendientes_);
  if (!combo_) return;
  const QSignalBlocker bloqueo(combo_);
  const int antes = combo_->currentIndex();
  if (auto* modelo = qobject_cast<QStandardItemModel*>(combo_->model())) {
    QList<QStandardItem*> filas;
    filas.reserve(static_cast<qsizetype>(items.size()));
    for (const Pendiente& p : items) {
      auto* fila = new QStandardItem(p.texto);
      fila->setData(p.itemData, Qt::UserRole);  // where QComboBox::addItem puts it
      filas.append(fila);
    }
    modelo->invisibleRootItem()->appendRows(filas);
  } else {
    for (const Pendiente& p : items) combo_->addItem(p.texto, p.itemData);
  }
  combo_->setCurrentIndex(antes);  // the items added are not a choice
}

void ListaDeCombo::Limpiar() {
  pendientes_.clear();
  if (!combo_) return;
  const QSignalBlocker bloqueo(combo_);
  combo_->clear();
}

void ListaDeCombo::Agregar(const QString& texto, std::int32_t itemData) {
  if (!combo_) return;
  pendientes_.push_back({texto, itemData});
}

int ListaDeCombo::Cuenta() const {
  Volcar();
  return combo_ ? combo_->count() : 0;
}

QString ListaDeCombo::Texto(int indice) const {
  Volcar();
  return combo_ && indice >= 0 && indice < combo_->count() ? combo_->itemText(indice) : QString();
}

std::int32_t ListaDeCombo::ItemData(int indice) const {
  Volcar();
  if (!combo_ || indice < 0 || indice >= combo_->count()) return 0;
  return combo_->itemData(indice).toInt();
}

int ListaDeCombo::Seleccionado() const {
  Volcar();
  return combo_ ? combo_->currentIndex() : -1;
}

void ListaDeCombo::Seleccionar(int indice) {
  Volcar();
  if (!combo_) return;
  combo_->setCurrentIndex(indice >= 0 && indice < combo_->count() ? indice : -1);
}
