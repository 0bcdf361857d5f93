#include "pipes_transient/frm_calculo_enterrada.h"

#include <QAbstractButton>
#include <QLineEdit>

FrmCalculoEnterrada::FrmCalculoEnterrada(ConfiguracionVentana config, bool vistaPreviaMedia,
                                         QWidget* parent)
    : FrmCalculoTuberia(std::move(config), parent), vistaPreviaMedia_(vistaPreviaMedia) {}

void FrmCalculoEnterrada::LeerEntradaEnterrada(EntradaEnterrada& e) const {
  e.Calibre = Numero(QStringLiteral("txtCalibre"));
  e.Unidad = TextoUnidad();
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaST = Numero(QStringLiteral("txtTemperaturaST"));
  e.Conductividad = Numero(QStringLiteral("txtConductividad"));
  e.Profundidad = Numero(QStringLiteral("txtProfundidad"));
  auto* caja = qobject_cast<QAbstractButton*>(Control(QStringLiteral("chkCajeado")));
  e.Cajeado = caja && caja->isChecked();
  e.DiEq = Numero(QStringLiteral("txtDiEq"));
  e.CondC = Numero(QStringLiteral("txtCondC"));
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
}

void FrmCalculoEnterrada::ConectarPropios() {
  auto* casilla = qobject_cast<QAbstractButton*>(Control(QStringLiteral("chkCajeado")));
  if (!casilla) return;
  AplicarCajeado(casilla->isChecked());
  connect(casilla, &QAbstractButton::toggled, this,
          [this](bool marcada) { AplicarCajeado(marcada); });
}

void FrmCalculoEnterrada::AplicarCajeado(bool marcada) {
  for (const char* etiqueta : {"lblDE1", "lblDE2", "lblCC1", "lblCC2"})
    if (QWidget* w = Control(QLatin1String(etiqueta))) w->setEnabled(marcada);
  // Unticked, the box data stay but cannot be read: white on white.
  for (const char* nombre : {"txtDiEq", "txtCondC"}) {
    auto* caja = qobject_cast<QLineEdit*>(Control(QLatin1String(nombre)));
    if (!caja) continue;
    caja->setReadOnly(!marcada);
    QPalette p = caja->palette();
    p.setColor(QPalette::Text, marcada ? QColor(Qt::black) : QColor(Qt::white));
    caja->setPalette(p);
  }
}

void FrmCalculoEnterrada::VistaPreviaConductividad(const Producto& p) {
  clc_.TemperaturaI(Numero(QStringLiteral("txtTemperaturaI")));
  clc_.TemperaturaSE(Numero(QStringLiteral("txtTemperaturaST")) + 2);
  clc_.CalcularLambda(p.A, p.B, false, this, !vistaPreviaMedia_, true);
}

void FrmCalculoEnterrada::AlSalirDeCaja(const QString& nombre) {
  // The preview follows the soil temperature.
  if (nombre == QLatin1String("txtTemperaturaST")) AlElegirProducto();
}
