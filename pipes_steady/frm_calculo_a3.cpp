/*
 * Window for the surface temperature reached with a given insulation thickness. The static
 * configuration sets its code, title, chapter and two result labels, and the constructor hands it
 * to the pipe frame before Montar. Each row reads the shared pipe inputs and the thickness, fills
 * in the catalogue data inside EjecutarFila, runs the A3 engine and writes the temperature into
 * its own label. Leaving the thickness box rounds its value against the chosen product's minimum.
 */
#include "pipes_steady/frm_calculo_a3.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "pipes_steady/calculo_a3.h"
#include "services/core/numeros.h"
#include "ui_frm_calculo_a3.h"

ConfiguracionVentana frmCalculoA3::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A3");
  c.Titulo = QStringLiteral("Temperatura superficial para un espesor dado");
  c.Capitulo = QStringLiteral("tuberias\\A3.pdf");
  c.PrimerProductoAlCargar = true;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2")};
  c.EstrecharAlSalir << QStringLiteral("txtTemperaturaA");
  return c;
}

frmCalculoA3::frmCalculoA3(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA3::~frmCalculoA3() = default;

void frmCalculoA3::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA3>();
  ui->setupUi(this);
}

// Only the thickness box reacts on exit; the names of all other boxes are ignored.
void frmCalculoA3::AlSalirDeCaja(const QString& nombre) {
  if (nombre == QLatin1String("txtEspesor")) RedondearEspesorCaja();
}

void frmCalculoA3::RedondearEspesorCaja() {
  auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtEspesor")));
  if (!caja) return;
  // Text that cannot be read as a number is taken as the 0 passed here.
  const double v = modFunciones::ValorDoble(caja->text(), 0);
  // The minimum stays 0 when no product name is shown or the catalogue lookup throws.
  int minimo = 0;
  const QString producto = Texto(QStringLiteral("cboAislamiento"));
  if (!producto.isEmpty()) {
    try {
      minimo = Productos.Item(producto).EspesorMinimo;
    } catch (const ErrorEjecucion&) {
      // A product the catalogue does not hold imposes no minimum.
    }
  }
  caja->setText(QString::number(modFunciones::RedondearEspesorLlano(v, true, minimo)));
}

bool frmCalculoA3::CalcularFila(int fila) {
  // Rows count from 0: row 0 is without losses and writes lblResultado1, row 1 is with losses and
  // writes lblResultado2.
  const bool ConPerdidas = fila == 1;
  // Failed checks return before any input is read or the cursor changes.
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  RelojDeArena reloj;
  // Lets pending events run, so the hourglass is painted before the calculation blocks the window.
  QCoreApplication::processEvents();
  EntradaA3 e;
  LeerEntrada(e);
  e.Espesor = LeerEspesorA3(Texto(QStringLiteral("txtEspesor")));
  // The catalogue lookup sits inside the row's run, so an ErrorEjecucion it raises belongs to the
  // row's work.
  const ResultadoTemperatura r = EjecutarFila<ResultadoTemperatura>([&] {
    CompletarCatalogo(e, true);
    return CalcularTemperaturaSuperficialA3(clc_, e, ConPerdidas, this);
  });
  // The cursor is put back before any failure message appears.
  reloj.Fin();
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  EscribirEtiqueta(ConPerdidas ? QStringLiteral("lblResultado2") : QStringLiteral("lblResultado1"),
                   TextoTemperaturaA3(r.Temperatura));
  return true;
}
