/*
 * Copies the losses fields between an engine and the file's block, choosing by which engine kind
 * the variant holds; a null engine pointer counts as none.
 */
#include "shell/perdidas_motor.h"

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"

// A pipe engine fills the whole block; a wall engine only z, with Completo false so the block is
// marked partial; neither gives nullopt.
std::optional<ArchivoCalculo::PerdidasCalculo> PerdidasDelMotor(const MotorCalculo& motor) {
  if (auto* const* t = std::get_if<CalculosTuberias*>(&motor); t && *t) {
    const CalculosTuberias& m = **t;
    ArchivoCalculo::PerdidasCalculo p;
    ArchivoCalculo::BloquePerdidas& b = p.Bloque;
    b.z = m.z;
    b.Tipo = m.Tipo;
    b.Leq = m.Leq;
    b.Longitud = m.Longitud;
    b.W1 = m.W1;
    b.W2 = m.W2;
    b.W3 = m.W3;
    b.B1W1 = m.B1W1;
    b.B2W1 = m.B2W1;
    b.B1W2 = m.B1W2;
    b.B2W2 = m.B2W2;
    b.B1W3 = m.B1W3;
    b.B2W3 = m.B2W3;
    return p;
  }
  if (auto* const* e = std::get_if<CalculosEquipos*>(&motor); e && *e) {
    ArchivoCalculo::PerdidasCalculo p;
    p.Completo = false;
    p.Bloque.z = (*e)->z;
    return p;
  }
  return std::nullopt;
}

// With no engine in the variant nothing is written.
void PonerPerdidasEnMotor(const ArchivoCalculo::PerdidasCalculo& perdidas, const MotorCalculo& motor) {
  const ArchivoCalculo::BloquePerdidas& b = perdidas.Bloque;
  if (auto* const* t = std::get_if<CalculosTuberias*>(&motor); t && *t) {
    CalculosTuberias& m = **t;
    m.z = b.z;
    // Tipo is cast to the engine member's own type.
    m.Tipo = static_cast<decltype(m.Tipo)>(b.Tipo);
    m.Leq = b.Leq;
    m.Longitud = b.Longitud;
    m.W1 = b.W1;
    m.W2 = b.W2;
    m.W3 = b.W3;
    m.B1W1 = b.B1W1;
    m.B2W1 = b.B2W1;
    m.B1W2 = b.B1W2;
    m.B2W2 = b.B2W2;
    m.B1W3 = b.B1W3;
    m.B2W3 = b.B2W3;
  } else if (auto* const* e = std::get_if<CalculosEquipos*>(&motor); e && *e) {
    (*e)->z = b.z;
  }
}
