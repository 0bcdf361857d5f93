/*
 * Builds the B8 window on the shared vessel base. It has six result labels: labels 1 to 3 hold
 * each row's cooling hours, and labels 4 to 6, on the second tab, hold cooling plus freezing.
 * AntesDeLasFilas enables that tab only when a percentage is given. Each row checks its inputs and
 * the sphere's diameter, then runs CalcularTiemposB8. Row n writes its cooling hours to label n+1
 * and, with a percentage, the total to label n+4.
 */
#include "equipment_transient/frm_calculo_b8.h"

#include <QTabWidget>

#include "equipment_transient/comprobaciones_b7_b8.h"
#include "ui_frm_calculo_b8.h"

namespace {

// Resultado(4) gives "lblResultado4".
QString Resultado(int n) {
  return QStringLiteral("lblResultado") + QString::number(n);
}

}  // namespace

ConfiguracionVentana frmCalculoB8::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEquipo(
      QStringLiteral("B8"),
      QStringLiteral("Tiempo de enfriamiento y congelación de líquidos en equipos aislados"),
      {Resultado(1), Resultado(2), Resultado(3), Resultado(4), Resultado(5), Resultado(6)}, true);
  c.TituloMarco = QStringLiteral("EQUIPOS - Tiempo de enfriamiento y congelación de líquidos");
  // A failed row empties the cooling times from it on; the second tab keeps
  // what the rows that did not run showed.
  c.Filas = 3;
  // Row 0 owns lblResultado1, row 1 owns lblResultado2 and row 2 owns lblResultado3.
  c.ResultadosFila = {{Resultado(1)}, {Resultado(2)}, {Resultado(3)}};
  c.ValidarDatosPublico = false;
  return c;
}

frmCalculoB8::frmCalculoB8(QWidget* parent) : FrmCalculoVasija(Configuracion(), parent) {
  Montar();
}

frmCalculoB8::~frmCalculoB8() = default;

void frmCalculoB8::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB8>();
  ui->setupUi(this);
}

const TablaComprobaciones& frmCalculoB8::Comprobaciones() const {
  return ComprobacionesB8();
}

bool frmCalculoB8::AntesDeLasFilas() {
  const bool congela = Numero(QStringLiteral("txtPorcentaje")) != 0;
  // Tab 1, the second tab, is enabled only when the percentage reads other than 0.
  ui->ssTab->setTabEnabled(1, congela);
  // The user's row not wanted: its freezing time goes with its cooling time.
  if (congela && !IncluyenPerdidas()) EscribirEtiqueta(Resultado(6), QString());
  return true;
}

EntradaB8 frmCalculoB8::LeerEntrada() const {
  EntradaB8 e;
  LeerEntradaVasija(e);
  e.TemperaturaC = Numero(QStringLiteral("txtTemperaturaCon"));
  e.DensidadSolida = Numero(QStringLiteral("txtDensidadFluido"));
  e.Latente = Numero(QStringLiteral("txtLatente"));
  e.Porcentaje = Numero(QStringLiteral("txtPorcentaje"));
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  return e;
}

ResultadoFila frmCalculoB8::CalcularFilaEquipo(int fila) {
  if (ResultadoFila previo = ComprobarFila(); !previo.Exito()) return previo;
  if (ResultadoFila esfera = ComprobarDiametroEsferaB8(forma_ ? forma_->LeerVasija() : Vasija{});
      !esfera.Exito())
    return esfera;
  const double porcentaje = fila == 2 ? clc_.z : 0;
  EntradaB8 e;
  // e is filled inside the lambda and kept, so the percentage read there decides the second label
  // below.
  const ResultadoTiemposB8 r = EjecutarFila<ResultadoTiemposB8>([&] {
    e = LeerEntrada();
    return CalcularTiemposB8(clc_, e, fila, porcentaje, this);
  });
  if (!r.Exito()) return r;
  // Row 1, for example, writes lblResultado2 here and lblResultado5 below.
  EscribirEtiqueta(Resultado(fila + 1), TextoHorasB8(r.HorasEnfriamiento));
  if (e.Porcentaje != 0)
    EscribirEtiqueta(Resultado(fila + 4), TextoHorasB8(r.HorasEnfriamiento + r.HorasCongelacion));
  return {};
}
