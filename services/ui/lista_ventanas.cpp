#include "services/ui/lista_ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "services/ui/foco.h"
#include "services/ui/ventanas.h"

std::int16_t NumVentanas = 0;

namespace {

ListaVentanas* g_lista = nullptr;

// The windows in load order. A window counts as open from its loading until it
// is closed; one that has not been shown yet is still loading, so open.
struct Cargada {
  QPointer<QWidget> Formulario;
  bool Mostrada = false;
};

class Registro : public QObject {
 public:
  QList<Cargada> ventanas;

  // Every call is a load, of a window shown already or about to be.
  void Cargar(QWidget* w) {
    ventanas.removeIf([w](const Cargada& c) { return c.Formulario == w; });
    w->removeEventFilter(this);
    w->installEventFilter(this);
    ventanas.append({w, w->isVisible()});
  }

  static bool Abierta(const Cargada& c) {
    QWidget* w = c.Formulario;
    if (!w) return false;
    if (!c.Mostrada) return true;
    QWidget* exterior = VentanaExterior(w);
    if (!exterior || exterior->isHidden()) return false;
    return exterior->isMinimized() || !w->isHidden();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      for (Cargada& c : ventanas) {
        if (c.Formulario == o) c.Mostrada = true;
      }
    }
    return false;
  }
};

Registro& Registrados() {
  static Registro* r = new Registro;  // lives as long as the program
  return *r;
}

}  // namespace

ListaVentanas* InstalarListaVentanas(ListaVentanas* lista) {
  ListaVentanas* anterior = g_lista;
  g_lista = lista;
  return anterior;
}

QString TextoElementoVentana(int numero, const QString& titulo) {
  return QLatin1Char('&') + QString::number(numero) + QStringLiteral(".- ") + titulo;
}

// The drawn title bar, known by its class name and read through its Caption
// property: the bar stands on this list (its close button unloads through it),
// not the other way round.
static QWidget* MarcoDe(QWidget* formulario) {
  if (!formulario) return nullptr;
  QWidget* primero = nullptr;
  for (QObject* o : formulario->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->inherits("Marco")) continue;
    if (w->objectName() == QLatin1String("Marco1")) return w;
    if (!primero) primero = w;
  }
  return primero;
}

QString TituloVentana(QWidget* formulario) {
  if (!formulario) return {};
  QWidget* m = MarcoDe(formulario);
  return m ? m->property("Caption").toString() : QString();
}

bool TieneMarco(QWidget* formulario) {
  return MarcoDe(formulario) != nullptr;
}

bool MinimizadaPorMarco(QWidget* formulario) {
  // A window with a native frame always has a caption; only a drawn bar hides it.
  if (!TieneMarco(formulario)) return false;
  QWidget* exterior = VentanaExterior(formulario);
  return exterior && !exterior->windowTitle().isEmpty();
}

QList<QWidget*> VentanasAbiertas() {
  QList<QWidget*> salida;
  for (const Cargada& c : Registrados().ventanas) {
    if (Registro::Abierta(c)) salida << c.Formulario.data();
  }
  return salida;
}

void ElegirVentana(QWidget* formulario) {
  if (!formulario || !VentanasAbiertas().contains(formulario)) return;
  if (MinimizadaPorMarco(formulario)) return;
  ActivarVentana(formulario);
}

namespace modNorvik {

void CentrarFormulario(QWidget* formulario) {
  if (!formulario) return;
  QWidget* exterior = VentanaExterior(formulario);
  const bool hija = EsVentanaHija(formulario);
  const QRect pantalla = AreaPantalla();
  // Measured in twips from the screen's size, also for a child window, whose
  // top is then applied inside the main window.
  const double altoPantalla = PixelesATwips(pantalla.height());
  const double anchoPantalla = PixelesATwips(pantalla.width());
  double arriba = (altoPantalla - PixelesATwips(formulario->height())) / 2.0;
  if (hija) arriba -= 700.0;
  const double izquierda = (anchoPantalla - PixelesATwips(formulario->width())) / 2.0;
  if (exterior == formulario || hija) {
    QPoint origen = hija ? QPoint(0, 0) : pantalla.topLeft();
    exterior->move(origen + QPoint(TwipsAPixeles(izquierda), TwipsAPixeles(arriba)));
  }
  if (formulario->objectName().left(10) == QLatin1String("frmCalculo") &&
      TienePropiedad(formulario, "sArchivo")) {
    formulario->setProperty("sArchivo", QString());
  }
  modFunciones::AgregarVentana(formulario);
}

}  // namespace modNorvik

int EjecutarDialogo(QDialog& dialogo) {
  modNorvik::CentrarFormulario(&dialogo);
  const int respuesta = EjecutarModal(dialogo);
  modFunciones::DescargarFormulario(&dialogo);
  return respuesta;
}

namespace modFunciones {

void AnotarCarga(QWidget* formulario) {
  if (formulario) Registrados().Cargar(formulario);
}

void AgregarVentana(QWidget* formulario) {
  if (!formulario) return;
  AnotarCarga(formulario);
  ++NumVentanas;
  if (g_lista) {
    g_lista->AgregarElemento(
        NumVentanas, TextoElementoVentana(NumVentanas, TituloVentana(formulario)), formulario);
    g_lista->MostrarNinguna(false);
  }
}

void DescargarFormulario(QWidget* formulario) {
  if (formulario) {
    QWidget* exterior = VentanaExterior(formulario);
    // A form embedded in another window closes alone, never the window around it.
    if (exterior == formulario || qobject_cast<QMdiSubWindow*>(exterior)) {
      exterior->close();
    } else {
      formulario->close();
    }
  }
  QCoreApplication::processEvents();
  ReconstruirListaVentanas();
}

void ReconstruirListaVentanas() {
  if (g_lista) {
    g_lista->MostrarNinguna(true);
    g_lista->QuitarElementos();
  }
  NumVentanas = 0;
  for (QWidget* w : VentanasAbiertas()) {
    // Only windows with the drawn bar, unless minimised through it.
    if (!TieneMarco(w) || MinimizadaPorMarco(w)) continue;
    ++NumVentanas;
    if (g_lista)
      g_lista->AgregarElemento(NumVentanas, TextoElementoVentana(NumVentanas, TituloVentana(w)), w);
  }
  if (g_lista && NumVentanas > 0) g_lista->MostrarNinguna(false);
}

}  // namespace modFunciones

ListaVentanasMenu::ListaVentanasMenu(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
  if (menu_) ninguna_ = menu_->addAction(QStringLiteral("(ninguna)"));
}

ListaVentanasMenu::~ListaVentanasMenu() {
  if (g_lista == this) g_lista = nullptr;
}

void ListaVentanasMenu::AgregarElemento(int, const QString& texto, QWidget* ventana) {
  if (!menu_) return;
  QAction* a = menu_->addAction(texto);
  a->setVisible(true);
  a->setEnabled(true);
  QPointer<QWidget> destino(ventana);
  connect(a, &QAction::triggered, this, [destino] { ElegirVentana(destino.data()); });
  elementos_ << a;
}

void ListaVentanasMenu::QuitarElementos() {
  for (const QPointer<QAction>& a : elementos_) delete a.data();
  elementos_.clear();
}

void ListaVentanasMenu::MostrarNinguna(bool mostrar) {
  if (ninguna_) ninguna_->setVisible(mostrar);
}

QList<QAction*> ListaVentanasMenu::Elementos() const {
  QList<QAction*> salida;
  for (const QPointer<QAction>& a : elementos_) {
    if (a) salida << a.data();
  }
  return salida;
}
