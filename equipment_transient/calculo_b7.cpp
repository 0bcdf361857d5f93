#include "equipment_transient/calculo_b7.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/temperatura_superficie.h"
#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"

using namespace Comprobado;

namespace {

constexpr double kTolerancia = 1e-5;         // ºC between two surface temperatures
constexpr double kToleranciaEspesor = 1e-9;  // m
constexpr int kPasadasMinimo = 200;          // golden-section steps, far more than needed
constexpr double kPasoDeHouseholder = 2;     // ºC, the longest first step taken as Householder's

}  // namespace

QString TextoEspesorB7(double milimetros) {
  return Formato(milimetros, QStringLiteral("###,##0")) + QStringLiteral(" mm ");
}

double ConductanciaRequerida(const EntradaB7& e) {
  const double salto = std::fabs(e.TemperaturaI - e.TemperaturaA);
  const double logaritmo = Logaritmo(1 - Dividir(e.Caida, salto));
  // What multiplies the logarithm, worked out beside it rather than after it.
  const double porLogaritmo = Dividir(e.Densidad * e.vasija.Volumen() * e.Calor, 3.6 * e.Tiempo);
  return Finito(-logaritmo * porLogaritmo);
}

namespace {

// The exchange area as a polynomial in the thickness, A(e) = a2·e² + a1·e + a0
// (a prism's is linear, a cylinder's and a sphere's quadratic).
struct AreaPolinomica {
  double a2, a1, a0;
};

AreaPolinomica PolinomioArea(const Vasija& v) {
  const double a0 = AreaVasija(v, 0);
  switch (v.forma) {
    case Forma::Prisma: return {0, v.BaseApoyada() ? 20.0 : 24.0, a0};
    case Forma::Cilindro: {
      const double extremos = v.BaseApoyada() ? 1 : 2;
      return {extremos * kPiVasija, extremos * kPiVasija * v.Diametro + 2 * kPiVasija * v.Altura,
              a0};
    }
    case Forma::Esfera: return {4 * kPiVasija, 4 * kPiVasija * v.Diametro, a0};
  }
  return {0, 0, a0};
}

// Within this of the root (m) the sign of a bisection step is taken from the
// balance itself, not from the root: far wider than the rounding of either.
constexpr double kDudaRaiz = 1e-11;
// Up to this half sum of the roots (m) the plain form's rounding (under
// 3e-15·|b| before the product, √disc being at least |b| / 10) stays below
// kDudaRaiz / 10.
constexpr double kSumaSinDivision = 300;

// Where, between no insulation and `alto`, the area equals the conductance
// times the resistance: A(e) = K·(c + e/λ), at most quadratic in e. The
// smaller root; nothing where the equation is too near a double root for the
// formula to place it well. Its stable form divides; where the roots' half
// sum -b/(2·a2) is small enough that the plain form, (-b - √disc)·inversa
// with inversa = 1/(2·a2), errs by far less than kDudaRaiz, that form spares
// the division.
std::optional<double> RaizConductancia(const AreaPolinomica& p, double K, double KPorLambda,
                                       double c, double lambda, double inversa) {
  if (!(c > 0) || !(lambda > 0)) return std::nullopt;
  const double b = p.a1 - KPorLambda;
  const double c0 = p.a0 - K * c;
  const double disc = b * b - 4 * p.a2 * c0;
  if (!(b < 0) || !(c0 >= 0) || !(disc >= 1e-2 * b * b) || !std::isfinite(disc))
    return std::nullopt;
  // A prism's area is linear: the square root of b² is -b to the last bit,
  // and the root the same quotient without it.
  if (p.a2 == 0) return 2 * c0 / (-b + -b);
  const double raiz = std::sqrt(disc);
  if (-b * inversa < kSumaSinDivision) return (-b - raiz) * inversa;
  return 2 * c0 / (-b + raiz);
}


constexpr double kOro = 0.6180339887498949;
// The first point of the golden section, and so the usual top of the bisection.
constexpr double kPrimerPunto = kEspesorMaximoVasija - kOro * kEspesorMaximoVasija;

// The width of the bisection of [0, alto] when it stops (halving is exact).
constexpr double AnchoFinal(double alto) {
  double ancho = alto;
  while (ancho > kToleranciaEspesor) ancho /= 2;
  return ancho;
}

// The usual top's grid.
constexpr double kAnchoPrimero = AnchoFinal(kPrimerPunto);
constexpr double kMargenPrimero = kDudaRaiz / kAnchoPrimero;
constexpr double kCeldasPrimero = kPrimerPunto / kAnchoPrimero;
constexpr double kInversaPrimero = 1 / kAnchoPrimero;
// Its cells are whole: FinDeBiseccion never gives up on it for their width.
static_assert(kAnchoPrimero * 2 > kToleranciaEspesor * (1 + 1e-9));

// The middle of the cell that holds s (the root over the grid's width), on a
// grid of `celdas` cells; nothing when s lies within `margen` of either edge.
[[gnu::always_inline]] inline std::optional<double> MitadDeCelda(double s, double ancho,
                                                                 double celdas, double margen) {
  // Whole cells by truncation, which for 0 <= s < 2^53 is the floor.
  if (!(s >= 0) || !(s < 0x1p53)) return std::nullopt;
  const double celda = static_cast<double>(static_cast<long long>(s));
  if (!(celda + 1 <= celdas) || s - celda <= margen || celda + 1 - s <= margen)
    return std::nullopt;
  return (celda + 0.5) * ancho;
}

// Where the bisection of [0, alto] down to kToleranciaEspesor ends when the
// root decides every step: the middle of the cell of its final grid that
// holds the root. Nothing when the root lies too near a grid point for that
// to be sure; the bisection then runs step by step.
std::optional<double> FinDeBiseccion(double alto, double raiz) {
  const bool primero = alto == kPrimerPunto;
  const double ancho = primero ? kAnchoPrimero : AnchoFinal(alto);
  if (ancho < alto && ancho * 2 <= kToleranciaEspesor * (1 + 1e-9)) return std::nullopt;
  // The inverse of the usual grid's width may round s by a unit in its last
  // place: far inside the margin, which the cell's middle must clear anyway.
  if (primero) return MitadDeCelda(raiz * kInversaPrimero, ancho, kCeldasPrimero, kMargenPrimero);
  return MitadDeCelda(raiz / ancho, ancho, alto / ancho, kDudaRaiz / ancho);
}

// Where the root lies within the margin of a grid point inside [0, alto]
// (FinDeBiseccion then gives up), the bisection reaches that point as one of
// its middles, and every other step lies clearly on one side of the root:
// the point's own step, which the balance decides, is the only one left. The
// point and half the grid's width; nothing where the point is an end of the
// interval (never a middle) or the grid is not a whole one.
struct PuntoDudoso {
  double punto, mitadAncho;
};
std::optional<PuntoDudoso> PuntoDeDuda(double alto, double raiz) {
  const bool primero = alto == kPrimerPunto;
  const double ancho = primero ? kAnchoPrimero : AnchoFinal(alto);
  if (ancho < alto && ancho * 2 <= kToleranciaEspesor * (1 + 1e-9)) return std::nullopt;
  const double s = primero ? raiz * kInversaPrimero : raiz / ancho;
  if (!(s >= 0) || !(s < 0x1p53)) return std::nullopt;
  const double k = std::floor(s + 0.5);
  // Twice the margin: whatever FinDeBiseccion's rounding of s let through.
  if (!(std::fabs(s - k) <= 2 * kDudaRaiz / ancho) || !(k >= 1) || !(k + 1 <= alto / ancho))
    return std::nullopt;
  return PuntoDudoso{k * ancho, ancho / 2};
}

// EspesorParaConductancia for one row's vessel, conductance and conductivity
// and any film resistance c: what does not depend on c is worked out once,
// so that each pass of the surface search pays only for what does.
class EspesorVasija {
 public:
  EspesorVasija(const Vasija& v, double conductancia, double lambda)
      : v_(v),
        K_(conductancia),
        lambda_(lambda),
        polinomio_(PolinomioArea(v)),
        KPorLambda_(conductancia / lambda),
        areaCero_(AreaVasija(v, 0)),
        areaPrimero_(AreaVasija(v, kPrimerPunto)),
        primeroPorLambda_(kPrimerPunto / lambda) {
    // A prism's root is c0 / -b, c0 = a0 - K·c, b = a1 - K/λ: its place on
    // the usual grid a product, where RaizConductancia would give it.
    const double b = polinomio_.a1 - KPorLambda_;
    if (polinomio_.a2 == 0 && lambda > 0 && b < 0 && std::isfinite(b * b))
      escalaPrisma_ = kInversaPrimero / -b;
    if (polinomio_.a2 > 0) inversaA2_ = 1 / (2 * polinomio_.a2);
  }

