#pragma once
// The main window: a multiple-document frame holding every other window of the
// program as a child (the chooser at its left edge, the calculation windows,
// the viewers and most dialogs), with the status strip under its menus.
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "shell/frm_elegir_calculo.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class ListaVentanasMenu;

class MenuPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  explicit MenuPrincipal(QWidget* parent = nullptr);
  ~MenuPrincipal() override;

  static MenuPrincipal* Instancia();

  // Start-up: background for the screen, separator detection, the splash
  // (modal, when asked), the manual check; then shown maximised and activated.
  void Arrancar(bool conPortada = true);
  // Activation: the chooser, maximise (or minimise once), catalogue reload,
  // product menu, command-line file.
  void Activar();
  // "&Ver Manual" is enabled exactly when the manual is in the configured folder.
  void ComprobarManuales();
  void CargarMenuProductos();
  void OrganizarEnCascada();
  // A product item of "&Productos": opens its data sheet in a new viewer.
  void AbrirFichaProducto(const QString& nombre);

  QMdiArea* Area() const { return area_; }
  frmElegirCalculo* Selector() const { return selector_; }
  QLabel* lblCalculo(int indice) const { return lblCalculo_.at(indice); }
  QMenu* mnuProductos() const { return mnuProductos_; }
  QAction* mnuIndustria() const { return mnuIndustria_; }
  QMenu* mnuVentanas() const { return mnuVentanas_; }

  // The calculation file named on the command line, opened at the first
  // activation; empty when there is none.
  QString LineaOrdenes;
  bool PrimeraActivacion = true;
  bool MenuProductosCargado = false;

  // The background picture for a screen that wide (pixels): the reduced one
  // up to 800.
  static bool UsarFondoReducido(int anchoPantalla) { return anchoPantalla <= 800; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void CrearMenus();
  void MostrarEstado();
  void PintarFondo();
  void AlCambiarVentanaEnfocada(QWindow* ahora);
  void AjustarSelector();
  void DejarMaximizadas(QMdiSubWindow* activa);

  QMdiArea* area_ = nullptr;
  QWidget* picCalculo_ = nullptr;
  std::array<QLabel*, 2> lblCalculo_{};
  QPointer<frmElegirCalculo> selector_;
  ListaVentanasMenu* listaVentanas_ = nullptr;
  QAction* mnuCalculos_ = nullptr;
  QMenu* mnuManuales_ = nullptr;
  QAction* mnuConfig_ = nullptr;
  QAction* mnuIndustria_ = nullptr;
  QMenu* mnuProductos_ = nullptr;
  QAction* mnuProductoMarcador_ = nullptr;
  QMenu* mnuVentanas_ = nullptr;
  bool fondoReducido_ = false;
  QSize tamanoFondo_;  // the work area's size its background picture was drawn for
  bool mostrada_ = false;
  bool activando_ = false;
  bool cerrada_ = false;  // the user agreed to quit and every window closed
  QPointer<QWindow> ventanaEnfocada_;
};
