#include "engine/calculos_tuberias.h"

#include <cmath>

#include "services/core/error_ejecucion.h"
#include "services/core/mensajes.h"

using namespace Comprobado;

void CalculosTuberias::TemperaturaA(double v) {
  temperaturaA_ = v;
  TemperaturaAKelvin = v + kKelvin;
}

void CalculosTuberias::TemperaturaSE(double v) {
  temperaturaSE_ = v;
  TemperaturaSEKelvin = v + kKelvin;
}

void CalculosTuberias::TemperaturaI(double v) {
  temperaturaI_ = v;
  TemperaturaIKelvin = v + kKelvin;
  TemperaturaM = (temperaturaF_ + v) / 2;
}

void CalculosTuberias::TemperaturaF(double v) {
  temperaturaF_ = v;
  TemperaturaFKelvin = v + kKelvin;
  TemperaturaM = (v + temperaturaI_) / 2;
}

void CalculosTuberias::TemperaturaD(double v) {
  temperaturaD_ = v;
  TemperaturaDKelvin = v + kKelvin;
}

void CalculosTuberias::Epsilon(double v) {
  epsilon_ = v;
  Cr = v * kStefanBoltzmann;
}

void CalculosTuberias::Espesor(double v) {
  espesor_ = v;
  De = 2 * v + di_;
  Espesormm = v * 1000;
  Demm = 2 * v * 1000 + di_ * 1000;
}

void CalculosTuberias::Di(double v) {
  di_ = v;
  De = 2 * espesor_ + v;
  Dimm = v * 1000;
  Demm = Dimm + 2 * espesor_ * 1000;
}

double CalculosTuberias::CalcularHe(bool Metros) {
  try {
    const double tse = TemperaturaSEKelvin;
    const double ta = TemperaturaAKelvin;
    const double hr = CoeficienteRadiacion(Cr, tse, ta);

    // Both branches take the outer diameter in metres.
    const double d = Metros ? De : De / 1000;
    double hcv;
    if (Situacion != 0) {
      const double v = Velocidad;
      if (v * d > 1e-3 * 8.55) {
        hcv = Dividir(8.9 * Potencia(v, 0.9), Potencia(d, 0.1));
      } else {
        // Left to right, as written, so that the error raised is the formula's first.
        const double calma = Dividir(8.1e-3, d);
        hcv = calma + 3.14 * Raiz(Dividir(v, d));
      }
    } else {
      // Unlike a flat surface's (CalculosEquipos::ConveccionPlana), a pipe's
      // form goes by the unsigned difference, and a pipe of no diameter takes
      // the turbulent one.
      const ParConveccion par = Orientacion == 1 ? kParVertical : kParHorizontal;
      const double dt = std::abs(temperaturaSE_ - temperaturaA_);
      const bool laminar = d > 0 && dt * Cubo(d) <= 10;
      if (laminar) {
        // dt / d taken straight from De, in whichever unit it is held.
        const double cociente = Metros ? Dividir(dt, De) : Dividir(dt * 1000, De);
        hcv = par.kl * RaizCuarta(cociente);
      } else {
        hcv = par.kt * Potencia(dt, 1.0 / 3);
      }
    }
    return Finito(hr + hcv);
  } catch (const ErrorEjecucion& e) {
    RestaurarPunteroNormal();
    modNorvik::MostrarError(QStringLiteral("Error durante el cálculo:   ") + QChar(13) +
                            e.Descripcion);
    return -1;
  }
}

// The valve coefficients are those of a diameter in metres.
double CalculosTuberias::LeqV1(bool Metros) const {
  const double d = Metros ? di_ : di_ / 1000;
  const double t = temperaturaI_;
  if (Situacion != 0) return Finito(d * (5 + t / 20) + 11 * t / 600 + 36.5 / 3);
  return Finito(d * (2.5 - t / 60) + 1.05 * t / 30 + 7.25 / 3);
}

