/*
 * Tests ControlesForma, which is given a vessel window and works on the shape controls it holds
 * under the object names the fixture sets. It fills the shape and orientation lists, shows only
 * the chosen shape's group box, keeps the base box to its rules with information notices, and
 * reads a Vasija from the chosen shape's boxes. MensajesDePrueba records each message shown and
 * gives the answers queued beforehand. Montar must run before any other helper, and running it
 * again replaces the whole window.
 */
#include "equipment_transient/controles_forma.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <memory>

#include "tests/support/test_support.h"

namespace {

const QString kAereos = QStringLiteral("Los cilindros horizontales siempre son aéreos.");
const QString kCuarenta = QStringLiteral(
    "A temperaturas de fluido menores de 40º C la base debe estar apoyada en el suelo");

// The shape part of a vessel window, as its .ui lays it out: empty lists (the
// helper fills them), the three group boxes with their size boxes, the base
// box after them and the fluid temperature box.
class Forma : public ::testing::Test {
 protected:
  // The size boxes are children of their group box, so hiding a group box hides its boxes with it.
  void Montar(OpcionesForma opciones = {}) {
    ventana = std::make_unique<QWidget>();
    forma = Nuevo<QComboBox>(ventana.get(), "cboForma");
    QWidget* marcos[3];
    const char* nombres[] = {"frPrisma", "frCilindro", "frEsfera"};
    for (int i = 0; i < 3; ++i) marcos[i] = Nuevo<QGroupBox>(ventana.get(), nombres[i]);
    for (const char* n : {"txtAlturaPr", "txtLado1", "txtLado2"}) Nuevo<QLineEdit>(marcos[0], n);
    orientacion = Nuevo<QComboBox>(marcos[1], "cboOrientacion");
    for (const char* n : {"txtDiametroCi", "txtAlturaCi"}) Nuevo<QLineEdit>(marcos[1], n);
    Nuevo<QLineEdit>(marcos[2], "txtDiametroEs");
    base = Nuevo<QCheckBox>(ventana.get(), "chkBase");
    temperatura = Nuevo<QLineEdit>(ventana.get(), "txtTemperaturaI");
    // Created last, once every named control is in the window.
    controles = new ControlesForma(ventana.get(), opciones);
  }

  template <class W>
  static W* Nuevo(QWidget* padre, const char* nombre) {
    auto* w = new W(padre);
    w->setObjectName(QLatin1String(nombre));
    return w;
  }

  QWidget* Marco(const char* nombre) const {
    return ventana->findChild<QWidget*>(QLatin1String(nombre));
  }
  void Texto(const char* caja, const QString& texto) {
    ventana->findChild<QLineEdit*>(QLatin1String(caja))->setText(texto);
  }
  // Sets the box expecting the message (or none) that the rules show.
  void Esperar(const QString& mensaje) {
    // Queues one accept answer for the single expected notice; nothing is queued when no notice
    // should appear.
    if (!mensaje.isEmpty()) mensajes.Responder(kRespuestaAceptar);
  }
  void ComprobarMensaje(const QString& mensaje) {
    if (mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes.Grabados().empty());
    } else {
      // ASSERT leaves the helper before Ultimo is read when the count is wrong.
      ASSERT_EQ(mensajes.Grabados().size(), 1u);
      EXPECT_EQ(mensajes.Ultimo()->Texto, mensaje);
      EXPECT_EQ(mensajes.Ultimo()->Titulo, "Norvik");
      EXPECT_EQ(mensajes.Ultimo()->Icono, kIconoInformacion);
    }
    // Records are cleared after each check so the next one starts from none.
    mensajes.Limpiar();
  }

  MensajesDePrueba mensajes;
  std::unique_ptr<QWidget> ventana;
  QComboBox* forma = nullptr;
  QComboBox* orientacion = nullptr;
  QCheckBox* base = nullptr;
  QLineEdit* temperatura = nullptr;
  ControlesForma* controles = nullptr;
};

