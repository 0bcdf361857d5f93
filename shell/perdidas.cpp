/*
 * Keeps the losses dialog's state as a map from box name to text, enabled and visible flags,
 * filled from the engine when built, changed by ElegirModo and EstablecerTexto, and written back
 * to the engine by Aceptar only when every check passes. The engine comes as a variant holding a
 * pipe or a wall engine; anything but a pipe engine limits the choice to the percentage. Box order
 * matters: the nine count boxes and the engine's nine count members are matched by index.
 */
#include "shell/perdidas.h"

#include <array>
#include <cmath>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"

namespace {

const QString kCajaPorcentaje = QStringLiteral("txtPorcentaje");
const QString kCajaLongitud = QStringLiteral("txtLongitud");
const QString kCajaLongTub = QStringLiteral("txtLongTub");

const QString kTituloDatos = QStringLiteral("Datos no válidos");
const QString kTituloPorcentaje = QStringLiteral("Porcentaje de pérdidas");

// A non-finite value (NaN, infinity) shows as "0".
QString ComoTexto(double valor) {
  return std::isfinite(valor) ? EscribirNumeroRegional(valor) : QStringLiteral("0");
}

CalculosTuberias* Tuberia(const MotorCalculo& m) {
  auto* const* p = std::get_if<CalculosTuberias*>(&m);
  return p ? *p : nullptr;
}
CalculosEquipos* Pared(const MotorCalculo& m) {
  auto* const* p = std::get_if<CalculosEquipos*>(&m);
  return p ? *p : nullptr;
}

// The engine members behind the count boxes, in the boxes' order.
std::array<double*, 9> Cuentas(CalculosTuberias& c) {
  // Index i here and index i of CajasAccesorios name the same count, which is how reading and
  // writing pair boxes with members.
  return {&c.W1, &c.B1W1, &c.B2W1, &c.W2, &c.B1W2, &c.B2W2, &c.W3, &c.B1W3, &c.B2W3};
}

}  // namespace

const QStringList& ModeloPerdidas::CajasAccesorios() {
  static const QStringList cajas = {QStringLiteral("txtValvulas1"), QStringLiteral("txtBridasNA1"),
                                    QStringLiteral("txtBridasA1"),  QStringLiteral("txtValvulas2"),
                                    QStringLiteral("txtBridasNA2"), QStringLiteral("txtBridasA2"),
                                    QStringLiteral("txtValvulas3"), QStringLiteral("txtBridasNA3"),
                                    QStringLiteral("txtBridasA3")};
  return cajas;
}

// Twelve boxes: percentage, equivalent length, the nine counts, pipe length.
const QStringList& ModeloPerdidas::Cajas() {
  static const QStringList cajas =
      QStringList{kCajaPorcentaje, kCajaLongitud} + CajasAccesorios() + QStringList{kCajaLongTub};
  return cajas;
}

