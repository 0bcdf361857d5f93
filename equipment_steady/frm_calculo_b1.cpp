/*
 * The window that works out B1 thicknesses row by row under FrmCalculoEquipo. This class supplies
 * the layout, the check table, the required surface temperature for the conductivity preview, and
 * each row's computation. A row reads the wall and the required surface temperature, runs
 * CalcularEspesorB1, writes the rounded thickness to the row's label, and warns when no insulation
 * is needed.
 */
#include "equipment_steady/frm_calculo_b1.h"

#include "equipment_steady/calculo_b1.h"
#include "equipment_steady/comprobaciones_equipos.h"
#include "services/ui/marco.h"
#include "ui_frm_calculo_b1.h"

ConfiguracionVentana frmCalculoB1::Configuracion() {
  return ConfiguracionEquipo(
      QStringLiteral("B1"),
      QStringLiteral("Espesor de aislamiento para obtener una temperatura superficial"),
      {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2")}, false);
}

frmCalculoB1::frmCalculoB1(QWidget* parent)
    : FrmCalculoEquipo(Configuracion(), OpcionesEquipo{}, parent) {
  Montar();
}

frmCalculoB1::~frmCalculoB1() = default;

void frmCalculoB1::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB1>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoB1::Comprobaciones() const {
  return ComprobacionesB1();
}

double frmCalculoB1::TemperaturaSEVistaPrevia() const {
  return Numero(QStringLiteral("txtTemperaturaSE"));
}

void frmCalculoB1::AlSalirDeCaja(const QString& nombre) {
  // The preview depends on the required surface temperature, so leaving that box reruns the
  // product choice to refresh it.
  if (nombre == QLatin1String("txtTemperaturaSE")) AlElegirProducto();
}

void frmCalculoB1::AlCargar() {
  modNorvik::DibujarBordes(this);
}

ResultadoFila frmCalculoB1::CalcularFilaEquipo(int fila) {
  EntradaB1 e;
  LeerEntradaPared(e);
  e.TemperaturaSE = Numero(QStringLiteral("txtTemperaturaSE"));
  const ResultadoEspesorEquipo r = EjecutarFila<ResultadoEspesorEquipo>([&] {
    CompletarCatalogo(e);
    // Only row 1 runs with the adjustment flag set.
    return CalcularEspesorB1(clc_, e, fila == 1, this);
  });
  // A failed row writes no label; its failure is returned to the caller.
  if (!r.Exito()) return r;
  EscribirEtiqueta(EtiquetaFila(fila), TextoEspesorEquipo(r.Espesor.Redondeado));
  // The warning follows the label, which already shows 0 mm.
  if (r.Espesor.SinAislamiento) AvisarSinAislamiento();
  return {};
}
