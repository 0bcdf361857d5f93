/*
 * Gives the program a uniform view of a window's controls and frames. ControlesVentana walks the
 * widget tree in a stamped design order: it passes through bare QWidget containers and descends
 * into group boxes, into plain frames that hold controls and into tab pages. For each control it
 * records its kind, base name, index, tag, container and tab. BuscarControl, ArrayControles and
 * FijarOrdenDiseno all build on that walk. Other helpers convert twips, find or make a form's
 * outer window, and call optional window members by name.
 */
#include "services/ui/ventanas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Dynamic property names: a control's index in a control array, its tag text, its stamped design
// order, and a mark that hides a widget from the walk.
constexpr const char* kPropIndice = "indice";
constexpr const char* kPropTag = "Tag";
constexpr const char* kPropOrden = "ordenDiseno";
constexpr const char* kPropInterno = "kelvaneInterno";

// Exact class match, so a QFrame subclass such as QLabel never counts as a plain frame.
bool EsMarcoSimple(const QWidget* w) {
  return w->metaObject() == &QFrame::staticMetaObject;
}
bool EsContenedorTransparente(const QWidget* w) {
  return w->metaObject() == &QWidget::staticMetaObject;
}
// Top-level windows, Qt's internal widgets (names starting "qt_") and widgets marked by
// MarcarInterno are left out of every listing.
bool Omitido(const QWidget* w) {
  return w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")) ||
         w->property(kPropInterno).toBool();
}

// The widget children of a parent, in stamped design order.
QList<QWidget*> HijosEnOrden(QWidget* padre) {
  QList<QWidget*> hijos;
  // The first pass finds the highest order already stamped among the kept children, so new
  // children are numbered after it.
  int maximo = -1;
  for (QObject* o : padre->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || Omitido(w)) continue;
    hijos << w;
    const QVariant orden = w->property(kPropOrden);
    if (orden.isValid()) maximo = std::max(maximo, orden.toInt());
  }
  // Unstamped children take the next numbers in children() order. For example, stamps 0 and 1 plus
  // two unstamped children give those two 2 and 3. From then on the stamp, not children(), decides
  // the order of later walks.
  for (QWidget* w : hijos) {
    if (!w->property(kPropOrden).isValid()) w->setProperty(kPropOrden, ++maximo);
  }
  // stable_sort keeps children() order among equal stamps.
  std::stable_sort(hijos.begin(), hijos.end(), [](const QWidget* a, const QWidget* b) {
    return a->property(kPropOrden).toInt() < b->property(kPropOrden).toInt();
  });
  return hijos;
}

// True when at least one widget child is not omitted; this decides whether a plain frame is an
// image container or a bare rectangle.
bool TieneControles(QWidget* w) {
  for (QObject* o : w->children()) {
    auto* h = qobject_cast<QWidget*>(o);
    if (h && !Omitido(h)) return true;
  }
  return false;
}

// Appends depth-first, each control before its contents. Group boxes and plain frames holding
// controls become the container of their children, with tab -1. A tab widget's pages are walked
// with the tab widget as container and the page index as Pestana; the pages themselves are not
// listed.
void Recorrer(QWidget* padre, QWidget* contenedor, int pestana, QList<ControlVentana>& salida) {
  for (QWidget* w : HijosEnOrden(padre)) {
    // The transparent container is not recorded, and its children keep the outer container and
    // tab.
    if (EsContenedorTransparente(w)) {
      Recorrer(w, contenedor, pestana, salida);
      continue;
    }
    ControlVentana c;
    c.Control = w;
    c.Tipo = TipoDeControl(w);
    c.Nombre = NombreControl(w);
    c.Indice = IndiceControl(w);
    c.Tag = EtiquetaControl(w);
    c.Contenedor = contenedor;
    c.Pestana = pestana;
    salida << c;
    // A QLabel with a pixmap is also Imagen but is not entered; only a plain QFrame image is.
    if (c.Tipo == TipoControl::Cuadro || (c.Tipo == TipoControl::Imagen && EsMarcoSimple(w))) {
      Recorrer(w, w, -1, salida);
    } else if (c.Tipo == TipoControl::Pestanas) {
      auto* tab = static_cast<QTabWidget*>(w);
      for (int i = 0; i < tab->count(); ++i) {
        if (QWidget* pagina = tab->widget(i)) Recorrer(pagina, tab, i, salida);
      }
    }
  }
}

