// The settings of the calculation frame, each shown on a small window built
// for the purpose: rows (a third not requested, failed rows emptied or
// dashed, the inputs checked once before the engine reset, a row's own
// message title, no hourglass), checks on check boxes and boxes left as
// typed, the two wind box styles, the unit list's tooltip, the provisional
// conductivity, the box options of buried pipes and the opening state.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "pipes_steady/frm_calculo_tuberia.h"
#include "services/core/catalogo.h"
#include "services/core/configuracion.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

namespace {

const QString kBien = "bien";

// A window with every shared control and scripted rows.
class VentanaAjustes : public FrmCalculoTuberia {
 public:
  explicit VentanaAjustes(ConfiguracionVentana c) : FrmCalculoTuberia(std::move(c)) { Montar(); }

  std::function<ResultadoFila(int)> Fila = [](int) { return ResultadoFila(); };
  std::function<bool(int)> Solicitada = [](int) { return true; };
  TablaComprobaciones Tabla;
  QStringList Traza;  // "limpiar", "fila<n>" and what the checks add
  QList<bool> RelojEnFila;

 protected:
  void ConstruirDiseno() override {
    resize(600, 500);
    auto caja = [this](const char* nombre) {
      auto* c = new QLineEdit(this);
      NombrarControl(c, QLatin1String(nombre));
      return c;
    };
    auto etiqueta = [this](const char* nombre) {
      auto* l = new QLabel(this);
      NombrarControl(l, QLatin1String(nombre));
      // Room for what the frame writes, as a designed window gives it.
      l->setFixedSize(420, 20);
      return l;
    };
    auto grupo = [this](const char* nombre, int elegido) {
      auto* g = new QGroupBox(this);
      for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(g);
        NombrarControl(o, QLatin1String(nombre), i);
        o->setChecked(i == elegido);
      }
    };
    auto lista = [this](const char* nombre, QStringList items = {}) {
      auto* c = new QComboBox(this);
      NombrarControl(c, QLatin1String(nombre));
      c->addItems(items);
      return c;
    };
    for (const char* n : {"txtCalibre", "txtTemperaturaI", "txtTemperaturaA", "txtTemperaturaST",
                          "txtVelocidad", "txtHi", "txtDiEq", "txtCondC", "txtDato"})
      caja(n);
    for (const char* n : {"lblVel", "lblMs", "lblLanda", "lblRev", "lblDE1", "lblDE2", "lblCC1",
                          "lblCC2", "lblResultado1", "lblResultado2", "lblResultado3"})
      etiqueta(n);
    lista("cboUnidad", {"mm", "''"});
    lista("cboUnidadE", {"mm", "''"});
    lista("cboRev");
    lista("cboAislamiento");
    grupo("optSituacion", 0);
    grupo("optHi", 0);
    grupo("optIncluyen", 1);
    auto* casilla = new QCheckBox(this);
    NombrarControl(casilla, "chkCajeado");
    auto* base = new QCheckBox(this);
    NombrarControl(base, "chkBase");
    for (const char* n : {"cmdCalcular", "cmdNuevo", "cmdPerdidas"}) {
      auto* b = new QPushButton(this);
      NombrarControl(b, QLatin1String(n));
    }
  }
  const TablaComprobaciones& Comprobaciones() const override { return Tabla; }
  bool CalcularFila(int fila) override {
    Traza << QString("fila%1").arg(fila);
    if (!Configuracion().ValidarAntesDeLimpiar && !ComprobarEntradas(false)) return false;
    const ResultadoFila r = EjecutarFila<ResultadoFila>([&] {
      RelojEnFila << (QGuiApplication::overrideCursor() != nullptr);
      return Fila(fila);
    });
    if (!r.Exito()) {
      MostrarFallo(r, true, fila);
      return false;
    }
    EscribirEtiqueta(QString("lblResultado%1").arg(fila + 1), kBien);
    return true;
  }
  bool FilaSolicitada(int fila) const override { return Solicitada(fila); }

