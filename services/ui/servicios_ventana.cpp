/*
 * Keeps one installed hook per dialog in file-local storage; each Instalar call replaces the
 * previous hook, and each caller forwards to its hook or does nothing when none is installed.
 */
#include "services/ui/servicios_ventana.h"

namespace {
DialogoArchivo g_archivo;
DialogoPerdidas g_perdidas;
DialogoImprimir g_imprimir;
}  // namespace

void InstalarDialogoArchivo(DialogoArchivo d) { g_archivo = std::move(d); }
bool AbrirDialogoArchivo(PeticionDialogoArchivo& peticion) {
  // With no hook installed the answer is false, so the window treats nothing as opened.
  return g_archivo ? g_archivo(peticion) : false;
}

void InstalarDialogoPerdidas(DialogoPerdidas d) { g_perdidas = std::move(d); }
void ObtenerqL(MotorCalculo motor, bool bSoloPorcentaje, bool bPedirLongitud) {
  if (g_perdidas) g_perdidas(motor, bSoloPorcentaje, bPedirLongitud);
}

void InstalarDialogoImprimir(DialogoImprimir d) { g_imprimir = std::move(d); }
void ImprimirCalculo(VentanaCalculo* ventana, MotorCalculo motor, const QString& codigo) {
  if (g_imprimir) g_imprimir(ventana, motor, codigo);
}
