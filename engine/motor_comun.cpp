#include "engine/motor_comun.h"

#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

namespace {
std::function<void()>& PunteroNormal() {
  static std::function<void()> restaurar;
  return restaurar;
}
}  // namespace

void InstalarPunteroNormal(std::function<void()> restaurar) {
  PunteroNormal() = std::move(restaurar);
}

void RestaurarPunteroNormal() {
  if (PunteroNormal()) PunteroNormal()();
}

namespace Conductividad {

double Ley(double A, double B, double Tm) {
  // The power 0.81 is taken first, as the law is written, so that a negative Tm
  // raises 5 even where its cube would also overflow.
  const double potencia = Comprobado::Potencia(Tm, 0.81);
  return Comprobado::Finito((A * potencia + B * Comprobado::Cubo(Tm)) / 1000);
}

QString Texto(double lambda, double temperaturaSE, double temperaturaI, bool TempLambdaSE) {
  QString texto = QStringLiteral(" = ") + Formato(lambda, QStringLiteral("#0.##0")) +
                  QStringLiteral(" W/(m·K)");
  if (TempLambdaSE) {
    texto += QStringLiteral(" para ") + Formato(temperaturaSE, QStringLiteral("##0.0")) +
             QStringLiteral(" ºC en la superficie exterior");
  } else {
    texto += QStringLiteral(" para una Tª media de ") +
             Formato((temperaturaSE + temperaturaI) / 2, QStringLiteral("##0.#0")) +
             QStringLiteral("ºC");
  }
  return texto;
}

}  // namespace Conductividad
