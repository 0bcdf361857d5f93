#pragma once
// The calculation object of one equipment calculation: a flat wall or the
// walls of a vessel. Temperatures are in ºC, each with a Kelvin twin that
// only its setter writes; lengths are in metres.
#include <QString>
#include <cstdint>

#include "engine/motor_comun.h"

// The least wind, m/s, the flat-surface law takes outdoors: whatever loads
// the engine for a face in the open raises a calmer one to this.
inline constexpr double kVientoMinimoExterior = 2;

class CalculosEquipos {
 public:
  QString Estricto;
  std::int32_t Situacion = 0;    // 0 inside a building, anything else outdoors
  std::int32_t Orientacion = 0;  // 1 vertical, anything else horizontal
  SoloLectura<double, CalculosEquipos> TemperaturaAKelvin;
  SoloLectura<double, CalculosEquipos> TemperaturaSEKelvin;
  SoloLectura<double, CalculosEquipos> TemperaturaIKelvin;
  SoloLectura<double, CalculosEquipos> TemperaturaDKelvin;
  double Cr = 0;         // Epsilon x kStefanBoltzmann, W/(m²·K⁴); vessel windows write it too
  double De = 0;         // Di + 2 x Espesor
  double Velocidad = 0;  // m/s; outdoors at least kVientoMinimoExterior as loaded
  double Cb = 0;
  double Ca = 0;
  double Hi = 0;
  double Altura = 0;  // characteristic length of CalcularHe, m
  double Lado1 = 0;
  double Lado2 = 0;
  double Lambda = 0;  // W/(m·K)
  double He = 0;
  double z = 0;  // percentage of accessory and mounting losses
  double W = 0;
  double B = 0;
  double Leq = 0;
  std::int16_t Tipo = 0;

  // Properties.
  double TemperaturaA() const { return temperaturaA_; }
  void TemperaturaA(double v);
  double TemperaturaSE() const { return temperaturaSE_; }
  void TemperaturaSE(double v);
  double TemperaturaI() const { return temperaturaI_; }
  void TemperaturaI(double v);
  double TemperaturaD() const { return temperaturaD_; }
  void TemperaturaD(double v);
  double Epsilon() const { return epsilon_; }
  void Epsilon(double v);
  double Espesor() const { return espesor_; }
  void Espesor(double v);
  double Di() const { return di_; }
  void Di(double v);

  // Outer surface coefficient of a flat surface of height Altura, in
  // W/(m²·K): radiation plus ConveccionPlana with the pair of Orientacion. A
  // surface at the ambient temperature is moved 1 ºC apart first (towards
  // the fluid side); that change stays in the object. Arithmetic faults
  // (Altura 0) raise ErrorEjecucion to the caller.
  double CalcularHe();

  // Convection of a flat face of characteristic length L (m) at the surface
  // and ambient temperatures held, W/(m²·K); the wall and every vessel face
  // take it. Outdoors the wind v as loaded: 5.76·(v⁴/L)^(1/5) where v·L > 8,
  // else 3.96·√(v/L). Indoors still air, with d the signed difference of the
  // surface from the air: the pair's turbulent form kt·|d|^(1/3) where
  // L³·d > 10, so that a surface colder than the air always takes the
  // laminar form kl·|d/L|^(1/4).
  double ConveccionPlana(double L, ParConveccion par) const;

  // Conductivity at the mean of TemperaturaSE and TemperaturaI into Lambda,
  // written into pForm's label before ConAjuste adds the maker's allowance.
  void CalcularLambda(double A, double B, bool ConAjuste, EtiquetaLanda* pForm,
                      bool TempLambdaSE = true);

  // Conductivity of a layer between two face temperatures; changes nothing.
  double CalcularLanda2(double A, double B, double TempI, double TempSE, bool Real) const;

  // Resets for a new calculation; z only when asked.
  void Limpiar(bool Perdidas = false);

 private:
  double temperaturaA_ = 0;
  double temperaturaSE_ = 0;
  double temperaturaI_ = 0;
  double temperaturaD_ = 0;
  double epsilon_ = 0;
  double espesor_ = 0;
  double di_ = 0;
};
