// The B8 window driven as a user would: the 1 m prism on the floor cooling
// only, then freezing on the second tab, the user's row, an ambient of 0 ºC,
// a liquid asked to freeze by warming, and the thickness check.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "equipment_transient/calculo_b8.h"
#include "equipment_transient/frm_calculo_b8.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "shell/resultado_fila.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoB8 : public QObject, public PruebaVentana<frmCalculoB8> {
  Q_OBJECT

 private:
  double porcentaje = 25;

  void Rellenar() {
    Escribir(w, "txtAlturaPr", "1");
    Escribir(w, "txtLado1", "1");
    Escribir(w, "txtLado2", "1");
    qobject_cast<QCheckBox*>(BuscarControl(w, "chkBase"))->setChecked(true);
    Escribir(w, "txtTemperaturaI", "20");
    Escribir(w, "txtTemperaturaCon", "0");
    Escribir(w, "txtTemperaturaA", "-10");
    Escribir(w, "txtDensidad", "1000");
    Escribir(w, "txtCalor", "4,32");
    Escribir(w, "txtLatente", "320");
    Escribir(w, "txtDensidadFluido", "900");
    Escribir(w, "txtPorcentaje", "0");
    Escribir(w, "txtEspesor", "50");
  }

  ResultadoTiemposB8 Esperado(int fila, double share, double pct = 0, double ta = -10,
                              double tc = 0) {
    const Producto& p = Productos.Item(QStringLiteral("Lana de prueba"));
    EntradaB8 e;
    e.vasija.Altura = e.vasija.Lado1 = e.vasija.Lado2 = 1;
    e.vasija.Base = true;
    e.TemperaturaI = 20;
    e.TemperaturaC = tc;
    e.TemperaturaA = ta;
    e.Densidad = 1000;
    e.Calor = 4.32;
    e.Latente = 320;
    e.DensidadSolida = 900;
    e.Porcentaje = share;
    e.Espesor = 50;
    e.Epsilon = 0.9;
    e.A = p.A;
    e.B = p.B;
    CalculosEquipos clc;
    return CalcularTiemposB8(clc, e, fila, pct, nullptr);
  }

  QTabWidget* Pestanas() { return qobject_cast<QTabWidget*>(BuscarControl(w, "ssTab")); }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
    PorcentajeDelDialogo(*entorno, &porcentaje);
  }
  void cleanup() { CerrarPrueba(); }

  void calculaComoUnUsuario() {
    QCOMPARE(TextoDe(w, "lblResultado4"), QString("0 h "));
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(!Pestanas()->isTabEnabled(1));  // cooling only
    const ResultadoTiemposB8 r1 = Esperado(0, 0);
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoHorasB8(r1.HorasEnfriamiento));
    QCOMPARE(TextoDe(w, "lblResultado2"), TextoHorasB8(Esperado(1, 0).HorasEnfriamiento));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    QCOMPARE(TextoDe(w, "lblResultado4"), QString("0 h "));  // untouched

    // 30 % frozen: the second tab shows cooling plus freezing.
    Escribir(w, "txtPorcentaje", "30");
    Pulsar(w, "optIncluyen", 0);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(Pestanas()->isTabEnabled(1));
    const ResultadoTiemposB8 f1 = Esperado(0, 30);
    QCOMPARE(TextoDe(w, "lblResultado4"), TextoHorasB8(f1.HorasEnfriamiento + f1.HorasCongelacion));
    const ResultadoTiemposB8 f3 = Esperado(2, 30, 25);
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoHorasB8(f3.HorasEnfriamiento));
    QCOMPARE(TextoDe(w, "lblResultado6"), TextoHorasB8(f3.HorasEnfriamiento + f3.HorasCongelacion));
    QVERIFY(f3.HorasEnfriamiento < f1.HorasEnfriamiento);

    // "No" again: the user's row is emptied on both tabs.
    Pulsar(w, "optIncluyen", 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    QCOMPARE(TextoDe(w, "lblResultado6"), QString());

    // Back to 0 %: the second tab is disabled and keeps its times.
    const QString congelado = TextoDe(w, "lblResultado4");
    Escribir(w, "txtPorcentaje", "0");
    Pulsar(w, "cmdCalcular");
    QVERIFY(!Pestanas()->isTabEnabled(1));
    QCOMPARE(TextoDe(w, "lblResultado4"), congelado);

    // "&Nuevo cálculo" empties the six labels, both tabs.
    Pulsar(w, "cmdNuevo");
    for (int n = 1; n <= 6; ++n) QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(n)), QString());
  }

  void guardaAbreEImprime() {
    Rellenar();
    Elegir(w, "cboForma", "Cilindro");
    Elegir(w, "cboOrientacion", "Horizontal");
    Escribir(w, "txtDiametroCi", "2");
    Escribir(w, "txtAlturaCi", "3");
    auto* base = qobject_cast<QCheckBox*>(BuscarControl(w, "chkBase"));
    base->setChecked(true);  // no rules in this window: a horizontal cylinder keeps it
    Escribir(w, "txtPorcentaje", "50");
    Pulsar(w, "optIncluyen", 0);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QStringList antes;
    for (int n = 1; n <= 6; ++n) antes << TextoDe(w, QString("lblResultado%1").arg(n));

    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    QVERIFY(!archivo.isEmpty());
    Pulsar(w, "cmdNuevo");
    QCOMPARE(TextoDe(w, "cboForma"), QString("Prisma"));
    QVERIFY(!base->isChecked());
    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->DialogosPerdidas, 1);  // opening with "Sí" does not ask again
    QCOMPARE(TextoDe(w, "cboForma"), QString("Cilindro"));
    QCOMPARE(TextoDe(w, "cboOrientacion"), QString("Horizontal"));
    QVERIFY(base->isChecked());
    QVERIFY(Pestanas()->isTabEnabled(1));
    for (int n = 1; n <= 6; ++n)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(n)), antes[n - 1]);

    // After an edit, "&Imprimir" with "No" for the user's losses recalculates and prints.
    Pulsar(w, "optIncluyen", 1);
    Escribir(w, "txtEspesor", "80");
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Impresiones, 1);
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado6"), QString());
  }

  void unaTemperaturaCorregidaVuelveAFiltrarLaLista() {
    Rellenar();
    // No product's rule covers -5 ºC; corrected, the list holds the first that applies.
    QVERIFY(ProductosAlSalir(w, "txtTemperaturaI", "-5").isEmpty());
    QCOMPARE(ProductosAlSalir(w, "txtTemperaturaI", "20"),
             QStringList({"Lana de prueba", "Lana gruesa"}));
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void unaEsferaSinDiametroSeRehusaEnLaFila() {
    Rellenar();
    Elegir(w, "cboForma", "Esfera");
    Escribir(w, "txtDiametroEs", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar un diámetro válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan datos"));
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtDiametroEs"));
    QCOMPARE(TextoDe(w, "txtDiametroEs"), QString("0"));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
  }

  void ambienteACeroGrados() {
    Rellenar();
    Escribir(w, "txtTemperaturaA", "0");
    Escribir(w, "txtTemperaturaCon", "2");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), TextoHorasB8(Esperado(0, 0, 0, 0, 2).HorasEnfriamiento));
    QVERIFY(w->Clc().He > 0);
  }

  void entradasSinRespuesta() {
    Rellenar();
    // A liquid that warms to its freezing point cannot freeze.
    Escribir(w, "txtTemperaturaI", "-5");
    Escribir(w, "txtPorcentaje", "30");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QVERIFY(entorno->Mensajes.Ultimo()->Texto.startsWith("Para congelarse"));
    QCOMPARE(TextoDe(w, "txtTemperaturaCon"), QString());

    // Cooling only, the air between the start and the end: no order to follow.
    Escribir(w, "txtTemperaturaI", "20");
    Elegir(w, "cboAislamiento", "Lana de prueba");  // -5 ºC had emptied the list
    Escribir(w, "txtTemperaturaCon", "0");
    Escribir(w, "txtTemperaturaA", "5");
    Escribir(w, "txtPorcentaje", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucionB8);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, kTituloLogaritmoNoValido);
    for (const char* etiqueta : {"lblResultado1", "lblResultado2", "lblResultado3"})
      QCOMPARE(TextoDe(w, etiqueta), QString());

    // No insulation would divide by zero.
    Escribir(w, "txtTemperaturaA", "-10");
    Escribir(w, "txtEspesor", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El primer espesor no es válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
    QCOMPARE(TextoDe(w, "txtEspesor"), QString());
  }

  // A latent heat no liquid has, typed in: the freezing times run to hundreds
  // of digits. No label shrinks them to a hairline: each shows " -- " in its
  // own size and weight, the window says no solution was found, the cooling
  // times stay readable beside them, and nothing calculated is left to print.
  void unTiempoQueNoSePuedeLeerNoEsUnResultado() {
    Rellenar();
    Escribir(w, "txtPorcentaje", "30");
    auto* latente = qobject_cast<QLineEdit*>(BuscarControl(w, "txtLatente"));
    latente->setFocus();
    latente->selectAll();
    QTest::keyClicks(latente, "1" + QString(300, QLatin1Char('0')));
    QTest::keyClick(latente, Qt::Key_Tab);
    QCOMPARE(latente->text().size(), 301);

    auto* freezing = qobject_cast<QLabel*>(BuscarControl(w, "lblResultado4"));
    const QFont diseno = freezing->font();
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucion);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, kTituloSinSolucion);
    for (const char* n : {"lblResultado4", "lblResultado5"}) {
      auto* l = qobject_cast<QLabel*>(BuscarControl(w, n));
      QCOMPARE(l->text(), QString(" -- "));
      QCOMPARE(l->font().pointSizeF(), diseno.pointSizeF());
      QVERIFY(l->font().bold());
    }
    for (const char* n : {"lblResultado1", "lblResultado2"})
      QVERIFY2(TextoDe(w, n).endsWith(" h ") && TextoDe(w, n).size() < 20, qPrintable(TextoDe(w, n)));

    // Printing recalculates, finds nothing to print and says so once more.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdImprimir");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(2));
    QCOMPARE(entorno->Impresiones, 0);

    // A latent heat a liquid has: every time readable again, in the design size.
    Escribir(w, "txtLatente", "320");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(TextoDe(w, "lblResultado4").endsWith(" h "));
    QCOMPARE(freezing->font().pointSizeF(), diseno.pointSizeF());
  }
};

QTEST_MAIN(TstFrmCalculoB8)
#include "tst_frm_calculo_b8.moc"
