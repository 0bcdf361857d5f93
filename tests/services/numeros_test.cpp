/*
 * Tests the numeric readers and writers of modFunciones under regional separators that are swapped
 * for each case. Text is read with the decimal and grouping characters in force, and integers
 * round half to even within their range. Numbers are written with at most 15 significant digits,
 * and what is written must read back. Other tests split fields, swap separators and round
 * thicknesses to multiples of 10 by their written digits. The regional settings are global, so
 * every case puts back the previous ones.
 */
#include "services/core/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <vector>

#include "services/core/error_ejecucion.h"

namespace {

using namespace modFunciones;
using modNorvik::ValorTexto;

const ConfiguracionRegional kComa{QLatin1Char(','), QLatin1Char('.')};
const ConfiguracionRegional kPunto{QLatin1Char('.'), QLatin1Char(',')};

// Puts regional settings in force for one test and restores the previous ones.
class ConRegional {
 public:
  // Keeps the setting that EstablecerRegional returns, so the destructor restores it when the
  // scope ends.
  explicit ConRegional(const ConfiguracionRegional& c) : anterior_(EstablecerRegional(c)) {}
  ~ConRegional() { EstablecerRegional(anterior_); }

 private:
  ConfiguracionRegional anterior_;
};

const char* Nombre(const ConfiguracionRegional& c) {
  return c.Decimal == QLatin1Char(',') ? "coma" : "punto";
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LectoresTest, ValorDobleLeeTextoSegunLosSeparadoresRegionales) {
  struct Caso {
    ConfiguracionRegional regional;
    const char* texto;
    // 7 never appears as a real result in these cases, so it can only come from a failed read.
    double esperado;  // the default 7 means "not a number"
  };
  // The grouping character is dropped, so "1.5" with a comma decimal reads 15. A second decimal
  // separator, a grouping character after the decimal or at the start, a bare sign or an overflow
  // such as 1e400 all give the default.
  const std::vector<Caso> casos = {
      {kComa, "", 7},
      {kComa, "abc", 7},
      {kComa, " 12,5 ", 12.5},
      {kComa, "1,5", 1.5},
      {kComa, "1.5", 15},
      {kComa, "1.234,5", 1234.5},
      {kComa, "-3,25e2", -325},
      {kComa, "+4", 4},
      {kComa, ",5", 0.5},
      {kComa, "5,", 5},
      {kComa, "1,5E-1", 0.15},
      {kComa, "1,2,3", 7},
      {kComa, "12abc", 7},
      {kComa, "1e", 7},
      {kComa, ",", 7},
      {kComa, "-", 7},
      {kComa, ".5", 7},
      {kComa, "1,5.3", 7},
      {kComa, "1e400", 7},
      {kComa, "- 5", 7},
      {kComa, "\t8\r\n", 8},
      {kPunto, " 12.5 ", 12.5},
      {kPunto, "1.5", 1.5},
      {kPunto, "1,5", 15},
      {kPunto, "1,234.5", 1234.5},
      {kPunto, "12,5", 125},
      {kPunto, "abc", 7},
  };
  for (const Caso& c : casos) {
    ConRegional regional(c.regional);
    EXPECT_DOUBLE_EQ(ValorDoble(QString::fromUtf8(c.texto), 7.0), c.esperado)
        << '"' << c.texto << "\" con " << Nombre(c.regional);
  }
}

TEST(LectoresTest, ValoresQueNoSonTexto) {
  EXPECT_EQ(ValorDoble(Valor(), 7), 0) << "unset reads as 0, not the default";
  EXPECT_EQ(ValorDoble(Nulo{}, 7), 7);
  // true reads as -1 and false as 0.
  EXPECT_EQ(ValorDoble(true, 7), -1);
  EXPECT_EQ(ValorDoble(false, 7), 0);
  EXPECT_EQ(ValorDoble(2.25, 7), 2.25);
  EXPECT_EQ(ValorDoble(kNan, 7), 7) << "no reader hands on a NaN";
  EXPECT_EQ(ValorDoble(-kInf, 7), 7);
  EXPECT_EQ(ValorLong(Nulo{}, 5), 5);
  EXPECT_EQ(ValorEntero(Valor(), 5), 0);
  EXPECT_EQ(ValorLong(true), -1);
}

TEST(LectoresTest, EnterosRedondeanAlParYRespetanElRango) {
  ConRegional regional(kComa);
  struct Caso {
    Valor valor;
    std::int32_t largo;   // ValorLong, default -9
    std::int16_t entero;  // ValorEntero, default -9
  };
  // Halves go to the even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767.5 rounds to
  // 32768, outside 16 bits, and 2147483647.5 rounds past the 32-bit range, so both give the
  // default.
  const std::vector<Caso> casos = {
      {2.5, 2, 2},
      {3.5, 4, 4},
      {-2.5, -2, -2},
      {2.6, 3, 3},
      {"2,5", 2, 2},
      {" 3,5 ", 4, 4},
      {"40000", 40000, -9},
      {32767.5, 32768, -9},
      {-32768.5, -32768, -32768},
      {"-32769", -32769, -9},
      {2147483647.0, 2147483647, -9},
      {2147483647.5, -9, -9},
      {-2147483648.0, std::numeric_limits<std::int32_t>::min(), -9},
      {"1.000", 1000, 1000},
      {"x", -9, -9},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ValorLong(c.valor, -9), c.largo) << ValorTexto(c.valor).toStdString();
    EXPECT_EQ(ValorEntero(c.valor, -9), c.entero) << ValorTexto(c.valor).toStdString();
  }
}

