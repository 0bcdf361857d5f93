/*
 * Works out the heat lost per metre by one insulated pipe row. Row 2 first checks the user's loss
 * definitions and stops early when there are none. The engine is then loaded in metres and the
 * conductivity worked out once for a 60 ºC surface. AsentarSuperficieTuberia then settles the
 * surface temperature and the flow, and row 2 scales that flow by the user's loss factor.
 */
#include "pipes_steady/calculo_a4.h"

#include "pipes_steady/perdidas_usuario.h"
#include "services/core/formato.h"

namespace {

constexpr double kSuperficieInicial = 60;  // ºC

}  // namespace

QString TextoPerdidasA4(double ql) {
  return Formato(ql, QStringLiteral("###,##0")) + QStringLiteral(" W/m ");
}

ResultadoPerdidas CalcularPerdidasA4(CalculosTuberias& clc, const EntradaA4& e, int fila,
                                     EtiquetaLanda* landa) {
  ResultadoPerdidas r;
  const bool usuario = fila == 2;
  if (usuario) {
    const ResultadoFila comprobada = ComprobarPerdidasUsuario(clc);
    if (!comprobada.Exito()) {
      static_cast<ResultadoFila&>(r) = comprobada;
      return r;
    }
    // This case is not a failure: the row returns with its flag set and no flow.
    if (!HayPerdidasUsuario(clc)) {
      r.SinPerdidasDefinidas = true;
      return r;
    }
  }
  try {
    CargarTuberiaEnMetros(clc, e, e.Espesor);
    clc.Epsilon(e.Epsilon);
    clc.Hi = e.Hi;
    clc.TemperaturaSE(kSuperficieInicial);
    // Before the product: a pipe of no size has none recommended.
    if (clc.De == 0 || clc.Di() == 0) {
      static_cast<ResultadoFila&>(r) = ResultadoFila::DatosNoValidos(
          QStringLiteral("Diámetro no válido."), QStringLiteral("txtCalibre"),
          QStringLiteral("Faltan valores"));
      return r;
    }
    // The allowance applies to row 1, and to row 2 only when the engine's Tipo is 3.
    const bool ajuste = fila == 1 || (usuario && clc.Tipo == 3);
    // Worked out once, for the surface at 60 ºC.
    clc.CalcularLambda(e.A, e.B, ajuste, landa, true, landa != nullptr);

    const ResultadoFila asentada = AsentarSuperficieTuberia(
        clc, e, kToleranciaA4, kMaxPasadasA4, [] {}, r.Pasadas);
    if (!asentada.Exito()) {
      static_cast<ResultadoFila&>(r) = asentada;
      return r;
    }
    double ql = Comprobado::Finito(clc.Ql);
    // Only row 2 multiplies by the user's factor, and it is checked for finiteness again after the
    // product.
    if (usuario) ql = Comprobado::Finito(ql * FactorPerdidasUsuario(clc, true));
    r.Ql = ql;
    r.TemperaturaSuperficie = clc.TemperaturaSE();
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