  // The search returns a plain double: an optional returned across the call
  // comes back through memory, its flag read wider than it was written, which
  // stalls every pass.
  std::optional<double> operator()(double c) const {
    const double e = Buscar(c);
    if (std::isnan(e)) return std::nullopt;
    return e;
  }

  // Whether, for every film resistance from c up to cAlto, the bare vessel
  // is clearly not enough and the search takes its usual course (already
  // below at its first point), so that it gives a thickness above 0: both
  // are decided by products that move one way with c.
  bool HayEspesor(double c, double cAlto) const {
    return areaCero_ > K_ * cAlto * (1 + 1e-9) &&
           BajoLaConductancia(areaPrimero_, c + primeroPorLambda_);
  }

  // A'(e) and A''.
  double DerivadaArea(double e) const { return 2 * polinomio_.a2 * e + polinomio_.a1; }
  double SegundaDerivadaArea() const { return 2 * polinomio_.a2; }

 private:
  // A cylinder's or a sphere's root, where the last pass's lies close by: one
  // step along the tangent there, with the derivative at the last root the
  // full formula gave (the same or close by), taken only when what is left of
  // the equation shows it within kCuerda of the smaller root, where
  // RaizConductancia would give it (with no square root or division to wait
  // for); nothing otherwise. Either places the root on the bisection's grid
  // alike: both lie far within kDudaRaiz of it.
  std::optional<double> RaizCercana(double c) const;
  static constexpr double kCuerda = 1e-13;  // m: a hundredth of kDudaRaiz

