#pragma once
// The pictures of the window kit, drawn here rather than stored: the title
// bar's strips and buttons and the message icons.
#include <QPixmap>
#include <QSize>

namespace Dibujos {

// Image1 of the title bar: the emblem at its left end.
QPixmap EmblemaBarra(QSize tamano);
// Image2 of the title bar: the strip stretched behind the title.
QPixmap FondoBarra(QSize tamano);
// Fills the whole title bar behind both strips.
QPixmap BaseBarra(QSize tamano);

enum class Glifo { Cerrar, Minimizar };
// The close and minimise buttons, up or pressed.
QPixmap BotonBarra(Glifo glifo, bool pulsado, QSize tamano);

// Message icons: 1 information, 2 question, 3 error; a null pixmap for others.
QPixmap IconoMensaje(int icono, int lado);

}  // namespace Dibujos
