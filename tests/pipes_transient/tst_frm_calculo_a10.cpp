// The A10 window driven as a user would, its two-tab result panel, its
// failures and its report page.
#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "engine/calculos_tuberias.h"
#include "pipes_transient/calculo_a10.h"
#include "pipes_transient/frm_calculo_a10.h"
#include "services/core/catalogo.h"
#include "services/core/tablas.h"
#include "services/ui/ventanas.h"
#include "shell/plantilla.h"
#include "shell/plantilla_captura.h"
#include "tests/pipes_transient/support_a10.h"
#include "tests/support/support_ventanas.h"

namespace {

// The inputs the tests type, and the same as the calculation reads them.
const QList<QPair<QString, QString>> kEntradas = {
    {"txtCalibre", "100"},     {"txtCalibreE", "114,3"},   {"txtEspesor", "50"},
    {"txtTemperaturaI", "60"}, {"txtTemperaturaCon", "0"}, {"txtDensidad", "1000"},
    {"txtCalor", "4,18"},      {"txtPorcentaje", "50"},    {"txtDensidadFluido", "917"},
    {"txtLatente", "334"},     {"txtLongitud", "10"},      {"txtTemperaturaA", "-10"}};

// The inputs typed, as the calculation reads them.
EntradaA10 Entrada() {
  const Producto& p = Productos.Item("Lana de prueba");
  return prueba::Agua(p.A, p.B, 0.9, 50);
}

ResultadoTiemposA10 Fila(const EntradaA10& e, FilaA10 fila, double z = 0) {
  CalculosTuberias clc;
  clc.Limpiar(false);
  clc.z = z;
  return CalcularTiemposA10(clc, e, fila);
}

}  // namespace

class TstFrmCalculoA10 : public QObject, public PruebaVentana<frmCalculoA10> {
  Q_OBJECT

 private:
  QTabWidget* Panel() { return w->findChild<QTabWidget*>("ssTab"); }

  void Rellenar() {
    for (const auto& [caja, texto] : kEntradas) Escribir(w, caja, texto);
  }

  void PulsarPestana(int i) {
    QTabBar* barra = Panel()->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
  }

 private slots:
  void init() { AbrirPrueba(); }
  void cleanup() { CerrarPrueba(); }

  void unaTemperaturaCorregidaVuelveAFiltrarLaLista() {
    Rellenar();
    // No product's rule covers -5 ºC; corrected, the list holds the first that applies.
    QVERIFY(ProductosAlSalir(w, "txtTemperaturaI", "-5").isEmpty());
    QCOMPARE(ProductosAlSalir(w, "txtTemperaturaI", "60"), QStringList({"Lana de prueba"}));
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
  }

  void calculaComoUnUsuarioConSusDosPestanas() {
    // As it opens: an assumed inner coefficient, millimetres, the first
    // product with its conductivity for a mean temperature.
    QVERIFY(qobject_cast<QAbstractButton*>(BuscarControl(w, "optHi", 0))->isChecked());
    QCOMPARE(TextoDe(w, "txtHi"), QString("2000"));
    QCOMPARE(TextoDe(w, "cboUnidadE"), QString("mm"));
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    QVERIFY(TextoDe(w, "lblLanda").contains(" para una Tª media de "));
    QVERIFY(!BuscarControl(w, "txtVelocidad")->isEnabled());

    Rellenar();
    Elegir(w, "cboUnidad", "''");
    QCOMPARE(BuscarControl(w, "txtCalibre")->toolTip(),
             QString("Diámetro interior de la tubería (pulgadas)"));
    auto* calibre = qobject_cast<QLineEdit*>(BuscarControl(w, "txtCalibre"));
    calibre->clear();
    QTest::keyClicks(calibre, "4");
    Salir(w, "txtCalibre");
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString("Lana de prueba"));
    Pulsar(w, "optSituacion", 1);
    QVERIFY(BuscarControl(w, "txtVelocidad")->isEnabled());
    Escribir(w, "txtVelocidad", "1");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(w->Clc().Di(), 0.1016);
    QCOMPARE(w->Clc().Velocidad, 2.5);