// A wall engine, or a variant holding no pipe engine, forces soloPorcentaje_ whatever
// bSoloPorcentaje says.
ModeloPerdidas::ModeloPerdidas(MotorCalculo motor, bool bSoloPorcentaje, bool bPedirLongitud)
    : motor_(motor),
      soloPorcentaje_(bSoloPorcentaje || Pared(motor) || !Tuberia(motor)),
      pedirLongitud_(bPedirLongitud) {
  // Boxes start empty, enabled and visible; the three groups and the pipe length are then locked.
  for (const QString& c : Cajas()) cajas_.insert(c, Caja{});
  // Nothing is chosen until a mode is: every group locked.
  for (int g = kPorcentaje; g <= kAccesorios; ++g) {
    const QStringList grupo = g == kPorcentaje            ? QStringList{kCajaPorcentaje}
                              : g == kLongitudEquivalente ? QStringList{kCajaLongitud}
                                                          : CajasAccesorios();
    for (const QString& c : grupo) cajas_[c].Habilitada = false;
  }
  cajas_[kCajaLongTub].Habilitada = false;

  // A mode beyond the three (a damaged file) chooses nothing; the user picks one.
  if (CalculosTuberias* t = Tuberia(motor_); t && t->Tipo >= 1 && t->Tipo <= 3) {
    ElegirModo(t->Tipo - 1);  // not offered when only the percentage is
    // ElegirModo has just filled in "0"s; the engine's own figures replace them. Under
    // only-percentage ElegirModo refuses modes 1 and 2, so modo_ stays kNinguno and neither branch
    // runs.
    if (modo_ == kLongitudEquivalente) cajas_[kCajaLongitud].Texto = ComoTexto(t->Leq);
    if (modo_ == kAccesorios) {
      const auto valores = Cuentas(*t);
      for (int i = 0; i < 9; ++i) cajas_[CajasAccesorios()[i]].Texto = ComoTexto(*valores[i]);
    }
    // Also under the percentage, greyed: it is there again when another mode is chosen.
    if (pedirLongitud_) cajas_[kCajaLongTub].Texto = ComoTexto(t->Longitud);
  } else if (t && t->Tipo <= 0) {
    // Tipo 0 or below means the percentage; a Tipo above 3 leaves no mode chosen.
    ElegirModo(kPorcentaje);
  }
  if (!pedirLongitud_) cajas_[kCajaLongTub].Visible = false;
  // Whenever only the percentage is allowed and no mode is chosen yet (always so for a wall
  // engine), the percentage is picked here with the engine's z proposed.
  if (soloPorcentaje_ && modo_ != kPorcentaje) ElegirModo(kPorcentaje);
}

bool ModeloPerdidas::ModoDisponible(int modo) const {
  if (modo < kPorcentaje || modo > kAccesorios) return false;
  return modo == kPorcentaje || !soloPorcentaje_;
}

// Reads z from whichever engine the variant holds; zero, negative or non-finite gives the proposal
// "25".
QString ModeloPerdidas::PorcentajePropuesto() const {
  double z = 0;
  if (CalculosTuberias* t = Tuberia(motor_)) z = t->z;
  if (CalculosEquipos* p = Pared(motor_)) z = p->z;
  // No percentage chosen yet: the dialog proposes its usual 25.
  return std::isfinite(z) && z > 0 ? ComoTexto(z) : QStringLiteral("25");
}

void ModeloPerdidas::ElegirModo(int modo) {
  if (!ModoDisponible(modo)) return;
  modo_ = modo;
  if (pedirLongitud_) {
    // The pipe length opens for modes 1 and 2 and is emptied under the percentage, which is why
    // the constructor writes it after choosing the mode.
    Caja& longitud = cajas_[kCajaLongTub];
    longitud.Habilitada = modo != kPorcentaje;
    if (modo == kPorcentaje) longitud.Texto.clear();
  }
  auto grupo = [](int g) {
    return g == kPorcentaje            ? QStringList{kCajaPorcentaje}
           : g == kLongitudEquivalente ? QStringList{kCajaLongitud}
                                       : CajasAccesorios();
  };
  // Every group is emptied and only the chosen one enabled, so switching modes discards what was
  // typed in the others.
  for (int g = kPorcentaje; g <= kAccesorios; ++g) {
    for (const QString& c : grupo(g)) {
      Caja& caja = cajas_[c];
      caja.Habilitada = g == modo;
      caja.Texto.clear();
    }
  }
  if (modo == kPorcentaje) {
    cajas_[kCajaPorcentaje].Texto = PorcentajePropuesto();
  } else {
    for (const QString& c : grupo(modo)) cajas_[c].Texto = QStringLiteral("0");
  }
}

bool ModeloPerdidas::GrupoHabilitado(int modo) const {
  switch (modo) {
    case kPorcentaje: return Estado(kCajaPorcentaje).Habilitada;
    case kLongitudEquivalente: return Estado(kCajaLongitud).Habilitada;
    // The nine count boxes are enabled and locked together in every path, so the first speaks for
    // all.
    case kAccesorios: return Estado(CajasAccesorios().first()).Habilitada;
    default: return false;
  }
}

