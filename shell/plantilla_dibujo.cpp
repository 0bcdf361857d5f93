/*
 * Paints a PaginaInforme with QPainter, working in page twips: a white sheet clipped to the page
 * size, the header band, the title, the rectangles, the line and then the text items in their
 * order, so text lies over shapes. Text items are placed with the same AreaLetras,
 * AreaTituloCuadro and CajaCuadro geometry the page builder measures with, so drawn text lands
 * where the layout expects it. TransformacionPagina fits the page into a target rectangle without
 * enlarging it past its natural size at a device resolution, DibujarPaginaEn draws through that
 * transform, and ImagenPagina renders the page to an image at a given pixels-per-twip scale.
 */
#include "shell/plantilla_dibujo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

// One screen pixel of the twip layout (15 twips), the width of every line drawn.
constexpr double kPixel = 15;

QFont Fuente(const FuenteInforme& f) {
  // Sized in twips, so the painter's transform sizes it like everything else.
  QFont fuente(f.Nombre);
  // A point is 20 twips, so 9.75 points becomes a 195-unit pixel size that the page transform
  // scales; it is never below 1.
  fuente.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Puntos * 20))));
  fuente.setBold(f.Negrita);
  fuente.setItalic(f.Cursiva);
  fuente.setUnderline(f.Subrayado);
  return fuente;
}

Qt::PenStyle Estilo(int estiloBorde) {
  switch (estiloBorde) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    // Any code outside 0 to 5 draws solid.
    default: return Qt::SolidLine;
  }
}

void DibujarTexto(QPainter& p, const ElementoTexto& e) {
  if (!e.Visible) return;
  const QRectF r(e.Left, e.Top, e.Width, e.Height);
  if (e.Opaco) p.fillRect(r, e.Fondo);
  if (e.Borde) {
    // Relief draws the four sides one by one in two greys; a flat border is one black rectangle,
    // for a frame the box below its caption.
    if (e.Relieve) {
      // Sunken: dark above and to the left, light below and to the right.
      p.setPen(QPen(QColor(128, 128, 128), kPixel));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(QPen(QColor(212, 208, 200), kPixel));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    } else {
      p.setPen(QPen(Qt::black, kPixel));
      p.setBrush(Qt::NoBrush);
      p.drawRect(e.Cuadro ? CajaCuadro(e) : r);
    }
  }
  // TextDontClip lets a caption longer than its item run past it instead of being cut.
  int alineacion = Qt::AlignTop | Qt::TextDontClip;
  switch (e.Alineacion) {
    case AlineacionTexto::Derecha: alineacion |= Qt::AlignRight; break;
    case AlineacionTexto::Centro: alineacion |= Qt::AlignHCenter; break;
    default: alineacion |= Qt::AlignLeft;
  }
  const double margen = e.Borde ? kMargenTextoBorde : 0;
  p.setFont(Fuente(e.Fuente));
  p.setPen(Qt::black);
  // A white fill under the caption breaks the frame's top line. delante is the width of any blanks
  // before the letters, so for " Datos " the fill runs from one pixel before "D" to one pixel
  // after "s".
  if (e.Cuadro) {
    // The line stops a pixel short of the caption's letters on either side.
    const QRectF titulo = AreaTituloCuadro(e);
    const QString letras = e.Texto.trimmed();
    if (!letras.isEmpty()) {
      const double delante = MedirTexto(e.Texto.left(e.Texto.indexOf(letras)), e.Fuente).width();
      const double ancho = MedirTexto(letras, e.Fuente).width();
      p.fillRect(QRectF(titulo.left() + delante - kPixel, titulo.top(), ancho + 2 * kPixel,
                        titulo.height()),
                 Qt::white);
    }
    p.drawText(titulo, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.Texto);
    return;
  }
  // The height comes from AreaLetras (centred in a bordered box); the width is inset by the margin
  // on both sides, so a right-aligned figure stays 45 twips inside its border.
  const QRectF letras = AreaLetras(e);
  p.drawText(QRectF(r.left() + margen, letras.top(), r.width() - 2 * margen, letras.height()),
             alineacion, e.Texto);
}

}  // namespace

