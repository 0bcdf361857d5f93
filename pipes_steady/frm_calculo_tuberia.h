#pragma once
// The calculation frame with a pipe engine: the pipe windows' conductivity
// preview, product narrowing and the inputs every pipe row reads.
#include "pipes_steady/calculo_fila.h"
#include "pipes_steady/comprobaciones_tuberias.h"
#include "shell/frm_calculo.h"

// The frame with a pipe engine: the pipe windows' preview and narrowing.
class FrmCalculoTuberia : public FrmCalculo {
  Q_OBJECT

 public:
  MotorCalculo Motor() override { return &clc_; }
  void LimpiarMotor(bool LimpiarPerdidas) override { clc_.Limpiar(LimpiarPerdidas); }
  std::vector<double> PerdidasMotor() override;
  CalculosTuberias& Clc() { return clc_; }

 protected:
  using FrmCalculo::FrmCalculo;
  // The inputs every pipe row reads: diameter and unit, temperatures, wind,
  // situation, orientation and the inner coefficient.
  void LeerEntrada(EntradaTuberia& e) const;
  // The chosen product's coefficients and minimum and the cladding's
  // emissivity (by name, or by position in the list); raises ErrorEjecucion 5
  // when either is missing.
  void CompletarCatalogo(EntradaTuberia& e, bool revestimientoPorPosicion) const;
  void VistaPreviaConductividad(const Producto& p) override;
  // The surface temperature the preview takes (the window's setting).
  double SuperficieProvisional() const;
  // The box options of the buried pipes (chkCajeado), wherever a window has them.
  void ConectarComunes() override;
  void AplicarCajeado(bool marcada);
  // Besides the frame's: unticking the box option closes its two boxes.
  QStringList CajasQueCierra(const QWidget* boton) const override;
  void BuscarRecomendadosVentana() override;

  CalculosTuberias clc_;
};
