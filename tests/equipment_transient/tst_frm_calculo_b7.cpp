// The B7 window driven as a user would: a prism and a sphere with the user's
// losses, the size boxes' keys and floor, a bare vessel and a drop no
// thickness gives, and the cylinder's search under its watchdog with a clock
// the test ticks, a second "&Calcular" arriving in the middle of it.
#include <QCheckBox>
#include <QTabWidget>
#include <QtTest>

#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/frm_calculo_b7.h"
#include "services/core/catalogo.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/equipment_transient/support_reloj.h"
#include "tests/shell/support_teclas.h"
#include "tests/support/support_ventanas.h"

class TstFrmCalculoB7 : public QObject, public PruebaVentana<frmCalculoB7> {
  Q_OBJECT

 private:
  RelojDePrueba* reloj = nullptr;
  double porcentaje = 25;

  // Water at 80 ºC in a room at 20 ºC, to cool by no more than 10 ºC in 10 h.
  void Rellenar() {
    Escribir(w, "txtTemperaturaI", "80");
    Escribir(w, "txtTemperaturaA", "20");
    Escribir(w, "txtDensidad", "1000");
    Escribir(w, "txtCalor", "4,18");
    Escribir(w, "txtTiempo", "10");
    Escribir(w, "txtPerdidas", "10");
    Escribir(w, "txtAlturaPr", "3");
    Escribir(w, "txtLado1", "1");
    Escribir(w, "txtLado2", "2");
  }

  void Cilindro() {
    Elegir(w, "cboForma", "Cilindro");
    Elegir(w, "cboOrientacion", "Vertical");
    Escribir(w, "txtDiametroCi", "2");
    Escribir(w, "txtAlturaCi", "3");
  }

  // What the calculation gives for the same inputs.
  QString Esperado(Vasija v, int fila, double pct = 0, double caida = 10, double horas = 10) {
    const Producto& p = Productos.Item(QStringLiteral("Lana de prueba"));
    EntradaB7 e;
    e.vasija = v;
    e.TemperaturaI = 80;
    e.TemperaturaA = 20;
    e.Densidad = 1000;
    e.Calor = 4.18;
    e.Tiempo = horas;
    e.Caida = caida;
    e.Epsilon = 0.9;
    e.A = p.A;
    e.B = p.B;
    CalculosEquipos clc;
    const ResultadoEspesorVasija r = CalcularEspesorB7(clc, e, fila, pct, nullptr);
    return r.Exito() ? TextoEspesorB7(r.EspesorEstandar) : QStringLiteral("fallo");
  }

  // Runs f once at the first pass of each cylinder search (told apart by the
  // clock's starts), until activo_ is cleared.
  bool activo_ = false;
  int vista_ = 0;
  std::function<void(int)> alBuscar_;
  void EnCadaBusqueda(std::function<void(int)> f) {
    alBuscar_ = std::move(f);
    activo_ = true;
    vista_ = reloj->inicios;
    Vigilar();
  }
  void Vigilar() {
    QTimer::singleShot(0, this, [this] {
      if (!activo_) return;
      if (w->Buscando() && reloj->inicios != vista_) {
        vista_ = reloj->inicios;
        alBuscar_(vista_);
      }
      Vigilar();
    });
  }

