#pragma once
// The movie player that shows the sales-offices map. The map is a movie in a
// format this platform has no player for, so the window holds a small player
// layer of its own: it takes the movie's path, and this platform's player
// shows a short notice in the movie's area instead of playing it.
#include <QWidget>

class ReproductorPelicula : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  // Loads the movie at `ruta` into layer `capa` (0 is the base layer).
  virtual void CargarPelicula(int capa, const QString& ruta) = 0;
  // The movie last given.
  QString Pelicula() const { return pelicula_; }

 protected:
  QString pelicula_;
};

// This platform's player: plays nothing, says so.
class ReproductorNoDisponible : public ReproductorPelicula {
  Q_OBJECT

 public:
  explicit ReproductorNoDisponible(QWidget* parent = nullptr);
  void CargarPelicula(int capa, const QString& ruta) override;
  QString Aviso() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The player the offices window makes.
ReproductorPelicula* CrearReproductor(QWidget* padre);
