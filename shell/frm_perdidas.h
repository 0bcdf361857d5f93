#pragma once
// frmPerdidas, the modal dialog in which the user states the losses through
// accessories and mounting; it writes them straight into the engine the
// calculation window lends it. Its logic is ModeloPerdidas (perdidas.h); the
// dialog shows that state on its controls and hands the user's edits back.
#include <QDialog>
#include <memory>

#include "shell/perdidas.h"

namespace Ui {
class frmPerdidas;
}
class QLineEdit;
class QRadioButton;

class frmPerdidas : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool Cambios READ Cambios WRITE EstablecerCambios)

 public:
  // frmPerdidas.ObtenerqL: shows the dialog modally and returns once it has closed.
  static int ObtenerqL(MotorCalculo clsCalc, bool bSoloPorcentaje, bool bPedirLongitud);

  frmPerdidas(MotorCalculo clsCalc, bool bSoloPorcentaje, bool bPedirLongitud,
              QWidget* parent = nullptr);
  ~frmPerdidas() override;

  Ui::frmPerdidas* Controles() const { return ui.get(); }
  const ModeloPerdidas& Modelo() const { return modelo_; }
  QLineEdit* Caja(const QString& nombre) const;
  QRadioButton* Opcion(int indice) const;

  // "&Aceptar".
  void Aceptar();

  bool Cambios() const { return cambios_; }
  void EstablecerCambios(bool c) { cambios_ = c; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  // Shows the model's state on the controls.
  void Mostrar();
  void Activar();

  std::unique_ptr<Ui::frmPerdidas> ui;
  ModeloPerdidas modelo_;
  bool mostrando_ = false;
  bool cambios_ = false;
};
