#pragma once
// The about box: the program's picture, version, disclaimer and web link, and
// the button that starts the system information tool. One instance, a child
// window of the main window with the drawn title bar "Acerca de...".
#include <QWidget>

class Marco;
class QPushButton;
struct SistemaInformacion;

class frmAcercaDe : public QWidget {
  Q_OBJECT

 public:
  explicit frmAcercaDe(QWidget* parent = nullptr);
  ~frmAcercaDe() override;

  // Shows the single instance (loading it when needed) and gives it the focus.
  static frmAcercaDe* Mostrar();
  static frmAcercaDe* Instancia();

  void StartSysInfo();

  Marco* Marco1() const { return marco1_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void AlActivar();

  Marco* marco1_;
  QPushButton* cmdInfo_;
};
