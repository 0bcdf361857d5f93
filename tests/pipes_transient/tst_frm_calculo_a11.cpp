// The A11 window driven as a user would: a buried pipe typed in, a product
// chosen, "&Calcular" pressed and the four labels read; the surrounding box
// ticked and unticked; inputs refused before computing; a failing row.
#include <QCheckBox>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/frm_calculo_a11.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/pipes_transient/support_enterradas.h"
#include "tests/support/support_ventanas.h"

namespace {

// What the window should show for a row, worked out on an engine of its own.
ResultadoA11 Esperado(bool fila2, bool cajeado) {
  const Producto& p = Productos.Item("Lana de prueba");
  EntradaA11 e = prueba::Enterrada<EntradaA11>(p.A, p.B);
  e.Calibre = 4;
  e.Unidad = "''";
  e.Espesor = 50;
  if (cajeado) {
    e.Cajeado = true;
    e.DiEq = 400;
    e.CondC = 0.5;
  }
  CalculosTuberias clc;
  clc.Limpiar(false);
  return CalcularFlujoA11(clc, e, fila2, nullptr);
}

}  // namespace

class TstFrmCalculoA11 : public QObject, public PruebaVentana<frmCalculoA11> {
  Q_OBJECT

 private:
  void Rellenar() {
    Elegir(w, "cboUnidad", "''");
    Escribir(w, "txtCalibre", "4");
    Escribir(w, "txtEspesor", "50");
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaST", "10");
    Escribir(w, "txtConductividad", "1");
    Escribir(w, "txtProfundidad", "1");
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }
  void Marcar(bool marcada) {
    auto* caja = qobject_cast<QCheckBox*>(BuscarControl(w, "chkCajeado"));
    if (caja->isChecked() != marcada) caja->click();
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());
    QCOMPARE(w->Clc().Di(), 0.1016);
    for (bool cajeado : {false, true}) {
      if (cajeado) {
        Marcar(true);
        Escribir(w, "txtDiEq", "400");
        Escribir(w, "txtCondC", "0,5");
        Pulsar(w, "cmdCalcular");
        QVERIFY(w->Calculado());
      }
      const ResultadoA11 r1 = Esperado(false, cajeado);
      const ResultadoA11 r2 = Esperado(true, cajeado);
      QVERIFY(r1.Exito() && r2.Exito());
      QVERIFY(r2.Flujo > r1.Flujo);
      QCOMPARE(TextoDe(w, "lblResultado1"), TextoFlujoA11(r1.Flujo));
      QCOMPARE(TextoDe(w, "lblResultado2"), TextoTemperaturaA11(r1.TemperaturaSuperficie));
      QCOMPARE(TextoDe(w, "lblResultado3"), TextoFlujoA11(r2.Flujo));
      QCOMPARE(TextoDe(w, "lblResultado4"), TextoTemperaturaA11(r2.TemperaturaSuperficie));
    }
    // The conductivity of row 2 is shown before the allowance, at the soil
    // surface plus 2 ºC.
    QVERIFY(TextoDe(w, "lblLanda").contains(" para 12,0 ºC"));
  }

  void elCajeadoSeAbreYSeCierraSinPerderSusDatos() {
    auto* diEq = qobject_cast<QLineEdit*>(BuscarControl(w, "txtDiEq"));
    auto* condC = qobject_cast<QLineEdit*>(BuscarControl(w, "txtCondC"));
    QVERIFY(diEq->isReadOnly() && condC->isReadOnly());
    QVERIFY(!BuscarControl(w, "lblDE1")->isEnabled());
    Marcar(true);
    QVERIFY(!diEq->isReadOnly() && !condC->isReadOnly());
    for (const char* etiqueta : {"lblDE1", "lblDE2", "lblCC1", "lblCC2"})
      QVERIFY(BuscarControl(w, etiqueta)->isEnabled());
    QCOMPARE(diEq->palette().color(QPalette::Text), QColor(Qt::black));
    Escribir(w, "txtDiEq", "400");
    Marcar(false);
    QVERIFY(diEq->isReadOnly());
    QVERIFY(!BuscarControl(w, "lblCC2")->isEnabled());
    QCOMPARE(diEq->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(diEq->text(), QString("400"));
  }

  void laVistaPreviaSigueAlTerreno() {
    Escribir(w, "txtTemperaturaI", "80");
    Elegir(w, "cboAislamiento", "Lana de prueba");
    const Producto& p = Productos.Item("Lana de prueba");
    for (double suelo : {10.0, -4.0}) {
      Escribir(w, "txtTemperaturaST", QString::number(suelo).replace('.', ','));
      // At the soil surface plus 2 ºC, named by the mean temperature.
      const double landa = Conductividad::Ley(p.A, p.B, (80 + suelo + 2) / 2 + 273.15);
      QCOMPARE(TextoDe(w, "lblLanda"), Conductividad::Texto(landa, suelo + 2, 80, false));
    }
  }

  void losDatosSinRespuestaFisicaSeRechazanAntesDeCalcular() {
    Rellenar();
    // 2H = 0.2 m within the 0.2016 m of the insulated pipe.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtProfundidad", "0,1");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("La tubería no queda enterrada a esa profundidad."));
    QCOMPARE(m->Titulo, QString("Datos no válidos"));
    QCOMPARE(m->Icono, kIconoError);
    QCOMPARE(TextoDe(w, "txtProfundidad"), QString());

    // A box that reads 0 is the calculation's own missing entry.
    Escribir(w, "txtProfundidad", "1");
    Marcar(true);
    Escribir(w, "txtDiEq", "0");
    Escribir(w, "txtCondC", "1");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    m = entorno->Mensajes.Ultimo();
    QCOMPARE(m->Texto, QString("Debe indicar el diámetro equivalente."));
    QCOMPARE(m->Titulo, QString("Faltan datos"));
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtDiEq"));
    QVERIFY(!w->Calculado());
  }

  void unaFilaQueFallaMuestraGuionesYElMensaje() {
    Rellenar();
    // The box reaches above the ground surface: the soil has no resistance to give.
    Marcar(true);
    Escribir(w, "txtDiEq", "1900");
    Escribir(w, "txtCondC", "1");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QVERIFY(m->Texto.startsWith("Error durante el cálculo.   \rNúmero de error: 5\r"));
    for (const char* l : {"lblResultado1", "lblResultado2", "lblResultado3", "lblResultado4"})
      QCOMPARE(TextoDe(w, l), QString(" -- "));
  }
};

QTEST_MAIN(TstFrmCalculoA11)
#include "tst_frm_calculo_a11.moc"
