// The A7 window driven as a user would: the rows, the user's percentage row,
// an unreachable final temperature and a saved calculation opened again.
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a7.h"
#include "pipes_transient/frm_calculo_a7.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/pipes_transient/support_transitorio.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoA7 : public QObject, public PruebaVentana<frmCalculoA7> {
  Q_OBJECT

 private:
  void Rellenar() {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtLongitud", "500");
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaF", "70");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtCaudal", "1000");
    Escribir(w, "txtCalor", "4,18");
  }

  // The row as the plain calculation gives it for the inputs of Rellenar.
  ResultadoEspesorTransitorio Esperado(int fila, std::int16_t tipo = -1, double z = 0) {
    const Producto& p = Productos.Item(TextoDe(w, "cboAislamiento"));
    EntradaA7 e;
    e.Calibre = 100;
    e.Unidad = "mm";
    e.TemperaturaI = 80;
    e.TemperaturaF = 70;
    e.TemperaturaA = 20;
    e.Longitud = 500;
    e.Caudal = 1000;
    e.Calor = 4.18;
    e.A = p.A;
    e.B = p.B;
    CalculosTuberias clc;
    clc.Limpiar(true);
    clc.Tipo = tipo;
    clc.z = z;
    return CalcularEspesorA7(clc, e, fila, nullptr);
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    // The inner film is left out from the start: "&Calcular" does not ask for it.
    QCOMPARE(TextoDe(w, "txtHi"), QString("0"));
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());
    for (int fila = 1; fila <= 2; ++fila) {
      const ResultadoEspesorTransitorio r = Esperado(fila);
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila - 1)), TextoExactoA7(r.Exacto));
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila)), TextoEstandarA7(r.Estandar));
    }
    // "No": the user's row stays empty.
    QCOMPARE(TextoDe(w, "lblResultado5"), QString());
    QCOMPARE(TextoDe(w, "lblResultado6"), QString());
    // The closed form has no outer film: the surface is at the ambient temperature.
    const Producto& p = Productos.Item(TextoDe(w, "cboAislamiento"));
    QCOMPARE(TextoDe(w, "lblLanda"), prueba::LandaAlAmbiente(p.A, p.B, 20, 80));
    // Neither the wind, the situation, the orientation nor the cladding change it.
    const QString exacto = TextoDe(w, "lblResultado1");
    Pulsar(w, "optSituacion", 1);
    Escribir(w, "txtVelocidad", "10");
    Pulsar(w, "optOrientacion", 1);
    Elegir(w, "cboRev", "Aluminio pulido");
    Pulsar(w, "cmdCalcular");
    QCOMPARE(TextoDe(w, "lblResultado1"), exacto);
  }

  void laVistaPreviaTomaElAmbienteComoSuperficie() {
    // 60 ºC while the ambient reads 0 or nothing.
    QVERIFY(TextoDe(w, "lblLanda").contains(" para 60,0 ºC"));
    Escribir(w, "txtTemperaturaA", "15");
    Escribir(w, "txtTemperaturaI", "80");  // leaving it shows the preview again
    QVERIFY(TextoDe(w, "lblLanda").contains(" para 15,0 ºC"));
  }

  void laFilaDelUsuarioConSuPorcentaje() {
    Rellenar();
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(soloPorcentaje);
      QVERIFY(pedirLongitud);
      CalculosTuberias* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 1;
      clc->z = 10;
    };
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoExactoA7(Esperado(3, 1, 10).Exacto));
    QCOMPARE(TextoDe(w, "lblResultado6"), TextoEstandarA7(Esperado(3, 1, 10).Estandar));

    // Saved with its losses and opened again into a fresh engine.
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    w->Nuevo();
    w->Clc().Limpiar(true);
    QCOMPARE(TextoDe(w, "lblResultado5"), QString());
    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->DialogosPerdidas, 1);  // restoring "Sí" opens no dialog
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoExactoA7(Esperado(3, 1, 10).Exacto));
  }

  void unaTemperaturaFinalInalcanzableSeExplica() {
    Rellenar();
    Escribir(w, "txtTemperaturaF", "15");  // below the ambient
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoTemperaturaFinalFuera);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Aviso al usuario"));
    QCOMPARE(TextoDe(w, "txtTemperaturaF"), QString());
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtTemperaturaF"));
    // Nothing is printed after a failed recalculation.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Impresiones, 0);
  }

  void unCalculoQueFallaDejaGuiones() {
    Rellenar();
    Escribir(w, "txtCalor", "0");  // accepted by the checks, no heat capacity
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QVERIFY(entorno->Mensajes.Ultimo()->Texto.startsWith("Error durante el cálculo.   \r"));
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(i)), QString(" -- "));
  }
};

QTEST_MAIN(TstFrmCalculoA7)
#include "tst_frm_calculo_a7.moc"