 public:
  void LimpiarMotor(bool perdidas) override {
    Traza << "limpiar";
    FrmCalculoTuberia::LimpiarMotor(perdidas);
  }
};

ConfiguracionVentana Base() {
  ConfiguracionVentana c;
  c.Codigo = "A0";
  c.Titulo = "Ventana de prueba";
  c.ObviarHiAlCargar = false;
  c.Resultados = {"lblResultado1", "lblResultado2", "lblResultado3"};
  c.ResultadosFila = {{"lblResultado1"}, {"lblResultado2"}, {"lblResultado3"}};
  c.Filas = 3;
  return c;
}

std::unique_ptr<VentanaAjustes> Abrir(const ConfiguracionVentana& c) {
  auto w = std::make_unique<VentanaAjustes>(c);
  w->show();
  Activar(w.get());
  return w;
}

QLineEdit* Caja(QWidget* w, const char* nombre) {
  return qobject_cast<QLineEdit*>(BuscarControl(w, nombre));
}

}  // namespace

class TstFrmCalculoAjustes : public QObject {
  Q_OBJECT

 private:
  EntornoVentanas* entorno = nullptr;

 private slots:
  void init() { entorno = new EntornoVentanas; }
  void cleanup() {
    QVERIFY2(entorno->Inesperados.isEmpty(), qPrintable(entorno->Inesperados.join("; ")));
    delete entorno;
  }

