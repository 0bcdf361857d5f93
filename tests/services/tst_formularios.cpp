// The control walk (design order, names and arrays, tags, containers), the
// form reset and the chosen option, on small fixture windows.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include "services/ui/formularios.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"

namespace {

// Builds a T under padre and names it through NombrarControl; the tests below expect index 0 to
// give the object name "optSituacion_0" and -1 a plain name. The "Tag" property is set only for a
// non-empty tag, so an untagged control has no such property at all.
template <typename T>
T* Crear(QWidget* padre, const QString& nombre, int indice = -1, const QString& tag = QString()) {
  auto* w = new T(padre);
  NombrarControl(w, nombre, indice);
  if (!tag.isEmpty()) w->setProperty("Tag", tag);
  return w;
}

// Turns one walked control into a comparable line, such as "optSituacion(1) Opcion en fraTuberia
// SAVE". The table is indexed by the integer value of c.Tipo, so its order must follow the order
// of that enumeration. The index, container, tab page and SAVE parts appear only when set: an
// index or page of -1 and a null container add nothing.
QString Fila(const ControlVentana& c) {
  static const char* tipos[] = {"CajaTexto", "Etiqueta", "Casilla",     "Opcion",      "Combo",
                                "Lista",     "Boton",    "Cuadro",      "Imagen",      "Rectangulo",
                                "Linea",     "Pestanas", "BarraEstado", "BarraTitulo", "Otro"};
  QString fila = c.Nombre;
  if (c.Indice >= 0) fila += QString("(%1)").arg(c.Indice);
  fila += QString(" %1").arg(tipos[static_cast<int>(c.Tipo)]);
  if (c.Contenedor) fila += " en " + c.Contenedor->objectName();
  if (c.Pestana >= 0) fila += QString(":%1").arg(c.Pestana);
  if (c.Guardar()) fila += " SAVE";
  return fila;
}

// Keeps the order in which ControlesVentana yields the controls, so comparing these lists checks
// the walk order as well as its content.
QStringList Filas(QWidget* ventana) {
  QStringList filas;
  for (const ControlVentana& c : ControlesVentana(ventana)) filas << Fila(c);
  return filas;
}

// A pipe window in miniature. Its handlers do what the real ones do: "El
// interior" locks the wind box, "Suponer hi =" writes 2000 into the hi box,
// every edit marks the window changed. The hi box comes after or before the
// hi options in the window's order.
class Ventana : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Cambios MEMBER Cambios)

 public:
  // hiAntes only moves the creation of txtHi before or after the two optHi options. That order is
  // what decides whether the reset's clearing of the box comes before or after the "2000" written
  // by the option's handler. FijarOrdenDiseno runs last, once every control and handler exists.
  explicit Ventana(bool hiAntes) {
    auto* situacion = Crear<QGroupBox>(this, "fraSituacion");
    optSituacion0 = Crear<QRadioButton>(situacion, "optSituacion", 0, "Save");
    optSituacion1 = Crear<QRadioButton>(situacion, "optSituacion", 1, "Save");
    txtVelocidad = Crear<QLineEdit>(this, "txtVelocidad", -1, "Save");
    auto* fraHi = Crear<QGroupBox>(this, "fraHi");
    if (hiAntes) txtHi = Crear<QLineEdit>(fraHi, "txtHi", -1, "Save");
    optHi0 = Crear<QRadioButton>(fraHi, "optHi", 0, "Save");
    optHi1 = Crear<QRadioButton>(fraHi, "optHi", 1, "Save");
    if (!hiAntes) txtHi = Crear<QLineEdit>(fraHi, "txtHi", -1, "Save");
    chkCajeado = Crear<QCheckBox>(this, "chkCajeado", -1, "Save");
    cboAislamiento = Crear<QComboBox>(this, "cboAislamiento", -1, "Save");
    cboAislamiento->addItems({"Manta", "Coquilla", "Panel"});
    // Named "cboRev", with no tag and no items: the reset test expects it to stay at -1 and emit
    // nothing.
    cboVacio = Crear<QComboBox>(this, "cboRev");
    auto* fraIncluyen = Crear<QGroupBox>(this, "fraIncluyen");
    optIncluyen0 = Crear<QRadioButton>(fraIncluyen, "optIncluyen", 0, "Save");
    optIncluyen1 = Crear<QRadioButton>(fraIncluyen, "optIncluyen", 1, "Save");
    lblResultado1 = Crear<QLabel>(this, "lblResultado1");
    auto* pestanas = Crear<QTabWidget>(this, "tabResultados");
    // The page has no parent until addTab puts it inside the tab widget; only from then on does it
    // fall within this window's children.
    auto* pagina = new QWidget;
    txtTiempo = Crear<QLineEdit>(pagina, "txtTiempo");
    pestanas->addTab(pagina, "Enfriamiento");

    connect(optSituacion0, &QRadioButton::toggled, this,
            [this](bool on) { txtVelocidad->setReadOnly(on); });
    // Example from the data rows: with the box after its options, the reset clears it after this
    // wrote 2000, leaving ""; with the box before them, it is cleared first and keeps "2000".
    connect(optHi0, &QRadioButton::toggled, this, [this](bool on) {
      txtHi->setEnabled(on);
      if (on) txtHi->setText("2000");
    });
    // This runs after addTab, so it also reaches txtTiempo inside the tab page. The reset edits
    // these boxes, yet the test expects Cambios false afterwards: the reset must clear the Cambios
    // property once its edits are done.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
      connect(e, &QLineEdit::textChanged, this, [this] { Cambios = true; });
    }
    connect(cboAislamiento, &QComboBox::currentIndexChanged, this, [this] { Cambios = true; });
    FijarOrdenDiseno(this);
  }

  // Moves each control away from the state the reset test expects. Only the label is expected to
  // keep its text "12,5 ".
  void Rellenar() {
    optSituacion1->setChecked(true);
    txtVelocidad->setText("3");
    optHi1->setChecked(true);
    txtHi->setText("150");
    chkCajeado->setChecked(true);
    cboAislamiento->setCurrentIndex(2);
    optIncluyen0->setChecked(true);
    lblResultado1->setText("12,5 ");
    txtTiempo->setText("60");
    Cambios = true;
  }

  bool Cambios = false;
  QRadioButton *optSituacion0, *optSituacion1, *optHi0, *optHi1, *optIncluyen0, *optIncluyen1;
  QLineEdit *txtVelocidad, *txtHi, *txtTiempo;
  QCheckBox* chkCajeado;
  QComboBox *cboAislamiento, *cboVacio;
  QLabel* lblResultado1;
};

}  // namespace