// Function-local static, so the hook storage exists on first use whatever the order of static
// initialisation.
std::function<void()>& RutinaRestaurarMenu() {
  static std::function<void()> rutina;
  return rutina;
}

}  // namespace

// std::lround rounds to the nearest pixel, halves away from zero, before narrowing to int.
int TwipsAPixeles(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPorPixel));
}
double PixelesATwips(int pixeles) {
  return static_cast<double>(pixeles) * kTwipsPorPixel;
}
// Each value is rounded on its own, so the right or bottom edge can land a pixel away from
// rounding the edge position itself.
QRect RectTwips(double left, double top, double width, double height) {
  return QRect(TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width),
               TwipsAPixeles(height));
}

// The value is laid out as 0x00BBGGRR: 0x0000FF gives pure red and 0xFF0000 pure blue; the top
// byte is ignored.
QColor ColorBGR(unsigned int bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void NombrarControl(QWidget* control, const QString& nombre, int indice) {
  if (!control) return;
  // Name "txt" with index 3 becomes object name "txt_3" with property indice 3. A negative index
  // clears the property, so the control reads back as index -1.
  if (indice >= 0) {
    control->setObjectName(nombre + QLatin1Char('_') + QString::number(indice));
    control->setProperty(kPropIndice, indice);
  } else {
    control->setObjectName(nombre);
    control->setProperty(kPropIndice, QVariant());
  }
}

int IndiceControl(const QObject* control) {
  if (!control) return -1;
  const QVariant v = control->property(kPropIndice);
  bool ok = false;
  const int i = v.toInt(&ok);
  // Gives -1 for a missing property, a non-numeric value or a negative number.
  return v.isValid() && ok && i >= 0 ? i : -1;
}

QString NombreControl(const QObject* control) {
  if (!control) return {};
  const QString nombre = control->objectName();
  const int indice = IndiceControl(control);
  if (indice < 0) return nombre;
  const QString sufijo = QLatin1Char('_') + QString::number(indice);
  // The suffix is stripped only when it matches the stored index: "txt_3" with indice 3 gives
  // "txt", while a name with another suffix is returned whole.
  return nombre.endsWith(sufijo) ? nombre.left(nombre.size() - sufijo.size()) : nombre;
}

QString EtiquetaControl(const QObject* control) {
  return control ? control->property(kPropTag).toString() : QString();
}

bool SeGuarda(const QObject* control) {
  // Blanks at either end and letter case are ignored, so a Tag of " save " counts.
  return EtiquetaControl(control).trimmed().toUpper() == QLatin1String("SAVE");
}

bool ControlVentana::Guardar() const {
  return SeGuarda(Control);
}

TipoControl TipoDeControl(const QWidget* w) {
  if (!w) return TipoControl::Otro;
  // The order of tests matters. Marco is matched by class name first. QCheckBox and QRadioButton
  // are tested before the generic QAbstractButton they derive from.
  if (w->inherits("Marco")) return TipoControl::BarraTitulo;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QTextEdit*>(w)) {
    return TipoControl::CajaTexto;
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    return l->pixmap().isNull() ? TipoControl::Etiqueta : TipoControl::Imagen;
  }
  if (qobject_cast<const QCheckBox*>(w)) return TipoControl::Casilla;
  if (qobject_cast<const QRadioButton*>(w)) return TipoControl::Opcion;
  if (qobject_cast<const QAbstractButton*>(w)) return TipoControl::Boton;
  if (qobject_cast<const QComboBox*>(w)) return TipoControl::Combo;
  if (qobject_cast<const QAbstractItemView*>(w)) return TipoControl::Lista;
  if (qobject_cast<const QGroupBox*>(w)) return TipoControl::Cuadro;
  if (qobject_cast<const QTabWidget*>(w)) return TipoControl::Pestanas;
  if (qobject_cast<const QStatusBar*>(w)) return TipoControl::BarraEstado;
  // A plain QFrame shaped as a horizontal or vertical line is a line. Otherwise it is an image
  // container when it holds controls and a rectangle when empty.
  if (EsMarcoSimple(w)) {
    auto* f = static_cast<const QFrame*>(w);
    if (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine) {
      return TipoControl::Linea;
    }
    // TieneControles only reads the children; the cast just fits its non-const parameter.
    return TieneControles(const_cast<QWidget*>(w)) ? TipoControl::Imagen : TipoControl::Rectangulo;
  }
  return TipoControl::Otro;
}

