/*
 * Tests the collection that a Rocio object hands out as its list of humidities, driving it only
 * through its function tables. The fixture detaches the humidities, so each test starts from a
 * fresh empty list. It wraps Add and Item so that missing keys and positions go as omitted
 * variants. The tests cover insertion before or after a position or key, and lookup by 1-based
 * position or case-insensitive key. They also cover errors that must leave the list unchanged,
 * references held on stored objects, and the enumerator's Next, Skip, Clone and Reset.
 */
#include <string>

#include "tests/dewpoint/support_cliente.h"

namespace prueba_dewcal {
namespace {

// The lists of a Rocio are the only way a client gets one of the library's collections; an
// object that has let go of its humidities gives a new, empty one.
class ColeccionDewcal : public ClienteDewcal {
 protected:
  // Setting a null list makes the object drop its humidities, so Humedades then returns a new
  // empty collection.
  void SetUp() override {
    rocio_ = CrearRocio();
    ASSERT_EQ(rocio_->lpVtbl->putref_HumedadesPosibles(rocio_.get(), nullptr), DEWCAL_S_OK);
    lista_ = Humedades(rocio_.get());
    ASSERT_EQ(Cuenta(lista_.get()), 0);
  }
  // Releases the list before its Rocio, and both before the base teardown runs.
  void TearDown() override {
    lista_.Soltar();
    rocio_.Soltar();
    ClienteDewcal::TearDown();
  }

  DewcalHResult Anadir(DewcalVariant elemento, const char* clave = nullptr,
                       DewcalVariant antes = Omitido(), DewcalVariant despues = Omitido()) {
    // A null key becomes an omitted variant, like the default before and after.
    DewcalVariant k = clave != nullptr ? Texto(clave) : Omitido();
    return lista_->lpVtbl->Add(lista_.get(), &elemento, &k, &antes, &despues);
  }
  DewcalHResult Leer(DewcalVariant indice, DewcalVariant* valor) {
    // The output is initialised first, so Item writes into an empty variant.
    DewcalVariantInit(valor);
    return lista_->lpVtbl->Item(lista_.get(), &indice, valor);
  }
  std::vector<int> Contenido() { return Enteros(lista_.get()); }

