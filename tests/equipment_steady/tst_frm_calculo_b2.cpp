// The B2 window driven as a user would: the user's losses through the losses
// dialog, a wall that needs no insulation, equal temperatures, a flux of 0
// and a percentage it cannot use.
#include <QtTest>

#include "equipment_steady/calculo_b2.h"
#include "equipment_steady/frm_calculo_b2.h"
#include "services/core/catalogo.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoB2 : public QObject, public PruebaVentana<frmCalculoB2> {
  Q_OBJECT

 private:
  double porcentaje = 20;

  void Rellenar(const QString& perdidas) {
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtPerdidas", perdidas);
    Escribir(w, "txtAltura", "2");
  }

  // Recomputes a row with the engine alone. A failure gives "fallo", which no window text matches,
  // so the comparison fails visibly.
  QString Esperado(double perdidas, bool conAjuste) {
    auto e = ParedDePrueba<EntradaB2>(200);
    e.Perdidas = perdidas;
    CalculosEquipos clc;
    clc.Limpiar(false);
    const ResultadoEspesorB2 r = CalcularEspesorB2(clc, e, conAjuste, nullptr);
    return r.Exito() ? TextoEspesorEquipo(r.Espesor.Redondeado) : QString("fallo");
  }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
    // Installed after AbrirPrueba, so every losses dialog opened during the test answers with
    // porcentaje.
    PorcentajeDelDialogo(*entorno, &porcentaje);
  }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    QCOMPARE(w->findChild<Marco*>("Marco1")->Caption(),
             QString("EQUIPOS - Espesor para tener unas pérdidas determinadas"));
    Rellenar("100");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // The first row passes false and the second passes true as the engine's third argument.
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(100, false));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(100, true));
    QVERIFY(TextoDe(w, "lblLanda").contains("para 60,0 ºC"));

    // "Sí": the dialog opens at once and the wall is sized for 80 W/m² in both rows.
    Pulsar(w, "optIncluyen", 0);
    // Choosing "Sí" opens the dialog by itself, exactly once.
    QCOMPARE(entorno->DialogosPerdidas, 1);
    QVERIFY(BuscarControl(w, "cmdPerdidas")->isVisible());
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // 100 W/m² less 20 % gives 80, and now both rows use that figure with false as the third
    // argument.
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(80, false));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(80, false));
    QCOMPARE(w->Clc().z, 20.0);

    // A saved calculation brings its percentage back without opening the dialog.
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    w->Nuevo();
    // The engine is cleared, so the 20 checked next can only come from the file.
    w->Clc().Limpiar(true);
    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    // Still 1: opening the file restored the percentage without asking the dialog again.
    QCOMPARE(entorno->DialogosPerdidas, 1);
    QCOMPARE(w->Clc().z, 20.0);
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(80, false));
  }

  // More than the bare wall lets through.
  void sinAislamientoMuestraCeroYAvisaEnCadaCalculo() {
    // 5000 W/m² is more than the bare wall loses, so no thickness is needed.
    Rellenar("5000");
    AvisaSinAislamientoEnCadaCalculo(*entorno, w);
  }

  void temperaturasIgualesNoPidenAislamiento() {
    Rellenar("100");
    Escribir(w, "txtTemperaturaI", "20");
    Pulsar(w, "cmdCalcular");
    // With the fluid at the air's temperature, the losses box is set to 0 and both rows show 0 mm,
    // yet the window does not count as calculated.
    QCOMPARE(TextoDe(w, "txtPerdidas"), QString("0"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 mm "));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString("0 mm "));
    QVERIFY(!w->Calculado());
  }

  void perdidasCeroLasPide() {
    Rellenar("0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    // With 0 losses, the calculation asks for losses through accessories, under the title "Faltan
    // datos".
    QCOMPARE(m->Texto, QString("Debe indicar las pérdidas por accesorios."));
    QCOMPARE(m->Titulo, QString("Faltan datos"));
    QCOMPARE(m->Icono, kIconoInformacion);
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QCOMPARE(TextoDe(w, "lblResultado2"), QString());
    QVERIFY(!w->Calculado());
  }

  void unPorcentajeDeCienNoSeUsa() {
    Rellenar("100");
    // Removing 100 % of the 100 W/m² would leave nothing, so the calculation refuses the data and
    // empties both rows.
    porcentaje = 100;  // the dialog takes any whole percentage from 5 up
    Pulsar(w, "optIncluyen", 0);
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QCOMPARE(TextoDe(w, "lblResultado2"), QString());
    QVERIFY(!w->Calculado());
  }
};

// QTEST_MAIN supplies main for this test class, and the .moc include serves its Q_OBJECT
// declaration.
QTEST_MAIN(TstFrmCalculoB2)
#include "tst_frm_calculo_b2.moc"
