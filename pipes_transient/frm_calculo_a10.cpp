/*
 * Runs the A10 window. It configures three rows, each writing a cooling time and a freezing time
 * into a pair of result labels, and computes the rows one by one. Row 0 first runs PrepararFilas,
 * which stops everything when no insulation product is chosen. Otherwise PrepararFilas enables the
 * second tab only for a non-zero freezing percentage and writes the zero time into every result.
 * Each row then reads the boxes, completes the catalogue data and calls CalcularTiemposA10 inside
 * EjecutarFila, writing its times or its failure.
 */
#include "pipes_transient/frm_calculo_a10.h"

#include <QComboBox>
#include <QTabWidget>

#include "services/core/formato.h"
#include "ui_frm_calculo_a10.h"

namespace {

const QString kCeroHoras = QStringLiteral("0 h ");

// Example: 1 gives "lblResultado1". Row n uses labels n and n + 3.
QString Resultado(int n) {
  return QStringLiteral("lblResultado") + QString::number(n);
}

}  // namespace

ConfiguracionVentana frmCalculoA10::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A10");
  c.Titulo = QStringLiteral("Tiempo de enfriamiento y congelación");
  c.Capitulo = QStringLiteral("tuberias\\A10.pdf");
  c.ObviarHiAlCargar = false;
  c.PrimerProductoAlCargar = true;
  c.Viento = EstiloViento::Habilitacion;
  c.ColorViento = ColorTextoViento::Nunca;
  c.Unidad = AyudaUnidad::Interior;
  c.VistaPreviaMedia = true;
  // Six labels: 1..3 hold the cooling times and 4..6 the freezing times of rows 0..2.
  for (int n = 1; n <= 6; ++n) c.Resultados << Resultado(n);
  c.Filas = 3;
  // Each row fills its cooling time and its freezing time.
  c.ResultadosFila = {
      {Resultado(1), Resultado(4)}, {Resultado(2), Resultado(5)}, {Resultado(3), Resultado(6)}};
  // The user's row left out keeps the zero written before the rows.
  c.TextoFilaNoSolicitada = kCeroHoras;
  c.ValidarAntesDeLimpiar = true;
  c.RelojAlCalcular = false;
  c.PerdidasUsuario = true;
  c.SoloPorcentaje = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = true;
  return c;
}

frmCalculoA10::frmCalculoA10(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA10::~frmCalculoA10() = default;

void frmCalculoA10::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA10>();
  ui->setupUi(this);
}

bool frmCalculoA10::FilaSolicitada(int fila) const {
  // Rows 0 and 1 are always computed; row 2 only when Elegida reports optIncluyen at 0.
  return fila < 2 || Elegida(QStringLiteral("optIncluyen"), 0);
}

EntradaA10 frmCalculoA10::LeerEntradaA10() const {
  EntradaA10 e;
  LeerEntrada(e);
  e.CalibreE = Numero(QStringLiteral("txtCalibreE"));
  // With no unit selected, UnidadE stays an empty string rather than taking the combo's text.
  e.UnidadE = ui->cboUnidadE->currentIndex() >= 0 ? ui->cboUnidadE->currentText() : QString();
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  e.TemperaturaCon = Numero(QStringLiteral("txtTemperaturaCon"));
  e.Densidad = Numero(QStringLiteral("txtDensidad"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  e.Porcentaje = Numero(QStringLiteral("txtPorcentaje"));
  e.DensidadSolido = Numero(QStringLiteral("txtDensidadFluido"));
  e.Latente = Numero(QStringLiteral("txtLatente"));
  e.Longitud = Numero(QStringLiteral("txtLongitud"));
  return e;
}

bool frmCalculoA10::PrepararFilas() {
  if (Texto(QStringLiteral("cboAislamiento")).trimmed().isEmpty()) {
    // The list shows red while the message is up, as a refused box does.
    auto pintar = [this](const QColor& color) {
      QPalette p = ui->cboAislamiento->palette();
      p.setColor(QPalette::Base, color);
      p.setColor(QPalette::Button, color);
      ui->cboAislamiento->setPalette(p);
    };
    pintar(QColor(255, 0, 0));
    MostrarFallo(ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un aislamiento."),
                                               QStringLiteral("cboAislamiento"),
                                               QStringLiteral("Faltan valores")),
                 false);
    // Resets to a fixed white rather than to the palette the list had before.
    pintar(QColor(255, 255, 255));
    return false;
  }
  // These steps run only once a product is chosen; on a refusal, the tab and the results are left
  // untouched.
  GuardarUnidad();
  ui->ssTab->setTabEnabled(1, Numero(QStringLiteral("txtPorcentaje")) != 0);
  // Every result first shows zero hours, which a row left out keeps.
  EscribirResultados(kCeroHoras);
  return true;
}

bool frmCalculoA10::CalcularFila(int fila) {
  // Only the first row prepares. A refusal there stops the row before any input is read.
  if (fila == 0 && !PrepararFilas()) return false;
  EntradaA10 e = LeerEntradaA10();
  const ResultadoTiemposA10 r = EjecutarFila<ResultadoTiemposA10>([&] {
    CompletarCatalogo(e, false);
    // fila is 0-based, while FilaA10 is numbered from 1.
    return CalcularTiemposA10(clc_, e, static_cast<FilaA10>(fila + 1));
  });
  if (!r.Exito()) {
    // A row refused for its own data shows no time.
    if (r.Fallo == FalloFila::Datos)
      for (const QString& etiqueta : FrmCalculo::Configuracion().ResultadosFila.value(fila))
        EscribirEtiqueta(etiqueta, kSinResultado);
    // An engine failure dashes every time in the first row; later rows keep what earlier ones
    // showed.
    MostrarFallo(r, fila == 0);
    return false;
  }
  EscribirEtiqueta(Resultado(fila + 1), TextoTiempoA10(r.Enfriamiento));
  EscribirEtiqueta(Resultado(fila + 4), TextoTiempoA10(r.Congelacion));
  // The conductivity label is painted only from the first row's input, after that row succeeds.
  if (fila == 0) PintarLandaA10(clc_, e, this);
  return true;
}
