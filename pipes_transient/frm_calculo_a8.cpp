/*
 * Works out the temperature drop of a fluid at rest over two rows, with row 0 writing
 * lblResultado1 and row 1 writing lblResultado2. Before reading any number, a row requires an
 * insulation and a coating to be named. Any failure shows its message for that row and empties
 * that row and the rows after it. The mass box text comes from TextoMasaA8 through the base
 * class's full-pipe button.
 */
#include "pipes_transient/frm_calculo_a8.h"

#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/calculo_transitorio.h"
#include "pipes_transient/comprobaciones_a7_a9.h"
#include "ui_frm_calculo_a8.h"

namespace {

// The short text that both missing-selection failures share.
const QString kFaltanDatos = QStringLiteral("Faltan datos");

}  // namespace

ConfiguracionVentana frmCalculoA8::Configuracion() {
  ConfiguracionVentana c;
  c.Codigo = QStringLiteral("A8");
  c.Titulo = QStringLiteral("Caída de temperatura con el tiempo en una tubería aislada");
  c.Capitulo = QStringLiteral("tuberias\\A8.pdf");
  // "Obviar resistencia superficial interior" as designed, the box left as it is.
  c.ObviarHiAlCargar = false;
  c.SinProductoAlCargar = true;
  c.Viento = EstiloViento::Habilitacion;
  c.ColorViento = ColorTextoViento::AlExterior;
  c.Resultados = {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2")};
  c.ResultadosFila = {{QStringLiteral("lblResultado1")}, {QStringLiteral("lblResultado2")}};
  c.VaciarFilasAlFallar = true;
  c.ValidarAntesDeLimpiar = true;
  c.ValidarDatosPublico = false;
  return c;
}

frmCalculoA8::frmCalculoA8(QWidget* parent) : FrmCalculoReposo(Configuracion(), parent) {
  Montar();
}

frmCalculoA8::~frmCalculoA8() = default;

void frmCalculoA8::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoA8>();
  ui->setupUi(this);
}

QString frmCalculoA8::TextoMasa(double masa) const {
  return TextoMasaA8(masa);
}

const TablaComprobaciones& frmCalculoA8::Comprobaciones() const {
  return ComprobacionesA8();
}

bool frmCalculoA8::CalcularFila(int fila) {
  auto fallar = [&](const ResultadoFila& r) {
    MostrarFallo(r, true, fila);
    // Whatever failed, the row and those after it are left empty.
    VaciarFilasDesde(fila);
    return false;
  };
  // A combo holding only spaces counts as empty, since trimmed() leaves nothing.
  if (Texto(QStringLiteral("cboAislamiento")).trimmed().isEmpty()) {
    return fallar(ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un aislamiento"),
                                                QStringLiteral("cboAislamiento"), kFaltanDatos));
  }
  if (Texto(QStringLiteral("cboRev")).trimmed().isEmpty()) {
    return fallar(ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un revestimiento"),
                                                QStringLiteral("cboRev"), kFaltanDatos));
  }
  GuardarUnidad();
  EntradaA8 e;
  LeerEntrada(e);
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  e.Longitud = Numero(QStringLiteral("txtLongitud"));
  e.Tiempo = Numero(QStringLiteral("txtTiempo"));
  e.Masa = Numero(QStringLiteral("txtMasa"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  // Catalogue completion runs inside EjecutarFila together with the calculation, so anything it
  // raises comes from within that wrapper.
  const ResultadoCaidaA8 r = EjecutarFila<ResultadoCaidaA8>([&] {
    CompletarCatalogo(e, true);
    // Only row 1 passes true; row 0 and any other index pass false.
    return CalcularCaidaA8(clc_, e, fila == 1, this);
  });
  if (!r.Exito()) return fallar(r);
  // Resultados[fila] relies on fila being 0 or 1, the only two labels listed.
  EscribirEtiqueta(FrmCalculo::Configuracion().Resultados[fila], TextoCaidaA8(r.Caida));
  return true;
}
