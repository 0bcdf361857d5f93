#pragma once
// A watchdog clock the tests tick by hand.
#include <functional>

#include "equipment_transient/vigilante_b7.h"

class RelojDePrueba : public RelojVigilante {
 public:
  void Iniciar(std::function<void()> alTic) override {
    alTic_ = std::move(alTic);
    activo_ = true;
    ++inicios;
  }
  void Detener() override { activo_ = false; }
  bool Activo() const override { return activo_; }

  // n ticks, each only while the clock runs, as a real timer would deliver them.
  void Tic(int n = 1) {
    for (int i = 0; i < n && activo_; ++i) alTic_();
  }

  int inicios = 0;

 private:
  std::function<void()> alTic_;
  bool activo_ = false;
};
