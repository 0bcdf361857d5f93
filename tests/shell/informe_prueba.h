#pragma once
// Helpers shared by the tests of the losses dialog and the report.
#include "services/core/numeros.h"

// Decimal comma and grouping point while the object lives.
class RegionalComa {
 public:
  RegionalComa() : anterior_(EstablecerRegional({QLatin1Char(','), QLatin1Char('.')})) {}
  ~RegionalComa() { EstablecerRegional(anterior_); }

 private:
  ConfiguracionRegional anterior_;
};
