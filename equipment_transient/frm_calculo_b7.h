#pragma once
// frmCalculoB7: the insulation thickness for which a fluid at rest in a
// prism, cylinder or sphere cools by no more than a given drop in a given
// time, in three rows: theoretical, the maker's estimate and the user's losses.
//
// The cylinder's search lets pending events run once per pass, under the
// one-second watchdog (vigilante_b7.h) and the hourglass; while it runs the
// window is disabled, a second "&Calcular" is refused and the window does not
// close. The size boxes refuse the "-" key, and the diameter boxes take 1 m
// at least when left.
#include <memory>
#include <optional>

#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/frm_calculo_vasija.h"
#include "equipment_transient/vigilante_b7.h"

namespace Ui {
class frmCalculoB7;
}

class frmCalculoB7 : public FrmCalculoVasija {
  Q_OBJECT

 public:
  explicit frmCalculoB7(QWidget* parent = nullptr);
  ~frmCalculoB7() override;

  static ConfiguracionVentana Configuracion();

  void Calcular() override;

  // The watchdog's clock (tests tick their own).
  void CambiarReloj(std::unique_ptr<RelojVigilante> reloj);
  const VigilanteBusqueda& Vigilante() const { return vigilante_; }
  // A cylinder search is running (and letting events run).
  bool Buscando() const { return buscando_; }

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  bool FilaUsaPorcentaje(int fila) const override { return fila == 2; }
  void AlSalirDeCaja(const QString& nombre) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  EntradaB7 LeerEntrada() const;
  // The cylinder's search, under the watchdog, with the window disabled.
  ResultadoEspesorVasija BuscarCilindro(EntradaB7 e, int fila);
  void AlAgotarseVigilante();

  std::unique_ptr<Ui::frmCalculoB7> ui;
  VigilanteBusqueda vigilante_;
  std::optional<RelojDeArena> reloj_;
  bool buscando_ = false;
};
