#pragma once
// How Kelvane's windows are built on Qt Widgets. Every window part and every
// routine that walks a window's controls follows these rules; read them once.
//
// Windows
//   A window (a "form") is a QWidget subclass whose layout comes from a Designer
//   .ui file; positions and sizes are designed in twips and converted at
//   kTwipsPorPixel twips to a pixel (TwipsAPixeles / PixelesATwips).
//   Child windows of the main window live in a frameless QMdiSubWindow of its
//   QMdiArea (ComoVentanaHija); dialogs are frameless top-level QDialogs. Either
//   way VentanaExterior(form) is the widget that is placed, moved, minimised and
//   closed, and its windowTitle is the window's "native caption": empty while the
//   drawn title bar (Marco, marco.h) stands in for it.
//   Closing a window means closing VentanaExterior(form); the form's closeEvent
//   may refuse. A form calls FijarOrdenDiseno(this) right after setupUi (see
//   "Order" below); that also sets its option groups' Tab stops.
//
// Controls
//   A control's name is its objectName. A control array element ("optSituacion(0)",
//   "cmd(1)") is named "<name>_<index>" and carries the dynamic property "indice"
//   (int) with its index; the property is what makes it an array element
//   (NombrarControl sets both; in Designer add the property "indice" by hand).
//   NombreControl / IndiceControl read them back; BuscarControl and
//   ArrayControles find controls by name and index.
//   The calculation-file tag is the dynamic string property "Tag" ("Save" marks
//   a control that is saved with the calculation; compared trimmed, any case).
//
// Order
//   ControlesVentana walks a window's controls in the window's design order:
//   depth first, a container before its contents, siblings in the order the .ui
//   file creates them. Because QWidget::raise()/lower() reorder a parent's
//   children, the order is stamped on the controls (property "ordenDiseno") the
//   first time a window is walked or when FijarOrdenDiseno is called, and later
//   raises do not change it. uic applies Designer's z-order list (raise())
//   inside setupUi, so in a .ui file that list must follow the creation order,
//   as Designer writes it unless controls were raised or lowered there.
//   The walk descends into frames (QGroupBox), picture boxes (a plain QFrame
//   holding controls), tab panels (QTabWidget pages) and plain QWidget holders
//   (layout containers, transparent: their controls belong to the holder's
//   container). It never descends into composite controls (the title bar, combo
//   boxes, spin boxes, custom widgets); Qt's own inner widgets ("qt_..." names)
//   and the kit's helper widgets are skipped.
//
// Members reached by name
//   What other windows reach "by member name" goes through Qt's meta-object
//   system: a calculation window declares Q_PROPERTY(bool Cambios ...) and
//   Q_PROPERTY(QString sArchivo ...), and makes ValidarDatos public to the
//   keystroke filter by declaring it `Q_INVOKABLE bool ValidarDatos(bool,
//   QWidget*)` in a public section (a private one is not called). A window
//   without them is skipped silently.
//
// Events
//   A change made by code (the form reset, opening a calculation file) must run
//   the window's handlers as a user's change does, so windows connect to the
//   signals Qt emits for both: QLineEdit::textChanged, QAbstractButton::toggled,
//   QComboBox::currentIndexChanged (not clicked/activated/textEdited).
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

// ---------------------------------------------------------------- twips
constexpr int kTwipsPorPixel = 15;
int TwipsAPixeles(double twips);
double PixelesATwips(int pixeles);
QRect RectTwips(double left, double top, double width, double height);

// A colour written as a &H00BBGGRR& constant.
QColor ColorBGR(unsigned int bgr);

// ---------------------------------------------------------------- names
// Gives a control its name, and its index when it is an array element (indice >= 0).
void NombrarControl(QWidget* control, const QString& nombre, int indice = -1);
// The control's name without the array suffix.
QString NombreControl(const QObject* control);
// The control's index in its array, -1 when it is no array element.
int IndiceControl(const QObject* control);

// The "Tag" property, and whether it marks the control for saving.
QString EtiquetaControl(const QObject* control);
bool SeGuarda(const QObject* control);

