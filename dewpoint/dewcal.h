/*
 * Dewcal: dew-point temperatures of air from a fixed table of dew-point depressions.
 *
 * The library is an in-process server in the manner of COM, with a layer of its own since
 * Linux has none: a client loads libdewcal.so, asks DllGetClassObject for the class factory
 * of CLSID Rocio, creates an object through it and calls the object through its table of
 * function pointers. Every entry returns a status (DewcalHResult); values come back through
 * a last out-parameter. Interface pointers handed out carry a reference the caller releases.
 *
 * Plain C11 (anonymous unions) and C++; no other header of the project is needed.
 * See dewpoint/README.md for a worked example.
 */
#ifndef DEWPOINT_DEWCAL_H
#define DEWPOINT_DEWCAL_H

#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef DEWCAL_BUILDING
#define DEWCAL_EXPORT __attribute__((visibility("default")))
#else
#define DEWCAL_EXPORT
#endif

/* ---- Status codes ---------------------------------------------------------------------- */

typedef int32_t DewcalHResult;

#define DEWCAL_SUCCEEDED(hr) ((DewcalHResult)(hr) >= 0)
#define DEWCAL_FAILED(hr) ((DewcalHResult)(hr) < 0)

#define DEWCAL_S_OK ((DewcalHResult)0)
#define DEWCAL_S_FALSE ((DewcalHResult)1)
#define DEWCAL_E_NOTIMPL ((DewcalHResult)0x80004001u)
#define DEWCAL_E_NOINTERFACE ((DewcalHResult)0x80004002u)
#define DEWCAL_E_POINTER ((DewcalHResult)0x80004003u)
#define DEWCAL_E_FAIL ((DewcalHResult)0x80004005u)
#define DEWCAL_E_OUTOFMEMORY ((DewcalHResult)0x8007000Eu)
#define DEWCAL_E_INVALIDARG ((DewcalHResult)0x80070057u)
#define DEWCAL_CLASS_E_NOAGGREGATION ((DewcalHResult)0x80040110u)
#define DEWCAL_CLASS_E_CLASSNOTAVAILABLE ((DewcalHResult)0x80040111u)
#define DEWCAL_SELFREG_E_CLASS ((DewcalHResult)0x80040201u)

#define DEWCAL_DISP_E_UNKNOWNINTERFACE ((DewcalHResult)0x80020001u)
#define DEWCAL_DISP_E_MEMBERNOTFOUND ((DewcalHResult)0x80020003u)
#define DEWCAL_DISP_E_PARAMNOTFOUND ((DewcalHResult)0x80020004u)
#define DEWCAL_DISP_E_TYPEMISMATCH ((DewcalHResult)0x80020005u)
#define DEWCAL_DISP_E_UNKNOWNNAME ((DewcalHResult)0x80020006u)
#define DEWCAL_DISP_E_NONAMEDARGS ((DewcalHResult)0x80020007u)
#define DEWCAL_DISP_E_OVERFLOW ((DewcalHResult)0x8002000Au)
#define DEWCAL_DISP_E_BADINDEX ((DewcalHResult)0x8002000Bu)
#define DEWCAL_DISP_E_BADPARAMCOUNT ((DewcalHResult)0x8002000Eu)

/* Run-time errors of the class and its lists carry the error number in the low 16 bits. */
#define DEWCAL_ERROR_NUMBER(hr) ((int)((uint32_t)(hr)&0xFFFFu))
/* Error 9, subscript out of range: a temperature or humidity the table does not hold, a list
   position outside 1..Count. */
#define DEWCAL_E_SUBSCRIPT ((DewcalHResult)0x800A0009u)
/* Error 5, invalid call or argument: a key no item carries, Before given with After. */
#define DEWCAL_E_INVALIDCALL ((DewcalHResult)0x800A0005u)
/* Error 457, the key is already taken by an item of the collection. */
#define DEWCAL_E_DUPLICATEKEY ((DewcalHResult)0x800A01C9u)

/* ---- Identifiers --------------------------------------------------------------------- */

typedef struct DewcalGuid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
} DewcalGuid;

static inline int DewcalGuidEqual(const DewcalGuid* a, const DewcalGuid* b) {
  return memcmp(a, b, sizeof(DewcalGuid)) == 0;
}

/* Class Rocio: {D7E37D12-E538-430B-99BF-3D008D4454CA} */
static const DewcalGuid DEWCAL_CLSID_Rocio = {
    0xD7E37D12, 0xE538, 0x430B, {0x99, 0xBF, 0x3D, 0x00, 0x8D, 0x44, 0x54, 0xCA}};
