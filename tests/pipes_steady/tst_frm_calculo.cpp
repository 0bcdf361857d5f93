// The frame the calculation windows share, driven on the A1, A2 and A3
// windows: the input-check display, the change mark, closing, saving and
// deleting, printing, the narrowing of the product list, the unit setting
// and reloading after a close.
#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>
#include <memory>

#include "engine/motor_comun.h"
#include "pipes_steady/frm_calculo_a1.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "pipes_steady/frm_calculo_a3.h"
#include "pipes_steady/registro.h"
#include "services/core/catalogo.h"
#include "services/core/configuracion.h"
#include "services/core/numeros.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "tests/support/support_ventanas.h"

namespace {

// Answers every message and notes the background of the marked control
// while the message is up.
class MensajesConColor : public ServicioMensajes {
 public:
  // control_ is not owned and must stay alive while this service is installed.
  explicit MensajesConColor(QWidget* control) : control_(control) {}
  int Mensaje(const QString& pTexto, int, const QString& pTitulo, int pIcono) override {
    Texto = pTexto;
    Titulo = pTitulo;
    Icono = pIcono;
    // Read while the message is up, so it captures the highlight the window gives the failing box;
    // the tests expect red here and white once the message has gone.
    ColorDurante = control_->palette().color(QPalette::Base);
    // Accepts every message whatever its type, so no check waits for an answer.
    return kRespuestaAceptar;
  }
  QString Texto, Titulo;
  int Icono = 0;
  QColor ColorDurante;

 private:
  QWidget* control_;
};

// The pointer each time a window paints its conductivity label, and the
// pointer while a message is up.
QList<Qt::CursorShape> punterosLanda;
// With no override cursor set the application shows the normal arrow, so the arrow is reported for
// that case.
Qt::CursorShape PunteroActual() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

// Wraps any window class so that each paint of the conductivity label first notes the pointer
// shape and then paints as the window itself would. relojDeArenaMientrasSeCalcula expects the
// hourglass at every such call made during a calculation.
template <class T>
class ConPuntero : public T {
 public:
  void EscribirLanda(const QString& texto) override {
    punterosLanda << PunteroActual();
    T::EscribirLanda(texto);
  }
};

// Accepts every message, recording its text and the pointer shape at that moment; a failed row
// must show each of its messages with the normal arrow.
class MensajesConPuntero : public ServicioMensajes {
 public:
  // Only the text is recorded; the type, title and icon are ignored.
  int Mensaje(const QString& pTexto, int, const QString&, int) override {
    Textos << pTexto;
    Punteros << PunteroActual();
    return kRespuestaAceptar;
  }
  QStringList Textos;
  QList<Qt::CursorShape> Punteros;
};

// Any code other than A1 or A2 yields an A3 window.
std::unique_ptr<FrmCalculo> VentanaConPuntero(const QString& codigo) {
  if (codigo == "A1") return std::unique_ptr<FrmCalculo>(AbrirVentana<ConPuntero<frmCalculoA1>>());
  if (codigo == "A2") return std::unique_ptr<FrmCalculo>(AbrirVentana<ConPuntero<frmCalculoA2>>());
  return std::unique_ptr<FrmCalculo>(AbrirVentana<ConPuntero<frmCalculoA3>>());
}

// As VentanaConPuntero, but without the pointer recording. Any code other than A1 or A2 yields A3.
std::unique_ptr<FrmCalculo> Ventana(const QString& codigo) {
  if (codigo == "A1") return std::unique_ptr<FrmCalculo>(AbrirVentana<frmCalculoA1>());
  if (codigo == "A2") return std::unique_ptr<FrmCalculo>(AbrirVentana<frmCalculoA2>());
  return std::unique_ptr<FrmCalculo>(AbrirVentana<frmCalculoA3>());
}

// Inputs that calculate in every one of the three windows.
void Rellenar(QWidget* w) {
  // The shared boxes get values that calculate in all three windows: a 100 pipe, 200 ºC fluid and
  // 20 ºC ambient.
  Escribir(w, "txtCalibre", "100");
  Escribir(w, "txtTemperaturaI", "200");
  Escribir(w, "txtTemperaturaA", "20");
  // Boxes that only one window has are filled when found: losses in A2, surface temperature in A1
  // and thickness in A3.
  if (BuscarControl(w, "txtPerdidas")) Escribir(w, "txtPerdidas", "60");
  if (BuscarControl(w, "txtTemperaturaS")) Escribir(w, "txtTemperaturaS", "40");
  if (BuscarControl(w, "txtEspesor")) Escribir(w, "txtEspesor", "40");
  // The product is chosen after the diameter and fluid temperature have been typed, so a later
  // narrowing of the list cannot drop it.
  Elegir(w, "cboAislamiento", "Lana de prueba");
}

}  // namespace

