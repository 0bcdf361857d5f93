// The A4 window driven as a user would: pasting into its boxes, its opening
// state and titles, the three rows with the user's losses, "&Abrir" showing
// the rows of the file, losses without meaning refused, "&Cerrar" forgetting
// the losses, and a file that cannot write into what the window does not save.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/frm_calculo_a4.h"
#include "services/core/catalogo.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoA4 : public QObject, public PruebaVentana<frmCalculoA4> {
  Q_OBJECT

 private:
  void Rellenar() {
    Escribir(w, "txtCalibre", "4");
    Elegir(w, "cboUnidad", "''");
    Escribir(w, "txtTemperaturaI", "200");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtEspesor", "50");
    Elegir(w, "cboRev", "Aluminio pulido");
    Elegir(w, "cboAislamiento", "Lana de prueba");
  }
  // The losses dialog as the user fills it: a percentage.
  void DefinirPorcentaje(double z) {
    entorno->AlPedirPerdidas = [z](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(!soloPorcentaje);
      QVERIFY(pedirLongitud);
      auto* clc = std::get<CalculosTuberias*>(m);
      clc->Tipo = 1;
      clc->z = z;
    };
  }
  EntradaA4 EntradaRellenada() {
    const Producto& p = Productos.Item("Lana de prueba");
    EntradaA4 e;
    e.Calibre = 4;
    e.Unidad = "''";
    e.TemperaturaI = 200;
    e.TemperaturaA = 20;
    e.Espesor = 50;
    e.Epsilon = 0.05;
    e.A = p.A;
    e.B = p.B;
    return e;
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  // The context menu's "Pegar" and Ctrl+V take a number and refuse what is
  // none, so "&Calcular" never meets a figure that could not have been typed
  // ("1e300" overflowed).
  void pegarTomaNumerosYRechazaLoDemas() {
    Rellenar();
    auto* temperatura = w->findChild<QLineEdit*>("txtTemperaturaI");
    QApplication::clipboard()->setText("1e300");
    temperatura->selectAll();
    QVERIFY(PegarConMenu(temperatura));
    QCOMPARE(temperatura->text(), QString("200"));
    temperatura->selectAll();
    QTest::keyClick(temperatura, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(temperatura->text(), QString("200"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());

    // A number copied from elsewhere goes in, its "." as the separator.
    QApplication::clipboard()->setText("180.5\n");
    temperatura->selectAll();
    QVERIFY(PegarConMenu(temperatura));
    QCOMPARE(temperatura->text(), QString("180,5"));
    auto* espesor = w->findChild<QLineEdit*>("txtEspesor");
    QApplication::clipboard()->setText("52");
    espesor->selectAll();
    QTest::keyClick(espesor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(espesor->text(), QString("52"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void unDiametroCeroSeNombraYCorregidoVuelvenLosProductos() {
    Rellenar();
    Escribir(w, "txtTemperaturaI", "400");
    // No product's rule covers a pipe of no size at 400 ºC.
    QVERIFY(ProductosAlSalir(w, "txtCalibre", "0").isEmpty());
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Diámetro no válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan valores"));
    // 8'' is 203.2 mm.
    QCOMPARE(ProductosAlSalir(w, "txtCalibre", "8"), QStringList({"Lana gruesa", "Silicato"}));
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana gruesa"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void abreConSusTitulosYLaResistenciaInteriorObviada() {
    const QString titulo = "TUBERÍAS  -  Pérdida energética con un espesor de aislamiento dado";
    QCOMPARE(LblCalculo(1), titulo);
    QCOMPARE(w->findChild<Marco*>("Marco1")->Caption(), titulo);
    QCOMPARE(CapituloNorma, QString("tuberias\\A4.pdf"));
    QVERIFY(qobject_cast<QAbstractButton*>(BuscarControl(w, "optHi", 1))->isChecked());
    auto* hi = qobject_cast<QLineEdit*>(BuscarControl(w, "txtHi"));
    QCOMPARE(hi->text(), QString("0"));
    QVERIFY(hi->isReadOnly());
    QVERIFY(qobject_cast<QLineEdit*>(BuscarControl(w, "txtVelocidad"))->isReadOnly());
    QVERIFY(!BuscarControl(w, "cmdPerdidas")->isVisible());
  }

  void calculaLasTresFilasComoUnUsuario() {
    Rellenar();
    DefinirPorcentaje(25);
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    QCOMPARE(entorno->DialogosPerdidas, 1);
    QVERIFY(BuscarControl(w, "cmdPerdidas")->isVisible());
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(w->Clc().Di(), 0.1016);
    QCOMPARE(BuscarControl(w, "txtCalibre")->toolTip(),
             QString("Diámetro exterior de la tubería (pulgadas)"));

    const EntradaA4 e = EntradaRellenada();
    CalculosTuberias clc;
    clc.Limpiar(true);
    clc.Tipo = 1;
    clc.z = 25;
    for (int fila = 0; fila < 3; ++fila) {
      const ResultadoPerdidas r = CalcularPerdidasA4(clc, e, fila, nullptr);
      QVERIFY(r.Exito());
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(fila + 1)), TextoPerdidasA4(r.Ql));
    }
    QVERIFY(entorno->Mensajes.Grabados().empty());
  }

  // "Sí" without losses defined: no value in the user's row; "No" leaves the
  // row empty and keeps the losses defined before.
  void filaDelUsuarioSegunLaOpcion() {
    Rellenar();
    Pulsar(w, "optIncluyen", 0);  // the dialog is left without defining anything
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString(" -- "));
    QVERIFY(TextoDe(w, "lblResultado1").endsWith(" W/m "));

    DefinirPorcentaje(20);
    Pulsar(w, "cmdPerdidas");
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    Pulsar(w, "optIncluyen", 1);
    QVERIFY(!BuscarControl(w, "cmdPerdidas")->isVisible());
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
  }

  // Losses whose figures mean nothing (as a file may hold them) are refused
  // by the user's row, with the rows before it kept.
  void perdidasSinSentidoSeRechazan() {
    Rellenar();
    Pulsar(w, "optIncluyen", 0);
    w->Clc().Tipo = 1;
    w->Clc().z = 100;
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El porcentaje de pérdidas no es válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoError);
    QCOMPARE(w->focusWidget(), BuscarControl(w, "cmdPerdidas"));
    QVERIFY(TextoDe(w, "lblResultado2").endsWith(" W/m "));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
  }

  void unDiametroCeroLoDiceLaFila() {
    Rellenar();
    Escribir(w, "txtCalibre", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Diámetro no válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan valores"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 W/m "));
    QCOMPARE(w->focusWidget(), BuscarControl(w, "txtCalibre"));
  }

  // "&Abrir" shows the rows of the file with its losses, and the results
  // then belong to what is shown: printing does not recalculate.
  void abrirMuestraLasFilasDelArchivo() {
    Rellenar();
    DefinirPorcentaje(30);
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    w->Guardar();
    const QString archivo = w->sArchivo();
    w->Nuevo();
    w->Clc().Limpiar(true);
    entorno->AlPedirPerdidas = nullptr;

    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(entorno->DialogosPerdidas, 1);  // restoring "Sí" opens no dialog
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
    QCOMPARE(w->Clc().z, 30.0);
    QVERIFY(TextoDe(w, "lblResultado3").endsWith(" W/m "));
    QVERIFY(BuscarControl(w, "cmdEliminar")->isEnabled());
    QVERIFY(w->ResultadosAlDia());
    const QString fila3 = TextoDe(w, "lblResultado3");
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 1);
    QCOMPARE(TextoDe(w, "lblResultado3"), fila3);

    // Edited after opening: the page shows the results of the new inputs.
    Escribir(w, "txtEspesor", "100");
    w->EstablecerCambios(false);  // as a save would leave it
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 2);
    QVERIFY(TextoDe(w, "lblResultado3") != fila3);
    QVERIFY(w->ResultadosAlDia());
  }

  // A file restores only what the window saves: a label named in it stays.
  void unArchivoNoEscribeEnLoQueNoSeGuarda() {
    Rellenar();
    QStringList nombres, valores;
    ArchivoCalculo::RecogerControles(w, nombres, valores);
    nombres << "lblFila1"
            << "lblResultado2";
    valores << "999"
            << "999";
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    QCOMPARE(
        ArchivoCalculo::GrabarCalculo(w, entorno->Carpeta(), "Plantado", "A4", nombres, valores),
        ArchivoCalculo::ResultadoGrabar::Grabado);
    const QString archivo = w->sArchivo();
    w->Nuevo();
    entorno->ArchivoAlAbrir = archivo;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(TextoDe(w, "txtEspesor"), QString("50"));
    QCOMPARE(TextoDe(w, "lblFila1"), QString("Sin pérdidas adicionales:"));
    QVERIFY(TextoDe(w, "lblResultado2").endsWith(" W/m "));
  }

  void cerrarOlvidaLasPerdidasPeroLaBarraDeTituloNo() {
    DefinirPorcentaje(25);
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    modFunciones::DescargarFormulario(w);  // the title bar's close button
    QCOMPARE(w->Clc().Tipo, std::int16_t(1));
    w->show();
    Activar(w);
    Pulsar(w, "cmdCerrar");
    QVERIFY(!w->isVisible());
    QCOMPARE(w->Clc().Tipo, std::int16_t(-1));
  }
};

QTEST_MAIN(TstFrmCalculoA4)
#include "tst_frm_calculo_a4.moc"
