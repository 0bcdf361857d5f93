#pragma once
// A drop-down list as the catalogue routines see it: texts with a 32-bit item
// data each and one selected position (-1 for none, else 0 to Cuenta() - 1).
// The windows adapt a combo box to it (services/ui/lista_combo.h); plain code
// and tests use ListaEnMemoria.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class ListaCombo {
 public:
  virtual ~ListaCombo() = default;

  // Emptying and appending are not choices of the user and are not reported.
  virtual void Limpiar() = 0;
  virtual void Agregar(const QString& texto, std::int32_t itemData = 0) = 0;
  // Empties the list and appends the texts, each with item data 0.
  virtual void Llenar(const QStringList& textos) = 0;

  virtual int Cuenta() const = 0;
  virtual QString Texto(int indice) const = 0;
  virtual std::int32_t ItemData(int indice) const = 0;

  virtual int Seleccionado() const = 0;
  // Selecting (or -1: clearing the selection) is reported to the list's window
  // as if the user had chosen.
  virtual void Seleccionar(int indice) = 0;
};

class ListaEnMemoria : public ListaCombo {
 public:
  void Limpiar() override;
  void Agregar(const QString& texto, std::int32_t itemData = 0) override;
  void Llenar(const QStringList& textos) override;
  int Cuenta() const override { return static_cast<int>(items_.size()); }
  QString Texto(int indice) const override;
  std::int32_t ItemData(int indice) const override;
  int Seleccionado() const override { return seleccionado_; }
  void Seleccionar(int indice) override;

  // Every selection made through Seleccionar, in order (what a window would
  // have been told).
  std::vector<int> Avisos;

 private:
  struct Item {
    QString texto;
    std::int32_t itemData;
  };
  std::vector<Item> items_;
  int seleccionado_ = -1;
};
