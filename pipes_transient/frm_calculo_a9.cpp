/*
 * Works out the insulation thickness for a required temperature drop of a fluid at rest in a given
 * time, over three rows. Each row gives an exact and a standard thickness, both formatted by
 * TextoEspesorA9. Each row checks the inputs and reads the pipe inputs plus the outer diameter and
 * its unit, end temperature, time, length, mass and heat. It completes them from the catalogue and
 * runs CalcularEspesorA9 with its 1-based number. There is no FilaSolicitada override, so this
 * class skips no row.
 */
#include "pipes_transient/frm_calculo_a9.h"

#include <QComboBox>

#include "pipes_transient/calculo_a9.h"
#include "pipes_transient/calculo_transitorio.h"
#include "pipes_transient/comprobaciones_a7_a9.h"
#include "services/core/formato.h"
#include "ui_frm_calculo_a9.h"

namespace {

const QStringList kResultados{QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                              QStringLiteral("lblResultado3"), QStringLiteral("lblResultado4"),
                              QStringLiteral("lblResultado5"), QStringLiteral("lblResultado6")};

}  // namespace

ConfiguracionVentana frmCalculoA9::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A9");
  c.Titulo = QStringLiteral(
      "Espesor de aislamiento para obtener una caida de Temperatura en un tiempo dado");
  c.TituloMarco = QStringLiteral("TUBERÍAS - Espesor para obtener una caida de temp. en el tiempo");
  c.Capitulo = QStringLiteral("tuberias\\A9.pdf");
  // "Suponer hi =" with 2000 as designed.
  c.ObviarHiAlCargar = false;
  c.Viento = EstiloViento::Habilitacion;
  c.ColorViento = ColorTextoViento::Siempre;
  c.Unidad = AyudaUnidad::Interior;
  c.Resultados = kResultados;
  c.ResultadosAlCalcular = QStringLiteral("0 mm ");
  // The user's row is always worked out, with the percentage the engine holds
  // (none on a fresh window, so it then repeats the maker's row).
  c.Filas = 3;
  // Each row gets a pair of labels: row 0 gets 1 and 2, row 1 gets 3 and 4, and row 2 gets 5 and
  // 6.
  c.ResultadosFila = {kResultados.mid(0, 2), kResultados.mid(2, 2), kResultados.mid(4, 2)};
  c.PerdidasUsuario = true;
  c.SoloPorcentaje = true;
  c.MotorAlAbrir = true;
  return c;
}

frmCalculoA9::frmCalculoA9(QWidget* parent) : FrmCalculoReposo(Configuracion(), parent) {
  Montar();
}

frmCalculoA9::~frmCalculoA9() = default;

void frmCalculoA9::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA9>();
  ui->setupUi(this);
}

// The base class's full-pipe button calls this to write the mass box.
QString frmCalculoA9::TextoMasa(double masa) const {
  return TextoMasaA9(masa);
}

const TablaComprobaciones& frmCalculoA9::Comprobaciones() const {
  return ComprobacionesA9();
}

bool frmCalculoA9::CalcularFila(int fila) {
  if (!ComprobarEntradas(false)) return false;
  GuardarUnidad();
  EntradaA9 e;
  LeerEntrada(e);
  e.CalibreE = Numero(QStringLiteral("txtCalibreE"));
  // With no entry selected (index -1), the unit goes as an empty string rather than whatever text
  // the combo shows.
  e.UnidadE = ui->cboUnidadE->currentIndex() >= 0 ? ui->cboUnidadE->currentText() : QString();
  e.TemperaturaF = Numero(QStringLiteral("txtTemperaturaF"));
  e.Tiempo = Numero(QStringLiteral("txtTiempo"));
  e.Longitud = Numero(QStringLiteral("txtLongitud"));
  e.Masa = Numero(QStringLiteral("txtMasa"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  const ResultadoEspesorTransitorio r = EjecutarFila<ResultadoEspesorTransitorio>([&] {
    // The catalogue is completed with false here, where A7 and A8 pass true.
    CompletarCatalogo(e, false);
    return CalcularEspesorA9(clc_, e, fila + 1, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    // Nor does a row refused for its own inputs leave results beside them.
    if (r.Fallo == FalloFila::Datos) EscribirResultados(kSinResultado);
    return false;
  }
  const QStringList& etiquetas = FrmCalculo::Configuracion().ResultadosFila[fila];
  EscribirEtiqueta(etiquetas[0], TextoEspesorA9(r.Exacto));
  EscribirEtiqueta(etiquetas[1], TextoEspesorA9(r.Estandar));
  return true;
}
