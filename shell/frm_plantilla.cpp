/*
 * Each copy is a fresh capture of the calculation window, given its title, comment and the
 * engine's losses, sent to the print request; the standard's chapter follows the page only when
 * asked.
 */
#include "shell/frm_plantilla.h"

#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/informe.h"
#include "shell/plantilla_captura.h"

namespace frmPlantilla {

PaginaInforme ConstruirCopia(QWidget* mForm, const QString& pTitulo, const QString& pComentario,
                             const MotorCalculo& Clc) {
  return ConstruirPagina(CapturarVentana(mForm), pTitulo, pComentario, PerdidasDeMotor(Clc));
}

void Inicia(QWidget* mForm, bool ImprimirNorma, const QString& pTitulo, const QString& pComentario,
            const MotorCalculo& Clc, TrabajoImpresion& trabajo) {
  trabajo.ImprimirPagina(ConstruirCopia(mForm, pTitulo, pComentario, Clc));
  if (ImprimirNorma) trabajo.ImprimirCapitulo(RutaCapituloNorma(CarpetaPrograma(), CapituloNorma));
}

}  // namespace frmPlantilla
