#pragma once
// The product catalogue in memory: insulation products with their
// recommendation rules, and outer claddings, in small keyed collections.
//
// Collections number their elements from 1 in the order of adding. A key is
// optional (an empty key leaves the element reachable by position only) and is
// compared without regard to letter case. A failed Item, Añadir/Add or Remove
// throws ErrorEjecucion and leaves the collection as it was.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// One recommendation rule of a product.
class Recomendacion {
 public:
  std::int32_t Tipo = 0;  // kTipoTuberia or kTipoEquipo
  double Desde = 0;       // ºC
  double Hasta = 0;       // ºC
  QString Operacion1;     // "<", "<=", ">" or ">="; anything else never matches
  QString Calibre1;       // pipe outside diameter in mm, as the table wrote it
  QString Operacion2;     // empty when the rule has no second comparison
  QString Calibre2;       // "0" when the rule has no second comparison
};
inline constexpr std::int32_t kTipoTuberia = 0;
inline constexpr std::int32_t kTipoEquipo = 1;

namespace catalogo_detalle {

[[noreturn]] void FallarPosicion();
[[noreturn]] void FallarClave();
[[noreturn]] void FallarClaveRepetida();
[[noreturn]] void FallarElementoNulo();

// An ordered list of shared elements, each with an optional text key. Keys
// are held case-folded, as QString::compare with Qt::CaseInsensitive folds
// them, so keys that compare equal there are one key here.
template <typename T>
class ColeccionConClave {
 public:
  void Agregar(std::shared_ptr<T> elemento, const QString& clave) {
    if (!elemento) FallarElementoNulo();
    const QString plegada = clave.toCaseFolded();
    if (!plegada.isEmpty()) {
      if (indice_.contains(plegada)) FallarClaveRepetida();
      indice_.insert(plegada, elemento.get());
    }
    entradas_.append({plegada, std::move(elemento)});
  }
  T& Item(int posicion) const { return *entradas_[Indice(posicion)].elemento; }
  T& Item(const QString& clave) const {
    const auto it = indice_.constFind(clave.toCaseFolded());
    if (it == indice_.constEnd()) FallarClave();
    return **it;
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(entradas_.size()); }
  void Remove(int posicion) { Quitar(Indice(posicion)); }
  void Remove(const QString& clave) {
    const QString plegada = clave.toCaseFolded();
    if (!indice_.contains(plegada)) FallarClave();
    // One element may stand under two keys: the entry is the one with this key.
    for (qsizetype i = 0; i < entradas_.size(); ++i) {
      if (entradas_[i].clave == plegada) {
        Quitar(i);
        return;
      }
    }
  }

 private:
  struct Entrada {
    QString clave;  // case-folded; empty for an element without a key
    std::shared_ptr<T> elemento;
  };
  qsizetype Indice(int posicion) const {
    if (posicion < 1 || posicion > Count()) FallarPosicion();
    return posicion - 1;
  }
  void Quitar(qsizetype indice) {
    indice_.remove(entradas_[indice].clave);
    entradas_.removeAt(indice);
  }
  QList<Entrada> entradas_;
  QHash<QString, T*> indice_;
};

}  // namespace catalogo_detalle

class colRecomendacion {
 public:
  // Always without a key.
  void Añadir(std::shared_ptr<Recomendacion> pRec) { lista_.Agregar(std::move(pRec), QString()); }
  Recomendacion& Item(int posicion) const { return lista_.Item(posicion); }
  Recomendacion& operator()(int posicion) const { return Item(posicion); }
  std::int32_t Count() const { return lista_.Count(); }

 private:
  catalogo_detalle::ColeccionConClave<Recomendacion> lista_;
};

// One insulation product.
class Producto {
 public:
  QString Nombre;  // also its key in the catalogue
  double A = 0;    // coefficients of the conductivity law handed to the engines
  double B = 0;
  std::int16_t EspesorMinimo = 0;    // mm
  colRecomendacion Recomendaciones;  // in table order
  QString PDF;                       // data sheet in "Fichas"; may lack ".pdf"
};

class colProducto {
 public:
  void Añadir(std::shared_ptr<Producto> pProd, const QString& sKey = QString()) {
    lista_.Agregar(std::move(pProd), sKey);
  }
  Producto& Item(int posicion) const { return lista_.Item(posicion); }
  Producto& Item(const QString& clave) const { return lista_.Item(clave); }
  Producto& operator()(int posicion) const { return Item(posicion); }
  Producto& operator()(const QString& clave) const { return Item(clave); }
  std::int32_t Count() const { return lista_.Count(); }
  void Remove(int posicion) { lista_.Remove(posicion); }
  void Remove(const QString& clave) { lista_.Remove(clave); }

 private:
  catalogo_detalle::ColeccionConClave<Producto> lista_;
};

// One outer cladding; its name is its key in colRevestimientos.
class Revestimiento {
 public:
  double Epsilon = 0;  // emissivity of the cladding's surface
};

class colRevestimientos {
 public:
  // Makes the cladding, keyed by sKey when sKey is not empty, and returns it.
  Revestimiento& Add(double Epsilon, const QString& sKey = QString());
  Revestimiento& Item(int posicion) const { return lista_.Item(posicion); }
  Revestimiento& Item(const QString& clave) const { return lista_.Item(clave); }
  Revestimiento& operator()(int posicion) const { return Item(posicion); }
  Revestimiento& operator()(const QString& clave) const { return Item(clave); }
  std::int32_t Count() const { return lista_.Count(); }
  void Remove(int posicion) { lista_.Remove(posicion); }
  void Remove(const QString& clave) { lista_.Remove(clave); }

 private:
  catalogo_detalle::ColeccionConClave<Revestimiento> lista_;
};

// The application-wide catalogue; only CargarProductos (tablas.h) changes it.
extern colProducto Productos;
