/*
 * Checks the catalogue collections against the rules the loaders rely on. colProducto holds shared
 * products at positions counted from 1 in insertion order, each optionally under a non-empty key
 * that must be unique under QString's case-blind compare. Failures throw ErrorEjecucion with a
 * number (457 for a taken key, 9 for a bad position, 5 for an unknown key, 91 for a null element)
 * and leave the collection unchanged. Removal moves later elements up while every key keeps
 * reaching its own element. colRevestimientos follows the same key rules, and colRecomendacion
 * keeps order without keys.
 */
#include "services/core/catalogo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "services/core/error_ejecucion.h"

namespace {

// Returns a shared pointer because the collections take shared products, which lets a case add one
// product twice or change it after adding.
std::shared_ptr<Producto> Nuevo(const QString& nombre) {
  auto p = std::make_shared<Producto>();
  p->Nombre = nombre;
  return p;
}

// Runs the operation and returns the number of the ErrorEjecucion it throws, or 0 when it throws
// nothing; other exceptions pass through.
template <typename F>
int NumeroDeError(F&& operacion) {
  try {
    operacion();
  } catch (const ErrorEjecucion& e) {
    return e.Numero;
  }
  return 0;
}

TEST(colProducto, KeysIgnoreLetterCaseForLookupAndUniqueness) {
  colProducto col;
  col.Añadir(Nuevo("Lana de roca"), "Lana de roca");
  EXPECT_EQ(col.Item("LANA DE ROCA").Nombre, "Lana de roca");
  // The call operator looks up by key just as Item does.
  EXPECT_EQ(col("lana de roca").Nombre, "Lana de roca");

  // A clash that differs only in case throws 457 and leaves the first product in place.
  EXPECT_EQ(NumeroDeError([&] { col.Añadir(Nuevo("otra"), "lana DE roca"); }), 457);
  ASSERT_EQ(col.Count(), 1);
  EXPECT_EQ(col.Item(1).Nombre, "Lana de roca");
}

TEST(colProducto, EmptyKeyIsReachableByPositionOnly) {
  colProducto col;
  col.Añadir(Nuevo("sin clave"), "");
  col.Añadir(Nuevo("también sin clave"));  // a second empty key is no clash
  EXPECT_EQ(col.Count(), 2);
  EXPECT_EQ(col.Item(2).Nombre, "también sin clave");
  // An empty key is never registered, and a product's name is not a key unless it was given as
  // one.
  EXPECT_NE(NumeroDeError([&] { col.Item(""); }), 0);
  EXPECT_NE(NumeroDeError([&] { col.Item("sin clave"); }), 0);
}

TEST(colProducto, RemoveMovesLaterElementsUpAndFailuresChangeNothing) {
  colProducto col;
  for (const char* n : {"uno", "dos", "tres"}) col.Añadir(Nuevo(n), n);
  // Position 1 goes, and the later elements move up by one.
  col.Remove(1);
  ASSERT_EQ(col.Count(), 2);
  EXPECT_EQ(col.Item(2).Nombre, "tres");
  EXPECT_EQ(col.Item("tres").Nombre, "tres");

  // 9: no such position; 5: no such key; 91: no element.
  struct Caso {
    const char* que;
    std::function<void()> operacion;
    int error;
  } casos[] = {
      {"Item(0)", [&] { col.Item(0); }, 9},
      {"Item(3)", [&] { col.Item(3); }, 9},
      {"Item(\"uno\")", [&] { col.Item("uno"); }, 5},
      {"Remove(0)", [&] { col.Remove(0); }, 9},
      {"Remove(3)", [&] { col.Remove(3); }, 9},
      {"Remove(\"cuatro\")", [&] { col.Remove("cuatro"); }, 5},
      {"Añadir(nullptr)", [&] { col.Añadir(nullptr, "nulo"); }, 91},
  };
  // The count and the first element are checked after each failure, so a failed call must change
  // nothing.
  for (const Caso& c : casos) {
    EXPECT_EQ(NumeroDeError(c.operacion), c.error) << c.que;
    ASSERT_EQ(col.Count(), 2) << c.que;
    EXPECT_EQ(col.Item(1).Nombre, "dos") << c.que;
  }
  // Removing by key ignores case too.
  col.Remove("DOS");
  EXPECT_EQ(col.Item(1).Nombre, "tres");
}

std::vector<QString> NombresPorPosicion(const colProducto& col) {
  std::vector<QString> nombres;
  // Positions run from 1 to Count.
  for (std::int32_t i = 1; i <= col.Count(); ++i) nombres.push_back(col.Item(i).Nombre);
  return nombres;
}

// Whichever way an element goes, its key goes with it and every other key
// still reaches its own element at its new position; a freed key can be used
// again, in any letter case, and the element lands at the end.
TEST(colProducto, KeysFollowTheirElementsThroughRemovalsAndReinsertion) {
  colProducto col;
  for (const char* n : {"uno", "dos", "tres", "cuatro"}) col.Añadir(Nuevo(n), n);
  col.Remove(1);
  col.Remove("TRES");
  EXPECT_EQ(NombresPorPosicion(col), (std::vector<QString>{"dos", "cuatro"}));
  // Comparing addresses shows that the key and the position reach the same stored product, not two
  // equal ones.
  EXPECT_EQ(&col.Item("Cuatro"), &col.Item(2));
  EXPECT_EQ(NumeroDeError([&] { col.Item("uno"); }), 5);
  EXPECT_EQ(NumeroDeError([&] { col.Item("tres"); }), 5);

  col.Añadir(Nuevo("Uno"), "UNO");
  col.Añadir(Nuevo("Tres"), "tres");
  EXPECT_EQ(NombresPorPosicion(col), (std::vector<QString>{"dos", "cuatro", "Uno", "Tres"}));
  EXPECT_EQ(&col.Item("uno"), &col.Item(3));
  EXPECT_EQ(&col.Item("TRES"), &col.Item(4));
  EXPECT_EQ(NumeroDeError([&] { col.Añadir(Nuevo("otro"), "DOS"); }), 457);
  EXPECT_EQ(col.Count(), 4);

  // Emptied as the loaders empty it: no key is left behind.
  for (std::int32_t n = col.Count(); n > 0; --n) col.Remove(1);
  EXPECT_EQ(col.Count(), 0);
  EXPECT_EQ(NumeroDeError([&] { col.Item("dos"); }), 5);
  col.Añadir(Nuevo("dos"), "Dos");
  EXPECT_EQ(&col.Item("DOS"), &col.Item(1));
}

// A key is found exactly when QString's case-blind compare calls it equal,
// letters outside ASCII and beyond the 16-bit range included.
TEST(colProducto, KeyLookupAgreesWithTheCaseBlindCompare) {
  // The pairs cover a trailing space, ß against SS, final and capital sigma, dotted İ, and letters
  // above U+FFFF held in QString as surrogate pairs. The expectation comes from QString::compare
  // itself, so lookup and the duplicate check must agree with it pair by pair.
  const std::pair<QString, QString> pares[] = {
      {"Lana", "LANA"},
      {"Lana", "Lana "},
      {"ÁRBOL ÑANDÚ", "árbol ñandú"},
      {"Straße", "STRASSE"},
      {"ΣΟΦΙΑ", "σοφια"},
      {"ς", "Σ"},
      {"İ", "i"},
      {QString::fromUcs4(U"\U00010400x"), QString::fromUcs4(U"\U00010428X")},
      {QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010401")},
  };
  for (const auto& [clave, buscada] : pares) {
    colProducto col;
    col.Añadir(Nuevo(clave), clave);
    const bool iguales = clave.compare(buscada, Qt::CaseInsensitive) == 0;
    EXPECT_EQ(NumeroDeError([&] { col.Item(buscada); }) == 0, iguales) << buscada.toStdString();
    EXPECT_EQ(NumeroDeError([&] { col.Añadir(Nuevo(buscada), buscada); }) == 457, iguales)
        << buscada.toStdString();
  }
}

// One product under two keys: removing by the second key removes the second
// entry, and the first key still reaches the product.
TEST(colProducto, OneElementUnderTwoKeysIsTwoEntries) {
  colProducto col;
  auto p = Nuevo("Espuma");
  col.Añadir(p, "Espuma");
  col.Añadir(Nuevo("Manta"), "Manta");
  col.Añadir(p, "Espuma elastomérica");
  col.Remove("ESPUMA ELASTOMÉRICA");
  ASSERT_EQ(col.Count(), 2);
  EXPECT_EQ(col.Item(2).Nombre, "Manta");
  // The first key returns the very object p points to.
  EXPECT_EQ(&col.Item("espuma"), p.get());
  col.Añadir(Nuevo("otra"), "Espuma elastomérica");  // the key is free again
  EXPECT_EQ(col.Item(3).Nombre, "otra");
}

TEST(colProducto, AddedProductIsSharedSoRulesAddedLaterAreSeen) {
  colProducto col;
  auto p = Nuevo("Vidrio celular");
  col.Añadir(p, p->Nombre);
  // A rule added through p after insertion is seen through the collection.
  p->Recomendaciones.Añadir(std::make_shared<Recomendacion>());
  EXPECT_EQ(col.Item(1).Recomendaciones.Count(), 1);
}

TEST(colRevestimientos, AddMakesTheCladdingUnderItsKey) {
  colRevestimientos col;
  // Add builds the cladding from the epsilon and the key and returns a reference to the stored
  // object, the same one Item(1) later returns.
  Revestimiento& pulido = col.Add(0.05, "Aluminio pulido");
  EXPECT_DOUBLE_EQ(pulido.Epsilon, 0.05);
  col.Add(0.9, "Chapa pintada");
  EXPECT_DOUBLE_EQ(col.Item("chapa PINTADA").Epsilon, 0.9);
  EXPECT_EQ(&col.Item(1), &pulido);

  EXPECT_EQ(NumeroDeError([&] { col.Add(0.3, "ALUMINIO PULIDO"); }), 457);
  EXPECT_EQ(col.Count(), 2);
  col.Remove("aluminio pulido");
  EXPECT_DOUBLE_EQ(col.Item(1).Epsilon, 0.9);
}

TEST(colRecomendacion, KeepsOrderWithoutKeys) {
  colRecomendacion col;
  for (double hasta : {100.0, 200.0, 300.0}) {
    auto r = std::make_shared<Recomendacion>();
    r->Hasta = hasta;
    // Añadir takes no key here, so elements are reached only by position, in insertion order.
    col.Añadir(r);
  }
  ASSERT_EQ(col.Count(), 3);
  EXPECT_DOUBLE_EQ(col.Item(3).Hasta, 300.0);
  // A position past the end gives error 9, as it does for products.
  EXPECT_EQ(NumeroDeError([&] { col.Item(4); }), 9);
}

}  // namespace
