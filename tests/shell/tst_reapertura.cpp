// Every calculation window, opened from the main window as the chooser opens
// it, closed with "&Cerrar" and opened again: the second opening must work as
// the first (keystroke filter, caption, change mark, close question, list item).
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/ventanas_programa.h"
#include "services/core/mensajes.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_shell.h"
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

QString Titulo(QWidget* v) {
  auto* marco = v->findChild<Marco*>(QStringLiteral("Marco1"));
  return marco ? marco->Caption() : QString();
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

 private slots:
  void init() { Arrancar(); }
  void cleanup() { Terminar(); }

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
};

QTEST_MAIN(TstReapertura)
#include "tst_reapertura.moc"
