/*
 * Converts loosely typed Valor values to numbers, whole numbers and texts, reads and writes
 * numbers with the regional separators in force, and rounds layer thicknesses. Writing and
 * thickness rounding work from DescomponerDecimal's 15 significant digits, and text reading goes
 * through LeerNumero. The separators are built from the system locale on the first call to
 * Regional or EstablecerRegional. When a value does not convert, the caller's default is converted
 * instead, and a default that does not convert raises ErrorEjecucion.
 */
#include "services/core/numeros.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "services/core/error_ejecucion.h"
#include "services/core/formato.h"

QString SeparadorDecimal;

namespace {

// Takes the first character of each system separator. A missing decimal point becomes '.', and a
// grouping character that is missing or equal to the decimal becomes whichever of '.' and ',' the
// decimal is not, so the two differ; a space used for grouping is kept.
ConfiguracionRegional DelSistema() {
  const QLocale sistema = QLocale::system();
  const QString decimal = sistema.decimalPoint();
  const QString grupo = sistema.groupSeparator();
  ConfiguracionRegional c;
  c.Decimal = decimal.isEmpty() ? QLatin1Char('.') : decimal.at(0);
  if (!grupo.isEmpty() && grupo.at(0) != c.Decimal) {
    c.Agrupacion = grupo.at(0);
  } else {
    c.Agrupacion = c.Decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
  }
  return c;
}

ConfiguracionRegional& RegionalEnVigor() {
  // Built from the system locale on the first call only; EstablecerRegional assigns over this same
  // object.
  static ConfiguracionRegional c = DelSistema();
  return c;
}

bool EsCifra(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

template <class... F>
struct Casos : F... {
  using F::operator()...;
};
template <class... F>
Casos(F...) -> Casos<F...>;

// A value as a number, or nothing when its kind has no such conversion.
// Null is the caller's business.
std::optional<double> ComoNumero(const Valor& v) {
  // Unset reads as 0, True as -1 and False as 0. Texts are read by the regional rules, so
  // "1.234,5" gives 1234.5 where ',' is the decimal. Null and numbers that are not finite give
  // nothing.
  return std::visit(Casos{[](std::monostate) -> std::optional<double> { return 0.0; },
                          [](Nulo) -> std::optional<double> { return std::nullopt; },
                          [](bool b) -> std::optional<double> { return b ? -1.0 : 0.0; },
                          [](double d) -> std::optional<double> {
                            if (!std::isfinite(d)) return std::nullopt;
                            return d;
                          },
                          [](const QString& s) { return LeerNumeroRegional(s); }},
                    v.Dato());
}

std::optional<QString> ComoTexto(const Valor& v) {
  // Unset writes as an empty text, and numbers as EscribirNumeroRegional writes them, so 2.5
  // becomes "2,5" where ',' is the decimal.
  return std::visit(Casos{[](std::monostate) -> std::optional<QString> { return QString(); },
                          [](Nulo) -> std::optional<QString> { return std::nullopt; },
                          [](bool b) -> std::optional<QString> {
                            return b ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
                          },
                          [](double d) -> std::optional<QString> {
                            if (!std::isfinite(d)) return std::nullopt;
                            return EscribirNumeroRegional(d);
                          },
                          [](const QString& s) -> std::optional<QString> { return s; }},
                    v.Dato());
}

// Whole-number conversion rounds halves to even: 2.5 gives 2, 3.5 gives 4.
template <typename T>
std::optional<T> EnteroEnRango(double x) {
  double r = std::round(x);
  // std::round takes halves away from zero. For an exact half, twice the rounded half picks the
  // even neighbour: 2.5 gives 2 * round(1.25) = 2, and -3.5 gives 2 * round(-1.75) = -4.
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  // A result outside T gives nothing, e.g. 40000 for std::int16_t.
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(r);
}

// A default that does not convert is a fault of the caller: raise it as the
// run-time error the conversion would give.
[[noreturn]] void DefectoNoValido(const Valor& defecto) {
  // Null raises error 94 and a text that does not read as a number raises error 13. Anything else
  // that reaches here, such as a number that is not finite, raises overflow.
  if (defecto.EsNulo()) throw ErrorEjecucion(94, QStringLiteral("Uso no válido de Null"));
  if (std::holds_alternative<QString>(defecto.Dato())) {
    throw ErrorEjecucion(13, QStringLiteral("No coinciden los tipos"));
  }
  throw ErrorEjecucion::Desbordamiento();
}

double DefectoDoble(const Valor& defecto) {
  if (!defecto.EsNulo()) {
    // The default goes through the same ComoNumero as the value, so a text default is read by the
    // regional rules.
    if (auto n = ComoNumero(defecto)) return *n;
  }
  DefectoNoValido(defecto);
}

template <typename T>
T DefectoEntero(const Valor& defecto) {
  if (auto r = EnteroEnRango<T>(DefectoDoble(defecto))) return *r;
  // A default that converts but rounds outside T also overflows, e.g. 70000 given to ValorEntero.
  throw ErrorEjecucion::Desbordamiento();
}

template <typename T>
T LeerEntero(const Valor& valor, const Valor& defecto) {
  // Null, a value that does not convert and one that rounds outside T all fall back to the
  // default: ValorEntero("40000") gives the default, which is 0 unless another is given.
  if (!valor.EsNulo()) {
    if (auto n = ComoNumero(valor)) {
      if (auto r = EnteroEnRango<T>(*n)) return *r;
    }
  }
  return DefectoEntero<T>(defecto);
}

QString DefectoTexto(const Valor& defecto) {
  if (!defecto.EsNulo()) {
    if (auto t = ComoTexto(defecto)) return *t;
  }
  DefectoNoValido(defecto);
}

// Smallest multiple of 10 not below n.
std::int64_t TechoDecena(std::int64_t n) {
  // % keeps the sign of n. 23 leaves 3 and gives 30; -23 leaves -3 and gives -20, the next
  // multiple of 10 above it.
  const std::int64_t resto = n % 10;
  if (resto == 0) return n;
  return resto > 0 ? n - resto + 10 : n - resto;
}

// A value as it is written with 15 significant digits: its integer part
// (signed) and whether any fraction is written. So 20 + 4e-15 is 20.
struct ParteEscrita {
  std::int64_t Entero = 0;
  bool ConDecimales = false;
  bool Negativo = false;
};

ParteEscrita ComoSeEscribe(double valor) {
  const CifrasDecimales d = DescomponerDecimal(valor);
  const std::string cifrasEnteras = d.Entero();
  ParteEscrita p;
  // A value smaller than 1 in size has no integer digits and gives 0; -0.5 gives Entero 0 with
  // ConDecimales and Negativo set.
  p.Entero = cifrasEnteras.empty() ? 0 : std::stoll(cifrasEnteras);
  if (d.Negativo) p.Entero = -p.Entero;
  p.ConDecimales = !d.Fraccion().empty();
  p.Negativo = d.Negativo;
  return p;
}

// A Boolean True, or the number True stands for.
bool EsVerdadero(const Valor& v) {
  if (const bool* b = std::get_if<bool>(&v.Dato())) return *b;
  // Only -1 counts as True among numbers; 1, texts and every other kind are false.
  if (const double* d = std::get_if<double>(&v.Dato())) return *d == -1.0;
  return false;
}

}  // namespace

const ConfiguracionRegional& Regional() {
  return RegionalEnVigor();
}

ConfiguracionRegional EstablecerRegional(const ConfiguracionRegional& c) {
  const ConfiguracionRegional anterior = RegionalEnVigor();
  RegionalEnVigor() = c;
  return anterior;
}

std::string CifrasDecimales::Entero() const {
  // With Cifras "12345": Posicion 3 gives "123", Posicion 7 gives "1234500" with zeros added, and
  // Posicion 0 or below gives "".
  if (Posicion <= 0) return {};
  const auto n = static_cast<int>(Cifras.size());
  if (Posicion <= n) return Cifras.substr(0, Posicion);
  return Cifras + std::string(Posicion - n, '0');
}

std::string CifrasDecimales::Fraccion() const {
  const auto n = static_cast<int>(Cifras.size());
  // With Cifras "12345": Posicion 3 gives "45", Posicion 5 or more gives nothing, and Posicion -2
  // gives "0012345", that is 0.0012345.
  if (Posicion >= n) return {};
  if (Posicion >= 0) return Cifras.substr(Posicion);
  return std::string(-Posicion, '0') + Cifras;
}

CifrasDecimales DescomponerDecimal(double valor) {
  if (!std::isfinite(valor)) throw ErrorEjecucion::Desbordamiento();
  CifrasDecimales d;
  // "d.dddddddddddddde+XX": 15 significant digits, independent of the C locale.
  char buf[64];
  // Precision 14 in scientific form gives one digit before the point and 14 after. Only the
  // magnitude is formatted; the sign is taken separately below.
  const auto fin =
      std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14).ptr;
  const std::string texto(buf, fin);
  const auto e = texto.find('e');
  // Joins the leading digit with the 14 after the point: 1234.5 formats as "1.23450000000000e+03"
  // and gives "123450000000000".
  std::string cifras = texto.substr(0, 1) + texto.substr(2, e - 2);
  // Trailing zeros are removed, leaving "12345". For zero, find_last_not_of gives npos, and npos +
  // 1 wraps to 0, so every digit is erased.
  cifras.erase(cifras.find_last_not_of('0') + 1);
  if (cifras.empty()) return d;  // zero, of either sign
  d.Cifras = cifras;
  // Posicion is one more than the exponent because Cifras reads as 0.Cifras: e+03 gives Posicion
  // 4, so 1234.5 splits into "1234" and "5".
  d.Posicion = std::stoi(texto.substr(e + 1)) + 1;
  d.Negativo = std::signbit(valor);
  return d;
}

