#pragma once
// The calculation chooser: the side panel at the left of the main window
// from which every calculation window is opened. It draws the state of
// ModeloElegirCalculo and passes the user's clicks and pointer moves to it.
#include <QWidget>
#include <array>

#include "shell/modelo_elegir_calculo.h"

class QLabel;

class frmElegirCalculo : public QWidget {
  Q_OBJECT

 public:
  explicit frmElegirCalculo(QWidget* parent = nullptr);
  ~frmElegirCalculo() override;

  // The chooser of the running program (nullptr while there is none).
  static frmElegirCalculo* Instancia();

  ModeloElegirCalculo& Modelo() { return modelo_; }
  // Brings the widgets in line with the model.
  void Refrescar();
  // The chapter button's click.
  void VerCapitulo();

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLabel* Imagen(const QString& nombre, int indice, const QRect& twips);
  QLabel* Texto(const QString& nombre, int indice, const QString& texto, const QRect& twips);
  void Manejar(QObject* objeto, QEvent* e);

  ModeloElegirCalculo modelo_;
  QWidget* picCortina_;
  QLabel* fondo_;
  QLabel* cmdCortina_;
  std::array<QLabel*, 2> picMenu_{};
  std::array<QLabel*, 6> lblTubEq_{};
  QLabel* imgAtras_;
  std::array<QLabel*, ModeloElegirCalculo::kEntradas> cmdMenu_{};
  std::array<QLabel*, ModeloElegirCalculo::kEntradas> lblTextoMnu_{};
  QLabel* imgNorma_;
  QLabel* lblNorma_;
};
