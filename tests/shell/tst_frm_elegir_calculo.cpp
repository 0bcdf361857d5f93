// The chooser panel driven with the mouse: a category click shows its menu,
// an entry click opens the registered window of its kind, hovering raises the
// entry under the pointer, and the strip collapses the panel.
#include <QLabel>
#include <QtTest>

#include "services/ui/ventana_calculo.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_elegir_calculo.h"

namespace {

class VentanaPrueba : public VentanaCalculo {
 public:
  explicit VentanaPrueba(const QString& codigo) : codigo_(codigo) { resize(200, 100); }
  QString Codigo() const override { return codigo_; }
  void Inicia(const QString&) override {}

 private:
  QString codigo_;
};

// Looks a label up by object name. The tests use the result without checking it, so every name
// passed here must exist in the panel.
QLabel* Control(frmElegirCalculo& f, const QString& nombre) {
  return f.findChild<QLabel*>(nombre);
}

}  // namespace

class TestFrmElegirCalculo : public QObject {
  Q_OBJECT

 private slots:
  // The A2 factory is registered before the panel is built. No entry button is visible until a
  // category is clicked. Clicking category 0 sets caption 1 to TUBERÍAS and shows the entries up
  // to index 6. Clicking entry text 0 then replaces the entry texts with its submenu, and button 1
  // of that submenu opens the A2 window.
  void clicksOpenTheKindOfTheEntry() {
    RegistrarTipoVentana(QStringLiteral("A2"), [] { return new VentanaPrueba("A2"); });
    frmElegirCalculo f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!Control(f, "cmdMenu_0")->isVisible());

    QTest::mouseClick(Control(f, "lblTubEq_0"), Qt::LeftButton);
    QCOMPARE(LblCalculo(1), QStringLiteral("TUBERÍAS"));
    QVERIFY(Control(f, "cmdMenu_6")->isVisible());
    QCOMPARE(Control(f, "lblTextoMnu_1")->text(), QStringLiteral("Pérdida energética"));

    QTest::mouseClick(Control(f, "lblTextoMnu_0"), Qt::LeftButton);
    QCOMPARE(Control(f, "lblTextoMnu_1")->text(),
             QStringLiteral("para una pérdida energética - tubería vista"));
    QTest::mouseClick(Control(f, "cmdMenu_1"), Qt::LeftButton);
    // The window comes back from the lookup by code, and the test deletes it at the end so that it
    // does not outlive the test.
    VentanaCalculo* a2 = VentanaDeCalculo(QStringLiteral("A2"));
    QVERIFY(a2->isVisible());

    // A kind that is not registered opens nothing.
    QTest::mouseClick(Control(f, "lblTextoMnu_0"), Qt::LeftButton);
    // A1 was never given a factory, so clicking its entry leaves the lookup empty.
    QCOMPARE(VentanaDeCalculo(QStringLiteral("A1")), nullptr);
    delete a2;
  }

  void hoverRaisesTheEntryUnderThePointer() {
    frmElegirCalculo f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(Control(f, "lblTubEq_1"), Qt::LeftButton);
    QLabel* boton = Control(f, "cmdMenu_2");
    // A raised entry moves one pixel up and one pixel left. For example, a rest position of (10,
    // 50) becomes (9, 49).
    const QPoint reposo = boton->pos();
    QTest::mouseMove(Control(f, "lblTextoMnu_2"));
    // QTRY_VERIFY keeps processing events until the model marks entry 2 as highlighted, so the
    // highlight need not be set during the move itself.
    QTRY_VERIFY(f.Modelo().EntradaMenu(2).Resaltada);
    QCOMPARE(boton->pos(), reposo - QPoint(1, 1));
    QVERIFY(Control(f, "lblTextoMnu_2")->font().bold());

    // Restoring the menu puts the button back at its rest position and removes the bold font.
    modNorvik::RestaurarMenuCalculos();
    QCOMPARE(boton->pos(), reposo);
    QVERIFY(!Control(f, "lblTextoMnu_2")->font().bold());
  }

  // Every entry of every menu, raised or not, keeps clear of the separator
  // above the chapter button, and the separator of that button.
  void entriesKeepClearOfTheSeparator() {
    // Shape2 and Shape3 are united into one rectangle, so the checks cover both lines of the
    // separator at once.
    frmElegirCalculo f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QRect separador = Control(f, "Shape2")->geometry().united(
        Control(f, "Shape3")->geometry());
    // The chapter image must start at least two pixels below the separator.
    QVERIFY(Control(f, "imgNorma")->geometry().top() >= separador.bottom() + 2);
    QStringList fallos;
    // Failures from both categories are collected, so one run reports every offending entry
    // instead of stopping at the first.
    for (const char* categoria : {"lblTubEq_0", "lblTubEq_1"}) {
      QTest::mouseClick(Control(f, categoria), Qt::LeftButton);
      for (int i = 0; i < ModeloElegirCalculo::kEntradas; ++i) {
        QLabel* boton = Control(f, QStringLiteral("cmdMenu_%1").arg(i));
        if (!boton->isVisible()) continue;
        // With the separator top at 300, an entry may end at 297 at the latest; 298 + 2 reaches
        // 300 and is reported. Hidden entries are skipped.
        if (boton->geometry().bottom() + 2 >= separador.top())
          fallos << QStringLiteral("%1 entry %2 reaches %3, separator at %4")
                        .arg(categoria)
                        .arg(i)
                        .arg(boton->geometry().bottom())
                        .arg(separador.top());
      }
    }
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join('\n')));
  }

  // Collapsed, the panel is 17 wide and the strip sits at x 0. Expanded, it is 186 wide and the
  // strip sits at 169, which is 186 minus 17.
  void stripCollapsesAndExpands() {
    frmElegirCalculo f;
    f.show();
    QTest::mouseClick(Control(f, "cmdCortina"), Qt::LeftButton);
    QCOMPARE(f.width(), 17);
    QCOMPARE(Control(f, "cmdCortina")->x(), 0);
    QCOMPARE(Control(f, "cmdCortina")->toolTip(), QStringLiteral("Mostrar selección de cálculos"));
    modNorvik::MostrarSeleccionCalculos();
    QCOMPARE(f.width(), 186);
    QCOMPARE(Control(f, "cmdCortina")->x(), 169);
  }
};

QTEST_MAIN(TestFrmElegirCalculo)
#include "tst_frm_elegir_calculo.moc"
