/*
 * Holds the settings and input reading shared by the buried-pipe windows A11 and A12. Each
 * window's Configuracion starts from ConfiguracionEnterrada, and the reading runs inside each
 * row's calculation.
 */
#include "pipes_transient/frm_calculo_enterrada.h"

#include <QAbstractButton>

ConfiguracionVentana FrmCalculoEnterrada::ConfiguracionEnterrada() {
  ConfiguracionVentana c;
  c.TituloAviso = kTituloDatosNoValidos;
  c.ObviarHiAlCargar = false;
  c.PrimerProductoAlCargar = true;
  c.Superficie = SuperficieVistaPrevia::Suelo;
  c.RefrescarVistaAlSalir = {QStringLiteral("txtTemperaturaST")};
  c.Unidad = AyudaUnidad::Ninguna;
  return c;
}

void FrmCalculoEnterrada::LeerEntradaEnterrada(EntradaEnterrada& e) const {
  e.Calibre = Numero(QStringLiteral("txtCalibre"));
  e.Unidad = TextoUnidad();
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaST = Numero(QStringLiteral("txtTemperaturaST"));
  e.Conductividad = Numero(QStringLiteral("txtConductividad"));
  e.Profundidad = Numero(QStringLiteral("txtProfundidad"));
  // A missing chkCajeado, or one that is not a button, reads as not boxed.
  auto* caja = qobject_cast<QAbstractButton*>(Control(QStringLiteral("chkCajeado")));
  e.Cajeado = caja && caja->isChecked();
  e.DiEq = Numero(QStringLiteral("txtDiEq"));
  e.CondC = Numero(QStringLiteral("txtCondC"));
  // Only the chosen product's A and B coefficients are carried in the input.
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
}
