#pragma once
// frmDlg, the one file dialog of the program: opens a calculation picked in
// its list (mode "A"), opens a given file without showing itself ("AA"), saves
// a calculation under a name ("G") and chooses a folder ("R"). There are no
// drive letters here, so the folder list is a tree of the whole file system.
#include <QDialog>
#include <QString>
#include <memory>

#include "services/ui/servicios_ventana.h"

namespace Ui {
class frmDlg;
}
class QFileSystemModel;

class frmDlg : public QDialog {
  Q_OBJECT

 public:
  // frmDlg.Inicia: true when a file was opened or saved, or a folder chosen.
  // Only then is the calling window's Cambios cleared. Mode "R" hands back in
  // pArchivoCalculo the chosen folder, or the start folder when none was chosen.
  static bool Inicia(PeticionDialogoArchivo& peticion);

  // The dialog for one request, not yet shown.
  explicit frmDlg(PeticionDialogoArchivo& peticion, QWidget* parent = nullptr);
  ~frmDlg() override;

  QString Carpeta() const { return carpeta_; }
  void IrACarpeta(const QString& carpeta);
  bool Resultado() const { return resultado_; }

  // frmDlg.ListarCalculos: the calculations of the code in the folder (mode "R": the PDFs).
  void ListarCalculos();
  // "&Aceptar" of the mode.
  void Aceptar();
  // "Nueva Carpeta" and "Eliminar Cálculo".
  void NuevaCarpeta();
  void EliminarCalculo();
  // The folder named nombre inside the current one; blank names are ignored.
  void CrearCarpeta(const QString& nombre);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Each activation lists the folder again.
  void changeEvent(QEvent* e) override;

 private:
  void ActualizarBotones();
  // The current folder opened, selected and scrolled into sight in the tree.
  void MostrarCarpeta();

  std::unique_ptr<Ui::frmDlg> ui;
  PeticionDialogoArchivo& peticion_;
  QFileSystemModel* modelo_ = nullptr;
  QString carpeta_;
  bool resultado_ = false;
  // The folder was set by the program (at the start): keep it in sight
  // while the tree loads.
  bool seguirCarpeta_ = true;
  bool mostrandoCarpeta_ = false;
};

// Makes frmDlg the program's file dialog (the hook of servicios_ventana.h).
void InstalarDialogoArchivoReal();