namespace {

// The reading rule of every number the program reads from text, with the
// separators given; no grouping character when `grupo` is nothing.
std::optional<double> LeerNumero(QStringView texto, QChar decimal, std::optional<QChar> grupo) {
  const QStringView t = texto.trimmed();
  std::string normal;
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
    // A '+' is dropped because std::from_chars does not accept one.
    if (t[i] == QLatin1Char('-')) normal += '-';
    ++i;
  }
  int enteras = 0;
  for (; i < n; ++i) {
    if (EsCifra(t[i])) {
      normal += static_cast<char>(t[i].unicode());
      ++enteras;
    } else if (t[i] != decimal && t[i] == grupo && enteras > 0) {
      continue;  // grouping is accepted and ignored in the integer part
    } else {
      break;
    }
  }
  // A missing integer part becomes "0", so ",5" is passed on as "0.5".
  if (enteras == 0) normal += '0';
  int decimales = 0;
  if (i < n && t[i] == decimal) {
    normal += '.';
    for (++i; i < n && EsCifra(t[i]); ++i) {
      normal += static_cast<char>(t[i].unicode());
      ++decimales;
    }
    // A decimal point with no digits after it is dropped: "5," reads 5, while "," alone fails
    // below.
    if (decimales == 0) normal.pop_back();
  }
  if (enteras + decimales == 0) return std::nullopt;
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    normal += 'e';
    ++i;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
      normal += static_cast<char>(t[i].unicode());
      ++i;
    }
    int exponente = 0;
    for (; i < n && EsCifra(t[i]); ++i) {
      normal += static_cast<char>(t[i].unicode());
      ++exponente;
    }
    // An exponent needs digits: "1e" and "1e+" fail, while "1e+5" reads 100000.
    if (exponente == 0) return std::nullopt;
  }
  // Anything left over fails the whole text, such as "12 kg", or "1,2,3" where ',' is the decimal.
  if (i != n) return std::nullopt;
  double v = 0;
  // from_chars reads the '.'-based text regardless of the C locale; a value too large, such as
  // 1e999, reports an error and gives nothing.
  const auto [fin, error] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  if (error != std::errc() || fin != normal.data() + normal.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

}  // namespace

