/*
 * Window A2 works out the insulation thickness for a required heat loss per metre. It follows A1's
 * path: check, read into an EntradaA2, run CalcularEspesorA2 through EjecutarFila, and write the
 * exact and standard thickness to the row's labels. When the required losses include the user's
 * accessory losses, those are checked before any engine work. On opening it writes "0 mm " to the
 * result labels and runs the rows.
 */
#include "pipes_steady/frm_calculo_a2.h"

#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/perdidas_usuario.h"
#include "ui_frm_calculo_a2.h"

ConfiguracionVentana frmCalculoA2::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A2");
  c.Titulo = QStringLiteral("Espesor para obtener unas pérdidas energéticas determinadas");
  c.Capitulo = QStringLiteral("tuberias\\A2.pdf");
  c.HiAntesDeListas = true;
  c.EstrecharAlCargar = true;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblEspesor3"), QStringLiteral("lblEspesor4")};
  c.ResultadosAlCalcular = QStringLiteral("0 mm ");
  c.PerdidasUsuario = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = true;
  c.CerrarLimpiaPerdidas = true;
  c.ProductoRecortado = true;
  return c;
}

frmCalculoA2::frmCalculoA2(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA2::~frmCalculoA2() = default;

void frmCalculoA2::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA2>();
  ui->setupUi(this);
}

bool frmCalculoA2::CalcularFila(int fila) {
  // Index 1 is the second row; it writes lblEspesor4 and lblResultado2, and row 0 writes
  // lblEspesor3 and lblResultado1.
  const bool fila2 = fila == 1;
  if (!ComprobarEntradas(false)) return false;
  EntradaA2 e;
  LeerEntrada(e);
  e.Perdidas = Numero(QStringLiteral("txtPerdidas"));
  e.Incluyen = Elegida(QStringLiteral("optIncluyen"), 0);
  ResultadoFila previa = ComprobarA2(e);
  // The user's losses (perhaps read from a file) are taken out of the requirement.
  if (previa.Exito() && e.Incluyen) previa = ComprobarPerdidasUsuario(clc_);
  if (!previa.Exito()) {
    MostrarFallo(previa, false);
    return false;
  }
  // Reached only once every check has passed.
  GuardarUnidad();
  const ResultadoEspesor r = EjecutarFila<ResultadoEspesor>([&] {
    CompletarCatalogo(e, false);
    return CalcularEspesorA2(clc_, e, fila2, this);
  });
  if (!r.Exito()) {
    // An engine failure leaves the labels as they were.
    MostrarFallo(r, false);
    return false;
  }
  EscribirEtiqueta(fila2 ? QStringLiteral("lblEspesor4") : QStringLiteral("lblEspesor3"),
                   TextoExactoA2(r.Exacto));
  EscribirEtiqueta(fila2 ? QStringLiteral("lblResultado2") : QStringLiteral("lblResultado1"),
                   TextoEstandarA2(r.Estandar));
  return true;
}

void frmCalculoA2::AlAbrir() {
  // The opened calculation is shown without resetting the engine, whose
  // losses settings just came from the file.
  EscribirResultados(QStringLiteral("0 mm "));
  // All rows are recalculated from the engine as loaded, before the delete button is enabled.
  EjecutarFilas();
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(true);
}
