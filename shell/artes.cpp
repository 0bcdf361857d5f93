/*
 * Paints the program's pictures into pixmaps at run time: the main and chooser backgrounds, the
 * cover, several button faces, a back arrow and the icon. Each public function makes a canvas,
 * paints it with a QPainter and returns it. Most positions and sizes are fractions of the canvas
 * width or height, so a picture scales with the size it is asked for. SeccionTuberia is the pipe
 * motif shared by the main background, the cover and the icon. The only shared state is two
 * constant colours, so the functions can be called in any order.
 */
#include "shell/artes.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace artes {

namespace {

// Base colours that the pictures lighten or darken to taste; kArena tints the curtain and the
// highlighted menu button.
const QColor kTeal(0, 128, 128);
const QColor kArena(232, 213, 118);

QPixmap Lienzo(const QSize& tamano, const QColor& fondo = Qt::transparent) {
  // expandedTo takes the larger value in each dimension, so a zero size such as (0, 40) still
  // gives a (1, 40) canvas that can be painted.
  QPixmap p(tamano.expandedTo(QSize(1, 1)));
  p.fill(fondo);
  return p;
}

// A canvas the picture covers whole with an opaque fill: filling it first
// would paint every pixel twice (and a large fill is shared out among
// threads, which costs more than the fill).
QPixmap LienzoCubierto(const QSize& tamano) {
  // The pixels are left unfilled, so every caller must paint all of them with an opaque fill
  // before anything else.
  return QPixmap(tamano.expandedTo(QSize(1, 1)));
}

// A pipe seen end-on: steel wall, insulation with its fibres, metal cladding.
void SeccionTuberia(QPainter& g, QPointF centro, double radio) {
  // save/restore keep the antialiasing, pen and brush set here from leaking into the caller's
  // painter.
  g.save();
  g.setRenderHint(QPainter::Antialiasing);
  // Layers are drawn from the outside in, each one covering the middle of the one before: radio
  // 100 gives cladding 100, insulation 93, pipe wall 48 and bore 40.
  const double rRev = radio, rAis = radio * 0.93, rTubo = radio * 0.48, rInt = radio * 0.40;

  QRadialGradient metal(centro - QPointF(rRev * 0.3, rRev * 0.3), rRev * 1.4);
  metal.setColorAt(0, QColor(245, 245, 245));
  metal.setColorAt(1, QColor(150, 155, 160));
  // Pen widths grow with the radius but never drop below one pixel: radio 60 gives 1.0, and radio
  // 120 gives 2.0.
  g.setPen(QPen(QColor(90, 95, 100), std::max(1.0, radio / 60)));
  g.setBrush(metal);
  g.drawEllipse(centro, rRev, rRev);

  QRadialGradient lana(centro, rAis);
  lana.setColorAt(0.45, QColor(214, 180, 70));
  lana.setColorAt(1, QColor(240, 214, 120));
  g.setPen(Qt::NoPen);
  g.setBrush(lana);
  g.drawEllipse(centro, rAis, rAis);

  // Fibres: short arcs between the pipe and the cladding.
  g.setPen(QPen(QColor(170, 130, 40, 150), std::max(1.0, radio / 90)));
  g.setBrush(Qt::NoBrush);
  // Thirty-six strokes, one every 10 degrees, each ending 0.15 rad further round. By k % 3 they
  // start at 0.2, 0.35 or 0.5 of the insulation's depth and reach 0.35 of it further out. With
  // radio 100 (depth 45), k = 0 runs from radius 57 to 72.75, and k = 2 from 70.5 to 86.25, still
  // inside 93.
  for (int k = 0; k < 36; ++k) {
    const double a = k * 10.0 * M_PI / 180.0;
    const double r1 = rTubo + (rAis - rTubo) * (0.2 + 0.15 * (k % 3));
    const double r2 = r1 + (rAis - rTubo) * 0.35;
    g.drawLine(centro + QPointF(r1 * std::cos(a), r1 * std::sin(a)),
               centro + QPointF(r2 * std::cos(a + 0.15), r2 * std::sin(a + 0.15)));
  }

  QRadialGradient acero(centro - QPointF(rTubo * 0.4, rTubo * 0.4), rTubo * 1.5);
  acero.setColorAt(0, QColor(120, 125, 130));
  acero.setColorAt(1, QColor(50, 55, 60));
  g.setPen(QPen(QColor(30, 30, 30), std::max(1.0, radio / 80)));
  g.setBrush(acero);
  g.drawEllipse(centro, rTubo, rTubo);

  QRadialGradient fluido(centro, rInt);
  fluido.setColorAt(0, QColor(255, 120, 40));
  fluido.setColorAt(1, QColor(190, 40, 20));
  g.setPen(Qt::NoPen);
  g.setBrush(fluido);
  g.drawEllipse(centro, rInt, rInt);
  g.restore();
}

void Texto(QPainter& g, const QRectF& caja, const QString& texto, const QString& familia,
           double puntos, bool negrita, const QColor& color, int alineacion) {
  QFont f(familia);
  // The size is applied in pixels, not points, truncated and at least 1, so text scales with the
  // picture rather than with the screen's DPI.
  f.setPixelSize(std::max(1, static_cast<int>(puntos)));
  f.setBold(negrita);
  g.setFont(f);
  g.setPen(color);
  g.drawText(caja, alineacion, texto);
}

}  // namespace

