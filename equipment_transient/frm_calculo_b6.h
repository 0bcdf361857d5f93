#pragma once
// frmCalculoB6: by how many degrees a fluid at rest in an insulated prism,
// cylinder or sphere cools in a given time, in three rows: theoretical, the
// maker's estimate and the user's losses.
#include <QPointer>
#include <memory>

#include "equipment_steady/frm_calculo_equipo.h"
#include "equipment_transient/calculo_b6.h"
#include "equipment_transient/controles_forma.h"

namespace Ui {
class frmCalculoB6;
}

class frmCalculoB6 : public FrmCalculoEquipo {
  Q_OBJECT

 public:
  explicit frmCalculoB6(QWidget* parent = nullptr);
  ~frmCalculoB6() override;

  static ConfiguracionVentana Configuracion();

 protected:
  void ConstruirDiseno() override;
  void ConectarEquipo() override;
  const TablaComprobaciones& Comprobaciones() const override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  bool FilaUsaPorcentaje(int fila) const override { return fila == 2; }
  void AlSalirDeCaja(const QString& nombre) override;
  // A cylinder with no height is refused before the rows, after the inner coefficient.
  bool AntesDeLasFilas() override;

 private:
  // The inputs of a row as the window holds them (the catalogue's values too).
  EntradaB6 LeerEntrada() const;

  std::unique_ptr<Ui::frmCalculoB6> ui;
  QPointer<ControlesForma> forma_;
};
