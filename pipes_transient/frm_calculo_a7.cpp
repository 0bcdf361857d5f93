/*
 * Works out the insulation thickness for a required longitudinal temperature change over three
 * rows, the third only when the losses include the user's accessories. Each row reads the pipe
 * inputs plus end temperature, length, flow and heat. It completes them from the catalogue and
 * runs CalcularEspesorA7 with its 1-based row number. The exact and standard thicknesses go into
 * the row's own pair of labels.
 */
#include "pipes_transient/frm_calculo_a7.h"

#include "pipes_transient/calculo_a7.h"
#include "pipes_transient/comprobaciones_a7_a9.h"
#include "services/core/formato.h"
#include "ui_frm_calculo_a7.h"

namespace {

const QStringList kResultados{QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                              QStringLiteral("lblResultado3"), QStringLiteral("lblResultado4"),
                              QStringLiteral("lblResultado5"), QStringLiteral("lblResultado6")};

}  // namespace

ConfiguracionVentana frmCalculoA7::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A7");
  c.Titulo =
      QStringLiteral("Espesor de aislamiento para obtener un cambio de temperatura longitudinal");
  c.TituloMarco =
      QStringLiteral("TUBERÍAS - Espesor para obtener un cambio de temperatura longitudinal");
  c.Capitulo = QStringLiteral("tuberias\\A7.pdf");
  // The row takes the surface at the ambient: so does the preview.
  c.Superficie = SuperficieVistaPrevia::Ambiente;
  c.Resultados = kResultados;
  c.Filas = 3;
  // Rows take their labels in pairs from kResultados: row 0 gets 1 and 2, row 1 gets 3 and 4, and
  // row 2 gets 5 and 6.
  c.ResultadosFila = {kResultados.mid(0, 2), kResultados.mid(2, 2), kResultados.mid(4, 2)};
  c.ValidarAntesDeLimpiar = true;
  c.PerdidasUsuario = true;
  c.SoloPorcentaje = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = true;
  c.ValidarDatosPublico = false;
  return c;
}

frmCalculoA7::frmCalculoA7(QWidget* parent) : FrmCalculoTuberia(Configuracion(), parent) {
  Montar();
}

frmCalculoA7::~frmCalculoA7() = default;

void frmCalculoA7::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA7>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoA7::Comprobaciones() const {
  return ComprobacionesA7();
}

bool frmCalculoA7::FilaSolicitada(int fila) const {
  return fila < 2 || Elegida(QStringLiteral("optIncluyen"), 0);
}

bool frmCalculoA7::CalcularFila(int fila) {
  // No ComprobarEntradas call comes before the reading here, so the row works from the boxes as
  // they stand.
  GuardarUnidad();
  EntradaA7 e;
  LeerEntrada(e);
  e.TemperaturaF = Numero(QStringLiteral("txtTemperaturaF"));
  e.Longitud = Numero(QStringLiteral("txtLongitud"));
  e.Caudal = Numero(QStringLiteral("txtCaudal"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  const ResultadoEspesorTransitorio r = EjecutarFila<ResultadoEspesorTransitorio>([&] {
    CompletarCatalogo(e, true);
    return CalcularEspesorA7(clc_, e, fila + 1, this);
  });
  if (!r.Exito()) {
    MostrarFallo(r, true);
    // Nor does a row refused for its own inputs leave results beside them.
    if (r.Fallo == FalloFila::Datos) EscribirResultados(kSinResultado);
    return false;
  }
  // The base class's Configuracion() is named in full because this class's static Configuracion()
  // hides it. The unqualified call would build a new settings object instead.
  const QStringList& etiquetas = FrmCalculo::Configuracion().ResultadosFila[fila];
  EscribirEtiqueta(etiquetas[0], TextoExactoA7(r.Exacto));
  EscribirEtiqueta(etiquetas[1], TextoEstandarA7(r.Estandar));
  return true;
}