class TstFormularios : public QObject {
  Q_OBJECT

 private slots:
  // Controls are made here in the order the rows expect. The layout holder "soporte" adds no row,
  // and its box gets no container. The title bar is one row, with its inner controls left out. The
  // control passed to MarcarInterno is absent. The tags "Save", " save " and "SAVE" all count,
  // while "Guardar" does not.
  void RecorridoEnOrdenDeDiseno() {
    QWidget v;
    auto* marco = Crear<Marco>(&v, "Marco1");
    Crear<QLabel>(&v, "lblTitulo");
    auto* fra = Crear<QGroupBox>(&v, "fraTuberia");
    Crear<QRadioButton>(fra, "optSituacion", 1, "Save");
    // Index 1 is made before index 0, and the rows keep that order rather than sorting by index.
    Crear<QRadioButton>(fra, "optSituacion", 0, " save ");
    auto* soporte = new QWidget(&v);  // a layout holder: its controls are the window's
    Crear<QCheckBox>(soporte, "chkBase", -1, "SAVE");
    Crear<QComboBox>(&v, "cboUnidad", -1, "Save")->addItems({"mm", "''"});
    auto* pestanas = Crear<QTabWidget>(&v, "tabRes");
    for (int i = 0; i < 2; ++i) {
      auto* pagina = new QWidget;
      Crear<QLabel>(pagina, QString("lblRes%1").arg(i * 3 + 1));
      pestanas->addTab(pagina, QString("Tab %1").arg(i));
    }
    // The expected rows tell the frames apart by shape: the default shape gives Imagen, Box gives
    // Rectangulo and HLine gives Linea.
    auto* caja = Crear<QFrame>(&v, "picDibujo");
    Crear<QPushButton>(caja, "cmd", 2);
    auto* rect = Crear<QFrame>(&v, "Shape1");
    rect->setFrameShape(QFrame::Box);
    Crear<QFrame>(&v, "Line1")->setFrameShape(QFrame::HLine);
    Crear<QLabel>(&v, "lbl_2");  // no "indice": a plain name
    Crear<QStatusBar>(&v, "stBar");
    MarcarInterno(Crear<QLabel>(&v, "ayudante"));
    Crear<QLineEdit>(&v, "txtEspesor", -1, "Guardar");

    const QStringList esperadas{"Marco1 BarraTitulo",
                                "lblTitulo Etiqueta",
                                "fraTuberia Cuadro",
                                "optSituacion(1) Opcion en fraTuberia SAVE",
                                "optSituacion(0) Opcion en fraTuberia SAVE",
                                "chkBase Casilla SAVE",
                                "cboUnidad Combo SAVE",
                                "tabRes Pestanas",
                                "lblRes1 Etiqueta en tabRes:0",
                                "lblRes4 Etiqueta en tabRes:1",
                                "picDibujo Imagen",
                                "cmd(2) Boton en picDibujo",
                                "Shape1 Rectangulo",
                                "Line1 Linea",
                                "lbl_2 Etiqueta",
                                "stBar BarraEstado",
                                "txtEspesor CajaTexto"};
    QCOMPARE(Filas(&v), esperadas);

    // Raising a control later does not change the design order.
    fra->raise();
    marco->lower();
    v.findChild<QLabel*>("lblTitulo")->raise();
    QCOMPARE(Filas(&v), esperadas);
    // Controls made later come after the others of their container.
    Crear<QLineEdit>(fra, "txtNuevo");
    // Row 5 comes right after the two options of fraTuberia at rows 3 and 4, ahead of chkBase.
    QCOMPARE(Filas(&v).at(5), QString("txtNuevo CajaTexto en fraTuberia"));

    QCOMPARE(BuscarControl(&v, "optSituacion", 0)->objectName(), QString("optSituacion_0"));
    // Without an index, the first element in walk order is found, which is index 1 here. The
    // lookup below shows that name matching is case-sensitive.
    QCOMPARE(BuscarControl(&v, "optSituacion")->objectName(), QString("optSituacion_1"));
    QVERIFY(BuscarControl(&v, "optsituacion") == nullptr);
    QVERIFY(BuscarControl(&v, "lblCaption") == nullptr);  // inside the title bar
    // The array comes back sorted by index, even though index 1 was made first; NombreControl
    // gives the name without its index suffix.
    const QList<QWidget*> array = ArrayControles(&v, "optSituacion");
    QCOMPARE(array.size(), 2);
    QCOMPARE(IndiceControl(array[0]), 0);
    QCOMPARE(NombreControl(array[1]), QString("optSituacion"));
  }

