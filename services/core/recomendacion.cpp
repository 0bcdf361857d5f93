/*
 * Fills Recomendados with the names of the Productos that have a rule accepting the given
 * conditions, and copies them into drop-down lists with LlenandoCombo raised during each refill.
 * Catalogue collections count from 1 (Count, Item), while list positions count from 0.
 */
#include "services/core/recomendacion.h"

#include <QSet>

#include "services/core/tablas.h"
#include "services/core/unidades.h"

QStringList Recomendados;
bool LlenandoCombo = false;

namespace {

// An unknown or empty operator matches nothing.
bool Compara(const QString& operacion, double diametro, double limite) {
  if (operacion == QLatin1String("<")) return diametro < limite;
  if (operacion == QLatin1String("<=")) return diametro <= limite;
  if (operacion == QLatin1String(">")) return diametro > limite;
  if (operacion == QLatin1String(">=")) return diametro >= limite;
  return false;
}

// A bound that is not a number matches nothing: reading it as 0 would make
// "> x" accept every pipe.
bool AceptaDiametro(const Recomendacion& regla, double diametro) {
  // With "> 50" and then "<= 100", diameters 80 and 100 pass and 120 fails. A second operator that
  // is not an upper bound, such as ">", rejects every diameter.
  bool ok = false;
  const double calibre1 = modNorvik::NumeroDeTabla(regla.Calibre1, &ok);
  if (!ok || !Compara(regla.Operacion1, diametro, calibre1)) return false;
  // A second comparison only narrows a lower bound.
  if (regla.Operacion1 == QLatin1String("<") || regla.Operacion1 == QLatin1String("<=")) {
    return true;
  }
  if (regla.Operacion2.isEmpty()) return true;
  if (regla.Operacion2 != QLatin1String("<") && regla.Operacion2 != QLatin1String("<=")) {
    return false;
  }
  const double calibre2 = modNorvik::NumeroDeTabla(regla.Calibre2, &ok);
  return ok && Compara(regla.Operacion2, diametro, calibre2);
}

bool Acepta(const Recomendacion& regla, bool equipo, double temperatura, double diametro) {
  if (regla.Tipo != (equipo ? kTipoEquipo : kTipoTuberia)) return false;
  if (temperatura < regla.Desde || temperatura > regla.Hasta) return false;
  // Equipment rules ignore the diameter.
  return equipo || AceptaDiametro(regla, diametro);
}

}  // namespace

namespace modNorvik {

void BuscarRecomendados(const QString& tipo, double temperatura, const QString& unidad,
                        double diametro) {
  // Cleared first, so names added earlier by AgregarRecomendado do not survive a search.
  Recomendados.clear();
  // Diameters given in inches are converted before being compared with the rule bounds.
  if (unidad == QLatin1String("''")) diametro *= kMilimetrosPorPulgada;
  const bool equipo = tipo == QLatin1String("E");
  QSet<QString> listados;  // as AgregarRecomendado tells them apart, without its scan
  listados.reserve(Productos.Count());
  for (std::int32_t p = 1; p <= Productos.Count(); ++p) {
    const Producto& producto = Productos.Item(p);
    for (std::int32_t r = 1; r <= producto.Recomendaciones.Count(); ++r) {
      if (Acepta(producto.Recomendaciones.Item(r), equipo, temperatura, diametro)) {
        // Names are compared with letter case counting, so two products that differ only in case
        // are both listed.
        if (!listados.contains(producto.Nombre)) {
          listados.insert(producto.Nombre);
          Recomendados.append(producto.Nombre);
        }
        // One accepting rule is enough; the product's remaining rules are not tested.
        break;
      }
    }
  }
}

void AgregarRecomendado(const QString& nombre) {
  if (!Recomendados.contains(nombre, Qt::CaseSensitive)) Recomendados.append(nombre);
}

void LlenarComboRecomendados(ListaCombo& combo, const std::optional<QString>& seleccionar) {
  // The destructor lowers the flag, so LlenandoCombo also returns to False when the refill throws.
  struct Bandera {
    Bandera() { LlenandoCombo = true; }
    ~Bandera() { LlenandoCombo = false; }
  } bandera;
  combo.Llenar(Recomendados);
  // Every selection made here reaches the window while LlenandoCombo is True. Giving seleccionar
  // always reports a further selection, which is -1 when no item matches.
  if (combo.Cuenta() > 0 && combo.Seleccionado() < 0) combo.Seleccionar(0);
  if (seleccionar) modFunciones::SeleccionarPorTexto(combo, seleccionar->trimmed());
}

bool ExisteProducto(const QString& nombre) {
  const QString buscado = nombre.trimmed();
  for (std::int32_t p = 1; p <= Productos.Count(); ++p) {
    // Scans every product in turn; unlike the listing above, letter case and surrounding blanks
    // are ignored.
    if (Productos.Item(p).Nombre.trimmed().compare(buscado, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace modNorvik

namespace modFunciones {

void SeleccionarPorItemData(ListaCombo& combo, std::int32_t valor) {
  for (int i = 0; i < combo.Cuenta(); ++i) {
    if (combo.ItemData(i) == valor) {
      combo.Seleccionar(i);
      return;
    }
  }
  // When nothing matches, a selection of -1 is still reported to the window.
  combo.Seleccionar(-1);
}

void SeleccionarPorTexto(ListaCombo& combo, const QString& texto) {
  const QString buscado = texto.trimmed();
  for (int i = 0; i < combo.Cuenta(); ++i) {
    if (combo.Texto(i).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) {
      combo.Seleccionar(i);
      return;
    }
  }
  combo.Seleccionar(-1);
}

}  // namespace modFunciones
