/*
 * Holds what the B7 and B8 windows share. Each layout built gets a new ControlesForma with the
 * base rules off. ComprobarFila runs the insulation and inner-coefficient checks before a row.
 * LeerEntradaVasija fills the common vessel inputs, which the derived windows then extend with
 * their own fields.
 */
#include "equipment_transient/frm_calculo_vasija.h"

#include "equipment_transient/comprobaciones_b7_b8.h"

namespace {
OpcionesEquipo OpcionesVasija() {
  OpcionesEquipo o;
  o.ComprobarHiAlCalcular = true;
  o.FilaDelUsuario = true;
  return o;
}
}  // namespace

FrmCalculoVasija::FrmCalculoVasija(ConfiguracionVentana config, QWidget* parent)
    : FrmCalculoEquipo(std::move(config), OpcionesVasija(), parent) {}

void FrmCalculoVasija::ConectarEquipo() {
  // The layout is rebuilt at each load: the shape part goes with the old one.
  delete forma_;
  OpcionesForma o;
  // With the rules off, the base box and orientation list get no handlers.
  o.ReglasBase = false;
  forma_ = new ControlesForma(this, o);
}

ResultadoFila FrmCalculoVasija::ComprobarFila() const {
  return ComprobarFilaVasija(!Texto(QStringLiteral("cboAislamiento")).trimmed().isEmpty(),
                             Elegida(QStringLiteral("optHi"), 0), Numero(QStringLiteral("txtHi")));
}

void FrmCalculoVasija::LeerEntradaVasija(EntradaVasija& e) const {
  e.vasija = forma_ ? forma_->LeerVasija() : Vasija{};
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaA = Numero(QStringLiteral("txtTemperaturaA"));
  e.Densidad = Numero(QStringLiteral("txtDensidad"));
  e.Calor = Numero(QStringLiteral("txtCalor"));
  e.Exterior = !Elegida(QStringLiteral("optSituacion"), 0);
  e.Velocidad = Numero(QStringLiteral("txtVelocidad"));
  // The coefficient is kept only with the first option of optHi chosen; otherwise it is 0.
  e.Hi = Elegida(QStringLiteral("optHi"), 0) ? Numero(QStringLiteral("txtHi")) : 0;
  // No cladding named: no emissivity.
  if (!Texto(QStringLiteral("cboRev")).trimmed().isEmpty()) e.Epsilon = EpsilonPorNombre();
  // The chosen product's A and B coefficients go into the input.
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
}
