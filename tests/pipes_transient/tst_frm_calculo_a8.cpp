// The A8 window driven as a user would: no product at first, the
// "Tubería Llena" mass, both rows, the mass checks and a failing drop law.
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/frm_calculo_a8.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

// Each private slot is one Qt Test case; init and cleanup open and close a fresh window around
// every case through the PruebaVentana helpers, so no typed value or recorded message carries over
// from one case to the next.
class TstFrmCalculoA8 : public QObject, public PruebaVentana<frmCalculoA8> {
  Q_OBJECT

 private:
  // Fills every input the calculation needs, with comma decimals. cmdCalculaMasa is pressed after
  // the bore, unit, length and density, and the box it fills matches them: water in 10 m of a 4''
  // bore (101,6 mm) is π·0,0508²·10·1000 ≈ 81,07 kg, which this window shows as 81,1.
  void Rellenar(const QString& espesor, const QString& tiempo) {
    Escribir(w, "txtCalibre", "4");
    Elegir(w, "cboUnidad", "''");
    Escribir(w, "txtLongitud", "10");
    Escribir(w, "txtTiempo", tiempo);
    Escribir(w, "txtEspesor", espesor);
    Escribir(w, "txtDensidad", "1000");
    Escribir(w, "txtCalor", "4,18");
    Pulsar(w, "cmdCalculaMasa");
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaA", "20");
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  // A fresh window starts with no insulation, λ shown as "= 0" and a thickness of 0. After
  // filling, each result row must match the engine's own drop for the same inputs: row 1 with real
  // false, row 2 with real true.
  void calculaComoUnUsuario() {
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString());
    QCOMPARE(TextoDe(w, "lblLanda"), QString("= 0"));
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("0"));
    // The wind box is disabled indoors, enabled outdoors.
    QVERIFY(!BuscarControl(w, "txtVelocidad")->isEnabled());
    Pulsar(w, "optSituacion", 1);
    QVERIFY(BuscarControl(w, "txtVelocidad")->isEnabled());
    Pulsar(w, "optSituacion", 0);
    Rellenar("40", "10");
    QCOMPARE(TextoDe(w, "txtMasa"), QString("81,1"));
    QVERIFY(w->Cambios());
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());

    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA8 e;
    e.Calibre = 4;
    e.Unidad = "''";
    e.Espesor = 40;
    e.Longitud = 10;
    e.Tiempo = 10;
    // This is the mass as txtMasa shows it, 81,1, not the unrounded 81,07, because the window
    // calculates from the box's text.
    e.Masa = 81.1;
    e.Calor = 4.18;
    e.TemperaturaI = 80;
    e.TemperaturaA = 20;
    e.A = p.A;
    e.B = p.B;
    // A new engine for each row keeps the state of one run out of the other.
    for (bool real : {false, true}) {
      CalculosTuberias clc;
      const ResultadoCaidaA8 r = CalcularCaidaA8(clc, e, real, nullptr);
      QVERIFY(r.Exito());
      QCOMPARE(TextoDe(w, real ? "lblResultado2" : "lblResultado1"), TextoCaidaA8(r.Caida));
    }
  }

  // With no insulation and a time of 1800, the fluid ends at the ambient 20, so both rows show the
  // full drop: 80 − 20 = 60. The trailing space is part of the label text.
  void unaTuberiaDesnudaLargoTiempoLlegaAlAmbiente() {
    Rellenar("0", "1800");
    Pulsar(w, "cmdCalcular");
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("60 ºC "));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString("60 ºC "));
  }

  void laMasaSeCompruebaConLaTuberiaLlena() {
    Rellenar("40", "10");
    Escribir(w, "txtMasa", "81,2");
    // The answer is queued before the click because the message box appears during it.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("La masa indicada supera la capacidad de la tubería."));
    // A refused input empties the box at fault and sets the first result label back to "0 ".
    QCOMPARE(TextoDe(w, "txtMasa"), QString());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 "));
    // A diameter of 0 has no pipe to fill.
    Escribir(w, "txtCalibre", "0");
    Escribir(w, "txtMasa", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El diámetro indicado no es válido."));
  }

  void unaLeyQueFallaVaciaLosResultados() {
    Rellenar("40", "10");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    Escribir(w, "txtCalor", "0");  // accepted by the checks, no heat capacity
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    // A failure inside the engine blanks both result rows instead of writing "0 " as a refused
    // input does. Its message carries the error icon under the title "Error".
    QVERIFY(!w->Calculado());
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QCOMPARE(m->Titulo, QString("Error"));
    QCOMPARE(m->Icono, kIconoError);
    QVERIFY(m->Texto.startsWith("Error durante el cálculo: "));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    QCOMPARE(TextoDe(w, "lblResultado2"), QString());
  }

  void sinRevestimientoFaltanDatos() {
    Rellenar("40", "10");
    auto* rev = qobject_cast<QComboBox*>(BuscarControl(w, "cboRev"));
    // Index −1 leaves the cladding combo with nothing chosen.
    rev->setCurrentIndex(-1);
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar un revestimiento"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan datos"));
    // The window moves focus to the empty combo it complains about.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(rev));
  }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstFrmCalculoA8)
#include "tst_frm_calculo_a8.moc"
