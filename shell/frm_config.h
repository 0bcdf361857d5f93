#pragma once
// The manual folder setting: where the user keeps "AislamientoTermicoIndustrial.pdf".
// A child window with the drawn title bar "Configuaración".
#include <QWidget>

class Marco;
class QLineEdit;
class QPushButton;

class frmConfig : public QWidget {
  Q_OBJECT
  // Written by the file dialog by name, as in a calculation window; nothing reads it.
  Q_PROPERTY(bool Cambios MEMBER Cambios)

 public:
  explicit frmConfig(QWidget* parent = nullptr);

  // Shows the single instance (loading it when needed) and gives it the focus.
  static frmConfig* Mostrar();
  static frmConfig* Instancia();

  bool Cambios = false;

  void Examinar();
  // Stores the folder and closes; false (message shown, nothing stored) when
  // the path does not exist.
  bool Aceptar();
  void Cancelar();

  QLineEdit* txtManuales() const { return txtManuales_; }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Marco* marco1_;
  QLineEdit* txtManuales_;
  QPushButton* cmdExaminar_;
  QPushButton* cmdAceptar_;
  QPushButton* cmdCancelar_;
};
