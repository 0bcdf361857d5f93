// The B6 window driven as a user would: through the prism, the cylinder and
// the sphere with the user's losses, the base rules on each shape and
// orientation, the checks that keep the laws from bad sizes, and a saved
// vertical cylinder on the floor opened again.
#include <QCheckBox>
#include <QtTest>

#include "equipment_transient/calculo_b6.h"
#include "equipment_transient/frm_calculo_b6.h"
#include "services/core/catalogo.h"
#include "services/ui/ventanas.h"
#include "tests/equipment_steady/support_equipos.h"
#include "tests/equipment_transient/support_vasija.h"
#include "tests/support/support_ventanas.h"

namespace {
const QString kAereos = QStringLiteral("Los cilindros horizontales siempre son aéreos.");
const QString kCuarenta = QStringLiteral(
    "A temperaturas de fluido menores de 40º C la base debe estar apoyada en el suelo");
}  // namespace

class TstFrmCalculoB6 : public QObject, public PruebaVentana<frmCalculoB6> {
  Q_OBJECT

 private:
  double porcentaje = 25;

  // Water at 80 ºC for 10 h in air at 20 ºC, 50 mm of insulation.
  void Fluido(const QString& ti = QStringLiteral("80")) {
    Escribir(w, "txtTemperaturaI", ti);
    Escribir(w, "txtDensidad", "1000");
    Escribir(w, "txtCalor", "4,18");
    Escribir(w, "txtTiempo", "10");
    Escribir(w, "txtEspesor", "50");
    Escribir(w, "txtTemperaturaA", "20");
  }

  // What the row shows for the vessel and the inputs Fluido types.
  QString Esperado(const Vasija& v, int fila, double pct = 0) {
    const Producto& p = Productos.Item(QStringLiteral("Lana de prueba"));
    EntradaB6 e = prueba_vasija::Agua<EntradaB6>(v);
    e.Tiempo = 10;
    e.Espesor = 50;
    e.A = p.A;
    e.B = p.B;
    CalculosEquipos clc;
    const ResultadoCaida r = CalcularCaidaB6(clc, e, fila, pct, nullptr);
    return r.Exito() ? TextoCaidaB6(r.Caida) : QString("fallo");
  }

  QCheckBox* Base() { return qobject_cast<QCheckBox*>(BuscarControl(w, "chkBase")); }
  bool Visible(const char* control) { return !BuscarControl(w, control)->isHidden(); }

  // Sets the base box as a user's click does, answering the notice expected.
  void MarcarBase(bool marcada, const QString& aviso = {}) {
    if (!aviso.isEmpty()) entorno->Mensajes.Responder(kRespuestaAceptar);
    const size_t antes = entorno->Mensajes.Grabados().size();
    if (Base()->isChecked() != marcada) Pulsar(w, "chkBase");
    if (aviso.isEmpty()) {
      QCOMPARE(entorno->Mensajes.Grabados().size(), antes);
    } else {
      QCOMPARE(entorno->Mensajes.Grabados().size(), antes + 1);
      QCOMPARE(entorno->Mensajes.Ultimo()->Texto, aviso);
      QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Norvik"));
    }
  }

  void Calcular() { Pulsar(w, "cmdCalcular"); }

  // Saves the calculation, starts a new one and opens the file again, with
  // the answers queued for the messages expected on opening.
  void GuardarYAbrir(int mensajesAlAbrir = 0) {
    entorno->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    Pulsar(w, "cmdGuardar");
    const QString archivo = w->sArchivo();
    QVERIFY(!archivo.isEmpty());
    w->Nuevo();
    // A new calculation: the prism, "Horizontal", the base off the floor.
    QVERIFY(Visible("frPrisma") && !Visible("frCilindro"));
    QCOMPARE(TextoDe(w, "cboOrientacion"), QString("Horizontal"));
    QVERIFY(!Base()->isChecked());
    w->Clc().Limpiar(true);
    entorno->ArchivoAlAbrir = archivo;
    for (int i = 0; i < mensajesAlAbrir; ++i) entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdAbrir");
  }

