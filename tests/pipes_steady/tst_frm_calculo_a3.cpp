// The A3 window driven as a user would, a failing row, and the thickness box
// that always holds a standard thickness.
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_steady/calculo_a3.h"
#include "pipes_steady/frm_calculo_a3.h"
#include "services/core/catalogo.h"
#include "services/core/numeros.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

// Drives the A3 window, which works out a surface temperature from a given standard thickness, and
// compares it with the plain A3 row calculation.
class TstFrmCalculoA3 : public QObject, public PruebaVentana<frmCalculoA3> {
  Q_OBJECT

 private:
 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    // A new window holds the first product and its minimum thickness.
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("30"));
    // Typed key by key so the keystroke filter runs. With the unit set to inches, 4 becomes an
    // inner diameter of 4 × 25.4 = 101.6 mm.
    QTest::keyClicks(qobject_cast<QLineEdit*>(BuscarControl(w, "txtCalibre")), "4");
    Elegir(w, "cboUnidad", "''");
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtEspesor", "50");
    Elegir(w, "cboRev", "Aluminio pulido");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(w->Clc().Di(), 101.6);

    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA3 e;
    e.Calibre = 4;
    e.Unidad = "''";
    e.TemperaturaI = 200;
    e.TemperaturaA = 20;
    e.Espesor = 50;
    // Emissivity 0.05 goes with the polished aluminium cladding chosen in the window.
    e.Epsilon = 0.05;
    e.A = p.A;
    e.B = p.B;
    for (bool fila2 : {false, true}) {
      CalculosTuberias clc;
      // A fresh engine for each row, cleared with the same argument the A3 row uses, so the two
      // rows stay independent.
      clc.Limpiar(false);
      const ResultadoTemperatura r = CalcularTemperaturaSuperficialA3(clc, e, fila2, nullptr);
      QVERIFY(r.Exito());
      // A sensible surface temperature lies strictly between the ambient (20 ºC) and the fluid
      // (200 ºC).
      QVERIFY(r.Temperatura > 20 && r.Temperatura < 200);
      QCOMPARE(TextoDe(w, fila2 ? "lblResultado2" : "lblResultado1"),
               TextoTemperaturaA3(r.Temperatura));
    }
    QVERIFY(entorno->Mensajes.Grabados().empty());
  }

  void unaFilaQueFallaMuestraGuionesYElMensaje() {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtTemperaturaI", "20");
    Escribir(w, "txtTemperaturaA", "20");  // no difference: the surface coefficient fails
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    // Only the prefix is checked, and A3 words it with a colon. The description that follows
    // depends on the engine's error.
    QVERIFY(entorno->Mensajes.Ultimo()->Texto.startsWith("Error durante el cálculo:   \r"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString(" -- "));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString(" -- "));
    // Nothing is printed after a failed recalculation.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    // Printing recalculates first. Because that fails again, the print count stays at 0.
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Impresiones, 0);
  }

  // Each row gives the product, the text written into the thickness box, and the text the box must
  // hold afterwards. For example, 35 becomes 40 and 40,5 becomes 40, while 20, 0 and an empty box
  // rise to the product's 30. With no product chosen, 0 is left as it is.
  void elEspesorEsSiempreEstandar_data() {
    QTest::addColumn<QString>("producto");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("queda");
    QTest::newRow("35") << "Lana de prueba"
                        << "35"
                        << "40";
    QTest::newRow("40,5") << "Lana de prueba"
                          << "40,5"
                          << "40";
    QTest::newRow("20") << "Lana de prueba"
                        << "20"
                        << "30";
    QTest::newRow("0") << "Lana de prueba"
                       << "0"
                       << "30";
    QTest::newRow("vacio") << "Lana de prueba"
                           << ""
                           << "30";
    QTest::newRow("sin_producto") << ""
                                  << "0"
                                  << "0";
  }
  void elEspesorEsSiempreEstandar() {
    QFETCH(QString, producto);
    QFETCH(QString, escrito);
    QFETCH(QString, queda);
    auto* lista = qobject_cast<QComboBox*>(BuscarControl(w, "cboAislamiento"));
    // findText of an empty name gives -1, and setCurrentIndex(-1) leaves the list with no product.
    lista->setCurrentIndex(lista->findText(producto));
    Escribir(w, "txtEspesor", escrito);
    QCOMPARE(TextoDe(w, "txtEspesor"), queda);
  }

  // A thickness below the new product's minimum is raised to it, here 30 to 50 for Silicato.
  // Switching to Lana gruesa then keeps the 50 rather than lowering it.
  void otroProductoSubeElEspesorPeroNuncaLoBaja() {
    Escribir(w, "txtCalibre", "200");
    Escribir(w, "txtTemperaturaI", "200");  // recommends all three products
    Elegir(w, "cboAislamiento", "Lana de prueba");
    Escribir(w, "txtEspesor", "30");
    Elegir(w, "cboAislamiento", "Silicato");
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("50"));
    Elegir(w, "cboAislamiento", "Lana gruesa");
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("50"));
    // Changing the product counts as an unsaved change.
    QVERIFY(w->Cambios());
  }
};

// Expands into the main function that runs this class's test slots.
QTEST_MAIN(TstFrmCalculoA3)
#include "tst_frm_calculo_a3.moc"
