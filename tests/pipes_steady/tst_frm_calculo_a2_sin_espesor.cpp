// A2 rows that have no thickness to show: a fluid not warmer than the air
// (the heat flows the other way at every diameter), and user's losses that
// mean nothing. Both with the plain row and in the window.
#include <QtTest>

#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoA2SinEspesor : public QObject, public PruebaVentana<frmCalculoA2> {
  Q_OBJECT

 private:
  void Rellenar(const QString& ti) {
    Escribir(w, "txtCalibre", "100");
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtPerdidas", "60");
    Elegir(w, "cboAislamiento", "Lana de prueba");
    // Typed last, and "&Calcular" pressed at once: the product stays.
    qobject_cast<QLineEdit*>(BuscarControl(w, "txtTemperaturaI"))->setText(ti);
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void fluidoNoMasCalienteQueElAire_data() {
    QTest::addColumn<double>("ti");
    QTest::addColumn<double>("perdidas");
    QTest::newRow("frio_poco") << -10.0 << 1.0;
    QTest::newRow("frio_mucho") << -10.0 << 500.0;
    QTest::newRow("igual") << 20.0 << 60.0;
  }
  void fluidoNoMasCalienteQueElAire() {
    QFETCH(double, ti);
    QFETCH(double, perdidas);
    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA2 e;
    e.Calibre = 100;
    e.Unidad = "mm";
    e.Epsilon = 0.9;
    e.TemperaturaI = ti;
    e.TemperaturaA = 20;
    e.Perdidas = perdidas;
    e.A = p.A;
    e.B = p.B;
    e.EspesorMinimo = p.EspesorMinimo;
    for (bool fila2 : {false, true}) {
      CalculosTuberias clc;
      clc.Limpiar(true);
      QCOMPARE(CalcularEspesorA2(clc, e, fila2, nullptr).Fallo, FalloFila::SinSolucion);
    }

    Rellenar(QString::number(ti));
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucion);
    for (const char* l : {"lblEspesor3", "lblResultado1", "lblEspesor4", "lblResultado2"})
      QCOMPARE(TextoDe(w, l), QString(" -- "));
  }

  void perdidasDelUsuarioSinSentido() {
    Rellenar("200");
    Pulsar(w, "optIncluyen", 0);
    w->Clc().Tipo = 2;
    w->Clc().Leq = 10;
    w->Clc().Longitud = 0;  // as a file may hold it
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La longitud de la tubería no es válida."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));

    w->Clc().Longitud = 100;
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }
};

QTEST_MAIN(TstFrmCalculoA2SinEspesor)
#include "tst_frm_calculo_a2_sin_espesor.moc"
