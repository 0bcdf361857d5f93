/*
 * The window that works out B2 thicknesses for a required loss under FrmCalculoEquipo.
 * AntesDeLasFilas stops before the rows when the fluid and ambient temperatures are equal. In that
 * case it writes 0 into the losses box and 0 mm into the results. Otherwise each row reads the
 * wall, the required losses, whether accessory losses are included and the engine's user
 * percentage. It then runs CalcularEspesorB2 and writes the rounded thickness.
 */
#include "equipment_steady/frm_calculo_b2.h"

#include <QLineEdit>

#include "equipment_steady/calculo_b2.h"
#include "equipment_steady/comprobaciones_equipos.h"
#include "services/ui/marco.h"
#include "ui_frm_calculo_b2.h"

ConfiguracionVentana frmCalculoB2::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEquipo(
      QStringLiteral("B2"),
      QStringLiteral("Espesor de aislamiento para tener unas pérdidas determinadas"),
      {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2")}, true);
  // The frame title is set apart from the window title given above.
  c.TituloMarco = QStringLiteral("EQUIPOS - Espesor para tener unas pérdidas determinadas");
  return c;
}

frmCalculoB2::frmCalculoB2(QWidget* parent)
    : FrmCalculoEquipo(Configuracion(), OpcionesEquipo{}, parent) {
  Montar();
}

frmCalculoB2::~frmCalculoB2() = default;

void frmCalculoB2::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB2>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoB2::Comprobaciones() const {
  return ComprobacionesB2();
}

void frmCalculoB2::AlCargar() {
  modNorvik::DibujarBordes(this);
}

bool frmCalculoB2::AntesDeLasFilas() {
  // Any difference between the two temperatures lets the rows run.
  if (Numero(QStringLiteral("txtTemperaturaA")) != Numero(QStringLiteral("txtTemperaturaI")))
    return true;
  // If the control is not a QLineEdit, qobject_cast gives null and the box is left as it is.
  if (auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtPerdidas"))))
    caja->setText(QStringLiteral("0"));
  EscribirResultados(TextoEspesorEquipo(0));
  // Returning false skips every row.
  return false;
}

ResultadoFila frmCalculoB2::CalcularFilaEquipo(int fila) {
  EntradaB2 e;
  LeerEntradaPared(e);
  e.Perdidas = Numero(QStringLiteral("txtPerdidas"));
  e.IncluyenPerdidas = IncluyenPerdidas();
  // The percentage is read from the engine's z, not from a box of this window.
  e.PorcentajeUsuario = clc_.z;
  const ResultadoEspesorB2 r = EjecutarFila<ResultadoEspesorB2>([&] {
    CompletarCatalogo(e);
    return CalcularEspesorB2(clc_, e, fila == 1, this);
  });
  if (!r.Exito()) return r;
  EscribirEtiqueta(EtiquetaFila(fila), TextoEspesorEquipo(r.Espesor.Redondeado));
  // The warning comes after the row's label has been written.
  if (r.Espesor.SinAislamiento) AvisarSinAislamiento();
  return {};
}