QList<ControlVentana> ControlesVentana(QWidget* ventana) {
  QList<ControlVentana> salida;
  // A null window gives an empty list; each call walks the tree again and stamps any children
  // added since.
  if (ventana) Recorrer(ventana, nullptr, -1, salida);
  return salida;
}

void MarcarInterno(QWidget* widget) {
  if (widget) widget->setProperty(kPropInterno, true);
}

namespace {

// A button of an option group as Qt makes one: checkable, auto-exclusive,
// in no QButtonGroup.
bool EsOpcionDeGrupo(const QAbstractButton* b) {
  // Buttons in a QButtonGroup are left out; here a group means the auto-exclusive buttons sharing
  // one parent widget.
  return b->isCheckable() && b->autoExclusive() && !b->group();
}

// The chosen button of the group takes Tab, the others only clicks.
void FijarParadaDeGrupo(const QList<QPointer<QAbstractButton>>& grupo) {
  const auto elegida = std::find_if(grupo.cbegin(), grupo.cend(),
                                    [](const QAbstractButton* b) { return b && b->isChecked(); });
  // When no button is checked, the first one is the Tab stop.
  const QAbstractButton* parada = elegida != grupo.cend() ? *elegida : grupo.first();
  for (QAbstractButton* b : grupo) {
    if (!b) continue;
    const int politica = b->focusPolicy();
    // Only the TabFocus bit changes; the click and wheel focus bits are kept.
    b->setFocusPolicy(static_cast<Qt::FocusPolicy>(b == parada ? politica | Qt::TabFocus
                                                               : politica & ~Qt::TabFocus));
  }
}

// The groups are the ones the window is designed with: a window may make its
// buttons exclusive only for a while (while it chooses one by code).
void ParadaEnOpcionElegida(QWidget* ventana) {
  // Groups are formed from the buttons that are exclusive at the time of this call; a button made
  // exclusive later is not tracked.
  QMap<QWidget*, QList<QPointer<QAbstractButton>>> grupos;
  for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
    if (EsOpcionDeGrupo(b) && b->parentWidget()) grupos[b->parentWidget()] << b;
  for (const QList<QPointer<QAbstractButton>>& grupo : std::as_const(grupos)) {
    for (QAbstractButton* b : grupo) {
      // Checking any button re-fixes its whole group. The connection's context is the parent
      // widget, so it ends with that parent, and the group's QPointers let a deleted button be
      // skipped.
      QObject::connect(b, &QAbstractButton::toggled, b->parentWidget(), [grupo](bool elegida) {
        if (elegida) FijarParadaDeGrupo(grupo);
      });
    }
    FijarParadaDeGrupo(grupo);
  }
}

}  // namespace

void FijarOrdenDiseno(QWidget* ventana) {
  // The walk is run for its side effect of stamping the design order on every child. Each call to
  // FijarOrdenDiseno adds another set of toggled connections.
  ControlesVentana(ventana);
  ParadaEnOpcionElegida(ventana);
}

QWidget* BuscarControl(QWidget* ventana, const QString& nombre, int indice) {
  for (const ControlVentana& c : ControlesVentana(ventana)) {
    // Matches on the base name; with a negative index, the first control of that name in design
    // order wins, whether it is an array element or not.
    if (c.Nombre == nombre && (indice < 0 || c.Indice == indice)) return c.Control;
  }
  return nullptr;
}

QList<QWidget*> ArrayControles(QWidget* ventana, const QString& nombre) {
  QList<ControlVentana> elementos;
  for (const ControlVentana& c : ControlesVentana(ventana)) {
    // Only array elements (index >= 0), sorted by index with design order breaking ties; gaps are
    // not filled, so indices 0 and 2 give a two-item list.
    if (c.Nombre == nombre && c.Indice >= 0) elementos << c;
  }
  std::stable_sort(
      elementos.begin(), elementos.end(),
      [](const ControlVentana& a, const ControlVentana& b) { return a.Indice < b.Indice; });
  QList<QWidget*> salida;
  for (const ControlVentana& c : elementos) salida << c.Control;
  return salida;
}

