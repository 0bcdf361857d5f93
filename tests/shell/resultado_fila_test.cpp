/*
 * Checks the message shown for each kind of row failure, recording the messages and answering each
 * with Aceptar.
 */
#include "shell/resultado_fila.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

TEST(MostrarFalloFila, CadaFalloConSuMensaje) {
  MensajesDePrueba mensajes;
  // One answer is queued for each of the three failures expected to show a message.
  mensajes.Responder(kRespuestaAceptar);
  mensajes.Responder(kRespuestaAceptar);
  mensajes.Responder(kRespuestaAceptar);
  MostrarFalloFila(ResultadoFila::DeError(ErrorEjecucion::DivisionPorCero()));
  MostrarFalloFila(ResultadoFila::De(FalloFila::SinSolucion));
  MostrarFalloFila(ResultadoFila::DatosNoValidos("Algo", "txtCalibre"));
  MostrarFalloFila(ResultadoFila::De(FalloFila::Motor));  // the engine has said it already
  // Four failures are shown but only three messages are expected, so a message from the Motor
  // failure would fail this count.
  ASSERT_EQ(mensajes.Grabados().size(), 3u);
  const auto& g = mensajes.Grabados();
  EXPECT_EQ(g[0].Texto, QString("Error durante el cálculo.   \rNúmero de error: 11\r"
                                "Descripción: División por cero"));
  EXPECT_EQ(g[0].Titulo, "¡ERROR!");
  EXPECT_EQ(g[0].Icono, kIconoError);
  EXPECT_EQ(g[1].Texto, "Solución no encontrada. Por favor revise los datos de entrada");
  EXPECT_EQ(g[1].Tipo, kBotonAceptar);
  EXPECT_EQ(g[2].Titulo, "Datos no válidos");
  EXPECT_EQ(g[2].Icono, kIconoInformacion);
}

}  // namespace
