// The A2 window driven as a user would: inputs typed, a product chosen,
// "&Calcular" pressed, the result labels read; a failing row; the user's
// accessory losses through the losses dialog; opening a saved calculation.
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "services/core/catalogo.h"
#include "services/core/numeros.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

namespace {

// What the window should show for a row, worked out on an engine of its own.
ResultadoEspesor Esperado(double perdidas, bool fila2, std::int16_t tipo = -1, double z = 0) {
  EntradaA2 e;
  e.Calibre = 100;
  e.Unidad = "mm";
  e.Epsilon = 0.9;
  e.TemperaturaI = 200;
  e.TemperaturaA = 20;
  e.Perdidas = perdidas;
  e.Incluyen = tipo > 0;
  const Producto& p = Productos.Item("Lana de prueba");
  e.A = p.A;
  e.B = p.B;
  e.EspesorMinimo = p.EspesorMinimo;
  CalculosTuberias clc;
  clc.Limpiar(true);
  clc.Tipo = tipo;
  clc.z = z;
  return CalcularEspesorA2(clc, e, fila2, nullptr);
}

}  // namespace

class TstFrmCalculoA2 : public QObject, public PruebaVentana<frmCalculoA2> {
  Q_OBJECT

 private:
  void Rellenar(const QString& perdidas) {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtPerdidas", perdidas);
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    // Typed through the keystroke filter: "." becomes the decimal separator.
    auto* calibre = qobject_cast<QLineEdit*>(BuscarControl(w, "txtCalibre"));
    QTest::keyClicks(calibre, "100.0");
    QCOMPARE(calibre->text(), QString("100,0"));
    QVERIFY(w->Cambios());
    Rellenar("60");
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));

    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const ResultadoEspesor r1 = Esperado(60, false);
    const ResultadoEspesor r2 = Esperado(60, true);
    QVERIFY(r1.Exacto > 30 && r2.Exacto > r1.Exacto);
    QCOMPARE(TextoDe(w, "lblEspesor3"), TextoExactoA2(r1.Exacto));
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoEstandarA2(r1.Estandar));
    QCOMPARE(TextoDe(w, "lblEspesor4"), TextoExactoA2(r2.Exacto));
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoEstandarA2(r2.Estandar));
    // The conductivity label shows row 2's conductivity before the allowance.
    QVERIFY(TextoDe(w, "lblLanda").endsWith(" ºC en la superficie exterior"));
    QVERIFY(entorno->Mensajes.Grabados().empty());
  }

  void unaFilaQueFallaMuestraGuionesYElMensaje() {
    Rellenar("0");  // no thickness loses nothing
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("Solución no encontrada. Por favor revise los datos de entrada"));
    for (const char* l : {"lblEspesor3", "lblResultado1", "lblEspesor4", "lblResultado2"})
      QCOMPARE(TextoDe(w, l), QString(" -- "));
  }

  void diametroMenorDeUnaPulgada() {
    Rellenar("60");
    Escribir(w, "txtCalibre", "25,3");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("No se admiten diámetros menores de 1 '' (25.4 mm)"));
    QCOMPARE(m->Titulo, QString("Datos no válidos"));
    QCOMPARE(m->Icono, kIconoInformacion);
    // Neither painted nor emptied; the labels keep what "&Calcular" wrote.
    QCOMPARE(TextoDe(w, "txtCalibre"), QString("25,3"));
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtCalibre"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 mm "));
  }

  void perdidasDelUsuarioReducenLoRequerido() {
    Rellenar("60");
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(!soloPorcentaje);
      QVERIFY(pedirLongitud);
      CalculosTuberias* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 1;
      clc->z = 25;
    };
    Pulsar(w, "optIncluyen", 0);  // "Sí" opens the dialog at once
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    QCOMPARE(entorno->DialogosPerdidas, 1);
    QVERIFY(BuscarControl(w, "cmdPerdidas")->isVisibleTo(w));
    Pulsar(w, "cmdCalcular");
    QCOMPARE(TextoDe(w, "lblEspesor3"), TextoExactoA2(Esperado(60, false, 1, 25).Exacto));
    QCOMPARE(w->Clc().Ql, 45.0);

    // "&Cerrar" forgets the losses; the title bar's close keeps them.
    w->Cerrar();
    QCOMPARE(w->Clc().Tipo, std::int16_t(-1));
  }

  void abrirUnCalculoGuardado() {
    Rellenar("60");
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool, bool) {
      CalculosTuberias* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 1;
      clc->z = 25;
    };
    Pulsar(w, "optIncluyen", 0);
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    QVERIFY(archivo.endsWith("A2_Prueba.norvik"));
    QVERIFY(BuscarControl(w, "cmdEliminar")->isEnabled());

    // A new calculation, with the losses gone from the engine, then the file again.
    w->Nuevo();
    w->Clc().Limpiar(true);
    QCOMPARE(TextoDe(w, "txtPerdidas"), QString());
    entorno->ArchivoAlAbrir = archivo;
    const int dialogos = entorno->DialogosPerdidas;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->DialogosPerdidas, dialogos);  // restoring "Sí" opens no dialog
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
    QCOMPARE(TextoDe(w, "lblEspesor3"), TextoExactoA2(Esperado(60, false, 1, 25).Exacto));
    QCOMPARE(TextoDe(w, "lblEspesor4"), TextoExactoA2(Esperado(60, true, 1, 25).Exacto));
    QVERIFY(!w->Cambios());
  }
};

QTEST_MAIN(TstFrmCalculoA2)
#include "tst_frm_calculo_a2.moc"