// ---------------------------------------------------------------- kinds
enum class TipoControl {
  CajaTexto,    // QLineEdit, QPlainTextEdit, QTextEdit (text box)
  Etiqueta,     // QLabel showing text (label)
  Casilla,      // QCheckBox (check box)
  Opcion,       // QRadioButton (option button)
  Combo,        // QComboBox (combo box)
  Lista,        // QAbstractItemView (list box)
  Boton,        // other QAbstractButton (command button)
  Cuadro,       // QGroupBox (frame with a caption; container)
  Imagen,       // QLabel showing a picture, or a plain QFrame holding controls (picture box)
  Rectangulo,   // plain QFrame without controls (shape)
  Linea,        // plain QFrame drawn as a horizontal or vertical line
  Pestanas,     // QTabWidget (tabbed panel; container)
  BarraEstado,  // QStatusBar
  BarraTitulo,  // Marco, the drawn title bar
  Otro,
};
TipoControl TipoDeControl(const QWidget* control);

struct ControlVentana {
  QWidget* Control = nullptr;
  TipoControl Tipo = TipoControl::Otro;
  QString Nombre;   // without the array suffix
  int Indice = -1;  // index in its array, -1 when none
  QString Tag;
  QWidget* Contenedor = nullptr;  // frame, picture box or tab panel holding it; nullptr: the window
  int Pestana = -1;               // the tab page when Contenedor is a tab panel
  bool Guardar() const;           // tagged "Save"
};

// Every control of the window, in design order (see above).
QList<ControlVentana> ControlesVentana(QWidget* ventana);
// Stamps the current order of the window's controls as its design order, and
// makes Tab enter each option group (auto-exclusive buttons under one parent)
// at its chosen button, the first one while none is chosen, following every
// change of choice; the arrow keys move within the group, choosing as they go.
// Qt itself keeps the Tab stop on the button last focused, and only once one
// of the group had the focus, so a choice made by code (a reset, an opened
// file) would be passed over.
void FijarOrdenDiseno(QWidget* ventana);
// Marks a widget as a helper of the kit, left out of every walk.
void MarcarInterno(QWidget* widget);

// The first control (design order) with that name and, when indice >= 0, that index.
QWidget* BuscarControl(QWidget* ventana, const QString& nombre, int indice = -1);
// The elements of a control array, by ascending index.
QList<QWidget*> ArrayControles(QWidget* ventana, const QString& nombre);

// A control's caption or text (text box, label, button, combo's shown text,
// frame caption) and its writer (a combo selects the item with that text, or
// takes it as its edit text when editable).
QString TextoControl(const QWidget* control);
void FijarTextoControl(QWidget* control, const QString& texto);

// ---------------------------------------------------------------- windows
// The widget placed on screen for a form: its QMdiSubWindow, else its top-level window.
QWidget* VentanaExterior(QWidget* formulario);
// The form is a child window of the main window (it lives in a QMdiSubWindow).
bool EsVentanaHija(QWidget* formulario);
// Puts a form into the MDI area as a frameless child window of its own size.
// The sub-window is not deleted on close: the form's owner decides its life.
QMdiSubWindow* ComoVentanaHija(QMdiArea* area, QWidget* formulario);
// The screen a window is measured against (the primary screen), in pixels.
QRect AreaPantalla();

// ---------------------------------------------------------------- window contract
bool LeerCambios(const QObject* ventana);
void FijarCambios(QObject* ventana, bool valor);
// The window declares the property (Q_PROPERTY) by that name.
bool TienePropiedad(const QObject* ventana, const char* nombre);
// Runs the window's public ValidarDatos(AdmitirBlancos, destino), `destino`
// being the control the user goes to, and gives its answer: false only when
// it refused. A window without one (or a private one) refuses nothing, and
// neither does a validation that failed: its errors are swallowed.
bool LlamarValidarDatos(QObject* ventana, bool admitirBlancos, QWidget* destino);

// ---------------------------------------------------------------- hooks
// The chooser's "restore menu" routine; the shell installs it. Windows call
// LlamarRestaurarMenuCalculos when the pointer moves over them.
void InstalarRestaurarMenuCalculos(std::function<void()> rutina);
void LlamarRestaurarMenuCalculos();