std::optional<double> LeerNumeroRegional(QStringView texto) {
  return LeerNumero(texto, Regional().Decimal, Regional().Agrupacion);
}

std::optional<double> LeerNumeroConPunto(QStringView texto) {
  return LeerNumero(texto, QLatin1Char('.'), std::nullopt);
}

QString EscribirNumeroRegional(double valor) {
  if (!std::isfinite(valor)) return QStringLiteral(" -- ");
  const CifrasDecimales d = DescomponerDecimal(valor);
  if (d.Cifras.empty()) return QStringLiteral("0");
  const QChar decimal = Regional().Decimal;
  QString s = d.Negativo ? QStringLiteral("-") : QString();
  const int exponente = d.Posicion - 1;
  // Scientific form is used from 15 integer digits up and below 0.0001. 1e15 writes as "1E+15",
  // 0.00001 as "1E-05", and 1.5e-7 as "1,5E-07" where ',' is the decimal, while 0.0001 stays
  // "0,0001".
  if (exponente >= 15 || exponente < -4) {
    s += QLatin1Char(d.Cifras[0]);
    if (d.Cifras.size() > 1) s += decimal + QString::fromStdString(d.Cifras.substr(1));
    s += exponente < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    s += QStringLiteral("%1").arg(std::abs(exponente), 2, 10, QLatin1Char('0'));
    return s;
  }
  const std::string entero = d.Entero();
  const std::string fraccion = d.Fraccion();
  s += entero.empty() ? QStringLiteral("0") : QString::fromStdString(entero);
  if (!fraccion.empty()) s += decimal + QString::fromStdString(fraccion);
  return s;
}

