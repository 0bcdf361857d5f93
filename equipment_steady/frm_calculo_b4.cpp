/*
 * Builds the B4 window on the equipment frame and computes its three flux rows. Rows 0 and 1 read
 * the wall inputs and thickness, fill in the product and cladding data and run the wall engine,
 * row 1 with the maker's allowance. Row 1's flux is kept so that row 2 can apply the user's
 * percentage to it without running the engine again. Each row writes its label and returns an
 * empty ResultadoFila on success.
 */
#include "equipment_steady/frm_calculo_b4.h"

#include "equipment_steady/calculo_b4.h"
#include "equipment_steady/comprobaciones_equipos.h"
#include "ui_frm_calculo_b4.h"

namespace {
OpcionesEquipo OpcionesB4() {
  OpcionesEquipo o;
  o.EnfocarHiAlSuponer = true;
  o.FilaDelUsuario = true;
  return o;
}
}  // namespace

ConfiguracionVentana frmCalculoB4::Configuracion() {
  return ConfiguracionEquipo(QStringLiteral("B4"),
                             QStringLiteral("Pérdidas energéticas en una pared aislada"),
                             {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                              QStringLiteral("lblResultado3")},
                             true);
}

frmCalculoB4::frmCalculoB4(QWidget* parent)
    : FrmCalculoEquipo(Configuracion(), OpcionesB4(), parent) {
  Montar();
}

frmCalculoB4::~frmCalculoB4() = default;

void frmCalculoB4::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB4>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoB4::Comprobaciones() const {
  return ComprobacionesB4();
}

ResultadoFila frmCalculoB4::CalcularFilaEquipo(int fila) {
  ResultadoFlujoB4 r;
  if (fila == 2) {
    r = FlujoUsuarioB4(flujoFila2_, clc_.z);
  } else {
    EntradaB4 e;
    LeerEntradaPared(e);
    e.Espesor = Numero(QStringLiteral("txtEspesor"));
    r = EjecutarFila<ResultadoFlujoB4>([&] {
      CompletarCatalogo(e);
      return CalcularPerdidasB4(clc_, e, fila == 1, this);
    });
  }
  if (!r.Exito()) return r;
  // Row 2 reads only this stored flux, so it relies on row 1 having run before it.
  if (fila == 1) flujoFila2_ = r.Flujo;
  EscribirEtiqueta(EtiquetaFila(fila), TextoFlujoEquipo(r.Flujo));
  return {};
}
