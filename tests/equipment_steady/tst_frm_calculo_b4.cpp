// The B4 window driven as a user would: three rows with the user's losses, a
// fluid at the ambient temperature, the thickness bounds and a percentage
// from a file that the row cannot use.
#include <QtTest>

#include "equipment_steady/calculo_b4.h"
#include "equipment_steady/frm_calculo_b4.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

// Each test slot runs between init, which opens a fresh window on the equipment catalogue, and
// cleanup, which closes it, so no window state carries over from one slot to the next.
class TstFrmCalculoB4 : public QObject, public PruebaVentana<frmCalculoB4> {
  Q_OBJECT

 private:
  // The losses dialog hands back this value, so with 25 the third row should show the second row's
  // flow times 1.25.
  double porcentaje = 25;

  void Rellenar(const QString& ti) {
    Escribir(w, "txtTemperaturaI", ti);
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtEspesor", "50");
    Escribir(w, "txtAltura", "2");
  }

  // Works out the expected flow straight through CalcularPerdidasB4 on a fresh CalculosEquipos,
  // apart from the window, with the same 50 thickness that Rellenar types.
  double Flujo(bool conAjuste) {
    auto e = ParedDePrueba<EntradaB4>(200);
    e.Espesor = 50;
    CalculosEquipos clc;
    clc.Limpiar(false);
    return CalcularPerdidasB4(clc, e, conAjuste, nullptr).Flujo;
  }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
    PorcentajeDelDialogo(*entorno, &porcentaje);
  }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    Rellenar("200");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoFlujoEquipo(Flujo(false)));
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoFlujoEquipo(Flujo(true)));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());  // "No": not requested

    // Choosing "Sí" opens the losses dialog once, which gives the window the 25 percent.
    Pulsar(w, "optIncluyen", 0);
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoFlujoEquipo(Flujo(true) * 1.25));

    // "Suponer hi =" puts 2000 back and loses a little less.
    Pulsar(w, "optHi", 0);
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Clc().Hi == 2000);

    // Printing after an edit recalculates first, then prints.
    Escribir(w, "txtEspesor", "80");
    // The thickness is typed as 80 and read back as 0.08, so the calculation holds it divided by
    // 1000.
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Impresiones, 1);
    QCOMPARE(w->Clc().Espesor(), 0.08);
  }

  void fluidoALaTemperaturaAmbienteNoPierde() {
    Rellenar("20");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 W/m²"));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString("0 W/m²"));
  }

  // 10000 is accepted and 10001, one past it, is refused with an error, an emptied box and no
  // calculation.
  void espesorHastaDiezMil() {
    Rellenar("200");
    Escribir(w, "txtEspesor", "10000");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    qobject_cast<QLineEdit*>(BuscarControl(w, "txtEspesor"))->setText("10001");
    // The answer to the error message is queued before the click that raises it.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(TextoDe(w, "txtEspesor"), QString());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El espesor indicado no es válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
  }

  void unPorcentajeNoValidoDeUnArchivo() {
    Rellenar("200");
    // The dialog gives 150, so the saved file carries a percentage the third row cannot use.
    porcentaje = 150;
    Pulsar(w, "optIncluyen", 0);
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    // Both the window and its calculation are cleared, so the values checked after opening can
    // only come from the file.
    w->Nuevo();
    w->Clc().Limpiar(true);
    entorno->ArchivoAlAbrir = archivo;
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdAbrir");
    // The 150 is kept as read: the first row still shows its flow, the third stays empty and the
    // window is not marked calculated.
    QCOMPARE(w->Clc().z, 150.0);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoFlujoEquipo(Flujo(false)));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    QVERIFY(!w->Calculado());
  }
};

QTEST_MAIN(TstFrmCalculoB4)
#include "tst_frm_calculo_b4.moc"
