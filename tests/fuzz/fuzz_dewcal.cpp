// Dewcal's dew-point entry through its C interface, as any client calls it:
// a tabulated pair gives a finite dew point never above the air temperature
// and the same answer by Invoke; any other pair fails with "subscript out of
// range" and leaves the result alone; the arguments are never written.
#include <dlfcn.h>

#include <cmath>

#include "dewpoint/dewcal.h"
#include "tests/fuzz/comun_fuzz.h"

namespace {

DewcalRocio* Rocio() {
  static DewcalRocio* rocio = [] {
    void* lib = dlopen(DEWCAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    FUZZ_COMPROBAR(lib != nullptr);
    auto obtener = reinterpret_cast<DewcalGetClassObjectFn>(dlsym(lib, "DllGetClassObject"));
    FUZZ_COMPROBAR(obtener != nullptr);
    DewcalClassFactory* fabrica = nullptr;
    FUZZ_COMPROBAR(obtener(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory,
                           reinterpret_cast<void**>(&fabrica)) == DEWCAL_S_OK);
    DewcalRocio* r = nullptr;
    FUZZ_COMPROBAR(fabrica->lpVtbl->CreateInstance(fabrica, nullptr, &DEWCAL_IID_Rocio,
                                                   reinterpret_cast<void**>(&r)) == DEWCAL_S_OK);
    fabrica->lpVtbl->Release(fabrica);
    return r;  // kept for the whole run
  }();
  return rocio;
}

bool Tabulada(int t, int h) {
  const bool temperatura = t == -20 || t == -15 || t == -10 || t == -5 ||
                           (t >= 0 && t <= 30 && t % 2 == 0) || t == 35 || t == 40 || t == 45 ||
                           t == 50;
  const bool humedad = h >= 30 && h <= 95 && h % 5 == 0;
  return temperatura && humedad && !(t == -20 && h == 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  EntradaFuzz entrada(datos, tamano);
  DewcalRocio* rocio = Rocio();
  std::int16_t t = entrada.Valor<std::int16_t>();
  std::int16_t h = entrada.Valor<std::int16_t>();
  // Small values reach the table more often than any two bytes would.
  if (entrada.Byte() % 2 == 0) {
    t = static_cast<std::int16_t>(t % 80 - 25);
    h = static_cast<std::int16_t>(h % 80 + 25);
  }
  const std::int16_t t0 = t, h0 = h;
  const double centinela = -12345.5;
  double resultado = centinela;
  const DewcalHResult hr = rocio->lpVtbl->TemperaturaRocio(rocio, &t, &h, &resultado);
  FUZZ_COMPROBAR(t == t0 && h == h0);
  if (Tabulada(t0, h0)) {
    FUZZ_COMPROBAR(hr == DEWCAL_S_OK);
    FUZZ_COMPROBAR(std::isfinite(resultado));
    FUZZ_COMPROBAR(resultado <= t0);
    FUZZ_COMPROBAR(resultado > t0 - 60);
  } else {
    FUZZ_COMPROBAR(hr == DEWCAL_E_SUBSCRIPT);
    FUZZ_COMPROBAR(resultado == centinela);
  }

  // The same call by name through IDispatch, arguments last first.
  DewcalVariant argumentos[2] = {};
  argumentos[0].vt = DEWCAL_VT_I2;
  argumentos[0].iVal = h0;
  argumentos[1].vt = DEWCAL_VT_I2;
  argumentos[1].iVal = t0;
  DewcalDispParams params = {argumentos, nullptr, 2, 0};
  DewcalVariant salida = {};
  std::uint32_t argumentoErroneo = 0;
  const DewcalHResult hrInvoke =
      rocio->lpVtbl->Invoke(rocio, DEWCAL_DISPID_TemperaturaRocio, &DEWCAL_IID_NULL, 0,
                            DEWCAL_DISPATCH_METHOD, &params, &salida, nullptr, &argumentoErroneo);
  FUZZ_COMPROBAR(hrInvoke == hr);
  if (hr == DEWCAL_S_OK) {
    FUZZ_COMPROBAR(salida.vt == DEWCAL_VT_R8);
    FUZZ_COMPROBAR(salida.dblVal == resultado);
  }
  return 0;
}
