/*
 * The player that plays nothing. CargarPelicula ignores the layer, records the path and asks for a
 * repaint. paintEvent draws a grey framed panel with the notice from Aviso. CrearReproductor hands
 * out this player, parented to padre.
 */
#include "shell/reproductor_pelicula.h"

#include <QFileInfo>
#include <QPainter>

ReproductorNoDisponible::ReproductorNoDisponible(QWidget* parent) : ReproductorPelicula(parent) {}

void ReproductorNoDisponible::CargarPelicula(int, const QString& ruta) {
  pelicula_ = ruta;
  update();
}

QString ReproductorNoDisponible::Aviso() const {
  return QStringLiteral(
      "El mapa de delegaciones comerciales no se puede reproducir en este "
      "sistema.");
}

void ReproductorNoDisponible::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(236, 240, 240));
  g.setPen(QColor(150, 160, 160));
  g.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f = font();
  f.setPointSizeF(10);
  g.setFont(f);
  g.setPen(QColor(50, 60, 60));
  QString texto = Aviso();
  // Only the file name is shown, not its folder; with no movie loaded the notice stands alone.
  if (!pelicula_.isEmpty()) texto += QStringLiteral("\n\n") + QFileInfo(pelicula_).fileName();
  g.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

ReproductorPelicula* CrearReproductor(QWidget* padre) {
  return new ReproductorNoDisponible(padre);
}
