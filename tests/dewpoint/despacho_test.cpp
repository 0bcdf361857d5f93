/*
 * Drives a dew-point object through its late-bound interface the way a scripting client would:
 * names are resolved to identifiers with GetIDsOfNames, then members are called through Invoke.
 * The fixture creates one object per test in SetUp and releases it in TearDown. Invocar builds the
 * parameter block for each call. It reverses the argument order, and for put-by-reference calls it
 * adds the one named argument that marks the assigned value. The tests cover name lookup, the
 * argument forms the dew-point method accepts, the failures it reports, and reading and replacing
 * the two lists through Invoke.
 */
#include <vector>

#include "tests/dewpoint/support_cliente.h"

namespace prueba_dewcal {
namespace {

// Late-bound calls, as a scripting client makes them: names to identifiers, then Invoke.
class Despacho : public ClienteDewcal {
 protected:
  void SetUp() override { rocio_ = CrearRocio(); }
  void TearDown() override {
    // Released first, so the object is no longer held by the time the base class's TearDown runs.
    rocio_.Soltar();
    ClienteDewcal::TearDown();
  }

  // Arguments are given left to right; Invoke takes them the other way round.
  DewcalHResult Invocar(int32_t dispid, uint16_t modo, std::vector<DewcalVariant> argumentos,
                        DewcalVariant* resultado, uint32_t* erroneo = nullptr) {
    // For example {temperature, humidity} becomes {humidity, temperature}, so a blamed position of
    // 0 refers to the last argument given.
    std::vector<DewcalVariant> invertidos(argumentos.rbegin(), argumentos.rend());
    // The dispatch convention marks the assigned value of a put as a named argument with this
    // identifier.
    int32_t valor_asignado = DEWCAL_DISPID_PROPERTYPUT;
    // Only the put-by-reference bit selects that case; every other mode passes no named arguments
    // and a named count of 0.
    const bool asigna = (modo & DEWCAL_DISPATCH_PROPERTYPUTREF) != 0;
    DewcalDispParams parametros{invertidos.data(), asigna ? &valor_asignado : nullptr,
                                static_cast<uint32_t>(invertidos.size()), asigna ? 1u : 0u};
    // Starting from an initialized result lets the tests check afterwards that a failing call left
    // it empty.
    DewcalVariantInit(resultado);
    // IID_NULL fills the reserved interface argument, and locale 0 and no exception information
    // are passed. erroneo, when given, receives the position the server blames for a bad argument.
    return rocio_->lpVtbl->Invoke(rocio_.get(), dispid, &DEWCAL_IID_NULL, 0, modo, &parametros,
                                  resultado, nullptr, erroneo);
  }

