// Behaviours of the pipe windows that a user relies on without seeing them
// named anywhere: which boxes narrow the product list, one message for one
// check, the status strip after "&Nuevo cálculo", a failed list painted back,
// when A2 remembers the unit, and what "&Abrir" writes before calculating.
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "pipes_steady/frm_calculo_a1.h"
#include "pipes_steady/frm_calculo_a2.h"
#include "pipes_steady/frm_calculo_a3.h"
#include "services/core/configuracion.h"
#include "services/ui/ventanas.h"
#include "tests/support/support_ventanas.h"

namespace {

std::unique_ptr<FrmCalculo> Nueva(const QString& codigo) {
  std::unique_ptr<FrmCalculo> w;
  if (codigo == QLatin1String("A1")) w.reset(new frmCalculoA1);
  if (codigo == QLatin1String("A2")) w.reset(new frmCalculoA2);
  if (codigo == QLatin1String("A3")) w.reset(new frmCalculoA3);
  w->show();
  Activar(w.get());
  return w;
}

QStringList ProductosListados(QWidget* w) {
  auto* lista = qobject_cast<QComboBox*>(BuscarControl(w, "cboAislamiento"));
  QStringList l;
  for (int i = 0; i < lista->count(); ++i) l << lista->itemText(i);
  return l;
}

// Texts put in a box without leaving it: nothing reacts yet.
void Poner(QWidget* w, const QString& caja, const QString& texto) {
  qobject_cast<QLineEdit*>(BuscarControl(w, caja))->setText(texto);
}

// A complete A2 calculation.
void RellenarA2(QWidget* w, const QString& calibre) {
  Escribir(w, "txtCalibre", calibre);
  Escribir(w, "txtTemperaturaI", "200");
  Escribir(w, "txtTemperaturaA", "20");
  Escribir(w, "txtPerdidas", "60");
  Elegir(w, "cboAislamiento", "Lana de prueba");
}

// Answers every message, noting the back colour of a control while it shows.
class MensajesConColor : public ServicioMensajes {
 public:
  MensajesConColor(QWidget* ventana, const QString& control)
      : ventana_(ventana), control_(control), anterior_(InstalarServicioMensajes(this)) {}
  ~MensajesConColor() override { InstalarServicioMensajes(anterior_); }
  int Mensaje(const QString& texto, int pTipo, const QString&, int) override {
    Textos << texto;
    Colores << BuscarControl(ventana_, control_)->palette().color(QPalette::Button);
    return RespuestaSegura(pTipo);
  }
  QStringList Textos;
  QList<QColor> Colores;

 private:
  QWidget* ventana_;
  QString control_;
  ServicioMensajes* anterior_;
};

}  // namespace

class TstComportamientosTuberias : public QObject {
  Q_OBJECT

 private:
  EntornoVentanas* entorno = nullptr;

 private slots:
  void init() { entorno = new EntornoVentanas; }
  void cleanup() {
    QVERIFY2(entorno->Inesperados.isEmpty(), qPrintable(entorno->Inesperados.join("; ")));
    delete entorno;
  }