void DibujarCabecera(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(r.topLeft(), r.topRight());
  fondo.setColorAt(0, QColor(18, 52, 96));
  fondo.setColorAt(0.6, QColor(28, 92, 140));
  fondo.setColorAt(1, QColor(214, 228, 238));
  p.fillRect(r, fondo);

  // An insulated pipe seen end on: steel, insulation, cladding.
  const double lado = r.height() * 0.78;
  const QPointF centro(r.left() + r.height() * 0.7, r.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 204, 210));
  p.drawEllipse(centro, lado / 2, lado / 2);
  p.setBrush(QColor(240, 190, 60));
  p.drawEllipse(centro, lado * 0.43, lado * 0.43);
  QRadialGradient acero(centro, lado * 0.24);
  acero.setColorAt(0, QColor(150, 158, 166));
  acero.setColorAt(1, QColor(70, 78, 86));
  p.setBrush(acero);
  p.drawEllipse(centro, lado * 0.24, lado * 0.24);
  p.setBrush(QColor(18, 52, 96));
  p.drawEllipse(centro, lado * 0.17, lado * 0.17);

  // Heat lines leaving the pipe, fading along the band.
  QPen calor(QColor(255, 255, 255, 90), r.height() * 0.035);
  calor.setCapStyle(Qt::RoundCap);
  p.setPen(calor);
  // Three wavy lines, a centre one and one 0.22 heights above and below it, each of five waves
  // 0.35 heights long.
  for (int i = -1; i <= 1; ++i) {
    QPainterPath onda;
    const double y = centro.y() + i * r.height() * 0.22;
    onda.moveTo(centro.x() + lado * 0.6, y);
    for (int k = 0; k < 5; ++k) {
      const double x = centro.x() + lado * 0.6 + k * r.height() * 0.35;
      onda.quadTo(x + r.height() * 0.09, y - r.height() * 0.06, x + r.height() * 0.175, y);
      onda.quadTo(x + r.height() * 0.26, y + r.height() * 0.06, x + r.height() * 0.35, y);
    }
    p.drawPath(onda);
  }

  QFont marca(QStringLiteral("Arial"));
  marca.setPixelSize(std::max(1, static_cast<int>(r.height() * 0.42)));
  marca.setBold(true);
  marca.setLetterSpacing(QFont::PercentageSpacing, 112);
  p.setFont(marca);
  p.setPen(Qt::white);
  const double texto = r.left() + r.height() * 3.2;
  p.drawText(QRectF(texto, r.top(), r.width() - texto, r.height() * 0.62),
             Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("NORVIK"));
  QFont lema(QStringLiteral("Arial"));
  lema.setPixelSize(std::max(1, static_cast<int>(r.height() * 0.2)));
  p.setFont(lema);
  p.setPen(QColor(225, 236, 245));
  p.drawText(QRectF(texto, r.top() + r.height() * 0.64, r.width() - texto, r.height() * 0.3),
             Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Cálculos de Aislamiento Térmico Industrial"));
  p.restore();
}

void DibujarPagina(QPainter& p, const PaginaInforme& pagina) {
  p.save();
  const QRectF hoja(0, 0, pagina.Ancho, pagina.Alto);
  // Anything beyond Ancho and Alto is cut here, which is why the page is grown to hold everything
  // placed on it.
  p.setClipRect(hoja);
  p.fillRect(hoja, Qt::white);
  DibujarCabecera(p, pagina.Cabecera);
  DibujarTexto(p, pagina.Titulo);

  for (const RectanguloInforme& r : pagina.Rectangulos) {
    QPen lapiz(r.ColorBorde, kPixel);
    lapiz.setStyle(Estilo(r.EstiloBorde));
    p.setPen(lapiz);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r.Left, r.Top, r.Width, r.Height));
  }
  if (pagina.Linea1.Visible) {
    p.setPen(QPen(Qt::black, kPixel));
    p.drawLine(QPointF(pagina.Linea1.X1, pagina.Linea1.Y1),
               QPointF(pagina.Linea1.X2, pagina.Linea1.Y2));
  }
  for (const ElementoTexto& e : pagina.Textos) DibujarTexto(p, e);
  p.restore();
}

QTransform TransformacionPagina(const PaginaInforme& pagina, const QRectF& destino, double dpi) {
  if (pagina.Ancho <= 0 || pagina.Alto <= 0 || destino.isEmpty())
    return QTransform::fromScale(0, 0);
  // dpi/1440 is device units per twip. At 600 dpi that is about 0.417; putting an 11430-twip page
  // into a 4000-unit target picks 0.35, so the page is only ever shrunk. A dpi of zero or less
  // means one unit per twip.
  const double natural = dpi > 0 ? dpi / 1440.0 : 1.0;
  const double escala =
      std::min({natural, destino.width() / pagina.Ancho, destino.height() / pagina.Alto});
  QTransform t;
  t.translate(destino.left(), destino.top());
  t.scale(escala, escala);
  return t;
}

void DibujarPaginaEn(QPainter& p, const PaginaInforme& pagina, const QRectF& destino, double dpi) {
  if (pagina.Ancho <= 0 || pagina.Alto <= 0 || destino.isEmpty()) return;
  p.save();
  // Combined with the painter's current transform rather than replacing it.
  p.setTransform(TransformacionPagina(pagina, destino, dpi), true);
  DibujarPagina(p, pagina);
  p.restore();
}

QImage ImagenPagina(const PaginaInforme& pagina, double escala) {
  // Rounded up and at least one pixel each way: at 0.1 pixels per twip a page 11430 wide gives
  // 1143 pixels.
  const QSize tamano(std::max(1, static_cast<int>(std::ceil(pagina.Ancho * escala))),
                     std::max(1, static_cast<int>(std::ceil(pagina.Alto * escala))));
  QImage imagen(tamano, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  p.scale(escala, escala);
  DibujarPagina(p, pagina);
  return imagen;
}
