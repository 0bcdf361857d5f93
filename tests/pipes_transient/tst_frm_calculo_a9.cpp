// The A9 window driven as a user would: the three rows, the user's row worked
// out whatever the losses answer, the "Tubería llena >>" mass and the refusal
// of a blank mass.
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a9.h"
#include "pipes_transient/frm_calculo_a9.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/pipes_transient/support_transitorio.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoA9 : public QObject, public PruebaVentana<frmCalculoA9> {
  Q_OBJECT

 private:
  // cmdCalculaMasa is pressed after the bore, unit, length and density, which gives txtMasa 81,073
  // (water in 10 m of a 101,6 mm bore). The outer diameter 114,3 is typed with cboUnidadE left on
  // its default of mm.
  void Rellenar() {
    Escribir(w, "txtCalibre", "4");
    Elegir(w, "cboUnidad", "''");
    Escribir(w, "txtCalibreE", "114,3");
    Escribir(w, "txtTiempo", "10");
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaF", "60");
    Escribir(w, "txtLongitud", "10");
    Escribir(w, "txtDensidad", "1000");
    Escribir(w, "txtCalor", "4,18");
    Pulsar(w, "cmdCalculaMasa");
    Escribir(w, "txtTemperaturaA", "20");
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }

  // Recomputes row fila with the engine for the window's inputs and a losses percentage z, so the
  // expectations follow the engine instead of hard-coded thicknesses. Masa is the unrounded 81,073
  // the box shows.
  ResultadoEspesorTransitorio Esperado(int fila, double z) {
    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA9 e;
    e.Calibre = 4;
    e.Unidad = "''";
    e.CalibreE = 114.3;
    e.UnidadE = "mm";
    e.TemperaturaI = 80;
    e.TemperaturaF = 60;
    e.TemperaturaA = 20;
    e.Tiempo = 10;
    e.Longitud = 10;
    e.Masa = 81.073;
    e.Calor = 4.18;
    e.A = p.A;
    e.B = p.B;
    CalculosTuberias clc;
    clc.Limpiar(true);
    clc.z = z;
    return CalcularEspesorA9(clc, e, fila, nullptr);
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));
    QCOMPARE(TextoDe(w, "cboUnidadE"), QString("mm"));
    Rellenar();
    QCOMPARE(TextoDe(w, "txtMasa"), QString("81,073"));
    // A fresh window holds no percentage: the user's row repeats the maker's.
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // Row 3, the user's, fills labels 5 and 6. With z = 0 it must equal the maker's row, whose
    // exact value is in label 3.
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoEspesorA9(Esperado(3, 0).Exacto));
    QCOMPARE(TextoDe(w, "lblResultado6"), TextoEspesorA9(Esperado(3, 0).Estandar));
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoDe(w, "lblResultado3"));
    // The closed form has no outer film: the surface is at the ambient temperature.
    const Producto& p = Productos.Item("Lana de prueba");
    QCOMPARE(TextoDe(w, "lblLanda"), prueba::LandaAlAmbiente(p.A, p.B, 20, 80));

    // Answers the losses dialog in place of the user. The window must ask only for the percentage
    // and no length, and the answer, z = 10 and Tipo = 1, is written into the engine held in the
    // MotorCalculo variant. Choosing option 0 of optIncluyen is what opens the dialog.
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(soloPorcentaje);
      QVERIFY(!pedirLongitud);
      std::get<CalculosTuberias*>(m)->z = 10;
      std::get<CalculosTuberias*>(m)->Tipo = 1;
    };
    Pulsar(w, "optIncluyen", 0);
    // A failed QVERIFY inside the lambda returns only from the lambda, so the case has to check
    // for a recorded failure itself before going on.
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(entorno->Mensajes.Grabados().empty());
    // Row fila fills labels 2·fila − 1 (exact) and 2·fila (standard): row 1 uses labels 1 and 2,
    // and row 3 uses labels 5 and 6.
    for (int fila = 1; fila <= 3; ++fila) {
      const ResultadoEspesorTransitorio r = Esperado(fila, 10);
      QVERIFY(r.Exito());
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila - 1)), TextoEspesorA9(r.Exacto));
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(2 * fila)), TextoEspesorA9(r.Estandar));
    }
    // With 10 % losses the user's row now differs from the maker's.
    QVERIFY(TextoDe(w, "lblResultado5") != TextoDe(w, "lblResultado3"));

    // "No": the percentage stays in the engine and its row still shows it.
    Pulsar(w, "optIncluyen", 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(w->Clc().z, 10.0);
    QCOMPARE(TextoDe(w, "lblResultado5"), TextoEspesorA9(Esperado(3, 10).Exacto));
    QCOMPARE(TextoDe(w, "lblResultado6"), TextoEspesorA9(Esperado(3, 10).Estandar));
  }

  // After a calculation with '', the next window opens with both units on '', and the tooltip
  // names inches for that unit. Nuevo sets only the outer unit back to mm.
  void ambasUnidadesAbrenEnLaUltimaUsada() {
    Rellenar();
    QCOMPARE(BuscarControl(w, "txtCalibre")->toolTip(),
             QString("Diámetro interior de la tubería (pulgadas)"));
    Pulsar(w, "cmdCalcular");  // stores the inner diameter's unit
    QVERIFY(w->Calculado());
    frmCalculoA9* otra = AbrirVentana<frmCalculoA9>();
    QCOMPARE(TextoDe(otra, "cboUnidad"), QString("''"));
    QCOMPARE(TextoDe(otra, "cboUnidadE"), QString("''"));
    // A new calculation leaves the outer diameter's unit on "mm".
    otra->Nuevo();
    QCOMPARE(TextoDe(otra, "cboUnidad"), QString("''"));
    QCOMPARE(TextoDe(otra, "cboUnidadE"), QString("mm"));
    // The case deletes the window it opened itself.
    delete otra;
  }

  // z = 150 is written straight into the engine. Choosing option 0 opens the losses dialog once,
  // and the calculation then refuses the percentage under "Datos no válidos" with the error icon,
  // setting every result label to " -- ".
  void unPorcentajeSinSentidoDeUnArchivoSeExplica() {
    Rellenar();
    w->Clc().Tipo = 1;
    w->Clc().z = 150;  // as only a damaged file holds it
    Pulsar(w, "optIncluyen", 0);
    QCOMPARE(entorno->DialogosPerdidas, 1);
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El porcentaje de pérdidas no es válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(i)), QString(" -- "));
  }

  // A blank mass counts as missing data rather than an error: the message carries the information
  // icon, focus goes to txtMasa, and all six labels show "0 mm ".
  void unaMasaEnBlancoSeRechaza() {
    Rellenar();
    Escribir(w, "txtMasa", "");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar la masa del fluido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtMasa"));
    for (int i = 1; i <= 6; ++i)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(i)), QString("0 mm "));
  }

  void alSalirDeUnaCajaSeCompruebaSinBlancos() {
    // Blank boxes say nothing; an ambient of 60 does, and is emptied.
    Escribir(w, "txtTemperaturaI", "80");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtTemperaturaA", "60");
    // Exactly one recorded message shows that typing 80 while the other boxes were blank raised
    // none.
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La temperatura ambiente no es válida."));
    QCOMPARE(TextoDe(w, "txtTemperaturaA"), QString());
  }
};

QTEST_MAIN(TstFrmCalculoA9)
#include "tst_frm_calculo_a9.moc"