  // Only the boxes a window names narrow its list when left: 500 ºC on a
  // 200 mm pipe leaves out the product that stops at 350 ºC.
  void laListaSeEstrechaAlSalirDeLasCajasQueNombraLaVentana_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("estrecha");
    for (const char* codigo : {"A1", "A2", "A3"}) {
      for (const char* caja : {"txtCalibre", "txtTemperaturaI"})
        QTest::addRow("%s %s", codigo, caja) << QString(codigo) << QString(caja) << true;
      QTest::addRow("%s txtTemperaturaA", codigo)
          << QString(codigo) << QString("txtTemperaturaA") << (QString(codigo) == "A3");
      QTest::addRow("%s txtVelocidad", codigo)
          << QString(codigo) << QString("txtVelocidad") << false;
    }
  }
  void laListaSeEstrechaAlSalirDeLasCajasQueNombraLaVentana() {
    QFETCH(QString, codigo);
    QFETCH(QString, caja);
    QFETCH(bool, estrecha);
    auto w = Nueva(codigo);
    Pulsar(w.get(), "optSituacion", 1);  // outdoors: the wind box takes the focus too
    const QStringList antes = ProductosListados(w.get());
    QVERIFY(antes.contains("Lana de prueba"));
    Poner(w.get(), "txtCalibre", "200");
    Poner(w.get(), "txtTemperaturaI", "500");
    Poner(w.get(), "txtTemperaturaA", "20");
    Poner(w.get(), "txtVelocidad", "3");
    Salir(w.get(), caja);
    QCOMPARE(ProductosListados(w.get()),
             estrecha ? QStringList({"Lana gruesa", "Silicato"}) : antes);
  }

  // A1 hands the product chosen to the refill of its list: leaving the
  // diameter box keeps the product and marks no change.
  void a1AlSalirDelDiametroConservaElProductoSinMarcarCambio() {
    auto w = Nueva("A1");
    Escribir(w.get(), "txtTemperaturaI", "200");
    Elegir(w.get(), "cboAislamiento", "Lana de prueba");
    Poner(w.get(), "txtCalibre", "100");
    w->EstablecerCambios(false);
    Salir(w.get(), "txtCalibre");
    QCOMPARE(TextoDe(w.get(), "cboAislamiento"), QString("Lana de prueba"));
    QVERIFY(!w->Cambios());
  }

  // Two boxes out of range give the message of the last check only: the
  // focus it moves makes the box left behind validate again, which must not
  // run the checks a second time.
  void dosCajasFueraDeRangoDanUnSoloMensaje() {
    auto w = Nueva("A3");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Escribir(w.get(), "txtCalibre", "100");
    auto* ti = qobject_cast<QLineEdit*>(BuscarControl(w.get(), "txtTemperaturaI"));
    ti->setFocus();
    QVERIFY(ti->hasFocus());
    ti->setText("900");
    Poner(w.get(), "txtTemperaturaA", "99");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La temperatura ambiente no es válida."));
    QVERIFY(BuscarControl(w.get(), "txtTemperaturaA")->hasFocus());
    QCOMPARE(TextoDe(w.get(), "txtTemperaturaA"), QString());
    QCOMPARE(ti->text(), QString("900"));  // not checked (and emptied) a second time
  }

  // "&Nuevo cálculo" forgets the file: neither the window nor its status strip shows it.
  void nuevoCalculoBorraElArchivoDeLaBarraDeEstado() {
    auto w = Nueva("A2");
    RellenarA2(w.get(), "100");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w.get(), "cmdGuardar");
    auto* panel = w->findChild<QStatusBar*>("stBar")->findChild<QLabel*>(
        QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(panel->text().contains("A2_Prueba.norvik"));
    QVERIFY(!w->sArchivo().isEmpty());
    Pulsar(w.get(), "cmdNuevo");
    QCOMPARE(panel->text(), QString());
    QCOMPARE(w->sArchivo(), QString());
    QVERIFY(!BuscarControl(w.get(), "cmdEliminar")->isEnabled());
  }

  // The list a check fails on is red while its message shows, white after it.
  void unaListaQueFallaVuelveABlanco() {
    auto w = Nueva("A2");
    RellenarA2(w.get(), "100");
    qobject_cast<QComboBox*>(BuscarControl(w.get(), "cboUnidad"))->setCurrentIndex(-1);
    MensajesConColor mensajes(w.get(), "cboUnidad");
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(mensajes.Textos, QStringList({"Debe indicar la unidad de medida del diámetro."}));
    QCOMPARE(mensajes.Colores.value(0), QColor(255, 0, 0));
    QCOMPARE(BuscarControl(w.get(), "cboUnidad")->palette().color(QPalette::Button),
             QColor(255, 255, 255));
  }

  // A2 remembers the unit only for a diameter its row takes.
  void a2GuardaLaUnidadSoloTrasComprobarElDiametro() {
    GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre, "1");
    auto w = Nueva("A2");
    QCOMPARE(TextoDe(w.get(), "cboUnidad"), QString("''"));
    Elegir(w.get(), "cboUnidad", "mm");
    RellenarA2(w.get(), "25,3");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("No se admiten diámetros menores de 1 '' (25.4 mm)"));
    QCOMPARE(LeerConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre), QString("1"));
    Escribir(w.get(), "txtCalibre", "100");
    Pulsar(w.get(), "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(LeerConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre), QString("0"));
  }

  // A2's "&Abrir" writes "0 mm " in every result label before its rows, so a
  // row refused by its own check leaves no result of the calculation before.
  void abrirEscribeLasEtiquetasAntesDeCalcular() {
    auto w = Nueva("A2");
    RellenarA2(w.get(), "25,3");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w.get(), "cmdGuardar");
    const QString archivo = w->sArchivo();
    Escribir(w.get(), "txtCalibre", "100");
    Pulsar(w.get(), "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(TextoDe(w.get(), "lblResultado1") != QString("0 mm "));

    entorno->ArchivoAlAbrir = archivo;
    entorno->Mensajes.Responder(kRespuestaAceptar);  // the diameter below one inch
    Pulsar(w.get(), "cmdAbrir");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
             QString("No se admiten diámetros menores de 1 '' (25.4 mm)"));
    QCOMPARE(TextoDe(w.get(), "txtCalibre"), QString("25,3"));
    for (const char* l : {"lblResultado1", "lblResultado2", "lblEspesor3", "lblEspesor4"})
      QCOMPARE(TextoDe(w.get(), l), QString("0 mm "));
  }
};

QTEST_MAIN(TstComportamientosTuberias)
#include "tst_comportamientos_tuberias.moc"