  // The user's row (the third) not asked for stays empty, and the
  // calculation still counts as done.
  void terceraFilaNoSolicitada() {
    auto w = Abrir(Base());
    w->Solicitada = [](int fila) { return fila != 2; };
    EscribirEtiquetaDe(w.get(), "lblResultado3", "viejo");
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(w->Traza, QStringList({"limpiar", "fila0", "fila1"}));
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), kBien);
    QCOMPARE(TextoDe(w.get(), "lblResultado2"), kBien);
    QCOMPARE(TextoDe(w.get(), "lblResultado3"), QString());
    QVERIFY(w->Calculado());
  }

  // A failed row either empties its labels and those after it, or dashes
  // every result; the rows after it do not run.
  void filaFallidaVaciaODibujaGuiones_data() {
    QTest::addColumn<bool>("vaciar");
    QTest::addColumn<QStringList>("etiquetas");
    QTest::newRow("vacia") << true << QStringList{kBien, "", ""};
    QTest::newRow("guiones") << false << QStringList{" -- ", " -- ", " -- "};
  }
  void filaFallidaVaciaODibujaGuiones() {
    QFETCH(bool, vaciar);
    QFETCH(QStringList, etiquetas);
    ConfiguracionVentana c = Base();
    c.VaciarFilasAlFallar = vaciar;
    c.ResultadosAlCalcular = "0 ";
    auto w = Abrir(c);
    w->Fila = [](int fila) {
      return fila == 1 ? ResultadoFila::De(FalloFila::SinSolucion) : ResultadoFila();
    };
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucion);
    QCOMPARE(w->Traza, QStringList({"limpiar", "fila0", "fila1"}));
    for (int i = 0; i < 3; ++i)
      QCOMPARE(TextoDe(w.get(), QString("lblResultado%1").arg(i + 1)), etiquetas[i]);
    QVERIFY(!w->Calculado());
  }

  // Checked once, before the engine is reset: a failure leaves the engine
  // and the labels alone; success runs every row without checking again.
  void comprobacionUnaVezAntesDeLimpiar() {
    ConfiguracionVentana c = Base();
    c.ValidarAntesDeLimpiar = true;
    c.TextosAntesDeFilas = {{"lblResultado1", "0 ºC "}, {"lblResultado3", ""}};
    auto w = Abrir(c);
    VentanaAjustes* v = w.get();
    w->Tabla = {comprobar::Condicion("txtDato", "Falta el dato.", [v](LectorCampos& f) {
      v->Traza << "comprobar";
      return f.Vacio("txtDato");
    })};
    w->Solicitada = [](int fila) { return fila != 1; };
    EscribirEtiquetaDe(w.get(), "lblResultado1", "viejo");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(w->Traza, QStringList({"comprobar"}));
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), QString("viejo"));

    Escribir(w.get(), "txtDato", "1");
    w->Traza.clear();
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(w->Traza, QStringList({"comprobar", "limpiar", "fila0", "fila2"}));
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), kBien);
    QCOMPARE(TextoDe(w.get(), "lblResultado2"), QString());
    QCOMPARE(TextoDe(w.get(), "lblResultado3"), kBien);
    QVERIFY(w->Calculado());

    // A row that stops on its own check leaves what was written before the rows.
    w->Fila = [](int) { return ResultadoFila::DatosNoValidos("No.", "txtDato"); };
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), QString("0 ºC "));
    QCOMPARE(TextoDe(w.get(), "lblResultado3"), QString());
    QVERIFY(!w->Calculado());
  }

  // A row's own check carries its title; without one it is "Datos no válidos".
  void tituloDeLaFila_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("propio") << "Faltan valores"
                            << "Faltan valores";
    QTest::newRow("faltan_datos") << "Faltan datos"
                                  << "Faltan datos";
    QTest::newRow("por_defecto") << ""
                                 << "Datos no válidos";
  }
  void tituloDeLaFila() {
    QFETCH(QString, titulo);
    QFETCH(QString, esperado);
    auto w = Abrir(Base());
    EscribirEtiquetaDe(w.get(), "lblResultado1", "viejo");
    w->Fila = [titulo](int) {
      return ResultadoFila::DatosNoValidos("Diámetro no válido.", "txtCalibre", titulo);
    };
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Diámetro no válido."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, esperado);
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    QCOMPARE(w->focusWidget(), BuscarControl(w.get(), "txtCalibre"));
    QCOMPARE(TextoDe(w.get(), "lblResultado1"), QString("viejo"));  // a check paints nothing
  }

  void relojDeArenaSegunLaVentana_data() {
    QTest::addColumn<bool>("reloj");
    QTest::newRow("con") << true;
    QTest::newRow("sin") << false;
  }
  void relojDeArenaSegunLaVentana() {
    QFETCH(bool, reloj);
    ConfiguracionVentana c = Base();
    c.RelojAlCalcular = reloj;
    auto w = Abrir(c);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(w->RelojEnFila, QList<bool>({reloj, reloj, reloj}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  // A check on a check box marks and focuses it; a box whose check keeps
  // the text is not emptied.
  void comprobacionesDeCasillaYCajaSinVaciar() {
    auto w = Abrir(Base());
    Comprobacion dejar = comprobar::FueraDeRango("txtDato", 0, 10, "El dato no es válido.");
    dejar.DejarTexto = true;
    w->Tabla = {dejar, comprobar::Condicion("chkBase", "Marque la base.",
                                            [](LectorCampos& f) { return !f.Marcada("chkBase"); })};
    Caja(w.get(), "txtDato")->setText("12");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Marque la base."));
    QCOMPARE(w->focusWidget(), BuscarControl(w.get(), "chkBase"));

    Pulsar(w.get(), "chkBase");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El dato no es válido."));
    QCOMPARE(TextoDe(w.get(), "txtDato"), QString("12"));
    QCOMPARE(w->focusWidget(), BuscarControl(w.get(), "txtDato"));
    QVERIFY(!w->Calculado());
  }

  // Under "El interior" the wind box is locked (its value hidden in the
  // window's colour) or disabled, with its text colour set as the window
  // says; the wind typed before shows again under "El exterior".
  void estilosDeLaCajaDelViento_data() {
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("color");
    QTest::newRow("bloqueo") << int(EstiloViento::Bloqueo) << int(ColorTextoViento::Nunca);
    QTest::newRow("habilita_sin_color")
        << int(EstiloViento::Habilitacion) << int(ColorTextoViento::Nunca);
    QTest::newRow("habilita_color_exterior")
        << int(EstiloViento::Habilitacion) << int(ColorTextoViento::AlExterior);
    QTest::newRow("habilita_color_siempre")
        << int(EstiloViento::Habilitacion) << int(ColorTextoViento::Siempre);
  }
  void estilosDeLaCajaDelViento() {
    QFETCH(int, estilo);
    QFETCH(int, color);
    ConfiguracionVentana c = Base();
    c.Viento = EstiloViento(estilo);
    c.ColorViento = ColorTextoViento(color);
    auto w = Abrir(c);
    QLineEdit* viento = Caja(w.get(), "txtVelocidad");
    const QColor fondoVentana = w->palette().color(QPalette::Window);
    auto texto = [&] { return viento->palette().color(QPalette::Active, QPalette::Text); };
    const QColor textoDiseno = texto();
    const bool bloqueo = c.Viento == EstiloViento::Bloqueo;
    auto comprobarInterior = [&] {
      QVERIFY(!BuscarControl(w.get(), "lblVel")->isEnabled());
      QVERIFY(!BuscarControl(w.get(), "lblMs")->isEnabled());
      QCOMPARE(viento->palette().color(QPalette::Base), fondoVentana);
      QCOMPARE(viento->isReadOnly(), bloqueo);
      QCOMPARE(viento->isEnabled(), bloqueo);
      if (bloqueo || c.ColorViento == ColorTextoViento::Siempre) QCOMPARE(texto(), fondoVentana);
    };
    comprobarInterior();  // the design's look
    if (QTest::currentTestFailed()) return;

    Pulsar(w.get(), "optSituacion", 1);
    Escribir(w.get(), "txtVelocidad", "5");
    QVERIFY(BuscarControl(w.get(), "lblVel")->isEnabled());
    QVERIFY(viento->isEnabled());
    QVERIFY(!viento->isReadOnly());
    QCOMPARE(viento->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(texto(), c.ColorViento == ColorTextoViento::Nunca && !bloqueo ? textoDiseno
                                                                           : QColor(Qt::black));

    Pulsar(w.get(), "optSituacion", 0);
    comprobarInterior();
    if (QTest::currentTestFailed()) return;
    Pulsar(w.get(), "optSituacion", 1);
    QCOMPARE(TextoDe(w.get(), "txtVelocidad"), QString("5"));
  }

  // The unit list tells the diameter box whether it holds an outer or an
  // inner diameter, or leaves its tooltip alone.
  void ayudaDeLaUnidad_data() {
    QTest::addColumn<int>("ayuda");
    QTest::addColumn<QString>("mm");
    QTest::addColumn<QString>("pulgadas");
    QTest::newRow("exterior") << int(AyudaUnidad::Exterior)
                              << "Diámetro exterior de la tubería (milímetros)"
                              << "Diámetro exterior de la tubería (pulgadas)";
    QTest::newRow("interior") << int(AyudaUnidad::Interior)
                              << "Diámetro interior de la tubería (milímetros)"
                              << "Diámetro interior de la tubería (pulgadas)";
    QTest::newRow("ninguna") << int(AyudaUnidad::Ninguna) << "del diseño"
                             << "del diseño";
  }
  void ayudaDeLaUnidad() {
    QFETCH(int, ayuda);
    QFETCH(QString, mm);
    QFETCH(QString, pulgadas);
    ConfiguracionVentana c = Base();
    c.Unidad = AyudaUnidad(ayuda);
    auto w = Abrir(c);
    QWidget* calibre = BuscarControl(w.get(), "txtCalibre");
    calibre->setToolTip("del diseño");
    Elegir(w.get(), "cboUnidad", "''");
    QCOMPARE(calibre->toolTip(), pulgadas);
    Elegir(w.get(), "cboUnidad", "mm");
    QCOMPARE(calibre->toolTip(), mm);
  }

  // The provisional conductivity: for 60 ºC, the ambient temperature (60
  // while it reads 0) or the soil surface plus 2 ºC, named as a surface or
  // a mean temperature; leaving the soil box shows it again.
  void conductividadProvisional_data() {
    QTest::addColumn<int>("superficie");
    QTest::addColumn<bool>("media");
    QTest::addColumn<QString>("ambiente");
    QTest::addColumn<double>("esperada");
    QTest::newRow("fija") << int(SuperficieVistaPrevia::Fija) << false << "30" << 60.0;
    QTest::newRow("fija_media") << int(SuperficieVistaPrevia::Fija) << true << "30" << 60.0;
    QTest::newRow("ambiente") << int(SuperficieVistaPrevia::Ambiente) << false << "30" << 30.0;
    QTest::newRow("ambiente_cero") << int(SuperficieVistaPrevia::Ambiente) << false << "0" << 60.0;
    QTest::newRow("suelo") << int(SuperficieVistaPrevia::Suelo) << true << "30" << 17.0;
  }
  void conductividadProvisional() {
    QFETCH(int, superficie);
    QFETCH(bool, media);
    QFETCH(QString, ambiente);
    QFETCH(double, esperada);
    ConfiguracionVentana c = Base();
    c.Superficie = SuperficieVistaPrevia(superficie);
    c.VistaPreviaMedia = media;
    c.RefrescarVistaAlSalir = {"txtTemperaturaST"};
    auto w = Abrir(c);
    Escribir(w.get(), "txtTemperaturaI", "200");
    Escribir(w.get(), "txtTemperaturaA", ambiente);
    Escribir(w.get(), "txtTemperaturaST", "15");  // refreshes the preview
    const Producto& p = Productos.Item(TextoDe(w.get(), "cboAislamiento"));
    const double Tm = (esperada + 200) / 2 + 273.15;
    QCOMPARE(TextoDe(w.get(), "lblLanda"),
             Conductividad::Texto(Conductividad::Ley(p.A, p.B, Tm), esperada, 200, !media));
  }

  // The box of a buried pipe: unchecked, its data stay but cannot be read or
  // typed into, and their labels are disabled.
  void cajeado() {
    auto w = Abrir(Base());
    QLineEdit* diametro = Caja(w.get(), "txtDiEq");
    auto apagado = [&](bool marcada) {
      for (const char* l : {"lblDE1", "lblDE2", "lblCC1", "lblCC2"})
        QCOMPARE(BuscarControl(w.get(), l)->isEnabled(), marcada);
      for (const char* n : {"txtDiEq", "txtCondC"}) {
        QCOMPARE(Caja(w.get(), n)->isReadOnly(), !marcada);
        QCOMPARE(Caja(w.get(), n)->palette().color(QPalette::Text),
                 marcada ? QColor(Qt::black) : QColor(Qt::white));
      }
    };
    apagado(false);  // the design's look
    if (QTest::currentTestFailed()) return;
    Pulsar(w.get(), "chkCajeado");
    apagado(true);
    if (QTest::currentTestFailed()) return;
    Escribir(w.get(), "txtDiEq", "400");
    Pulsar(w.get(), "chkCajeado");
    apagado(false);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(diametro->text(), QString("400"));
  }

  // Opening with no product chosen, and a second unit list on the stored unit.
  void estadoAlCargar() {
    GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre, "1");
    ConfiguracionVentana c = Base();
    c.SinProductoAlCargar = true;
    auto w = Abrir(c);
    QCOMPARE(qobject_cast<QComboBox*>(BuscarControl(w.get(), "cboAislamiento"))->currentIndex(),
             -1);
    QCOMPARE(TextoDe(w.get(), "lblLanda"), QString("= 0"));
    QCOMPARE(TextoDe(w.get(), "cboUnidad"), QString("''"));
    QCOMPARE(TextoDe(w.get(), "cboUnidadE"), QString("''"));
    QVERIFY(!w->Cambios());
    w->Nuevo();
    QCOMPARE(TextoDe(w.get(), "cboUnidad"), QString("''"));
    QCOMPARE(TextoDe(w.get(), "cboUnidadE"), QString("mm"));
  }

 private:
  static void EscribirEtiquetaDe(QWidget* w, const char* nombre, const QString& texto) {
    qobject_cast<QLabel*>(BuscarControl(w, nombre))->setText(texto);
  }
};

QTEST_MAIN(TstFrmCalculoAjustes)
#include "tst_frm_calculo_ajustes.moc"
