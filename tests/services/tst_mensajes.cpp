// The message dialog (replies per button set, layout per set and icon, the
// safe reply at the start of every call) and the value prompt (its three
// kinds, their key filters, cancelling).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "services/core/numeros.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/frm_pedir_valor.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"

namespace {

// Runs `accion` on the modal dialog as soon as it is up.
void AlAbrirse(std::function<void(QWidget*)> accion) {
  // A zero-interval timer fires on every pass of the event loop, including the modal dialog's own
  // loop, so the action runs while the call that opened the dialog is still blocked; it stops and
  // deletes itself on the first pass that finds a modal widget, so the action runs once.
  auto* temporizador = new QTimer;
  temporizador->setInterval(0);
  QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      temporizador->stop();
      temporizador->deleteLater();
      accion(d);
    }
  });
  temporizador->start();
}

QPushButton* Boton(QWidget* dialogo, int indice) {
  // The dialog's buttons form a "cmd" control array looked up by index.
  return qobject_cast<QPushButton*>(BuscarControl(dialogo, "cmd", indice));
}

QRect Geometria(QWidget* dialogo, const QString& nombre, int indice = -1) {
  return BuscarControl(dialogo, nombre, indice)->geometry();
}

// A line edit's text and caret after typing into the prompt of that kind.
struct Tecleo {
  QString texto;
  // -1 means the dialog action never ran, so the caret was never read.
  int cursor = -1;
  QVariant resultado;
};

}  // namespace

