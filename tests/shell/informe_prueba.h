#pragma once
// Helpers shared by the tests of the losses dialog, the print options and the report.
#include <QDebug>

#include "services/core/mensajes.h"
#include "services/core/numeros.h"

// Decimal comma and grouping point while the object lives.
class RegionalComa {
 public:
  RegionalComa() : anterior_(EstablecerRegional({QLatin1Char(','), QLatin1Char('.')})) {}
  ~RegionalComa() { EstablecerRegional(anterior_); }

 private:
  ConfiguracionRegional anterior_;
};

// The recording message service for QtTest cases: a message that no test
// queued an answer for is remembered, for the test's cleanup to fail on.
class MensajesQtTest : public MensajesGrabados {
 public:
  MensajesQtTest() {
    AlInesperado = [this](const MensajeGrabado& m) {
      qWarning() << "unexpected message:" << m.Texto;
      inesperado_ = true;
    };
  }
  void Instalar() { anterior_ = InstalarServicioMensajes(this); }
  void Quitar() { InstalarServicioMensajes(anterior_); }
  void Reiniciar() {
    Limpiar();
    inesperado_ = false;
  }
  bool Inesperado() const { return inesperado_; }

 private:
  ServicioMensajes* anterior_ = nullptr;
  bool inesperado_ = false;
};
