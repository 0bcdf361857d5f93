/*
 * Checks the library as a loadable server. Compile-time checks fix the positions of the interface
 * slots. The tests cover which class and interfaces the factory entry point serves, what the
 * factory creates, when the library agrees to be unloaded, and a C client that uses it end to end.
 * The export test reads the ELF section headers of the built file directly. It collects the
 * defined global and weak symbols of the dynamic symbol table, and searches a named section for
 * the self-registration marker and the file version.
 */
#include <elf.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/dewpoint/support_cliente.h"

// Given the library's path and a temperature and humidity, returns the call's status and writes
// the dew point through rocio.
extern "C" DewcalHResult ClienteEnC(const char* ruta, int16_t temperatura, int16_t humedad,
                                    double* rocio);

namespace prueba_dewcal {
namespace {

// Clients call through these slots by position, so their places are part of the binary
// interface.
constexpr std::size_t Hueco(std::size_t desplazamiento) {
  // Dividing a byte offset by the pointer size gives the same slot index on 32-bit and 64-bit
  // builds.
  return desplazamiento / sizeof(void*);
}
// Slots 0 to 2 are the IUnknown methods and 3 to 6 the IDispatch ones, so Invoke ends the dispatch
// part at 6.
static_assert(Hueco(offsetof(DewcalRocioVtbl, Invoke)) == 6);
static_assert(Hueco(offsetof(DewcalRocioVtbl, get_TemperaturasPosibles)) == 7);
static_assert(Hueco(offsetof(DewcalRocioVtbl, putref_TemperaturasPosibles)) == 9);
static_assert(Hueco(offsetof(DewcalRocioVtbl, get_HumedadesPosibles)) == 10);
static_assert(Hueco(offsetof(DewcalRocioVtbl, putref_HumedadesPosibles)) == 12);
static_assert(Hueco(offsetof(DewcalRocioVtbl, TemperaturaRocio)) == 13);
// CreateInstance follows the three IUnknown slots at 3, putting LockServer at 4.
static_assert(Hueco(offsetof(DewcalClassFactoryVtbl, LockServer)) == 4);
static_assert(Hueco(offsetof(DewcalCollectionVtbl, NewEnum)) == 11);

using Servidor = ClienteDewcal;

TEST_F(Servidor, DaLaFabricaSoloDeSuClase) {
  struct Caso {
    const DewcalGuid* clase;
    const DewcalGuid* interfaz;
    DewcalHResult esperado;
  };
  // The factory serves only the object's class, and only as IClassFactory or IUnknown. Asking it
  // for the object's own interface fails with E_NOINTERFACE. Any other class id, including the
  // interface and library ids, gives CLASS_E_CLASSNOTAVAILABLE.
  const Caso casos[] = {
      {&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, DEWCAL_S_OK},
      {&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IUnknown, DEWCAL_S_OK},
      {&DEWCAL_CLSID_Rocio, &DEWCAL_IID_Rocio, DEWCAL_E_NOINTERFACE},
      {&DEWCAL_IID_Rocio, &DEWCAL_IID_IClassFactory, DEWCAL_CLASS_E_CLASSNOTAVAILABLE},
      {&DEWCAL_LIBID_Dewcal, &DEWCAL_IID_IClassFactory, DEWCAL_CLASS_E_CLASSNOTAVAILABLE},
      {nullptr, &DEWCAL_IID_IClassFactory, DEWCAL_E_POINTER},
  };
  for (const Caso& caso : casos) {
    Ref<DewcalClassFactory> fabrica;
    EXPECT_EQ(Dewcal().GetClassObject(caso.clase, caso.interfaz, fabrica.SalidaVoid()),
              caso.esperado);
    // The output is filled only on success and stays null on every failure.
    EXPECT_EQ(fabrica.get() != nullptr, caso.esperado == DEWCAL_S_OK);
  }
  EXPECT_EQ(Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, nullptr),
            DEWCAL_E_POINTER);
}

TEST_F(Servidor, LaFabricaCreaObjetosConSusInterfaces) {
  Ref<DewcalClassFactory> fabrica;
  ASSERT_EQ(
      Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, fabrica.SalidaVoid()),
      DEWCAL_S_OK);
  ColeccionCliente exterior;
  Ref<DewcalUnknown> objeto;
  // Any outer object means aggregation, and the factory refuses it.
  EXPECT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), exterior.Unknown(), &DEWCAL_IID_IUnknown,
                                            objeto.SalidaVoid()),
            DEWCAL_CLASS_E_NOAGGREGATION);
  EXPECT_EQ(objeto.get(), nullptr);
  // The factory also refuses interfaces the object does not implement, here the list interface.
  EXPECT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), nullptr, &DEWCAL_IID_Collection,
                                            objeto.SalidaVoid()),
            DEWCAL_E_NOINTERFACE);
  EXPECT_EQ(objeto.get(), nullptr);

  ASSERT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), nullptr, &DEWCAL_IID_IUnknown,
                                            objeto.SalidaVoid()),
            DEWCAL_S_OK);
  // IUnknown, IDispatch and _Rocio are one table: each answers with the same pointer.
  for (const DewcalGuid* iid : {&DEWCAL_IID_IUnknown, &DEWCAL_IID_IDispatch, &DEWCAL_IID_Rocio}) {
    Ref<DewcalUnknown> otra;
    EXPECT_EQ(objeto->lpVtbl->QueryInterface(objeto.get(), iid, otra.SalidaVoid()), DEWCAL_S_OK);
    EXPECT_EQ(otra.get(), objeto.get());
  }
  Ref<DewcalUnknown> ninguna;
  EXPECT_EQ(
      objeto->lpVtbl->QueryInterface(objeto.get(), &DEWCAL_IID_IClassFactory, ninguna.SalidaVoid()),
      DEWCAL_E_NOINTERFACE);
  EXPECT_EQ(ninguna.get(), nullptr);
}

