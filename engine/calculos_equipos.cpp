/*
 * Keeps each Kelvin twin, Cr and De in step with the value they derive from, then works a flat
 * face's outer coefficient and the insulation's conductivity from them. CalcularHe and
 * ConveccionPlana read the Kelvin twins, so temperatures must go through their setters before
 * either runs. Limpiar resets everything for the next calculation.
 */
#include "engine/calculos_equipos.h"

#include <cmath>

#include "services/core/error_ejecucion.h"

using namespace Comprobado;

void CalculosEquipos::TemperaturaA(double v) {
  temperaturaA_ = v;
  TemperaturaAKelvin = v + kKelvin;
}

void CalculosEquipos::TemperaturaSE(double v) {
  temperaturaSE_ = v;
  TemperaturaSEKelvin = v + kKelvin;
}

void CalculosEquipos::TemperaturaI(double v) {
  temperaturaI_ = v;
  TemperaturaIKelvin = v + kKelvin;
}

void CalculosEquipos::TemperaturaD(double v) {
  temperaturaD_ = v;
  TemperaturaDKelvin = v + kKelvin;
}

void CalculosEquipos::Epsilon(double v) {
  epsilon_ = v;
  Cr = v * kStefanBoltzmann;
}

void CalculosEquipos::Espesor(double v) {
  espesor_ = v;
  De = 2 * v + di_;
}

void CalculosEquipos::Di(double v) {
  di_ = v;
  De = 2 * espesor_ + v;
}

double CalculosEquipos::CalcularHe() {
  // Worked again from epsilon_ because a window may have written Cr directly since Epsilon was
  // last set.
  Cr = epsilon_ * kStefanBoltzmann;
  // The radiation term cannot take equal temperatures.
  if (temperaturaSE_ == temperaturaA_) {
    // The hotter side decides: with TA = TSE = 20 and TI = 80 the surface becomes 21; with TI = 5
    // the ambient becomes 21.
    if (temperaturaI_ > temperaturaA_) {
      TemperaturaSE(temperaturaSE_ + 1);
    } else {
      TemperaturaA(temperaturaA_ + 1);
    }
  }
  const double hr = CoeficienteRadiacion(Cr, TemperaturaSEKelvin, TemperaturaAKelvin);
  const double hcv = ConveccionPlana(Altura, Orientacion == 1 ? kParVertical : kParHorizontal);
  return Finito(hr + hcv);
}

double CalculosEquipos::ConveccionPlana(double L, ParConveccion par) const {
  if (Situacion != 0) {
    const double v = Velocidad;
    // Example: v = 2 m/s, L = 5 m gives v·L = 10 > 8, so 5.76·(16/5)^(1/5).
    if (v * L > 8) return 5.76 * Potencia(Dividir(CuartaPotencia(v), L), 1.0 / 5);
    return 3.96 * Raiz(Dividir(v, L));
  }
  // Signed, so a surface colder than the air gives L³·d ≤ 10 and takes the laminar form.
  const double d = TemperaturaSEKelvin - TemperaturaAKelvin;
  if (Cubo(L) * d > 10) return par.kt * Potencia(std::abs(d), 1.0 / 3);
  return par.kl * RaizCuarta(std::abs(Dividir(d, L)));
}

void CalculosEquipos::CalcularLambda(double A, double B, bool ConAjuste, EtiquetaLanda* pForm,
                                     bool TempLambdaSE) {
  // The mean face temperature in kelvin, as Conductividad::Ley expects.
  const double tm = (temperaturaSE_ + temperaturaI_) / 2 + kKelvin;
  Lambda = Conductividad::Ley(A, B, tm);
  if (pForm) {
    pForm->EscribirLanda(Conductividad::Texto(Lambda, temperaturaSE_, temperaturaI_, TempLambdaSE));
  }
  if (ConAjuste) Lambda = Finito(Conductividad::ConAjuste(Lambda, temperaturaI_));
}

double CalculosEquipos::CalcularLanda2(double A, double B, double TempI, double TempSE,
                                       bool Real) const {
  const double tm = (TempI + TempSE) / 2 + kKelvin;
  // The products' law; below absolute zero it takes the magnitude of Tm and
  // gives the result Tm's sign.
  double lambda = tm < 0 ? -Conductividad::Ley(A, B, -tm) : Conductividad::Ley(A, B, tm);
  if (Real) lambda = Conductividad::ConAjuste(lambda, TempI);
  return Finito(lambda);
}

void CalculosEquipos::Limpiar(bool Perdidas) {
  Altura = 0;
  B = 0;
  Ca = 0;
  Cb = 0;
  Cr = 0;
  De = 0;
  // Espesor(0) must follow Di(0): Di(0) alone leaves De = 2 × the old thickness, and only
  // Espesor(0) then brings it to 0.
  Di(0);
  Epsilon(0);
  Espesor(0);
  Estricto.clear();
  He = 0;
  Hi = 0;
  Lado1 = 0;
  Lado2 = 0;
  Lambda = 0;
  Leq = 0;
  Orientacion = -1;
  Situacion = -1;
  TemperaturaA(0);
  TemperaturaD(0);
  TemperaturaI(0);
  TemperaturaSE(0);
  Tipo = -1;
  Velocidad = 0;
  W = 0;
  if (Perdidas) z = 0;
}