QString TextoControl(const QWidget* control) {
  if (auto* le = qobject_cast<const QLineEdit*>(control)) return le->text();
  if (auto* pe = qobject_cast<const QPlainTextEdit*>(control)) return pe->toPlainText();
  if (auto* te = qobject_cast<const QTextEdit*>(control)) return te->toPlainText();
  if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
  if (auto* cb = qobject_cast<const QComboBox*>(control)) return cb->currentText();
  if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
  // Null and controls of other kinds give an empty string.
  return {};
}

void FijarTextoControl(QWidget* control, const QString& texto) {
  if (auto* le = qobject_cast<QLineEdit*>(control)) {
    le->setText(texto);
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(control)) {
    pe->setPlainText(texto);
  } else if (auto* te = qobject_cast<QTextEdit*>(control)) {
    te->setPlainText(texto);
  } else if (auto* l = qobject_cast<QLabel*>(control)) {
    l->setText(texto);
  } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->setText(texto);
  } else if (auto* cb = qobject_cast<QComboBox*>(control)) {
    if (cb->isEditable()) {
      cb->setEditText(texto);
    } else {
      // A fixed-list combo selects the first item equal to the text ignoring case; when none
      // matches, index -1 leaves nothing selected.
      cb->setCurrentIndex(cb->findText(texto, Qt::MatchFixedString));
    }
  } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
    g->setTitle(texto);
  }
}

QWidget* VentanaExterior(QWidget* formulario) {
  if (!formulario) return nullptr;
  // The first QMdiSubWindow found going up wins, or else the first top-level window, so a form
  // inside a sub-window yields the sub-window frame.
  for (QWidget* w = formulario; w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    if (w->isWindow()) return w;
  }
  return formulario->window();
}

bool EsVentanaHija(QWidget* formulario) {
  return qobject_cast<QMdiSubWindow*>(VentanaExterior(formulario)) != nullptr;
}

QMdiSubWindow* ComoVentanaHija(QMdiArea* area, QWidget* formulario) {
  if (!area || !formulario) return nullptr;
  // A form already inside a sub-window gets that sub-window back, so repeated calls make no second
  // frame.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(VentanaExterior(formulario))) return sub;
  // The form's size is read before reparenting and set on the frame afterwards.
  const QSize tamano = formulario->size();
  auto* sub = new QMdiSubWindow;
  // Closing the frame does not delete it, so the form inside outlives a close.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWidget(formulario);
  sub->setWindowFlags(Qt::FramelessWindowHint);
  area->addSubWindow(sub);
  sub->resize(tamano);
  // The sub-window took the form's design caption; the drawn bar stands in for it.
  sub->setWindowTitle(QString());
  return sub;
}

QRect AreaPantalla() {
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) return pantalla->geometry();
  // Falls back to 800x600 when there is no primary screen.
  return QRect(0, 0, 800, 600);
}

bool TienePropiedad(const QObject* ventana, const char* nombre) {
  return ventana && ventana->metaObject()->indexOfProperty(nombre) >= 0;
}

bool LeerCambios(const QObject* ventana) {
  return ventana && ventana->property("Cambios").toBool();
}

void FijarCambios(QObject* ventana, bool valor) {
  if (ventana) ventana->setProperty("Cambios", valor);
}

bool LlamarValidarDatos(QObject* ventana, bool admitirBlancos, QWidget* destino) {
  // Null window, no ValidarDatos(bool,QWidget*) method, a method that is not public, a failed call
  // or an exception all count as valid data; only a successful call returns the method's own
  // answer.
  if (!ventana) return true;
  const QMetaObject* mo = ventana->metaObject();
  const int i = mo->indexOfMethod("ValidarDatos(bool,QWidget*)");
  if (i < 0) return true;
  const QMetaMethod metodo = mo->method(i);
  // Only a public validation answers, as a call by name reaches only public members.
  if (metodo.access() != QMetaMethod::Public) return true;
  bool valida = true;
  try {
    if (!metodo.invoke(ventana, Qt::DirectConnection, Q_RETURN_ARG(bool, valida),
                       Q_ARG(bool, admitirBlancos), Q_ARG(QWidget*, destino)))
      return true;
  } catch (...) {
    return true;
  }
  return valida;
}

void InstalarRestaurarMenuCalculos(std::function<void()> rutina) {
  RutinaRestaurarMenu() = std::move(rutina);
}

void LlamarRestaurarMenuCalculos() {
  // Does nothing while no routine is installed.
  if (RutinaRestaurarMenu()) RutinaRestaurarMenu()();
}
