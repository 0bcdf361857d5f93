/*
 * Works out a vessel's fluid volume, its outer surface coefficient and its insulated exchange
 * area, and decides how the base box reacts to changes in shape, orientation and fluid
 * temperature. CargarMotorVasija has to run first, since the coefficient routines read the
 * temperatures, situation, wind and sizes it loads into the engine. HeVasija picks HePrisma,
 * HeCilindro or HeEsfera by shape. Each of these starts with RadiacionVasija, so every coefficient
 * writes Cr and fails together when the surface equals the ambient temperature. PolinomioArea
 * restates AreaVasija as coefficients in the thickness, and its constant term comes from
 * AreaVasija at zero thickness.
 */
#include "equipment_transient/vasija.h"

#include <cmath>

#include "engine/motor_comun.h"
#include "services/core/error_ejecucion.h"
#include "services/core/numeros.h"

using namespace Comprobado;

namespace {

constexpr double kVientoMinimoCarga = 2.5;  // m/s, as the windows load the engine

const QString kCilindro = QStringLiteral("Cilindro");
const QString kHorizontal = QStringLiteral("Horizontal");
const QString kVertical = QStringLiteral("Vertical");

double DiferenciaSuperficie(const CalculosEquipos& clc) {
  return clc.TemperaturaSEKelvin - clc.TemperaturaAKelvin;
}

}  // namespace

// For example, a cylinder of diameter 2 m and height 3 m gives π·4/4·3 = 3π m³. A Forma value
// outside the three enumerators falls past the switch and gives 0.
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
  // The check is exact equality of the Kelvin temperatures, so any nonzero difference, however
  // small, goes on to the coefficient.
  if (dT == 0) return std::nullopt;
  return CoeficienteRadiacion(clc.Cr, clc.TemperaturaSEKelvin, clc.TemperaturaAKelvin);
}

std::optional<double> HePrisma(CalculosEquipos& clc, const Vasija& v, double* area) {
  // When radiation fails, the function returns before *area is written, so the caller's area keeps
  // its previous value.
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  const double H = v.Altura;
  // The horizontal faces take the height as their length too.
  const double hv = clc.ConveccionPlana(H, kParVertical);
  const double hh = clc.ConveccionPlana(H, kParHorizontal);
  const double S = 2 * (H * v.Lado1 + H * v.Lado2);
  const double At = v.Lado1 * v.Lado2;
  // Base on the floor: only the top face is exposed.
  const double caras = v.BaseApoyada() ? 1 : 2;
  const double total = S + caras * At;
  // Convection is weighted by the share of exposed area. With Lado1 1, Lado2 2 and height 3, S is
  // 18 and At is 2. With the base on the floor the total is 20, so hc = 0.9·hv + 0.1·hh.
  const double hc = hv * Dividir(S, total) + hh * Dividir(caras * At, total);
  if (area) *area = AreaPrisma(v, clc.Espesor());
  return *hr + hc;
}

// Unlike HePrisma, this gives no area, so HeVasija leaves *area untouched for cylinders and
// spheres.
std::optional<double> HeCilindro(CalculosEquipos& clc, const Vasija& v) {
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  return *hr + clc.ConveccionPlana(v.Altura, v.Vertical ? kParVertical : kParHorizontal);
}

std::optional<double> HeEsfera(CalculosEquipos& clc, const Vasija& v) {
  const std::optional<double> hr = RadiacionVasija(clc);
  if (!hr) return std::nullopt;
  // Outdoors (Situacion not 0), the sphere uses the flat law with its own diameter as the length
  // and the vertical pair.
  if (clc.Situacion != 0) return *hr + clc.ConveccionPlana(v.Diametro, kParVertical);
  // Indoors a sphere has one form, whatever its size.
  return *hr + kParVertical.kt * Potencia(std::fabs(DiferenciaSuperficie(clc)), 1.0 / 3);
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
    // The outer diameter grows by the insulation on both sides. For example, D 1 m with e 0.05 m
    // gives De 1.1 m.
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

AreaPolinomica PolinomioArea(const Vasija& v) {
  const double a0 = AreaVasija(v, 0);
  switch (v.forma) {
    case Forma::Prisma: return {0, v.BaseApoyada() ? 20.0 : 24.0, a0};
    case Forma::Cilindro: {
      // π(D + 2e)²/4 for each end and π(D + 2e)·H for the side.
      const double extremos = v.BaseApoyada() ? 1 : 2;
      // Multiplied out, a cylinder with D 1, H 2 and its base on the floor gives {π, 5π, 2.25π}.
      // At e = 0.05 this is 2.5025π, the same as AreaCilindro with De 1.1: 0.3025π + 2.2π.
      return {extremos * kPi, extremos * kPi * v.Diametro + 2 * kPi * v.Altura, a0};
    }
    // π(D + 2e)².
    case Forma::Esfera: return {4 * kPi, 4 * kPi * v.Diametro, a0};
  }
  return {0, 0, a0};
}

// ---------------------------------------------------------------------------

ReglaBase AlCambiarBase(bool marcada, const QString& textoForma, const QString& textoOrientacion,
                        const QString& textoTemperatura) {
  // Any orientation text other than "Vertical" takes this branch, so the 40 ºC rule below applies
  // only under "Vertical".
  if (textoOrientacion != kVertical) {
    if (textoForma == kCilindro && marcada)
      return {false, QStringLiteral("Los cilindros horizontales siempre son aéreos.")};
    return {marcada, {}};
  }
  // The rule only ticks the box, never unticks it. A blank temperature box leaves the box as it
  // is.
  if (!marcada && !textoTemperatura.trimmed().isEmpty() &&
      modFunciones::ValorDoble(textoTemperatura, 0) < 40)
    return {true, QStringLiteral(
                      "A temperaturas de fluido menores de 40º C la base debe estar apoyada en el "
                      "suelo")};
  return {marcada, {}};
}

ReglaBase AlCambiarOrientacion(bool marcada, const QString& textoForma,
                               const QString& textoOrientacion) {
  // Unlike AlCambiarBase, this unticks without a message.
  if (textoOrientacion == kHorizontal && textoForma == kCilindro) return {false, {}};
  return {marcada, {}};
}

ReglaBase AlSalirDeTemperatura(bool marcada, const QString& textoTemperatura) {
  // This checks neither shape nor orientation and never gives a message.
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
  // The wind has a floor of 2.5 m/s whatever the situation: a typed 1 becomes 2.5, and a typed 4
  // stays 4.
  clc.Velocidad = e.Velocidad > kVientoMinimoCarga ? e.Velocidad : kVientoMinimoCarga;
  // The thickness is typed in millimetres and stored in metres, so 50 becomes 0.05.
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
    // HeEsfera and AreaVasija read the sphere's diameter from the Vasija, not from the engine.
    case Forma::Esfera: break;  // its diameter stays with the vessel
  }
  clc.Epsilon(e.Epsilon);
  clc.Hi = e.Hi;
  // Density, specific heat and the A and B coefficients are not loaded here.
  clc.TemperaturaSE(kSuperficieInicialVasija);
}

double SaltoCoeficienteVasija(const CalculosEquipos& clc, const Vasija& v) {
  const double h3 = v.Altura * v.Altura * v.Altura;
  // A prism or cylinder indoors with a finite, nonzero height gives the switch point. Every other
  // case gives NaN.
  if (clc.Situacion != 0 || v.forma == Forma::Esfera || h3 == 0 || !std::isfinite(h3))
    return std::nan("");
  // For example, height 2 m and ambient 20 ºC give 20 + 10/8 = 21.25 ºC.
  return clc.TemperaturaA() + 10 / h3;
}