/* Interface _Rocio (dual): {03AC7793-FBA5-42F7-82AF-F576E858DD1C} */
static const DewcalGuid DEWCAL_IID_Rocio = {
    0x03AC7793, 0xFBA5, 0x42F7, {0x82, 0xAF, 0xF5, 0x76, 0xE8, 0x58, 0xDD, 0x1C}};
/* Type library Dewcal 5.0, locale 0: {550794E1-508F-4FC4-9AAB-1E2E64949CFF} */
static const DewcalGuid DEWCAL_LIBID_Dewcal = {
    0x550794E1, 0x508F, 0x4FC4, {0x9A, 0xAB, 0x1E, 0x2E, 0x64, 0x94, 0x9C, 0xFF}};
/* The automation collection interface of the two lists. */
static const DewcalGuid DEWCAL_IID_Collection = {
    0xA4C46780, 0x499F, 0x101B, {0xBB, 0x78, 0x00, 0xAA, 0x00, 0x38, 0x3C, 0xBB}};
/* The well-known identities of the base interfaces. */
static const DewcalGuid DEWCAL_IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
static const DewcalGuid DEWCAL_IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const DewcalGuid DEWCAL_IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const DewcalGuid DEWCAL_IID_IDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const DewcalGuid DEWCAL_IID_IEnumVARIANT = {
    0x00020404, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

#define DEWCAL_PROGID "Dewcal.Rocio"
#define DEWCAL_TYPELIB_NAME "Dewcal"
#define DEWCAL_VERSION_MAJOR 5
#define DEWCAL_VERSION_MINOR 0
#define DEWCAL_THREADING_MODEL "Apartment"

/* Registration record: a text file "<CLSID>.reg" (CLSID in braces, upper case) of
   "Key=Value" lines: CLSID, ProgID, Class, IID, Interface, LIBID, TypeLib, Version,
   ThreadingModel, InprocServer (absolute path of the library). It lives in the folder named
   by $DEWCAL_REGISTRY, else $XDG_DATA_HOME/dewcal/registry, else
   $HOME/.local/share/dewcal/registry. */
#define DEWCAL_REGISTRY_ENV "DEWCAL_REGISTRY"
#define DEWCAL_RECORD_EXTENSION ".reg"

/* ---- Dispatch identifiers ------------------------------------------------------------ */

#define DEWCAL_DISPID_TemperaturasPosibles ((int32_t)0x40030001)
#define DEWCAL_DISPID_HumedadesPosibles ((int32_t)0x40030002)
#define DEWCAL_DISPID_TemperaturaRocio ((int32_t)0x60030000)

#define DEWCAL_DISPID_Item ((int32_t)0)
#define DEWCAL_DISPID_Add ((int32_t)1)
#define DEWCAL_DISPID_Count ((int32_t)2)
#define DEWCAL_DISPID_Remove ((int32_t)3)
#define DEWCAL_DISPID_NEWENUM ((int32_t)-4)
#define DEWCAL_DISPID_UNKNOWN ((int32_t)-1)
#define DEWCAL_DISPID_PROPERTYPUT ((int32_t)-3)

#define DEWCAL_DISPATCH_METHOD ((uint16_t)1)
#define DEWCAL_DISPATCH_PROPERTYGET ((uint16_t)2)
#define DEWCAL_DISPATCH_PROPERTYPUT ((uint16_t)4)
#define DEWCAL_DISPATCH_PROPERTYPUTREF ((uint16_t)8)

/* ---- Values -------------------------------------------------------------------------- */

typedef struct DewcalUnknown DewcalUnknown;
typedef struct DewcalDispatch DewcalDispatch;
typedef struct DewcalClassFactory DewcalClassFactory;
typedef struct DewcalCollection DewcalCollection;
typedef struct DewcalEnumVariant DewcalEnumVariant;
typedef struct DewcalRocio DewcalRocio;

#define DEWCAL_VT_EMPTY ((uint16_t)0)
#define DEWCAL_VT_NULL ((uint16_t)1)
#define DEWCAL_VT_I2 ((uint16_t)2)
#define DEWCAL_VT_I4 ((uint16_t)3)
#define DEWCAL_VT_R4 ((uint16_t)4)
#define DEWCAL_VT_R8 ((uint16_t)5)
#define DEWCAL_VT_DISPATCH ((uint16_t)9)
#define DEWCAL_VT_ERROR ((uint16_t)10)   /* scode DEWCAL_DISP_E_PARAMNOTFOUND: argument left out */
#define DEWCAL_VT_BOOL ((uint16_t)11)    /* -1 true, 0 false */
#define DEWCAL_VT_VARIANT ((uint16_t)12) /* only with DEWCAL_VT_BYREF */
#define DEWCAL_VT_UNKNOWN ((uint16_t)13)
#define DEWCAL_VT_UI1 ((uint16_t)17)
#define DEWCAL_VT_LPSTR ((uint16_t)30) /* UTF-8 text; accepted as a key, never handed out */
#define DEWCAL_VT_BYREF ((uint16_t)0x4000) /* taken with I2, I4, R8 and VARIANT */

typedef struct DewcalVariant {
  uint16_t vt;
  uint16_t reserved1;
  uint16_t reserved2;
  uint16_t reserved3;
  union {
    int16_t iVal;
    int32_t lVal;
    uint8_t bVal;
    float fltVal;
    double dblVal;
    int16_t boolVal;
    DewcalHResult scode;
    DewcalUnknown* punkVal;
    DewcalDispatch* pdispVal;
    const char* pszVal;
    int16_t* piVal;
    int32_t* plVal;
    double* pdblVal;
    struct DewcalVariant* pvarVal;
    void* byref;
  };
} DewcalVariant;

/* Arguments of Invoke, the last argument first, as in any dispatch call. */
typedef struct DewcalDispParams {
  DewcalVariant* rgvarg;
  int32_t* rgdispidNamedArgs;
  uint32_t cArgs;
  uint32_t cNamedArgs;
} DewcalDispParams;

/* ---- Interfaces ---------------------------------------------------------------------- */

#define DEWCAL_UNKNOWN_ENTRIES(T)                                                   \
  DewcalHResult (*QueryInterface)(T * self, const DewcalGuid* riid, void** object); \
  uint32_t (*AddRef)(T * self);                                                     \
  uint32_t (*Release)(T * self);

/* The dispatch entries. GetTypeInfoCount gives 0 (there is no type information object);
   names are UTF-8 and matched without regard to case; Invoke takes no EXCEPINFO
   (excepinfo is ignored) and returns the member's own status. */
#define DEWCAL_DISPATCH_ENTRIES(T)                                                           \
  DewcalHResult (*GetTypeInfoCount)(T * self, uint32_t * count);                             \
  DewcalHResult (*GetTypeInfo)(T * self, uint32_t index, uint32_t lcid, void** info);        \
  DewcalHResult (*GetIDsOfNames)(T * self, const DewcalGuid* riid, const char* const* names, \
                                 uint32_t count, uint32_t lcid, int32_t* dispids);           \
  DewcalHResult (*Invoke)(T * self, int32_t dispid, const DewcalGuid* riid, uint32_t lcid,   \
                          uint16_t flags, DewcalDispParams* params, DewcalVariant* result,   \
                          void* excepinfo, uint32_t* arg_error);

typedef struct DewcalUnknownVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalUnknown)
} DewcalUnknownVtbl;
struct DewcalUnknown {
  const DewcalUnknownVtbl* lpVtbl;
};

