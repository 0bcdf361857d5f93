/*
 * Builds the B6 window on the equipment frame. It provides the window's configuration and options,
 * its layout, a new ControlesForma with the base rules on for each layout built, and the row
 * calculation. Before the rows, a cylinder whose height reads as 0 is refused. Each row then
 * checks the insulation and the inner coefficient, reads its inputs and computes the temperature
 * drop with CalcularCaidaB6. Only row 2 uses the percentage clc_.z, and a successful row writes
 * the drop to its own label.
 */
#include "equipment_transient/frm_calculo_b6.h"

#include "equipment_transient/comprobaciones_vasija.h"
#include "ui_frm_calculo_b6.h"

namespace {
OpcionesEquipo OpcionesB6() {
  OpcionesEquipo o;
  o.ComprobarHiAlCalcular = true;
  o.FilaDelUsuario = true;
  return o;
}
}  // namespace

ConfiguracionVentana frmCalculoB6::Configuracion() {
  ConfiguracionVentana c =
      ConfiguracionEquipo(QStringLiteral("B6"),
                          QStringLiteral("Caída de temperatura con el tiempo en un equipo aislado"),
                          {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
                           QStringLiteral("lblResultado3")},
                          true);
  c.ValidarDatosPublico = false;
  c.InteriorVaciaVelocidad = true;
  return c;
}

frmCalculoB6::frmCalculoB6(QWidget* parent)
    : FrmCalculoEquipo(Configuracion(), OpcionesB6(), parent) {
  Montar();
}

frmCalculoB6::~frmCalculoB6() = default;

void frmCalculoB6::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB6>();
  ui->setupUi(this);
}

void frmCalculoB6::ConectarEquipo() {
  // The layout was built anew: the shape rules go with its controls.
  delete forma_;
  // The default OpcionesForma keeps ReglasBase on, so this window, unlike B7 and B8, gets the
  // orientation, base and low-temperature rules.
  forma_ = new ControlesForma(this);
}

const TablaComprobaciones& frmCalculoB6::Comprobaciones() const {
  return ComprobacionesB6();
}

// Only the temperature box matters here. forma_ is a QPointer, so a deleted shape part reads as
// null and nothing runs.
void frmCalculoB6::AlSalirDeCaja(const QString& nombre) {
  // After the product list was narrowed for the new temperature.
  if (nombre == QLatin1String("txtTemperaturaI") && forma_) forma_->AlSalirDeTemperatura();
}

bool frmCalculoB6::AntesDeLasFilas() {
  // The rows go on unless a cylinder is chosen and its height reads as exactly 0. A prism or
  // sphere passes whatever txtAlturaCi holds.
  if (!forma_ || forma_->FormaElegida() != Forma::Cilindro ||
      Numero(QStringLiteral("txtAlturaCi")) != 0)
    return true;
  MostrarFallo(ResultadoFila::DatosNoValidos(QStringLiteral("Debe indical la altura del cilindro."),
                                             QStringLiteral("txtAlturaCi"),
                                             QStringLiteral("Faltan valores")),
               false);
  // Returning false stops the calculation before any row runs.
  return false;
}

EntradaB6 frmCalculoB6::LeerEntrada() const {
  EntradaB6 e;
  // Without a shape part, the row gets a default vessel.
  e.vasija = forma_ ? forma_->LeerVasija() : Vasija{};
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaA = Numero(QStringLiteral("txtTemperaturaA"));
  e.Densidad = Numero(QStringLiteral("txtDensidad"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  e.Tiempo = Numero(QStringLiteral("txtTiempo"));
  e.Espesor = Numero(QStringLiteral("txtEspesor"));
  // The first option of optSituacion means indoors, so any other choice counts as outdoors.
  e.Exterior = !Elegida(QStringLiteral("optSituacion"), 0);
  e.Velocidad = Numero(QStringLiteral("txtVelocidad"));
  // The coefficient is passed only when the first option of optHi is chosen; otherwise it stays 0.
  e.Hi = Elegida(QStringLiteral("optHi"), 0) ? Numero(QStringLiteral("txtHi")) : 0;
  // No cladding named: no emissivity.
  if (!Texto(QStringLiteral("cboRev")).trimmed().isEmpty()) e.Epsilon = EpsilonPorNombre();
  // The chosen product's A and B coefficients feed the calculation.
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
  return e;
}

ResultadoFila frmCalculoB6::CalcularFilaEquipo(int fila) {
  if (Texto(QStringLiteral("cboAislamiento")).trimmed().isEmpty())
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un aislamiento"),
                                         QStringLiteral("cboAislamiento"),
                                         QStringLiteral("Faltan datos"));
  if (Elegida(QStringLiteral("optHi"), 0) && !(Numero(QStringLiteral("txtHi")) > 0))
    return ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar un Hi mayor que cero."),
                                         QStringLiteral("txtHi"), kTituloDatosNoValidos);
  // Only row 2, the user's losses, takes the percentage. Rows 0 and 1 pass 0.
  const double porcentaje = fila == 2 ? clc_.z : 0;
  const ResultadoCaida r = EjecutarFila<ResultadoCaida>(
      [&] { return CalcularCaidaB6(clc_, LeerEntrada(), fila, porcentaje, this); });
  // An engine failure also shows the invalid-temperature message before the failed result goes
  // back.
  if (r.Fallo == FalloFila::Motor)
    modNorvik::MostrarMensaje(kTextoTemperaturaNoValida, kBotonAceptar, kTituloErrorHe,
                              kIconoError);
  if (!r.Exito()) return r;
  // Only a successful row writes its label.
  EscribirEtiqueta(EtiquetaFila(fila), TextoCaidaB6(r.Caida));
  return {};
}
