#pragma once
// Marco: the title bar that Kelvane draws itself. Every window that carries one
// has it as a direct child named "Marco1"; the bar keeps itself at the top of
// its window, across the window's width, 450 twips high. It shows the title,
// drags the window (VentanaExterior of its window, see ventanas.h) with the top
// kept on the screen, and offers a close and a minimise button.
//
// The window it sits on gets no native title bar: a top-level window is made
// frameless when the bar is created on it, a child window is frameless through
// ComoVentanaHija. Minimising puts the title into the native caption (and, for
// a child window, gives it back Qt's own small title bar so it can be restored);
// restoring clears it again.
//
// In Designer: promote a QWidget to "Marco" (header "services/ui/marco.h") and
// set its properties Caption, BotonCerrar, BotonMinimizar, Alineamiento.
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include "services/ui/dibujos.h"

class QLabel;

// The close and minimise buttons: a picture for up and one for pressed.
class BotonBarra : public QAbstractButton {
  Q_OBJECT
 public:
  BotonBarra(Dibujos::Glifo glifo, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap arriba_, abajo_;
};

class Marco : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool BotonCerrar READ BotonCerrar WRITE setBotonCerrar)
  Q_PROPERTY(bool BotonMinimizar READ BotonMinimizar WRITE setBotonMinimizar)
  Q_PROPERTY(int Alineamiento READ Alineamiento WRITE setAlineamiento)

 public:
  // 0 left, 1 right, 2 centred.
  enum { kIzquierda = 0, kDerecha = 1, kCentro = 2 };

  explicit Marco(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool BotonCerrar() const { return botonCerrar_; }
  void setBotonCerrar(bool mostrar);
  bool BotonMinimizar() const { return botonMinimizar_; }
  void setBotonMinimizar(bool mostrar);
  int Alineamiento() const { return alineamiento_; }
  void setAlineamiento(int alineamiento);

  // Closes the window through DescargarFormulario (the window list is rebuilt).
  Q_INVOKABLE void CerrarFormulario();
  // Minimises the window and shows the title in its native caption.
  Q_INVOKABLE void MinimizarFormulario();
  Q_INVOKABLE void MaximizarFormulario();
  Q_INVOKABLE void RestaurarFormulario();

  // The parts, for the window's own use and for tests.
  BotonBarra* BotonCerrar1() const { return botonCerrar1_; }
  BotonBarra* BotonMinimizar1() const { return botonMinimizar1_; }
  QLabel* lblCaption() const { return lblCaption_; }
  QRect Image1() const;
  QRect Image2() const;
  // Room kept for the buttons at the right of the title, in twips.
  int ReservaBotones() const;

  static constexpr int kAltoTwips = 450;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Seguir(QWidget* padre);
  void Alinear();
  void Disponer();
  void AlRestaurarse();

  QString caption_;
  bool botonCerrar_ = true;
  bool botonMinimizar_ = true;
  int alineamiento_ = kDerecha;

  BotonBarra* botonCerrar1_ = nullptr;
  BotonBarra* botonMinimizar1_ = nullptr;
  QLabel* lblCaption_ = nullptr;

  QPointer<QWidget> padre_;
  QPointer<QWidget> vigilada_;  // the outer window watched while minimised through the bar
  bool arrastrando_ = false;
  QPoint origenPuntero_;
  QPoint origenVentana_;
  QSize tamanoFormulario_;  // the form's size when it was minimised
};

// A child window closed while minimised through its title bar still has the
// small native bar it was minimised with: shown again, it stands as it first
// stood (its own bar alone, its size, not minimised). Nothing for any other window.
void ReabrirMinimizada(QWidget* formulario);

namespace modNorvik {
// Draws a white line down the window's left edge and one in its text colour
// along its top edge, behind the window's controls; they stay while the window
// lives.
void DibujarBordes(QWidget* ventana);
}  // namespace modNorvik