  Ref<DewcalRocio> rocio_;
  Ref<DewcalCollection> lista_;
};

TEST_F(ColeccionDewcal, AnadeEnSuSitioYBuscaPorPosicionOClave) {
  ASSERT_EQ(Anadir(I2(10), "diez"), DEWCAL_S_OK);
  ASSERT_EQ(Anadir(I2(30)), DEWCAL_S_OK);
  // Trace: [10], then [10,30]; 20 after position 1 gives [10,20,30]; 5 before key DIEZ gives
  // [5,10,20,30]; 40 after position 4 gives [5,10,20,30,40].
  ASSERT_EQ(Anadir(I2(20), nullptr, Omitido(), I4(1)), DEWCAL_S_OK);  // after 1st
  ASSERT_EQ(Anadir(I2(5), "cinco", Texto("DIEZ")), DEWCAL_S_OK);      // before a key
  ASSERT_EQ(Anadir(I2(40), nullptr, Omitido(), I4(4)), DEWCAL_S_OK);  // after the last
  EXPECT_EQ(Contenido(), (std::vector<int>{5, 10, 20, 30, 40}));

  DewcalVariant valor;
  ASSERT_EQ(Leer(Texto("Cinco"), &valor), DEWCAL_S_OK);  // keys ignore case
  EXPECT_EQ(valor.iVal, 5);
  // 2.4 goes to position 2, which holds 10.
  ASSERT_EQ(Leer(R8(2.4), &valor), DEWCAL_S_OK);  // a fractional position rounds
  EXPECT_EQ(valor.iVal, 10);

  DewcalVariant clave = Texto("diez");
  ASSERT_EQ(lista_->lpVtbl->Remove(lista_.get(), &clave), DEWCAL_S_OK);
  DewcalVariant ultimo = I4(4);
  // Once 10 is gone, position 4 holds 40, which leaves 5, 20 and 30.
  ASSERT_EQ(lista_->lpVtbl->Remove(lista_.get(), &ultimo), DEWCAL_S_OK);
  EXPECT_EQ(Contenido(), (std::vector<int>{5, 20, 30}));
  // A removed key is free again.
  EXPECT_EQ(Anadir(I2(11), "DIEZ"), DEWCAL_S_OK);
}

TEST_F(ColeccionDewcal, LosErroresDejanLaListaIntacta) {
  ASSERT_EQ(Anadir(I2(1), "uno"), DEWCAL_S_OK);
  ASSERT_EQ(Anadir(I2(2)), DEWCAL_S_OK);
  struct Caso {
    const char* que;
    DewcalHResult esperado;
    DewcalHResult obtenido;
  };
  DewcalVariant valor;
  DewcalVariant sin_clave = Texto("dos");
  DewcalVariant posicion_cero = I4(0);
  ColeccionCliente objeto;
  // The calls run in order as the array is built, so each case sees the list as the earlier
  // failures left it; the list must still read 1, 2 afterwards.
  const Caso casos[] = {
      {"item 0", DEWCAL_E_SUBSCRIPT, Leer(I4(0), &valor)},
      {"item count+1", DEWCAL_E_SUBSCRIPT, Leer(I4(3), &valor)},
      {"item huge", DEWCAL_E_SUBSCRIPT, Leer(R8(1e12), &valor)},
      {"item unknown key", DEWCAL_E_INVALIDCALL, Leer(Texto("dos"), &valor)},
      {"item by object", DEWCAL_DISP_E_TYPEMISMATCH, Leer(Objeto(objeto.Unknown()), &valor)},
      {"duplicate key", DEWCAL_E_DUPLICATEKEY, Anadir(I2(9), "UNO")},
      {"before and after", DEWCAL_E_INVALIDCALL, Anadir(I2(9), nullptr, I4(1), I4(2))},
      {"before missing", DEWCAL_E_SUBSCRIPT, Anadir(I2(9), nullptr, I4(5))},
      {"after unknown key", DEWCAL_E_INVALIDCALL, Anadir(I2(9), nullptr, Omitido(), Texto("x"))},
      {"text item", DEWCAL_DISP_E_TYPEMISMATCH, Anadir(Texto("nadie la poseería"))},
      {"numeric key", DEWCAL_DISP_E_TYPEMISMATCH,
       [&] {
         DewcalVariant e = I2(9), k = I4(3);
         // Null pointers for before and after, with a number as the key: the numeric key must be
         // refused as a type mismatch.
         return lista_->lpVtbl->Add(lista_.get(), &e, &k, nullptr, nullptr);
       }()},
      {"remove unknown key", DEWCAL_E_INVALIDCALL,
       lista_->lpVtbl->Remove(lista_.get(), &sin_clave)},
      {"remove 0", DEWCAL_E_SUBSCRIPT, lista_->lpVtbl->Remove(lista_.get(), &posicion_cero)},
  };
  for (const Caso& caso : casos) EXPECT_EQ(caso.obtenido, caso.esperado) << caso.que;
  EXPECT_EQ(Contenido(), (std::vector<int>{1, 2}));
  // The object offered as an index was not kept: only the test's own reference remains.
  EXPECT_EQ(objeto.Referencias(), 1u);
}

TEST_F(ColeccionDewcal, GuardaObjetosConUnaReferenciaPropia) {
  ColeccionCliente objeto;
  ASSERT_EQ(Anadir(Objeto(objeto.Unknown())), DEWCAL_S_OK);
  ASSERT_EQ(Anadir(Objeto(objeto.Unknown())), DEWCAL_S_OK);
  // The test's own reference plus one kept by each Add make 3.
  EXPECT_EQ(objeto.Referencias(), 3u);
  DewcalVariant valor;
  ASSERT_EQ(Leer(I4(1), &valor), DEWCAL_S_OK);
  EXPECT_EQ(valor.vt, DEWCAL_VT_UNKNOWN);
  EXPECT_EQ(valor.punkVal, objeto.Unknown());
  EXPECT_EQ(objeto.Referencias(), 4u) << "an item handed out carries its own reference";
  DewcalVariantClear(&valor);
  DewcalVariant primero = I4(1);
  ASSERT_EQ(lista_->lpVtbl->Remove(lista_.get(), &primero), DEWCAL_S_OK);
  // Clearing the copy that was read and removing one entry each drop a reference, leaving the
  // test's and the remaining entry's.
  EXPECT_EQ(objeto.Referencias(), 2u);
  lista_.Soltar();
  rocio_.Soltar();
  EXPECT_EQ(objeto.Referencias(), 1u) << "the collection must let go of what it holds";
}

TEST_F(ColeccionDewcal, SeRecorreConSuEnumerador) {
  for (int16_t v : {1, 2, 3, 4, 5}) ASSERT_EQ(Anadir(I2(v)), DEWCAL_S_OK);
  Ref<DewcalUnknown> desconocido;
  // NewEnum gives back an IUnknown, so the enumerator interface is obtained through
  // QueryInterface.
  ASSERT_EQ(lista_->lpVtbl->NewEnum(lista_.get(), desconocido.Salida()), DEWCAL_S_OK);
  Ref<DewcalEnumVariant> e;
  ASSERT_EQ(desconocido->lpVtbl->QueryInterface(desconocido.get(), &DEWCAL_IID_IEnumVARIANT,
                                                e.SalidaVoid()),
            DEWCAL_S_OK);
  // The enumerator keeps its collection alive.
  lista_.Soltar();
  rocio_.Soltar();

  DewcalVariant valores[3];
  uint32_t traidos = 0;
  ASSERT_EQ(e->lpVtbl->Next(e.get(), 2, valores, &traidos), DEWCAL_S_OK);
  EXPECT_EQ(traidos, 2u);
  EXPECT_EQ(valores[0].iVal, 1);
  EXPECT_EQ(valores[1].iVal, 2);

  Ref<DewcalEnumVariant> copia;
  // The clone is taken after two items were read, so the copy stands at the third.
  ASSERT_EQ(e->lpVtbl->Clone(e.get(), copia.Salida()), DEWCAL_S_OK);
  EXPECT_EQ(e->lpVtbl->Skip(e.get(), 1), DEWCAL_S_OK);
  // Skip passed 3, so only 4 and 5 remain; asking for 3 brings 2 and answers DEWCAL_S_FALSE.
  ASSERT_EQ(e->lpVtbl->Next(e.get(), 3, valores, &traidos), DEWCAL_S_FALSE);
  EXPECT_EQ(traidos, 2u);
  EXPECT_EQ(valores[0].iVal, 4);
  EXPECT_EQ(valores[1].iVal, 5);
  // At the end of the list, Skip answers DEWCAL_S_FALSE.
  EXPECT_EQ(e->lpVtbl->Skip(e.get(), 1), DEWCAL_S_FALSE);

  // The copy goes on from where the original stood when copied.
  ASSERT_EQ(copia->lpVtbl->Next(copia.get(), 1, valores, &traidos), DEWCAL_S_OK);
  EXPECT_EQ(valores[0].iVal, 3);
  ASSERT_EQ(e->lpVtbl->Reset(e.get()), DEWCAL_S_OK);
  // A null count pointer is accepted when reading.
  ASSERT_EQ(e->lpVtbl->Next(e.get(), 1, valores, nullptr), DEWCAL_S_OK);
  EXPECT_EQ(valores[0].iVal, 1);
}

}  // namespace
}  // namespace prueba_dewcal
