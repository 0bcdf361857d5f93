/*
 * Draws the title bar's pictures and the message icons with QPainter at run time, each public
 * function building a new pixmap of the asked size and returning it. Every one starts from Lienzo,
 * so a zero or negative size still gives a pixmap at least one pixel wide and high, then paints
 * gradients and shapes scaled to that size. No state is shared, so the calls may come in any
 * order.
 */
#include "services/ui/dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace Dibujos {

namespace {

QPixmap Lienzo(QSize tamano) {
  // expandedTo keeps each side at least 1: QSize(0, 16) gives a 1×16 pixmap; the transparent fill
  // lets unpainted corners show what lies behind.
  QPixmap p(tamano.expandedTo(QSize(1, 1)));
  p.fill(Qt::transparent);
  return p;
}

}  // namespace

QPixmap BaseBarra(QSize tamano) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  QLinearGradient degradado(0, 0, 0, p.height());
  degradado.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
  degradado.setColorAt(1.0, QColor(0xC4, 0xCE, 0xD8));
  g.fillRect(p.rect(), degradado);
  return p;
}

QPixmap FondoBarra(QSize tamano) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The gradient runs left to right, its first stop fully transparent, so the strip fades in from
  // its left end.
  QLinearGradient degradado(0, 0, p.width(), 0);
  degradado.setColorAt(0.0, QColor(0xE8, 0xA3, 0x3D, 0));
  degradado.setColorAt(0.35, QColor(0xE8, 0xA3, 0x3D, 70));
  degradado.setColorAt(1.0, QColor(0x2F, 0x6F, 0x86, 120));
  g.fillRect(p.rect(), degradado);
  // A fine rule under the title.
  g.setPen(QPen(QColor(0x2F, 0x6F, 0x86, 150), 1));
  // A 1-pixel pen centred at height − 1.5 covers exactly the second row from the bottom, so the
  // antialiased rule stays crisp.
  g.drawLine(QPointF(0, p.height() - 1.5), QPointF(p.width(), p.height() - 1.5));
  return p;
}

QPixmap EmblemaBarra(QSize tamano) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal h = p.height();
  // A band that fades to the right.
  QLinearGradient banda(0, 0, p.width(), 0);
  banda.setColorAt(0.0, QColor(0x2F, 0x6F, 0x86));
  banda.setColorAt(0.55, QColor(0x2F, 0x6F, 0x86, 90));
  banda.setColorAt(1.0, QColor(0x2F, 0x6F, 0x86, 0));
  QPainterPath forma;
  // The half-pixel inset and a radius of half the height give the band fully rounded ends.
  forma.addRoundedRect(QRectF(0.5, 0.5, p.width() - 1.0, h - 1.0), h / 2.0, h / 2.0);
  g.fillPath(forma, banda);
  // An insulated pipe seen end on: cladding, insulation, steel, bore.
  const QPointF centro(h / 2.0 + 1.0, h / 2.0);
  const qreal r = h / 2.0 - 2.0;
  g.setPen(QPen(QColor(0x55, 0x5F, 0x66), 1));
  g.setBrush(QColor(0xD9, 0xDE, 0xE2));
  g.drawEllipse(centro, r, r);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0xF2, 0xC1, 0x4E));
  // The discs go from largest to smallest, each covering the middle of the one before it.
  g.drawEllipse(centro, r * 0.78, r * 0.78);
  g.setBrush(QColor(0x8A, 0x4B, 0x2A));
  g.drawEllipse(centro, r * 0.42, r * 0.42);
  g.setBrush(QColor(0xFF, 0xF3, 0xE0));
  g.drawEllipse(centro, r * 0.28, r * 0.28);
  // Heat leaving the pipe: three short rays.
  g.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    // The rays start 5 pixels past the pipe's edge and stand 5 pixels apart: with h = 20, x is 24,
    // 29 and 34, each slanting 2.5 pixels right between 30% and 70% of the height.
    const qreal x = centro.x() + r + 5.0 + i * 5.0;
    g.drawLine(QPointF(x, h * 0.3), QPointF(x + 2.5, h * 0.7));
  }
  return p;
}

