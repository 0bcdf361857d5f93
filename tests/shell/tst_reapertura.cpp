// Every calculation window, opened from the main window as the chooser opens
// it, closed with "&Cerrar" and opened again: the second opening must work as
// the first (keystroke filter, caption, change mark, close question, list item).
// A dialog opened from a window and cancelled leaves "&Ventanas" as it was.
// Quitting the program asks about every changed calculation, each in front,
// from the front window back, before it closes any window; a window that
// refuses to close then asks again the next time it is closed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "app/ventanas_programa.h"
#include "services/core/mensajes.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/frm_dlg.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_acerca_de.h"
#include "shell/frm_pdfs.h"
#include "shell/informe.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_shell.h"
#include "tests/shell/support_teclas.h"
#include "tests/support/support_ventanas.h"

namespace {

const QString kPreguntaCerrar = QStringLiteral("¿Desea cerrar sin guardar los cambios?");

// The first box the user can type into.
QLineEdit* CajaEditable(QWidget* v) {
  for (const ControlVentana& c : ControlesVentana(v)) {
    auto* caja = qobject_cast<QLineEdit*>(c.Control);
    if (caja && caja->isVisibleTo(v) && caja->isEnabled() && !caja->isReadOnly()) return caja;
  }
  return nullptr;
}

// Records which calculation window is in front as each message is asked.
class MensajesConFrente : public ServicioMensajes {
 public:
  explicit MensajesConFrente(ServicioMensajes* grabados) : grabados_(grabados) {}
  int Mensaje(const QString& texto, int tipo, const QString& titulo, int icono) override {
    QMdiSubWindow* activa = MenuPrincipal::Instancia()->Area()->activeSubWindow();
    const QList<QMdiSubWindow*> apiladas =
        MenuPrincipal::Instancia()->Area()->subWindowList(QMdiArea::StackingOrder);
    const bool arriba = activa && !apiladas.isEmpty() && apiladas.last() == activa;
    Preguntas << texto;
    Frente << (activa && arriba ? activa->widget() : nullptr);
    return grabados_->Mensaje(texto, tipo, titulo, icono);
  }
  QStringList Preguntas;
  QList<QWidget*> Frente;

 private:
  ServicioMensajes* grabados_;
};

// Types into the window's first box as the user does.
void TeclearEn(QWidget* v, const QString& texto) {
  QLineEdit* caja = CajaEditable(v);
  caja->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(caja, texto);
}

// Types at the end of the named box as the user does.
void TeclearEnCaja(QWidget* v, const QString& nombre, const QString& texto) {
  auto* caja = qobject_cast<QLineEdit*>(BuscarControl(v, nombre));
  QVERIFY2(caja, qPrintable(nombre));
  caja->setFocus(Qt::MouseFocusReason);
  caja->end(false);
  QTest::keyClicks(caja, texto);
}

QStringList Preguntado(const MensajesGrabados& mensajes) {
  QStringList textos;
  for (const MensajeGrabado& m : mensajes.Grabados()) textos << m.Texto;
  return textos;
}

QString Titulo(QWidget* v) {
  auto* marco = v->findChild<Marco*>(QStringLiteral("Marco1"));
  return marco ? marco->Caption() : QString();
}

// The items of "&Ventanas" below its separator that the user sees, joined.
QString ElementosVentanas(QMenu* menu) {
  QStringList textos;
  bool debajo = false;
  for (QAction* a : menu->actions()) {
    if (a->objectName() == QLatin1String("SepVentanas"))
      debajo = true;
    else if (debajo && a->isVisible())
      textos << a->text();
  }
  return textos.join(QStringLiteral(" | "));
}

}  // namespace

