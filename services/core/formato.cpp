#include "services/core/formato.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/core/numeros.h"

namespace {

bool EsMarcador(QChar c) {
  return c == QLatin1Char('#') || c == QLatin1Char('0');
}

struct Patron {
  bool ConPunto = false;
  bool Agrupar = false;
  int EnterasMinimas = 0;    // placeholders from the first "0" up to the point
  int Decimales = 0;         // placeholders after the point
  int DecimalesMinimos = 0;  // up to the last "0" after the point
};

// Any "," among the integer placeholders turns grouping on; other characters
// are not part of the pattern language and are left out.
Patron Analizar(const QString& patron) {
  Patron p;
  const qsizetype punto = patron.indexOf(QLatin1Char('.'));
  p.ConPunto = punto >= 0;
  bool requerida = false;
  for (const QChar c : patron.left(p.ConPunto ? punto : patron.size())) {
    if (c == QLatin1Char(',')) p.Agrupar = true;
    if (c == QLatin1Char('0')) requerida = true;
    if (requerida && EsMarcador(c)) ++p.EnterasMinimas;
  }
  if (p.ConPunto) {
    for (const QChar c : patron.mid(punto + 1)) {
      if (!EsMarcador(c)) continue;
      ++p.Decimales;
      if (c == QLatin1Char('0')) p.DecimalesMinimos = p.Decimales;
    }
  }
  return p;
}

// Rounds the digits to `decimales` places, half away from zero (on the
// magnitude, so the sign needs no care).
void Redondear(std::string& entero, std::string& fraccion, int decimales) {
  const auto d = static_cast<std::size_t>(decimales);
  if (fraccion.size() > d) {
    const bool subir = fraccion[d] >= '5';
    fraccion.resize(d);
    if (subir) {
      std::string todo = entero + fraccion;
      auto k = static_cast<std::ptrdiff_t>(todo.size()) - 1;
      for (; k >= 0 && todo[k] == '9'; --k) todo[k] = '0';
      if (k < 0) {
        todo.insert(todo.begin(), '1');
      } else {
        ++todo[k];
      }
      entero = todo.substr(0, todo.size() - d);
      fraccion = todo.substr(todo.size() - d);
    }
  }
  fraccion.resize(d, '0');
  entero.erase(0, entero.find_first_not_of('0'));
}

QString Agrupado(const std::string& entero, QChar separador) {
  QString s;
  const auto n = entero.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) s += separador;
    s += QLatin1Char(entero[i]);
  }
  return s;
}

}  // namespace

QString Formato(double valor, const QString& patron) {
  if (!std::isfinite(valor)) return kSinResultado;
  if (patron.isEmpty()) return EscribirNumeroRegional(valor);
  const Patron p = Analizar(patron);
  const CifrasDecimales cifras = DescomponerDecimal(valor);
  std::string entero = cifras.Entero();
  std::string fraccion = cifras.Fraccion();
  Redondear(entero, fraccion, p.Decimales);
  // A value that rounds to nothing shows no sign.
  const bool cero = entero.empty() && fraccion.find_first_not_of('0') == std::string::npos;
  while (static_cast<int>(fraccion.size()) > p.DecimalesMinimos && fraccion.back() == '0') {
    fraccion.pop_back();
  }
  if (static_cast<int>(entero.size()) < p.EnterasMinimas) {
    entero.insert(0, p.EnterasMinimas - entero.size(), '0');
  }
  QString texto = cifras.Negativo && !cero ? QStringLiteral("-") : QString();
  texto += p.Agrupar ? Agrupado(entero, Regional().Agrupacion) : QString::fromStdString(entero);
  if (p.ConPunto) texto += Regional().Decimal + QString::fromStdString(fraccion);
  return texto;
}
