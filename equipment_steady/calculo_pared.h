#pragma once
// What the rows of the equipment calculations share: the inputs of a wall as
// the window gives them, loading them into the engine, the checks of the
// values a row cannot work with, the user's losses percentage and the
// thickness as the equipment windows show it. Plain code: no widgets.
#include <QString>

#include "engine/calculos_equipos.h"
#include "engine/temperatura_superficie.h"
#include "shell/resultado_fila.h"

// The inputs every wall row reads from its window (numbers read leniently).
struct EntradaPared {
  double TemperaturaI = 0;  // fluid, ºC
  double TemperaturaA = 0;  // ambient, ºC
  bool Exterior = false;    // "El exterior": wind instead of still air
  double Velocidad = 0;     // m/s as typed
  bool Vertical = true;     // "Vertical": Altura is the height, else the larger side
  double Altura = 0;        // m
  double Lado1 = 0;         // m
  double Lado2 = 0;         // m
  bool HiSupuesto = false;  // "Suponer hi =": the inner film counts with Hi
  double Hi = 0;            // W/(m²·K)
  double Epsilon = 0;       // emissivity of the cladding
  double A = 0;             // the product's conductivity coefficients
  double B = 0;
};

// The characteristic height of the wall: its height when vertical, the
// larger side when horizontal.
double AlturaCaracteristica(const EntradaPared& e);

// Orientation, situation, temperatures, height and wind speed into the engine,
// outdoors at least kVientoMinimoExterior. The surface temperature is left to
// the row.
void CargarPared(CalculosEquipos& clc, const EntradaPared& e, double velocidad);

// The inner film resistance, m²·K/W (0 when neglected).
double ResistenciaInterior(const EntradaPared& e);

// A conductivity the row can divide by: above 0 and finite. Otherwise the row
// fails with a message naming the product.
ResultadoFila ComprobarConductividad(double lambda);
// A surface coefficient above 0 and finite; otherwise no solution.
bool CoeficienteValido(double he);

// Said when the thickness worked out is negative: the bare wall already
// meets what is asked.
inline const QString kTextoSinAislamiento = QStringLiteral(
    "Con los datos indicados no es necesario aislar la pared: se muestra un espesor de 0 mm.");
inline const QString kTituloSinAislamiento = QStringLiteral("Aviso al usuario");

// An equipment thickness: rounded up to the next multiple of 10 mm, no
// minimum; a negative one is 0 and flags that no insulation is needed.
struct EspesorEquipo {
  int Redondeado = 0;  // mm
  bool SinAislamiento = false;
};
EspesorEquipo RedondearEspesorEquipo(double exactoMm);

// "30 mm ", "1.250 mm ", "0 mm ".
QString TextoEspesorEquipo(int mm);
// "-8 W/m²", "1.235 W/m²".
QString TextoFlujoEquipo(double flujo);

// The surface-temperature search of the wall rows: the shared solver, from
// 60 ºC, two successive values agreeing within 0.00001 ºC.
inline constexpr double kTemperaturaInicialPared = 60;  // ºC
inline constexpr double kToleranciaPared = 0.00001;     // ºC
inline constexpr int kMaxPasadasPared = 80;
OpcionesSuperficie OpcionesPared(double temperaturaA, double extremo);
// The surface coefficient with the surface at ts and the ambient at ta: the
// ambient is set again first, so that a pass through the ambient temperature
// (which the engine nudges 1 ºC) leaves nothing behind for the next.
double CoeficienteEn(CalculosEquipos& clc, double ta, double ts);
// A search that found no temperature as the row's failure (none when it did).
ResultadoFila ResultadoDeSuperficie(EstadoSuperficie estado);

// A row that works out a thickness.
struct ResultadoEspesorEquipo : ResultadoFila {
  double Exacto = 0;  // mm, before rounding (negative when no insulation is needed)
  EspesorEquipo Espesor;
  double Lambda = 0;  // W/(m·K) used by the row
  double He = 0;      // W/(m²·K) used by the row
};

// The row r with the failure f.
template <class R>
R ConFallo(R r, const ResultadoFila& f) {
  static_cast<ResultadoFila&>(r) = f;
  return r;
}

// The row's conductivity into clc.Lambda at the engine's temperatures
// (landa, may be null, receives its text), then the cladding's emissivity;
// a conductivity the row cannot use is the failure returned.
ResultadoFila ConductividadYRevestimiento(CalculosEquipos& clc, const EntradaPared& e,
                                          bool ConAjuste, EtiquetaLanda* landa);

// r.Exacto rounded into r.Espesor and the engine's Espesor (mm); a value
// that is not finite fails the row instead.
void AsignarEspesor(CalculosEquipos& clc, ResultadoEspesorEquipo& r);
