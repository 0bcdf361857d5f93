#pragma once
// frmImprimir, the print options: title of the printout, annotations kept
// beside the calculation file, the chapter of the standard, the number of
// copies. "&Imprimir" prints one report page per copy; every way of closing
// saves the annotations of a saved calculation.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

#include "services/ui/servicios_ventana.h"
#include "shell/anotaciones.h"

namespace Ui {
class frmImprimir;
}
class VentanaCalculo;

class frmImprimir : public QDialog {
  Q_OBJECT

 public:
  // frmImprimir.Inicia: shows the dialog modally over the window; returns when it has closed.
  static void Inicia(VentanaCalculo* pForm, MotorCalculo pClc, const QString& pTipo);

  // The dialog for one window, loaded but not shown.
  frmImprimir(QWidget* pForm, MotorCalculo pClc, const QString& pTipo, QWidget* parent = nullptr);
  ~frmImprimir() override;

  Ui::frmImprimir* Controles() const { return ui.get(); }
  QString NombreCalculo() const { return nombre_; }
  // The title the page will carry (the sample's text).
  QString Titulo() const;

  // "&Imprimir": the copies, then closing. Nothing is printed while the
  // annotations could not be saved afterwards.
  void Imprimir();
  // "&Cancelar".
  void Cancelar();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ActualizarTitulo();

  std::unique_ptr<Ui::frmImprimir> ui;
  QPointer<QWidget> pForm_;
  MotorCalculo pClc_;
  QString pTipo_;
  QString nombre_;
  AnotacionesCalculo anotaciones_;
  bool guardadas_ = false;
};
