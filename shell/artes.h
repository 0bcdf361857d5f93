#pragma once
// The program's pictures, drawn here with QPainter: our own artwork, made at
// the size asked for so they stay sharp on any screen.
#include <QPixmap>
#include <QSize>

namespace artes {

// Background of the main window's work area; the reduced one for narrow screens.
QPixmap FondoPrincipal(const QSize& tamano, bool reducido);
// The splash and about-box picture (without its texts, which are labels).
QPixmap Portada(const QSize& tamano);
// The information button beside the product lists.
QPixmap BotonInformacion(bool pulsado);

// The calculation chooser.
QPixmap FondoSelector(const QSize& tamano);
QPixmap Cortina(const QSize& tamano);
QPixmap BotonCategoria(const QSize& tamano, bool elegido);
QPixmap BotonMenu(const QSize& tamano, bool resaltado);
QPixmap FlechaAtras(const QSize& tamano, bool habilitada);
enum class AspectoBoton { Gris, Normal, Resaltado };
QPixmap BotonNorma(const QSize& tamano, AspectoBoton aspecto);

// The window icon.
QPixmap Icono(int lado);

}  // namespace artes