// Each test gets a fresh EntornoVentanas from init, which cleanup deletes. cleanup fails the test
// whenever the environment noted anything in Inesperados, joining the entries into the failure
// text.
class TstFrmCalculo : public QObject {
  Q_OBJECT

 private:
  EntornoVentanas* entorno = nullptr;

 private slots:
  void init() { entorno = new EntornoVentanas; }
  void cleanup() {
    QVERIFY2(entorno->Inesperados.isEmpty(), qPrintable(entorno->Inesperados.join("; ")));
    delete entorno;
  }

  // Asking twice for the same code must return the same object, so the registry keeps one window
  // per kind. The test deletes each window itself.
  void lasVentanasSeRegistranPorSuCodigo() {
    RegistrarVentanasTuberiasEstacionarias();
    for (const QString codigo : {"A1", "A2", "A3"}) {
      VentanaCalculo* v = VentanaDeCalculo(codigo);
      QVERIFY(v);
      QCOMPARE(v->Codigo(), codigo);
      QCOMPARE(VentanaDeCalculo(codigo), v);  // one instance per kind
      delete v;
    }
  }

  // Typing 60 into the ambient box and leaving it runs the check at once. The error message shows
  // with the box red, after which the box is white again, emptied and focused.
  void alSalirDeUnaCajaSeComprueba() {
    auto w = Ventana("A2");
    auto* ambiente = qobject_cast<QLineEdit*>(BuscarControl(w.get(), "txtTemperaturaA"));
    MensajesConColor mensajes(ambiente);
    // The previous service is restored right after, so the later steps answer through the
    // environment again.
    ServicioMensajes* anterior = InstalarServicioMensajes(&mensajes);
    Escribir(w.get(), "txtTemperaturaA", "60");
    InstalarServicioMensajes(anterior);
    QCOMPARE(mensajes.Texto, QString("La temperatura ambiente no es válida."));
    QCOMPARE(mensajes.Titulo, QString("Aviso al usuario"));
    QCOMPARE(mensajes.Icono, kIconoError);
    QCOMPARE(mensajes.ColorDurante, QColor(255, 0, 0));
    QCOMPARE(ambiente->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(ambiente->text(), QString());
    QCOMPARE(w->focusWidget(), ambiente);
    // A blank box says nothing when it is left.
    Escribir(w.get(), "txtPerdidas", "");
  }

  // Both the diameter and the losses are missing, and the losses are checked later, so their
  // message is the one shown. Because a missing entry won, the icon is information.
  void variasComprobacionesFallan_gananLaUltima() {
    auto w = Ventana("A2");
    Escribir(w.get(), "txtTemperaturaI", "200");
    Escribir(w.get(), "txtTemperaturaA", "20");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");  // no diameter, no losses: the losses are reported
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar unas pérdidas."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
  }

  // Activation names the calculation in the main window's strip (kind and
  // title), the title bar and the chapter of the standard; closing empties
  // the strip.
  void activarYCerrar_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("tira");
    QTest::addColumn<QString>("marco");
    // A2 and A3 show the same text in the strip and the frame caption; only A1's two texts differ.
    const QString a2 = "TUBERÍAS  -  Espesor para obtener unas pérdidas energéticas determinadas";
    const QString a3 = "TUBERÍAS  -  Temperatura superficial para un espesor dado";
    QTest::newRow("A1")
        << "A1"
        << "TUBERÍAS  -  Cálculo del Espesor de aislamiento para obtener una "
           "temperatura superficial determinada"
        << "TUBERÍAS - Espesor para obtener una temperatura superficial determinada";
    QTest::newRow("A2") << "A2" << a2 << a2;
    QTest::newRow("A3") << "A3" << a3 << a3;
  }
  void activarYCerrar() {
    QFETCH(QString, codigo);
    QFETCH(QString, tira);
    QFETCH(QString, marco);
    auto w = Ventana(codigo);
    QCOMPARE(LblCalculo(0), QString("TUBERÍAS"));
    QCOMPARE(LblCalculo(1), tira);
    QCOMPARE(w->findChild<Marco*>("Marco1")->Caption(), marco);
    // CapituloNorma is set on activation to the chapter file named after the window's code.
    QCOMPARE(CapituloNorma, QString("tuberias\\%1.pdf").arg(codigo));
    // Closing clears both parts of the main window's strip.
    w->close();
    QCOMPARE(LblCalculo(0), QString());
    QCOMPARE(LblCalculo(1), QString());
  }

