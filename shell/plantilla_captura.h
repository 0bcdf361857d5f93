#pragma once
// The snapshot of a calculation window's controls that the report page is
// built from: the window kit's control walk, with each control's geometry in
// twips, text, font, alignment, border, selection and visibility.
#include "shell/plantilla.h"

class QWidget;

CapturaVentana CapturarVentana(QWidget* ventana);
