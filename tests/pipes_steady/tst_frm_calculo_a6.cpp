// The A6 window driven as a user would: its titles and opening state, the
// rows and the user's row by the losses option, boxes left without checks,
// and "&Abrir" calculating as "&Calcular" does, checks included.
#include <QAbstractButton>
#include <QtTest>

#include "engine/motor_comun.h"
#include "pipes_steady/calculo_a6.h"
#include "pipes_steady/frm_calculo_a6.h"
#include "services/core/catalogo.h"
#include "services/core/formato.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoA6 : public QObject, public PruebaVentana<frmCalculoA6> {
  Q_OBJECT

 private:
  void Rellenar() {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtTemperaturaI", "90");
    Escribir(w, "txtTemperaturaA", "10");
    Escribir(w, "txtLongitud", "200");
    Escribir(w, "txtEspesor", "30");
    Escribir(w, "txtCaudal", "800");
    Escribir(w, "txtCalor", "4,18");
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void titulosYEstadoAlAbrir() {
    QCOMPARE(LblCalculo(1),
             QString("TUBERÍAS  -  Cambio de temperatura a lo largo de una tubería aislada con un "
                     "espesor dado"));
    QCOMPARE(w->findChild<Marco*>("Marco1")->Caption(),
             QString("TUBERÍAS - Cambio de temperatura a lo largo de una tubería aislada"));
    QCOMPARE(CapituloNorma, QString("tuberias\\A6.pdf"));
    QCOMPARE(TextoDe(w, "txtHi"), QString("0"));
    QVERIFY(qobject_cast<QLineEdit*>(BuscarControl(w, "txtHi"))->isReadOnly());
  }

  void calculaComoUnUsuario() {
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());  // the inner coefficient is not reported

    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA6 e;
    e.Calibre = 100;
    e.Unidad = "mm";
    e.TemperaturaI = 90;
    e.TemperaturaA = 10;
    e.Longitud = 200;
    e.Espesor = 30;
    e.Caudal = 800;
    e.Calor = 4.18;
    e.Epsilon = 0.9;
    e.A = p.A;
    e.B = p.B;
    CalculosTuberias clc;
    clc.Limpiar(true);
    for (int fila = 0; fila < 2; ++fila) {
      const ResultadoCambio r = CalcularCambioTemperaturaA6(clc, e, fila, nullptr);
      QVERIFY(r.Exito());
      QVERIFY(r.Cambio > 0 && r.Cambio < 80);
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(fila + 1)), TextoCambioA6(r.Cambio));
    }
    QCOMPARE(TextoDe(w, "lblResultado3"), QString("0 ºC "));  // "No": no change of the user's
    // The last row run, the maker's, takes the outer surface at the ambient
    // temperature with its raised conductivity there.
    const double landa =
        Conductividad::ConAjuste(Conductividad::Ley(p.A, p.B, (10 + 90) / 2.0 + 273.15), 90);
    QCOMPARE(TextoDe(w, "lblLanda"),
             QStringLiteral(" = ") + Formato(landa, QStringLiteral("#0.##0")) +
                 QStringLiteral(" W/(m·K) para 10,00 ºC en la superficie exterior"));
  }

  // Leaving a box checks nothing here; "&Calcular" does.
  void alSalirDeUnaCajaNoSeComprueba() {
    Rellenar();
    Escribir(w, "txtCalor", "12");
    QVERIFY(entorno->Mensajes.Grabados().empty());
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("El calor específico indicado no es válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
    QCOMPARE(TextoDe(w, "txtCalor"), QString());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 "));  // the engine was not even reset
  }

  // "Sí" without losses: no value in the user's row. "No" keeps the losses
  // defined and shows no change in the row.
  void filaDelUsuario() {
    Rellenar();
    Pulsar(w, "optIncluyen", 0);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString(" -- "));

    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(!soloPorcentaje);
      QVERIFY(!pedirLongitud);
      auto* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 2;
      clc->Leq = 20;
    };
    Pulsar(w, "cmdPerdidas");
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const QString fila2 = TextoDe(w, "lblResultado2");
    QVERIFY(TextoDe(w, "lblResultado3").endsWith(" ºC "));
    QVERIFY(TextoDe(w, "lblResultado3") != fila2);
    // The pipe length is the window's own.
    QCOMPARE(w->Clc().Longitud, 200.0);

    Pulsar(w, "optIncluyen", 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString("0 ºC "));
    QCOMPARE(w->Clc().Tipo, std::int16_t(2));
    QCOMPARE(w->Clc().Leq, 20.0);

    // The user's losses per metre of a pipe without length mean nothing.
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    Escribir(w, "txtLongitud", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La longitud de la tubería no es válida."));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0,00 ºC "));  // no length, no change
  }

  // The inputs whose surface iteration cycles for ever in A4 settle here too.
  void elCasoQueCiclaSeResuelve() {
    Rellenar();
    Escribir(w, "txtCalibre", "273");
    Escribir(w, "txtEspesor", "10");
    Escribir(w, "txtTemperaturaA", "-20");
    Elegir(w, "cboRev", "Aluminio pulido");
    Pulsar(w, "optOrientacion", 1);
    Escribir(w, "txtTemperaturaI", "600");
    Elegir(w, "cboAislamiento", "Silicato");
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Silicato"));
    // Typed, and "&Calcular" pressed at once: no product is recommended at 700 ºC.
    qobject_cast<QLineEdit*>(BuscarControl(w, "txtTemperaturaI"))->setText("700");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(TextoDe(w, "lblResultado1").endsWith(" ºC "));
  }

  // "&Abrir" calculates as "&Calcular" does: a file saved with the mass flow
  // blank opens with it blank and is refused by the checks rather than computed.
  void abrirCalculaConLasComprobaciones() {
    Rellenar();
    Escribir(w, "txtCaudal", "");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    w->Guardar();
    const QString archivo = w->sArchivo();
    w->Nuevo();
    entorno->ArchivoAlAbrir = archivo;
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar el flujo másico."));
    QVERIFY(!w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QVERIFY(BuscarControl(w, "cmdEliminar")->isEnabled());

    Escribir(w, "txtCaudal", "800");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void cerrarOlvidaLasPerdidas() {
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool, bool) {
      std::get<CalculosTuberias*>(m)->Tipo = 1;
    };
    Pulsar(w, "optIncluyen", 0);
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
    Pulsar(w, "cmdCerrar");
    QCOMPARE(w->Clc().Tipo, std::int16_t(-1));
  }
};

QTEST_MAIN(TstFrmCalculoA6)
#include "tst_frm_calculo_a6.moc"