TEST_F(Servidor, LasEntradasSinDescribirNoHacenNada) {
  auto rocio = CrearRocio();
  auto temperaturas = Temperaturas(rocio.get());
  // The reserved entries return E_NOTIMPL. The check below shows they also leave the object's list
  // in place.
  EXPECT_EQ(rocio->lpVtbl->Reserved1(rocio.get(), nullptr), DEWCAL_E_NOTIMPL);
  EXPECT_EQ(rocio->lpVtbl->Reserved2(rocio.get(), nullptr), DEWCAL_E_NOTIMPL);
  EXPECT_EQ(Temperaturas(rocio.get()).get(), temperaturas.get());
}

// The library may go only when nothing of it is held: no object, no list, no factory, no lock.
TEST_F(Servidor, SoloSePuedeDescargarCuandoNadaLaRetiene) {
  const auto descargable = [] { return Dewcal().CanUnloadNow(); };
  ASSERT_EQ(descargable(), DEWCAL_S_OK);
  Ref<DewcalClassFactory> fabrica;
  ASSERT_EQ(
      Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, fabrica.SalidaVoid()),
      DEWCAL_S_OK);
  // Holding only a factory keeps the library loaded.
  EXPECT_EQ(descargable(), DEWCAL_S_FALSE) << "factory held";
  ASSERT_EQ(fabrica->lpVtbl->LockServer(fabrica.get(), 1), DEWCAL_S_OK);
  Ref<DewcalRocio> rocio;
  ASSERT_EQ(fabrica->lpVtbl->CreateInstance(fabrica.get(), nullptr, &DEWCAL_IID_Rocio,
                                            rocio.SalidaVoid()),
            DEWCAL_S_OK);
  fabrica.Soltar();
  auto lista = Temperaturas(rocio.get());
  rocio.Soltar();
  lista.Soltar();
  // The factory, the object and the list are all released, but the lock still holds the library.
  EXPECT_EQ(descargable(), DEWCAL_S_FALSE) << "server locked";

  ASSERT_EQ(
      Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, fabrica.SalidaVoid()),
      DEWCAL_S_OK);
  EXPECT_EQ(fabrica->lpVtbl->LockServer(fabrica.get(), 0), DEWCAL_S_OK);
  fabrica.Soltar();
  // Unlocking and releasing the factory leaves nothing held.
  EXPECT_EQ(descargable(), DEWCAL_S_OK);

  // An unlock with no lock must not cancel out the use of a live object.
  auto vivo = CrearRocio();
  ASSERT_EQ(
      Dewcal().GetClassObject(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, fabrica.SalidaVoid()),
      DEWCAL_S_OK);
  // With no lock outstanding, unlocking fails rather than reducing the count that the live object
  // holds.
  EXPECT_EQ(fabrica->lpVtbl->LockServer(fabrica.get(), 0), DEWCAL_E_FAIL);
  fabrica.Soltar();
  EXPECT_EQ(descargable(), DEWCAL_S_FALSE) << "object alive";
}

