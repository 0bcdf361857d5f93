#pragma once
// Application-wide state of the shell that other windows read and write:
// the main window's status strip, the chapter of the standard of the window
// activated last, and the flag with which a web link asks the next activation
// of the main window to minimise it.
//
// The strip is plain state with the joining rule; the main window only shows
// it. So calculation windows and their tests can write and read it whether or
// not a main window exists.
#include <QString>
#include <functional>

// The two labels of the status strip: lblCalculo(0) holds the prefix (the kind
// of the active calculation, or what the about box wrote; never shown), and
// lblCalculo(1) the text the user sees.
class TiraEstado {
 public:
  // Writing index 1 joins the prefix in front of a text that does not already
  // begin with it: "TUBERÍAS" + "Temperatura..." reads "TUBERÍAS  -  Temperatura...".
  // Writing the text already shown changes nothing.
  // Writing index 0 changes nothing that is shown. Other indices are ignored.
  void Escribir(int indice, const QString& texto);
  QString Texto(int indice) const;

  // Called after any change of either label (the main window repaints).
  std::function<void()> AlCambiar;

 private:
  QString prefijo_;
  QString texto_;
};

// The application's status strip.
TiraEstado& TiraPrincipal();
// Shorthands for MenuPrincipal.lblCalculo(i).Caption, as other windows use it.
void EstablecerLblCalculo(int indice, const QString& texto);
QString LblCalculo(int indice);

// Relative path, under the folder "Norma", of the chapter of the standard of
// the calculation window activated last ("tuberias\A1.pdf"); empty at start.
extern QString CapituloNorma;

// Set by a web link: the next activation of the main window minimises it once.
extern bool MinimizarAlActivar;

// The chooser's routines that other windows call; each does nothing while the
// chooser does not exist.
namespace modNorvik {
// Collapses the chooser to its strip.
void OcultarSeleccionCalculos();
// Expands the chooser and brings it in front of the other windows.
void MostrarSeleccionCalculos();
// Takes back the chooser's hover highlight (pointer moved elsewhere).
void RestaurarMenuCalculos();
// Gives the chapter button its normal look; a calculation window calls it on
// activation right after writing CapituloNorma.
void RestaurarBotonNorma();
}  // namespace modNorvik
