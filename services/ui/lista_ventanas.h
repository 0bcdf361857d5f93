#pragma once
// Placing a window when it loads and the main window's "&Ventanas" list.
//
// A window calls modNorvik::CentrarFormulario(this) once it is in its place
// (wrapped by ComoVentanaHija when it is a child window), before it is shown:
// that centres it, empties the sArchivo of calculation windows and lists it.
// Windows close through modFunciones::DescargarFormulario, which closes them
// and renumbers the list from the windows still open, in load order.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QAction;
class QDialog;
class QMenu;
class QWidget;

// What the kit needs of the "&Ventanas" menu. The main window implements it
// (or uses ListaVentanasMenu below) and installs it at start-up.
class ListaVentanas {
 public:
  virtual ~ListaVentanas() = default;
  // Creates item `numero` (from 1) with that caption, tied to the window; shown and enabled.
  virtual void AgregarElemento(int numero, const QString& texto, QWidget* ventana) = 0;
  // Removes items 1 to NumVentanas.
  virtual void QuitarElementos() = 0;
  // Shows or hides item 0, "(ninguna)".
  virtual void MostrarNinguna(bool mostrar) = 0;
};
// Installs the list and returns the one it replaces; nullptr: no list (the
// routines then only count).
ListaVentanas* InstalarListaVentanas(ListaVentanas* lista);

// Number of window items in the list (items 1 to NumVentanas).
extern std::int16_t NumVentanas;

// The caption of an item: "&" n ".- " title.
QString TextoElementoVentana(int numero, const QString& titulo);
// A window's title: the caption of its drawn title bar Marco1.
QString TituloVentana(QWidget* formulario);
bool TieneMarco(QWidget* formulario);
// Minimised through its title bar: its native caption holds the title.
bool MinimizadaPorMarco(QWidget* formulario);
// The windows loaded (CentrarFormulario, AnotarCarga) that are still open, in load order.
QList<QWidget*> VentanasAbiertas();
// Choosing an item: the window comes forward when it is still open and not
// minimised through its title bar; otherwise nothing happens.
void ElegirVentana(QWidget* formulario);

namespace modNorvik {
void CentrarFormulario(QWidget* formulario);
}

// Shows a modal dialog loaded as a window of the program: centred and listed
// first (modNorvik::CentrarFormulario), run as EjecutarModal runs it, out of
// the window list once closed.
int EjecutarDialogo(QDialog& dialogo);

namespace modFunciones {
// A window takes its place in the load order (VentanasAbiertas); a window
// loaded again after a close comes after those loaded before it. The PDF
// viewers, never listed, are placed so for "Organizar en cascada".
void AnotarCarga(QWidget* formulario);
void AgregarVentana(QWidget* formulario);
void DescargarFormulario(QWidget* formulario);
// Lists again the windows still open, in load order (the second half of
// DescargarFormulario), for a window that closed by other means.
void ReconstruirListaVentanas();
}  // namespace modFunciones

// A ready list on a QMenu: "(ninguna)" and the window items are appended to the
// menu after whatever it holds ("Organizar en cascada" and its separator).
class ListaVentanasMenu : public QObject, public ListaVentanas {
  Q_OBJECT
 public:
  explicit ListaVentanasMenu(QMenu* menu, QObject* parent = nullptr);
  ~ListaVentanasMenu() override;

  void AgregarElemento(int numero, const QString& texto, QWidget* ventana) override;
  void QuitarElementos() override;
  void MostrarNinguna(bool mostrar) override;

  QAction* Ninguna() const { return ninguna_; }
  QList<QAction*> Elementos() const;

 private:
  QPointer<QMenu> menu_;
  QAction* ninguna_ = nullptr;
  QList<QPointer<QAction>> elementos_;
};
