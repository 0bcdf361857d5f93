#include "equipment_transient/vasija.h"

#include <cmath>

#include "engine/motor_comun.h"
#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"

using namespace Comprobado;

namespace {

constexpr double kStefanBoltzmann = 5.67e-8;
constexpr double kVientoMinimo = 2;         // m/s, outdoors
constexpr double kVientoMinimoCarga = 2.5;  // m/s, as the windows load the engine

const QString kCilindro = QStringLiteral("Cilindro");
const QString kHorizontal = QStringLiteral("Horizontal");
const QString kVertical = QStringLiteral("Vertical");

// Forced convection outdoors, free convection indoors.
double Conveccion(CalculosEquipos& clc, double L, double dT, ParConveccion par) {
  if (clc.Situacion != 0) {
    if (clc.Velocidad < kVientoMinimo) clc.Velocidad = kVientoMinimo;
    const double v = clc.Velocidad;
    if (L * v > 8) return 5.76 * Potencia(Dividir(CuartaPotencia(v), L), 1.0 / 5);
    return 3.96 * Raiz(Dividir(v, L));
  }
  // The signed difference: a surface colder than the air always takes the laminar form.
  const double x = Cubo(L) * dT;
  if (x > 10) return par.kt * Potencia(std::fabs(dT), 1.0 / 3);
  return par.kl * RaizCuarta(Dividir(std::fabs(dT), L));
}

// The convection of a vertical and of a horizontal face of the same length L:
// indoors both take the same power of the difference, outdoors both the same
// wind, so one power serves the two.
struct ConveccionCaras {
  double vertical, horizontal;
};

ConveccionCaras ConveccionDeCaras(CalculosEquipos& clc, double L, double dT) {
  if (clc.Situacion != 0) {
    const double h = Conveccion(clc, L, dT, kParVertical);
    return {h, h};
  }
  if (Cubo(L) * dT > 10) {
    const double p = Potencia(std::fabs(dT), 1.0 / 3);
    return {kParVertical.kt * p, kParHorizontal.kt * p};
  }
  const double r = RaizCuarta(Dividir(std::fabs(dT), L));
  return {kParVertical.kl * r, kParHorizontal.kl * r};
}

double DiferenciaSuperficie(const CalculosEquipos& clc) {
  return clc.TemperaturaSEKelvin - clc.TemperaturaAKelvin;
}

}  // namespace

double Vasija::Volumen() const {
  switch (forma) {
    case Forma::Prisma: return Lado1 * Lado2 * Altura;
    case Forma::Cilindro: return kPi * Diametro * Diametro / 4 * Altura;
    case Forma::Esfera: return kPi * Cubo(Diametro) / 6;
  }
  return 0;
}

std::optional<double> RadiacionVasija(CalculosEquipos& clc) {
  clc.Cr = clc.Epsilon() * kStefanBoltzmann;
  const double dT = DiferenciaSuperficie(clc);
  if (dT == 0) return std::nullopt;
  return CoeficienteRadiacion(clc.Cr, clc.TemperaturaSEKelvin, clc.TemperaturaAKelvin);
}

double ConveccionVasija(CalculosEquipos& clc, double L, ParConveccion par) {
  return Conveccion(clc, L, DiferenciaSuperficie(clc), par);
}

std::optional<double> HePrisma(CalculosEquipos& clc, const Vasija& v, double* area) {
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  const double H = v.Altura;
  // The horizontal faces take the height as their length too.
  const ConveccionCaras h = ConveccionDeCaras(clc, H, DiferenciaSuperficie(clc));
  const double S = 2 * (H * v.Lado1 + H * v.Lado2);
  const double At = v.Lado1 * v.Lado2;
  // Base on the floor: only the top face is exposed.
  const double caras = v.BaseApoyada() ? 1 : 2;
  const double total = S + caras * At;
  const double hc = h.vertical * Dividir(S, total) + h.horizontal * Dividir(caras * At, total);
  if (area) *area = AreaPrisma(v, clc.Espesor());
  return *hr + hc;
}

std::optional<double> HeCilindro(CalculosEquipos& clc, const Vasija& v) {
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  return *hr + ConveccionVasija(clc, v.Altura, v.Vertical ? kParVertical : kParHorizontal);
}