TEST(LectoresTest, UnDefectoQueNoSeConvierteEsErrorDelLlamador) {
  // Returns the ErrorEjecucion number that the call throws, or 0 if it throws nothing.
  const auto numero = [](auto&& llamada) {
    try {
      llamada();
    } catch (const ErrorEjecucion& e) {
      return e.Numero;
    }
    return 0;
  };
  // The default is only converted when the value fails. A text default that is not a number throws
  // 13, a Nulo default throws 94, and a default outside 16 bits throws 6.
  EXPECT_EQ(numero([] { ValorDoble("x", "y"); }), 13);
  EXPECT_EQ(numero([] { ValorDoble("x", Nulo{}); }), 94);
  EXPECT_EQ(numero([] { ValorEntero("x", 40000); }), 6);
  EXPECT_EQ(numero([] { ValorTexto(Nulo{}, Nulo{}); }), 94);
  // A value that reads never touches the default.
  EXPECT_EQ(numero([] { ValorDoble("1", "y"); }), 0);
}

TEST(LectoresTest, ValorTextoEscribeSegunLosSeparadoresRegionales) {
  struct Caso {
    ConfiguracionRegional regional;
    Valor valor;
    const char* esperado;
  };
  // 1/3 keeps 15 significant digits, and 0.1+0.2 comes out as 0,3. Values beyond 15 integer
  // digits, or below 0.0001, switch to E notation. -0.0 is written 0, true is written Verdadero,
  // and text passes through unchanged.
  const std::vector<Caso> casos = {
      {kComa, 20.0, "20"},
      {kComa, 20.5, "20,5"},
      {kPunto, 20.5, "20.5"},
      {kComa, 0.5, "0,5"},
      {kComa, -0.0, "0"},
      {kComa, -1234.25, "-1234,25"},
      {kComa, 1.0 / 3.0, "0,333333333333333"},
      {kComa, 0.1 + 0.2, "0,3"},
      {kComa, 123456789012345.0, "123456789012345"},
      {kComa, 1234567890123456789.0, "1,23456789012346E+18"},
      {kPunto, 1e20, "1E+20"},
      {kComa, 0.0001, "0,0001"},
      {kComa, 0.00001, "1E-05"},
      {kComa, 40000, "40000"},
      {kComa, true, "Verdadero"},
      {kComa, Valor(), ""},
      {kComa, "1.5", "1.5"},
  };
  for (const Caso& c : casos) {
    ConRegional regional(c.regional);
    const QString texto = ValorTexto(c.valor);
    EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
    // What is written reads back as the same value.
    if (std::holds_alternative<double>(c.valor.Dato())) {
      const double v = std::get<double>(c.valor.Dato());
      EXPECT_NEAR(ValorDoble(texto, kNan), v, std::fabs(v) * 1e-14) << c.esperado;
    }
  }
}

