// The product information window and its button: which list the button
// reads, the rule rows shown, and that a product shown after another leaves
// nothing of the first.
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "services/core/catalogo.h"
#include "services/ui/marco.h"
#include "shell/boton_info.h"
#include "shell/frm_informacion.h"
#include "tests/shell/support_shell.h"

namespace {

// Reads a label of the current information window. A missing label yields a marker text, so an
// absent label can never pass as a label that was cleared to an empty string.
QString Texto(const QString& nombre) {
  QLabel* l = frmInformacion::Instancia()->findChild<QLabel*>(nombre);
  return l ? l->text() : QStringLiteral("<sin etiqueta>");
}

}  // namespace

class TestFrmInformacion : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from a fresh program folder holding exactly two products. Ancho has five T
  // rules and one E rule; its fourth T rule, T300/400, is the one lblTuberiaHasta_3 shows as HASTA
  // 400 ºC. Estrecho has a single T rule and no E rule.
  void init() {
    entorno_ = std::make_unique<EntornoPrograma>();
    QVERIFY(entorno_->EscribirProductos(
        {QStringLiteral("Ancho,30,0.27,2.2e-7,ancho,T0/100/<=/50/>/10;T100/200/>/50;"
                        "T200/300/>/60;T300/400/>/70;T400/500/>/80;E0/600"),
         QStringLiteral("Estrecho,20,0.27,2.2e-7,estrecho,T-20/80/<=/30")}));
    modNorvik::CargarProductos();
    QCOMPARE(Productos.Count(), 2);
  }

  // Deleting the instance first means no window from one test is seen by the next, and resetting
  // the environment then removes the product files.
  void cleanup() {
    delete frmInformacion::Instancia();
    entorno_.reset();
  }

  void showsRulesAndClearsRowsOfTheProductBefore() {
    frmInformacion::Inicia(QStringLiteral("Ancho"));
    QVERIFY(frmInformacion::Instancia());
    QCOMPARE(frmInformacion::Instancia()->Marco1()->Caption(), QStringLiteral("Ancho"));
    QCOMPARE(Texto("lblEquipoDesde"), QStringLiteral("DESDE 0 ºC"));
    QCOMPARE(Texto("lblTuberiaHasta_3"), QStringLiteral("HASTA 400 ºC"));
    QCOMPARE(Texto("lblDiametro2_0"), QStringLiteral("Diámetro > 10 mm"));

    // The lookup accepts surrounding spaces and a different case, while the caption shows the
    // stored name. Every row beyond Estrecho's one rule, and the equipment row, must now be empty
    // rather than keep Ancho's text.
    frmInformacion::Inicia(QStringLiteral(" estrecho "));
    QCOMPARE(frmInformacion::Instancia()->Marco1()->Caption(), QStringLiteral("Estrecho"));
    QCOMPARE(Texto("lblTuberiaDesde_0"), QStringLiteral("DESDE -20 ºC"));
    QCOMPARE(Texto("lblDiametro2_0"), QString());
    QCOMPARE(Texto("lblTuberiaDesde_1"), QString());
    QCOMPARE(Texto("lblTuberiaHasta_3"), QString());
    QCOMPARE(Texto("lblEquipoDesde"), QString());
  }

  // The answer is queued before the call, because the message is raised inside Inicia. An empty
  // name finds no product, so no window is left.
  void unknownProductIsToldAndLeavesNoWindow() {
    MensajesRegistrados mensajes;
    mensajes.Responder(kRespuestaAceptar);
    frmInformacion::Inicia(QString());
    QCOMPARE(mensajes.Ultimo()->Texto, QStringLiteral("El producto indicado no existe."));
    QCOMPARE(mensajes.Ultimo()->Titulo, QStringLiteral("Producto no encontrado"));
    QVERIFY(!frmInformacion::Instancia());
  }

  // No data sheet file is written for Ancho, so VerFicha can only report that it is missing. The
  // window must stay open afterwards.
  void missingDataSheetKeepsTheWindowOpen() {
    MensajesRegistrados mensajes;
    frmInformacion::Inicia(QStringLiteral("Ancho"));
    mensajes.Responder(kRespuestaAceptar);
    frmInformacion::Instancia()->VerFicha();
    QCOMPARE(mensajes.Ultimo()->Texto,
             QStringLiteral("No se encuentra ninguna ficha asociada a este producto."));
    QVERIFY(frmInformacion::Instancia()->isVisible());
  }

  // With no flag set, the button reads cboAislamiento. With Cbo2 it reads cboAislamiento2, and
  // with Cbo1 it reads cboAislamiento1; only the last one holds Estrecho.
  void buttonReadsTheListItIsSetTo() {
    QWidget ventana;
    const char* listas[] = {"cboAislamiento", "cboAislamiento1", "cboAislamiento2"};
    const char* productos[] = {"Ancho", "Estrecho", "Ancho"};
    for (int i = 0; i < 3; ++i) {
      auto* c = new QComboBox(&ventana);
      c->setObjectName(QString::fromLatin1(listas[i]));
      c->addItem(QString::fromLatin1(productos[i]));
    }
    auto* b1 = new BotonInfo(&ventana);
    auto* b2 = new BotonInfo(&ventana);
    b2->Cbo2 = true;
    QCOMPARE(b1->ProductoElegido(), QStringLiteral("Ancho"));
    QCOMPARE(b2->ProductoElegido(), QStringLiteral("Ancho"));
    b2->Cbo2 = false;
    b2->Cbo1 = true;
    QCOMPARE(b2->ProductoElegido(), QStringLiteral("Estrecho"));

    // The button's own cmdVerTabla child opens the information window for the product the button
    // currently reads.
    QTest::mouseClick(b2->findChild<QWidget*>(QStringLiteral("cmdVerTabla")), Qt::LeftButton);
    QVERIFY(frmInformacion::Instancia());
    QCOMPARE(frmInformacion::Instancia()->ProductoMostrado(), QStringLiteral("Estrecho"));
  }

 private:
  std::unique_ptr<EntornoPrograma> entorno_;
};

QTEST_MAIN(TestFrmInformacion)
#include "tst_frm_informacion.moc"