  void LimpiarFormulario_data() {
    QTest::addColumn<bool>("hiAntes");
    QTest::addColumn<QString>("hi");
    QTest::newRow("caja de hi tras sus opciones") << false << "";
    QTest::newRow("caja de hi antes de sus opciones") << true << "2000";
  }
  void LimpiarFormulario() {
    QFETCH(bool, hiAntes);
    QFETCH(QString, hi);
    Ventana v(hiAntes);
    v.Rellenar();
    // Records any index change on the empty combo, so the reset is shown to leave it untouched.
    QSignalSpy vacio(v.cboVacio, &QComboBox::currentIndexChanged);
    modFunciones::LimpiarFormulario(&v);

    QVERIFY(!v.Cambios);
    QVERIFY(v.optSituacion0->isChecked() && !v.optSituacion1->isChecked());
    QVERIFY(v.txtVelocidad->isReadOnly());  // the handler of "El interior" ran
    QCOMPARE(v.txtVelocidad->text(), QString());
    QVERIFY(v.optHi0->isChecked() && !v.optHi1->isChecked());
    QCOMPARE(v.txtHi->text(), hi);
    QVERIFY(v.txtHi->isEnabled());
    QVERIFY(!v.chkCajeado->isChecked());
    QCOMPARE(v.cboAislamiento->currentIndex(), 0);
    QCOMPARE(v.cboVacio->currentIndex(), -1);
    QCOMPARE(vacio.count(), 0);
    QVERIFY(v.optIncluyen1->isChecked() && !v.optIncluyen0->isChecked());
    QCOMPARE(v.lblResultado1->text(), QString("12,5 "));
    QCOMPARE(v.txtTiempo->text(), QString());
  }

  // Radio buttons in different group boxes are not exclusive with each other, so checking index 0
  // does not uncheck index 1; the reset has to do that itself.
  void OpcionIndiceCeroSeFuerzaAunFueraDeGrupoExclusivo() {
    // Elements of one array in different containers: the others still end unchosen.
    QWidget v;
    auto* a = Crear<QGroupBox>(&v, "fraA");
    auto* b = Crear<QGroupBox>(&v, "fraB");
    auto* cero = Crear<QRadioButton>(a, "optForma", 0);
    auto* uno = Crear<QRadioButton>(b, "optForma", 1);
    uno->setChecked(true);
    modFunciones::LimpiarFormulario(&v);
    QVERIFY(cero->isChecked());
    QVERIFY(!uno->isChecked());
  }

  void OpcionSeleccionada_data() {
    QTest::addColumn<int>("elegida");
    QTest::newRow("ninguna") << -1;
    QTest::newRow("primera") << 0;
    QTest::newRow("tercera") << 2;
  }
  void OpcionSeleccionada() {
    QFETCH(int, elegida);
    QWidget v;
    auto* fra = Crear<QGroupBox>(&v, "fraTipo");
    // Made in the order 2, 0, 1, so the result must come from each option's index, not from its
    // position; -1 stands for no option checked.
    for (int i : {2, 0, 1}) {
      auto* o = Crear<QRadioButton>(fra, "optTipo", i);
      if (i == elegida) o->setChecked(true);
    }
    QCOMPARE(modFunciones::OpcionSeleccionada(&v, "optTipo"), std::int16_t(elegida));
    QCOMPARE(modFunciones::OpcionSeleccionada(ArrayControles(&v, "optTipo")),
             std::int16_t(elegida));
  }
};

QTEST_MAIN(TstFormularios)
#include "tst_formularios.moc"
