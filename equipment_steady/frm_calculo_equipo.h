#pragma once
// The calculation frame with a wall engine: what every equipment window
// (B1 to B4, B6 to B8) shares on top of the generic frame.
//
// A window derives from FrmCalculoEquipo, starts its settings from
// ConfiguracionEquipo(code, title, result labels, with user's losses) and
// adjusts what differs (TituloMarco; RelojAlCalcular for B3 and B7's long
// runs; ValidarDatosPublico false for B6 and B8; InteriorVaciaVelocidad for
// B6; ResultadosFila when a row has several labels, as in B8), picks its
// OpcionesEquipo, and brings:
//   - its layout (.ui, ConstruirDiseno) and its check table (Comprobaciones,
//     built from the blocks in comprobaciones_equipos.h);
//   - CalcularFilaEquipo(fila): one result row; it writes its labels
//     (EtiquetaFila) and returns success, or the row's failure as a
//     ResultadoFila; a thickness that came out negative calls
//     AvisarSinAislamiento (one notice per calculation);
//   - optionally AntesDeLasFilas() for a branch taken before row 1 (it may
//     end the calculation without a failure), FilaUsaPorcentaje(fila) for the
//     rows that read the user's percentage, TemperaturaSEVistaPrevia() for
//     the surface temperature of the conductivity preview (60 ºC by default)
//     and ConectarEquipo() for its own connections.
//
// What the frame does for them:
//   - the inputs are checked once, before the engine is reset, each failing
//     check with its own icon; there is no unit list; no hourglass unless set;
//   - with OpcionesEquipo::ComprobarHiAlCalcular (the vessel windows), an
//     assumed inner coefficient of 0 stops the calculation before row 1 with
//     "Faltan valores";
//   - a row that reads the user's percentage (engine z) gets it checked first:
//     at least 0 and below 100; with OpcionesEquipo::FilaDelUsuario the last
//     row is run only with "Sí" and emptied otherwise;
//   - a failed row empties its labels and those of the rows after it, then
//     shows why (its own message, or "Solución no encontrada...");
//   - the common inputs: "El interior" greys the wind box (and empties it
//     with InteriorVaciaVelocidad), "Suponer hi =" puts "2000" back (and
//     focuses it with EnfocarHiAlSuponer, B3 and B4), the orientation swaps
//     the height box for the two side boxes, the claddings and products with
//     the product list narrowed to the equipment rule ("E") of the fluid
//     temperature on leaving txtTemperaturaI; choosing an option or a
//     cladding does not mark the window changed, a product or an edit does;
//   - the engine goes to the losses dialog (percentage only), to printing,
//     and to the file dialog and collector only where the window has the
//     user's losses.
//
// The plain helpers of the rows are in calculo_pared.h, the check blocks in
// comprobaciones_equipos.h.
#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"
#include "shell/frm_calculo.h"

// What differs between the equipment windows beyond the frame's settings.
struct OpcionesEquipo {
  bool ComprobarHiAlCalcular = false;  // the vessel windows' pre-check of an assumed hi of 0
  bool EnfocarHiAlSuponer = false;     // "Suponer hi =" gives txtHi the focus (B3, B4)
  bool FilaDelUsuario = false;         // the last row is the user's losses, wanted only with "Sí"
};

class FrmCalculoEquipo : public FrmCalculo {
  Q_OBJECT

 public:
  MotorCalculo Motor() override { return &clc_; }
  void LimpiarMotor(bool LimpiarPerdidas) override { clc_.Limpiar(LimpiarPerdidas); }
  std::vector<double> PerdidasMotor() override;
  CalculosEquipos& Clc() { return clc_; }

  // The frame's settings every equipment window starts from: code, title,
  // chapter "superficies\<code>.pdf", one result label per row, and whether
  // the window has the user's losses (optIncluyen, the losses dialog, the
  // engine lent to the file dialog and collector).
  static ConfiguracionVentana ConfiguracionEquipo(const QString& codigo, const QString& titulo,
                                                  const QStringList& resultados,
                                                  bool perdidasUsuario);

 protected:
  FrmCalculoEquipo(ConfiguracionVentana config, OpcionesEquipo opciones, QWidget* parent = nullptr);

  // One row (0 first): writes its labels on success.
  virtual ResultadoFila CalcularFilaEquipo(int fila) = 0;
  // Run before row 1; false ends the calculation as it stands (not calculated).
  virtual bool AntesDeLasFilas() { return true; }
  // The window's own connections, after the frame's.
  virtual void ConectarEquipo() {}
  // Whether the row reads the user's percentage.
  virtual bool FilaUsaPorcentaje(int /*fila*/) const { return false; }
  // The surface temperature of the conductivity preview.
  virtual double TemperaturaSEVistaPrevia() const { return kTemperaturaInicialPared; }

  // "Sí" in optIncluyen.
  bool IncluyenPerdidas() const { return Elegida(QStringLiteral("optIncluyen"), 0); }
  // The wall inputs as the window holds them.
  void LeerEntradaPared(EntradaPared& e) const;
  // The chosen product's coefficients and the cladding's emissivity (by
  // name); raises ErrorEjecucion 5 when either is missing.
  void CompletarCatalogo(EntradaPared& e) const;
  // The result label of a row.
  QString EtiquetaFila(int fila) const;
  // Tells, once per calculation, that a thickness came out negative and 0 mm is shown.
  void AvisarSinAislamiento();

  bool CalcularFila(int fila) final;
  bool FilaSolicitada(int fila) const override;
  void ConectarPropios() final;
  void VistaPreviaConductividad(const Producto& p) override;
  void BuscarRecomendadosVentana() override;
  void AplicarSituacion(int indice) override;
  void AplicarHi(int indice) override;
  void AplicarOrientacion(int indice) override;
  // Besides the frame's: "Vertical" closes the sides, "Horizontal" the height.
  QStringList CajasQueCierra(const QWidget* boton) const override;

  CalculosEquipos clc_;

 private:
  OpcionesEquipo opciones_;
  bool avisadoSinAislamiento_ = false;
};
