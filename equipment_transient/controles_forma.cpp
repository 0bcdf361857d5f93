/*
 * Ties a vessel window's shape list, orientation list and base box to the rules that show the
 * chosen shape's group of size boxes and keep the base tick consistent. The constructor finds the
 * controls by name, fills and numbers the lists, connects their change signals and then applies
 * the current state once. Each Aplicar handler asks a rule function for the box's state and
 * message, and Imponer applies the answer. LeerVasija reads only the chosen shape's boxes, so
 * values left in hidden boxes never reach the vessel.
 */
#include "equipment_transient/controles_forma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/ventanas.h"

namespace {

// Group box names in shape-code order, because AplicarForma shows the box whose index equals the
// chosen shape's code.
const char* const kMarcos[] = {"frPrisma", "frCilindro", "frEsfera"};

// Fills an empty list with its items and gives each item its position as data.
void PrepararLista(QComboBox* lista, const QStringList& textos) {
  if (!lista) return;
  // Only an empty list is filled, so texts listed in the .ui stay. Every item still gets its
  // position as data: "Esfera" at position 2 gets data 2.
  if (lista->count() == 0) lista->addItems(textos);
  for (int i = 0; i < lista->count(); ++i) lista->setItemData(i, i);
}

QString TextoLista(const QComboBox* lista) {
  // With no item chosen (index -1), the rules get an empty text instead of whatever currentText()
  // would give.
  return lista && lista->currentIndex() >= 0 ? lista->currentText() : QString();
}

}  // namespace

ControlesForma::ControlesForma(QWidget* ventana, OpcionesForma opciones)
    : QObject(ventana), ventana_(ventana), opciones_(opciones) {
  // qobject_cast gives null for a missing control or one of another type, and every later use
  // checks for that.
  forma_ = qobject_cast<QComboBox*>(BuscarControl(ventana, QStringLiteral("cboForma")));
  orientacion_ = qobject_cast<QComboBox*>(BuscarControl(ventana, QStringLiteral("cboOrientacion")));
  base_ = qobject_cast<QCheckBox*>(BuscarControl(ventana, QStringLiteral("chkBase")));
  for (int i = 0; i < 3; ++i) marcos_[i] = BuscarControl(ventana, QLatin1String(kMarcos[i]));

  PrepararLista(forma_,
                {QStringLiteral("Prisma"), QStringLiteral("Cilindro"), QStringLiteral("Esfera")});
  PrepararLista(orientacion_, {QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
  // A list that has items but no choice starts on its first item: prism, and "Horizontal".
  if (forma_ && forma_->currentIndex() < 0) forma_->setCurrentIndex(0);
  if (orientacion_ && orientacion_->currentIndex() < 0) orientacion_->setCurrentIndex(0);

  // The connections come after the lists are filled and set, so the setup above runs no handler.
  // The state is applied once, explicitly, at the end.
  if (forma_) connect(forma_, &QComboBox::currentIndexChanged, this, [this] { AplicarForma(); });
  if (opciones_.ReglasBase) {
    if (orientacion_)
      connect(orientacion_, &QComboBox::currentIndexChanged, this,
              [this] { AplicarOrientacion(); });
    if (base_) connect(base_, &QCheckBox::toggled, this, [this] { AplicarBase(); });
  }
  AplicarForma();
  if (opciones_.ReglasBase) AplicarOrientacion();
}

Forma ControlesForma::FormaElegida() const {
  if (!forma_ || forma_->currentIndex() < 0) return Forma::Prisma;
  // The shape is read from the item data, not the text. Data other than 1 or 2 counts as prism.
  switch (forma_->currentData().toInt()) {
    case 1: return Forma::Cilindro;
    case 2: return Forma::Esfera;
    default: return Forma::Prisma;
  }
}

bool ControlesForma::Vertical() const {
  return orientacion_ && orientacion_->currentIndex() >= 0 &&
         orientacion_->currentData().toInt() == 1;
}

QString ControlesForma::Texto(const QString& caja) const {
  const QWidget* c = ventana_ ? BuscarControl(ventana_, caja) : nullptr;
  return c ? TextoControl(c) : QString();
}

QString ControlesForma::TextoTemperatura() const {
  return Texto(QStringLiteral("txtTemperaturaI"));
}

double ControlesForma::Numero(const QString& caja) const {
  return modFunciones::ValorDoble(Texto(caja), 0);
}

Vasija ControlesForma::LeerVasija() const {
  Vasija v;
  v.forma = FormaElegida();
  v.Vertical = Vertical();
  // A missing base box reads as unticked.
  v.Base = base_ && base_->isChecked();
  // Only the chosen shape's boxes are read, and every other size keeps Vasija's default. For a
  // sphere with "2" in txtDiametroEs, only Diametro is set, to 2.
  switch (v.forma) {
    case Forma::Prisma:
      v.Altura = Numero(QStringLiteral("txtAlturaPr"));
      v.Lado1 = Numero(QStringLiteral("txtLado1"));
      v.Lado2 = Numero(QStringLiteral("txtLado2"));
      break;
    case Forma::Cilindro:
      v.Altura = Numero(QStringLiteral("txtAlturaCi"));
      v.Diametro = Numero(QStringLiteral("txtDiametroCi"));
      break;
    case Forma::Esfera: v.Diametro = Numero(QStringLiteral("txtDiametroEs")); break;
  }
  return v;
}

void ControlesForma::AplicarForma() {
  // With no shape list, the code is the prism's, so frPrisma shows.
  const int codigo = static_cast<int>(FormaElegida());
  for (int i = 0; i < 3; ++i)
    if (marcos_[i]) marcos_[i]->setVisible(i == codigo);
  // Hidden for the sphere, the box keeps its tick for when it shows again.
  if (base_) base_->setVisible(codigo != static_cast<int>(Forma::Esfera));
  // A horizontal cylinder stands clear of the floor, whichever list was set last.
  if (opciones_.ReglasBase) AplicarOrientacion();
}

void ControlesForma::AplicarOrientacion() {
  if (!base_) return;
  // The rule gets the lists' texts, not their codes, together with the current tick.
  Imponer(AlCambiarOrientacion(base_->isChecked(), TextoLista(forma_), TextoLista(orientacion_)));
}

void ControlesForma::AplicarBase() {
  if (!base_) return;
  Imponer(AlCambiarBase(base_->isChecked(), TextoLista(forma_), TextoLista(orientacion_),
                        TextoTemperatura()));
}

void ControlesForma::AlSalirDeTemperatura() {
  if (!opciones_.ReglasBase || !base_) return;
  Imponer(::AlSalirDeTemperatura(base_->isChecked(), TextoTemperatura()));
}

void ControlesForma::Imponer(const ReglaBase& regla) {
  if (!base_) return;
  // The change runs the box's own rule again before the message shows.
  if (base_->isChecked() != regla.Marcada) base_->setChecked(regla.Marcada);
  if (!regla.Mensaje.isEmpty())
    modNorvik::MostrarMensaje(regla.Mensaje, kBotonAceptar, kTituloReglaBase, kIconoInformacion);
}
