#pragma once
// Lenient number reading and writing. Readers never fail: whatever cannot be
// read becomes the caller's default. The decimal and grouping separators are
// those of the system's regional settings, injectable for tests.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// A value "of any kind" as the lenient readers take it: unset, Null, a
// Boolean, a number or a text.
struct Nulo {};
class Valor {
 public:
  Valor() = default;  // unset
  Valor(Nulo) : v_(Nulo{}) {}
  Valor(bool b) : v_(b) {}
  Valor(int n) : v_(static_cast<double>(n)) {}
  Valor(long n) : v_(static_cast<double>(n)) {}
  Valor(long long n) : v_(static_cast<double>(n)) {}
  Valor(double d) : v_(d) {}
  Valor(const QString& s) : v_(s) {}
  Valor(const char* s) : v_(QString::fromUtf8(s)) {}

  bool EsNulo() const { return std::holds_alternative<Nulo>(v_); }
  const std::variant<std::monostate, Nulo, bool, double, QString>& Dato() const { return v_; }

 private:
  std::variant<std::monostate, Nulo, bool, double, QString> v_;
};

// Regional settings: the separators numbers are written and read with.
struct ConfiguracionRegional {
  QChar Decimal = QLatin1Char(',');
  QChar Agrupacion = QLatin1Char('.');
};
// The settings in force. Until set, those of the system locale.
const ConfiguracionRegional& Regional();
// Replaces the settings (tests, or a user choice); returns the previous ones.
ConfiguracionRegional EstablecerRegional(const ConfiguracionRegional& c);

// The decimal digits of a finite value as numbers are written: rounded to 15
// significant digits. Value = 0.Cifras x 10^Posicion, with the sign apart.
// A value that is not finite raises ErrorEjecucion (overflow).
struct CifrasDecimales {
  bool Negativo = false;
  std::string Cifras;  // no leading or trailing zeros; empty for 0
  int Posicion = 0;    // digits before the decimal point (may be <= 0)

  std::string Entero() const;    // digits before the point, "" for less than 1
  std::string Fraccion() const;  // digits after the point, no trailing zeros
};
CifrasDecimales DescomponerDecimal(double valor);

// A text read by the regional rules; nothing when it is not a (finite) number.
std::optional<double> LeerNumeroRegional(QStringView texto);
// The same rules with "." as the decimal point and no grouping, whatever the
// regional settings: the numbers of the catalogue tables.
std::optional<double> LeerNumeroConPunto(QStringView texto);
// A number written by the regional rules: no grouping, at most 15 significant
// digits, no decimal part when whole. " -- " for a value that is not finite.
QString EscribirNumeroRegional(double valor);

// "." or ",", empty until DetectarSeparadorDecimal runs.
extern QString SeparadorDecimal;

namespace modNorvik {
QString ValorTexto(const Valor& Valor_, const Valor& PorDefecto = QString(), bool Recortar = false);
}

namespace modFunciones {
std::int32_t ValorLong(const Valor& Valor_, const Valor& PorDefecto = 0);
std::int16_t ValorEntero(const Valor& Valor_, const Valor& PorDefecto = 0);
double ValorDoble(const Valor& Valor_, const Valor& PorDefecto = 0);
QString ObtenerCampo(const QString& Cadena, const QString& Separador, int NumCampo);
QString PuntoAComa(const QString& Cadena);
void AjustarSeparadorDecimal(QString& Cadena);
int ContarCaracter(const QString& Cadena, const QString& Caracter);
std::int32_t RedondearEspesor(double ValorEspesor, const Valor& Ajustar, const Valor& Minimo);
// The same for plain values, without a Valor to build and test (a number
// given for Ajustar is a Valor's, whose truth is not C++'s): Minimo nothing
// for none.
std::int32_t RedondearEspesorLlano(double ValorEspesor, bool Ajustar, std::optional<double> Minimo);
void DetectarSeparadorDecimal();
}  // namespace modFunciones
