#pragma once
// What the two engines share: π and the radiation constant, the window's
// conductivity label, the pointer hook, the still-air coefficients, the
// resistances of a pipe's layers and of a surface film, and the conductivity
// law of the insulation products.
#include <QString>
#include <cmath>
#include <functional>

#include "services/core/error_ejecucion.h"
#include "services/core/unidades.h"

// π to seven decimals, as every calculation takes it (2π as twice this):
// std::numbers::pi would move results in their last shown digit.
inline constexpr double kPi = 3.1415926;

// The Stefan-Boltzmann constant, W/(m²·K⁴): Cr is the emissivity times this.
inline constexpr double kStefanBoltzmann = 5.67e-8;

// The coefficients of free convection in still air: kt of the turbulent form
// kt·ΔT^(1/3), kl of the laminar form kl·(ΔT/L)^(1/4). A vertical surface
// takes one pair, a horizontal one the other; pipes and flat surfaces alike.
struct ParConveccion {
  double kt;  // turbulent
  double kl;  // laminar
};
inline constexpr ParConveccion kParVertical{1.74, 1.32};
inline constexpr ParConveccion kParHorizontal{1.21, 1.25};

// The conductivity label of a calculation window. The engines know no
// widgets: a window implements this (or hands an adapter) and passes itself.
class EtiquetaLanda {
 public:
  virtual ~EtiquetaLanda() = default;
  virtual void EscribirLanda(const QString& texto) = 0;
};

// A value the public can read like a plain member but only its owner writes,
// so derived state (the Kelvin twins) cannot drift from what it derives from.
template <typename T, typename Dueno>
class SoloLectura {
 public:
  constexpr operator T() const { return valor_; }

 private:
  friend Dueno;
  constexpr SoloLectura& operator=(T v) {
    valor_ = v;
    return *this;
  }
  constexpr SoloLectura& operator=(const SoloLectura&) = default;
  T valor_{};
};

// Before showing its own error message an engine puts the default pointer
// back (the windows show the hourglass while they iterate). The program
// installs how; by default nothing happens.
void InstalarPunteroNormal(std::function<void()> restaurar);
void RestaurarPunteroNormal();

// The radiation coefficient Cr (tse⁴ - ta⁴) / (tse - ta), W/(m²·K), temperatures
// in kelvin, worked as the product Cr (tse + ta)(tse² + ta²) it equals, which
// keeps its digits where the quotient's two fourth powers cancel (a surface a
// hair off the ambient). It raises what the quotient raises: equal
// temperatures the division by zero; values whose fourth powers, or whose
// numerator, could overflow take the quotient itself.
inline double CoeficienteRadiacion(double Cr, double tse, double ta) {
  // Within these bounds the quotient and the product are both finite.
  constexpr double kTemperaturaSinDesborde = 1e50;
  constexpr double kCrSinDesborde = 1e100;
  if (std::fabs(tse) < kTemperaturaSinDesborde && std::fabs(ta) < kTemperaturaSinDesborde &&
      std::fabs(Cr) < kCrSinDesborde) {
    if (tse == ta) Comprobado::detalle::Lanzar(11);
    return Cr * ((tse + ta) * (tse * tse + ta * ta));
  }
  return Comprobado::Dividir(
      Cr * (Comprobado::CuartaPotencia(tse) - Comprobado::CuartaPotencia(ta)), tse - ta);
}

// The resistance per metre, m·K/W, of a cylindrical layer of conductivity
// lambda between the diameters Di and De: ln(De / Di) / (2π λ).
inline double ResistenciaCapaCilindrica(double De, double Di, double lambda) {
  return Comprobado::Dividir(Comprobado::Logaritmo(Comprobado::Dividir(De, Di)), 2 * kPi * lambda);
}

// The resistance per metre of a surface film of coefficient h on a cylinder
// of diameter D: 1 / (π h D). A coefficient of 0 leaves the film out.
inline double ResistenciaPeliculaCilindrica(double h, double D) {
  return h != 0 ? Comprobado::Dividir(1, kPi * h * D) : 0;
}

// The resistance of a surface film of coefficient h over an area A: 1 / (h A),
// per m² with the default area, for the whole surface with its area. A
// coefficient of 0 leaves the film out.
inline double ResistenciaPelicula(double h, double area = 1) {
  return h != 0 ? Comprobado::Dividir(1, h * area) : 0;
}

// The resistance per metre of an insulated pipe: the inner film (Hi on the
// bore Di), the insulation's resistance and the outer film (He on the outer
// diameter De), in series; a coefficient of 0 leaves its film out. The inner
// film is worked out first, so that the error raised is the first term's.
inline double ResistenciaSerieTuberia(double Hi, double Di, double aislamiento, double He,
                                      double De) {
  const double interior = ResistenciaPeliculaCilindrica(Hi, Di);
  const double exterior = ResistenciaPeliculaCilindrica(He, De);
  return interior + aislamiento + exterior;
}

// The losses required less the user's share z (%) of accessory losses: what
// the insulated pipe or wall itself must let through.
inline double PerdidasSinPorcentaje(double perdidas, double z) {
  return perdidas * (1 - z / 100);
}

namespace Conductividad {

// The products' law: (A x Tm^0.81 + B x Tm³) / 1000 in W/(m·K), Tm in kelvin.
// A negative Tm raises error 5.
double Ley(double A, double B, double Tm);

// The maker's allowance for accessories and mounting.
inline double ConAjuste(double lambda, double temperaturaI) {
  return lambda * (1 + temperaturaI * 0.000558);
}

// The label text: the conductivity, then either the surface temperature it
// belongs to or the mean temperature of the insulation.
QString Texto(double lambda, double temperaturaSE, double temperaturaI, bool TempLambdaSE);

}  // namespace Conductividad
