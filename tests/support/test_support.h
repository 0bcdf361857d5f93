#pragma once
// Shared helpers for the GoogleTest executables.
#include <gtest/gtest.h>

#include "services/core/mensajes.h"

// Installs a recording message service for the lifetime of the object; a
// message that no test queued an answer for fails the running test.
class MensajesDePrueba : public MensajesGrabados {
 public:
  MensajesDePrueba() : anterior_(InstalarServicioMensajes(this)) {
    AlInesperado = [](const MensajeGrabado& m) {
      ADD_FAILURE() << "unexpected message: \"" << m.Texto.toStdString() << "\" ("
                    << m.Titulo.toStdString() << ")";
    };
  }
  ~MensajesDePrueba() override { InstalarServicioMensajes(anterior_); }

 private:
  ServicioMensajes* anterior_;
};
