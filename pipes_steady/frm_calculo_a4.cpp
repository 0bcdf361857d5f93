/*
 * Window for the heat lost per metre with a given insulation thickness, in three rows. Rows 0 and
 * 1 always run; row 2 runs only when the first optIncluyen option is chosen. The configuration
 * seeds the first two labels with zero losses and the third with empty text before the rows run,
 * asks for the pipe length and the user's losses, and runs the engine on opening. Each row reads
 * the shared pipe inputs and the thickness, runs the A4 engine for its row index and writes the
 * losses into lblResultado of the row number plus 1.
 */
#include "pipes_steady/frm_calculo_a4.h"

#include "pipes_steady/calculo_a4.h"
#include "services/core/formato.h"
#include "ui_frm_calculo_a4.h"

namespace {

// The text for zero losses, used both before the rows run and when a calculation is opened.
const QString kCeroPerdidas = QStringLiteral("0 W/m ");

}  // namespace

ConfiguracionVentana frmCalculoA4::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A4");
  c.Titulo = QStringLiteral("Pérdida energética con un espesor de aislamiento dado");
  c.Capitulo = QStringLiteral("tuberias\\A4.pdf");
  c.PrimerProductoAlCargar = true;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblResultado3")};
  c.TextosAntesDeFilas = {{QStringLiteral("lblResultado1"), kCeroPerdidas},
                          {QStringLiteral("lblResultado2"), kCeroPerdidas},
                          {QStringLiteral("lblResultado3"), QString()}};
  c.Filas = 3;
  c.ResultadosFila = {{QStringLiteral("lblResultado1")},
                      {QStringLiteral("lblResultado2")},
                      {QStringLiteral("lblResultado3")}};
  c.PerdidasUsuario = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = true;
  c.CerrarLimpiaPerdidas = true;
  return c;
}

frmCalculoA4::frmCalculoA4(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA4::~frmCalculoA4() = default;

void frmCalculoA4::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA4>();
  ui->setupUi(this);
}

bool frmCalculoA4::FilaSolicitada(int fila) const {
  // For example, row 2 with the second optIncluyen option chosen gives false and is not run.
  return fila < 2 || Elegida(QStringLiteral("optIncluyen"), 0);
}

bool frmCalculoA4::CalcularFila(int fila) {
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  EntradaA4 e;
  LeerEntrada(e);
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  const ResultadoPerdidas r = EjecutarFila<ResultadoPerdidas>([&] {
    // A diameter of 0 is refused by the row before any product is read: the
    // narrowing leaves the list empty for it.
    if (e.Calibre != 0) CompletarCatalogo(e, true);
    return CalcularPerdidasA4(clc_, e, fila, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  // The row index counts from 0, so row 0 writes lblResultado1 and row 2 writes lblResultado3.
  const QString etiqueta = QStringLiteral("lblResultado%1").arg(fila + 1);
  // Asked for without any losses defined: no value to show.
  EscribirEtiqueta(etiqueta, r.SinPerdidasDefinidas ? kSinResultado : TextoPerdidasA4(r.Ql));
  return true;
}

void frmCalculoA4::AlAbrir() {
  // The opened calculation is shown without resetting the engine, whose
  // losses settings just came from the file.
  EscribirEtiqueta(QStringLiteral("lblResultado1"), kCeroPerdidas);
  EscribirEtiqueta(QStringLiteral("lblResultado2"), kCeroPerdidas);
  EscribirEtiqueta(QStringLiteral("lblResultado3"), QString());
  // Results are marked up to date only when EjecutarFilas reports success.
  if (EjecutarFilas()) MarcarResultadosAlDia();
  // The delete button is enabled after opening, whatever the rows returned.
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(true);
}