  // Every saved control marks the window changed, so "&Imprimir" recalculates.
  void cambiosEnCadaControlGuardado_data() {
    QTest::addColumn<QString>("codigo");
    for (const char* c : {"A1", "A2", "A3"}) QTest::newRow(c) << QString(c);
  }
  void cambiosEnCadaControlGuardado() {
    QFETCH(QString, codigo);
    auto w = Ventana(codigo);
    // Each lambda changes exactly one saved control: the cladding, the unit, the two option
    // groups, the inner-coefficient option and the diameter.
    const QList<std::function<void()>> cambios = {
        [&] { Elegir(w.get(), "cboRev", "Aluminio pulido"); },
        [&] { Elegir(w.get(), "cboUnidad", "''"); },
        [&] { Pulsar(w.get(), "optOrientacion", 1); },
        [&] { Pulsar(w.get(), "optSituacion", 1); },
        [&] { Pulsar(w.get(), "optHi", 0); },
        [&] { Escribir(w.get(), "txtCalibre", "80"); },
    };
    // The mark is cleared before each change, so a failure names the index of the change that did
    // not set it.
    for (qsizetype i = 0; i < cambios.size(); ++i) {
      w->EstablecerCambios(false);
      cambios[i]();
      QVERIFY2(w->Cambios(), qPrintable(QString("cambio %1").arg(i)));
    }
  }

