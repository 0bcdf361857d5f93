/*
 * Works out one row of the buried-pipe heat flow window. Row 0 fills the first two result labels
 * and row 1 the last two. Each row checks the inputs, reads them and runs CalcularFlujoA11 with
 * the frame's clc_ engine.
 */
#include "pipes_transient/frm_calculo_a11.h"

#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/comprobaciones_a11_a12.h"
#include "ui_frm_calculo_a11.h"

ConfiguracionVentana frmCalculoA11::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEnterrada();
  c.Codigo = QStringLiteral("A11");
  c.Titulo = QStringLiteral(
      "TUBERÍAS: Flujo de calor y temperatura superficial de una tubería enterrada con un "
      "espesor dado");
  c.TituloMarco =
      QStringLiteral("TUBERÍAS - Flujo y temp. superficial con un espesor dado (tub. enterrada)");
  c.Capitulo = QStringLiteral("tuberias\\A11.pdf");
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblResultado3"), QStringLiteral("lblResultado4")};
  c.RelojAlCalcular = false;
  c.VistaPreviaMedia = true;
  return c;
}

frmCalculoA11::frmCalculoA11(QWidget* parent) : FrmCalculoEnterrada(Configuracion(), parent) {
  Montar();
}

frmCalculoA11::~frmCalculoA11() = default;

void frmCalculoA11::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA11>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoA11::Comprobaciones() const {
  return ComprobacionesA11();
}

bool frmCalculoA11::CalcularFila(int fila) {
  // Any index other than 1 is handled as the first row, writing lblResultado1 and lblResultado2.
  const bool fila2 = fila == 1;
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  EntradaA11 e;
  // The thickness is read before the call, while the shared buried-pipe inputs are read inside it.
  // An error raised while reading the product therefore comes from within EjecutarFila rather than
  // before it.
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  const ResultadoA11 r = EjecutarFila<ResultadoA11>([&] {
    LeerEntradaEnterrada(e);
    return CalcularFlujoA11(clc_, e, fila2, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  EscribirEtiqueta(fila2 ? QStringLiteral("lblResultado3") : QStringLiteral("lblResultado1"),
                   TextoFlujoA11(r.Flujo));
  EscribirEtiqueta(fila2 ? QStringLiteral("lblResultado4") : QStringLiteral("lblResultado2"),
                   TextoTemperaturaA11(r.TemperaturaSuperficie));
  return true;
}
