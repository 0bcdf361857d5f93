/*
 * Keeps a registry keyed by upper-cased calculation code, each entry holding a factory and a
 * guarded pointer to the one live window it made; VentanaDeCalculo builds windows on demand and
 * passes each new one to the installed creation hook.
 */
#include "services/ui/ventana_calculo.h"

#include <map>

#include "services/ui/ventanas.h"

bool VentanaCalculo::CerrarSinPreguntar() {
  // The flag is raised only while close() runs, so the window's close handling can tell this
  // agreed close apart, and it is lowered whatever close() returned.
  cierreConfirmado_ = true;
  const bool cerrada = VentanaExterior(this)->close();
  cierreConfirmado_ = false;
  return cerrada;
}

namespace {

struct Tipo {
  FabricaVentanaCalculo fabrica;
  QPointer<VentanaCalculo> instancia;
};

std::map<QString, Tipo>& Tipos() {
  static std::map<QString, Tipo> tipos;
  return tipos;
}

std::function<void(VentanaCalculo*)>& AlCrear() {
  static std::function<void(VentanaCalculo*)> f;
  return f;
}

}  // namespace

void RegistrarTipoVentana(const QString& codigo, FabricaVentanaCalculo fabrica) {
  Tipos()[codigo.toUpper()] = Tipo{std::move(fabrica), nullptr};
}

QStringList TiposVentanaRegistrados() {
  QStringList l;
  for (const auto& [codigo, tipo] : Tipos()) l << codigo;
  return l;
}

VentanaCalculo* VentanaDeCalculo(const QString& codigo) {
  auto it = Tipos().find(codigo.toUpper());
  if (it == Tipos().end() || !it->second.fabrica) return nullptr;
  // The QPointer reads null once the window is destroyed, so the next request builds a fresh one.
  if (!it->second.instancia) {
    it->second.instancia = it->second.fabrica();
    if (it->second.instancia && AlCrear()) AlCrear()(it->second.instancia);
  }
  return it->second.instancia;
}

void EstablecerAlCrearVentana(std::function<void(VentanaCalculo*)> alCrear) {
  AlCrear() = std::move(alCrear);
}