typedef struct DewcalDispatchVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalDispatch)
  DEWCAL_DISPATCH_ENTRIES(DewcalDispatch)
} DewcalDispatchVtbl;
struct DewcalDispatch {
  const DewcalDispatchVtbl* lpVtbl;
};

/* Class factory (DEWCAL_IID_IClassFactory). LockServer(self, nonzero) keeps the library
   loaded until the matching LockServer(self, 0). */
typedef struct DewcalClassFactoryVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalClassFactory)
  DewcalHResult (*CreateInstance)(DewcalClassFactory* self, DewcalUnknown* outer,
                                  const DewcalGuid* riid, void** object);
  DewcalHResult (*LockServer)(DewcalClassFactory* self, int32_t lock);
} DewcalClassFactoryVtbl;
struct DewcalClassFactory {
  const DewcalClassFactoryVtbl* lpVtbl;
};

/* Enumerator of a collection (DEWCAL_IID_IEnumVARIANT). Next gives S_FALSE when fewer
   than `count` items remained; each item handed out is the caller's to clear. */
typedef struct DewcalEnumVariantVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalEnumVariant)
  DewcalHResult (*Next)(DewcalEnumVariant* self, uint32_t count, DewcalVariant* items,
                        uint32_t* fetched);
  DewcalHResult (*Skip)(DewcalEnumVariant* self, uint32_t count);
  DewcalHResult (*Reset)(DewcalEnumVariant* self);
  DewcalHResult (*Clone)(DewcalEnumVariant* self, DewcalEnumVariant** copy);
} DewcalEnumVariantVtbl;
struct DewcalEnumVariant {
  const DewcalEnumVariantVtbl* lpVtbl;
};

