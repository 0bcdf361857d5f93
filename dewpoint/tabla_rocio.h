// The dew-point depression table behind class Rocio.
#pragma once

#include <array>
#include <cstdint>

namespace dewcal {

inline constexpr int kTemperaturaMinima = -20;
inline constexpr int kTemperaturaMaxima = 50;
inline constexpr int kHumedadMinima = 30;
inline constexpr int kHumedadMaxima = 95;

// Air temperatures (ºC) and relative humidities (%) the table holds values for, ascending.
inline constexpr std::array<int16_t, 24> kTemperaturasTabuladas{
    -20, -15, -10, -5, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 35, 40, 45, 50};
inline constexpr std::array<int16_t, 14> kHumedadesTabuladas{30, 35, 40, 45, 50, 55, 60,
                                                             65, 70, 75, 80, 85, 90, 95};

// One cell per integer temperature and humidity of the ranges, so that a look-up is a direct
// read: Rejilla[t - kTemperaturaMinima][h - kHumedadMinima]. Cells the table does not hold
// are NaN.
using Rejilla = std::array<std::array<double, kHumedadMaxima - kHumedadMinima + 1>,
                           kTemperaturaMaxima - kTemperaturaMinima + 1>;

// Built once, at compile time; never changes.
const Rejilla& RejillaDepresiones();

}  // namespace dewcal