  Vasija Prisma() {
    Vasija v;
    v.Altura = 3;
    v.Lado1 = 1;
    v.Lado2 = 2;
    return v;
  }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
    reloj = new RelojDePrueba;
    w->CambiarReloj(std::unique_ptr<RelojVigilante>(reloj));
    PorcentajeDelDialogo(*entorno, &porcentaje);
  }
  void cleanup() {
    activo_ = false;
    CerrarPrueba();
  }

  void calculaComoUnUsuario() {
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 mm "));
    Rellenar();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(Prisma(), 0));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(Prisma(), 1));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());  // "No": not requested

    Pulsar(w, "optIncluyen", 0);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), Esperado(Prisma(), 2, 25));

    // The sphere; the prism's boxes, now hidden, are not checked.
    Elegir(w, "cboForma", "Esfera");
    Escribir(w, "txtAlturaPr", "");
    Escribir(w, "txtDiametroEs", "2");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    Vasija esfera;
    esfera.forma = Forma::Esfera;
    esfera.Diametro = 2;
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(esfera, 0));
    QVERIFY(!reloj->Activo());  // only the cylinder's search is watched
    QCOMPARE(reloj->inicios, 0);

    // The base box has no rules here: a horizontal cylinder may be ticked.
    Elegir(w, "cboForma", "Cilindro");
    auto* base = qobject_cast<QCheckBox*>(BuscarControl(w, "chkBase"));
    base->setChecked(true);
    QVERIFY(base->isChecked());
  }

  void cajasDeMedida() {
    Elegir(w, "cboForma", "Esfera");
    auto* diametro = qobject_cast<QLineEdit*>(BuscarControl(w, "txtDiametroEs"));
    diametro->setFocus();
    QTest::keyClicks(diametro, "-2");
    QCOMPARE(diametro->text(), QString("2"));
    auto* caida = qobject_cast<QLineEdit*>(BuscarControl(w, "txtPerdidas"));
    QTest::keyClicks(caida, "-2");
    QCOMPARE(caida->text(), QString("-2"));
    caida->clear();

    // Below 1 m, 0, blank or not a number: "1", without a word.
    for (const char* texto : {"0,5", "", "0", "agua"}) {
      Escribir(w, "txtDiametroEs", texto);
      QCOMPARE(TextoDe(w, "txtDiametroEs"), QString("1"));
    }
    Elegir(w, "cboForma", "Cilindro");
    Escribir(w, "txtDiametroCi", "0");
    QCOMPARE(TextoDe(w, "txtDiametroCi"), QString("1"));
    QVERIFY(entorno->Mensajes.Grabados().empty());
    Escribir(w, "txtDiametroCi", "1,5");
    QCOMPARE(TextoDe(w, "txtDiametroCi"), QString("1,5"));
  }

  // A diameter too big is refused as the user tabs out of its box, which is
  // left empty with the focus: once the message is answered by Enter, the
  // digit typed next is the box's whole text.
  void unDiametroRehusadoTomaLoQueSeTecleaDespues_data() {
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mensaje");
    for (const char* valor : {"26", "30", "99"}) {
      QTest::addRow("cilindro %s", valor)
          << QStringLiteral("Cilindro") << QStringLiteral("txtDiametroCi") << QString(valor)
          << QStringLiteral("El diámetro del cilindro indicado es demasiado grande.");
      QTest::addRow("esfera %s", valor)
          << QStringLiteral("Esfera") << QStringLiteral("txtDiametroEs") << QString(valor)
          << QStringLiteral("No se admite un diámetro de esfera superior a 25 m.");
    }
  }
  void unDiametroRehusadoTomaLoQueSeTecleaDespues() {
    QFETCH(QString, forma);
    QFETCH(QString, caja);
    QFETCH(QString, valor);
    QFETCH(QString, mensaje);
    InstalarDialogoMensajes();
    QVERIFY(QTest::qWaitForWindowActive(w));
    Elegir(w, "cboForma", forma);
    QLineEdit* diametro = Caja(w, caja);
    BuscarControl(w, "cboForma")->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 10 && QApplication::focusWidget() != diametro; ++i) Tecla(Qt::Key_Tab);
    QCOMPARE(DondeEstaElFoco(w, diametro), QString());
    QTest::keyClicks(diametro, valor);

    // Answered as under a window manager, which activates the window as the
    // message goes, before the refused box has the focus back.
    QString visto;
    AlAbrirse([this, &visto](QWidget* d) {
      visto = TextoControl(BuscarControl(d, QStringLiteral("lblMensaje")));
      ActivarDetrasAlCerrarse(d, w);
      Tecla(Qt::Key_Return);
    });
    Tecla(Qt::Key_Tab);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visto, mensaje);
    QTRY_COMPARE(DondeEstaElFoco(w, diametro), QString());
    Tecla(Qt::Key_5);
    QCOMPARE(diametro->text(), QString("5"));
  }

  void unaMedidaNulaSeRehusaEnLaFila() {
    Rellenar();
    struct {
      const char *caja, *mensaje;
    } nulas[] = {{"txtAlturaPr", "Debe indicar una altura."},
                 {"txtLado1", "Debe indicar el lado 1."},
                 {"txtLado2", "Debe indicar el lado2."}};
    for (const auto& n : nulas) {
      Escribir(w, n.caja, "0");
      entorno->Mensajes.Responder(kRespuestaAceptar);
      Pulsar(w, "cmdCalcular");
      QVERIFY(!w->Calculado());
      QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString(n.mensaje));
      QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan Datos"));
      QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
      QCOMPARE(w->focusWidget(), BuscarControl(w, n.caja));
      QCOMPARE(TextoDe(w, "lblResultado1"), QString());
      Escribir(w, n.caja, "2");
    }
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void unFluidoQueSeCalientaSeRehusa() {
    Rellenar();
    // From 5 ºC in air at 20 ºC there is no drop to keep within, whatever is typed.
    for (const auto& [caja, texto] : {std::pair{"txtTemperaturaI", "5"}, {"txtPerdidas", "3"}}) {
      entorno->Mensajes.Responder(kRespuestaAceptar);
      Escribir(w, caja, texto);
      QVERIFY(entorno->Mensajes.Ultimo());
      QCOMPARE(entorno->Mensajes.Ultimo()->Texto,
               QString("Las pérdidas indicadas no son válidas."));
      QCOMPARE(TextoDe(w, "txtPerdidas"), QString());
    }
  }

  void sinAislamientoYSinSolucion() {
    Rellenar();
    // So fast a drop allowed that the bare vessel keeps within it.
    Escribir(w, "txtPerdidas", "50");
    Escribir(w, "txtTiempo", "0,01");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 mm "));

    // 1 ºC in 100 h from 30 ºC in air at 0 ºC: no thickness holds so much.
    Escribir(w, "txtPerdidas", "1");
    Escribir(w, "txtTiempo", "100");
    Escribir(w, "txtTemperaturaI", "30");
    Escribir(w, "txtTemperaturaA", "0");
    Escribir(w, "txtAlturaPr", "1");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoSinSolucion);
    for (const char* etiqueta : {"lblResultado1", "lblResultado2", "lblResultado3"})
      QCOMPARE(TextoDe(w, etiqueta), QString());

    // A drop as large as the difference to the air is refused by the checks.
    Escribir(w, "txtTemperaturaI", "60");
    Escribir(w, "txtTemperaturaA", "20");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtPerdidas", "40");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Las pérdidas indicadas no son válidas."));
    QCOMPARE(TextoDe(w, "txtPerdidas"), QString());
    Escribir(w, "txtPerdidas", "39,9");
    QCOMPARE(TextoDe(w, "txtPerdidas"), QString("39,9"));
  }

  void vigilanteDeLaBusquedaDelCilindro() {
    Rellenar();
    Cilindro();
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const QString normal = TextoDe(w, "lblResultado1");
    QVERIFY(normal.endsWith(" mm "));
    QVERIFY(!reloj->Activo());  // converged: the clock is off again, no message later

    // The search runs past its 15 seconds; half way a second "&Calcular" arrives.
    bool enMedio = false;
    QTimer::singleShot(0, this, [&] {
      enMedio = true;
      const int inicios = reloj->inicios;
      QVERIFY(w->Buscando());
      QVERIFY(!BuscarControl(w, "cmdCalcular")->isEnabled());
      QVERIFY(!BuscarControl(w, "txtTemperaturaI")->isEnabled());
      QVERIFY(!BuscarControl(w, "cboForma")->isEnabled());
      reloj->Tic(5);
      w->Calcular();  // refused: neither restarts nor stops the first one's watchdog
      QCOMPARE(w->Vigilante().Segundos(), 5);
      QVERIFY(reloj->Activo());
      QCOMPARE(reloj->inicios, inicios);
      reloj->Tic(9);
      QVERIFY(entorno->Mensajes.Grabados().empty());
      entorno->Mensajes.Responder(kRespuestaAceptar);
      reloj->Tic(1);
    });
    Pulsar(w, "cmdCalcular");
    if (QTest::currentTestFailed()) return;  // a check half way failed
    QVERIFY(enMedio);
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kTextoVigilanteAgotado);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, kTituloVigilanteAgotado);
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    for (const char* etiqueta : {"lblResultado1", "lblResultado2", "lblResultado3"})
      QCOMPARE(TextoDe(w, etiqueta), QString());
    QVERIFY(!reloj->Activo());
    QVERIFY(!w->Buscando());
    QVERIFY(BuscarControl(w, "cmdCalcular")->isEnabled());
    QVERIFY(!BuscarControl(w, "cmdEliminar")->isEnabled());  // stays as it was

    // Every search has its own 15 ticks: 14 in row 1 and 14 in row 2 pass.
    EnCadaBusqueda([&](int) { reloj->Tic(14); });
    Pulsar(w, "cmdCalcular");
    activo_ = false;
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), normal);
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
  }

  void abreUnCilindroYLoCalcula() {
    Rellenar();
    Cilindro();
    qobject_cast<QCheckBox*>(BuscarControl(w, "chkBase"))->setChecked(true);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const QString antes = TextoDe(w, "lblResultado1");
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    Pulsar(w, "cmdNuevo");
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
    entorno->ArchivoAlAbrir = archivo;
    const int inicios = reloj->inicios;
    Pulsar(w, "cmdAbrir");
    QCOMPARE(TextoDe(w, "cboForma"), QString("Cilindro"));
    QCOMPARE(TextoDe(w, "cboOrientacion"), QString("Vertical"));
    QCOMPARE(TextoDe(w, "lblResultado1"), antes);
    QCOMPARE(reloj->inicios, inicios + 2);  // rows 1 and 2, each watched
    QVERIFY(!reloj->Activo());
  }

  void filaDelUsuarioDetenida() {
    Rellenar();
    Cilindro();
    Pulsar(w, "optIncluyen", 0);
    // Rows 1 and 2 converge; the watchdog stops row 3, which alone is emptied.
    const int antes = reloj->inicios;
    EnCadaBusqueda([&](int busqueda) {
      if (busqueda - antes != 3) return;
      entorno->Mensajes.Responder(kRespuestaAceptar);
      reloj->Tic(15);
    });
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QVERIFY(TextoDe(w, "lblResultado1").endsWith(" mm "));
    QVERIFY(TextoDe(w, "lblResultado2").endsWith(" mm "));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    activo_ = false;
  }
};

QTEST_MAIN(TstFrmCalculoB7)
#include "tst_frm_calculo_b7.moc"
