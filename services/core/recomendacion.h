#pragma once
// Narrowing a window's product list to the products whose rules accept the
// fluid temperature and, for pipes, the pipe diameter.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "services/core/catalogo.h"
#include "services/core/lista.h"

// Names of the products the last search recommended, in catalogue order, each once.
extern QStringList Recomendados;
// True only while LlenarComboRecomendados refills a list, so that the window's
// selection handler can tell a refill from a choice of the user.
extern bool LlenandoCombo;

namespace modNorvik {

// tipo "E" searches equipment rules, any other text pipe rules. unidad "''"
// means diametro is in inches; any other text, millimetres. A rule accepts a
// temperature between its Desde and Hasta, both included.
void BuscarRecomendados(const QString& tipo, double temperatura, const QString& unidad,
                        double diametro);
// Appends nombre unless the same text (letter case counts) is already listed.
void AgregarRecomendado(const QString& nombre);
// Refills combo with Recomendados and selects the first item, or, when
// seleccionar is given, the item equal to it (none when no item is).
void LlenarComboRecomendados(ListaCombo& combo,
                             const std::optional<QString>& seleccionar = std::nullopt);
// Whether Productos has a product of that name (blanks around and letter case aside).
bool ExisteProducto(const QString& nombre);

}  // namespace modNorvik

namespace modFunciones {

// Select the first item whose item data, or whose text (blanks around and letter
// case aside), is the one given; with none, the list is left without selection.
void SeleccionarPorItemData(ListaCombo& combo, std::int32_t valor);
void SeleccionarPorTexto(ListaCombo& combo, const QString& texto);

}  // namespace modFunciones
