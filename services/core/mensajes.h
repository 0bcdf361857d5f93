#pragma once
// Every message the program shows goes through one service. The real modal
// dialog implements it; tests install a recording one. Module routines keep
// the names callers know them by (modNorvik::MostrarMensaje, ...).
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Button sets (pTipo).
constexpr int kBotonesSiNo = 1;
constexpr int kBotonesAceptarCancelar = 2;
constexpr int kBotonAceptar = 3;
// Icons (pIcono).
constexpr int kIconoNinguno = 0;
constexpr int kIconoInformacion = 1;
constexpr int kIconoPregunta = 2;
constexpr int kIconoError = 3;
// Replies.
constexpr int kRespuestaSi = 1;
constexpr int kRespuestaNo = 2;
constexpr int kRespuestaAceptar = 3;
constexpr int kRespuestaCancelar = 4;

// The reply that confirms nothing for a button set: "&No", "&Cancelar" or "&Aceptar".
int RespuestaSegura(int pTipo);

class ServicioMensajes {
 public:
  virtual ~ServicioMensajes() = default;
  virtual int Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) = 0;
};

// Installs a service and returns the one it replaces (nullptr restores the default,
// which writes the message to standard error and answers safely).
ServicioMensajes* InstalarServicioMensajes(ServicioMensajes* servicio);
ServicioMensajes& ServicioMensajesActual();

struct MensajeGrabado {
  QString Texto;
  int Tipo = 0;
  QString Titulo;
  int Icono = 0;
  int Respuesta = 0;
};

// Records each message and answers from a queue. A message with no queued
// answer is reported through AlInesperado and answered safely.
class MensajesGrabados : public ServicioMensajes {
 public:
  int Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) override;

  void Responder(int respuesta) { respuestas_.push_back(respuesta); }
  const std::vector<MensajeGrabado>& Grabados() const { return grabados_; }
  const MensajeGrabado* Ultimo() const { return grabados_.empty() ? nullptr : &grabados_.back(); }
  void Limpiar() {
    grabados_.clear();
    respuestas_.clear();
  }

  std::function<void(const MensajeGrabado&)> AlInesperado;

 private:
  std::vector<MensajeGrabado> grabados_;
  std::deque<int> respuestas_;
};

namespace modNorvik {
int MostrarMensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono);
// Button set 3, title "¡ERROR!", error icon.
int MostrarError(const QString& pTexto);
}  // namespace modNorvik