// Trimming applies to the value and to a Nulo default, but a number that cannot be written returns
// the default untouched. An unset value gives "" rather than the default.
TEST(LectoresTest, ValorTextoRecortaSalvoElDefectoDeUnFallo) {
  EXPECT_EQ(ValorTexto(" a ", "", true), "a");
  EXPECT_EQ(ValorTexto(" a ", "", false), " a ");
  EXPECT_EQ(ValorTexto(Nulo{}, " d ", true), "d");
  EXPECT_EQ(ValorTexto(Nulo{}, " d ", false), " d ");
  // A number that cannot be written returns the default untouched.
  EXPECT_EQ(ValorTexto(kInf, " d ", true), " d ");
  EXPECT_EQ(ValorTexto(Valor(), " d ", true), "");
  EXPECT_EQ(EscribirNumeroRegional(kNan), " -- ");
}

TEST(CamposTest, ObtenerCampo) {
  struct Caso {
    const char* cadena;
    const char* separador;
    int campo;
    const char* esperado;
  };
  // Fields count from 1. A number past the end, 0 or a negative number gives the last field. Text
  // with no separator gives "" even for field 1. The separator matches regardless of case, and an
  // empty separator gives "".
  const std::vector<Caso> casos = {
      {"a,b,c", ",", 1, "a"},
      {"a,b,c", ",", 2, "b"},
      {"a,b,c", ",", 3, "c"},
      {"a,b,c", ",", 9, "c"},
      {"a,b,c", ",", 0, "c"},
      {"a,b,c", ",", -1, "c"},
      {"abc", ",", 1, ""},
      {"", ",", 1, ""},
      {"x//y//~", "//", 3, "~"},
      {"x//y//~", "//", 2, "y"},
      {"a,", ",", 2, ""},
      {"a,,c", ",", 2, ""},
      {"a,,c", ",", 3, "c"},
      {",b", ",", 1, ""},
      {"1x2X3", "x", 2, "2"},
      {"1x2X3", "x", 3, "3"},
      {"nombreSEPvalor", "sep", 2, "valor"},
      {"a,b", "", 1, ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ObtenerCampo(c.cadena, c.separador, c.campo), c.esperado)
        << c.cadena << " / " << c.separador << " / " << c.campo;
  }
}

TEST(CamposTest, ContarCaracter) {
  // The count is case-sensitive, and a separator of more than one character, or an empty one,
  // counts 0.
  EXPECT_EQ(ContarCaracter("a/b/c", "/"), 2);
  EXPECT_EQ(ContarCaracter("aAa", "A"), 1);
  EXPECT_EQ(ContarCaracter("a//b", "//"), 0);
  EXPECT_EQ(ContarCaracter("", "/"), 0);
  EXPECT_EQ(ContarCaracter("ab", ""), 0);
}

TEST(SeparadoresTest, PuntoAComaYAjustarSeparadorDecimal) {
  // Every dot becomes a comma, and the argument is not changed.
  EXPECT_EQ(PuntoAComa("1.5.2"), "1,5,2");
  const QString original = "0.81";
  EXPECT_EQ(PuntoAComa(original), "0,81");
  EXPECT_EQ(original, "0.81");

  // The dots are replaced in place only when the decimal is a comma; the apostrophe setting keeps
  // them.
  for (const auto& [regional, esperado] :
       {std::pair{kComa, "0,81;1,5"}, std::pair{kPunto, "0.81;1.5"},
        std::pair{ConfiguracionRegional{QLatin1Char('\''), QLatin1Char(' ')}, "0.81;1.5"}}) {
    ConRegional en(regional);
    QString cadena = "0.81;1.5";
    AjustarSeparadorDecimal(cadena);
    EXPECT_EQ(cadena, esperado);
  }
}

TEST(SeparadoresTest, DetectarSeparadorDecimal) {
  const QString anterior = SeparadorDecimal;
  for (const auto& [regional, esperado] :
       {std::pair{kComa, ","}, std::pair{kPunto, "."},
        std::pair{ConfiguracionRegional{QLatin1Char('\''), QLatin1Char(' ')}, ","}}) {
    ConRegional en(regional);
    DetectarSeparadorDecimal();
    EXPECT_EQ(SeparadorDecimal, esperado);
  }
  // ConRegional does not cover the SeparadorDecimal global, so it is restored here.
  SeparadorDecimal = anterior;
}