QPixmap BotonBarra(Glifo glifo, bool pulsado, QSize tamano) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the 1-pixel outline on whole pixel rows.
  const QRectF caja = QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fondo(0, 0, 0, p.height());
  if (pulsado) {
    fondo.setColorAt(0.0, QColor(0x9A, 0xA6, 0xB0));
    fondo.setColorAt(1.0, QColor(0xC8, 0xD0, 0xD8));
  } else {
    fondo.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    fondo.setColorAt(1.0, QColor(0xB8, 0xC4, 0xCE));
  }
  g.setPen(QPen(QColor(0x45, 0x50, 0x5A), 1));
  g.setBrush(fondo);
  g.drawRoundedRect(caja, 2.5, 2.5);
  // When pressed, the glyph shifts one pixel down and right, as if pushed in.
  const qreal d = pulsado ? 1.0 : 0.0;
  const QColor tinta = glifo == Glifo::Cerrar ? QColor(0xA0, 0x20, 0x20) : QColor(0x20, 0x30, 0x40);
  g.setPen(QPen(tinta, 1.8, Qt::SolidLine, Qt::RoundCap));
  const qreal w = p.width(), h = p.height();
  // Cerrar draws a cross between 30% and 70% of each side; Minimizar draws one bar at 70% of the
  // height.
  if (glifo == Glifo::Cerrar) {
    g.drawLine(QPointF(w * 0.3 + d, h * 0.28 + d), QPointF(w * 0.7 + d, h * 0.72 + d));
    g.drawLine(QPointF(w * 0.7 + d, h * 0.28 + d), QPointF(w * 0.3 + d, h * 0.72 + d));
  } else {
    g.drawLine(QPointF(w * 0.28 + d, h * 0.7 + d), QPointF(w * 0.72 + d, h * 0.7 + d));
  }
  return p;
}

QPixmap IconoMensaje(int icono, int lado) {
  // Any icon outside 1 to 3 returns a null pixmap before anything is painted.
  if (icono < 1 || icono > 3) return QPixmap();
  QPixmap p = Lienzo(QSize(lado, lado));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor base = icono == 1   ? QColor(0x2A, 0x6F, 0xDB)
                      : icono == 2 ? QColor(0x2E, 0x8B, 0x57)
                                   : QColor(0xC6, 0x28, 0x28);
  const qreal r = lado / 2.0 - 2.0;
  const QPointF c(lado / 2.0, lado / 2.0);
  // Shadow, then the disc with a soft highlight.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 0, 50));
  g.drawEllipse(c + QPointF(1.2, 1.5), r, r);
  // The gradient's centre sits r/3 up and left of the disc's centre, so the highlight falls at the
  // top left.
  QRadialGradient luz(c - QPointF(r / 3, r / 3), r * 1.4);
  luz.setColorAt(0.0, base.lighter(150));
  luz.setColorAt(1.0, base.darker(115));
  g.setBrush(luz);
  g.setPen(QPen(base.darker(140), 1));
  g.drawEllipse(c, r, r);
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::white);
  // With lado = 40, u is 1; with lado = 20, u is 0.5, halving every coordinate.
  const qreal u = lado / 40.0;  // drawn on a 40-unit grid
  if (icono == 1) {
    g.drawEllipse(QPointF(c.x(), 12 * u), 2.6 * u, 2.6 * u);
    g.drawRoundedRect(QRectF(c.x() - 2.4 * u, 17 * u, 4.8 * u, 13 * u), 1.5 * u, 1.5 * u);
  } else if (icono == 2) {
    QPainterPath interrogacion;
    interrogacion.moveTo(14 * u, 15 * u);
    interrogacion.cubicTo(14 * u, 8 * u, 26 * u, 8 * u, 26 * u, 15 * u);
    interrogacion.cubicTo(26 * u, 19 * u, 20 * u, 19.5 * u, 20 * u, 24 * u);
    // The curve is stroked, not filled, so the brush is cleared here and set again for the dot.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::white, 4.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(interrogacion);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(20 * u, 30 * u), 2.5 * u, 2.5 * u);
  } else {
    g.setPen(QPen(Qt::white, 4.5 * u, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(13.5 * u, 13.5 * u), QPointF(26.5 * u, 26.5 * u));
    g.drawLine(QPointF(26.5 * u, 13.5 * u), QPointF(13.5 * u, 26.5 * u));
  }
  return p;
}

}  // namespace Dibujos
