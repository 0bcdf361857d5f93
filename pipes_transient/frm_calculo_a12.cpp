/*
 * Works out the buried-pipe insulation thickness for required losses over three rows, each giving
 * an exact and a standard thickness. The third row is only asked for when the losses include the
 * user's accessories. Every row checks the inputs, reads the losses and the shared buried-pipe
 * inputs, and passes its 1-based number to CalcularEspesorA12.
 */
#include "pipes_transient/frm_calculo_a12.h"

#include "pipes_transient/calculo_a12.h"
#include "pipes_transient/comprobaciones_a11_a12.h"
#include "services/core/formato.h"
#include "ui_frm_calculo_a12.h"

ConfiguracionVentana frmCalculoA12::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEnterrada();
  c.Codigo = QStringLiteral("A12");
  c.Titulo = QStringLiteral(
      "Espesor de aslamiento requerido para obtener unas pérdidas determinadas en una tubería "
      "enterrada");
  c.TituloMarco =
      QStringLiteral("TUBERÍAS - Espesor para obtener una perdida determinada (tub. enterrada)");
  c.Capitulo = QStringLiteral("tuberias\\A12.pdf");
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblResultado3"), QStringLiteral("lblResultado4"),
                  QStringLiteral("lblResultado5"), QStringLiteral("lblResultado6")};
  c.ResultadosAlCalcular = QStringLiteral("0 ");
  c.Filas = 3;
  c.PerdidasUsuario = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = true;
  return c;
}

frmCalculoA12::frmCalculoA12(QWidget* parent) : FrmCalculoEnterrada(Configuracion(), parent) {
  Montar();
}

frmCalculoA12::~frmCalculoA12() = default;

void frmCalculoA12::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA12>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoA12::Comprobaciones() const {
  return ComprobacionesA12();
}

bool frmCalculoA12::FilaSolicitada(int fila) const {
  // The user's row only when the losses include the user's accessories; with
  // "No" its labels keep what "&Calcular" wrote.
  return fila < 2 || Elegida(QStringLiteral("optIncluyen"), 0);
}

bool frmCalculoA12::CalcularFila(int fila) {
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  EntradaA12 e;
  e.Perdidas = Numero(QStringLiteral("txtPerdidas"));
  // Option index 0 is the same choice that FilaSolicitada tests for the third row.
  e.Incluyen = Elegida(QStringLiteral("optIncluyen"), 0);
  const ResultadoA12 r = EjecutarFila<ResultadoA12>([&] {
    LeerEntradaEnterrada(e);
    // Rows 0, 1 and 2 reach the calculation as 1, 2 and 3.
    return CalcularEspesorA12(clc_, e, fila + 1, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  // Each row writes two labels: row 0 writes lblResultado1 and 2, row 1 writes 3 and 4, and row 2
  // writes 5 and 6. These match the six labels listed in Configuracion.
  const QString n1 = QStringLiteral("lblResultado") + QString::number(2 * fila + 1);
  const QString n2 = QStringLiteral("lblResultado") + QString::number(2 * fila + 2);
  // Asked for without any losses defined: no value to show.
  EscribirEtiqueta(n1, r.SinPerdidasDefinidas ? kSinResultado : TextoExactoA12(r.Exacto));
  EscribirEtiqueta(n2, r.SinPerdidasDefinidas ? kSinResultado : TextoEstandarA12(r.Estandar));
  return true;
}