    EntradaA10 e = Entrada();
    e.Calibre = 4;
    e.Unidad = "''";
    e.Exterior = true;
    e.Velocidad = 1;
    for (FilaA10 fila : {FilaA10::SinPerdidas, FilaA10::Norvik}) {
      const ResultadoTiemposA10 r = Fila(e, fila);
      QVERIFY(r.Exito());
      const int n = static_cast<int>(fila);
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(n)), TextoTiempoA10(r.Enfriamiento));
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(n + 3)), TextoTiempoA10(r.Congelacion));
    }
    // "No": the user's row keeps a zero on both tabs.
    QCOMPARE(TextoDe(w, "lblResultado3"), QString("0 h "));
    QCOMPARE(TextoDe(w, "lblResultado6"), QString("0 h "));
    QVERIFY(entorno->Mensajes.Grabados().empty());

    // A percentage: the freezing times are on the second tab.
    QVERIFY(Panel()->isTabEnabled(1));
    PulsarPestana(1);
    QCOMPARE(Panel()->currentIndex(), 1);
    QVERIFY(BuscarControl(w, "lblResultado4")->isVisible());
    QVERIFY(!BuscarControl(w, "lblResultado1")->isVisible());
    PulsarPestana(0);

    // No percentage: the second tab cannot be opened, and its times read 0.
    Escribir(w, "txtPorcentaje", "0");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QVERIFY(!Panel()->isTabEnabled(1));
    PulsarPestana(1);
    QCOMPARE(Panel()->currentIndex(), 0);
    QCOMPARE(TextoDe(w, "lblResultado4"), TextoTiempoA10(0));

    // The user's 10 %: row 3 cools in row 1's time divided by 1.1.
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
      QVERIFY(soloPorcentaje && pedirLongitud);
      std::get<CalculosTuberias*>(m)->Tipo = 1;
      std::get<CalculosTuberias*>(m)->z = 10;
    };
    Pulsar(w, "optIncluyen", 0);
    if (QTest::currentTestFailed()) return;  // a check of the stand-in failed
    QCOMPARE(entorno->DialogosPerdidas, 1);
    Escribir(w, "txtPorcentaje", "50");
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    const ResultadoTiemposA10 uno = Fila(e, FilaA10::SinPerdidas);
    const ResultadoTiemposA10 tres = Fila(e, FilaA10::Usuario, 10);
    QVERIFY(std::abs(uno.Enfriamiento / tres.Enfriamiento - 1.1) < 1e-9);
    QCOMPARE(TextoDe(w, "lblResultado3"), TextoTiempoA10(tres.Enfriamiento));
    QCOMPARE(TextoDe(w, "lblResultado6"), TextoTiempoA10(tres.Congelacion));

    // "No" again: the user's times give way to the zero.
    Pulsar(w, "optIncluyen", 1);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado3"), QString("0 h "));
    QCOMPARE(TextoDe(w, "lblResultado6"), QString("0 h "));
  }

  // The second tab opens exactly when the percentage does not read 0, and
  // keeps its state through a calculation that stops at the checks.
  void laSegundaPestanaSigueAlPorcentaje_data() {
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<bool>("habilitada");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("vacio") << "" << false;
    QTest::newRow("0,0") << "0,0" << false;
    QTest::newRow("0,5") << "0,5" << true;
    QTest::newRow("100") << "100" << true;
  }
  void laSegundaPestanaSigueAlPorcentaje() {
    QFETCH(QString, porcentaje);
    QFETCH(bool, habilitada);
    Rellenar();
    Escribir(w, "txtPorcentaje", porcentaje);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(Panel()->isTabEnabled(1), habilitada);
    Escribir(w, "txtPorcentaje", habilitada ? "0" : "50");
    // Leaving the box tells at once, and "&Calcular" tells again.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtLongitud", "0");
    Pulsar(w, "cmdCalcular");
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(2));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La longitud de la tubería no es válida."));
    QCOMPARE(Panel()->isTabEnabled(1), habilitada);
  }

  void guardaSusControlesEnSuOrden() {
    QStringList guardados;
    for (const ControlVentana& c : ControlesVentana(w))
      if (c.Guardar() && !guardados.contains(c.Nombre)) guardados << c.Nombre;
    const QStringList orden = {
        "cboUnidad",         "txtCalibre",        "cboUnidadE",  "txtCalibreE",     "txtEspesor",
        "txtTemperaturaI",   "txtTemperaturaCon", "txtDensidad", "txtCalor",        "txtPorcentaje",
        "txtDensidadFluido", "txtLatente",        "txtLongitud", "txtTemperaturaA", "optSituacion",
        "txtVelocidad",      "optOrientacion",    "optHi",       "txtHi",           "cboRev",
        "cboAislamiento",    "optIncluyen"};
    QCOMPARE(guardados, orden);
  }

  void guardaYAbreLoQueSeGuarda() {
    Rellenar();
    Elegir(w, "cboUnidadE", "''");
    Escribir(w, "txtCalibreE", "4,5");
    Pulsar(w, "cmdCalcular");
    const QString antes = TextoDe(w, "lblResultado4");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdGuardar");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Cálculo grabado."));
    QVERIFY2(w->sArchivo().endsWith("A10_Prueba.norvik"), qPrintable(w->sArchivo()));
    entorno->ArchivoAlAbrir = w->sArchivo();
    Pulsar(w, "cmdNuevo");
    QCOMPARE(TextoDe(w, "txtLatente"), QString());
    QCOMPARE(TextoDe(w, "cboUnidadE"), QString("mm"));
    Pulsar(w, "cmdAbrir");
    QCOMPARE(TextoDe(w, "cboUnidadE"), QString("''"));
    QCOMPARE(TextoDe(w, "txtCalibreE"), QString("4,5"));
    QVERIFY(w->Calculado());
    QCOMPARE(TextoDe(w, "lblResultado4"), antes);
  }

  void imprimirCalculaAntesConLasPerdidasEnNo() {
    Rellenar();
    Pulsar(w, "cmdImprimir");
    QVERIFY(w->Calculado());
    QCOMPARE(entorno->Impresiones, 1);
    QVERIFY(TextoDe(w, "lblResultado5").endsWith(" h "));
  }

  void unaComprobacionQueFallaDejaLaCajaYLosResultados() {
    Rellenar();
    Pulsar(w, "cmdCalcular");
    const QString tiempo = TextoDe(w, "lblResultado1");
    // A liquid colder than the air never cools down to its phase change.
    Escribir(w, "txtTemperaturaI", "5");
    Escribir(w, "txtTemperaturaA", "20");
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(
        entorno->Mensajes.Ultimo()->Texto,
        QString("La temperatura de cambio de fase debe ser mayor que la temperatura ambiente."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Aviso al usuario"));
    QCOMPARE(TextoDe(w, "txtTemperaturaCon"), QString("0"));
    QCOMPARE(TextoDe(w, "lblResultado1"), tiempo);

    // Leaving a box with the ambient out of range tells at once and keeps the text.
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Escribir(w, "txtTemperaturaA", "60");
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("La temperatura ambiente no es válida."));
    QCOMPARE(TextoDe(w, "txtTemperaturaA"), QString("60"));
  }

  void sinAislamientoNoCalcula() {
    Rellenar();
    Pulsar(w, "cmdCalcular");
    const QString tiempo = TextoDe(w, "lblResultado2");
    // No product is recommended for 700 ºC.
    Escribir(w, "txtTemperaturaI", "700");
    QCOMPARE(TextoDe(w, "cboAislamiento"), QString());
    Escribir(w, "txtPorcentaje", "0");
    QWidget* lista = BuscarControl(w, "cboAislamiento");
    QColor mientras;
    entorno->Mensajes.AlInesperado = [&](const MensajeGrabado&) {
      mientras = lista->palette().color(QPalette::Base);
    };
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(mientras, QColor(255, 0, 0));
    QCOMPARE(lista->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("Debe indicar un aislamiento."));
    QCOMPARE(entorno->Mensajes.Ultimo()->Titulo, QString("Faltan valores"));
    QCOMPARE(entorno->Mensajes.Ultimo()->Icono, kIconoInformacion);
    QCOMPARE(TextoDe(w, "lblResultado2"), tiempo);
    QVERIFY(Panel()->isTabEnabled(1));
  }

  void elPorcentajeDeUnArchivoFueraDeRangoNoDaTiempos() {
    Rellenar();
    entorno->AlPedirPerdidas = [](MotorCalculo m, bool, bool) {
      std::get<CalculosTuberias*>(m)->Tipo = 1;
      std::get<CalculosTuberias*>(m)->z = 20;
    };
    Pulsar(w, "optIncluyen", 0);
    // What a calculation file could have put into the engine.
    w->Clc().z = -100;
    entorno->Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(!w->Calculado());
    QCOMPARE(entorno->Mensajes.Ultimo()->Texto, QString("El porcentaje de pérdidas no es válido."));
    QVERIFY(TextoDe(w, "lblResultado1").endsWith(" h "));
    QCOMPARE(TextoDe(w, "lblResultado3"), QString(" -- "));
    QCOMPARE(TextoDe(w, "lblResultado6"), QString(" -- "));
  }

  // The engine fails inside a row (a cladding whose radiation overflows): it
  // tells the user itself, with the normal pointer, and every time shows " -- ".
  void unFalloDelMotorSinRelojDeArena() {
    delete w;
    EscribirTabla(RutaTabla("Revestimientos"),
                  {"Chapa pintada,0.90,0,0", "Espejo imposible,1e308,0,0"});
    w = AbrirVentana<frmCalculoA10>();
    Rellenar();
    Elegir(w, "cboRev", "Espejo imposible");
    bool reloj = true;
    entorno->Mensajes.AlInesperado = [&](const MensajeGrabado& m) {
      reloj = QApplication::overrideCursor() != nullptr;
      QVERIFY(m.Texto.startsWith("Error durante el cálculo:   \r"));
    };
    Pulsar(w, "cmdCalcular");
    if (QTest::currentTestFailed()) return;  // the message was not the engine's
    QCOMPARE(entorno->Mensajes.Grabados().size(), size_t(1));
    QVERIFY(!reloj);
    QVERIFY(!w->Calculado());
    for (int n = 1; n <= 6; ++n)
      QCOMPARE(TextoDe(w, QString("lblResultado%1").arg(n)), QString(" -- "));
  }

  // The report copies the panel by its tab rule: the second tab's captions and
  // times print one panel lower under their own heading, and only while the
  // tab is enabled; the first tab's captions stay with the first tab.
  void laPaginaDelInformeSigueLasPestanas() {
    Rellenar();
    for (const char* porcentaje : {"50", "0"}) {
      Escribir(w, "txtPorcentaje", porcentaje);
      Pulsar(w, "cmdCalcular");
      const bool segunda = QString(porcentaje) != "0";
      const PaginaInforme p =
          ConstruirPagina(CapturarVentana(w), "A10", {}, PerdidasDeMotor(w->Motor()));
      const CapturaVentana captura = CapturarVentana(w);  // outlives the pointer into it
      const ControlCapturado* panel = captura.Buscar("ssTab");
      QVERIFY(panel);
      for (int n = 1; n <= 3; ++n) {
        const ElementoTexto* fila = p.Buscar(QString("lblFila%1").arg(n));
        const ElementoTexto* resultado = p.Buscar(QString("lblResultado%1").arg(n));
        QVERIFY(fila && resultado);
        QCOMPARE(resultado->Texto, TextoDe(w, QString("lblResultado%1").arg(n)));
        QVERIFY(std::abs(fila->Top - resultado->Top) < 1);
        QVERIFY(fila->Left + 2000 < resultado->Left);
        const ElementoTexto* fila2 = p.Buscar(QString("lblFila%1").arg(n + 3));
        const ElementoTexto* resultado2 = p.Buscar(QString("lblResultado%1").arg(n + 3));
        QCOMPARE(fila2 != nullptr, segunda);
        QCOMPARE(resultado2 != nullptr, segunda);
        if (segunda) {
          QCOMPARE(fila2->Texto, fila->Texto);
          QCOMPARE(fila2->Top, fila->Top + panel->Height);
          QCOMPARE(resultado2->Left, resultado->Left);
        }
      }
      QVERIFY(p.BuscarTexto("Final/Inicio congelación:"));
      QCOMPARE(p.BuscarTexto("Fracción cambio fase:") != nullptr, segunda);
    }
  }
};

QTEST_MAIN(TstFrmCalculoA10)
#include "tst_frm_calculo_a10.moc"
