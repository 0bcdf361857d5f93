#pragma once
// The splash screen shown modally at start-up: it closes after 7000 ms or on
// Esc; its web link opens the maker's site and leaves it open. The picture it
// shows, with the disclaimer, the version and the web link, is also the about
// box's (ImagenPortada).
#include <QDialog>

class QLabel;
class QTimer;

// Picture1 with its labels lblPie, Label5, LblWeb and the line Line1, in the
// given look of the disclaimer. A click on LblWeb runs the web link.
struct EstiloPortada {
  double PuntosPie;   // size of the disclaimer's font
  unsigned ColorPie;  // &H00BBGGRR&
};
QWidget* ImagenPortada(QWidget* padre, const EstiloPortada& estilo);

class frmPortada : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIntervalo = 7000;  // ms

  explicit frmPortada(QWidget* parent = nullptr);
  QTimer* Timer1() const { return timer1_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Cerrar();

  QTimer* timer1_;
};
