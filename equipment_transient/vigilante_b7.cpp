/*
 * Runs the search watchdog on a one-second Qt timer and counts ticks up to the limit. RelojQt
 * wraps a QTimer whose timeout calls the callback that Iniciar last stored. VigilanteBusqueda
 * starts the timer in Empezar with a lambda back to Tic, and stops it in Terminar, at the limit,
 * and in its destructor.
 */
#include "equipment_transient/vigilante_b7.h"

#include <QTimer>

namespace {

class RelojQt : public RelojVigilante {
 public:
  RelojQt() {
    timer_.setInterval(1000);
    // The timer is connected before any callback exists, so timeouts before Iniciar do nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (alTic_) alTic_();
    });
  }
  void Iniciar(std::function<void()> alTic) override {
    alTic_ = std::move(alTic);
    timer_.start();
  }
  void Detener() override { timer_.stop(); }
  bool Activo() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> alTic_;
};

}  // namespace

std::unique_ptr<RelojVigilante> RelojDeUnSegundo() {
  return std::make_unique<RelojQt>();
}

VigilanteBusqueda::VigilanteBusqueda(std::unique_ptr<RelojVigilante> reloj,
                                     std::function<void()> alAgotarse)
    : reloj_(std::move(reloj)), alAgotarse_(std::move(alAgotarse)) {}

VigilanteBusqueda::~VigilanteBusqueda() {
  if (reloj_) reloj_->Detener();
}

bool VigilanteBusqueda::Empezar() {
  // A second start while watching leaves the running count untouched.
  if (vigilando_) return false;
  vigilando_ = true;
  nSegundos = 0;
  bIterando = true;
  if (reloj_) reloj_->Iniciar([this] { Tic(); });
  return true;
}

void VigilanteBusqueda::Terminar() {
  vigilando_ = false;
  if (reloj_) reloj_->Detener();
}

void VigilanteBusqueda::Tic() {
  if (!vigilando_) return;
  // Ticks that arrive while the message is up still count; only the 15th tells.
  if (++nSegundos != kTicsMaximos) return;
  // The callback runs while Iterando is still true. Only after it returns is the search told to
  // stop.
  if (alAgotarse_) alAgotarse_();
  bIterando = false;
  if (reloj_) reloj_->Detener();
}

void VigilanteBusqueda::CambiarReloj(std::unique_ptr<RelojVigilante> reloj) {
  // A clock swap during a watched search is ignored, so the running timer's lambda is never
  // orphaned.
  if (vigilando_) return;
  if (reloj_) reloj_->Detener();
  reloj_ = std::move(reloj);
}
