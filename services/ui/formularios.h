#pragma once
// Routines that work on any window's controls by their kind (see ventanas.h).
#include <QList>
#include <QString>
#include <cstdint>

class QWidget;

namespace modFunciones {

// Brings a calculation window back to a new, unsaved calculation: in design
// order, text boxes emptied, check boxes cleared, combo boxes with items on
// their first item, every option array on its element 0 (the array
// "optIncluyen" on its element 1, "No"); then Cambios = false. The window's own
// handlers run for each change, as for a user's.
void LimpiarFormulario(QWidget* ventana);

// The index of the first chosen button of an option array (in the order
// given), -1 when none is chosen.
std::int16_t OpcionSeleccionada(const QList<QWidget*>& grupo);
// The same for the option array of that name in the window.
std::int16_t OpcionSeleccionada(QWidget* ventana, const QString& grupo);

}  // namespace modFunciones