namespace modNorvik {

QString ValorTexto(const Valor& Valor_, const Valor& PorDefecto, bool Recortar) {
  QString texto;
  // Null takes the default and trims it when asked, unlike the not-finite case below. An unset
  // value is not Null and writes as an empty text.
  if (Valor_.EsNulo()) {
    texto = DefectoTexto(PorDefecto);
  } else if (auto t = ComoTexto(Valor_)) {
    texto = *t;
  } else {
    return DefectoTexto(PorDefecto);  // returned as it is, untrimmed
  }
  return Recortar ? texto.trimmed() : texto;
}

}  // namespace modNorvik

namespace modFunciones {

std::int32_t ValorLong(const Valor& Valor_, const Valor& PorDefecto) {
  return LeerEntero<std::int32_t>(Valor_, PorDefecto);
}

std::int16_t ValorEntero(const Valor& Valor_, const Valor& PorDefecto) {
  return LeerEntero<std::int16_t>(Valor_, PorDefecto);
}

double ValorDoble(const Valor& Valor_, const Valor& PorDefecto) {
  if (!Valor_.EsNulo()) {
    // Texts are read by the regional rules and True gives -1; Null, or anything that does not
    // convert, takes the converted default.
    if (auto n = ComoNumero(Valor_)) return *n;
  }
  return DefectoDoble(PorDefecto);
}

// Fields are counted from 1, and field k ends at the k-th separator. Past the last separator, the
// rest of the text is returned whatever NumCampo asks. With "a,b,c" and ",", 2 gives "b", while 3,
// 9 and 0 all give "c"; "abc", which has no separator, gives "" even for field 1.
QString ObtenerCampo(const QString& Cadena, const QString& Separador, int NumCampo) {
  // An empty separator would be found everywhere without moving on.
  if (Separador.isEmpty()) return {};
  // No character folds to an ASCII one that is not a letter, so such a
  // separator (the tables' "," and "/") is found as quickly by a plain search.
  const bool sinMayusculas = std::all_of(Separador.begin(), Separador.end(), [](QChar c) {
    return c.unicode() < 128 && !c.isLetter();
  });
  // A separator containing a letter or a non-ASCII character is found ignoring letter case, so "X"
  // also splits at "x".
  const Qt::CaseSensitivity sensibilidad = sinMayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
  int encontrados = 0;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype pos = Cadena.indexOf(Separador, desde, sensibilidad);
    if (pos < 0) return encontrados > 0 ? Cadena.mid(desde) : QString();
    if (++encontrados == NumCampo) return Cadena.mid(desde, pos - desde);
    desde = pos + Separador.size();
  }
}

