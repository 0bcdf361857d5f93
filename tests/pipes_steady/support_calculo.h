#pragma once
// Helpers shared by the tests of the pipe calculations: a product and a
// cladding with realistic figures, a recording conductivity label, a plain
// bisection to check the searches against, and a guard for the regional
// separators.
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>

#include "engine/motor_comun.h"
#include "services/core/numeros.h"

namespace prueba {

// Rock wool of some 100 kg/m³ and a painted cladding.
inline constexpr double kA = 0.2744;
inline constexpr double kB = 2.224e-7;
inline constexpr double kEpsilon = 0.9;

class EtiquetaGrabada : public EtiquetaLanda {
 public:
  void EscribirLanda(const QString& texto) override { Textos << texto; }
  QStringList Textos;
};

// Root of f between a and b, where f changes sign, to a width of ancho.
inline double Biseccion(const std::function<double(double)>& f, double a, double b, double ancho) {
  double fa = f(a);
  while (std::fabs(b - a) > ancho) {
    const double m = (a + b) / 2;
    const double fm = f(m);
    if ((fm > 0) == (fa > 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

// Sets the regional separators for the life of the object.
class Separadores {
 public:
  Separadores(QChar decimal, QChar grupo) : anterior_(EstablecerRegional({decimal, grupo})) {}
  ~Separadores() { EstablecerRegional(anterior_); }

 private:
  ConfiguracionRegional anterior_;
};

}  // namespace prueba
