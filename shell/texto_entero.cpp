/*
 * Fits a figure into a label by shrinking its font instead of letting the label cut the text.
 * CajaTextoEtiqueta gives the box the label lays text into, and AreaTextoEtiqueta gives where the
 * visible text actually falls. Cabe compares the two, and EscribirTextoEntero steps the size down
 * in quarter steps until they agree. The design font is stored as a dynamic property on the first
 * shrink, so each later write starts again from that font.
 */
#include "shell/texto_entero.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// The font a label was designed with, kept while it shows a smaller one.
const char* const kFuenteDiseno = "fuenteDiseno";

// For a pixel-sized font, FijarTamano truncates each size, so up to four quarter steps land on the
// same whole pixel size.
constexpr double kPasoPuntos = 0.25;

// Overflow on either side fails. Height only counts with word wrap; without it, only the width is
// judged.
bool Cabe(const QLabel* l) {
  const QRect caja = CajaTextoEtiqueta(l);
  const QRect area = AreaTextoEtiqueta(l);
  if (area.left() < caja.left() || area.right() > caja.right()) return false;
  return !l->wordWrap() || area.height() <= caja.height();
}

// Keeps the font's unit: a point-sized font gets points, and a pixel-sized one gets the size
// truncated to whole pixels, at least 1.
void FijarTamano(QLabel* l, QFont f, double tamano) {
  if (f.pointSizeF() > 0) {
    f.setPointSizeF(tamano);
  } else {
    f.setPixelSize(std::max(1, static_cast<int>(tamano)));
  }
  l->setFont(f);
}

}  // namespace

QRect CajaTextoEtiqueta(const QLabel* l) {
  if (!l) return {};
  const int margen = l->margin();
  QRect caja = l->contentsRect().adjusted(margen, margen, -margen, -margen);
  int sangria = l->indent();
  // In a framed label, a negative indent becomes half the width of an 'x' less the margin; in an
  // unframed label it adds nothing.
  if (sangria < 0 && l->frameWidth() > 0)
    sangria = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margen;
  if (sangria > 0) {
    // Visual alignment resolves leading and trailing into left and right for the layout direction,
    // so the indent lands on the side the text is aligned to.
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (a & Qt::AlignLeft) caja.setLeft(caja.left() + sangria);
    if (a & Qt::AlignRight) caja.setRight(caja.right() - sangria);
    if (a & Qt::AlignTop) caja.setTop(caja.top() + sangria);
    if (a & Qt::AlignBottom) caja.setBottom(caja.bottom() - sangria);
  }
  return caja;
}

QRect AreaTextoEtiqueta(const QLabel* l) {
  // Empty or all-blank text gives an empty rectangle.
  if (!l || l->text().trimmed().isEmpty()) return {};
  const QRect caja = CajaTextoEtiqueta(l);
  const QFontMetrics fm(l->font());
  const QString texto = l->text();
  // Wrapped text is measured at the box's width in a very tall box (2^20), then aligned in the box
  // as one block, so a text that does not fit shows mostly as extra height.
  if (l->wordWrap()) {
    const QSize tamano =
        fm.boundingRect(QRect(caja.left(), caja.top(), caja.width(), 1 << 20),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto.trimmed())
            .size();
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), tamano, caja);
  }
  // Blanks at either end take room but draw nothing: the text drawn is what lies between.
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  QRect area;
  for (int i = 0; i < lineas.size(); ++i) {
    const QString& linea = lineas[i];
    const QString recortada = linea.trimmed();
    if (recortada.isEmpty()) continue;
    // delante is the width of the leading blanks; tinta is the width up to and including the last
    // non-blank character. Only the span between them is kept.
    const int delante = fm.horizontalAdvance(linea.left(linea.indexOf(recortada.at(0))));
    const int ancho = fm.horizontalAdvance(linea);
    const int tinta = fm.horizontalAdvance(linea.left(linea.lastIndexOf(recortada.back()) + 1));
    // Each line is aligned as if it were ancho wide and the block were lines.size() rows tall,
    // then moved down to its own row. Example: with three lines of height 14, the second line's
    // area starts 14 below the block's top.
    const QRect renglon =
        QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                            QSize(ancho, fm.height() * static_cast<int>(lineas.size())), caja);
    area |= QRect(renglon.left() + delante, renglon.top() + fm.height() * i, tinta - delante,
                  fm.height());
  }
  return area;
}

bool EscribirTextoEntero(QLabel* l, const QString& texto) {
  if (!l) return false;
  // Restoring the design font first lets a shorter text written later grow back to full size.
  const QVariant diseno = l->property(kFuenteDiseno);
  if (diseno.isValid()) l->setFont(diseno.value<QFont>());
  l->setText(texto);
  // Polishing applies any style-sheet font before the text is measured.
  l->ensurePolished();
  if (texto.isEmpty() || Cabe(l)) return true;

  // Every attribute fixed: a label styled by a style sheet would otherwise
  // take the application's family back with it, and print in a fallback font.
  QFont original = l->font();
  original.setResolveMask(QFont::AllPropertiesResolved);
  // The font is stored only on the first shrink, so the stored font is the design font and not an
  // already reduced one.
  if (!diseno.isValid()) l->setProperty(kFuenteDiseno, original);
  const double tamano = original.pointSizeF() > 0 ? original.pointSizeF() : original.pixelSize();
  // A single line shrinks about as its width: start near the size that fits.
  double prueba = tamano - kPasoPuntos;
  if (!l->wordWrap()) {
    // Example: a 10-point text 120 wide in a 96-wide box estimates 8 points.
    // floor(8/0.25)*0.25+0.25 gives 8.25, the first size tried, capped at tamano less one step.
    const double ancho = std::max(1, AreaTextoEtiqueta(l).width());
    const double proporcional = tamano * CajaTextoEtiqueta(l).width() / ancho;
    prueba = std::min(prueba, std::floor(proporcional / kPasoPuntos) * kPasoPuntos + kPasoPuntos);
  }
  // With a design size under kPuntosLegibles the floor is that size itself, so the loop never runs
  // and a text that does not fit fails at once.
  const double suelo = std::min(kPuntosLegibles, tamano);
  for (; prueba >= suelo; prueba -= kPasoPuntos) {
    FijarTamano(l, original, prueba);
    if (Cabe(l)) return true;
  }
  // On failure the design font comes back, the text is removed and false is returned.
  l->setFont(original);
  l->clear();
  return false;
}