class TstMensajes : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstalarDialogoMensajes();
    // Decimal comma with dot grouping for the whole test case; the previous settings are kept to
    // restore at the end, and SeparadorDecimal is set to match.
    anterior_ = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
    SeparadorDecimal = ",";
  }
  void cleanupTestCase() {
    InstalarServicioMensajes(nullptr);
    EstablecerRegional(anterior_);
  }

  void RespuestaPorBoton_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("Sí") << kBotonesSiNo << 0 << "&Sí" << kRespuestaSi;
    QTest::newRow("No") << kBotonesSiNo << 1 << "&No" << kRespuestaNo;
    QTest::newRow("Aceptar de dos")
        << kBotonesAceptarCancelar << 0 << "&Aceptar" << kRespuestaAceptar;
    QTest::newRow("Cancelar") << kBotonesAceptarCancelar << 1 << "&Cancelar" << kRespuestaCancelar;
    // With only Aceptar, the visible button is index 1; index 0 is hidden.
    QTest::newRow("Aceptar solo") << kBotonAceptar << 1 << "&Aceptar" << kRespuestaAceptar;
  }
  void RespuestaPorBoton() {
    QFETCH(int, tipo);
    QFETCH(int, boton);
    QFETCH(QString, caption);
    QFETCH(int, respuesta);
    QString visto;
    bool listado = false;
    AlAbrirse([&](QWidget* d) {
      visto = Boton(d, boton)->text();
      // While it is up, the dialog must appear among the open windows under the title passed in.
      listado = VentanasAbiertas().contains(d) && TituloVentana(d) == "Aviso al usuario";
      QTest::mouseClick(Boton(d, boton), Qt::LeftButton);
    });
    QCOMPARE(modNorvik::MostrarMensaje("¿Seguro?", tipo, "Aviso al usuario", kIconoPregunta),
             respuesta);
    QCOMPARE(visto, caption);
    QVERIFY(listado);
    // After the call no modal dialog is left, no null entry stays in the open list and the count
    // is back to 0.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!VentanasAbiertas().contains(nullptr));
    QCOMPARE(NumVentanas, std::int16_t(0));
  }

  void MostrarErrorEsUnAceptarConIconoDeError() {
    QString titulo;
    bool unSoloBoton = false;
    AlAbrirse([&](QWidget* d) {
      titulo = d->findChild<Marco*>("Marco1")->Caption();
      unSoloBoton = Boton(d, 0)->isHidden() && Boton(d, 1)->text() == "&Aceptar";
      QTest::mouseClick(Boton(d, 1), Qt::LeftButton);
    });
    QCOMPARE(modNorvik::MostrarError("Error durante el cálculo.   "), kRespuestaAceptar);
    QCOMPARE(titulo, QString("¡ERROR!"));
    QVERIFY(unSoloBoton);
  }

  // The reply never carries over: a call that ends without a button press
  // answers safely, whatever an earlier call answered.
  void CadaLlamadaEmpiezaPorLaRespuestaSegura() {
    // One dialog serves all three calls, so any reply left over would show up in the second or
    // third.
    frmMensajes dialogo;
    AlAbrirse([](QWidget* d) { QTest::mouseClick(Boton(d, 0), Qt::LeftButton); });
    QCOMPARE(dialogo.Mensaje("¿Borrar?", kBotonesSiNo, "Borrar", kIconoPregunta), kRespuestaSi);
    AlAbrirse([](QWidget* d) {
      QTest::keyClick(d, Qt::Key_Escape);  // Esc answers nothing and the dialog stays
      if (d->isVisible()) d->close();
    });
    // Esc followed by a close gives No for Sí/No, and a plain close gives Cancelar for
    // Aceptar/Cancelar.
    QCOMPARE(dialogo.Mensaje("¿Borrar?", kBotonesSiNo, "Borrar", kIconoPregunta), kRespuestaNo);
    AlAbrirse([](QWidget* d) { d->close(); });
    QCOMPARE(dialogo.Mensaje("¿Grabar?", kBotonesAceptarCancelar, "Grabar", kIconoPregunta),
             kRespuestaCancelar);
  }

  void BotonesSegunConjunto_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("captions");  // empty: that button hidden
    QTest::addColumn<int>("arriba");            // twips
    QTest::newRow("Sí/No") << 1 << QStringList{"&Sí", "&No"} << 1685;
    QTest::newRow("Aceptar/Cancelar") << 2 << QStringList{"&Aceptar", "&Cancelar"} << 1685;
    // One button sits 70 twips lower than two, at 1755; an unknown set value such as 7 keeps both
    // design buttons at that height.
    QTest::newRow("Aceptar") << 3 << QStringList{"", "&Aceptar"} << 1755;
    QTest::newRow("otro valor: como se diseñó")
        << 7 << QStringList{"&Aceptar", "&Cancelar"} << 1755;
  }
  void BotonesSegunConjunto() {
    QFETCH(int, tipo);
    QFETCH(QStringList, captions);
    QFETCH(int, arriba);
    frmMensajes d;
    d.Cargar("Texto", tipo, "Título", kIconoInformacion);
    // Left edges in twips of buttons 0 and 1; each shadow is offset 30 twips right and down, is
    // 1515 twips wide and as tall as its button.
    const int izquierda[] = {3285, 4965};
    for (int i = 0; i < 2; ++i) {
      QPushButton* b = Boton(&d, i);
      QWidget* sombra = BuscarControl(&d, QString("Sombra%1").arg(i + 1));
      QCOMPARE(b->isHidden(), captions[i].isEmpty());
      QCOMPARE(sombra->isHidden(), captions[i].isEmpty());
      if (captions[i].isEmpty()) continue;
      QCOMPARE(b->text(), captions[i]);
      QCOMPARE(b->geometry().topLeft(), QPoint(TwipsAPixeles(izquierda[i]), TwipsAPixeles(arriba)));
      QCOMPARE(b->width(), TwipsAPixeles(1500));
      QCOMPARE(sombra->geometry(),
               QRect(TwipsAPixeles(izquierda[i] + 30), TwipsAPixeles(arriba + 30),
                     TwipsAPixeles(1515), b->height()));
    }
  }

  void TextoSegunIcono_data() {
    QTest::addColumn<int>("icono");
    QTest::addColumn<int>("izquierda");
    QTest::addColumn<int>("ancho");
    // Without an icon the text spans 45 to 45 + 6495 = 6540 twips; with one, 915 + 5625 also ends
    // at 6540, so only the left edge moves.
    QTest::newRow("ninguno") << 0 << 45 << 6495;
    QTest::newRow("información") << 1 << 915 << 5625;
    QTest::newRow("pregunta") << 2 << 915 << 5625;
    QTest::newRow("error") << 3 << 915 << 5625;
  }
  void TextoSegunIcono() {
    QFETCH(int, icono);
    QFETCH(int, izquierda);
    QFETCH(int, ancho);
    frmMensajes d;
    d.Cargar("Corto", kBotonAceptar, "T", icono);
    auto* texto = d.findChild<QLabel*>("lblMensaje");
    QCOMPARE(texto->x(), TwipsAPixeles(izquierda));
    QCOMPARE(texto->width(), TwipsAPixeles(ancho));
    QCOMPARE(texto->height(), TwipsAPixeles(1050));
    QVERIFY(texto->alignment() & Qt::AlignHCenter);
    QVERIFY(texto->wordWrap());
    auto* imagen = d.findChild<QLabel*>("picIcono");
    QCOMPARE(imagen->isHidden(), icono == 0);
    QCOMPARE(BuscarControl(&d, "frSeparador")->isHidden(), icono == 0);
    QCOMPARE(BuscarControl(&d, "Shape1")->isHidden(), icono == 0);
    if (icono > 0) {
      QCOMPARE(imagen->pixmap().size(), QSize(TwipsAPixeles(600), TwipsAPixeles(600)));
      // Stored for LosTresIconosSonDistintos, which relies on QtTest running the slots in
      // declaration order.
      iconos_.insert(icono, imagen->pixmap().toImage());
    }
  }
  void LosTresIconosSonDistintos() {
    QCOMPARE(iconos_.size(), 3);
    QVERIFY(iconos_[1] != iconos_[2] && iconos_[2] != iconos_[3] && iconos_[1] != iconos_[3]);
  }

  void TextoLargoAgrandaElDialogo() {
    frmMensajes corto, largo;
    corto.Cargar("Breve", kBotonesSiNo, "T", kIconoError);
    const QString texto =
        QString("Error durante el cálculo. Descripción muy larga del fallo. ").repeated(12);
    largo.Cargar(texto, kBotonesSiNo, "T", kIconoError);
    auto* etiqueta = largo.findChild<QLabel*>("lblMensaje");
    QVERIFY(etiqueta->height() >= etiqueta->heightForWidth(etiqueta->width()));
    const int extra = largo.height() - corto.height();
    QVERIFY(extra > 0);
    // The buttons move down by exactly as much as the dialog grows, and stay below the grown
    // label.
    QCOMPARE(Geometria(&largo, "cmd", 0).y() - Geometria(&corto, "cmd", 0).y(), extra);
    QVERIFY(Geometria(&largo, "cmd", 0).top() > etiqueta->geometry().bottom());
  }

  // Messages are built with carriage returns, line feeds or both: each is one
  // line break, so a calculation error reads as its three lines.
  void CadaSaltoDeLineaParteElTexto_data() {
    QTest::addColumn<QString>("salto");
    QTest::newRow("CR") << QString("\r");
    QTest::newRow("LF") << QString("\n");
    QTest::newRow("CR LF") << QString("\r\n");
  }
  void CadaSaltoDeLineaParteElTexto() {
    QFETCH(QString, salto);
    frmMensajes d;
    d.Cargar("Error durante el cálculo.   " + salto + "Número de error: 5" + salto +
                 "Descripción: Llamada a procedimiento o argumento no válidos",
             kBotonAceptar, "¡ERROR!", kIconoError);
    auto* etiqueta = d.findChild<QLabel*>("lblMensaje");
    // Each of CR, LF and CR LF ends up as a single '\n' in the label text, so every variant splits
    // into the same three lines.
    QCOMPARE(etiqueta->text().split('\n'),
             QStringList({"Error durante el cálculo.   ", "Número de error: 5",
                          "Descripción: Llamada a procedimiento o argumento no válidos"}));
    const int linea = etiqueta->fontMetrics().lineSpacing();
    QVERIFY(etiqueta->heightForWidth(etiqueta->width()) >= 3 * linea);
  }

  // Every call starts from the design: a dialog used again keeps nothing of the
  // call before (a hidden "&Sí", a hidden icon, a text grown taller).
  void CadaCargaParteDelDiseno() {
    frmMensajes usado, nuevo;
    // The used dialog first gets a very long text, a single button and no icon, so anything left
    // over would differ from the fresh one.
    usado.Cargar(QString("Texto muy largo. ").repeated(80), kBotonAceptar, "T", kIconoNinguno);
    usado.Cargar("¿Seguro?", kBotonesSiNo, "T", kIconoPregunta);
    nuevo.Cargar("¿Seguro?", kBotonesSiNo, "T", kIconoPregunta);
    QCOMPARE(usado.size(), nuevo.size());
    // Every control of the fresh dialog is matched by name and index in the used one on geometry,
    // visibility and text.
    for (const ControlVentana& c : ControlesVentana(&nuevo)) {
      QWidget* otro = BuscarControl(&usado, c.Nombre, c.Indice);
      QVERIFY2(otro->geometry() == c.Control->geometry(), qPrintable(c.Nombre));
      QVERIFY2(otro->isHidden() == c.Control->isHidden(), qPrintable(c.Nombre));
      QCOMPARE(TextoControl(otro), TextoControl(c.Control));
    }
  }

  void PunteroSobreElDialogoRestauraElMenu() {
    int llamadas = 0;
    InstalarRestaurarMenuCalculos([&] { ++llamadas; });
    frmMensajes d;
    d.Cargar("x", kBotonAceptar, "T", 1);
    d.show();
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(5, 140), d.mapToGlobal(QPointF(5, 140)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &movimiento);
    // Uninstalled before the check, so the callback holding a reference to the local counter is
    // not left behind.
    InstalarRestaurarMenuCalculos(nullptr);
    QCOMPARE(llamadas, 1);
  }

  // ---------------------------------------------------------------- value prompt

  void PedirValor_data() {
    QTest::addColumn<QString>("separador");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("resultado");
    // Kind 2 is decimal: either key enters the regional separator, only the first one is kept
    // ("1.5.,2" gives "1,52"), and letters, '/' and spaces are dropped.
    QTest::newRow("decimal con coma") << "," << 2 << "1.5"
                                      << "1,5" << QVariant(1.5);
    QTest::newRow("segundo separador") << "," << 2 << "1.5.,2"
                                       << "1,52" << QVariant(1.52);
    QTest::newRow("decimal con punto") << "." << 2 << "2,25"
                                       << "2.25" << QVariant(2.25);
    QTest::newRow("decimal: letras fuera") << "," << 2 << "-3x/ "
                                           << "-3" << QVariant(-3.0);
    // A second ':' is let through; how such text is read is not checked here.
    QTest::newRow("decimal: dos puntos pasan") << "," << 2 << "1:2"
                                               << "1:2" << QVariant();
    QTest::newRow("entero: letras fuera") << "," << 1 << "1a2 b"
                                          << "12" << QVariant::fromValue<qint16>(12);
    // Kind 1 is integer and returns qint16: letters and the comma are dropped but '/' is kept, and
    // "4/" reads as 0.
    QTest::newRow("entero: coma fuera") << "," << 1 << "4,/"
                                        << "4/" << QVariant::fromValue<qint16>(0);
    QTest::newRow("entero vacío") << "," << 1 << ""
                                  << "" << QVariant::fromValue<qint16>(0);
    QTest::newRow("decimal vacío") << "," << 2 << ""
                                   << "" << QVariant(0.0);
    // Kind 0 keeps the typed spaces in the box but returns the text trimmed.
    QTest::newRow("texto recortado") << "," << 0 << "  Obra 1 "
                                     << "  Obra 1 " << QVariant(QString("Obra 1"));
    QTest::newRow("texto vacío") << "," << 0 << ""
                                 << "" << QVariant(QString());
  }
  void PedirValor() {
    QFETCH(QString, separador);
    QFETCH(int, tipo);
    QFETCH(QString, tecleado);
    QFETCH(QString, texto);
    QFETCH(QVariant, resultado);
    SeparadorDecimal = separador;
    // The grouping separator is whichever of ',' and '.' is not the decimal one.
    const auto anterior = EstablecerRegional({separador.at(0), separador == "," ? '.' : ','});
    const Tecleo t = Teclear(tipo, tecleado, "cmdAceptar");
    EstablecerRegional(anterior);
    SeparadorDecimal = ",";
    QCOMPARE(t.texto, texto);
    if (!resultado.isValid()) return;  // the reading of such text is the readers' business
    QCOMPARE(t.resultado.typeId(), resultado.typeId());
    QCOMPARE(t.resultado, resultado);
  }

  void SeparadorEnCajaVaciaPoneCero() {
    const Tecleo t = Teclear(kValorDecimal, ".", "cmdCancelar");
    // A separator typed into an empty decimal box becomes "0," with the caret after it.
    QCOMPARE(t.texto, QString("0,"));
    QCOMPARE(t.cursor, 2);
    // Typing on gives the decimals; the whole number is read on accepting.
    const Tecleo u = Teclear(kValorDecimal, ".5", "cmdAceptar");
    QCOMPARE(u.texto, QString("0,5"));
    QCOMPARE(u.resultado, QVariant(0.5));
  }

  void CancelarOCerrarDevuelveVacio_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("Cancelar") << "cmdCancelar";
    QTest::newRow("cerrar en su barra") << "BotonCerrar1";
  }
  void CancelarOCerrarDevuelveVacio() {
    QFETCH(QString, como);
    const Tecleo t = Teclear(kValorDecimal, "12", como);
    QCOMPARE(t.texto, QString("12"));
    // Both ways out return an empty QString whatever the prompt's kind, even for a decimal prompt
    // holding "12".
    QCOMPARE(t.resultado.typeId(), QMetaType::QString);
    QVERIFY(t.resultado.toString().isEmpty());
  }

  // Neither button is the cancel button: Esc, in the box or on a button, leaves
  // the prompt open.
  void EscNoCierraElPrompt() {
    bool abierto = false;
    AlAbrirse([&](QWidget* d) {
      auto* caja = d->findChild<QLineEdit*>("txtValor");
      auto* aceptar = d->findChild<QAbstractButton*>("cmdAceptar");
      QTest::keyClicks(caja, " Obra ");
      QTest::keyClick(caja, Qt::Key_Escape);
      aceptar->setFocus();
      QTest::keyClick(aceptar, Qt::Key_Escape);
      abierto = d->isVisible();
      QTest::mouseClick(aceptar, Qt::LeftButton);
    });
    // Esc in the box and on Aceptar leaves the dialog open, and the accepted text comes back
    // trimmed to "Obra".
    QCOMPARE(modNorvik::SolicitarValor("Nombre", kValorTexto, "Nueva carpeta"),
             QVariant(QString("Obra")));
    QVERIFY(abierto);
  }

  void DisenoDelPrompt() {
    frmPedirValor numero, texto;
    numero.Cargar("Valor", kValorDecimal, "Espesor");
    texto.Cargar("Nombre", kValorTexto, "Nueva carpeta");
    auto* cajaNumero = numero.findChild<QLineEdit*>("txtValor");
    auto* cajaTexto = texto.findChild<QLineEdit*>("txtValor");
    // Numbers get a 1230-twip right-aligned box, text a 2055-twip left-aligned one.
    QCOMPARE(cajaNumero->width(), TwipsAPixeles(1230));
    QVERIFY(cajaNumero->alignment() & Qt::AlignRight);
    QCOMPARE(cajaTexto->width(), TwipsAPixeles(2055));
    QVERIFY(cajaTexto->alignment() & Qt::AlignLeft);
    QCOMPARE(texto.findChild<Marco*>("Marco1")->Caption(), QString("Nueva carpeta"));
    QVERIFY(texto.findChild<Marco*>("Marco1")->BotonMinimizar());
    // Asked again for a number, the box is back to its design.
    texto.Cargar("Valor", kValorDecimal, "Espesor");
    QCOMPARE(cajaTexto->width(), TwipsAPixeles(1230));
    QVERIFY(cajaTexto->alignment() & Qt::AlignRight);
  }

 private:
  // Types into the prompt of that kind, then presses the named button.
  Tecleo Teclear(int tipo, const QString& teclas, const QString& boton) {
    Tecleo t;
    // The action is armed before SolicitarValor blocks; t is filled by reference inside the
    // dialog's loop, before the call returns and t goes out of scope.
    AlAbrirse([&](QWidget* d) {
      auto* caja = d->findChild<QLineEdit*>("txtValor");
      QTest::keyClicks(caja, teclas);
      t.texto = caja->text();
      t.cursor = caja->cursorPosition();
      QTest::mouseClick(d->findChild<QAbstractButton*>(boton), Qt::LeftButton);
    });
    t.resultado = modNorvik::SolicitarValor("Introduzca el valor", tipo, "Valor");
    return t;
  }

  // Regional settings in force before initTestCase, put back in cleanupTestCase.
  ConfiguracionRegional anterior_;
  // Icon images by icon value, filled by TextoSegunIcono.
  QMap<int, QImage> iconos_;
};

QTEST_MAIN(TstMensajes)
#include "tst_mensajes.moc"
