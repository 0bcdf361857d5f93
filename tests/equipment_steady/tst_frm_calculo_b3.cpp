// The B3 window driven as a user would: one layer, then two, the labels of
// both products before and after a calculation, what the report copies, a
// file opened again, and a second "&Calcular" and a close while a
// calculation runs.
#include <QAbstractButton>
#include <QtTest>

#include "equipment_steady/calculo_b3.h"
#include "equipment_steady/frm_calculo_b3.h"
#include "services/ui/foco.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "shell/plantilla_captura.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoB3 : public QObject, public PruebaVentana<frmCalculoB3> {
  Q_OBJECT

 private:
  // Fluid 200 ºC, air 20 ºC, a 2 m wall, 50 mm of the first product.
  void Rellenar() {
    Escribir(w, "txtTemperaturaI", "200");
    Salir(w, "txtTemperaturaI");
    Escribir(w, "txtTemperaturaA", "20");
    Salir(w, "txtTemperaturaA");
    Escribir(w, "txtAltura", "2");
    Escribir(w, "txtEspesor", "50");
    Salir(w, "txtEspesor");
  }

  // The profile the window must show, worked out apart.
  PerfilB3 Esperado(double espesor2, const QString& producto2 = QString()) {
    auto d = DatosB3{ParedDePrueba<EntradaPared>(200), 50, espesor2, 0, 0};
    if (!producto2.isEmpty()) {
      d.A2 = Productos.Item(producto2).A;
      d.B2 = Productos.Item(producto2).B;
    }
    CalculosEquipos clc;
    return CalcularB3(clc, d);
  }

  QString Landa(const QString& producto, double temperatura) {
    const Producto& p = Productos.Item(producto);
    return TextoLandaB3(p.A, p.B, 200, temperatura);
  }

  bool Habilitado(const QString& control, int indice = -1) {
    return BuscarControl(w, control, indice)->isEnabled();
  }

  const ControlCapturado* Impreso(const QString& control) {
    static CapturaVentana captura;
    captura = CapturarVentana(w);
    return captura.Buscar(control);
  }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
  }
  void cleanup() { CerrarPrueba(); }

  void unaCapaYLuegoDos() {
    QVERIFY(!Habilitado("cboAislamiento2"));
    QCOMPARE(TextoDe(w, "cboAislamiento2"), QString());
    QCOMPARE(TextoDe(w, "lblLanda2"), QString(" = --"));
    QVERIFY(!Habilitado("lblLanda2") && !Habilitado("Label13") && !Habilitado("Label14"));

    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    PerfilB3 p = Esperado(0);
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoTemperaturaB3(p.T1));
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoTemperaturaB3(p.T3));
    QCOMPARE(w->Perfil().T3, p.T3);
    // One layer: no interface on screen nor on the report.
    QVERIFY(!Impreso("lblResultado2")->Visible);
    QVERIFY(!Impreso("Label19")->Visible);
    QVERIFY(Impreso("lblResultado3")->Visible);
    // The conductivity shown for the surface just worked out.
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", p.T3));

    // A second thickness opens the second list; calculating without its product is refused.
    Escribir(w, "txtEspesor2", "40");
    Salir(w, "txtEspesor2");
    QVERIFY(Habilitado("cboAislamiento2"));
    QVERIFY(Habilitado("lblLanda2"));
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar el segundo aislamiento"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);

    Elegir(w, "cboAislamiento2", "Silicato");
    QVERIFY(w->Cambios());
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    p = Esperado(40, "Silicato");
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoTemperaturaB3(p.T1));
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoTemperaturaB3(p.T2));
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoTemperaturaB3(p.T3));
    QVERIFY(Impreso("lblResultado2")->Visible);
    QVERIFY(Impreso("Label19")->Visible);
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", p.T2));
    QCOMPARE(TextoDe(w, "lblLanda2"), Landa("Silicato", p.T3));

    // Choosing the second product never touches the first layer's label;
    // between calculations the second is shown at the air's temperature.
    const QString landa1 = TextoDe(w, "lblLanda");
    Elegir(w, "cboAislamiento2", "Lana gruesa");
    QCOMPARE(TextoDe(w, "lblLanda"), landa1);
    QCOMPARE(TextoDe(w, "lblLanda2"), Landa("Lana gruesa", 20));

    // Printing after that change recalculates first.
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Impresiones, 1);
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoTemperaturaB3(Esperado(40, "Lana gruesa").T2));
  }

  void salirDelAmbienteTomaLaInterfaseProvisional() {
    Rellenar();
    Escribir(w, "txtEspesor2", "40");
    Elegir(w, "cboAislamiento2", "Lana gruesa");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    // After a calculation the faces are provisional again: leaving the air's
    // box narrows the lists as the fluid's does, with the first layer halfway
    // from the fluid to 60 ºC.
    Escribir(w, "txtTemperaturaA", "20");
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", 130));
    QCOMPARE(TextoDe(w, "lblLanda2"), Landa("Lana gruesa", 20));
  }

  void etiquetasAntesDeCalcular() {
    // One layer: the air's temperature when above 0, else 60 ºC.
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Salir(w, "txtTemperaturaA");
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", 20));
    Escribir(w, "txtTemperaturaA", "-5");
    Salir(w, "txtTemperaturaA");
    QVERIFY(TextoDe(w, "lblLanda").endsWith(" 60 ºC"));
    QCOMPARE(TextoDe(w, "lblLanda"), TextoLandaB3(0.2744, 2.224e-7, 200, 60));

    // Two layers once the fluid box was left: the first layer halfway from
    // the fluid to 60 ºC, the second at the air.
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtEspesor2", "40");
    Elegir(w, "cboAislamiento2", "Lana gruesa");
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", 130));
    QCOMPARE(TextoDe(w, "lblLanda2"), Landa("Lana gruesa", 20));
    // After a calculation nothing is provisional any more but the mean of fluid and air.
    Escribir(w, "txtAltura", "2");
    Escribir(w, "txtEspesor", "50");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    Salir(w, "txtEspesor");
    QCOMPARE(TextoDe(w, "lblLanda"), Landa("Lana de prueba", 110));
    QCOMPARE(TextoDe(w, "lblLanda2"), Landa("Lana gruesa", 20));

    // Back to one layer: the second list is emptied and greyed.
    Escribir(w, "txtEspesor2", "");
    Salir(w, "txtEspesor2");
    QVERIFY(!Habilitado("cboAislamiento2"));
    QCOMPARE(TextoDe(w, "cboAislamiento2"), QString());
    QCOMPARE(TextoDe(w, "lblLanda2"), QString(" = --"));
  }

  // Leaving the fluid box narrows both lists to the products recommended
  // for the fluid; a product no longer listed is no longer chosen.
  void ambasListasSeEstrechan() {
    Escribir(w, "txtEspesor2", "40");
    Elegir(w, "cboAislamiento2", "Silicato");
    Escribir(w, "txtTemperaturaI", "50");  // Silicato is for 100 ºC and above
    for (const char* lista : {"cboAislamiento1", "cboAislamiento2"}) {
      auto* c = qobject_cast<QComboBox*>(BuscarControl(w, lista));
      QCOMPARE(c->count(), 2);
      QCOMPARE(c->findText("Silicato"), -1);
    }
    QCOMPARE(TextoDe(w, "cboAislamiento1"), QString("Lana de prueba"));
    QCOMPARE(TextoDe(w, "cboAislamiento2"), QString());
    QCOMPARE(TextoDe(w, "lblLanda2"), QString(" = --"));
  }

  // No heat flows: every face at the air's temperature, at once.
  void fluidoAlAmbiente() {
    Rellenar();
    Escribir(w, "txtTemperaturaI", "20");
    Escribir(w, "txtEspesor2", "40");
    Elegir(w, "cboAislamiento2", "Lana gruesa");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    for (const char* r : {"lblResultado1", "lblResultado2", "lblResultado3"})
      QCOMPARE(TextoDe(w, r), QString("20 ºC "));
    QCOMPARE(w->Perfil().Pasadas, 0);
  }

  void primerEspesorCero() {
    Rellenar();
    Escribir(w, "txtEspesor", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("Debe indicar al menos el primer espesor."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan datos"));
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("0"));  // neither emptied nor painted
  }

  // A message shown by the calculation is the only moment other events can
  // run: a second "&Calcular" then does nothing, a close is refused, and the
  // next calculation works as usual.
  void segundoCalcularMientrasCorre() {
    Rellenar();
    Escribir(w, "txtEspesor", "0");
    bool corriendo = false;
    bool visibleTrasCerrar = false;
    entorno->Mensajes.AlInesperado = [&](const MensajeGrabado&) {
      corriendo = w->Calculando();
      Escribir(w, "txtEspesor", "50");
      Pulsar(w, "cmdCalcular");
      w->close();
      visibleTrasCerrar = w->isVisible();
    };
    Pulsar(w, "cmdCalcular");
    QVERIFY(corriendo);
    QVERIFY(visibleTrasCerrar);
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QVERIFY(!w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 "));
    QVERIFY(!w->Calculando());

    entorno->Mensajes.AlInesperado = nullptr;
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoTemperaturaB3(Esperado(0).T3));
  }

  // What the calculation holds while it computes: inputs and commands
  // greyed, those greyed before staying so afterwards.
  void ventanaOcupada() {
    const QStringList controles{"txtTemperaturaI", "txtEspesor2", "cboAislamiento1", "cboRev",
                                "cmdCalcular",     "cmdCerrar",   "cmdNuevo"};
    {
      const VentanaOcupada ocupada(w);
      for (const QString& c : controles) QVERIFY2(!Habilitado(c), qPrintable(c));
      QVERIFY(!Habilitado("optHi", 0));
    }
    for (const QString& c : controles) QVERIFY2(Habilitado(c), qPrintable(c));
    QVERIFY(Habilitado("optHi", 0));
    QVERIFY(!Habilitado("cboAislamiento2"));
    QVERIFY(!Habilitado("cmdEliminar"));
  }

  // The boxes left blank in a saved calculation come back blank. An
  // unfinished one opens unfinished, not worked out with a 0 ºC nobody typed;
  // one layer on a vertical wall opens as one layer, and its sides are still
  // blank, not 0, once the wall is laid flat. The report states no value the
  // window keeps out of sight: the sides of a vertical wall, the height of a
  // horizontal one.
  void abrirLoQueQuedoEnBlanco() {
    Rellenar();
    Escribir(w, "txtTemperaturaA", "");
    entorno->NombreAlGuardar = QStringLiteral("Sin ambiente");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString sinAmbiente = w->sArchivo();
    Escribir(w, "txtTemperaturaA", "20");
    Pulsar(w, "cmdCalcular");
    const QString interior = TextoDe(w, "lblResultado1"), exterior = TextoDe(w, "lblResultado3");
    entorno->NombreAlGuardar = QStringLiteral("Una capa");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdGuardar");
    const QString unaCapa = w->sArchivo();

    Pulsar(w, "cmdNuevo");
    entorno->ArchivoAlAbrir = sinAmbiente;
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar la temperatura ambiente."));
    QVERIFY(!w->Calculado());

    entorno->ArchivoAlAbrir = unaCapa;
    Pulsar(w, "cmdAbrir");
    QVERIFY(w->Calculado());
    QVERIFY(!w->Cambios());
    QCOMPARE(TextoDe(w, "txtEspesor2"), QString());
    QVERIFY(!Habilitado("cboAislamiento2"));
    QCOMPARE(TextoDe(w, "lblLanda2"), QString(" = --"));
    QVERIFY(BuscarControl(w, "lblResultado2")->isHidden());
    QCOMPARE(TextoDe(w, "lblResultado1"), interior);
    QCOMPARE(TextoDe(w, "lblResultado3"), exterior);

    const struct {
      int orientacion;
      const char* lado1;  // typed once the side boxes are open; null: as it is
      const char *altura, *impreso1, *impreso2;
    } casos[] = {
        {0, nullptr, "2 ", " ", " "}, {1, "3", " ", "3 ", " "}, {0, nullptr, "2 ", " ", " "}};
    for (const auto& c : casos) {
      Pulsar(w, "optOrientacion", c.orientacion);
      if (c.lado1) {
        Escribir(w, "txtLado1", c.lado1);
        Salir(w, "txtLado1");  // the blank second side is not refused on the way
      }
      const PaginaInforme p =
          ConstruirPagina(CapturarVentana(w), QStringLiteral("B3"), QString(), PerdidasInforme());
      QCOMPARE(p.Buscar(QStringLiteral("txtAltura"))->Texto, QString(c.altura));
      QCOMPARE(p.Buscar(QStringLiteral("txtLado1"))->Texto, QString(c.impreso1));
      QCOMPARE(p.Buscar(QStringLiteral("txtLado2"))->Texto, QString(c.impreso2));
    }
  }

  void abrirDosCapas() {
    Rellenar();
    Escribir(w, "txtEspesor2", "40");
    Salir(w, "txtEspesor2");
    Elegir(w, "cboAislamiento2", "Silicato");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    QVERIFY(!archivo.isEmpty());
    Pulsar(w, "cmdNuevo");
    QCOMPARE(TextoDe(w, "txtEspesor2"), QString());
    // A new calculation assumes hi = 2000 (the box precedes its option).
    QVERIFY(qobject_cast<QAbstractButton*>(BuscarControl(w, "optHi", 0))->isChecked());
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));

    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    QVERIFY(w->Calculado());
    QVERIFY(Habilitado("cboAislamiento2"));
    QCOMPARE(TextoDe(w, "cboAislamiento2"), QString("Silicato"));
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoTemperaturaB3(Esperado(40, "Silicato").T2));
    QVERIFY(!BuscarControl(w, "lblResultado2")->isHidden());
  }

  // A file with a second thickness and no second product: the list is
  // enabled before the calculation reports it, so it can be chosen there.
  void abrirSinSegundoProducto() {
    Rellenar();
    Escribir(w, "txtEspesor2", "40");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    Pulsar(w, "cmdNuevo");
    Escribir(w, "txtEspesor2", "");
    QVERIFY(!Habilitado("cboAislamiento2"));

    entorno->ArchivoAlAbrir = archivo;
    bool habilitadaAlAvisar = false;
    entorno->Mensajes.AlInesperado = [&](const MensajeGrabado&) {
      habilitadaAlAvisar = Habilitado("cboAislamiento2");
    };
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar el segundo aislamiento"));
    QVERIFY(habilitadaAlAvisar);
    QVERIFY(!w->Calculado());
  }
};

QTEST_MAIN(TstFrmCalculoB3)
#include "tst_frm_calculo_b3.moc"