  // Calculating stops on the check with this message and leaves the box empty.
  void Rehusa(const QString& caja, const QString& mensaje) {
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Calcular();
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, mensaje);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Aviso al usuario"));
    QCOMPARE(TextoDe(w, caja), QString());
  }

 private slots:
  void init() {
    AbrirPrueba([] { CatalogoEquipos(); });
    PorcentajeDelDialogo(*entorno, &porcentaje);
  }
  void cleanup() { CerrarPrueba(); }

  void recorreLasTresFormas() {
    // A new window: the prism, "Horizontal", the base off the floor.
    QVERIFY(Visible("frPrisma") && !Visible("frCilindro") && !Visible("frEsfera"));
    QCOMPARE(TextoDe(w, "cboOrientacion"), QString("Horizontal"));
    QVERIFY(!Base()->isChecked());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 ºC "));
    // The prism's sides are open to typing (the wall windows lock theirs by orientation).
    for (const char* caja : {"txtAlturaPr", "txtLado1", "txtLado2"}) {
      auto* c = qobject_cast<QLineEdit*>(BuscarControl(w, caja));
      QVERIFY(c->isEnabled() && !c->isReadOnly() && c->focusPolicy() == Qt::StrongFocus);
    }
    QVERIFY(BuscarControl(w, "lblLado2")->isEnabled());

    Fluido();
    Escribir(w, "txtAlturaPr", "3");
    Escribir(w, "txtLado1", "1");
    Escribir(w, "txtLado2", "2");
    MarcarBase(true);
    Calcular();
    QVERIFY(w->Calculado());
    Vasija prisma = prueba_vasija::Prisma(1, 2, 3, true);
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(prisma, 0));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(prisma, 1));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());  // "No": not requested

    // A vertical cylinder on the floor; the prism's boxes stay as typed.
    Elegir(w, "cboForma", "Cilindro");
    QVERIFY(!Visible("frPrisma") && Visible("frCilindro") && Visible("chkBase"));
    QVERIFY(!Base()->isChecked());  // "Horizontal": off the floor
    Elegir(w, "cboOrientacion", "Vertical");
    Escribir(w, "txtDiametroCi", "1");
    Escribir(w, "txtAlturaCi", "3");
    MarcarBase(true);
    Calcular();
    QVERIFY(w->Calculado());
    const Vasija cilindro{Forma::Cilindro, 3, 0, 0, 1, true, true};
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(cilindro, 0));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(cilindro, 1));
    QVERIFY(Esperado(cilindro, 0) != Esperado(Vasija{Forma::Cilindro, 3, 0, 0, 1, true, false}, 0));

    // A sphere, with the user's losses.
    Elegir(w, "cboForma", "Esfera");
    QVERIFY(Visible("frEsfera") && !Visible("frCilindro") && !Visible("chkBase"));
    QVERIFY(Base()->isChecked());  // hidden, not cleared
    Escribir(w, "txtDiametroEs", "1,5");
    Pulsar(w, "optIncluyen", 0);
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Calcular();
    QVERIFY(w->Calculado());
    const Vasija esfera{Forma::Esfera, 0, 0, 0, 1.5, false, false};
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(esfera, 0));
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(esfera, 1));
    QCOMPARE(TextoDe(w, "lblResultado3"), Esperado(esfera, 2, 25));
    QVERIFY(TextoDe(w, "lblResultado3") != TextoDe(w, "lblResultado2"));

    // Back to the prism: its boxes and its base as they were.
    Elegir(w, "cboForma", "Prisma");
    QVERIFY(Base()->isChecked());
    Calcular();
    QCOMPARE(TextoDe(w, "lblResultado1"), Esperado(prisma, 0));
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(0));
  }

  void reglasDeLaBasePorFormaYOrientacion() {
    // Horizontal cylinder: ticking is undone with the notice, also when
    // leaving a cold fluid temperature ticks it.
    Elegir(w, "cboForma", "Cilindro");
    MarcarBase(true, kAereos);
    QVERIFY(!Base()->isChecked());
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtTemperaturaI", "30");
    QVERIFY(!Base()->isChecked());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, kAereos);

    // Vertical and cold: leaving the box puts the base down, and it stays.
    Elegir(w, "cboOrientacion", "Vertical");
    Salir(w, "txtTemperaturaI");
    QVERIFY(Base()->isChecked());
    MarcarBase(false, kCuarenta);
    QVERIFY(Base()->isChecked());
    // Warm or not given: it may leave the floor.
    Escribir(w, "txtTemperaturaI", "60");
    MarcarBase(false);
    QVERIFY(!Base()->isChecked());
    MarcarBase(true);
    // Turning it horizontal lifts it silently.
    Elegir(w, "cboOrientacion", "Horizontal");
    QVERIFY(!Base()->isChecked());

    // A prism with the hidden list on "Vertical" follows the 40 ºC rule; on
    // "Horizontal" its base is free until the temperature is next left.
    Elegir(w, "cboOrientacion", "Vertical");
    Elegir(w, "cboForma", "Prisma");
    Escribir(w, "txtTemperaturaI", "25");
    QVERIFY(Base()->isChecked());
    MarcarBase(false, kCuarenta);
    QVERIFY(Base()->isChecked());
    Elegir(w, "cboForma", "Cilindro");
    Elegir(w, "cboOrientacion", "Horizontal");
    QVERIFY(!Base()->isChecked());
    Elegir(w, "cboForma", "Prisma");
    MarcarBase(true);
    MarcarBase(false);
    QVERIFY(!Base()->isChecked());

    // A ticked base never survives the choice of a horizontal cylinder.
    MarcarBase(true);
    Elegir(w, "cboForma", "Cilindro");
    QVERIFY(!Base()->isChecked());
  }

  void lasComprobacionesGuardanLasLeyes() {
    Fluido();
    Escribir(w, "txtAlturaPr", "3");
    Escribir(w, "txtLado1", "1");
    struct {
      const char *caja, *malo, *mensaje, *bueno;
    } rehusados[] = {
        {"txtLado2", "0", "El lado 2 debe ser mayor de cero.", "2"},
        {"txtTemperaturaA", "60", "La temperatura ambiente no es válida.", "20"},
        {"txtTemperaturaA", "", "Debe indicar la temperatura ambiente.", "20"},
        {"txtCalor", "0", "El calor específico indicado no es válido.", "4,18"},
        {"txtTiempo", "-1", "El tiempo de reposo indicado no es válido.", "10"},
    };
    for (const auto& r : rehusados) {
      Escribir(w, r.caja, r.malo);
      Rehusa(r.caja, QString::fromUtf8(r.mensaje));
      Escribir(w, r.caja, r.bueno);
    }
    Calcular();
    QVERIFY(w->Calculado());

    // No time and a bare vessel are answers, not faults.
    Escribir(w, "txtTiempo", "0");
    Escribir(w, "txtEspesor", "0");
    Calcular();
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0,00 ºC "));

    // The sphere's box is checked only for the sphere.
    Escribir(w, "txtTiempo", "10");
    Escribir(w, "txtDiametroEs", "0");
    Calcular();
    QVERIFY(w->Calculado());
    Elegir(w, "cboForma", "Esfera");
    Rehusa("txtDiametroEs", "El diámetro de la esfera debe ser mayor de cero.");

    // A fluid colder than the air does not cool.
    Escribir(w, "txtDiametroEs", "2");
    Escribir(w, "txtTemperaturaI", "19,5");
    Calcular();
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0,00 ºC "));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString("0,00 ºC "));

    // An assumed hi of 0 stops before the rows.
    Pulsar(w, "optHi", 0);
    Escribir(w, "txtHi", "0");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Calcular();
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan valores"));
    Escribir(w, "txtHi", "-5");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Calcular();
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar un Hi mayor que cero."));
    QCOMPARE(TextoDe(w, "lblResultado1"), QString());
  }

  void unCilindroSinAlturaSeRehusaAlCalcular() {
    QCOMPARE(TextoDe(w, "lblVel"), QString("Velocidad del aire:"));
    Fluido();
    Elegir(w, "cboForma", "Cilindro");
    Escribir(w, "txtDiametroCi", "1");
    for (const char* altura : {"", "0"}) {
      Escribir(w, "txtAlturaCi", altura);
      entorno->Mensajes.Responder(kRespuestaAceptar);
      Calcular();
      QVERIFY(!w->Calculado());
      QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indical la altura del cilindro."));
      QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan valores"));
      QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
      QCOMPARE(w->focusWidget(), BuscarControl(w, "txtAlturaCi"));
      QCOMPARE(TextoDe(w, "txtAlturaCi"), QString(altura));  // neither painted nor emptied
    }
    Escribir(w, "txtAlturaCi", "3");
    Calcular();
    QVERIFY(w->Calculado());
  }

  void unCilindroVerticalApoyadoSeGuardaYSeAbre() {
    Fluido();
    Elegir(w, "cboForma", "Cilindro");
    Elegir(w, "cboOrientacion", "Vertical");
    Escribir(w, "txtDiametroCi", "1");
    Escribir(w, "txtAlturaCi", "3");
    MarcarBase(true);
    const size_t antes = entorno->Mensajes.Grabados().size() + 1;  // "Cálculo grabado."
    GuardarYAbrir();
    QCOMPARE(entorno->Mensajes.Grabados().size(), antes);  // no rule complained
    QVERIFY(Visible("frCilindro"));
    QCOMPARE(TextoDe(w, "cboOrientacion"), QString("Vertical"));
    QVERIFY(Base()->isChecked());
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado1"),
             Esperado(Vasija{Forma::Cilindro, 3, 0, 0, 1, true, true}, 0));
  }

  void unPorcentajeNoValidoDeUnArchivo() {
    Fluido();
    Elegir(w, "cboForma", "Esfera");
    Escribir(w, "txtDiametroEs", "2");
    porcentaje = 100;
    Pulsar(w, "optIncluyen", 0);
    GuardarYAbrir(1);
    QCOMPARE(w->Clc().z, 100.0);
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Datos no válidos"));
    const Vasija esfera{Forma::Esfera, 0, 0, 0, 2, false, false};
    QCOMPARE(TextoDe(w, "lblResultado2"), Esperado(esfera, 1));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString());
    QVERIFY(!w->Calculado());
  }
};

QTEST_MAIN(TstFrmCalculoB6)
#include "tst_frm_calculo_b6.moc"
