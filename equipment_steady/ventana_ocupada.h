#pragma once
// While a window computes, its inputs and commands are greyed so that nothing
// typed, chosen or pressed can reach the calculation; whatever was enabled
// before is enabled again at the end of the scope (controls disabled for
// their own reasons stay so), and the control that had the focus has it
// again. Used around a calculation that reads its inputs once at the start.
#include <QList>
#include <QPointer>
#include <QWidget>

#include "services/ui/foco.h"

class VentanaOcupada {
 public:
  explicit VentanaOcupada(QWidget* ventana);
  ~VentanaOcupada();
  VentanaOcupada(const VentanaOcupada&) = delete;
  VentanaOcupada& operator=(const VentanaOcupada&) = delete;

 private:
  // Made first and undone last: the focus goes back once the controls are enabled.
  ConservarFoco foco_;
  QList<QPointer<QWidget>> apagados_;
};
