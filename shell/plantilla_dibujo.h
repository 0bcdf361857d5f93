#pragma once
// Draws a report page model on any paint device: the printer, a PDF or an
// image in a test.
#include <QImage>
#include <QRectF>
#include <QTransform>

#include "shell/plantilla.h"

class QPainter;

// Draws the page with one unit to the twip and the page's top left corner at
// the origin; the caller sets the transform. The page is clipped to its size.
void DibujarPagina(QPainter& p, const PaginaInforme& pagina);

// Draws the page into `destino` (device coordinates), scaled to fit it whole
// and never above its natural size for the device's resolution (dpi).
// TransformacionPagina is the mapping from page twips to the device it uses.
QTransform TransformacionPagina(const PaginaInforme& pagina, const QRectF& destino, double dpi);
void DibujarPaginaEn(QPainter& p, const PaginaInforme& pagina, const QRectF& destino, double dpi);

// The header picture, drawn into the rectangle given.
void DibujarCabecera(QPainter& p, const QRectF& r);

// The page as an image, `escala` pixels to the twip.
QImage ImagenPagina(const PaginaInforme& pagina, double escala);
