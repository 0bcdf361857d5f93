/*
 * Checks the dew-point look-up against a published table of dew-point depressions, and checks the
 * lists of tabulated temperatures and humidities an object exposes. The table text is parsed into
 * cells. Every integer pair from −20 to 50 °C and 30 to 95 % is then compared with it. A tabulated
 * pair must give its temperature minus the depression exactly, and any other pair must fail with a
 * subscript error and leave the output untouched. Further tests cover boundaries, null pointers,
 * and list edits or replacements that never change a result. They also cover how lists are shared
 * between readers, kept by the object and released.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/dewpoint/support_cliente.h"

namespace prueba_dewcal {
namespace {

// The dew-point depressions as published, one row per tabulated temperature; "—" marks the
// pair the table has no value for.
constexpr const char* kTablaPublicada = R"(
| -20 °C | — | 10.4 | 9.1 | 8.0 | 7.0 | 6.0 | 5.2 | 4.5 | 3.7 | 2.9 | 2.3 | 1.7 | 1.1 | 0.5 |
| -15 °C | 12.3 | 10.8 | 9.6 | 8.3 | 7.3 | 6.4 | 5.4 | 4.6 | 3.8 | 3.1 | 2.5 | 1.8 | 1.2 | 0.6 |
| -10 °C | 12.9 | 11.3 | 9.9 | 8.7 | 7.6 | 6.6 | 5.7 | 4.8 | 3.9 | 3.2 | 2.5 | 1.8 | 1.2 | 0.6 |
| -5 °C | 13.4 | 11.7 | 10.3 | 9.0 | 7.9 | 6.8 | 5.8 | 5.0 | 4.1 | 3.3 | 2.6 | 1.9 | 1.2 | 0.6 |
| 0 °C | 13.9 | 12.2 | 10.7 | 9.3 | 8.1 | 7.1 | 6.0 | 5.1 | 4.2 | 3.5 | 2.7 | 1.9 | 1.3 | 0.7 |
| 2 °C | 14.3 | 12.6 | 11.0 | 9.7 | 8.5 | 7.4 | 6.4 | 5.4 | 4.6 | 3.8 | 3.0 | 2.2 | 1.5 | 0.7 |
| 4 °C | 14.7 | 13.0 | 11.4 | 10.1 | 8.9 | 7.7 | 6.7 | 5.8 | 4.9 | 4.0 | 3.1 | 2.3 | 1.5 | 0.7 |
| 6 °C | 15.1 | 13.4 | 11.8 | 10.4 | 9.2 | 8.1 | 7.0 | 6.1 | 5.1 | 4.1 | 3.2 | 2.3 | 1.5 | 0.7 |
| 8 °C | 15.6 | 13.8 | 12.2 | 10.8 | 9.6 | 8.4 | 7.3 | 6.2 | 5.1 | 4.2 | 3.2 | 2.3 | 1.5 | 0.8 |
| 10 °C | 16.0 | 14.2 | 12.6 | 11.2 | 10.0 | 8.6 | 7.4 | 6.3 | 5.2 | 4.2 | 3.3 | 2.4 | 1.6 | 0.8 |
| 12 °C | 16.5 | 14.6 | 13.0 | 11.6 | 10.1 | 8.8 | 7.5 | 6.3 | 5.3 | 4.3 | 3.3 | 2.4 | 1.6 | 0.8 |
| 14 °C | 16.9 | 15.1 | 13.4 | 11.7 | 10.3 | 8.9 | 7.6 | 6.5 | 5.4 | 4.3 | 3.4 | 2.5 | 1.6 | 0.8 |
| 16 °C | 17.4 | 15.5 | 13.6 | 11.9 | 10.4 | 9.0 | 7.8 | 6.6 | 5.4 | 4.4 | 3.5 | 2.5 | 1.7 | 0.8 |
| 18 °C | 17.8 | 15.7 | 13.8 | 12.1 | 10.6 | 9.2 | 7.9 | 6.7 | 5.6 | 4.5 | 3.5 | 2.6 | 1.7 | 0.8 |
| 20 °C | 18.1 | 15.9 | 14.0 | 12.3 | 10.7 | 9.3 | 8.0 | 6.8 | 5.6 | 4.6 | 3.6 | 2.6 | 1.7 | 0.8 |
| 22 °C | 18.4 | 16.1 | 14.2 | 12.5 | 10.9 | 9.5 | 8.1 | 6.9 | 5.7 | 4.7 | 3.6 | 2.6 | 1.7 | 0.8 |
| 24 °C | 18.6 | 16.4 | 14.4 | 12.6 | 11.1 | 9.6 | 8.2 | 7.0 | 5.8 | 4.7 | 3.7 | 2.7 | 1.8 | 0.8 |
| 26 °C | 18.9 | 16.6 | 14.7 | 12.8 | 11.2 | 9.7 | 8.4 | 7.1 | 5.9 | 4.8 | 3.7 | 2.7 | 1.8 | 0.9 |
| 28 °C | 19.2 | 16.9 | 14.9 | 13.0 | 11.4 | 9.9 | 8.5 | 7.2 | 6.0 | 4.9 | 3.8 | 2.8 | 1.8 | 0.9 |
| 30 °C | 19.5 | 17.1 | 15.1 | 13.2 | 11.6 | 10.1 | 8.6 | 7.3 | 6.1 | 5.0 | 3.8 | 2.8 | 1.8 | 0.9 |
| 35 °C | 20.2 | 17.7 | 15.7 | 13.7 | 12.0 | 10.4 | 9.0 | 7.6 | 6.3 | 5.1 | 4.0 | 2.9 | 1.9 | 0.9 |
| 40 °C | 20.9 | 18.4 | 16.1 | 14.2 | 12.4 | 10.8 | 9.3 | 7.9 | 6.5 | 5.3 | 4.1 | 3.0 | 2.0 | 1.0 |
| 45 °C | 21.6 | 19.0 | 16.7 | 14.7 | 12.8 | 11.2 | 9.6 | 8.1 | 6.8 | 5.5 | 4.3 | 3.1 | 2.1 | 1.0 |
| 50 °C | 22.3 | 19.7 | 17.3 | 15.2 | 13.3 | 11.6 | 9.6 | 8.1 | 6.8 | 5.5 | 4.3 | 3.1 | 2.1 | 1.0 |
)";

// One table cell. tabulada is false where the table shows a dash, and depresion is then 0.
struct Celda {
  int temperatura;
  int humedad;
  bool tabulada;
  double depresion;
};

// Parses each row into 14 cells, one per humidity column, in the order the columns are printed.
std::vector<Celda> LeerTablaPublicada() {
  const int humedades[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
  std::vector<Celda> celdas;
  std::istringstream lineas(kTablaPublicada);
  std::string linea;
  while (std::getline(lineas, linea)) {
    // The raw string begins and ends with a newline, which produces empty lines to skip.
    if (linea.empty()) continue;
    std::istringstream campos(linea.substr(1));  // past the leading '|'
    std::string campo;
    std::getline(campos, campo, '|');
    // The first field reads, for example, " -20 °C ". stoi skips the leading space and stops
    // before "°C", giving −20.
    const int t = std::stoi(campo);
    for (int h : humedades) {
      std::getline(campos, campo, '|');
      // The dash is a multi-byte character, so the code searches the field for it rather than
      // comparing a single char.
      const bool tabulada = campo.find("—") == std::string::npos;
      // strtod skips the space before each number, so " 10.4 " reads as 10.4.
      celdas.push_back({t, h, tabulada, tabulada ? std::strtod(campo.c_str(), nullptr) : 0});
    }
  }
  return celdas;
}

using TemperaturaRocio = ClienteDewcal;

// Every integer pair of the ranges: a tabulated pair gives exactly its temperature minus the
// published depression; any other pair fails like one out of range, instead of passing the
// air temperature off as its own dew point.
TEST_F(TemperaturaRocio, SigueLaTablaPublicadaEnTodoElIntervalo) {
  const std::vector<Celda> publicadas = LeerTablaPublicada();
  // 24 tabulated temperatures times 14 humidities.
  ASSERT_EQ(publicadas.size(), 24u * 14u);
  auto rocio = CrearRocio();
  int tabuladas = 0;
  for (int t = -20; t <= 50; ++t) {
    for (int h = 30; h <= 95; ++h) {
      const Celda* celda = nullptr;
      for (const Celda& c : publicadas) {
        if (c.temperatura == t && c.humedad == h) celda = &c;
      }
      // A sentinel that no look-up returns, so a failed call that wrote its output shows up.
      double resultado = -999;
      const DewcalHResult estado = Rocio(rocio.get(), t, h, &resultado);
      if (celda != nullptr && celda->tabulada) {
        ++tabuladas;
        ASSERT_EQ(estado, DEWCAL_S_OK) << t << " ºC " << h << " %";
        // An exact comparison: the server must produce the same double as this subtraction, for
        // example 20 − 9.3, not merely a close one.
        ASSERT_EQ(resultado, static_cast<double>(t) - celda->depresion) << t << " ºC " << h << " %";
      } else {
        ASSERT_EQ(estado, DEWCAL_E_SUBSCRIPT) << t << " ºC " << h << " %";
        ASSERT_EQ(resultado, -999) << "a failed call wrote a result";
      }
    }
  }
  // 336 cells minus the single dash at −20 °C and 30 %.
  EXPECT_EQ(tabuladas, 335);
}

struct Caso {
  int16_t temperatura;
  int16_t humedad;
  DewcalHResult estado;
  double esperado;
};

TEST_F(TemperaturaRocio, ValoresYLimites) {
  // Worked values: −15 − 12.3 = −27.3, 50 − 22.3 = 27.7, −20 − 10.4 = −30.4 and 50 − 1.0 = 49.0.
  // The extreme 16-bit values −32768 and 32767 fail the same way as any other pair outside the
  // table.
  const Caso casos[] = {
      {20, 50, DEWCAL_S_OK, 9.3},
      {-20, 95, DEWCAL_S_OK, -20.5},
      {-15, 30, DEWCAL_S_OK, -27.3},
      {50, 30, DEWCAL_S_OK, 27.7},
      {0, 95, DEWCAL_S_OK, -0.7},
      {30, 60, DEWCAL_S_OK, 21.4},
      {-20, 35, DEWCAL_S_OK, -30.4},  // lowest temperature
      {50, 95, DEWCAL_S_OK, 49.0},    // highest temperature and humidity
      {-21, 50, DEWCAL_E_SUBSCRIPT, 0},
      {51, 50, DEWCAL_E_SUBSCRIPT, 0},
      {20, 29, DEWCAL_E_SUBSCRIPT, 0},
      {20, 96, DEWCAL_E_SUBSCRIPT, 0},
      {-32768, 32767, DEWCAL_E_SUBSCRIPT, 0},
      {1, 33, DEWCAL_E_SUBSCRIPT, 0},    // neither value tabulated
      {1, 50, DEWCAL_E_SUBSCRIPT, 0},    // temperature not tabulated
      {20, 33, DEWCAL_E_SUBSCRIPT, 0},   // humidity not tabulated
      {-20, 30, DEWCAL_E_SUBSCRIPT, 0},  // both listed, but no value in the table
  };
  auto rocio = CrearRocio();
  for (const Caso& caso : casos) {
    // Copies, because the method takes its inputs by pointer and the test checks afterwards that
    // they were not written.
    int16_t t = caso.temperatura;
    int16_t h = caso.humedad;
    double resultado = 0;
    EXPECT_EQ(rocio->lpVtbl->TemperaturaRocio(rocio.get(), &t, &h, &resultado), caso.estado)
        << caso.temperatura << " ºC " << caso.humedad << " %";
    if (caso.estado == DEWCAL_S_OK) {
      EXPECT_DOUBLE_EQ(resultado, caso.esperado) << caso.temperatura << " ºC " << caso.humedad;
    }
    EXPECT_EQ(t, caso.temperatura) << "the temperature argument was written";
    EXPECT_EQ(h, caso.humedad) << "the humidity argument was written";
  }
  // A scripting client sees the subscript failure as error number 9.
  EXPECT_EQ(DEWCAL_ERROR_NUMBER(DEWCAL_E_SUBSCRIPT), 9);
}

// Each of the three pointers is null in turn, and each call must be refused with E_POINTER.
TEST_F(TemperaturaRocio, PunterosNulosSeRechazan) {
  auto rocio = CrearRocio();
  int16_t t = 20, h = 50;
  double r = 0;
  EXPECT_EQ(rocio->lpVtbl->TemperaturaRocio(rocio.get(), nullptr, &h, &r), DEWCAL_E_POINTER);
  EXPECT_EQ(rocio->lpVtbl->TemperaturaRocio(rocio.get(), &t, nullptr, &r), DEWCAL_E_POINTER);
  EXPECT_EQ(rocio->lpVtbl->TemperaturaRocio(rocio.get(), &t, &h, nullptr), DEWCAL_E_POINTER);
}

using ListasDeRocio = ClienteDewcal;

TEST_F(ListasDeRocio, PublicanLosValoresTabuladosEnOrden) {
  auto rocio = CrearRocio();
  EXPECT_EQ(Enteros(Temperaturas(rocio.get()).get()),
            (std::vector<int>{-20, -15, -10, -5, 0,  2,  4,  6,  8,  10, 12, 14,
                              16,  18,  20,  22, 24, 26, 28, 30, 35, 40, 45, 50}));
  EXPECT_EQ(Enteros(Humedades(rocio.get()).get()),
            (std::vector<int>{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
}

// Whatever a client does to the lists, the look-up keeps to its own table.
TEST_F(ListasDeRocio, CambiarlasNoCambiaNingunResultado) {
  using Accion = void (*)(DewcalRocio*);
  // Each action runs on a fresh object. Afterwards two tabulated pairs must still give their table
  // values, and the untabulated pair (1, 50) must still fail, even after 1 was added to the
  // temperature list.
  const std::pair<const char*, Accion> acciones[] = {
      {"add",
       [](DewcalRocio* r) {
         DewcalVariant v = I2(1);
         auto lista = Temperaturas(r);
         EXPECT_EQ(lista->lpVtbl->Add(lista.get(), &v, nullptr, nullptr, nullptr), DEWCAL_S_OK);
       }},
      {"remove",
       [](DewcalRocio* r) {
         DewcalVariant primero = I4(1);
         auto lista = Humedades(r);
         EXPECT_EQ(lista->lpVtbl->Remove(lista.get(), &primero), DEWCAL_S_OK);
       }},
      {"set to nothing",
       [](DewcalRocio* r) {
         EXPECT_EQ(r->lpVtbl->putref_TemperaturasPosibles(r, nullptr), DEWCAL_S_OK);
         EXPECT_EQ(r->lpVtbl->putref_HumedadesPosibles(r, nullptr), DEWCAL_S_OK);
       }},
      {"replace",
       [](DewcalRocio* r) {
         // The other object's humidities stand in for this one's temperatures.
         auto otro = CrearRocio();
         // otro is released when the lambda returns, but its humidity list stays held by r.
         EXPECT_EQ(r->lpVtbl->putref_TemperaturasPosibles(r, Humedades(otro.get()).get()),
                   DEWCAL_S_OK);
       }},
  };
  for (const auto& [nombre, accion] : acciones) {
    auto rocio = CrearRocio();
    accion(rocio.get());
    double r1 = 0, r2 = 0, r3 = 0;
    EXPECT_EQ(Rocio(rocio.get(), 20, 50, &r1), DEWCAL_S_OK) << nombre;
    EXPECT_EQ(Rocio(rocio.get(), -20, 95, &r2), DEWCAL_S_OK) << nombre;
    EXPECT_EQ(Rocio(rocio.get(), 1, 50, &r3), DEWCAL_E_SUBSCRIPT) << nombre;
    EXPECT_DOUBLE_EQ(r1, 9.3) << nombre;
    EXPECT_DOUBLE_EQ(r2, -20.5) << nombre;
  }
}

TEST_F(ListasDeRocio, UnaListaQuitadaSeLeeComoListaNuevaVacia) {
  auto rocio = CrearRocio();
  // Putting nothing into the property drops the object's list. The next read must give a new empty
  // one.
  ASSERT_EQ(rocio->lpVtbl->putref_HumedadesPosibles(rocio.get(), nullptr), DEWCAL_S_OK);
  auto primera = Humedades(rocio.get());
  ASSERT_NE(primera.get(), nullptr);
  EXPECT_EQ(Cuenta(primera.get()), 0);
  // The new list is the object's from then on, not one more per read.
  EXPECT_EQ(Humedades(rocio.get()).get(), primera.get());
  // Dropping the humidities leaves the 24 temperatures untouched.
  EXPECT_EQ(Enteros(Temperaturas(rocio.get()).get()).size(), 24u);
}

TEST_F(ListasDeRocio, UnaListaDelClienteSeGuardaYSeSuelta) {
  ColeccionCliente propia(7);
  {
    auto rocio = CrearRocio();
    ASSERT_EQ(rocio->lpVtbl->putref_TemperaturasPosibles(rocio.get(), &propia), DEWCAL_S_OK);
    // One reference is the client's own and the other was taken by the object. The list read below
    // adds a third until the inner block ends.
    EXPECT_EQ(propia.Referencias(), 2u);
    auto leida = Temperaturas(rocio.get());
    EXPECT_EQ(leida.get(), &propia);
    EXPECT_EQ(Cuenta(leida.get()), 7);
  }
  EXPECT_EQ(propia.Referencias(), 1u) << "releasing the object must release the client's list";
}

// Emptying one object's temperature list and dropping its humidities must leave the other object's
// 24 and 14 values.
TEST_F(ListasDeRocio, CadaObjetoTieneLasSuyas) {
  auto uno = CrearRocio();
  auto otro = CrearRocio();
  auto temperaturas_uno = Temperaturas(uno.get());
  EXPECT_NE(temperaturas_uno.get(), Temperaturas(otro.get()).get());
  DewcalVariant primero = I4(1);
  for (int i = 0; i < 24; ++i) {
    // Position 1 is removed 24 times, which empties a full temperature list.
    ASSERT_EQ(temperaturas_uno->lpVtbl->Remove(temperaturas_uno.get(), &primero), DEWCAL_S_OK);
  }
  ASSERT_EQ(uno->lpVtbl->putref_HumedadesPosibles(uno.get(), nullptr), DEWCAL_S_OK);
  EXPECT_EQ(Cuenta(Temperaturas(otro.get()).get()), 24);
  EXPECT_EQ(Cuenta(Humedades(otro.get()).get()), 14);
}

TEST_F(ListasDeRocio, UnaListaSobreviveASuObjeto) {
  auto rocio = CrearRocio();
  auto humedades = Humedades(rocio.get());
  rocio.Soltar();
  EXPECT_EQ(Enteros(humedades.get()).front(), 30);
  // The object is gone, but the list read from it still holds the library.
  EXPECT_EQ(Dewcal().CanUnloadNow(), DEWCAL_S_FALSE) << "a live list needs the library";
}

}  // namespace
}  // namespace prueba_dewcal