  // How far the conductance with e metres of insulation lies above the one asked for.
  double Exceso(double e, double c) const {
    return Dividir(AreaVasija(v_, e), c + Dividir(e, lambda_)) - K_;
  }
  // Whether the conductance stays clearly above the one asked for at every
  // thickness up to kEspesorMaximoVasija, so that the search for its lowest
  // point could find no root: decided at that point, which the area's
  // polynomial places. False wherever that is not clear beyond rounding (the
  // search then runs), and wherever the search's own arithmetic could fault.
  bool SiempreEncima(double c) const;
  // Whether area / resistencia - K <= 0: decided by a product where the two
  // lie clearly apart, by the division itself (and its faults) where they do not.
  bool BajoLaConductancia(double area, double resistencia) const {
    if (resistencia > 1e-200) {
      const double limite = K_ * resistencia;
      if (area < limite * (1 - 1e-12)) return true;
      if (area > limite * (1 + 1e-12)) return false;
    }
    return Dividir(area, resistencia) - K_ <= 0;
  }

  // The thickness for c; NaN where there is none.
  double Buscar(double c) const;

  const Vasija& v_;
  double K_, lambda_;
  AreaPolinomica polinomio_;
  double KPorLambda_, areaCero_, areaPrimero_, primeroPorLambda_;
  double escalaPrisma_ = 0;  // 0: not a prism, or no root RaizConductancia would give
  double inversaA2_ = 0;     // 1 / (2·a2); 0: a prism's
  // The last root of a cylinder or a sphere, and the inverse of the equation's
  // derivative at the last one the full formula gave.
  mutable double raizAnterior_ = 0;
  mutable double inversaDerivada_ = std::numeric_limits<double>::quiet_NaN();
};

std::optional<double> EspesorVasija::RaizCercana(double c) const {
  if (!(c > 0) || !(lambda_ > 0)) return std::nullopt;
  return RaizMenorCercana(polinomio_.a2, polinomio_.a1 - KPorLambda_, polinomio_.a0 - K_ * c,
                          raizAnterior_, inversaDerivada_, kCuerda);
}

bool EspesorVasija::SiempreEncima(double c) const {
  if (!(c > 0) || !(lambda_ > 0) || !(K_ > 0) || !std::isfinite(c) || !std::isfinite(lambda_) ||
      !std::isfinite(K_))
    return false;
  const AreaPolinomica& p = polinomio_;
  // No quotient of the search can overflow: none exceeds the largest area over c.
  const double areaMaxima = AreaVasija(v_, kEspesorMaximoVasija);
  if (!(areaMaxima < 1e300 * c) || !(p.a0 > 0)) return false;
  // The conductance A(e) / (c + e/λ) falls and then rises at most once: its
  // lowest point on [0, kEspesorMaximoVasija] is where A'·(c + e/λ) = A/λ,
  // or an end. A prism's falls all the way or rises all the way.
  double e = kEspesorMaximoVasija;
  if (p.a2 > 0) {
    // e² + 2cλ·e = x, x = (a0 - a1·cλ) / a2, in its stable form.
    const double cl = c * lambda_;
    const double x = (p.a0 - p.a1 * cl) / p.a2;
    e = x > 0 ? std::min(x / (std::sqrt(cl * cl + x) + cl), kEspesorMaximoVasija) : 0;
  } else if (p.a1 * c > p.a0 / lambda_) {
    e = 0;
  }
  const double area = (p.a2 * e + p.a1) * e + p.a0;
  const double resistencia = c + e / lambda_;
  // Far wider than the rounding of this or of any of the search's quotients.
  return area > K_ * resistencia * (1 + 1e-9);
}

double EspesorVasija::Buscar(double c) const {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  // exceso(0) and exceso(kPrimerPunto) with what does not depend on c worked
  // out once, and the faults Dividir(0, lambda) would raise first.
  if (lambda_ == 0) throw ErrorEjecucion::DivisionPorCero();
  if (std::isnan(lambda_)) throw ErrorEjecucion::Desbordamiento();
  if (BajoLaConductancia(areaCero_, c)) return 0.0;
  Finito(primeroPorLambda_);

  // The conductance first falls as the insulation grows, and may rise again
  // once the area it adds outweighs it (cylinder, sphere): find its lowest
  // point, which a thickness must reach below to give the conductance.
  double a = 0, b = kEspesorMaximoVasija;
  double x1 = kPrimerPunto, x2 = a + kOro * (b - a);
  double f1 = -1, f2 = 0;  // below at x1 is all that is read of f1 then
  // Already below at the first point (the usual case): the root lies before x1.
  if (!BajoLaConductancia(areaPrimero_, c + primeroPorLambda_)) {
    if (SiempreEncima(c)) return kNan;
    f1 = Dividir(areaPrimero_, c + primeroPorLambda_) - K_;
    f2 = Exceso(x2, c);
    for (int i = 0; i < kPasadasMinimo && b - a > kToleranciaEspesor; ++i) {
      if (f1 <= 0) break;  // already below: the root lies before x1
      if (f1 < f2) {
        b = x2;
        x2 = x1;
        f2 = f1;
        x1 = b - kOro * (b - a);
        f1 = Exceso(x1, c);
      } else {
        a = x1;
        x1 = x2;
        f1 = f2;
        x2 = a + kOro * (b - a);
        f2 = Exceso(x2, c);
      }
    }
  }
  double alto = -1;
  if (f1 <= 0)
    alto = x1;
  else if (f2 <= 0)
    alto = x2;
  else if (Exceso(kEspesorMaximoVasija, c) <= 0)
    alto = kEspesorMaximoVasija;
  if (alto < 0) return kNan;

  // Between no insulation (above) and that point (below) the conductance
  // falls. The bisection settles on the root of the area equation; where the
  // root cannot say where it ends, each step that lies clearly on one side of
  // it is decided by the root alone, so only the last few evaluate the balance.
  if (escalaPrisma_ != 0 && alto == kPrimerPunto && c > 0) {
    const double c0 = polinomio_.a0 - K_ * c;
    if (c0 >= 0) {
      const std::optional<double> fin =
          MitadDeCelda(c0 * escalaPrisma_, kAnchoPrimero, kCeldasPrimero, kMargenPrimero);
      if (fin) return *fin;
    }
  }
  std::optional<double> raiz = RaizCercana(c);
  const bool porTangente = raiz.has_value();
  if (!raiz) raiz = RaizConductancia(polinomio_, K_, KPorLambda_, c, lambda_, inversaA2_);
  if (raiz && polinomio_.a2 > 0) {
    // For the next pass. After a tangent step the derivative it took still
    // serves (the step is taken only where its residual proves it), and the
    // division is spared.
    raizAnterior_ = *raiz;
    if (!porTangente)
      inversaDerivada_ = 1 / (2 * polinomio_.a2 * *raiz + polinomio_.a1 - KPorLambda_);
  }
  if (raiz) {
    if (const std::optional<double> fin = FinDeBiseccion(alto, *raiz)) return *fin;
    if (const std::optional<PuntoDudoso> d = PuntoDeDuda(alto, *raiz))
      return Exceso(d->punto, c) > 0 ? d->punto + d->mitadAncho : d->punto - d->mitadAncho;
  }
  double bajo = 0;
  while (alto - bajo > kToleranciaEspesor) {
    const double m = (bajo + alto) / 2;
    const bool encima = raiz && std::fabs(m - *raiz) > kDudaRaiz ? m < *raiz : Exceso(m, c) > 0;
    if (encima) {
      bajo = m;
    } else {
      alto = m;
    }
  }
  return (bajo + alto) / 2;
}

}  // namespace