TEST_F(Forma, LaListaMuestraElMarcoDeLaFormaYLaBaseSalvoEnLaEsfera) {
  Montar();
  ASSERT_EQ(forma->count(), 3);
  EXPECT_EQ(forma->itemText(2), "Esfera");
  // Each list item carries its index as data: Esfera is item 2 with data 2, and Vertical is item 1
  // with data 1.
  EXPECT_EQ(forma->itemData(2).toInt(), 2);
  EXPECT_EQ(orientacion->itemText(1), "Vertical");
  EXPECT_EQ(orientacion->itemData(1).toInt(), 1);
  // A new window: prism, "Horizontal", base unticked.
  EXPECT_FALSE(Marco("frPrisma")->isHidden());
  EXPECT_TRUE(Marco("frCilindro")->isHidden());
  EXPECT_FALSE(base->isChecked());

  base->setChecked(true);
  struct Caso {
    int forma;
    const char* visible;
    bool baseVisible;
  } casos[] = {{2, "frEsfera", false}, {0, "frPrisma", true}, {2, "frEsfera", false}};
  for (const Caso& c : casos) {
    forma->setCurrentIndex(c.forma);
    for (const char* m : {"frPrisma", "frCilindro", "frEsfera"})
      EXPECT_EQ(Marco(m)->isHidden(), QLatin1String(m) != QLatin1String(c.visible)) << m;
    EXPECT_EQ(base->isHidden(), !c.baseVisible);
    EXPECT_TRUE(base->isChecked());  // hiding the box keeps its tick
  }
  ComprobarMensaje({});
}

