#pragma once
// The unit conversions the calculations, the windows and the tools share.

// Millimetres in an inch: a diameter typed in inches.
inline constexpr double kMilimetrosPorPulgada = 25.4;

// Kelvin at 0 ºC.
inline constexpr double kKelvin = 273.15;

// Kilojoules in a watt-hour: a heat in kJ against a flow in W over hours
// (kJ/h is W times this).
inline constexpr double kKilojuliosPorVatioHora = 3.6;
