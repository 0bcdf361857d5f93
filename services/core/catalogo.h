#pragma once
// The product catalogue in memory: insulation products with their
// recommendation rules, and outer claddings, in small keyed collections.
//
// Collections number their elements from 1 in the order of adding. A key is
// optional (an empty key leaves the element reachable by position only) and is
// compared without regard to letter case. A failed Item, Añadir/Add or Remove
// throws ErrorEjecucion and leaves the collection as it was.
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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

// The hash of a key folded code unit by code unit exactly as QString::compare
// folds it with Qt::CaseInsensitive: keys that compare equal there have the
// same hash.
std::uint64_t HashSinMayusculas(const QString& clave);

// Values under case-blind text keys, each key at most once, found in
// constant time: a hash of the folded key picks the candidates, the
// case-blind compare decides.
template <typename V>
class IndiceSinMayusculas {
 public:
  const V* Buscar(const QString& clave) const {
    const auto [desde, hasta] = nodos_.equal_range(HashSinMayusculas(clave));
    for (auto it = desde; it != hasta; ++it) {
      if (it->second.clave.compare(clave, Qt::CaseInsensitive) == 0) return &it->second.valor;
    }
    return nullptr;
  }
  // False, and nothing changed, when the key is already there.
  bool Insertar(const QString& clave, V valor) {
    if (Buscar(clave)) return false;
    nodos_.emplace(HashSinMayusculas(clave), Nodo{clave, std::move(valor)});
    return true;
  }
  void Quitar(const QString& clave) {
    const auto [desde, hasta] = nodos_.equal_range(HashSinMayusculas(clave));
    for (auto it = desde; it != hasta; ++it) {
      if (it->second.clave.compare(clave, Qt::CaseInsensitive) == 0) {
        nodos_.erase(it);
        return;
      }
    }
  }

 private:
  struct Nodo {
    QString clave;
    V valor;
  };
  std::unordered_multimap<std::uint64_t, Nodo> nodos_;
};

// An ordered list of shared elements with an optional case-blind text key each.
// The entries are kept in a vector whose leading removed ones are only
// skipped until they are many (a list emptied from the front costs linear
// time, not quadratic); keys in an index beside it, kept in step on every add
// and remove, so a key is found in constant time.
template <typename T>
class ColeccionConClave {
 public:
  void Agregar(std::shared_ptr<T> elemento, const QString& clave);
  T& Item(int posicion) const;
  T& Item(const QString& clave) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(entradas_.size() - inicio_); }
  void Remove(int posicion);
  void Remove(const QString& clave);
  // Every element removed at once, as removing the first one until none is left.
  void Vaciar() {
    indice_ = {};
    entradas_.clear();
    inicio_ = 0;
  }

 private:
  struct Entrada {
    QString clave;
    std::shared_ptr<T> elemento;
    std::uint64_t serie;  // tells entries apart even when one element is added twice
  };
  struct Indexada {
    T* elemento;
    std::uint64_t serie;
  };
  std::size_t Posicion(int posicion) const;  // index into entradas_
  const Indexada& Buscar(const QString& clave) const;
  void Quitar(std::size_t indice);
  std::vector<Entrada> entradas_;
  std::size_t inicio_ = 0;  // entries before it are removed ones
  IndiceSinMayusculas<Indexada> indice_;
  std::uint64_t siguienteSerie_ = 0;
};

[[noreturn]] void FallarPosicion();
[[noreturn]] void FallarClave();
[[noreturn]] void FallarClaveRepetida();
[[noreturn]] void FallarElementoNulo();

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
  void Vaciar() { lista_.Vaciar(); }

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

// ---------------------------------------------------------------------------

namespace catalogo_detalle {

template <typename T>
void ColeccionConClave<T>::Agregar(std::shared_ptr<T> elemento, const QString& clave) {
  if (!elemento) FallarElementoNulo();
  const std::uint64_t serie = siguienteSerie_++;
  if (!clave.isEmpty() && !indice_.Insertar(clave, Indexada{elemento.get(), serie})) {
    FallarClaveRepetida();
  }
  try {
    entradas_.push_back({clave, std::move(elemento), serie});
  } catch (...) {
    if (!clave.isEmpty()) indice_.Quitar(clave);
    throw;
  }
}

template <typename T>
std::size_t ColeccionConClave<T>::Posicion(int posicion) const {
  if (posicion < 1 || posicion > Count()) FallarPosicion();
  return inicio_ + static_cast<std::size_t>(posicion - 1);
}

template <typename T>
const typename ColeccionConClave<T>::Indexada& ColeccionConClave<T>::Buscar(
    const QString& clave) const {
  if (!clave.isEmpty()) {
    if (const Indexada* encontrada = indice_.Buscar(clave)) return *encontrada;
  }
  FallarClave();
}

template <typename T>
void ColeccionConClave<T>::Quitar(std::size_t indice) {
  Entrada& e = entradas_[indice];
  if (!e.clave.isEmpty()) indice_.Quitar(e.clave);
  if (indice != inicio_) {
    entradas_.erase(entradas_.begin() + static_cast<std::ptrdiff_t>(indice));
    return;
  }
  e = Entrada{};  // the first goes now; its slot is skipped
  if (++inicio_ == entradas_.size()) {
    entradas_.clear();
    inicio_ = 0;
  } else if (inicio_ > 16 && inicio_ * 2 > entradas_.size()) {
    entradas_.erase(entradas_.begin(), entradas_.begin() + static_cast<std::ptrdiff_t>(inicio_));
    inicio_ = 0;
  }
}

template <typename T>
T& ColeccionConClave<T>::Item(int posicion) const {
  return *entradas_[Posicion(posicion)].elemento;
}

template <typename T>
T& ColeccionConClave<T>::Item(const QString& clave) const {
  return *Buscar(clave).elemento;
}

template <typename T>
void ColeccionConClave<T>::Remove(int posicion) {
  Quitar(Posicion(posicion));
}

template <typename T>
void ColeccionConClave<T>::Remove(const QString& clave) {
  const std::uint64_t serie = Buscar(clave).serie;
  for (std::size_t i = inicio_; i < entradas_.size(); ++i) {
    if (entradas_[i].serie == serie) return Quitar(i);
  }
}

}  // namespace catalogo_detalle