double CalculosTuberias::LeqV2(bool Metros) const {
  const double d = Metros ? di_ : di_ / 1000;
  const double t = temperaturaI_;
  if (Situacion != 0) return Finito(d * (5.0 / 6 + t / 60) + t / 200 + 5.25);
  return Finito(0.025 * t * d + 0.0075 * t + 2);
}

double CalculosTuberias::LeqV3(bool Metros) const {
  const double d = Metros ? di_ : di_ / 1000;
  const double t = temperaturaI_;
  if (Situacion != 0) return Finito(d * (70.0 / 24 + t / 120) + 5 * t / 1200 + 89.0 / 24);
  return Finito(d * (t / 60 - 1 / 2.4) + 0.8 * t / 120 + 41.0 / 24);
}

double CalculosTuberias::LeqVDI2055(bool Metros) const {
  const double l1 = LeqV1(Metros);
  const double l2 = LeqV2(Metros);
  const double l3 = LeqV3(Metros);
  // A flange not insulated counts a third of a valve of its group; one in a
  // box counts a metre.
  return Finito(W1 * l1 + W2 * l2 + W3 * l3 + B1W1 * l1 / 3 + B2W1 + B1W2 * l2 / 3 + B2W2 +
                B1W3 * l3 / 3 + B2W3);
}

void CalculosTuberias::CalcularLambda(double A, double B, bool Real, EtiquetaLanda* pForm,
                                      bool TempLambdaSE, bool PintarLambda) {
  const double tm = (temperaturaSE_ + temperaturaI_) / 2 + kKelvin;
  Lambda = Conductividad::Ley(A, B, tm);
  if (PintarLambda && pForm) {
    pForm->EscribirLanda(Conductividad::Texto(Lambda, temperaturaSE_, temperaturaI_, TempLambdaSE));
  }
  // The label shows the conductivity before the allowance.
  if (Real) Lambda = Finito(Conductividad::ConAjuste(Lambda, temperaturaI_));
}

double CalculosTuberias::CalcularQl(bool Metros) const {
  const double dt = temperaturaI_ - temperaturaA_;
  // In millimetres the film terms come out a thousandth of their value in
  // metres; scaling the insulation term alike keeps the three in one unit.
  const double escala = Metros ? 1 : 1e3;
  const double rins = ResistenciaCapaCilindrica(De, di_, escala * Lambda);
  return Dividir(dt, ResistenciaSerieTuberia(Hi, di_, rins, He, De));
}

double CalculosTuberias::TemperaturaSuperficieDeFlujo() const {
  return temperaturaA_ + Ql / (He * kPi * De);
}

double CalculosTuberias::CalcularSusp() const {
  if (Situacion == 0) return 0.15;
  return Velocidad > 2 ? 0.25 : 0.20;
}

void CalculosTuberias::Limpiar(bool LimpiarPerdidas) {
  if (LimpiarPerdidas) {
    B1W1 = B1W2 = B1W3 = 0;
    B2W1 = B2W2 = B2W3 = 0;
    Leq = 0;
    Tipo = -1;
    W1 = W2 = W3 = 0;
    z = 0;
  }
  Calor = 0;
  Cr = 0;
  De = 0;
  Demm = 0;
  Densidad = 0;
  Di(0);
  Dimm = 0;
  Espesor(0);
  Espesormm = 0;
  Estricto.clear();
  He = 0;
  Hi = 0;
  Lambda = 0;
  Orientacion = -1;
  Ql = 0;
  Situacion = -1;
  Susp = 0;
  TemperaturaA(0);
  TemperaturaD(0);
  TemperaturaF(0);
  TemperaturaI(0);
  TemperaturaM = 0;
  TemperaturaSE(0);
  Tiempo = 0;
  Ul = 0;
  Velocidad = 0;
  // Epsilon and Longitud survive: windows set Epsilon again, Longitud is the user's.
}