std::optional<double> HeEsfera(CalculosEquipos& clc, const Vasija& v) {
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  if (clc.Situacion != 0) return *hr + ConveccionVasija(clc, v.Diametro, kParVertical);
  // Indoors a sphere has one form, whatever its size.
  return *hr + 1.74 * Potencia(std::fabs(DiferenciaSuperficie(clc)), 1.0 / 3);
}

double AreaPrisma(const Vasija& v, double e) {
  const double S = 2 * (v.Altura * v.Lado1 + v.Altura * v.Lado2);
  const double At = v.Lado1 * v.Lado2;
  // The thickness counts only through these terms; no other correction is made.
  return v.BaseApoyada() ? S + At + 20 * e : S + 2 * At + 24 * e;
}

double AreaVasija(const Vasija& v, double e) {
  switch (v.forma) {
    case Forma::Prisma: return AreaPrisma(v, e);
    case Forma::Cilindro: return AreaCilindro(v, v.Diametro + 2 * e);
    case Forma::Esfera: {
      const double Ds = v.Diametro + 2 * e;
      return kPi * Ds * Ds;
    }
  }
  return 0;
}

double AreaCilindro(const Vasija& v, double De) {
  const double extremo = kPi * De * De / 4;
  const double lado = kPi * De * v.Altura;
  return v.BaseApoyada() ? extremo + lado : lado + 2 * extremo;
}

// ---------------------------------------------------------------------------

ReglaBase AlCambiarBase(bool marcada, const QString& textoForma, const QString& textoOrientacion,
                        const QString& textoTemperatura) {
  if (textoOrientacion != kVertical) {
    if (textoForma == kCilindro && marcada)
      return {false, QStringLiteral("Los cilindros horizontales siempre son aéreos.")};
    return {marcada, {}};
  }
  if (!marcada && !textoTemperatura.trimmed().isEmpty() &&
      modFunciones::ValorDoble(textoTemperatura, 0) < 40)
    return {true, QStringLiteral(
                      "A temperaturas de fluido menores de 40º C la base debe estar apoyada en el "
                      "suelo")};
  return {marcada, {}};
}

ReglaBase AlCambiarOrientacion(bool marcada, const QString& textoForma,
                               const QString& textoOrientacion) {
  if (textoOrientacion == kHorizontal && textoForma == kCilindro) return {false, {}};
  return {marcada, {}};
}

ReglaBase AlSalirDeTemperatura(bool marcada, const QString& textoTemperatura) {
  if (modFunciones::ValorDoble(textoTemperatura, 0) < 40) return {true, {}};
  return {marcada, {}};
}

std::optional<double> HeVasija(CalculosEquipos& clc, const Vasija& v, double* area) {
  switch (v.forma) {
    case Forma::Prisma: return HePrisma(clc, v, area);
    case Forma::Cilindro: return HeCilindro(clc, v);
    case Forma::Esfera: return HeEsfera(clc, v);
  }
  return std::nullopt;
}

void CargarMotorVasija(CalculosEquipos& clc, const EntradaVasija& e) {
  clc.TemperaturaI(e.TemperaturaI);
  clc.TemperaturaA(e.TemperaturaA);
  clc.Velocidad = e.Velocidad > kVientoMinimoCarga ? e.Velocidad : kVientoMinimoCarga;
  clc.Espesor(e.Espesor / 1000);
  clc.Situacion = e.Exterior ? 1 : 0;
  const Vasija& v = e.vasija;
  switch (v.forma) {
    case Forma::Prisma:
      clc.Altura = v.Altura;
      clc.Lado1 = v.Lado1;
      clc.Lado2 = v.Lado2;
      break;
    case Forma::Cilindro:
      clc.Orientacion = v.Vertical ? 1 : 0;
      clc.Altura = v.Altura;
      clc.Di(v.Diametro);
      break;
    case Forma::Esfera: break;  // its diameter stays with the vessel
  }
  clc.Epsilon(e.Epsilon);
  clc.Hi = e.Hi;
  clc.TemperaturaSE(kSuperficieInicialVasija);
}

double SaltoCoeficienteVasija(const CalculosEquipos& clc, const Vasija& v) {
  const double h3 = v.Altura * v.Altura * v.Altura;
  if (clc.Situacion != 0 || v.forma == Forma::Esfera || h3 == 0 || !std::isfinite(h3))
    return std::nan("");
  return clc.TemperaturaA() + 10 / h3;
}