QPixmap FondoPrincipal(const QSize& tamano, bool reducido) {
  // reducido picks a finer grid and a smaller pipe and text, used for a smaller form of the same
  // background.
  QPixmap p = LienzoCubierto(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const double w = p.width(), h = p.height();
  QLinearGradient cielo(0, 0, 0, h);
  cielo.setColorAt(0, kTeal.lighter(125));
  cielo.setColorAt(1, kTeal.darker(140));
  g.fillRect(p.rect(), cielo);

  // A faint grid, like a drawing sheet: 1-pixel white lines at alpha 18 on
  // whole coordinates. Antialiased, such a line covers half of the two pixel
  // rows or columns beside it; filled as plain two-pixel bands at half the
  // alpha it paints the same pixels without the rasterizer, which made the
  // grid most of the start-up's painting. The upright bands go in one fill
  // with a one-row tile of them: a fill as tall as the picture is shared out
  // among threads, which costs more than the fill itself, once a band.
  const QColor rejilla(255, 255, 255, 9);
  const int paso = reducido ? 24 : 32;
  g.setRenderHint(QPainter::Antialiasing, false);
  // Example: w 1000, paso 32 gives 999 / 32 * 32 = 992. The fill stops at column 992, so the last
  // band's left pixel is drawn and its right one (1023) is never reached.
  const int ultima = (static_cast<int>(w) - 1) / paso * paso;  // the last band's x
  QImage bandas(paso, 1, QImage::Format_ARGB32_Premultiplied);
  bandas.fill(Qt::transparent);
  bandas.setPixelColor(0, 0, rejilla);
  // Pixels 0 and paso - 1 of each tile give the two-column band around every multiple of paso:
  // columns k*paso - 1 and k*paso.
  bandas.setPixelColor(paso - 1, 0, rejilla);
  g.fillRect(QRect(0, 0, ultima + 1, static_cast<int>(h)), QBrush(bandas));
  // Each horizontal band covers rows y - 1 and y; at y = 0 the row above the canvas is clipped
  // away.
  for (int y = 0; y < h; y += paso) g.fillRect(QRect(0, y - 1, static_cast<int>(w), 2), rejilla);
  g.setRenderHint(QPainter::Antialiasing);

  // The chooser covers the left edge: the picture keeps to the right.
  const double lado = std::min(w, h) * (reducido ? 0.24 : 0.28);
  // The large section sits at 72% of the width and 42% of the height; the small one, 0.42 of its
  // size, lies to its left and lower. At 1200 by 800 the large radius is 800 * 0.28 = 224.
  SeccionTuberia(g, QPointF(w * 0.72, h * 0.42), lado);
  SeccionTuberia(g, QPointF(w * 0.72 - lado * 1.5, h * 0.42 + lado * 0.55), lado * 0.42);

  // Both lines are right-aligned in a box from 30% to 95% of the width. At a height of 800 the
  // title is 68 pixels high and the subtitle 24.
  Texto(g, QRectF(w * 0.30, h * 0.76, w * 0.65, h * 0.11), QStringLiteral("Kelvane"),
        QStringLiteral("Tahoma"), h * (reducido ? 0.07 : 0.085), true, QColor(255, 255, 255, 90),
        Qt::AlignRight | Qt::AlignVCenter);
  Texto(g, QRectF(w * 0.30, h * 0.87, w * 0.65, h * 0.06),
        QStringLiteral("Cálculos de Aislamiento Térmico Industrial"), QStringLiteral("Tahoma"),
        h * (reducido ? 0.025 : 0.03), false, QColor(255, 255, 255, 110),
        Qt::AlignRight | Qt::AlignVCenter);
  return p;
}

QPixmap Portada(const QSize& tamano) {
  // A white canvas, because the band covers only the top 48% and the text below is drawn on the
  // plain background.
  QPixmap p = Lienzo(tamano, Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const double w = p.width(), h = p.height();
  QLinearGradient banda(0, 0, w, 0);
  banda.setColorAt(0, kTeal.darker(130));
  banda.setColorAt(1, kTeal.lighter(150));
  g.fillRect(QRectF(0, 0, w, h * 0.48), banda);

  // A run of insulated pipe crossing the band.
  const double y = h * 0.24, r = h * 0.10;
  QLinearGradient chapa(0, y - r, 0, y + r);
  chapa.setColorAt(0, QColor(250, 250, 250));
  chapa.setColorAt(0.5, QColor(200, 205, 210));
  chapa.setColorAt(1, QColor(130, 135, 140));
  g.setPen(QPen(QColor(80, 85, 90), 1));
  g.setBrush(chapa);
  // The run starts at x = -2, so its outline's left side falls off the canvas. Joint lines go
  // every 9% of the width from 6% up to 60%, and the run ends under the section at 62%, drawn at
  // 1.02 of the run's half-height to cover the end.
  g.drawRect(QRectF(-2, y - r, w * 0.62, 2 * r));
  for (double x = w * 0.06; x < w * 0.6; x += w * 0.09)
    g.drawLine(QPointF(x, y - r), QPointF(x, y + r));
  SeccionTuberia(g, QPointF(w * 0.62, y), r * 1.02);
  SeccionTuberia(g, QPointF(w * 0.84, h * 0.26), h * 0.15);

  Texto(g, QRectF(w * 0.04, h * 0.49, w * 0.9, h * 0.10), QStringLiteral("Kelvane"),
        QStringLiteral("Tahoma"), h * 0.085, true, kTeal.darker(150),
        Qt::AlignLeft | Qt::AlignVCenter);
  Texto(g, QRectF(w * 0.04, h * 0.585, w * 0.9, h * 0.05),
        QStringLiteral("Cálculos de Aislamiento Térmico Industrial"), QStringLiteral("Tahoma"),
        h * 0.04, false, QColor(60, 60, 60), Qt::AlignLeft | Qt::AlignVCenter);
  return p;
}

QPixmap BotonInformacion(bool pulsado) {
  const int lado = 20;
  QPixmap p = Lienzo(QSize(lado, lado));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Pressed, the ball moves one pixel right and down and darkens, so it looks pushed in.
  const QPointF c(lado / 2.0 + (pulsado ? 1 : 0), lado / 2.0 + (pulsado ? 1 : 0));
  QRadialGradient bola(c - QPointF(3, 3), lado);
  bola.setColorAt(0, pulsado ? QColor(40, 90, 170) : QColor(120, 170, 240));
  bola.setColorAt(1, pulsado ? QColor(10, 40, 110) : QColor(20, 70, 160));
  g.setPen(QPen(QColor(10, 30, 80), 1));
  g.setBrush(bola);
  // Radius 8.5 plus the 1-pixel pen keeps the ball inside the 20-pixel square.
  g.drawEllipse(c, lado / 2.0 - 1.5, lado / 2.0 - 1.5);
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(13);
  f.setBold(true);
  f.setItalic(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRectF(c.x() - 8, c.y() - 9, 16, 18), Qt::AlignCenter, QStringLiteral("i"));
  return p;
}

QPixmap FondoSelector(const QSize& tamano) {
  QPixmap p = LienzoCubierto(tamano);
  QPainter g(&p);
  QLinearGradient fondo(0, 0, p.width(), 0);
  fondo.setColorAt(0, QColor(205, 205, 200));
  fondo.setColorAt(1, QColor(175, 178, 175));
  g.fillRect(p.rect(), fondo);
  // Light rows every 4 pixels, filled rather than stroked: the same pixels
  // without the stroker, which made this picture slow to draw.
  const QColor raya(255, 255, 255, 40);
  // No antialiasing is set: one-pixel rows on whole coordinates need none. They lie every 4 pixels
  // starting at row 0.
  for (int y = 0; y < p.height(); y += 4) g.fillRect(QRect(0, y, p.width(), 1), raya);
  return p;
}

QPixmap Cortina(const QSize& tamano) {
  QPixmap p = LienzoCubierto(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient relieve(0, 0, p.width(), 0);
  relieve.setColorAt(0, kArena.lighter(115));
  relieve.setColorAt(1, kArena.darker(125));
  g.fillRect(p.rect(), relieve);
  // Grip marks in the middle.
  g.setPen(QPen(kArena.darker(170), 1));
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  // Seven marks, 6 pixels apart and 6 pixels wide, centred: a height of 100 puts them at rows 32
  // to 68.
  for (int k = -3; k <= 3; ++k)
    g.drawLine(QPointF(cx - 3, cy + k * 6), QPointF(cx + 3, cy + k * 6));
  return p;
}

QPixmap BotonCategoria(const QSize& tamano, bool elegido) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cara(0, 0, 0, p.height());
  if (elegido) {
    cara.setColorAt(0, QColor(60, 150, 150));
    cara.setColorAt(1, QColor(0, 90, 90));
  } else {
    cara.setColorAt(0, QColor(245, 245, 245));
    cara.setColorAt(1, QColor(190, 190, 190));
  }
  g.setPen(QPen(QColor(90, 90, 90), 1));
  g.setBrush(cara);
  // Insetting by half a pixel puts the 1-pixel outline on pixel centres, so it is neither blurred
  // across two pixels nor clipped at the edges.
  g.drawRoundedRect(QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  return p;
}

QPixmap BotonMenu(const QSize& tamano, bool resaltado) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The face is inset 2 pixels at the top and left and 3 at the bottom and right, leaving room for
  // the shadow's offset. An offset of 3 takes the shadow exactly to the canvas edge.
  const QRectF caja = QRectF(p.rect()).adjusted(2, 2, -3, -3);
  // Shadow.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 0, resaltado ? 70 : 40));
  g.drawRoundedRect(caja.translated(resaltado ? 3 : 1.5, resaltado ? 3 : 1.5), 7, 7);
  QLinearGradient cara(0, caja.top(), 0, caja.bottom());
  cara.setColorAt(0, resaltado ? QColor(255, 250, 225) : QColor(250, 250, 250));
  cara.setColorAt(1, resaltado ? kArena : QColor(212, 212, 212));
  g.setPen(QPen(resaltado ? QColor(192, 64, 0) : QColor(128, 128, 128), 1));
  g.setBrush(cara);
  g.drawRoundedRect(caja, 7, 7);
  return p;
}

QPixmap FlechaAtras(const QSize& tamano, bool habilitada) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const double w = p.width(), h = p.height();
  QPainterPath flecha;
  // A seven-point outline: the tip at 10% of the width and half the height, the head back to 55%,
  // and a shaft from 32% to 68% of the height reaching 92% of the width.
  flecha.moveTo(w * 0.1, h * 0.5);
  flecha.lineTo(w * 0.55, h * 0.1);
  flecha.lineTo(w * 0.55, h * 0.32);
  flecha.lineTo(w * 0.92, h * 0.32);
  flecha.lineTo(w * 0.92, h * 0.68);
  flecha.lineTo(w * 0.55, h * 0.68);
  flecha.lineTo(w * 0.55, h * 0.9);
  flecha.closeSubpath();
  g.setPen(QPen(habilitada ? QColor(120, 50, 0) : QColor(140, 140, 140), 1));
  g.setBrush(habilitada ? QColor(230, 120, 20) : QColor(205, 205, 205));
  g.drawPath(flecha);
  return p;
}

QPixmap BotonNorma(const QSize& tamano, AspectoBoton aspecto) {
  QPixmap p = Lienzo(tamano);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cara(0, 0, 0, p.height());
  // The three looks differ only in the face's gradient; the outline and 8-pixel corners are
  // shared.
  switch (aspecto) {
    case AspectoBoton::Gris:
      cara.setColorAt(0, QColor(170, 170, 170));
      cara.setColorAt(1, QColor(130, 130, 130));
      break;
    case AspectoBoton::Normal:
      cara.setColorAt(0, QColor(40, 110, 110));
      cara.setColorAt(1, QColor(0, 60, 60));
      break;
    case AspectoBoton::Resaltado:
      cara.setColorAt(0, QColor(60, 160, 160));
      cara.setColorAt(1, QColor(0, 100, 100));
      break;
  }
  g.setPen(QPen(QColor(40, 40, 40), 1));
  g.setBrush(cara);
  g.drawRoundedRect(QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  return p;
}

QPixmap Icono(int lado) {
  QPixmap p = Lienzo(QSize(lado, lado));
  QPainter g(&p);
  // A radius one pixel short of half the side keeps the cladding's outline inside the canvas; the
  // corners stay transparent.
  SeccionTuberia(g, QPointF(lado / 2.0, lado / 2.0), lado / 2.0 - 1);
  return p;
}

}  // namespace artes
