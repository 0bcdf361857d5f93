#pragma once
// A label that shows a figure shows all of it. A label cuts a text wider than
// its box at the side it is not aligned to, so a right-aligned "76.640 mm"
// reads "6.640 mm"; a text that does not fit is drawn instead in a smaller
// size of the label's own font (its weight kept), never cut. Below a size one
// can read the text is not drawn at all: a hairline of digits tells nothing.
#include <QRect>
#include <QString>

class QLabel;

// Where the label lays out its text: its contents less its margin and, in a
// label with a frame, the indent Qt then keeps on the side it aligns to.
QRect CajaTextoEtiqueta(const QLabel* etiqueta);
// Where the label's text is drawn in the font it has now; it reaches past the
// box when the text does not fit.
QRect AreaTextoEtiqueta(const QLabel* etiqueta);

// The smallest size a text is drawn in, in points (a label designed smaller keeps its own).
inline constexpr double kPuntosLegibles = 7;

// Writes the text into the label: in the label's design font when the whole
// text fits its box, else in the largest smaller size, down to kPuntosLegibles,
// in which it does. When not even that size holds it, the label is left empty
// in its design font and the answer is false: the caller says what stands there.
bool EscribirTextoEntero(QLabel* etiqueta, const QString& texto);
