#pragma once
// Results are shown through fixed patterns: "#" an optional digit, "0" a
// required digit, "," grouping in thousands and "." the decimal point, written
// with the regional separators ("###,##0.#0" shows 1234.5 as "1.234,50" where
// the decimal separator is ","). The value is rounded half away from zero on
// its decimal digits, so 2.675 with two decimals shows 2.68.
#include <QString>

// The text shown where a result could not be worked out.
inline const QString kSinResultado = QStringLiteral(" -- ");

// A value in a pattern. A value that is not finite gives kSinResultado; an
// empty pattern writes the number as modNorvik::ValorTexto does.
QString Formato(double valor, const QString& patron);