QString PuntoAComa(const QString& Cadena) {
  QString copia = Cadena;
  return copia.replace(QLatin1Char('.'), QLatin1Char(','));
}

void AjustarSeparadorDecimal(QString& Cadena) {
  const QString medio = EscribirNumeroRegional(0.5);
  // 0.5 writes as "0,5" only when the decimal is ','; then every '.' in Cadena becomes ','. Any
  // other decimal leaves Cadena as it is.
  if (medio.size() > 1 && medio.at(1) == QLatin1Char(',')) Cadena = PuntoAComa(Cadena);
}

int ContarCaracter(const QString& Cadena, const QString& Caracter) {
  if (Caracter.size() != 1) return 0;
  return static_cast<int>(Cadena.count(Caracter.at(0), Qt::CaseSensitive));
}

namespace {

// Beyond this the thickness is garbage from upstream, not a size to round.
void ComprobarEspesor(double ValorEspesor) {
  if (!std::isfinite(ValorEspesor) || std::fabs(ValorEspesor) >= 1e15) {
    throw ErrorEjecucion::Desbordamiento();
  }
}

}  // namespace

std::int32_t RedondearEspesor(double ValorEspesor, const Valor& Ajustar, const Valor& Minimo) {
  // Ajustar holds only for Boolean True or the number -1. Minimo is used only when adjusting:
  // Null, or a text that does not read, gives no minimum, while an unset Minimo converts to 0.
  ComprobarEspesor(ValorEspesor);
  const bool ajustar = EsVerdadero(Ajustar);
  return RedondearEspesorLlano(ValorEspesor, ajustar,
                               ajustar && !Minimo.EsNulo() ? ComoNumero(Minimo) : std::nullopt);
}

std::int32_t RedondearEspesorLlano(double ValorEspesor, bool Ajustar,
                                   std::optional<double> Minimo) {
  ComprobarEspesor(ValorEspesor);
  const ParteEscrita p = ComoSeEscribe(ValorEspesor);
  std::int64_t resultado;
  if (Ajustar) {
    // Adjusting drops the fraction and goes up to a multiple of 10: 23.7 gives 30, 30.4 gives 30,
    // and -23.7 gives -20.
    resultado = TechoDecena(p.Entero);
    // A minimum above the adjusted result replaces it and is not rounded to ten: 30 with Minimo
    // 42.5 gives 43.
    if (Minimo && resultado < *Minimo) {
      // Checked before the conversion, so a huge minimum raises overflow instead of reaching
      // std::ceil and the int64 cast.
      if (*Minimo > std::numeric_limits<std::int32_t>::max()) {
        throw ErrorEjecucion::Desbordamiento();
      }
      // Up, not to even: a fractional minimum must not give a thinner layer.
      resultado = static_cast<std::int64_t>(std::ceil(*Minimo));
    }
  } else {
    // Without adjusting, a positive value with a written fraction first moves up to the next whole
    // number: 30.4 gives 40, 29.99 gives 30, 30 stays 30, and -23.7 gives -20.
    resultado = p.ConDecimales && !p.Negativo ? TechoDecena(p.Entero + 1) : TechoDecena(p.Entero);
  }
  if (resultado < std::numeric_limits<std::int32_t>::min() ||
      resultado > std::numeric_limits<std::int32_t>::max()) {
    throw ErrorEjecucion::Desbordamiento();
  }
  return static_cast<std::int32_t>(resultado);
}

void DetectarSeparadorDecimal() {
  // Formats 1 with two decimals, which gives "1.00" or "1,00"; any result without '.' sets ",".
  SeparadorDecimal = Formato(1, QStringLiteral("0.00")).contains(QLatin1Char('.'))
                         ? QStringLiteral(".")
                         : QStringLiteral(",");
}

}  // namespace modFunciones
