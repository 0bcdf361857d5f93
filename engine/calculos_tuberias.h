#pragma once
// The calculation object of one pipe calculation: its inputs, the
// coefficients found so far and the user's accessory-losses settings.
//
// Lengths (Di, Espesor, De) are in whatever unit the window loads:
// millimetres in A1-A3, metres from A4 on. The object keeps no record of it,
// so every routine whose formula depends on it is told by the caller
// (Metros). Temperatures are in ºC; each has a Kelvin twin that only its
// setter writes.
#include <QString>
#include <cstdint>

#include "engine/motor_comun.h"

class CalculosTuberias {
 public:
  QString Estricto;
  std::int32_t Situacion = 0;    // 0 inside a building, anything else outdoors
  std::int32_t Orientacion = 0;  // 1 vertical, anything else horizontal
  SoloLectura<double, CalculosTuberias> TemperaturaAKelvin;
  SoloLectura<double, CalculosTuberias> TemperaturaSEKelvin;
  SoloLectura<double, CalculosTuberias> TemperaturaIKelvin;
  SoloLectura<double, CalculosTuberias> TemperaturaFKelvin;
  SoloLectura<double, CalculosTuberias> TemperaturaDKelvin;
  SoloLectura<double, CalculosTuberias> TemperaturaM;  // (TemperaturaI + TemperaturaF) / 2
  double Cr = 0;                                       // Epsilon x kStefanBoltzmann, W/(m²·K⁴)
  double De = 0;         // Di + 2 x Espesor; windows may write it while iterating
  double Velocidad = 0;  // m/s
  double Lambda = 0;     // W/(m·K)
  double Hi = 0;         // W/(m²·K); 0 leaves the inner film out of CalcularQl
  double He = 0;         // W/(m²·K); 0 leaves the outer film out of CalcularQl
  double Ql = 0;
  double Ul = 0;
  double Espesormm = 0;
  double Dimm = 0;
  double Demm = 0;
  double Densidad = 0;
  double Calor = 0;
  double Tiempo = 0;

  // Accessory-losses settings (Tipo 1: percentage z; 2: equivalent length
  // Leq; 3: counted valves W1-W3 and flanges B1W1-B2W3 with Susp; anything
  // else: none). Longitud is the pipe length in metres.
  double z = 0;
  double W1 = 0;
  double W2 = 0;
  double W3 = 0;
  double B1W1 = 0;
  double B2W1 = 0;
  double B1W2 = 0;
  double B2W2 = 0;
  double B1W3 = 0;
  double B2W3 = 0;
  double Leq = 0;
  double Longitud = 0;
  double Susp = 0;
  std::int16_t Tipo = 0;

  // Properties.
  double TemperaturaA() const { return temperaturaA_; }
  void TemperaturaA(double v);
  double TemperaturaSE() const { return temperaturaSE_; }
  void TemperaturaSE(double v);
  double TemperaturaI() const { return temperaturaI_; }
  void TemperaturaI(double v);
  double TemperaturaF() const { return temperaturaF_; }
  void TemperaturaF(double v);
  double TemperaturaD() const { return temperaturaD_; }
  void TemperaturaD(double v);
  double Epsilon() const { return epsilon_; }
  void Epsilon(double v);
  double Espesor() const { return espesor_; }
  void Espesor(double v);
  double Di() const { return di_; }
  void Di(double v);

  // Outer surface coefficient in W/(m²·K), radiation plus convection. Metros
  // says whether De is held in metres or in millimetres. On failure it shows
  // the error itself and returns -1.
  double CalcularHe(bool Metros);

  // Equivalent length in metres of the counted valves and flanges, and of one
  // valve not insulated / insulated over 2/3 / over 3/4. Metros says the unit
  // of Di.
  double LeqVDI2055(bool Metros) const;
  double LeqV1(bool Metros) const;
  double LeqV2(bool Metros) const;
  double LeqV3(bool Metros) const;

  // Conductivity of the insulation at the mean of TemperaturaSE and
  // TemperaturaI into Lambda; Real adds the maker's allowance after the label
  // is written. pForm's label is written only when PintarLambda is true (and
  // pForm is given).
  void CalcularLambda(double A, double B, bool Real, EtiquetaLanda* pForm, bool TempLambdaSE = true,
                      bool PintarLambda = true);

  // Heat flow from the fluid to the ambient: W/m with Metros, otherwise the
  // diameters are in millimetres and the result is 1000 times the W/m flow.
  double CalcularQl(bool Metros = false) const;

  // The outer surface temperature at which the surface, with the coefficient
  // He, gives off the flow Ql: TA + Ql / (π He De), with Ql and De as
  // CalcularQl takes them (per metre in metres, or a thousand times that in
  // millimetres). A pass of a surface search ends here.
  double TemperaturaSuperficieDeFlujo() const;

  // Supports allowance as a fraction.
  double CalcularSusp() const;

  // Resets for a new calculation; the losses settings only when asked.
  void Limpiar(bool LimpiarPerdidas = false);

 private:
  double temperaturaA_ = 0;
  double temperaturaSE_ = 0;
  double temperaturaI_ = 0;
  double temperaturaF_ = 0;
  double temperaturaD_ = 0;
  double epsilon_ = 0;
  double espesor_ = 0;
  double di_ = 0;
};
