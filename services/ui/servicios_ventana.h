#pragma once
// The dialogs a calculation window calls: the file dialog, the losses dialog
// and the print options. Each is reached through a hook that its own module
// installs at start-up, so a window and its tests do not depend on the dialog
// itself. A hook that nobody installed does nothing and reports failure.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

#include "services/core/archivo_calculo.h"

class CalculosTuberias;
class CalculosEquipos;
class VentanaCalculo;
class QWidget;

// A window's engine object, lent to a dialog: none, a pipe engine or a wall engine.
using MotorCalculo = std::variant<std::monostate, CalculosTuberias*, CalculosEquipos*>;

// frmDlg.Inicia: modes "A" (open from the list), "AA" (open the given path),
// "G" (save the name/value lists), "R" (choose a folder). True when a file was
// opened or saved or a folder chosen.
struct PeticionDialogoArchivo {
  QWidget* pFormulario = nullptr;  // the calling window
  QString pAccion;                 // mode
  QString pTipo;                   // calculation code
  QStringList* pCampos = nullptr;  // mode "G"
  QStringList* pValores = nullptr; // mode "G"
  QString pArchivoCalculo;         // mode "AA"; mode "R" returns the folder here
  // The window's losses block: the file's block is read into it when a file
  // is opened; none when the window keeps no losses.
  std::optional<ArchivoCalculo::PerdidasCalculo> Perdidas;
};
using DialogoArchivo = std::function<bool(PeticionDialogoArchivo&)>;
void InstalarDialogoArchivo(DialogoArchivo d);
bool AbrirDialogoArchivo(PeticionDialogoArchivo& peticion);

// frmPerdidas.ObtenerqL: edits the losses settings of the engine.
using DialogoPerdidas = std::function<void(MotorCalculo, bool bSoloPorcentaje, bool bPedirLongitud)>;
void InstalarDialogoPerdidas(DialogoPerdidas d);
void ObtenerqL(MotorCalculo motor, bool bSoloPorcentaje, bool bPedirLongitud);

// frmImprimir.Inicia: print options, then one report page per copy.
using DialogoImprimir = std::function<void(VentanaCalculo* ventana, MotorCalculo motor, const QString& codigo)>;
void InstalarDialogoImprimir(DialogoImprimir d);
void ImprimirCalculo(VentanaCalculo* ventana, MotorCalculo motor, const QString& codigo);
