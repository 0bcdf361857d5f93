#pragma once
// The report page: builds the page of one copy from the calculation window
// as it is now, prints it, and, when asked, the chapter of the standard that
// belongs to the calculation after it. The page is never shown.
#include <QString>

#include "services/ui/servicios_ventana.h"
#include "shell/plantilla.h"

class QWidget;
class TrabajoImpresion;

namespace frmPlantilla {

// The page of one copy, as it would be printed.
PaginaInforme ConstruirCopia(QWidget* mForm, const QString& pTitulo, const QString& pComentario,
                             const MotorCalculo& Clc);

// One copy into the print request: the page and, with ImprimirNorma, the
// chapter of the calculation activated last (CapituloNorma).
void Inicia(QWidget* mForm, bool ImprimirNorma, const QString& pTitulo, const QString& pComentario,
            const MotorCalculo& Clc, TrabajoImpresion& trabajo);

}  // namespace frmPlantilla
