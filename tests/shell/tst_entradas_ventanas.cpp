// The input controls of the calculation windows as a user meets them, each
// window opened from the main window and driven with the mouse and the keys:
//   - in every shape, orientation and box option a window offers, each input
//     box of that state is reached with Tab and takes typing (the user picks
//     the state with the mouse, with "El exterior" and "Suponer hi =" chosen
//     so that the wind and the inner coefficient are open too);
//   - after "&Nuevo cálculo" a blank box is passed over on leaving a box, and
//     choosing "Obviar resistencia superficial interior" is never stopped by a
//     check of the inner coefficient it puts out of use; nor is any option
//     stopped by the check of a box it closes (wind, wall sides or height,
//     the buried pipe's box);
//   - the equipment windows open on the first product of the whole catalogue
//     with its conductivity; the list narrows once the fluid temperature is left.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "app/ventanas_programa.h"
#include "services/core/tablas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_shell.h"
#include "tests/support/support_ventanas.h"

namespace {

// A pipe product first, as in the shipped catalogue.
const QStringList kCatalogo{
    QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
    QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450"),
    QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,T100/650/>=/21.3/<=/914;E100/650")};

QStringList Items(const QComboBox* lista) {
  QStringList items;
  for (int i = 0; i < lista->count(); ++i) items << lista->itemText(i);
  return items;
}

// One click of the user: an option button or check box (`indice` of its
// array, -1 for a single one), or an item of a drop-down list.
struct Eleccion {
  QString control;
  int indice;
  QString item;
};

Eleccion Opcion(const QString& grupo, int indice) {
  return {grupo, indice, {}};
}
Eleccion Casilla(const QString& casilla) {
  return {casilla, -1, {}};
}
Eleccion Item(const QString& lista, const QString& item) {
  return {lista, -1, item};
}

// A state of the window and the boxes it opens besides the window's own.
struct Estado {
  QString nombre;
  QList<Eleccion> elecciones;
  QStringList cajas;
};

struct Ventana {
  QString codigo;
  QStringList cajas;  // open in every state
  QList<Estado> estados;
};

const QString kHi = QStringLiteral("txtHi");
const QString kViento = QStringLiteral("txtVelocidad");

// The two pipe orientations move no box.
QList<Estado> OrientacionesTuberia() {
  return {{QStringLiteral("orientación 0"), {Opcion(QStringLiteral("optOrientacion"), 0)}, {}},
          {QStringLiteral("orientación 1"), {Opcion(QStringLiteral("optOrientacion"), 1)}, {}}};
}

// A wall is given by its height when vertical, by its two sides when horizontal.
QList<Estado> OrientacionesPared() {
  return {{QStringLiteral("Vertical"),
           {Opcion(QStringLiteral("optOrientacion"), 0)},
           {QStringLiteral("txtAltura")}},
          {QStringLiteral("Horizontal"),
           {Opcion(QStringLiteral("optOrientacion"), 1)},
           {QStringLiteral("txtLado1"), QStringLiteral("txtLado2")}}};
}

QList<Estado> Formas() {
  const QString forma = QStringLiteral("cboForma");
  const QString orientacion = QStringLiteral("cboOrientacion");
  const QStringList cilindro{QStringLiteral("txtDiametroCi"), QStringLiteral("txtAlturaCi")};
  return {
      {QStringLiteral("Prisma"),
       {Item(forma, QStringLiteral("Prisma"))},
       {QStringLiteral("txtAlturaPr"), QStringLiteral("txtLado1"), QStringLiteral("txtLado2")}},
      {QStringLiteral("Cilindro horizontal"),
       {Item(forma, QStringLiteral("Cilindro")), Item(orientacion, QStringLiteral("Horizontal"))},
       cilindro},
      {QStringLiteral("Cilindro vertical"),
       {Item(forma, QStringLiteral("Cilindro")), Item(orientacion, QStringLiteral("Vertical"))},
       cilindro},
      {QStringLiteral("Esfera"),
       {Item(forma, QStringLiteral("Esfera"))},
       {QStringLiteral("txtDiametroEs")}},
  };
}

// A buried pipe may have a box around it, with its diameter and conductivity.
QList<Estado> Cajeado() {
  return {{QStringLiteral("sin cajeado"), {}, {}},
          {QStringLiteral("con cajeado"),
           {Casilla(QStringLiteral("chkCajeado"))},
           {QStringLiteral("txtDiEq"), QStringLiteral("txtCondC")}}};
}

QList<Ventana> Ventanas() {
  auto cajas = [](std::initializer_list<const char*> nombres) {
    QStringList l;
    for (const char* n : nombres) l << QLatin1String(n);
    return l;
  };
  return {
      {"A1",
       cajas({"txtCalibre", "txtTemperaturaA", "txtTemperaturaI", "txtTemperaturaS"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A2",
       cajas({"txtCalibre", "txtPerdidas", "txtTemperaturaI", "txtTemperaturaA"}) << kViento << kHi,
       OrientacionesTuberia()},
      {"A3",
       cajas({"txtCalibre", "txtEspesor", "txtTemperaturaI", "txtTemperaturaA"}) << kViento << kHi,
       OrientacionesTuberia()},
      {"A4",
       cajas({"txtCalibre", "txtTemperaturaA", "txtTemperaturaI", "txtEspesor"}) << kViento << kHi,
       OrientacionesTuberia()},
      {"A6",
       cajas({"txtLongitud", "txtCalibre", "txtCalor", "txtCaudal", "txtTemperaturaA",
              "txtTemperaturaI", "txtEspesor"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A7",
       cajas({"txtCalibre", "txtLongitud", "txtTemperaturaI", "txtTemperaturaF", "txtTemperaturaA",
              "txtCaudal", "txtCalor"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A8",
       cajas({"txtCalibre", "txtLongitud", "txtTiempo", "txtEspesor", "txtDensidad", "txtCalor",
              "txtMasa", "txtTemperaturaI", "txtTemperaturaA"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A9",
       cajas({"txtCalibre", "txtCalibreE", "txtTiempo", "txtTemperaturaI", "txtTemperaturaF",
              "txtLongitud", "txtDensidad", "txtCalor", "txtMasa", "txtTemperaturaA"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A10",
       cajas({"txtCalibre", "txtCalibreE", "txtEspesor", "txtTemperaturaI", "txtTemperaturaCon",
              "txtDensidad", "txtCalor", "txtPorcentaje", "txtDensidadFluido", "txtLatente",
              "txtLongitud", "txtTemperaturaA"})
           << kViento << kHi,
       OrientacionesTuberia()},
      {"A11",
       cajas({"txtCalibre", "txtTemperaturaI", "txtConductividad", "txtEspesor", "txtProfundidad",
              "txtTemperaturaST"}),
       Cajeado()},
      {"A12",
       cajas({"txtCalibre", "txtTemperaturaI", "txtConductividad", "txtProfundidad",
              "txtTemperaturaST", "txtPerdidas"}),
       Cajeado()},
      {"B1", cajas({"txtTemperaturaI", "txtTemperaturaA", "txtTemperaturaSE"}) << kViento << kHi,
       OrientacionesPared()},
      {"B2", cajas({"txtTemperaturaI", "txtTemperaturaA", "txtPerdidas"}) << kViento << kHi,
       OrientacionesPared()},
      {"B3",
       cajas({"txtTemperaturaI", "txtTemperaturaA", "txtEspesor", "txtEspesor2"}) << kViento << kHi,
       OrientacionesPared()},
      {"B4", cajas({"txtTemperaturaI", "txtTemperaturaA", "txtEspesor"}) << kViento << kHi,
       OrientacionesPared()},
      {"B6",
       cajas({"txtTemperaturaI", "txtDensidad", "txtCalor", "txtTiempo", "txtEspesor",
              "txtTemperaturaA"})
           << kViento << kHi,
       Formas()},
      {"B7",
       cajas({"txtTemperaturaI", "txtDensidad", "txtCalor", "txtTiempo", "txtPerdidas",
              "txtTemperaturaA"})
           << kViento << kHi,
       Formas()},
      {"B8",
       cajas({"txtTemperaturaI", "txtDensidad", "txtCalor", "txtLatente", "txtTemperaturaCon",
              "txtDensidadFluido", "txtTemperaturaA", "txtPorcentaje", "txtEspesor"})
           << kViento << kHi,
       Formas()},
  };
}

// A click where the user clicks a button: on its indicator, at the left.
void ClicEnBoton(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Opens the list with a click and clicks the item.
void ClicEnLista(QComboBox* lista, const QString& item) {
  const int fila = lista->findText(item);
  QVERIFY2(fila >= 0, qPrintable(item));
  QTest::mouseClick(lista, Qt::LeftButton);
  QAbstractItemView* vista = lista->view();
  QTRY_VERIFY(vista->isVisible());
  const QModelIndex i = lista->model()->index(fila, 0);
  vista->scrollTo(i);
  // The list takes no release for as long as a double click lasts after it
  // opened, by a timer of its own that a loaded machine may run late: the
  // item is clicked until the list has taken it and closed.
  QVERIFY2(QTest::qWaitFor([&] {
             QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                               vista->visualRect(i).center());
             return !vista->isVisible();
           }),
           qPrintable(item));
  QCOMPARE(lista->currentText(), item);
}

// Clicks the control of an election, leaving its state as the election says.
void ElegirConClic(QWidget* v, const Eleccion& e) {
  QWidget* c = BuscarControl(v, e.control, e.indice);
  QVERIFY2(c, qPrintable(e.control));
  if (auto* lista = qobject_cast<QComboBox*>(c)) {
    ClicEnLista(lista, e.item);
  } else if (auto* casilla = qobject_cast<QCheckBox*>(c)) {
    if (!casilla->isChecked()) ClicEnBoton(casilla);
    QVERIFY2(casilla->isChecked(), qPrintable(e.control));
  } else {
    auto* boton = qobject_cast<QAbstractButton*>(c);
    ClicEnBoton(boton);
    QVERIFY2(boton->isChecked(), qPrintable(e.control + QString::number(e.indice)));
  }
}

// The boxes of the window the Tab key reaches, from the focus as it stands,
// each typed into as it is reached ("5" at its end, then Backspace: it keeps
// its text).
QStringList CajasConTab(QWidget* v, QStringList& noEscribibles) {
  QStringList alcanzadas;
  QWidget* inicio = QApplication::focusWidget();
  for (int paso = 0; paso < 400; ++paso) {
    // The box the focus starts in counts as reached too.
    if (paso > 0 || !qobject_cast<QLineEdit*>(inicio))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* foco = QApplication::focusWidget();
    if (!foco || (paso > 0 && foco == inicio)) break;
    auto* caja = qobject_cast<QLineEdit*>(foco);
    if (!caja || !v->isAncestorOf(caja)) continue;
    const QString nombre = NombreControl(caja);
    if (alcanzadas.contains(nombre)) break;
    alcanzadas << nombre;
    const QString antes = caja->text();
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_5);
    if (caja->text() != antes + QLatin1Char('5') || !caja->isEnabled()) noEscribibles << nombre;
    QTest::keyClick(caja, Qt::Key_Backspace);
  }
  return alcanzadas;
}

}  // namespace

class TstEntradasVentanas : public QObject, public ProgramaDePrueba {
  Q_OBJECT

 private:
  QLabel* Etiqueta(const QString& nombre) {
    return m_->findChild<frmElegirCalculo*>()->findChild<QLabel*>(nombre);
  }

  // Clicks the chooser's entry with this caption.
  void ClicEnMenu(const QString& texto) {
    for (int i = 0;; ++i) {
      QLabel* l = Etiqueta(QStringLiteral("lblTextoMnu_%1").arg(i));
      QVERIFY2(l, qPrintable(texto));
      if (l->isVisible() && l->text() == texto) {
        QTest::mouseClick(Etiqueta(QStringLiteral("cmdMenu_%1").arg(i)), Qt::LeftButton);
        return;
      }
    }
  }

 private slots:
  void init() {
    Arrancar([] { EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")), kCatalogo); });
  }
  void cleanup() { Terminar(); }

  void everyBoxOfEveryStateTakesTabAndTyping() {
    const QList<Ventana> ventanas = Ventanas();
    QCOMPARE(ventanas.size(), TiposVentanaRegistrados().size());
    // Every window and state is tried; the faults are told together.
    QStringList faltas;
    for (const Ventana& ventana : ventanas) {
      VentanaCalculo* v = AbrirVentanaCalculo(ventana.codigo);
      QVERIFY2(v, qPrintable(ventana.codigo));
      for (const Estado& estado : ventana.estados) {
        const QString donde =
            ventana.codigo + QStringLiteral(" ") + estado.nombre + QStringLiteral(": ");
        // The wind and the inner coefficient open, then the state.
        if (BuscarControl(v, QStringLiteral("optSituacion"), 1))
          ElegirConClic(v, Opcion(QStringLiteral("optSituacion"), 1));
        if (BuscarControl(v, QStringLiteral("optHi"), 0))
          ElegirConClic(v, Opcion(QStringLiteral("optHi"), 0));
        for (const Eleccion& e : estado.elecciones) ElegirConClic(v, e);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(donde));

        QStringList noEscribibles;
        const QStringList alcanzadas = CajasConTab(v, noEscribibles);
        for (const QString& caja : ventana.cajas + estado.cajas) {
          if (!alcanzadas.contains(caja)) faltas << donde + caja + QStringLiteral(" not reached");
          if (noEscribibles.contains(caja)) faltas << donde + caja + QStringLiteral(" not typed");
        }
        // Leaving blank boxes behind is no fault; a horizontal cylinder keeps
        // its base off the floor (B6's rule) and says so.
        entorno_->Inesperados.removeIf([](const QString& m) {
          return m.startsWith(QStringLiteral("Los cilindros horizontales siempre son aéreos."));
        });
        for (const QString& m : entorno_->Inesperados) faltas << donde + m;
        entorno_->Inesperados.clear();
      }
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(ventana.codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
  }

  void aNewCalculationLetsTheUserLeaveBoxesAndNeglectHi() {
    // The box each kind starts with: the diameter, or the fluid temperature.
    const QStringList tuberias{"A1", "A2", "A3", "A4", "A6", "A7", "A8", "A9", "A10"};
    const QStringList equipos{"B1", "B2", "B3", "B4", "B6", "B7", "B8"};
    QStringList faltas;
    // What the user was told that nothing asked for.
    auto avisos = [&](const QString& donde) {
      for (const QString& m : entorno_->Inesperados) faltas << donde + QStringLiteral(": ") + m;
      entorno_->Inesperados.clear();
    };
    for (const QString& codigo : tuberias + equipos) {
      const QString primera = tuberias.contains(codigo) ? QStringLiteral("txtCalibre")
                                                        : QStringLiteral("txtTemperaturaI");
      VentanaCalculo* v = AbrirVentanaCalculo(codigo);
      QVERIFY2(v, qPrintable(codigo));
      QTest::mouseClick(qobject_cast<QWidget*>(BuscarControl(v, QStringLiteral("cmdNuevo"))),
                        Qt::LeftButton);
      auto* suponer = qobject_cast<QAbstractButton*>(BuscarControl(v, QStringLiteral("optHi"), 0));
      auto* obviar = qobject_cast<QAbstractButton*>(BuscarControl(v, QStringLiteral("optHi"), 1));
      auto* hi = qobject_cast<QLineEdit*>(BuscarControl(v, QStringLiteral("txtHi")));
      QVERIFY2(suponer->isChecked(), qPrintable(codigo));

      // A value typed and the box left by Tab: the blank hi is no fault yet.
      auto* caja = qobject_cast<QLineEdit*>(BuscarControl(v, primera));
      QTest::mouseClick(caja, Qt::LeftButton);
      QTest::keyClicks(caja, QStringLiteral("100"));
      QTest::keyClick(caja, Qt::Key_Tab);
      avisos(codigo + QStringLiteral(" leaving ") + primera);
      ClicEnBoton(obviar);
      QVERIFY2(obviar->isChecked(), qPrintable(codigo));
      avisos(codigo + QStringLiteral(" neglecting a blank hi"));

      // A hi of 0 typed, then neglected with a click straight from its box.
      ClicEnBoton(suponer);
      QTest::mouseClick(hi, Qt::LeftButton);
      QTest::keyClick(hi, Qt::Key_Home);
      QTest::keyClick(hi, Qt::Key_End, Qt::ShiftModifier);
      QTest::keyClicks(hi, QStringLiteral("0"));
      QCOMPARE(hi->text(), QStringLiteral("0"));
      ClicEnBoton(obviar);
      QVERIFY2(obviar->isChecked(), qPrintable(codigo));
      avisos(codigo + QStringLiteral(" neglecting a hi of 0"));

      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(codigo));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
  }

  // A value out of range in a box, then a click straight from that box on
  // the option that closes it: the option is chosen, and nothing is said.
  void anOptionIsChosenWhateverTheBoxItCloses() {
    struct Caso {
      QString codigo;
      Eleccion abrir;  // the option that opens the box
      QString caja;
      QString texto;
      Eleccion cerrar;  // the option that closes it
    };
    const QList<Caso> casos{
        {"A4", Opcion("optSituacion", 1), "txtVelocidad", "400", Opcion("optSituacion", 0)},
        {"B1", Opcion("optOrientacion", 1), "txtLado1", "30", Opcion("optOrientacion", 0)},
        {"B1", Opcion("optOrientacion", 0), "txtAltura", "30", Opcion("optOrientacion", 1)},
        {"B3", Opcion("optHi", 0), "txtHi", "0", Opcion("optHi", 1)},
        {"A11", Casilla("chkCajeado"), "txtCondC", "-1", Casilla("chkCajeado")},
    };
    QStringList faltas;
    for (const Caso& c : casos) {
      const QString donde = c.codigo + QStringLiteral(" ") + c.caja;
      VentanaCalculo* v = AbrirVentanaCalculo(c.codigo);
      QVERIFY2(v, qPrintable(donde));
      ElegirConClic(v, c.abrir);
      auto* caja = qobject_cast<QLineEdit*>(BuscarControl(v, c.caja));
      QTest::mouseClick(caja, Qt::LeftButton);
      QTest::keyClick(caja, Qt::Key_End);
      while (!caja->text().isEmpty()) QTest::keyClick(caja, Qt::Key_Backspace);
      QTest::keyClicks(caja, c.texto);
      QCOMPARE(caja->text(), c.texto);

      auto* boton =
          qobject_cast<QAbstractButton*>(BuscarControl(v, c.cerrar.control, c.cerrar.indice));
      const bool casilla = qobject_cast<QCheckBox*>(boton) != nullptr;
      ClicEnBoton(boton);
      if (casilla == boton->isChecked()) faltas << donde + QStringLiteral(": option not chosen");
      for (const QString& m : entorno_->Inesperados) faltas << donde + QStringLiteral(": ") + m;
      entorno_->Inesperados.clear();
      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(donde));
    }
    for (const QString& f : faltas) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas.isEmpty(), qPrintable(QString::number(faltas.size()) + " faults"));
  }

  void wallWindowsOpenOnTheFirstProductWithItsConductivity() {
    struct Caso {
      QString codigo;
      QStringList menu;  // the chooser's entries clicked after "EQUIPOS"
      QString lista;
    };
    const QList<Caso> casos{
        {"B1", {"Espesor de aislamiento", "para una temperatura superficial"}, "cboAislamiento"},
        {"B2", {"Espesor de aislamiento", "para tener una pérdida energética"}, "cboAislamiento"},
        {"B3", {"Distribución de temperaturas"}, "cboAislamiento1"},
        {"B4", {"Pérdida energética"}, "cboAislamiento"},
        // The vessels too.
        {"B6", {"Caída de temperatura con el tiempo"}, "cboAislamiento"},
        {"B7",
         {"Espesor de aislamiento", "para una caída de temp. en el tiempo"},
         "cboAislamiento"},
        {"B8", {"Tiempo enfriamiento y congelación"}, "cboAislamiento"},
    };
    for (const Caso& c : casos) {
      QTest::mouseClick(Etiqueta(QStringLiteral("lblTubEq_1")), Qt::LeftButton);
      for (const QString& entrada : c.menu) ClicEnMenu(entrada);
      VentanaCalculo* v = VentanaDeCalculo(c.codigo);
      QVERIFY2(v && v->isVisible(), qPrintable(c.codigo));
      QTRY_VERIFY2(EsVentanaActiva(v), qPrintable(c.codigo));

      auto* lista = qobject_cast<QComboBox*>(BuscarControl(v, c.lista));
      QCOMPARE(Items(lista), QStringList({"Coquilla de prueba", "Panel de prueba", "Silicato"}));
      QCOMPARE(lista->currentText(), QStringLiteral("Coquilla de prueba"));
      const QString landa = TextoDe(v, QStringLiteral("lblLanda"));
      QVERIFY2(landa.contains(QStringLiteral(" W/(m·K)")), qPrintable(c.codigo + ": " + landa));
      QVERIFY2(!v->Cambios(), qPrintable(c.codigo));

      // Leaving the fluid temperature narrows the list to the equipment
      // products for it; the product chosen is no longer there.
      auto* ti = qobject_cast<QLineEdit*>(BuscarControl(v, QStringLiteral("txtTemperaturaI")));
      QTest::mouseClick(ti, Qt::LeftButton);
      QTest::keyClicks(ti, QStringLiteral("200"));
      QTest::keyClick(ti, Qt::Key_Tab);
      QCOMPARE(Items(lista), QStringList({"Panel de prueba", "Silicato"}));

      Pulsar(v, QStringLiteral("cmdCerrar"));
      QTRY_VERIFY2(!v->isVisible(), qPrintable(c.codigo));
    }
    QVERIFY2(entorno_->Inesperados.isEmpty(),
             qPrintable(entorno_->Inesperados.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TstEntradasVentanas)
#include "tst_entradas_ventanas.moc"