const ModeloPerdidas::Caja& ModeloPerdidas::Estado(const QString& caja) const {
  // An unknown name gets a shared default Caja (empty, enabled, visible) and, unlike operator[],
  // adds nothing to the map.
  static const Caja vacia;
  const auto i = cajas_.constFind(caja);
  return i == cajas_.constEnd() ? vacia : *i;
}

void ModeloPerdidas::EstablecerTexto(const QString& caja, const QString& texto) {
  const auto i = cajas_.find(caja);
  if (i != cajas_.end()) i->Texto = texto;
}

ModeloPerdidas::Respuesta ModeloPerdidas::Aceptar() {
  // Shows the refusal and keeps the dialog open with the focus on the offending box.
  auto rechazo = [](const QString& texto, const QString& titulo, int icono, const QString& foco) {
    modNorvik::MostrarMensaje(texto, kBotonAceptar, titulo, icono);
    return Respuesta{false, foco};
  };
  auto leer = [this](const QString& caja) { return modFunciones::ValorDoble(Texto(caja), 0); };

  const Caja& longTub = Estado(kCajaLongTub);
  // Checked only when the box is shown and editable, that is with bPedirLongitud and mode 1 or 2;
  // !(x > 0) also refuses a NaN.
  if (longTub.Visible && longTub.Habilitada && !(leer(kCajaLongTub) > 0)) {
    return rechazo(QStringLiteral("La longitud de la tubería no es válida."), kTituloDatos,
                   kIconoError, kCajaLongTub);
  }

  CalculosTuberias* tuberia = Tuberia(motor_);
  CalculosEquipos* pared = Pared(motor_);
  switch (modo_) {
    case kPorcentaje: {
      // Nothing is written until the percentage is known to be usable: 100 or
      // more would leave no losses at all, or negative ones.
      const double leido = leer(kCajaPorcentaje);
      const std::int16_t z =
          leido >= 100 ? 100 : modFunciones::ValorEntero(Texto(kCajaPorcentaje), 0);
      if (z < 5) {
        return rechazo(QStringLiteral("El porcentaje de pérdidas no puede ser menor de 5."),
                       kTituloPorcentaje, kIconoInformacion, kCajaPorcentaje);
      }
      if (z >= 100) {
        return rechazo(QStringLiteral("El porcentaje de pérdidas debe ser menor de 100."),
                       kTituloPorcentaje, kIconoInformacion, kCajaPorcentaje);
      }
      if (tuberia) {
        tuberia->Tipo = 1;
        tuberia->z = z;
      } else if (pared) {
        pared->Tipo = 1;
        pared->z = z;
      }
      return Respuesta{true, {}};
    }
    case kLongitudEquivalente: {
      const double leq = leer(kCajaLongitud);
      if (leq < 0) {
        return rechazo(QStringLiteral("La longitud equivalente no es válida."), kTituloDatos,
                       kIconoError, kCajaLongitud);
      }
      // Only a pipe engine takes a length; soloPorcentaje_ keeps a wall engine out of this mode.
      if (tuberia) {
        tuberia->Tipo = 2;
        tuberia->Leq = leq;
        tuberia->Longitud = leer(kCajaLongTub);
      }
      return Respuesta{true, {}};
    }
    case kAccesorios: {
      std::array<double, 9> valores{};
      // All nine are read and checked before any is written, so a refusal leaves the engine as it
      // was; the focus goes to the first negative box.
      for (int i = 0; i < 9; ++i) {
        valores[i] = leer(CajasAccesorios()[i]);
        if (valores[i] < 0) {
          return rechazo(QStringLiteral("El número de accesorios indicado no es válido."),
                         kTituloDatos, kIconoError, CajasAccesorios()[i]);
        }
      }
      if (tuberia) {
        tuberia->Tipo = 3;
        const auto miembros = Cuentas(*tuberia);
        for (int i = 0; i < 9; ++i) *miembros[i] = valores[i];
        if (pedirLongitud_) tuberia->Longitud = leer(kCajaLongTub);
      }
      return Respuesta{true, {}};
    }
    default:
      // No mode chosen: the dialog closes and the engine keeps what it had.
      return Respuesta{true, {}};
  }
}
