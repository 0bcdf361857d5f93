/*
 * Window for the temperature change of a fluid flowing along an insulated pipe, in three rows.
 * Rows 0 and 1 always run; row 2 runs only when the first optIncluyen option is chosen, and
 * otherwise its label shows a zero change. Each row first requires an insulation name. It then
 * reads the shared inputs with the thickness, length, flow and specific heat, fills in the
 * catalogue data, runs the A6 engine for its row and writes the change into lblResultado of the
 * row number plus 1. The configuration validates before clearing, loads the user's losses and runs
 * the engine on opening.
 */
#include "pipes_steady/frm_calculo_a6.h"

#include "pipes_steady/calculo_a6.h"
#include "services/core/formato.h"
#include "ui_frm_calculo_a6.h"

namespace {

// The zero-change text, used before the rows run and for an unrequested user row.
const QString kCeroCambio = QStringLiteral("0 ºC ");

}  // namespace

ConfiguracionVentana frmCalculoA6::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A6");
  c.Titulo =
      QStringLiteral("Cambio de temperatura a lo largo de una tubería aislada con un espesor dado");
  c.TituloMarco =
      QStringLiteral("TUBERÍAS - Cambio de temperatura a lo largo de una tubería aislada");
  c.Capitulo = QStringLiteral("tuberias\\A6.pdf");
  c.PrimerProductoAlCargar = true;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblResultado3")};
  c.TextosAntesDeFilas = {{QStringLiteral("lblResultado1"), kCeroCambio},
                          {QStringLiteral("lblResultado2"), kCeroCambio},
                          {QStringLiteral("lblResultado3"), QString()}};
  // "No": the user's row shows no change rather than nothing.
  c.TextoFilaNoSolicitada = kCeroCambio;
  c.Filas = 3;
  c.ResultadosFila = {{QStringLiteral("lblResultado1")},
                      {QStringLiteral("lblResultado2")},
                      {QStringLiteral("lblResultado3")}};
  c.ValidarAntesDeLimpiar = true;
  c.ValidarDatosPublico = false;
  c.PerdidasUsuario = true;
  c.MotorAlAbrir = true;
  c.CerrarLimpiaPerdidas = true;
  return c;
}

frmCalculoA6::frmCalculoA6(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA6::~frmCalculoA6() = default;

void frmCalculoA6::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA6>();
  ui->setupUi(this);
}

bool frmCalculoA6::FilaSolicitada(int fila) const {
  return fila < 2 || Elegida(QStringLiteral("optIncluyen"), 0);
}

bool frmCalculoA6::CalcularFila(int fila) {
  // This row does not call ComprobarEntradas; it checks only the insulation name, and a name made
  // only of spaces counts as empty.
  if (Texto(QStringLiteral("cboAislamiento")).trimmed().isEmpty()) {
    MostrarFallo(ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un aislamiento"),
                                               QStringLiteral("cboAislamiento"),
                                               QStringLiteral("Faltan datos")),
                 true);
    return false;
  }
  GuardarUnidad();
  EntradaA6 e;
  LeerEntrada(e);
  // Unlike A4, the length, flow and heat are read here from the window's own boxes.
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  e.Longitud = Numero(QStringLiteral("txtLongitud"));
  e.Caudal = Numero(QStringLiteral("txtCaudal"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  const ResultadoCambio r = EjecutarFila<ResultadoCambio>([&] {
    CompletarCatalogo(e, true);
    // The row index goes to the engine, which decides from it how the losses apply to this row.
    return CalcularCambioTemperaturaA6(clc_, e, fila, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  // Asked for without any losses defined: no value to show.
  EscribirEtiqueta(QStringLiteral("lblResultado%1").arg(fila + 1),
                   r.SinPerdidasDefinidas ? kSinResultado : TextoCambioA6(r.Cambio));
  return true;
}
