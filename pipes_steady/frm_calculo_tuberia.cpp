#include "pipes_steady/frm_calculo_tuberia.h"

#include "services/core/recomendacion.h"

void FrmCalculoTuberia::VistaPreviaConductividad(const Producto& p) {
  clc_.TemperaturaI(Numero(QStringLiteral("txtTemperaturaI")));
  clc_.TemperaturaSE(60);
  clc_.CalcularLambda(p.A, p.B, false, this, true, true);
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
  e.Exterior = !Elegida(QStringLiteral("optSituacion"), 0);
  e.Vertical = Elegida(QStringLiteral("optOrientacion"), 0);
  e.Velocidad = Numero(QStringLiteral("txtVelocidad"));
}

void FrmCalculoTuberia::CompletarCatalogo(EntradaTuberia& e, bool revestimientoPorPosicion) const {
  e.Epsilon = revestimientoPorPosicion ? EpsilonPorPosicion() : EpsilonPorNombre();
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
  e.EspesorMinimo = p.EspesorMinimo;
}

std::vector<double> FrmCalculoTuberia::PerdidasMotor() {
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