TEST_F(Forma, ReglasDeLaBaseSegunFormaOrientacionYTemperatura) {
  // From the cases: a horizontal cylinder cannot be ticked. With the orientation list on Vertical,
  // a fluid below 40 cannot be unticked, even for a prism, while 60 or a blank temperature lets it
  // go.
  struct Caso {
    const char* nombre;
    int forma, orientacion;
    bool marcadaAntes;
    const char* temperatura;
    bool marcar;  // what the user does to the box
    bool queda;
    QString mensaje;
  } casos[] = {
      {"cilindro horizontal: no se apoya", 1, 0, false, "80", true, false, kAereos},
      {"cilindro vertical frío: no se levanta", 1, 1, true, "30", false, true, kCuarenta},
      {"cilindro vertical caliente: se levanta", 1, 1, true, "60", false, false, {}},
      {"cilindro vertical sin temperatura", 1, 1, true, "", false, false, {}},
      {"prisma con la lista en horizontal", 0, 0, true, "10", false, false, {}},
      {"prisma con la lista en vertical", 0, 1, true, "10", false, true, kCuarenta},
      {"prisma apoyado", 0, 0, false, "80", true, true, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Montar();
    // Orientation and tick are set while the shape is still the prism, and the temperature last,
    // so setup does not itself trip a rule. The ASSERT confirms the tick survived, and Limpiar
    // drops anything recorded during setup.
    orientacion->setCurrentIndex(c.orientacion);
    base->setChecked(c.marcadaAntes);
    forma->setCurrentIndex(c.forma);
    temperatura->setText(QLatin1String(c.temperatura));
    ASSERT_EQ(base->isChecked(), c.marcadaAntes);
    mensajes.Limpiar();
    Esperar(c.mensaje);
    base->setChecked(c.marcar);
    EXPECT_EQ(base->isChecked(), c.queda);
    ComprobarMensaje(c.mensaje);
  }
}

TEST_F(Forma, UnCilindroHorizontalNuncaConservaLaBase) {
  Montar();
  // Base ticked on a prism, then the shape becomes a horizontal cylinder.
  base->setChecked(true);
  forma->setCurrentIndex(1);
  EXPECT_FALSE(base->isChecked());
  // A vertical cylinder on the floor turned horizontal leaves it silently.
  orientacion->setCurrentIndex(1);
  base->setChecked(true);
  orientacion->setCurrentIndex(0);
  EXPECT_FALSE(base->isChecked());
  ComprobarMensaje({});

  // Leaving a cold fluid temperature ticks the box, which its rule unticks
  // again with the notice, at each such leaving.
  temperatura->setText("20");
  // The shape is still a cylinder with the list back on Horizontal, so on both calls the tick set
  // by the cold temperature is removed again.
  for (int vez = 0; vez < 2; ++vez) {
    Esperar(kAereos);
    controles->AlSalirDeTemperatura();
    EXPECT_FALSE(base->isChecked());
    ComprobarMensaje(kAereos);
  }
}

TEST_F(Forma, BajaTemperaturaApoyaLaBase) {
  struct Caso {
    const char* temperatura;
    bool marcada;
  } casos[] = {{"39.5", true}, {"", true}, {"40", false}, {"300", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.temperatura);
    Montar();
    temperatura->setText(QLatin1String(c.temperatura));
    controles->AlSalirDeTemperatura();
    EXPECT_EQ(base->isChecked(), c.marcada);
    ComprobarMensaje({});
  }
}

TEST_F(Forma, SinReglasLaBaseEsLibre) {
  // A false first member of OpcionesForma turns the base rules off. The steps below include
  // ticking a horizontal cylinder, unticking a cold vertical one and leaving a cold temperature,
  // and none of them changes the tick or shows a notice.
  Montar(OpcionesForma{false});
  forma->setCurrentIndex(1);
  base->setChecked(true);  // a horizontal cylinder on the floor is accepted silently
  EXPECT_TRUE(base->isChecked());
  orientacion->setCurrentIndex(1);
  temperatura->setText("10");
  base->setChecked(false);
  EXPECT_FALSE(base->isChecked());
  controles->AlSalirDeTemperatura();
  EXPECT_FALSE(base->isChecked());
  orientacion->setCurrentIndex(0);
  base->setChecked(true);
  forma->setCurrentIndex(0);
  forma->setCurrentIndex(1);
  EXPECT_TRUE(base->isChecked());
  ComprobarMensaje({});
  // The shape selection still switches the group boxes.
  EXPECT_FALSE(Marco("frCilindro")->isHidden());
}

TEST_F(Forma, LeeLaVasijaDeLasCajasDeSuForma) {
  Montar();
  Texto("txtAlturaPr", "3");
  Texto("txtLado1", "1.5");
  Texto("txtLado2", "2");
  Texto("txtDiametroCi", "1.2");
  Texto("txtAlturaCi", "4");
  Texto("txtDiametroEs", "abc");
  base->setChecked(true);

  Vasija v = controles->LeerVasija();
  // ::Forma names the shape enum, because the fixture class Forma hides it inside these tests.
  EXPECT_EQ(v.forma, ::Forma::Prisma);
  EXPECT_DOUBLE_EQ(v.Altura, 3);
  EXPECT_DOUBLE_EQ(v.Lado1, 1.5);
  EXPECT_DOUBLE_EQ(v.Lado2, 2);
  // Only the chosen shape's boxes are read: with the prism chosen, the cylinder's 1.2 diameter
  // stays 0.
  EXPECT_EQ(v.Diametro, 0);  // the other shapes' boxes are not read
  EXPECT_TRUE(v.BaseApoyada());

  forma->setCurrentIndex(1);
  orientacion->setCurrentIndex(1);
  base->setChecked(true);
  v = controles->LeerVasija();
  EXPECT_EQ(v.forma, ::Forma::Cilindro);
  EXPECT_TRUE(v.Vertical);
  EXPECT_DOUBLE_EQ(v.Altura, 4);
  EXPECT_DOUBLE_EQ(v.Diametro, 1.2);
  EXPECT_EQ(v.Lado1, 0);
  EXPECT_TRUE(v.BaseApoyada());

  forma->setCurrentIndex(2);
  v = controles->LeerVasija();
  EXPECT_EQ(v.forma, ::Forma::Esfera);
  EXPECT_EQ(v.Diametro, 0);  // not a number reads 0
  // BaseApoyada is false for the sphere even though the base box was ticked before the shape
  // changed.
  EXPECT_FALSE(v.BaseApoyada());
}

}  // namespace