TEST_F(Servidor, UnClienteEnCLaUsaDeCaboARabo) {
  double rocio = 0;
  EXPECT_EQ(ClienteEnC(DEWCAL_LIBRARY, 20, 50, &rocio), DEWCAL_S_OK);
  EXPECT_DOUBLE_EQ(rocio, 9.3);
  // (1, 33) is not in the table, so the C client gets the same subscript error as C++ callers.
  EXPECT_EQ(ClienteEnC(DEWCAL_LIBRARY, 1, 33, &rocio), DEWCAL_E_SUBSCRIPT);
}

// The sections of the built file: the dynamic symbols it defines, and a named section.
struct Elf {
  std::string bytes;
  // The section header array starts at byte offset e_shoff in the file.
  const Elf64_Shdr* Secciones() const {
    const auto* cabecera = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
    return reinterpret_cast<const Elf64_Shdr*>(bytes.data() + cabecera->e_shoff);
  }
  std::size_t Cuantas() const { return reinterpret_cast<const Elf64_Ehdr*>(bytes.data())->e_shnum; }
  std::string Nombre(const Elf64_Shdr& s) const {
    const auto* cabecera = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
    // A section's name is the string at sh_name inside the section-name string table, whose index
    // is e_shstrndx.
    return bytes.data() + Secciones()[cabecera->e_shstrndx].sh_offset + s.sh_name;
  }
};

Elf LeerElf(const char* ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  // The whole file is read into memory so headers can be cast straight from its bytes.
  Elf elf{std::string(std::istreambuf_iterator<char>(archivo), {})};
  EXPECT_GT(elf.bytes.size(), sizeof(Elf64_Ehdr));
  // The first four bytes must be the ELF magic.
  EXPECT_EQ(elf.bytes.compare(0, 4, ELFMAG), 0);
  return elf;
}

TEST(BibliotecaDewcal, SoloExportaSusCuatroEntradasYSeDeclaraAutorregistrable) {
  const Elf elf = LeerElf(DEWCAL_LIBRARY);
  std::set<std::string> exportados;
  std::string bloque_version;
  for (std::size_t i = 0; i < elf.Cuantas(); ++i) {
    const Elf64_Shdr& s = elf.Secciones()[i];
    if (elf.Nombre(s) == ".dewcal_version")
      bloque_version = elf.bytes.substr(s.sh_offset, s.sh_size);
    // Only the dynamic symbol table lists what other objects can link to.
    if (s.sh_type != SHT_DYNSYM) continue;
    // A symbol table's sh_link gives the index of the section that holds its names.
    const char* nombres = elf.bytes.data() + elf.Secciones()[s.sh_link].sh_offset;
    const auto* simbolos = reinterpret_cast<const Elf64_Sym*>(elf.bytes.data() + s.sh_offset);
    for (std::size_t j = 0; j < s.sh_size / sizeof(Elf64_Sym); ++j) {
      const unsigned char ligadura = ELF64_ST_BIND(simbolos[j].st_info);
      // Defined and global or weak symbols are exports. Undefined ones are imports and local ones
      // are invisible to other objects.
      if (simbolos[j].st_shndx != SHN_UNDEF && (ligadura == STB_GLOBAL || ligadura == STB_WEAK)) {
        exportados.insert(nombres + simbolos[j].st_name);
      }
    }
  }
  EXPECT_EQ(exportados, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject",
                                               "DllRegisterServer", "DllUnregisterServer"}));
  // The explicit length of 16 keeps the trailing NUL, so the marker must be followed by a NUL in
  // the section.
  EXPECT_NE(bloque_version.find(std::string("OLESelfRegister\0", 16)), std::string::npos);
  EXPECT_NE(bloque_version.find("FileVersion=5.0"), std::string::npos);
}

}  // namespace
}  // namespace prueba_dewcal