TEST(SeparadoresTest, EstablecerRegionalDevuelveLaAnterior) {
  const ConfiguracionRegional primera = EstablecerRegional(kComa);
  const ConfiguracionRegional segunda = EstablecerRegional(primera);
  EXPECT_EQ(segunda.Decimal, QLatin1Char(','));
  EXPECT_EQ(segunda.Agrupacion, QLatin1Char('.'));
  EXPECT_EQ(Regional().Decimal, primera.Decimal);
}

TEST(RedondearEspesorTest, Tabla) {
  struct Fila {
    double espesor;
    std::int32_t ajustado;    // Ajustar True, Minimo 0
    std::int32_t ajustado30;  // Ajustar True, Minimo 30
    std::int32_t sinAjustar;  // Ajustar False, Minimo 30 (no effect)
  };
  // With Ajustar, the integer part is rounded up to a multiple of 10 and then raised to the
  // minimum, so 20.7 gives 20 and 21 gives 30. Without Ajustar, any written fraction rounds up:
  // 20.5 gives 30 and 0.4 gives 10. The minimum is then ignored. 20+4e-15 is written 20 and stays
  // 20.
  const std::vector<Fila> tabla = {
      {0, 0, 30, 0},
      {0.4, 0, 30, 10},
      {5, 10, 30, 10},
      {9, 10, 30, 10},
      {10, 10, 30, 10},
      {10.2, 10, 30, 20},
      {19, 20, 30, 20},
      {19.5, 20, 30, 20},
      {20, 20, 30, 20},
      {20.5, 20, 30, 30},
      {21, 30, 30, 30},
      {49, 50, 50, 50},
      {89, 90, 90, 90},
      {99.5, 100, 100, 100},
      {109, 110, 110, 110},
      {1009, 1010, 1010, 1010},
      {20.7, 20, 30, 30},
      {29.9, 30, 30, 30},
      {20 + 4e-15, 20, 30, 20},
      {20.00000000001, 20, 30, 30},
  };
  // Working on the written digits must not depend on the decimal separator.
  for (const ConfiguracionRegional& regional : {kComa, kPunto}) {
    ConRegional en(regional);
    for (const Fila& f : tabla) {
      EXPECT_EQ(RedondearEspesor(f.espesor, true, 0), f.ajustado) << f.espesor;
      EXPECT_EQ(RedondearEspesor(f.espesor, true, 30), f.ajustado30) << f.espesor;
      EXPECT_EQ(RedondearEspesor(f.espesor, false, 30), f.sinAjustar) << f.espesor;
      // The plain form, which the calculations call, is the same rounding.
      EXPECT_EQ(RedondearEspesorLlano(f.espesor, true, 0), f.ajustado) << f.espesor;
      EXPECT_EQ(RedondearEspesorLlano(f.espesor, true, 30), f.ajustado30) << f.espesor;
      EXPECT_EQ(RedondearEspesorLlano(f.espesor, false, 30), f.sinAjustar) << f.espesor;
      EXPECT_EQ(RedondearEspesorLlano(f.espesor, true, std::nullopt), f.ajustado) << f.espesor;
    }
  }
}

TEST(RedondearEspesorTest, AjustarYMinimoDeCualquierClase) {
  // -1 counts as True but 1 does not, so 20.5 rounds without Ajustar to 30. A text minimum is read
  // as a number. A minimum of 25.2 is raised to 26. A Nulo or unset minimum means none.
  EXPECT_EQ(RedondearEspesor(21, -1, 0), 30) << "-1 is True";
  EXPECT_EQ(RedondearEspesor(20.5, 1, 0), 30) << "1 is not True";
  EXPECT_EQ(RedondearEspesor(5, true, "40"), 40);
  EXPECT_EQ(RedondearEspesor(5, true, 25.2), 26) << "never below the minimum";
  EXPECT_EQ(RedondearEspesor(5, true, Nulo{}), 10);
  EXPECT_EQ(RedondearEspesor(5, true, Valor()), 10);
}

