#include "services/core/formato.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "services/core/numeros.h"

namespace {

const ConfiguracionRegional kComa{QLatin1Char(','), QLatin1Char('.')};
const ConfiguracionRegional kPunto{QLatin1Char('.'), QLatin1Char(',')};

struct Caso {
  ConfiguracionRegional regional;
  double valor;
  const char* patron;
  const char* esperado;
};

// Every pattern the windows show results with.
const std::vector<Caso> kCasos = {
    // Conductivity: at least one integer digit, exactly three decimals.
    {kComa, 0.0435, "#0.##0", "0,044"},  // half rounds up on the decimal value
    {kComa, 0.04, "#0.##0", "0,040"},
    {kComa, 1234.5, "#0.##0", "1234,500"},
    {kPunto, 0.0435, "#0.##0", "0.044"},
    // Whole numbers with grouping.
    {kComa, 1234.6, "###,##0", "1.235"},
    {kComa, 999.5, "###,##0", "1.000"},
    {kComa, 0, "###,##0", "0"},
    {kComa, -0.4, "###,##0", "0"},  // no "-0"
    {kComa, -1234.5, "###,##0", "-1.235"},
    {kComa, 1234567, "###,##0", "1.234.567"},
    {kComa, 1e20, "###,##0", "100.000.000.000.000.000.000"},
    {kPunto, 1234.6, "###,##0", "1,235"},
    {kComa, 1250, "###,###,##0", "1.250"},
    {kComa, 0.2, "###,###,##0", "0"},
    {kComa, 59.5, "#0", "60"},
    // Nothing at all for a value that rounds to 0 with no required digit.
    {kComa, 0, "###,###", ""},
    {kComa, 0.4, "###,###", ""},
    {kComa, 1250, "###,###", "1.250"},
    {kComa, 0, "#", ""},
    // Two decimals always shown.
    {kComa, 3.5, "##0.#0", "3,50"},
    {kComa, 2.675, "##0.#0", "2,68"},
    {kComa, 1.005, "##0.#0", "1,01"},
    {kComa, -2.675, "##0.#0", "-2,68"},
    {kComa, -0.004, "##0.#0", "0,00"},
    {kComa, 1234.5, "##0.#0", "1234,50"},
    {kComa, 9.995, "#0.#0", "10,00"},
    {kComa, 20, "#0.#0", "20,00"},
    {kComa, 40.571, "###,##0.#0", "40,57"},
    {kComa, 12345.675, "###,##0.#0", "12.345,68"},
    {kComa, 1234567.891, "###,###,##0.#0", "1.234.567,89"},
    {kPunto, 1234567.891, "###,###,##0.#0", "1,234,567.89"},
    {kComa, 0.5, "#,###.#0", ",50"},  // no leading zero
    {kComa, 0.995, "#,###.#0", "1,00"},
    {kComa, 1234.5, "#,###.#0", "1.234,50"},
    {kComa, 1, "0.00", "1,00"},
    {kPunto, 1, "0.00", "1.00"},
    // One decimal always shown.
    {kComa, 60, "##0.0", "60,0"},
    {kComa, 0.25, "##0.0", "0,3"},  // half away from zero, not to even
    {kComa, 0.05, "##0.0", "0,1"},
    {kComa, 10, "###,###,##0.0", "10,0"},
    {kComa, 12345.65, "###,###,##0.0", "12.345,7"},
    // Exactly three decimals.
    {kComa, 81.0732, "##0.##0", "81,073"},
    // Optional decimals: trailing zeros dropped, the separator stays.
    {kComa, 400, "###,##0.##", "400,"},
    {kPunto, 400, "###,##0.##", "400."},
    {kComa, 399.999, "###,##0.##", "400,"},
    {kComa, 3.5, "###,##0.##", "3,5"},
    {kComa, 1234.567, "###,##0.##", "1.234,57"},
    {kComa, 0, "###,##0.##", "0,"},
    {kComa, 55.55, "###,###,##0.#", "55,6"},
    {kComa, 55, "###,###,##0.#", "55,"},
    {kComa, 81.07, "##0.#", "81,1"},
    {kComa, 1234.56, "##0,##0.#", "1.234,6"},
    // No pattern: the number as it is written.
    {kComa, 0.5, "", "0,5"},
};

TEST(FormatoTest, PatronesDeResultados) {
  for (const Caso& c : kCasos) {
    const ConfiguracionRegional anterior = EstablecerRegional(c.regional);
    EXPECT_EQ(Formato(c.valor, c.patron), QString::fromUtf8(c.esperado))
        << c.valor << " en \"" << c.patron << "\" con decimal " << c.regional.Decimal.toLatin1();
    EstablecerRegional(anterior);
  }
}

TEST(FormatoTest, UnValorNoFinitoNoSeMuestra) {
  for (const double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(Formato(v, "###,##0.#0"), " -- ");
    EXPECT_EQ(Formato(v, ""), " -- ");
  }
}

}  // namespace