  Ref<DewcalRocio> rocio_;
};

// The mixed and upper case names still resolve, so lookup ignores case. Unknown names must fail
// with DISP_E_UNKNOWNNAME and still write DISPID_UNKNOWN.
TEST_F(Despacho, LosNombresDanLosIdentificadoresPublicados) {
  struct Caso {
    const char* nombre;
    int32_t dispid;
  };
  const Caso casos[] = {
      {"TemperaturasPosibles", 0x40030001},   {"humedadesposibles", 0x40030002},
      {"TEMPERATURAROCIO", 0x60030000},       {"Tabla", DEWCAL_DISPID_UNKNOWN},
      {"CargarTabla", DEWCAL_DISPID_UNKNOWN},
  };
  for (const Caso& caso : casos) {
    // Seeded with a value no case expects, so the check proves the lookup wrote the identifier,
    // including on failure.
    int32_t dispid = 12345;
    const DewcalHResult estado =
        rocio_->lpVtbl->GetIDsOfNames(rocio_.get(), &DEWCAL_IID_NULL, &caso.nombre, 1, 0, &dispid);
    EXPECT_EQ(estado,
              caso.dispid == DEWCAL_DISPID_UNKNOWN ? DEWCAL_DISP_E_UNKNOWNNAME : DEWCAL_S_OK)
        << caso.nombre;
    EXPECT_EQ(dispid, caso.dispid) << caso.nombre;
  }
  // Seeded with 99 so the check proves the count was written. A count of 0 means no type
  // information is offered.
  uint32_t cuantas = 99;
  EXPECT_EQ(rocio_->lpVtbl->GetTypeInfoCount(rocio_.get(), &cuantas), DEWCAL_S_OK);
  EXPECT_EQ(cuantas, 0u);
}

// Every form must give 20 °C minus the published 9.3 depression at 50 %.
TEST_F(Despacho, TemperaturaRocioAdmiteLasFormasDeUnEntero) {
  int16_t t = 20;
  DewcalVariant por_referencia;
  DewcalVariantInit(&por_referencia);
  // A 16-bit integer passed by reference, pointing at t so the test can later check it was not
  // changed.
  por_referencia.vt = DEWCAL_VT_I2 | DEWCAL_VT_BYREF;
  por_referencia.piVal = &t;
  DewcalVariant envuelta = I4(50);
  DewcalVariant variante_por_referencia;
  DewcalVariantInit(&variante_por_referencia);
  // A variant passed by reference that wraps another variant holding the humidity.
  variante_por_referencia.vt = DEWCAL_VT_VARIANT | DEWCAL_VT_BYREF;
  variante_por_referencia.pvarVal = &envuelta;

  const std::vector<DewcalVariant> formas[] = {
      {I2(20), I2(50)},
      {I4(20), I4(50)},
      {R8(19.6), R8(50.4)},  // rounded to the nearest whole number
      {por_referencia, variante_por_referencia},
  };
  for (const auto& argumentos : formas) {
    DewcalVariant resultado;
    ASSERT_EQ(
        Invocar(DEWCAL_DISPID_TemperaturaRocio, DEWCAL_DISPATCH_METHOD, argumentos, &resultado),
        DEWCAL_S_OK);
    EXPECT_EQ(resultado.vt, DEWCAL_VT_R8);
    EXPECT_DOUBLE_EQ(resultado.dblVal, 9.3);
  }
  // The server only reads through the reference and must leave t at 20.
  EXPECT_EQ(t, 20) << "an argument by reference was written";
}

TEST_F(Despacho, TemperaturaRocioRechazaLlamadasMalFormadas) {
  struct Caso {
    const char* que;
    std::vector<DewcalVariant> argumentos;
    uint16_t modo;
    DewcalHResult esperado;
    uint32_t erroneo;  // position in the reversed argument block, when one is blamed
  };
  // A sentinel the server never sets, so an unchanged value shows that no argument was blamed.
  const uint32_t nadie = 77;
  // Blamed positions count in the reversed block. The text humidity is the last argument given, so
  // it is position 0. The temperature 40000 does not fit in 16 bits and is position 1. A
  // temperature of 51 is past the table, and the pair (1, 33) is not tabulated, so both fail as
  // subscript errors without blaming an argument.
  const Caso casos[] = {
      {"one argument", {I2(20)}, DEWCAL_DISPATCH_METHOD, DEWCAL_DISP_E_BADPARAMCOUNT, nadie},
      {"three arguments",
       {I2(20), I2(50), I2(1)},
       DEWCAL_DISPATCH_METHOD,
       DEWCAL_DISP_E_BADPARAMCOUNT,
       nadie},
      {"text humidity",
       {I2(20), Texto("50")},
       DEWCAL_DISPATCH_METHOD,
       DEWCAL_DISP_E_TYPEMISMATCH,
       0},
      {"temperature beyond 16 bits",
       {I4(40000), I2(50)},
       DEWCAL_DISPATCH_METHOD,
       DEWCAL_DISP_E_OVERFLOW,
       1},
      {"out of the table", {I2(51), I2(50)}, DEWCAL_DISPATCH_METHOD, DEWCAL_E_SUBSCRIPT, nadie},
      {"not tabulated", {I2(1), I2(33)}, DEWCAL_DISPATCH_METHOD, DEWCAL_E_SUBSCRIPT, nadie},
      {"read as a property",
       {I2(20), I2(50)},
       DEWCAL_DISPATCH_PROPERTYGET,
       DEWCAL_DISP_E_MEMBERNOTFOUND,
       nadie},
  };
  for (const Caso& caso : casos) {
    DewcalVariant resultado;
    uint32_t erroneo = nadie;
    EXPECT_EQ(
        Invocar(DEWCAL_DISPID_TemperaturaRocio, caso.modo, caso.argumentos, &resultado, &erroneo),
        caso.esperado)
        << caso.que;
    EXPECT_EQ(erroneo, caso.erroneo) << caso.que;
    // Each failure must leave the result as the empty variant Invocar initialized.
    EXPECT_EQ(resultado.vt, DEWCAL_VT_EMPTY) << caso.que;
  }

  // Written directly in Invoke's order: humidity 50 first, then temperature 20.
  DewcalVariant argumentos[2] = {I2(50), I2(20)};
  int32_t nombrado = 0;
  // One named argument with identifier 0. The method takes none, so this is refused with
  // DISP_E_NONAMEDARGS.
  DewcalDispParams con_nombre{argumentos, &nombrado, 2, 1};
  EXPECT_EQ(rocio_->lpVtbl->Invoke(rocio_.get(), DEWCAL_DISPID_TemperaturaRocio, nullptr, 0,
                                   DEWCAL_DISPATCH_METHOD, &con_nombre, nullptr, nullptr, nullptr),
            DEWCAL_DISP_E_NONAMEDARGS);
  DewcalDispParams parametros{argumentos, nullptr, 2, 0};
  // Any interface argument other than IID_NULL is refused, even the object's own interface id.
  EXPECT_EQ(
      rocio_->lpVtbl->Invoke(rocio_.get(), DEWCAL_DISPID_TemperaturaRocio, &DEWCAL_IID_Rocio, 0,
                             DEWCAL_DISPATCH_METHOD, &parametros, nullptr, nullptr, nullptr),
      DEWCAL_DISP_E_UNKNOWNINTERFACE);
  // One past the dew-point method's published identifier 0x60030000, which names no member.
  EXPECT_EQ(rocio_->lpVtbl->Invoke(rocio_.get(), 0x60030001, nullptr, 0, DEWCAL_DISPATCH_METHOD,
                                   &parametros, nullptr, nullptr, nullptr),
            DEWCAL_DISP_E_MEMBERNOTFOUND);
}

TEST_F(Despacho, LasListasSeLeenYSeReemplazan) {
  DewcalVariant lista;
  ASSERT_EQ(Invocar(DEWCAL_DISPID_HumedadesPosibles, DEWCAL_DISPATCH_PROPERTYGET, {}, &lista),
            DEWCAL_S_OK);
  ASSERT_EQ(lista.vt, DEWCAL_VT_DISPATCH);
  // Borrowed from lista, which keeps the reference until it is cleared below.
  DewcalDispatch* humedades = lista.pdispVal;

  // The list answers late-bound calls too.
  DewcalVariant cuenta;
  DewcalVariantInit(&cuenta);
  DewcalDispParams sin_argumentos{nullptr, nullptr, 0, 0};
  ASSERT_EQ(humedades->lpVtbl->Invoke(humedades, DEWCAL_DISPID_Count, nullptr, 0,
                                      DEWCAL_DISPATCH_PROPERTYGET, &sin_argumentos, &cuenta,
                                      nullptr, nullptr),
            DEWCAL_S_OK);
  EXPECT_EQ(cuenta.vt, DEWCAL_VT_I4);
  // The 14 tabulated humidities, 30 to 95 in steps of 5.
  EXPECT_EQ(cuenta.lVal, 14);
  // Position 14 returns 95, the last humidity, so Item counts from 1.
  DewcalVariant ultima = I4(14);
  DewcalDispParams una{&ultima, nullptr, 1, 0};
  DewcalVariant valor;
  DewcalVariantInit(&valor);
  // Item is called with both the method and property-get bits, as scripting clients call it.
  ASSERT_EQ(humedades->lpVtbl->Invoke(humedades, DEWCAL_DISPID_Item, nullptr, 0,
                                      DEWCAL_DISPATCH_METHOD | DEWCAL_DISPATCH_PROPERTYGET, &una,
                                      &valor, nullptr, nullptr),
            DEWCAL_S_OK);
  EXPECT_EQ(valor.iVal, 95);
  // Removing position 14 leaves 13 humidities, which the count check below relies on.
  ASSERT_EQ(humedades->lpVtbl->Invoke(humedades, DEWCAL_DISPID_Remove, nullptr, 0,
                                      DEWCAL_DISPATCH_METHOD, &una, nullptr, nullptr, nullptr),
            DEWCAL_S_OK);

  // The humidities become the temperatures, then the humidities are set to nothing.
  DewcalVariant ignorado;
  ASSERT_EQ(Invocar(DEWCAL_DISPID_TemperaturasPosibles, DEWCAL_DISPATCH_PROPERTYPUTREF, {lista},
                    &ignorado),
            DEWCAL_S_OK);
  // Objeto(nullptr) is the nothing value. After it, reading the humidities gives an empty list.
  ASSERT_EQ(Invocar(DEWCAL_DISPID_HumedadesPosibles, DEWCAL_DISPATCH_PROPERTYPUTREF,
                    {Objeto(nullptr)}, &ignorado),
            DEWCAL_S_OK);
  EXPECT_EQ(Cuenta(Temperaturas(rocio_.get()).get()), 13);
  EXPECT_EQ(Cuenta(Humedades(rocio_.get()).get()), 0);
  DewcalVariantClear(&lista);

  // An integer is not an object, so it cannot be put by reference into a list property.
  EXPECT_EQ(
      Invocar(DEWCAL_DISPID_HumedadesPosibles, DEWCAL_DISPATCH_PROPERTYPUTREF, {I2(3)}, &ignorado),
      DEWCAL_DISP_E_TYPEMISMATCH);
  double rocio = 0;
  // The look-up still gives 9.3 after both lists were replaced, because it does not use them.
  EXPECT_EQ(Rocio(rocio_.get(), 20, 50, &rocio), DEWCAL_S_OK);
  EXPECT_DOUBLE_EQ(rocio, 9.3);
}

}  // namespace
}  // namespace prueba_dewcal
