/*
 * Checks the self-registration entry points. Registering writes a key=value record, named after
 * the class id, into a folder chosen from the environment. Unregistering removes only that record.
 * The record by itself is enough for a client to load the library and create an object. The
 * fixture gives each test a fresh temporary root and saves the three environment variables the
 * folder depends on. TearDown restores those variables and deletes the root, so tests may set them
 * freely. The folder comes from DEWCAL_REGISTRY when it is set and not empty. Otherwise it comes
 * from XDG_DATA_HOME when that is absolute, and otherwise from HOME.
 */
#include <dlfcn.h>
#include <stdlib.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "tests/dewpoint/support_cliente.h"

namespace prueba_dewcal {
namespace {

namespace fs = std::filesystem;

// The record's file name, which the tests expect in whichever folder is chosen.
const char* const kRegistro = "{D7E37D12-E538-430B-99BF-3D008D4454CA}.reg";

// A temporary folder for the records, and the environment as it was before the test.
class Registro : public ClienteDewcal {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "dewcal-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so on success the buffer holds the created
    // folder's path.
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    raiz_ = plantilla;
    for (const char* nombre : {"DEWCAL_REGISTRY", "XDG_DATA_HOME", "HOME"}) {
      const char* valor = std::getenv(nombre);
      // An absent variable is kept as nullopt rather than an empty string, since an empty
      // DEWCAL_REGISTRY is treated differently from an unset one.
      entorno_[nombre] = valor ? std::optional<std::string>(valor) : std::nullopt;
    }
  }
  void TearDown() override {
    for (const auto& [nombre, valor] : entorno_) Poner(nombre.c_str(), valor);
    fs::remove_all(raiz_);
    ClienteDewcal::TearDown();
  }

  static void Poner(const char* nombre, const std::optional<std::string>& valor) {
    if (valor) {
      setenv(nombre, valor->c_str(), 1);
    } else {
      unsetenv(nombre);
    }
  }

  // Splits each line at its first '=', so a value may itself contain '='. Lines without '=' are
  // skipped, a repeated key keeps its last value, and a missing file gives an empty map.
  static std::map<std::string, std::string> LeerRegistro(const fs::path& ruta) {
    std::map<std::string, std::string> claves;
    std::ifstream archivo(ruta);
    for (std::string linea; std::getline(archivo, linea);) {
      const auto igual = linea.find('=');
      if (igual != std::string::npos) claves[linea.substr(0, igual)] = linea.substr(igual + 1);
    }
    return claves;
  }

  fs::path raiz_;
  std::map<std::string, std::optional<std::string>> entorno_;
};

TEST_F(Registro, ElRegistroNombraLaBibliotecaYSirveParaCargarla) {
  const fs::path carpeta = raiz_ / "registro" / "anidado";
  fs::create_directories(carpeta);
  // A record that is not ours. Registering and unregistering must leave it in place.
  std::ofstream(carpeta / "ajeno.reg") << "CLSID={00000000-0000-0000-0000-000000000001}\n";
  setenv("DEWCAL_REGISTRY", carpeta.c_str(), 1);

  ASSERT_EQ(Dewcal().RegisterServer(), DEWCAL_S_OK);
  ASSERT_EQ(Dewcal().RegisterServer(), DEWCAL_S_OK);  // registering again rewrites the record
  std::size_t archivos = 0;
  // Exactly two entries: ours and the other record. A second RegisterServer must not add a copy.
  for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(carpeta)) ++archivos;
  EXPECT_EQ(archivos, 2u) << "one record of ours beside the other one, nothing left over";

  auto claves = LeerRegistro(carpeta / kRegistro);
  char ruta_real[PATH_MAX];
  // realpath resolves links and relative parts, and the record must hold this canonical path.
  ASSERT_NE(realpath(DEWCAL_LIBRARY, ruta_real), nullptr);
  EXPECT_EQ(claves["InprocServer"], ruta_real);
  EXPECT_EQ(claves["CLSID"], "{D7E37D12-E538-430B-99BF-3D008D4454CA}");
  EXPECT_EQ(claves["ProgID"], "Dewcal.Rocio");
  EXPECT_EQ(claves["IID"], "{03AC7793-FBA5-42F7-82AF-F576E858DD1C}");
  EXPECT_EQ(claves["LIBID"], "{550794E1-508F-4FC4-9AAB-1E2E64949CFF}");
  EXPECT_EQ(claves["ThreadingModel"], "Apartment");
  EXPECT_EQ(claves["Version"], "5.0");