std::optional<double> RaizMenorCercana(double a2, double b, double c0, double cerca,
                                       double inversaDerivada, double cota) {
  const double disc = b * b - 4 * a2 * c0;
  const double e = cerca - ((a2 * cerca + b) * cerca + c0) * inversaDerivada;
  const double resto = (a2 * e + b) * e + c0;
  const double derivada = 2 * a2 * e + b;
  // e left of the vertex, as the smaller root is. Between the two the
  // derivative is no smaller than at the right one of them: at e, or at the
  // root, where it is √disc, at least |b| / 10. What is left over that bounds
  // how far e lies from the root.
  if (!(a2 > 0) || !(b < 0) || !(c0 >= 0) || !(disc >= 1e-2 * b * b) || !std::isfinite(disc) ||
      !(derivada < 0) || !(std::fabs(resto) <= cota * std::min(-derivada, -b / 10)))
    return std::nullopt;
  return e;
}

std::optional<double> EspesorParaConductancia(const Vasija& v, double conductancia, double c,
                                              double lambda) {
  return EspesorVasija(v, conductancia, lambda)(c);
}

ResultadoEspesorVasija CalcularEspesorB7(CalculosEquipos& clc, const EntradaB7& e, int fila,
                                         double porcentajePerdidas, EtiquetaLanda* landa,
                                         const std::function<bool()>& alPasar,
                                         MemoriaB7* memoria) {
  ResultadoEspesorVasija r;
  try {
    CargarMotorVasija(clc, e);
    clc.Espesor(0);  // every search starts bare
    RaizCubicaCercana raices;
    const CoeficienteVasija coeficiente(e.vasija, memoria ? &memoria->Raiz : &raices);
    // A fresh search's first pass is at the engine's surface: its cube root
    // goes alongside the conductivity's power and the conductance's logarithm
    // rather than after them.
    if (!memoria || memoria->Superficies.Vacia()) coeficiente.Anticipar(clc);
    if (fila < 2) porcentajePerdidas = 0;
    // The allowance on the product's conductivity as the engine adds it.
    // The key from the inputs the engine was just loaded with, not read back
    // from it: a wide read of two fresh narrow stores stalls.
    clc.Lambda = TomarCompartido(
        memoria ? &memoria->Landa : nullptr,
        {e.A, e.B, e.TemperaturaI, kSuperficieInicialVasija},
        [&] {
          clc.CalcularLambda(e.A, e.B, false, nullptr, true);
          return clc.Lambda;
        });
    if (landa) {
      landa->EscribirLanda(
          Conductividad::Texto(clc.Lambda, clc.TemperaturaSE(), clc.TemperaturaI(), true));
    }
    if (fila == 1) clc.Lambda = Finito(Conductividad::ConAjuste(clc.Lambda, clc.TemperaturaI()));
    const double lambda = clc.Lambda;
    const Vasija& v = e.vasija;
    const double K = TomarCompartido(
        memoria ? &memoria->Conductancia : nullptr,
        {e.Caida, e.TemperaturaI, e.TemperaturaA, e.Tiempo, e.Densidad, e.Calor, v.Volumen()},
        [&] { return ConductanciaRequerida(e); });
    const double TI = e.TemperaturaI;
    const double TA = e.TemperaturaA;
    const double factor = porcentajePerdidas != 0 ? 1 + porcentajePerdidas / 100 : 1;
    const EspesorVasija espesor(v, K, lambda);
    const double interior = clc.Hi != 0 ? Dividir(1, clc.Hi) : 0;
    const double inversaLambda = 1 / lambda;  // lambda is checked by espesor() first

    // A pass reports the thickness it found (-1: none) for the answer's pass.
    constexpr double kNinguno = -1;
    bool detenida = false;

    // A fresh search's steps are Newton's (Halley's first), with the slopes
    // its passes work out, where that provably meets nothing the plain
    // search would not. A fluid warmer than the air keeps the surface above
    // it, where He grows with the surface (each convection form grows, and
    // the laminar one gives way to a larger turbulent one), so the film
    // resistance falls, the thickness grows and the next surface falls. The
    // plain search goes from 60 ºC to that next surface; when it lies below,
    // and a lower bound of He there shows the bare vessel clearly not enough
    // while the thickness at 60 ºC took the usual course, every surface
    // between the two gives a thickness of that same kind. A step with a
    // slope of at most -1, no longer than the plain one, lands between its
    // pass and that pass's next value, which for a pass below 60 ºC lies
    // above the first one's: so every pass of either search stays between
    // the two (so do the secants before a bracket, and every step inside one).
    const bool conNewton = TI > TA && factor > 0 && (!memoria || memoria->Superficies.Vacia());
    bool primera = true;
    // The first pass met that guard: a later pass, which lies between the
    // same two surfaces, may give its slope too. Only the second does: by the
    // third the answer is mostly settled, and the slope would go unused.
    bool guardada = false;
    int conPendiente = 0;
    auto pasar = [&](double T, const double* conocido) {
      if (alPasar && !alPasar()) {
        detenida = true;
        return PasoSuperficie::FalloMotor();
      }
      const bool primeraPasada = primera;
      primera = false;
      clc.TemperaturaSE(T);
      const std::optional<double> He = conocido ? *conocido : coeficiente(clc, nullptr);
      if (!He) return PasoSuperficie::FalloMotor();
      clc.He = *He;
      const double c = Dividir(1, *He) + interior;
      const std::optional<double> grosor = espesor(c);
      if (grosor && *grosor <= 0) {
        // The bare vessel already keeps within the drop: nothing to settle.
        clc.Espesor(0);
        return PasoSuperficie::De(T, 0, *He);
      }
      // Where no thickness gives the drop at this surface, the thickest
      // considered still tells where the surface goes next.
      const double e = grosor ? *grosor : kEspesorMaximoVasija;
      clc.Espesor(e);
      // The user's percentage enters only here, through the surface
      // temperature: the flux (TI - TA) / (c + e/λ) times the factor, over He.
      const double resistencia = c + e * inversaLambda;
      const double siguiente = TA + Dividir((TI - TA) * factor, resistencia * *He);
      PasoSuperficie paso = PasoSuperficie::De(siguiente, grosor ? *grosor : kNinguno, *He);
      if (!grosor || paso.estado != PasoSuperficie::Bien) return paso;
      if (!guardada) {
        if (!conNewton || !primeraPasada || !(siguiente < T - kTolerancia)) return paso;
        const double minimo = CoeficienteVasijaMinimo(clc, v, *He, siguiente);
        if (!(minimo > 0) || !espesor.HayEspesor(c, 1 / minimo + interior)) return paso;
        guardada = true;
      } else if (++conPendiente > 1) {
        return paso;
      }
      // next = TA + flux / D, D = R·He, R = c + e/λ, c = 1/He + 1/Hi and e(c)
      // the root of A(e) = K·R: dR/dc = λA'/w, d²R/dc² = -(λK)²A''/w³ and
      // d³R/dc³ = 3λ⁴K³A''²/w⁵ with w = λA' - K (de/dc = λK/w). The first
      // pass, the furthest from the answer, gives the slope that makes the
      // solver's Newton step Halley's, or within a couple of degrees, from
      // g = next - T and its first three derivatives, Householder's of the
      // third order; the second g' itself. Any slope of at most -1 keeps the
      // step between the pass and its next value.
      const DerivadasCoeficiente d = DerivadasCoeficienteVasija(clc, v, *He, T);
      const double inversaHe = c - interior;
      const double c1 = -d.primera * inversaHe * inversaHe;
      const double w = lambda * espesor.DerivadaArea(e) - K;
      const double inversaW = 1 / w;
      const double Rc = lambda * espesor.DerivadaArea(e) * inversaW;
      const double R1 = c1 * Rc;
      const double inversaD = 1 / (resistencia * *He);
      const double D1 = R1 * *He + resistencia * d.primera;
      const double q = siguiente - TA;
      const double g1 = -q * D1 * inversaD - 1;
      paso.pendiente = g1;
      if (primeraPasada) {
        const double c2 =
            (2 * d.primera * d.primera * inversaHe - d.segunda) * inversaHe * inversaHe;
        const double lK = lambda * K;
        const double A2 = espesor.SegundaDerivadaArea();
        const double Rcc = -lK * lK * A2 * inversaW * inversaW * inversaW;
        const double R2 = c2 * Rc + c1 * c1 * Rcc;
        const double D2 = R2 * *He + 2 * R1 * d.primera + resistencia * d.segunda;
        const double g2 = -q * (D2 - 2 * D1 * D1 * inversaD) * inversaD;
        const double g = siguiente - T;
        paso.pendiente = PendienteDeHalley(g, g1, g2);
        // Householder's step pays for its third derivative only where it can
        // carry the search within the tolerance at once (its error the fourth
        // power of a degree or two); farther off another pass is needed anyway.
        if (!(std::fabs(g) <= kPasoDeHouseholder * -g1)) return paso;
        const double H1 = d.primera, H2 = d.segunda, H3 = d.tercera;
        const double c3 =
            inversaHe * inversaHe * ((6 * H2 - 6 * inversaHe * H1 * H1) * inversaHe * H1 - H3);
        const double Rccc = -3 * Rcc * lambda * lambda * K * A2 * inversaW * inversaW;
        const double R3 = (Rccc * c1 * c1 + 3 * Rcc * c2) * c1 + Rc * c3;
        const double D3 = R3 * *He + 3 * (R2 * H1 + R1 * H2) + resistencia * H3;
        const double g3 =
            -q * (D3 - 6 * D1 * (D2 - D1 * D1 * inversaD) * inversaD) * inversaD;
        const double householder = PendienteDeHouseholder(g, g1, g2, g3);
        if (householder <= -1) paso.pendiente = householder;
      }
      return paso;
    };
    const OpcionesSuperficie o =
        OpcionesSuperficie::Acelerada(kSuperficieInicialVasija, kTolerancia, TA, TI);
    const ResultadoSuperficie s =
        ResolverTemperaturaSuperficie(pasar, o, memoria ? &memoria->Superficies : nullptr,
                                      ClaveVasija(clc, v, K, factor));
    r.Estado.Pasadas = s.Pasadas;
    if (s.Estado != EstadoSuperficie::Convergido) {
      if (detenida) {
        r.Fallo = FalloFila::Motor;  // the caller stopped it and has said why
      } else if (s.Estado == EstadoSuperficie::FalloMotor) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
      } else {
        r.Fallo = FalloFila::SinSolucion;
      }
      return r;
    }
    if (s.DeUnaPasada && s.Dato == 0) {
      // Settled where the bare vessel is within the drop: 0 mm. That surface
      // is only where this search met the bare vessel enough, no place for
      // another row's search to start.
      if (memoria && s.Pasadas > 0) memoria->Superficies.NoEmpezarDesdeLaUltima();
      r.Estado.TemperaturaSuperficie = s.Temperatura;
      r.Estado.AreaIntercambio = AreaVasija(v, 0);
      r.Estado.UA = K;
      return r;
    }
    // A surface settled at 60 ºC or warmer (a sphere: warmer) is taken at 60;
    // otherwise the thickness is the pass's that settled, when at hand.
    double T = s.Temperatura;
    const bool tope =
        v.forma == Forma::Esfera ? T > kSuperficieMaximaVasija : T >= kSuperficieMaximaVasija;
    if (tope) T = kSuperficieMaximaVasija;
    std::optional<double> grosor;
    if (s.DeUnaPasada && !tope) {
      if (s.Dato != kNinguno) grosor = s.Dato;
    } else {
      clc.TemperaturaSE(T);
      const std::optional<double> He = HeVasija(clc, v, nullptr);
      if (!He) {
        static_cast<ResultadoFila&>(r) = FalloTemperaturaNoValida();
        return r;
      }
      clc.He = *He;
      grosor = espesor(Dividir(1, *He) + interior);
    }
    if (!grosor) {
      r.Fallo = FalloFila::SinSolucion;
      return r;
    }
    clc.Espesor(*grosor);
    r.Espesor = *grosor;
    r.EspesorEstandar = modFunciones::RedondearEspesorLlano(*grosor * 1000, false, 30);
    r.Estado.Espesor = *grosor;
    r.Estado.TemperaturaSuperficie = T;
    r.Estado.AreaIntercambio = AreaVasija(v, *grosor);
    r.Estado.UA = K;
  } catch (const ErrorEjecucion& error) {
    static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(error);
  }
  return r;
}
