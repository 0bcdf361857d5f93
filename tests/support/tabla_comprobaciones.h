#pragma once
// What the tests of the windows' check tables share: a case is a change made
// to inputs that pass every check, and the failure it must report (the last
// failing check, with its control and icon), or none.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "services/core/numeros.h"
#include "shell/comprobaciones.h"

using CambioCampos = std::function<void(CamposFormulario&)>;

struct CasoTabla {
  const char* nombre;
  const TablaComprobaciones& (*tabla)();
  CambioCampos cambiar;
  bool admitirBlancos;
  QString mensaje;  // empty: valid
  QString control;
  int icono;
};

inline CambioCampos Texto(const char* control, const char* valor) {
  return [=](CamposFormulario& c) { c.Textos[control] = valor; };
}

// Several changes made in order.
inline CambioCampos Y(std::initializer_list<CambioCampos> cambios) {
  std::vector<CambioCampos> todos(cambios);
  return [todos](CamposFormulario& c) {
    for (const CambioCampos& f : todos) f(c);
  };
}
template <class... F>
CambioCampos Y(F... cambios) {
  return Y({CambioCampos(std::move(cambios))...});
}

// Runs the table on the valid inputs changed as the case says, with "," as the
// decimal separator, and checks what it reports; the result for further checks.
inline ResultadoComprobacion ProbarTabla(const TablaComprobaciones& tabla, CamposFormulario campos,
                                         const CambioCampos& cambiar, bool admitirBlancos,
                                         const QString& mensaje, const QString& control,
                                         int icono, const char* nombre) {
  const ConfiguracionRegional anterior = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
  if (cambiar) cambiar(campos);
  const ResultadoComprobacion r = Comprobar(tabla, campos, admitirBlancos);
  EstablecerRegional(anterior);
  if (mensaje.isEmpty()) {
    EXPECT_TRUE(r.Valido) << nombre << ": " << r.Mensaje.toStdString();
  } else {
    EXPECT_FALSE(r.Valido) << nombre;
    EXPECT_EQ(r.Mensaje, mensaje) << nombre;
    EXPECT_EQ(r.Control, control) << nombre;
    EXPECT_EQ(r.Icono, icono) << nombre;
  }
  return r;
}

inline ResultadoComprobacion ProbarTabla(const CasoTabla& caso, CamposFormulario validos) {
  return ProbarTabla(caso.tabla(), std::move(validos), caso.cambiar, caso.admitirBlancos,
                     caso.mensaje, caso.control, caso.icono, caso.nombre);
}