  // A client that knows only the record finds the library and creates an object.
  void* manejador = dlopen(claves["InprocServer"].c_str(), RTLD_NOW | RTLD_LOCAL);
  // dlerror explains why the load failed.
  ASSERT_NE(manejador, nullptr) << dlerror();
  Biblioteca por_registro{};
  ASSERT_TRUE(Resolver(manejador, &por_registro));
  {
    // Kept in an inner block so the factory and the object are released before CanUnloadNow is
    // asked.
    Ref<DewcalClassFactory> fabrica;
    ASSERT_EQ(por_registro.GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory,
                                          fabrica.SalidaVoid()),
              DEWCAL_S_OK);
    Ref<DewcalRocio> rocio;
    ASSERT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), nullptr, &DEWCAL_IID_Rocio,
                                              rocio.SalidaVoid()),
              DEWCAL_S_OK);
    double resultado = 0;
    EXPECT_EQ(Rocio(rocio.get(), 30, 60, &resultado), DEWCAL_S_OK);
    // The table gives 30 °C at 60 % a depression of 8.6, so 30 − 8.6 = 21.4.
    EXPECT_DOUBLE_EQ(resultado, 21.4);
  }
  EXPECT_EQ(por_registro.CanUnloadNow(), DEWCAL_S_OK);
  // Closed only after the library has reported that nothing of it is held.
  dlclose(manejador);

  ASSERT_EQ(Dewcal().UnregisterServer(), DEWCAL_S_OK);
  EXPECT_FALSE(fs::exists(carpeta / kRegistro));
  EXPECT_TRUE(fs::exists(carpeta / "ajeno.reg")) << "unregistering removed another record";
  EXPECT_EQ(Dewcal().UnregisterServer(), DEWCAL_S_OK) << "nothing left to remove is no failure";
}

TEST_F(Registro, LaCarpetaSaleDelEntorno) {
  struct Caso {
    std::optional<std::string> registro, datos, casa;
    std::string carpeta;  // relative to the temporary root
  };
  // Each case's expected folder is relative to this root.
  const std::string r = raiz_.string();
  // The third case shows that an empty DEWCAL_REGISTRY counts as unset. The fourth shows that a
  // relative XDG_DATA_HOME is passed over in favour of HOME. Folders such as datos/dewcal/registry
  // do not exist beforehand, so registering creates them.
  const Caso casos[] = {
      {r + "/propia", r + "/datos", r + "/casa", "propia"},
      {std::nullopt, r + "/datos", r + "/casa", "datos/dewcal/registry"},
      {"", r + "/datos", r + "/casa", "datos/dewcal/registry"},
      {std::nullopt, "relativa", r + "/casa", "casa/.local/share/dewcal/registry"},
      {std::nullopt, std::nullopt, r + "/casa", "casa/.local/share/dewcal/registry"},
  };
  for (const Caso& caso : casos) {
    Poner("DEWCAL_REGISTRY", caso.registro);
    Poner("XDG_DATA_HOME", caso.datos);
    Poner("HOME", caso.casa);
    const fs::path esperado = raiz_ / caso.carpeta / kRegistro;
    // Each case unregisters before the next one, so a record left in an earlier folder cannot make
    // a later check pass.
    ASSERT_EQ(Dewcal().RegisterServer(), DEWCAL_S_OK) << caso.carpeta;
    EXPECT_TRUE(fs::exists(esperado)) << caso.carpeta;
    ASSERT_EQ(Dewcal().UnregisterServer(), DEWCAL_S_OK) << caso.carpeta;
    EXPECT_FALSE(fs::exists(esperado)) << caso.carpeta;
  }
}

TEST_F(Registro, UnaCarpetaImposibleSeInformaComoFallo) {
  // A plain file where a folder is needed means the registry path under it can never be created.
  std::ofstream(raiz_ / "archivo") << "no es una carpeta\n";
  setenv("DEWCAL_REGISTRY", (raiz_ / "archivo" / "registro").c_str(), 1);
  EXPECT_EQ(Dewcal().RegisterServer(), DEWCAL_SELFREG_E_CLASS);
  EXPECT_EQ(Dewcal().UnregisterServer(), DEWCAL_SELFREG_E_CLASS);
}

}  // namespace
}  // namespace prueba_dewcal