/* Automation collection (DEWCAL_IID_Collection), positions from 1. `index` is a position
   or a key (DEWCAL_VT_LPSTR, compared without regard to case). Add's key, before and after
   may be NULL or left out (DEWCAL_VT_ERROR / DEWCAL_DISP_E_PARAMNOTFOUND). Items are
   numbers, booleans, empty, null or interface pointers; text items are refused with
   DEWCAL_DISP_E_TYPEMISMATCH. An item handed out is a copy the caller clears. */
typedef struct DewcalCollectionVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalCollection)
  DEWCAL_DISPATCH_ENTRIES(DewcalCollection)
  DewcalHResult (*Item)(DewcalCollection* self, DewcalVariant* index, DewcalVariant* result);
  DewcalHResult (*Add)(DewcalCollection* self, DewcalVariant* item, DewcalVariant* key,
                       DewcalVariant* before, DewcalVariant* after);
  DewcalHResult (*Count)(DewcalCollection* self, int32_t* result);
  DewcalHResult (*Remove)(DewcalCollection* self, DewcalVariant* index);
  DewcalHResult (*NewEnum)(DewcalCollection* self, DewcalUnknown** result);
} DewcalCollectionVtbl;
struct DewcalCollection {
  const DewcalCollectionVtbl* lpVtbl;
};

/* _Rocio (DEWCAL_IID_Rocio), the default interface of class Rocio.
   get_* give the list (a new empty one when the list was set to NULL); putref_* replace it
   by the caller's collection, or by nothing with NULL. The two Reserved entries keep the
   order of the table and return DEWCAL_E_NOTIMPL. TemperaturaRocio reads the air temperature
   (ºC, -20 to 50) and the relative humidity (%, 30 to 95) and never writes them; it fails
   with DEWCAL_E_SUBSCRIPT, leaving *result alone, for a pair the table does not hold. */
typedef struct DewcalRocioVtbl {
  DEWCAL_UNKNOWN_ENTRIES(DewcalRocio)
  DEWCAL_DISPATCH_ENTRIES(DewcalRocio)
  DewcalHResult (*get_TemperaturasPosibles)(DewcalRocio* self, DewcalCollection** result);
  DewcalHResult (*Reserved1)(DewcalRocio* self, void* unused);
  DewcalHResult (*putref_TemperaturasPosibles)(DewcalRocio* self, DewcalCollection* value);
  DewcalHResult (*get_HumedadesPosibles)(DewcalRocio* self, DewcalCollection** result);
  DewcalHResult (*Reserved2)(DewcalRocio* self, void* unused);
  DewcalHResult (*putref_HumedadesPosibles)(DewcalRocio* self, DewcalCollection* value);
  DewcalHResult (*TemperaturaRocio)(DewcalRocio* self, int16_t* Temperatura, int16_t* Humedad,
                                    double* result);
} DewcalRocioVtbl;
struct DewcalRocio {
  const DewcalRocioVtbl* lpVtbl;
};

/* ---- Value helpers (header only) ----------------------------------------------------- */

static inline void DewcalVariantInit(DewcalVariant* v) {
  memset(v, 0, sizeof(DewcalVariant));
}

/* Releases an interface pointer the value holds and leaves it empty. */
static inline void DewcalVariantClear(DewcalVariant* v) {
  if ((v->vt == DEWCAL_VT_UNKNOWN || v->vt == DEWCAL_VT_DISPATCH) && v->punkVal != NULL) {
    v->punkVal->lpVtbl->Release(v->punkVal);
  }
  DewcalVariantInit(v);
}

/* ---- Entry points -------------------------------------------------------------------- */

DEWCAL_EXPORT DewcalHResult DllGetClassObject(const DewcalGuid* rclsid, const DewcalGuid* riid,
                                              void** object);
/* DEWCAL_S_OK when no object, no factory reference and no lock remains, else S_FALSE. */
DEWCAL_EXPORT DewcalHResult DllCanUnloadNow(void);
/* Writes the registration record; DEWCAL_SELFREG_E_CLASS when it cannot. */
DEWCAL_EXPORT DewcalHResult DllRegisterServer(void);
/* Removes the registration record; S_OK also when there was none. */
DEWCAL_EXPORT DewcalHResult DllUnregisterServer(void);

/* Types of the entry points, for clients that look them up with dlsym. */
typedef DewcalHResult (*DewcalGetClassObjectFn)(const DewcalGuid*, const DewcalGuid*, void**);
typedef DewcalHResult (*DewcalEntryFn)(void);

#ifdef __cplusplus
}
#endif

#endif /* DEWPOINT_DEWCAL_H */
