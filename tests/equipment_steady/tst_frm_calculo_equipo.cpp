// The equipment frame on a window of its own: the inner-coefficient
// pre-check, the rows (a failed row empties itself and the rows after it,
// the user's row only with "Sí" and a usable percentage, a branch before the
// rows), and the common inputs (wind box, orientation, narrowing by the
// equipment rule, what marks the window changed).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "equipment_steady/frm_calculo_equipo.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/support/support_ventanas.h"

namespace {

class VentanaEquipo : public FrmCalculoEquipo {
 public:
  static OpcionesEquipo Opciones() {
    OpcionesEquipo o;
    o.ComprobarHiAlCalcular = true;
    o.FilaDelUsuario = true;
    return o;
  }
  VentanaEquipo()
      : FrmCalculoEquipo(
            ConfiguracionEquipo("B6", "Ventana de prueba",
                                {"lblResultado1", "lblResultado2", "lblResultado3"}, true),
            Opciones()) {
    Montar();
  }

  int FilaQueFalla = -1;
  bool SeguirAntesDeLasFilas = true;
  std::vector<int> Ejecutadas;

 protected:
  void ConstruirDiseno() override {
    resize(600, 400);
    auto caja = [this](QWidget* padre, const char* nombre, const QString& texto = {}) {
      auto* c = new QLineEdit(texto, padre);
      NombrarControl(c, nombre);
      c->setProperty("Tag", "Save");
    };
    auto grupo = [this](const char* nombre, int elegido) {
      auto* g = new QGroupBox(this);
      for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(g);
        NombrarControl(b, nombre, i);
        b->setProperty("Tag", "Save");
        b->setChecked(i == elegido);
      }
      return g;
    };
    auto etiqueta = [this](const char* nombre, const QString& texto = {}) {
      auto* l = new QLabel(texto, this);
      NombrarControl(l, nombre);
      l->setFixedSize(420, 20);  // room for what the frame writes, as a designed window gives it
    };
    caja(this, "txtTemperaturaI");
    caja(grupo("optSituacion", 0), "txtVelocidad", "0");
    etiqueta("lblVel");
    etiqueta("lblMs");
    QGroupBox* orientacion = grupo("optOrientacion", 0);
    caja(orientacion, "txtAltura");
    caja(orientacion, "txtLado1");
    caja(orientacion, "txtLado2");
    caja(grupo("optHi", 1), "txtHi", "2000");
    grupo("optIncluyen", 1);
    for (const char* n : {"cmdPerdidas", "cmdCalcular", "cmdNuevo"})
      NombrarControl(new QPushButton(this), n);
    for (const char* n : {"cboRev", "cboAislamiento"}) {
      auto* l = new QComboBox(this);
      NombrarControl(l, n);
      l->setProperty("Tag", "Save");
    }
    for (const char* n : {"lblRev", "lblLanda"}) etiqueta(n, "= 0");
    for (const char* n : {"lblResultado1", "lblResultado2", "lblResultado3"}) etiqueta(n, "0 ");
  }
  const TablaComprobaciones& Comprobaciones() const override {
    static const TablaComprobaciones ninguna;
    return ninguna;
  }
  bool AntesDeLasFilas() override { return SeguirAntesDeLasFilas; }
  bool FilaUsaPorcentaje(int fila) const override { return fila == 2; }
  ResultadoFila CalcularFilaEquipo(int fila) override {
    Ejecutadas.push_back(fila);
    if (fila == FilaQueFalla) return ResultadoFila::De(FalloFila::SinSolucion);
    EscribirEtiqueta(EtiquetaFila(fila), QStringLiteral("fila %1").arg(fila + 1));
    return {};
  }
};

}  // namespace

class TstFrmCalculoEquipo : public QObject, public PruebaVentana<VentanaEquipo> {
  Q_OBJECT

 private:
  double porcentaje = 25;

  QStringList Filas() {
    return {TextoDe(w, "lblResultado1"), TextoDe(w, "lblResultado2"), TextoDe(w, "lblResultado3")};
  }
  QLineEdit* Caja(const char* nombre) { return qobject_cast<QLineEdit*>(BuscarControl(w, nombre)); }

 private slots:
  void init() {
    AbrirPrueba([this] {
      CatalogoEquipos();
      PorcentajeDelDialogo(*entorno, &porcentaje);
    });
  }
  void cleanup() { CerrarPrueba(); }

