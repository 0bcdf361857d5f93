#pragma once
// A vessel shaped as a prism, a cylinder or a sphere: its outer surface
// coefficient, its exchange area and volume, and the rules that keep its
// "base on the floor" box consistent with the shape, the orientation and the
// fluid temperature. Plain code shared by the three vessel windows.
//
// The coefficient routines read the engine as the caller left it (surface
// and ambient temperatures, emissivity, situation, wind, sizes) and write
// Cr into it.
#include <QString>
#include <optional>

#include "engine/calculos_equipos.h"

// The shape code is the item data of the shape list.
enum class Forma { Prisma = 0, Cilindro = 1, Esfera = 2 };

struct Vasija {
  Forma forma = Forma::Prisma;
  double Altura = 0;      // prism or cylinder height, m
  double Lado1 = 0;       // prism, m
  double Lado2 = 0;       // prism, m
  double Diametro = 0;    // cylinder or sphere, m (the vessel's own, without insulation)
  bool Vertical = false;  // cylinder
  bool Base = false;      // base on the floor

  // The box ticked on a prism or a cylinder, in either orientation (B7 and B8
  // count one end face whenever it is); a sphere has no base. B6's rules keep
  // a horizontal cylinder's box unticked.
  bool BaseApoyada() const { return forma != Forma::Esfera && Base; }
  // Fluid volume, m³.
  double Volumen() const;
};

// Radiation of the engine's surface towards the ambient, W/(m²·K); writes Cr.
// Nothing when the surface is exactly at the ambient temperature.
std::optional<double> RadiacionVasija(CalculosEquipos& clc);

// The faces' convection is the engine's flat-surface law
// (CalculosEquipos::ConveccionPlana): the walls of a prism and the side of a
// vertical cylinder take the vertical pair, the top and bottom of a prism and
// the side of a horizontal cylinder the horizontal one.

// The outer surface coefficient of each shape, W/(m²·K); nothing when the
// surface is at the ambient temperature ("Temperatura no válida"). The prism
// also gives its exchange area (m²), which counts the engine's thickness.
std::optional<double> HePrisma(CalculosEquipos& clc, const Vasija& v, double* area);
std::optional<double> HeCilindro(CalculosEquipos& clc, const Vasija& v);
std::optional<double> HeEsfera(CalculosEquipos& clc, const Vasija& v);

// The exchange area of an insulated cylinder of outer diameter De (m): the
// side and one end with its base on the floor (in either orientation), the
// side and both ends otherwise.
double AreaCilindro(const Vasija& v, double De);
// The exchange area of a prism with e metres of insulation: its walls and one
// or two faces, plus 20 or 24 times the thickness.
double AreaPrisma(const Vasija& v, double e);
// The exchange area of the shape with e metres of insulation (the sphere's
// outer surface).
double AreaVasija(const Vasija& v, double e);

// AreaVasija as a polynomial in the thickness, A(e) = a2·e² + a1·e + a0: the
// same areas multiplied out (a prism's is linear, a cylinder's and a
// sphere's quadratic).
struct AreaPolinomica {
  double a2, a1, a0;
};
AreaPolinomica PolinomioArea(const Vasija& v);

// The coefficient of the vessel's shape; the prism also gives its area.
std::optional<double> HeVasija(CalculosEquipos& clc, const Vasija& v, double* area);

// The surface coefficient failed because the surface reached the ambient
// temperature: shown as "Temperatura no válida" under this title.
inline const QString kTituloErrorHe = QStringLiteral("Error calculando He");
inline const QString kTextoTemperaturaNoValida = QStringLiteral("Temperatura no válida");

// ---------------------------------------------------------------------------
// What the vessel calculations read from their window.
struct EntradaVasija {
  Vasija vasija;
  double TemperaturaI = 0;  // ºC
  double TemperaturaA = 0;  // ºC
  double Densidad = 0;      // kg/m³
  double Calor = 0;         // specific heat, kJ/(kg·K)
  double Espesor = 0;       // mm
  bool Exterior = false;
  double Velocidad = 0;  // m/s as typed
  double Epsilon = 0;    // of the cladding
  double Hi = 0;         // W/(m²·K); 0 leaves the inner film out
  double A = 0;          // the product's conductivity coefficients
  double B = 0;
};

// Loads the engine for a row as the vessel windows do: temperatures, wind
// (at least 2.5 m/s, inside or out), thickness in metres, situation, sizes,
// emissivity and the inner coefficient; the surface starts at 60 ºC.
void CargarMotorVasija(CalculosEquipos& clc, const EntradaVasija& e);

// What one row of a vessel calculation leaves besides its figure.
struct EstadoVasija {
  double FlujoCalor = 0;             // W/m² (prism) or W (cylinder, sphere), with the row's losses
  double AreaIntercambio = 0;        // m²
  double UA = 0;                     // W/K
  double Espesor = 0;                // m
  double TemperaturaSuperficie = 0;  // ºC, as the row ends
  int Pasadas = 0;
};

inline constexpr double kSuperficieInicialVasija = 60;  // ºC
// A surface settled warmer than this is taken at it.
inline constexpr double kSuperficieMaximaVasija = 60;  // ºC

// ---------------------------------------------------------------------------
// The base box's rules. Each says the state the box must take and the
// message, if any, that goes with the change ("Norvik", "&Aceptar",
// information icon); the window changes the box before showing it.
struct ReglaBase {
  bool Marcada = false;
  QString Mensaje;  // empty: no message
};
inline const QString kTituloReglaBase = QStringLiteral("Norvik");

// The box changed (by the user or by the window). textoTemperatura is the
// fluid temperature box as typed.
ReglaBase AlCambiarBase(bool marcada, const QString& textoForma, const QString& textoOrientacion,
                        const QString& textoTemperatura);
// The orientation list changed: a horizontal cylinder leaves the floor silently.
ReglaBase AlCambiarOrientacion(bool marcada, const QString& textoForma,
                               const QString& textoOrientacion);
// The fluid temperature box was left: below 40 ºC the base goes on the floor.
ReglaBase AlSalirDeTemperatura(bool marcada, const QString& textoTemperatura);

// The surface temperature, ºC, where the vessel's still-air coefficient
// changes form (laminar below, turbulent above: where Altura³ times the
// difference from the air crosses 10), indoors on a prism or a cylinder, as
// the engine holds the ambient and the situation; a surface search may take
// it as OpcionesSuperficie::Salto. NaN where the coefficient has one form: a
// sphere indoors, any shape outdoors, a vessel with no height to speak of.
double SaltoCoeficienteVasija(const CalculosEquipos& clc, const Vasija& v);
