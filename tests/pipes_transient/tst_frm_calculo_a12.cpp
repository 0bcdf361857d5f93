// The A12 window driven as a user would: a buried pipe and the losses
// required typed in, "&Calcular" pressed and the rows read; the user's
// accessory losses through the losses dialog; a target no thickness meets;
// inputs refused before computing.
#include <QCheckBox>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a12.h"
#include "pipes_transient/frm_calculo_a12.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/pipes_transient/support_enterradas.h"
#include "tests/support/support_ventanas.h"

namespace {

// What the window should show for a row, worked out on an engine of its own.
ResultadoA12 Esperado(double perdidas, int fila) {
  // Builds the expected row apart from the window, on a freshly cleared engine, from the shared
  // buried-pipe input with the test product's A and B and the given losses, so a window fault
  // cannot also shift the reference.
  const Producto& p = Productos.Item("Lana de prueba");
  EntradaA12 e = prueba::Enterrada<EntradaA12>(p.A, p.B);
  e.Perdidas = perdidas;
  CalculosTuberias clc;
  clc.Limpiar(true);
  return CalcularEspesorA12(clc, e, fila, nullptr);
}

}  // namespace

// AbrirPrueba in init and CerrarPrueba in cleanup give each slot its own window w and recorded
// environment, so tests share no typed values or messages.
class TstFrmCalculoA12 : public QObject, public PruebaVentana<frmCalculoA12> {
  Q_OBJECT

 private:
  void Rellenar(const QString& perdidas) {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaST", "10");
    Escribir(w, "txtConductividad", "1");
    Escribir(w, "txtProfundidad", "1");
    Escribir(w, "txtPerdidas", perdidas);
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }
  // Row n fills two labels, 2n-1 with the exact thickness and 2n with the standard one; row 3, for
  // example, lands on lblResultado5 and lblResultado6.
  void ComprobarFila(int fila, const ResultadoA12& r) {
    QVERIFY(r.Exito());
    QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila - 1)), TextoExactoA12(r.Exacto));
    QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila)), TextoEstandarA12(r.Estandar));
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    Rellenar("30");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());
    const ResultadoA12 r1 = Esperado(30, 1);
    const ResultadoA12 r2 = Esperado(30, 2);
    // Checks the reference itself first: over 10 for row 1 and thicker for row 2, so a zeroed
    // engine cannot pass by matching an equally zeroed window.
    QVERIFY(r1.Exacto > 10 && r2.Exacto > r1.Exacto);
    ComprobarFila(1, r1);
    ComprobarFila(2, r2);
    // With "No" the user's row is not run.
    QCOMPARE(TextoDe(w, "lblResultado5"), QString("0 "));
    QCOMPARE(TextoDe(w, "lblResultado6"), QString("0 "));
    QVERIFY(TextoDe(w, "lblLanda").endsWith(" ºC en la superficie exterior"));
    // The diameter's tooltip stays as designed whatever the unit.
    QCOMPARE(BuscarControl(w, "txtCalibre")->toolTip(),
             QString("Diámetro exterior de la tubería (pulgadas)"));
  }

  void perdidasDelUsuarioConSusUnidades() {
    Rellenar("30");
    // The dialog is simulated. It checks that the window asks for full losses and for a length,
    // then writes type 2 with 10 m equivalent over 100 m of pipe.
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(!soloPorcentaje);
      QVERIFY(pedirLongitud);
      CalculosTuberias* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 2;
      clc->Leq = 10;
      clc->Longitud = 100;
    };
    Pulsar(w, "optIncluyen", 0);  // "Sí" opens the dialog at once
    // A QVERIFY inside the lambda only returns from the lambda, so this stops the slot before
    // later checks pile on.
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // 10 m over 100 m of pipe: a tenth more than the pipe alone.
    QCOMPARE(w->Clc().Ql, 30 / 1.1);
    const ResultadoA12 r1 = Esperado(30 / 1.1, 1);
    ComprobarFila(1, r1);
    ComprobarFila(2, Esperado(30 / 1.1, 2));
    // The user's row repeats row 1 at the reduced losses.
    ComprobarFila(3, r1);
    // Fewer allowed losses per metre demand more insulation.
    QVERIFY(r1.Exacto > Esperado(30, 1).Exacto);
  }

  // With no AlPedirPerdidas set, the dialog defines nothing: rows 1 and 2 keep the 30 typed, and
  // the user's row alone shows dashes, with no message.
  void siSinPerdidasDefinidasLaFilaDelUsuarioNoTieneValor() {
    Rellenar("30");
    Pulsar(w, "optIncluyen", 0);  // the dialog closes without defining any
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());
    ComprobarFila(1, Esperado(30, 1));
    ComprobarFila(2, Esperado(30, 2));
    QCOMPARE(TextoDe(w, "lblResultado5"), QString(" -- "));
    QCOMPARE(TextoDe(w, "lblResultado6"), QString(" -- "));
  }

  // A 300 ºC pipe allowed only 2 W/m: a single message, every label dashed, and Calculado false.
  void sinSolucionLoDiceEnSeguida() {
    Rellenar("2");
    Escribir(w, "txtTemperaturaI", "300");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QCOMPARE(m->Texto, QString("Solución no encontrada. Por favor revise los datos de entrada"));
    QCOMPARE(m->Titulo, QString("Sin solución"));
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(i)), QString(" -- "));
  }

  // Zero is refused as it is typed and the box is emptied; Calcular then reports the losses as
  // missing, with the information icon.
  void perdidasNulasSeRechazanAntesDeCalcular() {
    Rellenar("30");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtPerdidas", "0");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("Las pérdidas indicadas no son válidas."));
    QCOMPARE(m->Titulo, QString("Datos no válidos"));
    QCOMPARE(TextoDe(w, "txtPerdidas"), QString());
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar las pérdidas lineales."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    QVERIFY(!w->Calculado());
  }

  // Saves a calculation with the box ticked and type 1 losses, clears window and engine, and
  // checks that opening the file restores the box, DiEq, the type and the same rows.
  void abrirUnCalculoGuardadoConCajeadoYPerdidas() {
    Rellenar("30");
    auto* caja = qobject_cast<QCheckBox*>(BuscarControl(w, "chkCajeado"));
    caja->click();
    Escribir(w, "txtDiEq", "500");
    Escribir(w, "txtCondC", "1,2");
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool, bool) {
      CalculosTuberias* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 1;
      clc->z = 10;
    };
    Pulsar(w, "optIncluyen", 0);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const QString filas = TextoDe(w, "lblResultado1") + TextoDe(w, "lblResultado3");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    QVERIFY(archivo.endsWith("A12_Prueba.norvik"));

    w->Nuevo();
    // Clears the engine so the type 1 read back below can only come from the file.
    w->Clc().Limpiar(true);
    QVERIFY(!caja->isChecked());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    entorno->ArchivoAlAbrir = archivo;
    const int dialogos = entorno->DialogosPerdidas;
    Pulsar(w, "cmdAbrir");
    // Compared with the count taken before opening, so earlier dialogs do not matter.
    QCOMPARE(entorno->DialogosPerdidas, dialogos);  // restoring "Sí" opens no dialog
    QVERIFY(caja->isChecked());
    QCOMPARE(TextoDe(w, "txtDiEq"), QString("500"));
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1") + TextoDe(w, "lblResultado3"), filas);
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoDe(w, "lblResultado1"));
  }
};

// QTEST_MAIN supplies main. Because Q_OBJECT sits in a .cpp, the generated .moc file is included
// at the end.
QTEST_MAIN(TstFrmCalculoA12)
#include "tst_frm_calculo_a12.moc"