  void hiSupuestoCeroNoCalcula() {
    Pulsar(w, "optHi", 0);
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));
    Caja("txtHi")->setText("0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    const MensajeGrabado* m = entorno->Mensajes.Ultimo();
    QVERIFY(m);
    QCOMPARE(m->Texto, QString("Si no quiere obviar la resistencia superficial interior, debe "
                               "indicar un valor supuesto."));
    QCOMPARE(m->Titulo, QString("Faltan valores"));
    QCOMPARE(m->Icono, kIconoInformacion);
    QVERIFY(w->Ejecutadas.empty());
    QCOMPARE(Filas(), QStringList({"0 ", "0 ", "0 "}));  // results stay as they were
    QVERIFY(!w->Calculado());
  }

  void filasYSusFallos() {
    // "No": the user's row is not run and its label is emptied.
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(w->Ejecutadas, std::vector<int>({0, 1}));
    QCOMPARE(Filas(), QStringList({"fila 1", "fila 2", ""}));

    // "Sí": the dialog's percentage, then the user's row.
    Pulsar(w, "optIncluyen", 0);
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Pulsar(w, "cmdCalcular");
    QCOMPARE(Filas(), QStringList({"fila 1", "fila 2", "fila 3"}));

    // A failed row empties itself and the rows after it, and says why.
    w->FilaQueFalla = 1;
    w->Ejecutadas.clear();
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(w->Ejecutadas, std::vector<int>({0, 1}));
    QCOMPARE(Filas(), QStringList({"fila 1", "", ""}));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucion);

    // A percentage the user's row cannot use: that row fails before it runs.
    w->FilaQueFalla = -1;
    w->Clc().z = 100;  // as a calculation file may bring it
    w->Ejecutadas.clear();
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(w->Ejecutadas, std::vector<int>({0, 1}));
    QCOMPARE(Filas(), QStringList({"fila 1", "fila 2", ""}));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    w->Clc().z = 0;  // 0 is what a file holds when no losses were defined
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());

    // A branch before the rows ends the calculation without running any.
    w->SeguirAntesDeLasFilas = false;
    w->Ejecutadas.clear();
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QVERIFY(w->Ejecutadas.empty());
  }

  // Every change of a saved control marks the window changed, and so do
  // other losses given in their dialog; the same losses again do not.
  void cambiosQueMarcan() {
    const QList<QPair<const char*, std::function<void()>>> cambios = {
        {"cladding", [this] { Elegir(w, "cboRev", "Aluminio pulido"); }},
        {"product", [this] { Elegir(w, "cboAislamiento", "Silicato"); }},
        {"situation", [this] { Pulsar(w, "optSituacion", 1); }},
        {"orientation", [this] { Pulsar(w, "optOrientacion", 1); }},
        {"hi", [this] { Pulsar(w, "optHi", 0); }},
        {"losses", [this] { Pulsar(w, "optIncluyen", 0); }},
        {"other losses",
         [this] {
           porcentaje = 40;
           Pulsar(w, "cmdPerdidas");
         }},
    };
    for (const auto& [cambio, hacer] : cambios) {
      w->EstablecerCambios(false);
      hacer();
      QVERIFY2(w->Cambios(), cambio);
    }
    w->EstablecerCambios(false);
    Pulsar(w, "cmdPerdidas");
    QVERIFY(!w->Cambios());
  }

  void entradasComunes() {
    QVERIFY(!BuscarControl(w, "txtVelocidad")->isEnabled());
    QVERIFY(Caja("txtLado1")->isReadOnly());
    QVERIFY(!Caja("txtAltura")->isReadOnly());
    QVERIFY(Caja("txtHi")->isReadOnly());

    Pulsar(w, "optSituacion", 1);
    QVERIFY(BuscarControl(w, "txtVelocidad")->isEnabled());
    QVERIFY(!Caja("txtVelocidad")->isReadOnly());
    Pulsar(w, "optOrientacion", 1);
    QVERIFY(Caja("txtAltura")->isReadOnly());
    QVERIFY(!Caja("txtLado2")->isReadOnly());
    Elegir(w, "cboAislamiento", "Silicato");

    // Leaving the fluid temperature narrows the list to the equipment rule;
    // a product no longer recommended leaves no product chosen.
    Escribir(w, "txtTemperaturaI", "620");
    auto* lista = qobject_cast<QComboBox*>(BuscarControl(w, "cboAislamiento"));
    QCOMPARE(lista->count(), 1);
    QCOMPARE(lista->currentText(), QString("Silicato"));
    Escribir(w, "txtTemperaturaI", "50");
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->currentIndex(), -1);
    QCOMPARE(TextoDe(w, "lblLanda"), QString("= 0"));
  }
};

QTEST_MAIN(TstFrmCalculoEquipo)
#include "tst_frm_calculo_equipo.moc"