TEST(RedondearEspesorTest, NegativosYValoresImposibles) {
  // Negative thicknesses round up towards zero; with Ajustar the minimum still holds.
  EXPECT_EQ(RedondearEspesor(-21.2, false, 0), -20);
  EXPECT_EQ(RedondearEspesor(-0.4, false, 0), 0);
  EXPECT_EQ(RedondearEspesor(-21.2, true, 0), 0);
  // Negatives round towards zero, e.g. -21.2 gives -20. With Ajustar the minimum still applies: 0
  // lifts it to 0, while -100 leaves -20.
  EXPECT_EQ(RedondearEspesor(-21.2, true, -100), -20);
  EXPECT_EQ(RedondearEspesor(-50, true, 30), 30);
  EXPECT_EQ(RedondearEspesor(2147483640.0, true, 0), 2147483640);
  // 2147483641 would round to 2147483650, beyond 32 bits, so it throws, as do NaN, infinity and a
  // minimum of 1e12.
  for (const double absurdo : {kNan, kInf, 2147483641.0, 1e300}) {
    EXPECT_THROW(RedondearEspesor(absurdo, true, 0), ErrorEjecucion) << absurdo;
  }
  EXPECT_THROW(RedondearEspesor(5, true, 1e12), ErrorEjecucion);
}

// The rounding depends only on the value as written with 15 significant
// digits: its integer part and whether a fraction is written. Near integers
// the written digits and the value part company (20 - 1e-15 is written 20),
// so values there, and away from them, must round as the written value does.
double ComoSeEscribe(double v) {
  const CifrasDecimales d = DescomponerDecimal(v);
  const std::string entero = d.Entero();
  // Half-way between integers: only one way to write it.
  double x = (entero.empty() ? 0 : std::stod(entero)) + (d.Fraccion().empty() ? 0 : 0.5);
  return d.Negativo ? -x : x;
}

TEST(RedondearEspesorTest, RedondeaComoElValorEscrito) {
  std::vector<double> valores;
  // Integers around multiples of 10 (and their neighbours), each nudged by
  // amounts either side of what 15 digits can still show.
  for (double base : {0.0, 1.0, 9.0, 10.0, 11.0, 20.0, 21.0, 99.0, 100.0, 101.0, 1000.0, 12340.0,
                      12341.0, 999999.0, 1e6, 123456790.0, 2147483640.0}) {
    for (double relativo : {0.0, 1e-17, 1e-16, 4e-16, 1e-15, 4e-15, 4.9e-15, 5.1e-15, 6e-15, 1e-14,
                            5e-14, 9.9e-14, 1.01e-13, 2e-13, 1e-12, 1e-9, 1e-3}) {
      const double paso = std::max(base, 1.0) * relativo;
      valores.push_back(base + paso);
      valores.push_back(base - paso);
    }
    // Neighbours one to eight epsilons away from each base.
    for (int ulp = 1; ulp <= 8; ++ulp) {
      valores.push_back(base + ulp * std::numeric_limits<double>::epsilon() * std::max(base, 1.0));
      valores.push_back(base - ulp * std::numeric_limits<double>::epsilon() * std::max(base, 1.0));
    }
  }
  // And a spread of magnitudes, from the tiny to the largest that still fit.
  std::uint64_t semilla = 88172645463325252u;
  for (int i = 0; i < 20000; ++i) {
    semilla ^= semilla << 13;
    semilla ^= semilla >> 7;
    semilla ^= semilla << 17;
    // The top 53 bits divided by 2^53 give a uniform value in [0, 1), so magnitudes run from 1e-20
    // to about 2e9.
    const double u = static_cast<double>(semilla >> 11) / 9007199254740992.0;  // [0, 1)
    valores.push_back(std::pow(10.0, -20 + 29.3 * u));
  }
  valores.push_back(1e-300);
  // These exceed 32 bits after rounding, so both v and its written form must throw.
  valores.push_back(1e13 - 0.5);
  valores.push_back(1e13 + 0.5);

  for (const double magnitud : valores) {
    for (const double v : {magnitud, -magnitud}) {
      const double escrito = ComoSeEscribe(v);
      for (const bool ajustar : {true, false}) {
        for (const Valor& minimo : {Valor(0), Valor(30), Valor(Nulo{})}) {
          std::int32_t esperado = 0;
          bool desborda = false;
          try {
            esperado = RedondearEspesor(escrito, ajustar, minimo);
          } catch (const ErrorEjecucion&) {
            desborda = true;
          }
          // If the written value throws, v must throw too; otherwise both must round alike.
          if (desborda) {
            EXPECT_THROW(RedondearEspesor(v, ajustar, minimo), ErrorEjecucion) << v;
          } else {
            EXPECT_EQ(RedondearEspesor(v, ajustar, minimo), esperado)
                << std::setprecision(17) << v << " ajustar " << ajustar;
          }
        }
      }
    }
  }
}

}  // namespace
