// The B1 window driven as a user would: the common inputs of the equipment
// frame, the checks with their icons, a row that fails, and a thickness that
// needs no insulation.
#include <QtTest>

#include "equipment_steady/calculo_b1.h"
#include "equipment_steady/frm_calculo_b1.h"
#include "services/core/catalogo.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

// PruebaVentana supplies the open frmCalculoB1 as w and the recording environment as entorno, and
// AbrirPrueba and CerrarPrueba open and close them around each test.
class TstFrmCalculoB1 : public QObject, public PruebaVentana<frmCalculoB1> {
  Q_OBJECT

 private:
  // Values every check accepts, with the surface at 50 ºC between the air at 20 ºC and the fluid
  // at 200 ºC.
  void Rellenar() {
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtTemperaturaSE", "50");
    Escribir(w, "txtAltura", "2");
  }

  // qobject_cast yields null if the control is not a QLineEdit, so callers must only name line
  // edits.
  QLineEdit* Caja(const char* nombre) { return qobject_cast<QLineEdit*>(BuscarControl(w, nombre)); }

 private slots:
  void init() {
    // The catalogue is written before the window opens, so its product list holds the three test
    // products, with "Lana de prueba" selected first.
    AbrirPrueba([] { CatalogoEquipos(); });
  }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    // As loaded: hi neglected (a hidden 0), the sides out of reach, the wind greyed.
    QCOMPARE(
        w->findChild<Marco*>("Marco1")->Caption(),
        QString("EQUIPOS  -  Espesor de aislamiento para obtener una temperatura superficial"));
    QCOMPARE(TextoDe(w, "txtHi"), QString("0"));
    QVERIFY(Caja("txtHi")->isReadOnly());
    QVERIFY(Caja("txtLado1")->isReadOnly());
    QVERIFY(!Caja("txtAltura")->isReadOnly());
    QVERIFY(!BuscarControl(w, "txtVelocidad")->isEnabled());
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    // Merely loading the window does not count as a change.
    QVERIFY(!w->Cambios());

    Rellenar();
    Elegir(w, "cboRev", "Aluminio pulido");
    QVERIFY(TextoDe(w, "lblLanda").contains("para 50,0 ºC en la superficie exterior"));
    // Option 1 is outdoors, the only situation in which the wind box can be used.
    Pulsar(w, "optSituacion", 1);
    QVERIFY(BuscarControl(w, "txtVelocidad")->isEnabled());
    Escribir(w, "txtVelocidad", "1");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // No message was recorded, so no check rejected the inputs.
    QVERIFY(entorno->Mensajes.Grabados().empty());

    // The expected rows are computed apart from the window from the same inputs: "Aluminio pulido"
    // brings an emissivity of 0.05 instead of 0.9, and the wall is outdoors with a wind of 1.
    auto e = ParedDePrueba<EntradaB1>(200);
    e.TemperaturaSE = 50;
    e.Exterior = true;
    e.Velocidad = 1;
    e.Epsilon = 0.05;
    for (int fila : {0, 1}) {
      // A fresh engine for each row, so nothing left by row 0 feeds row 1; only the third argument
      // differs between the rows.
      CalculosEquipos clc;
      clc.Limpiar(false);
      const ResultadoEspesorEquipo r = CalcularEspesorB1(clc, e, fila == 1, nullptr);
      QVERIFY(r.Exito());
      QCOMPARE(TextoDe(w, fila ? "lblResultado2" : "lblResultado1"),
               TextoEspesorEquipo(r.Espesor.Redondeado));
    }

    // "&Nuevo cálculo": "Suponer hi =" with 2000, "Vertical", "El interior".
    w->Nuevo();
    // A new calculation assumes hi = 2000 and makes the box editable again.
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));
    QVERIFY(!Caja("txtHi")->isReadOnly());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QVERIFY(!BuscarControl(w, "txtVelocidad")->isEnabled());
  }

  void horizontalPideLosLados() {
    Rellenar();
    Pulsar(w, "optOrientacion", 1);
    QVERIFY(Caja("txtAltura")->isReadOnly());
    QVERIFY(!Caja("txtLado1")->isReadOnly());
    // The height box is only made read-only; its value is kept.
    QCOMPARE(TextoDe(w, "txtAltura"), QString("2"));  // kept, hidden
    Escribir(w, "txtLado2", "5");
    // Queues the answer for the next message box, so the rejection below does not block the test.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("Debe indicar el lado 1."));
    QCOMPARE(m->Titulo, QString("Aviso al usuario"));
    QCOMPARE(m->Icono, kIconoInformacion);
    QVERIFY(!w->Calculado());
    // The rows keep what they showed before, because the refused calculation clears nothing.
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 "));  // earlier results stay

    Escribir(w, "txtLado1", "3");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // The engine's height comes from the sides typed, not from the 2 kept in the hidden box.
    QCOMPARE(w->Clc().Altura, 5.0);

    // Leaving a box with an out-of-range value reports it with the error icon and empties it.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    // Typing here also leaves the box, which runs that box's own check at once.
    Escribir(w, "txtLado2", "26");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Los lados no pueden superar los 25 m."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
    QCOMPARE(TextoDe(w, "txtLado2"), QString());
  }

  void unProductoQueFaltaVaciaLasFilas() {
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // The product is still chosen in the window but is gone from the catalogue, so the next
    // calculation cannot find it.
    CatalogoEquipos({"Lana de prueba"});  // the table changed on disk meanwhile
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    // A single error message is shown, and both rows are emptied rather than left showing stale
    // results.
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QVERIFY(entorno->Mensajes.Ultimo()->Texto.startsWith("Error durante el cálculo."));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QCOMPARE(TextoDe(w, "lblResultado2"), QString());
  }

  void sinAislamientoMuestraCeroYAvisaEnCadaCalculo() {
    Rellenar();
    // A surface only 1 ºC under the 200 ºC fluid, with hi 10 in place of hi neglected, needs no
    // insulation, so the helper expects 0 mm in both rows on each press.
    Escribir(w, "txtTemperaturaSE", "199");
    Pulsar(w, "optHi", 0);
    Escribir(w, "txtHi", "10");
    AvisaSinAislamientoEnCadaCalculo(*entorno, w);
  }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstFrmCalculoB1)
#include "tst_frm_calculo_b1.moc"