class TstReapertura : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private:
  // What a user sees of a window just opened: typing is filtered, the edit
  // marks the window changed, and the window is listed.
  void ComprobarAbierta(VentanaCalculo* v, const QString& codigo) {
    QVERIFY2(EsVentanaActiva(v), qPrintable(codigo));
    QVERIFY2(VentanasAbiertas().contains(v), qPrintable(codigo));
    QLineEdit* caja = CajaEditable(v);
    QVERIFY2(caja, qPrintable(codigo));
    caja->setFocus();
    caja->clear();
    v->EstablecerCambios(false);
    QTest::keyClicks(caja, QStringLiteral("1a.5 b"));
    QCOMPARE(caja->text(), QStringLiteral("1,5"));
    QVERIFY2(v->Cambios(), qPrintable(codigo));
    caja->clear();
    v->EstablecerCambios(false);
  }

  // A window opened, saved to a file and edited after it.
  VentanaCalculo* GuardadaYEditada(const QString& codigo) {
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    entorno_->NombreAlGuardar = QStringLiteral("Salida");
    Pulsar(v, QStringLiteral("cmdGuardar"));
    TeclearEn(v, QStringLiteral("7"));
    return v;
  }

 private slots:
  void init() { Arrancar(); }
  void cleanup() { Terminar(); }

  // A2, filled in so that it prints, opens a dialog with a click, the user
  // cancels it with Esc, and B1 is opened: the list holds the two windows,
  // numbered 1 and 2, and no dialog.
  void aCancelledDialogLeavesTheWindowListAsItWas_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("indice");
    QTest::newRow("Abrir") << QStringLiteral("cmdAbrir") << -1;
    QTest::newRow("print options") << QStringLiteral("cmdImprimir") << -1;
    QTest::newRow("losses, on choosing Si") << QStringLiteral("optIncluyen") << 0;
  }
  void aCancelledDialogLeavesTheWindowListAsItWas() {
    QFETCH(QString, control);
    QFETCH(int, indice);
    InstalarDialogoArchivoReal();
    InstalarDialogosInforme();
    ArchivoCalculo::GuardarCarpeta(entorno_->Carpeta());
    VentanaCalculo* a2 = AbrirVentanaCalculo(QStringLiteral("A2"));
    const QStringList cajas{"txtCalibre",      "100", "txtTemperaturaI", "200",
                            "txtTemperaturaA", "20",  "txtPerdidas",     "60"};
    for (qsizetype i = 0; i + 1 < cajas.size(); i += 2) TeclearEnCaja(a2, cajas[i], cajas[i + 1]);
    Elegir(a2, QStringLiteral("cboAislamiento"), QStringLiteral("Lana de prueba"));
    QCOMPARE(ElementosVentanas(m_->mnuVentanas()), "&1.- " + Titulo(a2));

    QString dialogo;
    QString listaAbierto;
    QPoint desvioDelCentro;
    AlAbrirse([&](QWidget* d) {
      dialogo = Titulo(d);
      listaAbierto = ElementosVentanas(m_->mnuVentanas());
      desvioDelCentro = d->frameGeometry().center() - AreaPantalla().center();
      Tecla(Qt::Key_Escape);
    });
    QTest::mouseClick(BuscarControl(a2, control, indice), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(!dialogo.isEmpty(), "no dialog came up");
    // While up, the dialog was centred on the screen and listed after the window.
    QCOMPARE(listaAbierto, "&1.- " + Titulo(a2) + " | &2.- " + dialogo);
    QVERIFY2(desvioDelCentro.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(desvioDelCentro.x()).arg(desvioDelCentro.y())));

    VentanaCalculo* b1 = AbrirVentanaCalculo(QStringLiteral("B1"));
    QCOMPARE(ElementosVentanas(m_->mnuVentanas()), "&1.- " + Titulo(a2) + " | &2.- " + Titulo(b1));
  }

  // A3, A4 and A8 opened, A4 closed by Alt+R and opened again: whatever
  // rebuilds the list numbers them in the order they were loaded, A3, A8,
  // A4, and "Organizar en cascada" stacks them in that order.
  void aWindowOpenedAgainComesAfterThoseOpenedBefore_data() {
    QTest::addColumn<QString>("reconstruye");
    QTest::newRow("Abrir cancelled") << QStringLiteral("abrir");
    QTest::newRow("the about box closed") << QStringLiteral("acerca");
  }
  void aWindowOpenedAgainComesAfterThoseOpenedBefore() {
    QFETCH(QString, reconstruye);
    InstalarDialogoArchivoReal();
    ArchivoCalculo::GuardarCarpeta(entorno_->Carpeta());
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    VentanaCalculo* a4 = AbrirVentanaCalculo(QStringLiteral("A4"));
    VentanaCalculo* a8 = AbrirVentanaCalculo(QStringLiteral("A8"));
    ActivarVentanaHija(a4);
    QTRY_VERIFY(EsVentanaActiva(a4));
    Tecla(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!a4->isVisible());
    QCOMPARE(AbrirVentanaCalculo(QStringLiteral("A4")), a4);

    if (reconstruye == QLatin1String("abrir")) {
      AlAbrirse([](QWidget*) { Tecla(Qt::Key_Escape); });
      Pulsar(a4, QStringLiteral("cmdAbrir"));
    } else {
      const QPointer<frmAcercaDe> acerca = frmAcercaDe::Mostrar();
      QTest::mouseClick(acerca->findChild<QAbstractButton*>(QStringLiteral("BotonCerrar1")),
                        Qt::LeftButton);
      QTRY_VERIFY(!acerca || !acerca->isVisible());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ElementosVentanas(m_->mnuVentanas()),
             "&1.- " + Titulo(a3) + " | &2.- " + Titulo(a8) + " | &3.- " + Titulo(a4));

    m_->OrganizarEnCascada();
    auto exterior = [](QWidget* v) { return VentanaExterior(v); };
    QVERIFY(exterior(a3)->y() < exterior(a8)->y());
    QVERIFY(exterior(a8)->y() < exterior(a4)->y());
    QCOMPARE(m_->Area()->subWindowList(QMdiArea::StackingOrder).last(), exterior(a4));
  }

  // A3, a data sheet from "&Productos" and A8 opened in that order, A3 then
  // brought forward: "Organizar en cascada" stacks the viewer, never listed,
  // between A3 and A8, where it was loaded.
  void aViewerIsCascadedInItsLoadOrder() {
    QVERIFY(EscribirPdfPrueba(programa_->Ruta(QStringLiteral("Fichas/a.pdf")), 1,
                              QStringLiteral("Ficha")));
    VentanaCalculo* a3 = AbrirVentanaCalculo(QStringLiteral("A3"));
    QAction* ficha = nullptr;
    for (QAction* a : m_->mnuProductos()->actions())
      if (a->data().toString() == QLatin1String("Lana de prueba")) ficha = a;
    QVERIFY(ficha);
    ficha->trigger();
    auto* visor = qobject_cast<QMdiSubWindow*>(m_->Area()->activeSubWindow());
    QVERIFY(visor && qobject_cast<frmPDFs*>(visor->widget()));
    VentanaCalculo* a8 = AbrirVentanaCalculo(QStringLiteral("A8"));
    ActivarVentanaHija(a3);
    QTRY_VERIFY(EsVentanaActiva(a3));

    m_->OrganizarEnCascada();
    QStringList apiladas;  // back to front
    for (QMdiSubWindow* s : m_->Area()->subWindowList(QMdiArea::StackingOrder))
      if (s->isVisible() && s->widget() != m_->Selector()) apiladas << s->widget()->objectName();
    QCOMPARE(apiladas, QStringList({"frmCalculoA3", "frmPDFs", "frmCalculoA8"}));
    // Placed in the cascade too: one title bar below A3, where A8 goes as well,
    // since the viewer has no drawn bar of its own to step down by.
    QCOMPARE(visor->pos(), VentanaExterior(a8)->pos());
  }

  void everyKindOpensAgainAsTheFirstTime() {
    const QStringList tipos = TiposVentanaRegistrados();
    QCOMPARE(tipos.size(), 18);
    for (const QString& codigo : tipos) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      QVERIFY2(v, qPrintable(codigo));
      ComprobarAbierta(v, codigo);
      const QString titulo = Titulo(v);
      // The caption activation gives names the kind.
      QVERIFY2(titulo.startsWith(m_->lblCalculo(0)->text()), qPrintable(codigo + ": " + titulo));

      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
      QVERIFY2(!VentanasAbiertas().contains(v), qPrintable(codigo));

      QCOMPARE(AbrirVentanaCalculo(codigo), v);
      ComprobarAbierta(v, codigo);
      QCOMPARE(Titulo(v), titulo);
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
  }

  // A window opened again that shows a file keeps asking before an edit is lost.
  void aFileOpenedInAReopenedWindowAsksBeforeClosing() {
    for (const QString codigo : {"A4", "A6", "B6"}) {
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      entorno_->NombreAlGuardar = QStringLiteral("Reapertura");
      Pulsar(v, QStringLiteral("cmdGuardar"));
      const QString archivo = v->sArchivo();
      QVERIFY2(QFileInfo::exists(archivo), qPrintable(codigo + ": " + archivo));
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY(!v->isVisible());

      // Opened again with the file, as from the command line.
      v->Inicia(archivo);
      QVERIFY(v->isVisible());
      QCOMPARE(v->sArchivo(), archivo);
      entorno_->Inesperados.clear();
      QLineEdit* caja = CajaEditable(v);
      caja->setFocus();
      QTest::keyClicks(caja, QStringLiteral("7"));
      QVERIFY2(v->Cambios(), qPrintable(codigo));

      entorno_->Mensajes.Responder(kRespuestaNo);
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QCOMPARE(entorno_->Mensajes.Ultimo()->Texto, kPreguntaCerrar);
      QVERIFY2(v->isVisible(), qPrintable(codigo));
      QVERIFY(caja->text().endsWith(QLatin1Char('7')));

      entorno_->Mensajes.Responder(kRespuestaSi);
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY(!v->isVisible());
    }
  }

  // B2 edited and never saved, B4 saved and edited, B7 in front: "&Salir",
  // "&Sí"; the question about B4 comes with B4 in front, and its "&No" keeps
  // all three open. Then "&Sí" twice closes everything, asking once.
  void quittingAsksEachChangedWindowInFrontBeforeClosingAny() {
    VentanaCalculo* b2 = AbrirVentanaCalculo(QStringLiteral("B2"));
    TeclearEn(b2, QStringLiteral("80"));
    VentanaCalculo* b4 = GuardadaYEditada(QStringLiteral("B4"));
    QVERIFY(!b4->sArchivo().isEmpty());
    QVERIFY(b4->Cambios());
    VentanaCalculo* b7 = AbrirVentanaCalculo(QStringLiteral("B7"));
    QVERIFY(EsVentanaActiva(b7));
    entorno_->Inesperados.clear();
    entorno_->Mensajes.Limpiar();

    MensajesConFrente mensajes(&entorno_->Mensajes);
    InstalarServicioMensajes(&mensajes);
    QAction* salir = m_->findChild<QAction*>(QStringLiteral("mnuSalir"));
    entorno_->Mensajes.Responder(kRespuestaSi);
    entorno_->Mensajes.Responder(kRespuestaNo);
    salir->trigger();
    QCOMPARE(mensajes.Preguntas,
             QStringList({QStringLiteral("¿Desea cerrar la aplicación?"), kPreguntaCerrar}));
    QCOMPARE(mensajes.Frente.last(), b4);
    QVERIFY(m_->isVisible());
    for (VentanaCalculo* v : {b2, b4, b7}) QVERIFY2(v->isVisible(), qPrintable(v->Codigo()));
    QVERIFY(VentanasAbiertas().contains(b2));

    mensajes.Preguntas.clear();
    entorno_->Mensajes.Responder(kRespuestaSi);
    entorno_->Mensajes.Responder(kRespuestaSi);
    salir->trigger();
    InstalarServicioMensajes(&entorno_->Mensajes);
    QCOMPARE(mensajes.Preguntas,
             QStringList({QStringLiteral("¿Desea cerrar la aplicación?"), kPreguntaCerrar}));
    QTRY_VERIFY(!m_->isVisible());
    for (VentanaCalculo* v : {b2, b4, b7}) QVERIFY2(!v->isVisible(), qPrintable(v->Codigo()));
  }

  // B4 and B7 saved and edited, B7 in front: "&Salir", "&Sí". B7 asks first,
  // in front, and is answered "&Sí"; then B4 asks, in front, and its "&No"
  // keeps both open.
  void quittingAsksFromTheFrontWindowBack() {
    VentanaCalculo* b4 = GuardadaYEditada(QStringLiteral("B4"));
    VentanaCalculo* b7 = GuardadaYEditada(QStringLiteral("B7"));
    for (VentanaCalculo* v : {b4, b7})
      QVERIFY2(!v->sArchivo().isEmpty() && v->Cambios(), qPrintable(v->Codigo()));
    QVERIFY(EsVentanaActiva(b7));
    entorno_->Inesperados.clear();
    entorno_->Mensajes.Limpiar();

    MensajesConFrente mensajes(&entorno_->Mensajes);
    InstalarServicioMensajes(&mensajes);
    for (int respuesta : {kRespuestaSi, kRespuestaSi, kRespuestaNo})
      entorno_->Mensajes.Responder(respuesta);
    m_->findChild<QAction*>(QStringLiteral("mnuSalir"))->trigger();
    InstalarServicioMensajes(&entorno_->Mensajes);
    QCOMPARE(mensajes.Preguntas, QStringList({QStringLiteral("¿Desea cerrar la aplicación?"),
                                              kPreguntaCerrar, kPreguntaCerrar}));
    QCOMPARE(mensajes.Frente.mid(1), (QList<QWidget*>{b7, b4}));
    QVERIFY(m_->isVisible());
    for (VentanaCalculo* v : {b4, b7}) {
      QVERIFY2(v->isVisible(), qPrintable(v->Codigo()));
      QVERIFY2(VentanasAbiertas().contains(v), qPrintable(v->Codigo()));
    }
  }

  // B7's cylinder saved and edited, the program quit while its search runs:
  // "&Sí" to quitting and to losing B7's changes, and B7 refuses to close
  // while it calculates, so the program stays. That "&Sí" was for the close
  // refused: once the search has ended, "Ce&rrar" asks again, and its "&No"
  // keeps the window and its changes.
  void aCloseRefusedOnQuittingAsksAgainLater() {
    // The cylinder search needs a product for equipment.
    Terminar();
    Arrancar([] {
      EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")),
                    {QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450")});
    });
    VentanaCalculo* b7 = AbrirVentanaCalculo(QStringLiteral("B7"));
    Elegir(b7, QStringLiteral("cboForma"), QStringLiteral("Cilindro"));
    Elegir(b7, QStringLiteral("cboAislamiento"), QStringLiteral("Panel de prueba"));
    const QStringList cajas{"txtDiametroCi",   "2",    "txtAlturaCi", "3",
                            "txtTemperaturaI", "80",   "txtDensidad", "1000",
                            "txtCalor",        "4,18", "txtPerdidas", "10",
                            "txtTemperaturaA", "20",   "txtTiempo",   "10"};
    for (qsizetype i = 0; i + 1 < cajas.size(); i += 2) TeclearEnCaja(b7, cajas[i], cajas[i + 1]);
    entorno_->NombreAlGuardar = QStringLiteral("Cilindro");
    Pulsar(b7, QStringLiteral("cmdGuardar"));
    QVERIFY(!b7->sArchivo().isEmpty());
    TeclearEnCaja(b7, QStringLiteral("txtTiempo"), QStringLiteral("5"));
    QVERIFY(b7->Cambios());
    entorno_->Inesperados.clear();
    entorno_->Mensajes.Limpiar();

    // "&Salir" from inside the search, once it has greyed the window.
    QWidget* calcular = BuscarControl(b7, QStringLiteral("cmdCalcular"));
    bool salioBuscando = false;
    QTimer salida;
    salida.setInterval(0);
    connect(&salida, &QTimer::timeout, this, [&] {
      if (calcular->isEnabled()) return;
      salida.stop();
      salioBuscando = true;
      entorno_->Mensajes.Responder(kRespuestaSi);
      entorno_->Mensajes.Responder(kRespuestaSi);
      m_->findChild<QAction*>(QStringLiteral("mnuSalir"))->trigger();
    });
    salida.start();
    Pulsar(b7, QStringLiteral("cmdCalcular"));
    salida.stop();
    QVERIFY(salioBuscando);
    QCOMPARE(Preguntado(entorno_->Mensajes),
             QStringList({QStringLiteral("¿Desea cerrar la aplicación?"), kPreguntaCerrar}));
    QVERIFY(m_->isVisible());
    QVERIFY(b7->isVisible());
    // The search has ended, with a thickness.
    QVERIFY(calcular->isEnabled());
    QVERIFY2(TextoDe(b7, QStringLiteral("lblResultado1")).contains(QLatin1String("mm")),
             qPrintable(TextoDe(b7, QStringLiteral("lblResultado1"))));
    QVERIFY(b7->Cambios());

    entorno_->Mensajes.Limpiar();
    entorno_->Mensajes.Responder(kRespuestaNo);
    Pulsar(b7, QStringLiteral("cmdCerrar"));
    QCOMPARE(Preguntado(entorno_->Mensajes), QStringList{kPreguntaCerrar});
    QVERIFY(b7->isVisible());
    QVERIFY(VentanasAbiertas().contains(b7));
    QVERIFY(b7->Cambios());
  }
};

QTEST_MAIN(TstReapertura)
#include "tst_reapertura.moc"
