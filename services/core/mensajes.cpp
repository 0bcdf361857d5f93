/*
 * Sends each message to the installed service, or to a console fallback while none is installed.
 * The fallback always answers with RespuestaSegura, and so does MensajesGrabados once its queue of
 * answers is empty. The modNorvik routines only forward to ServicioMensajesActual.
 */
#include "services/core/mensajes.h"

#include <cstdio>

namespace {

class MensajesPorConsola : public ServicioMensajes {
 public:
  // The icon is ignored; the title is printed in brackets before the text.
  int Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int) override {
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(pTitulo), qUtf8Printable(pTexto));
    return RespuestaSegura(pTipo);
  }
};

MensajesPorConsola g_porConsola;
ServicioMensajes* g_actual = nullptr;

}  // namespace

int RespuestaSegura(int pTipo) {
  switch (pTipo) {
    case kBotonesSiNo: return kRespuestaNo;
    case kBotonAceptar: return kRespuestaAceptar;
    // Button set 2 and any unknown set answer Cancelar.
    default: return kRespuestaCancelar;
  }
}

ServicioMensajes* InstalarServicioMensajes(ServicioMensajes* servicio) {
  ServicioMensajes* anterior = g_actual;
  g_actual = servicio;
  return anterior;
}

// The service is looked up on every call, so a newly installed one receives the next message.
ServicioMensajes& ServicioMensajesActual() { return g_actual ? *g_actual : g_porConsola; }

int MensajesGrabados::Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo,
                              int pIcono) {
  MensajeGrabado m{pTexto, pTipo, pTitulo, pIcono, 0};
  if (respuestas_.empty()) {
    m.Respuesta = RespuestaSegura(pTipo);
    grabados_.push_back(m);
    // The message is recorded before the callback runs, so the callback can already find it
    // through Ultimo().
    if (AlInesperado) AlInesperado(m);
  } else {
    m.Respuesta = respuestas_.front();
    respuestas_.pop_front();
    grabados_.push_back(m);
  }
  return m.Respuesta;
}

namespace modNorvik {

int MostrarMensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) {
  return ServicioMensajesActual().Mensaje(pTexto, pTipo, pTitulo, pIcono);
}

int MostrarError(const QString& pTexto) {
  return MostrarMensaje(pTexto, kBotonAceptar, QStringLiteral("¡ERROR!"), kIconoError);
}

}  // namespace modNorvik
