// Class Rocio: the dew point of air from its temperature and relative humidity.
#pragma once

#include <cstdint>
#include <span>

#include "dewpoint/objeto.h"
#include "dewpoint/tabla_rocio.h"

namespace dewcal {

// Each static method is a table entry that receives the interface pointer and casts it back to
// Rocio, which works because the interface is the first base and shares the object's address.
class Rocio : public ObjetoContado<Rocio, DewcalRocio> {
 public:
  // Creates an object and hands out the interface `iid` of it.
  static DewcalHResult Crear(const DewcalGuid* iid, void** resultado);
  static bool Admite(const DewcalGuid& iid);

 private:
  // Lets ObjetoContado::Release delete through the private destructor.
  friend class ObjetoContado<Rocio, DewcalRocio>;

  // Private, so objects are made only by Crear and destroyed only by Release.
  Rocio();
  ~Rocio();

  DewcalHResult CargarTemperaturas();
  DewcalHResult CargarHumedades();
  void CargarTabla();
  static DewcalHResult Cargar(DewcalCollection** lista, std::span<const int16_t> valores);
  static DewcalHResult Leer(DewcalCollection** lista, DewcalCollection** resultado);
  static void Reemplazar(DewcalCollection** lista, DewcalCollection* nueva);

  static DewcalHResult get_TemperaturasPosibles(DewcalRocio* self, DewcalCollection** resultado);
  static DewcalHResult putref_TemperaturasPosibles(DewcalRocio* self, DewcalCollection* nueva);
  static DewcalHResult get_HumedadesPosibles(DewcalRocio* self, DewcalCollection** resultado);
  static DewcalHResult putref_HumedadesPosibles(DewcalRocio* self, DewcalCollection* nueva);
  static DewcalHResult Reservada(DewcalRocio* self, void* sin_uso);
  static DewcalHResult TemperaturaRocio(DewcalRocio* self, int16_t* Temperatura, int16_t* Humedad,
                                        double* resultado);
  static DewcalHResult GetIDsOfNames(DewcalRocio* self, const DewcalGuid* iid,
                                     const char* const* nombres, uint32_t cuantos, uint32_t lcid,
                                     int32_t* dispids);
  static DewcalHResult Invoke(DewcalRocio* self, int32_t dispid, const DewcalGuid* iid,
                              uint32_t lcid, uint16_t modo, DewcalDispParams* parametros,
                              DewcalVariant* resultado, void* excepcion, uint32_t* argumento);
  static DewcalHResult InvocarLista(DewcalCollection** lista, uint16_t modo,
                                    const DewcalDispParams* parametros, DewcalVariant* resultado);

  // One table shared by every object.
  static const DewcalRocioVtbl kTabla;

  // Each field holds one reference or null; readers see null as an empty collection.
  DewcalCollection* TemperaturasPosibles = nullptr;
  DewcalCollection* HumedadesPosibles = nullptr;
  // Points to the shared grid, which the object does not own; null until CargarTabla runs.
  const Rejilla* Tabla = nullptr;
};

}  // namespace dewcal
