/* A client in plain C: loads the library, asks for one dew point and lets everything go. */
#include <dlfcn.h>
#include <stddef.h>

#include "dewpoint/dewcal.h"

/* Each failing step's status is returned as is; a failed load gives DEWCAL_E_FAIL, and so does a
   missing export. */
DewcalHResult ClienteEnC(const char* ruta, int16_t temperatura, int16_t humedad, double* rocio) {
  void* biblioteca = dlopen(ruta, RTLD_NOW | RTLD_LOCAL);
  if (biblioteca == NULL) return DEWCAL_E_FAIL;
  /* Both exports are required; if either is missing, the library is closed and DEWCAL_E_FAIL
     returned. */
  DewcalGetClassObjectFn obtener = (DewcalGetClassObjectFn)dlsym(biblioteca, "DllGetClassObject");
  DewcalEntryFn descargable = (DewcalEntryFn)dlsym(biblioteca, "DllCanUnloadNow");
  DewcalHResult estado = DEWCAL_E_FAIL;
  if (obtener != NULL && descargable != NULL) {
    DewcalClassFactory* fabrica = NULL;
    DewcalRocio* objeto = NULL;
    estado = obtener(&DEWCAL_CLSID_Rocio, &DEWCAL_IID_IClassFactory, (void**)&fabrica);
    if (DEWCAL_SUCCEEDED(estado)) {
      estado = fabrica->lpVtbl->CreateInstance(fabrica, NULL, &DEWCAL_IID_Rocio, (void**)&objeto);
      /* The factory is released as soon as the call returns, whether or not creation succeeded. */
      fabrica->lpVtbl->Release(fabrica);
    }
    if (DEWCAL_SUCCEEDED(estado)) {
      estado = objeto->lpVtbl->TemperaturaRocio(objeto, &temperatura, &humedad, rocio);
      objeto->lpVtbl->Release(objeto);
    }
    /* A successful call still reports DEWCAL_S_FALSE when DllCanUnloadNow does not answer
       DEWCAL_S_OK after everything was released. */
    if (DEWCAL_SUCCEEDED(estado) && descargable() != DEWCAL_S_OK) estado = DEWCAL_S_FALSE;
  }
  dlclose(biblioteca);
  return estado;
}
