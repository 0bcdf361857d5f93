// The A1 window driven as a user would, and its failing rows: the row's own
// checks (focus, labels kept) and a run-time error (" -- ").
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a1.h"
#include "pipes_steady/frm_calculo_a1.h"
#include "services/core/catalogo.h"
#include "services/core/numeros.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

// Each test slot drives one frmCalculoA1 window through the shared window fixture, reads labels as
// text and checks recorded message boxes through entorno.
class TstFrmCalculoA1 : public QObject, public PruebaVentana<frmCalculoA1> {
  Q_OBJECT

 private:
  // Fills the inputs that every test here shares: fluid at 200 ºC, ambient at 20 ºC and the
  // product "Lana de prueba". Situation and velocity are left as the window has them.
  void Rellenar(const QString& calibre, const QString& superficie) {
    Escribir(w, "txtCalibre", calibre);
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtTemperaturaS", superficie);
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }

 private slots:
  // QtTest runs init before each test slot and cleanup after it, so every test starts on a new
  // window with no recorded messages.
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    Rellenar("100", "40");
    // Index 1 is the outdoor situation. It is the case that takes a velocity, which is why the
    // expected input below has Exterior true and Velocidad 5.
    Pulsar(w, "optSituacion", 1);
    Escribir(w, "txtVelocidad", "5");
    // The preview speaks of the mean of the fluid and the required surface temperatures.
    QVERIFY(TextoDe(w, "lblLanda").contains("para una Tª media de 120,00ºC"));
    Pulsar(w, "cmdCalcular");

    // The expected input mirrors what was typed, and it takes A, B and the minimum thickness from
    // the catalogue product so it follows the same data as the window.
    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA1 e;
    e.Calibre = 100;
    e.Unidad = "mm";
    e.TemperaturaI = 200;
    e.TextoTemperaturaI = "200";
    e.TemperaturaA = 20;
    e.TemperaturaS = 40;
    e.Exterior = true;
    e.Velocidad = 5;
    e.Epsilon = 0.9;
    e.A = p.A;
    e.B = p.B;
    e.EspesorMinimo = p.EspesorMinimo;
    // Each row is computed on its own cleared engine, so nothing from row 1 leaks into row 2. The
    // results are formatted with the window's own formatters, so the texts must match exactly.
    for (bool fila2 : {false, true}) {
      CalculosTuberias clc;
      clc.Limpiar(false);
      const ResultadoEspesor r = CalcularEspesorA1(clc, e, fila2, nullptr);
      QVERIFY(r.Exito());
      QCOMPARE(TextoDe(w, fila2 ? "lblEspesor4" : "lblEspesor3"), TextoExactoA1(r.Exacto));
      QCOMPARE(TextoDe(w, fila2 ? "lblResultado2" : "lblResultado1"), TextoEstandarA1(r.Estandar));
    }
    // A calculation that succeeds shows no message box at all.
    QVERIFY(entorno->Mensajes.Grabados().empty());
  }

  void unaComprobacionPropiaMueveElFoco() {
    // 0 ºC lies between an ambient of -10 ºC and the fluid, yet reads as no temperature.
    Rellenar("100", "30");
    Escribir(w, "txtTemperaturaA", "-10");
    Escribir(w, "txtTemperaturaS", "0");
    // Queues the answer for the message box the check raises, so the modal box does not stop the
    // test.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("Debe indicar una temperatura superficial válida."));
    QCOMPARE(m->Titulo, QString("Datos no válidos"));
    QCOMPARE(TextoDe(w, "txtTemperaturaS"), QString("0"));  // not emptied
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtTemperaturaS"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 "));  // labels kept
  }

  void unaFilaQueFallaMuestraGuionesYElMensaje() {
    // With calibre 0, both rows fail. The error text names error 11, and all four result labels
    // fall back to " -- ".
    Rellenar("0", "40");  // a pipe of no diameter divides by zero
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("Error durante el cálculo.   \rNúmero de error: 11\rDescripción: "
                     "División por cero"));
    for (const char* l : {"lblEspesor3", "lblResultado1", "lblEspesor4", "lblResultado2"})
      QCOMPARE(TextoDe(w, l), QString(" -- "));
  }

  void imprimirConCambiosCalculaLasDosFilasAntes() {
    Rellenar("100", "40");
    // Printing with unsaved changes first calculates both rows. Impresiones counts the prints
    // actually made.
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 1);
    QVERIFY(TextoDe(w, "lblResultado2").endsWith(" mm "));

    Escribir(w, "txtTemperaturaA", "-10");
    Escribir(w, "txtTemperaturaS", "0");  // the row's own check refuses it
    entorno->Mensajes.Responder(kRespuestaAceptar);
    w->Imprimir();
    // The count stays at 1 because the refused surface temperature stops the calculation, and with
    // it the print.
    QCOMPARE(entorno->Impresiones, 1);
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("Debe indicar una temperatura superficial válida."));
  }

  // Switching back to interior (index 0) empties the velocity box and makes it read-only.
  void elInteriorVaciaLaVelocidad() {
    Pulsar(w, "optSituacion", 1);
    Escribir(w, "txtVelocidad", "7");
    Pulsar(w, "optSituacion", 0);
    QCOMPARE(TextoDe(w, "txtVelocidad"), QString());
    QVERIFY(qobject_cast<QLineEdit*>(BuscarControl(w, "txtVelocidad"))->isReadOnly());
  }
};

// Expands into the main function that runs every private slot of the class.
QTEST_MAIN(TstFrmCalculoA1)
#include "tst_frm_calculo_a1.moc"
