/*
 * Window A1 works out the insulation thickness that brings a pipe's outer surface to a required
 * temperature. Configuracion describes the window to FrmCalculoTuberia. CalcularFila checks the
 * inputs, reads them into an EntradaA1 and runs CalcularEspesorA1 through EjecutarFila. It then
 * writes the exact and standard thickness to the row's pair of labels. The conductivity preview is
 * worked out at the required surface temperature, and leaving that box calls AlElegirProducto as a
 * product choice would.
 */
#include "pipes_steady/frm_calculo_a1.h"

#include <QCoreApplication>

#include "pipes_steady/calculo_a1.h"
#include "ui_frm_calculo_a1.h"

ConfiguracionVentana frmCalculoA1::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A1");
  c.Titulo = QStringLiteral(
      "Cálculo del Espesor de aislamiento para obtener una temperatura superficial determinada");
  c.TituloMarco =
      QStringLiteral("TUBERÍAS - Espesor para obtener una temperatura superficial determinada");
  c.Capitulo = QStringLiteral("tuberias\\A1.pdf");
  c.EstrecharAlCargar = true;
  c.EstrecharCalibreSinMarcar = true;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                  QStringLiteral("lblEspesor3"), QStringLiteral("lblEspesor4")};
  c.InteriorVaciaVelocidad = true;
  c.ImprimirFilasDirectas = true;
  return c;
}

frmCalculoA1::frmCalculoA1(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  // Montar runs here rather than in the base constructor, since there the virtual ConstruirDiseno
  // would not yet reach this class's override.
  Montar();
}

frmCalculoA1::~frmCalculoA1() = default;

void frmCalculoA1::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA1>();
  ui->setupUi(this);
}

void frmCalculoA1::VistaPreviaConductividad(const Producto& p) {
  clc_.TemperaturaI(Numero(QStringLiteral("txtTemperaturaI")));
  clc_.TemperaturaSE(Numero(QStringLiteral("txtTemperaturaS")));
  clc_.CalcularLambda(p.A, p.B, false, this, false, true);
}

void frmCalculoA1::AlSalirDeCaja(const QString& nombre) {
  if (nombre == QLatin1String("txtTemperaturaS")) AlElegirProducto();
}

bool frmCalculoA1::CalcularFila(int fila) {
  // Row 1 (with losses) writes lblEspesor4 and lblResultado2; row 0 writes lblEspesor3 and
  // lblResultado1.
  const bool ConPerdidas = fila == 1;
  QCoreApplication::processEvents();
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  EntradaA1 e;
  LeerEntrada(e);
  e.TextoTemperaturaI = Texto(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaS = Numero(QStringLiteral("txtTemperaturaS"));
  // Checks that need no engine run first, so a refused row never reaches CalcularEspesorA1.
  const ResultadoFila previa = ComprobarA1(e);
  if (!previa.Exito()) {
    MostrarFallo(previa, true);
    return false;
  }
  const ResultadoEspesor r = EjecutarFila<ResultadoEspesor>([&] {
    CompletarCatalogo(e, false);
    return CalcularEspesorA1(clc_, e, ConPerdidas, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    return false;
  }
  EscribirEtiqueta(ConPerdidas ? QStringLiteral("lblEspesor4") : QStringLiteral("lblEspesor3"),
                   TextoExactoA1(r.Exacto));
  EscribirEtiqueta(ConPerdidas ? QStringLiteral("lblResultado2") : QStringLiteral("lblResultado1"),
                   TextoEstandarA1(r.Estandar));
  return true;
}

void frmCalculoA1::AlAbrir() {
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(true);
  // Opening a calculation enables the delete button and recalculates straight away.
  Calcular();
}