  // The order of the saved controls is the order of the calculation file.
  void losControlesGuardadosSiguenElOrdenDelDiseno_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("orden");
    QTest::newRow("A1") << "A1"
                        << QStringList{"cboUnidad",         "txtCalibre",      "txtTemperaturaA",
                                       "txtTemperaturaI",   "txtTemperaturaS", "optOrientacion(1)",
                                       "optOrientacion(0)", "txtVelocidad",    "optSituacion(1)",
                                       "optSituacion(0)",   "cboRev",          "cboAislamiento",
                                       "optHi(0)",          "txtHi",           "optHi(1)"};
    QTest::newRow("A2") << "A2"
                        << QStringList{"cboUnidad",         "optHi(1)",          "txtHi",
                                       "optHi(0)",          "cboAislamiento",    "cboRev",
                                       "txtVelocidad",      "optSituacion(0)",   "optSituacion(1)",
                                       "optOrientacion(0)", "optOrientacion(1)", "optIncluyen(1)",
                                       "optIncluyen(0)",    "txtPerdidas",       "txtTemperaturaI",
                                       "txtTemperaturaA",   "txtCalibre"};
    QTest::newRow("A3") << "A3"
                        << QStringList{"txtCalibre",      "cboUnidad",         "optHi(1)",
                                       "txtHi",           "optHi(0)",          "cboAislamiento",
                                       "cboRev",          "txtVelocidad",      "optSituacion(0)",
                                       "optSituacion(1)", "optOrientacion(0)", "optOrientacion(1)",
                                       "txtEspesor",      "txtTemperaturaI",   "txtTemperaturaA"};
  }
  void losControlesGuardadosSiguenElOrdenDelDiseno() {
    QFETCH(QString, codigo);
    QFETCH(QStringList, orden);
    auto w = Ventana(codigo);
    QStringList guardados;
    // Only controls whose Guardar() is true are listed, in the order ControlesVentana returns
    // them. A negative Indice marks a single control, and members of an option group appear as
    // name(index), as "optHi(1)".
    for (const ControlVentana& c : ControlesVentana(w.get())) {
      if (!c.Guardar()) continue;
      guardados << (c.Indice < 0 ? c.Nombre : QString("%1(%2)").arg(c.Nombre).arg(c.Indice));
    }
    QCOMPARE(guardados, orden);
  }

  // The hourglass shows while a row computes, and only then: every message
  // of a failed row finds the normal pointer again.
  void relojDeArenaMientrasSeCalcula_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("valor");
    // Each row breaks an otherwise good calculation differently. In A1 a zero diameter gives an
    // error, in A2 zero losses give no solution, and in A3 a fluid at 20 ºC, equal to the ambient,
    // makes the engine fail.
    QTest::newRow("A1_error") << "A1"
                              << "txtCalibre"
                              << "0";
    QTest::newRow("A2_sin_solucion") << "A2"
                                     << "txtPerdidas"
                                     << "0";
    QTest::newRow("A3_fallo_del_motor") << "A3"
                                        << "txtTemperaturaI"
                                        << "20";
  }
  void relojDeArenaMientrasSeCalcula() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(QString, valor);
    RegistrarVentanasTuberiasEstacionarias();  // the engine's failure puts the pointer back
    auto w = VentanaConPuntero(codigo);
    Rellenar(w.get());
    // Cleared after filling, because choosing the product already paints the label outside any
    // calculation.
    punterosLanda.clear();
    Pulsar(w.get(), "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(!punterosLanda.isEmpty());
    // Every paint during the calculation must see the hourglass, and none may be left set
    // afterwards.
    for (Qt::CursorShape p : punterosLanda) QCOMPARE(p, Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    Escribir(w.get(), caja, valor);
    MensajesConPuntero mensajes;
    ServicioMensajes* anterior = InstalarServicioMensajes(&mensajes);
    Pulsar(w.get(), "cmdCalcular");
    InstalarServicioMensajes(anterior);
    // The failed row leaves the window not calculated, and it must still have shown at least one
    // message.
    QVERIFY(!w->Calculado());
    QVERIFY(!mensajes.Textos.isEmpty());
    for (Qt::CursorShape p : mensajes.Punteros) QCOMPARE(p, Qt::ArrowCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  // A cladding shows its emissivity; a product its conductivity for the
  // fluid temperature typed and a provisional surface at 60 ºC.
  void revestimientoYConductividadProvisional_data() {
    QTest::addColumn<QString>("codigo");
    for (const char* c : {"A2", "A3"}) QTest::newRow(c) << QString(c);
  }
  void revestimientoYConductividadProvisional() {
    QFETCH(QString, codigo);
    auto w = Ventana(codigo);
    Elegir(w.get(), "cboRev", "Aluminio pulido");
    // The cladding's emissivity is shown with the decimal comma and trailing spaces exactly as
    // compared.
    QCOMPARE(TextoDe(w.get(), "lblRev"), QString("= 0,05    "));
    // Deselecting the cladding empties its label.
    qobject_cast<QComboBox*>(BuscarControl(w.get(), "cboRev"))->setCurrentIndex(-1);
    QCOMPARE(TextoDe(w.get(), "lblRev"), QString());

    Escribir(w.get(), "txtTemperaturaI", "200");
    Elegir(w.get(), "cboAislamiento", "Lana de prueba");
    const Producto& p = Productos.Item("Lana de prueba");
    // The provisional conductivity is taken at 130 ºC, the mean of the 60 ºC provisional surface
    // and the 200 ºC fluid, given to the law in kelvin as 130 + 273.15.
    QCOMPARE(TextoDe(w.get(), "lblLanda"),
             Conductividad::Texto(Conductividad::Ley(p.A, p.B, 130 + 273.15), 60, 200, true));
  }

  // The question on closing needs both a saved file and unsaved changes; with changes alone the
  // window simply hides.
  void cerrarPreguntaSoloConArchivoYCambios() {
    auto w = Ventana("A3");
    Rellenar(w.get());
    QVERIFY(w->Cambios());
    w->close();  // never saved: no question
    QVERIFY(!w->isVisible());

    w->show();
    Activar(w.get());
    Rellenar(w.get());
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    // Saving here takes its name from the environment and is followed by the "Cálculo grabado."
    // message answered above.
    w->Guardar();
    QVERIFY(!w->sArchivo().isEmpty());
    Escribir(w.get(), "txtTemperaturaA", "25");
    // Answering No keeps the window open, with the edit made after saving still in place.
    entorno->Mensajes.Responder(kRespuestaNo);
    w->close();
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("¿Desea cerrar sin guardar los cambios?"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Cálculo no guardado"));
    QVERIFY(w->isVisible());
    QCOMPARE(TextoDe(w.get(), "txtTemperaturaA"), QString("25"));
  }

  // Drives a cancelled save, a real save and a deletion, each checked through the file on disk,
  // the delete button and the change mark.
  void guardarYEliminar() {
    auto w = Ventana("A2");
    Rellenar(w.get());
    auto* eliminar = BuscarControl(w.get(), "cmdEliminar");
    // An empty name answers the save dialogue as cancelled: no file is written, delete stays
    // disabled and the change mark stays.
    entorno->NombreAlGuardar.clear();  // cancelled
    w->Guardar();
    QVERIFY(!eliminar->isEnabled());
    QVERIFY(w->Cambios());

    entorno->NombreAlGuardar = "Nave";
    entorno->Mensajes.Responder(kRespuestaAceptar);
    w->Guardar();
    const QString archivo = w->sArchivo();
    QVERIFY(QFile::exists(archivo));
    QVERIFY(eliminar->isEnabled());
    QVERIFY(!w->Cambios());

    // Deleting asks first. Yes removes the file, forgets its name, disables delete and clears both
    // the inputs and the results.
    entorno->Mensajes.Responder(kRespuestaSi);
    Pulsar(w.get(), "cmdEliminar");
    QVERIFY(!QFile::exists(archivo));
    QCOMPARE(w->sArchivo(), QString());
    QVERIFY(!eliminar->isEnabled());
    QCOMPARE(TextoDe(w.get(), "txtTemperaturaI"), QString());
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), QString());
  }

  // Printing prints only once the results match the inputs shown, recalculating first when needed;
  // a calculation that fails prints nothing.
  void imprimirRecalculaSalvoQueLosResultadosSeanDeLoMostrado() {
    auto w = Ventana("A2");
    // Never calculated: the design's results belong to no inputs.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    // A window never calculated has no results of its inputs, so the answered message replaces the
    // page and the count stays 0.
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 0);

    Rellenar(w.get());
    // Zero losses find no solution, so the recalculation before printing fails and the count stays
    // 0.
    Escribir(w.get(), "txtPerdidas", "0");  // changed, and no solution
    entorno->Mensajes.Responder(kRespuestaAceptar);
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 0);

    // With valid losses the print recalculates, prints once and leaves a thickness in " mm " in
    // the first result label.
    Escribir(w.get(), "txtPerdidas", "60");
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 1);
    QVERIFY(w->Calculado());
    QVERIFY(TextoDe(w.get(), "lblResultado1").endsWith(" mm "));
    const QString espesor = TextoDe(w.get(), "lblResultado1");

    // Saved, then edited: the results on the page must be those of the new inputs.
    entorno->NombreAlGuardar = "Impresa";
    entorno->Mensajes.Responder(kRespuestaAceptar);
    w->Guardar();
    QVERIFY(!w->Cambios());
    // Right after saving, the results belong to the inputs shown.
    QVERIFY(w->ResultadosAlDia());
    Escribir(w.get(), "txtPerdidas", "30");
    // Any edit makes the results stale, even with the change mark later cleared. Printing must go
    // by this staleness rather than by the mark, as the differing thickness below shows.
    QVERIFY(!w->ResultadosAlDia());
    w->EstablecerCambios(false);  // as a save would leave it
    w->Imprimir();
    QCOMPARE(entorno->Impresiones, 2);
    QVERIFY(TextoDe(w.get(), "lblResultado1") != espesor);
    QVERIFY(w->ResultadosAlDia());
  }

  // Above 650 ºC the narrowing leaves the product list empty. The conductivity label then falls
  // back to "= 0", and calculating reports the missing insulation.
  void sinProductoRecomendadoNoQuedaProducto() {
    auto w = Ventana("A2");
    Rellenar(w.get());
    Escribir(w.get(), "txtTemperaturaI", "700");  // nothing is recommended above 650 ºC
    QCOMPARE(qobject_cast<QComboBox*>(BuscarControl(w.get(), "cboAislamiento"))->count(), 0);
    QCOMPARE(TextoDe(w.get(), "lblLanda"), QString("= 0"));
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar un aislamiento"));
  }

  // A stored unit of "1" selects inches: the unit list shows '' and the diameter's tooltip says
  // inches. Nuevo returns to the stored unit and leaves no change mark, even after mm had been
  // chosen.
  void laUnidadGuardadaSeEligeAlCargarYEnNuevo() {
    GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre, "1");
    auto w = Ventana("A3");
    QCOMPARE(TextoDe(w.get(), "cboUnidad"), QString("''"));
    QCOMPARE(BuscarControl(w.get(), "txtCalibre")->toolTip(),
             QString("Diámetro exterior de la tubería (pulgadas)"));
    Elegir(w.get(), "cboUnidad", "mm");
    w->Nuevo();
    QCOMPARE(TextoDe(w.get(), "cboUnidad"), QString("''"));
    QVERIFY(!w->Cambios());

    // A calculation stores the unit it used.
    Elegir(w.get(), "cboUnidad", "mm");
    Rellenar(w.get());
    Pulsar(w.get(), "cmdCalcular");
    // The calculation stores the unit it used, so the setting changes from "1" to "0" once it was
    // done in mm.
    QCOMPARE(LeerConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre), QString("0"));
  }

  // The inner block saves an A1 calculation and lets that window go, so Inicia below works on a
  // second, fresh window.
  void iniciaAbreElArchivoYCalcula() {
    QString archivo;
    {
      auto w = Ventana("A1");
      Rellenar(w.get());
      entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
      w->Guardar();
      archivo = w->sArchivo();
      QVERIFY(archivo.endsWith("A1_Prueba.norvik"));
    }
    frmCalculoA1 w;
    // Inicia shows the window, loads the file and calculates. The results then end in " mm ",
    // delete is enabled and nothing is marked changed.
    w.Inicia(archivo);
    QVERIFY(w.isVisible());
    QCOMPARE(w.sArchivo(), archivo);
    QCOMPARE(TextoDe(&w, "txtTemperaturaS"), QString("40"));
    QVERIFY(TextoDe(&w, "lblEspesor3").endsWith(" mm "));
    QVERIFY(TextoDe(&w, "lblResultado2").endsWith(" mm "));
    QVERIFY(BuscarControl(&w, "cmdEliminar")->isEnabled());
    QVERIFY(!w.Cambios());
  }

  // DescargarFormulario hides the window rather than destroying it. Shown again, the inputs are
  // back to the design, with optIncluyen(1) checked and txtHi "0" and visible. Yet the Tipo that
  // the AlPedirPerdidas hook set to 2 when optIncluyen(0) was pressed is still 2 in the window's
  // engine object.
  void reabrirDevuelveElDisenoPeroConservaElMotor() {
    auto w = Ventana("A2");
    Rellenar(w.get());
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool, bool) {
      std::get<CalculosTuberias*>(m)->Tipo = 2;
    };
    Pulsar(w.get(), "optIncluyen", 0);
    modFunciones::DescargarFormulario(w.get());  // as the title bar closes it
    QVERIFY(!w->isVisible());
    w->show();
    Activar(w.get());
    QCOMPARE(TextoDe(w.get(), "txtTemperaturaI"), QString());
    QVERIFY(qobject_cast<QAbstractButton*>(BuscarControl(w.get(), "optIncluyen", 1))->isChecked());
    QCOMPARE(TextoDe(w.get(), "txtHi"), QString("0"));
    QVERIFY(BuscarControl(w.get(), "txtHi")->isVisible());
    QCOMPARE(static_cast<frmCalculoA2*>(w.get())->Clc().Tipo, std::int16_t(2));
    QVERIFY(!w->Cambios());
  }
};

// Creates the application object and runs each private slot as a test, with init before it and
// cleanup after it. The moc include supplies the Q_OBJECT code for this class, which is defined in
// the .cpp.
QTEST_MAIN(TstFrmCalculo)
#include "tst_frm_calculo.moc"
