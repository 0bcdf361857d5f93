/*
 * Shared pipe frame over FrmCalculo that owns the pipe engine clc_, which every derived window's
 * rows write into. It feeds the conductivity preview with the inner temperature and a provisional
 * surface temperature chosen by the window's configuration. It wires the chkCajeado option, which
 * enables its labels and makes its two boxes readable. It also reads the inputs common to all pipe
 * rows, copies the chosen product's catalogue coefficients, and exports the engine's losses
 * settings as a flat list.
 */
#include "pipes_steady/frm_calculo_tuberia.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "services/core/recomendacion.h"

double FrmCalculoTuberia::SuperficieProvisional() const {
  // The fallback surface temperature: always used by Fija, and by Ambiente when the ambient
  // temperature is 0.
  constexpr double kSuperficie = 60;  // ºC
  switch (Configuracion().Superficie) {
    case SuperficieVistaPrevia::Fija: break;
    case SuperficieVistaPrevia::Ambiente: {
      const double ta = Numero(QStringLiteral("txtTemperaturaA"));
      // For example, an ambient of 20 gives 20 and an ambient of 0 gives 60.
      return ta == 0 ? kSuperficie : ta;
    }
    // The ground temperature plus 2: a ground at 10 gives 12.
    case SuperficieVistaPrevia::Suelo: return Numero(QStringLiteral("txtTemperaturaST")) + 2;
  }
  return kSuperficie;
}

void FrmCalculoTuberia::VistaPreviaConductividad(const Producto& p) {
  // Both engine temperatures are set first because CalcularLambda works from what the engine
  // holds.
  clc_.TemperaturaI(Numero(QStringLiteral("txtTemperaturaI")));
  clc_.TemperaturaSE(SuperficieProvisional());
  clc_.CalcularLambda(p.A, p.B, false, this, !Configuracion().VistaPreviaMedia, true);
}

void FrmCalculoTuberia::ConectarComunes() {
  auto* casilla = qobject_cast<QAbstractButton*>(Control(QStringLiteral("chkCajeado")));
  if (!casilla) return;
  // Applied once with the current tick, so the labels and boxes match the option before any
  // toggle.
  AplicarCajeado(casilla->isChecked());
  connect(casilla, &QAbstractButton::toggled, this,
          [this](bool marcada) { AplicarCajeado(marcada); });
}

void FrmCalculoTuberia::AplicarCajeado(bool marcada) {
  for (const char* etiqueta : {"lblDE1", "lblDE2", "lblCC1", "lblCC2"})
    if (QWidget* w = Control(QLatin1String(etiqueta))) w->setEnabled(marcada);
  // Unchecked, the box data stay but cannot be read: white on white.
  for (const char* nombre : {"txtDiEq", "txtCondC"}) {
    auto* caja = qobject_cast<QLineEdit*>(Control(QLatin1String(nombre)));
    if (!caja) continue;
    // Unticked, the boxes become read-only and their text turns white; their contents are kept.
    caja->setReadOnly(!marcada);
    QPalette p = caja->palette();
    p.setColor(QPalette::Text, marcada ? QColor(Qt::black) : QColor(Qt::white));
    caja->setPalette(p);
  }
}

QStringList FrmCalculoTuberia::CajasQueCierra(const QWidget* boton) const {
  auto* casilla = qobject_cast<const QAbstractButton*>(boton);
  // The two boxes are listed only while the option is ticked; any other button, or the option
  // unticked, falls back to the frame's list.
  if (casilla && casilla == Control(QStringLiteral("chkCajeado")) && casilla->isChecked())
    return {QStringLiteral("txtDiEq"), QStringLiteral("txtCondC")};
  return FrmCalculo::CajasQueCierra(boton);
}

void FrmCalculoTuberia::BuscarRecomendadosVentana() {
  modNorvik::BuscarRecomendados(QStringLiteral("T"), Numero(QStringLiteral("txtTemperaturaI")),
                                TextoUnidad(), Numero(QStringLiteral("txtCalibre")));
}

void FrmCalculoTuberia::LeerEntrada(EntradaTuberia& e) const {
  e.Calibre = Numero(QStringLiteral("txtCalibre"));
  e.Unidad = TextoUnidad();
  e.Hi = Numero(QStringLiteral("txtHi"));
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaA = Numero(QStringLiteral("txtTemperaturaA"));
  // The first option of optSituacion means not exterior, while the first option of optOrientacion
  // means vertical.
  e.Exterior = !Elegida(QStringLiteral("optSituacion"), 0);
  e.Vertical = Elegida(QStringLiteral("optOrientacion"), 0);
  e.Velocidad = Numero(QStringLiteral("txtVelocidad"));
}

void FrmCalculoTuberia::CompletarCatalogo(EntradaTuberia& e, bool revestimientoPorPosicion) const {
  // The caller chooses whether the cladding's emissivity is looked up by its position in the list
  // or by its name.
  e.Epsilon = revestimientoPorPosicion ? EpsilonPorPosicion() : EpsilonPorNombre();
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
  e.EspesorMinimo = p.EspesorMinimo;
}

std::vector<double> FrmCalculoTuberia::PerdidasMotor() {
  // Thirteen values in a fixed order: the type, then z, Leq, Longitud and the nine fitting counts;
  // a value's position is its meaning.
  return {static_cast<double>(clc_.Tipo),
          clc_.z,
          clc_.Leq,
          clc_.Longitud,
          clc_.W1,
          clc_.W2,
          clc_.W3,
          clc_.B1W1,
          clc_.B1W2,
          clc_.B1W3,
          clc_.B2W1,
          clc_.B2W2,
          clc_.B2W3};
}
