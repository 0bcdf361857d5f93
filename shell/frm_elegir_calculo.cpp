/*
 * Draws the calculation chooser and turns pointer input into calls on its ModeloElegirCalculo.
 * Every clickable picture or text is a QLabel tagged with two dynamic properties, "rol" (what it
 * stands for) and "indice" (which one), and watched through this widget's event filter.
 * eventFilter passes mouse events to Manejar. Manejar reads the tags, calls the matching model
 * method, then runs Refrescar, which redraws all the labels from the model state. Pictures come
 * from a QPixmapCache keyed by name, size and state. The modNorvik functions let other windows
 * fold, unfold or reset the panel through the static instance.
 */
#include "shell/frm_elegir_calculo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>

#include "services/core/mensajes.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/artes.h"
#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_pdfs.h"
#include "shell/ventanas_hijas.h"

namespace {

using Modelo = ModeloElegirCalculo;

// Set in the constructor. As a QPointer it reads null once the panel is destroyed, so the
// modNorvik functions quietly do nothing then.
QPointer<frmElegirCalculo> g_instancia;

int Px(int twips) {
  return TwipsAPixeles(twips);
}
// Treats every field of the rectangle as twips, so the result is a pixel rectangle at a pixel
// position.
QRect Px(const QRect& t) {
  return RectTwips(t.x(), t.y(), t.width(), t.height());
}

// Top of each menu entry in twips, one per entry. The steps are 810 twips, except the last, which
// is 795.
const int kTopesMenu[Modelo::kEntradas] = {1785, 2595, 3405, 4215, 5025, 5835, 6630};
constexpr int kIzquierdaMenu = 105, kAnchoMenu = 2400, kAltoMenu = 780;
constexpr int kAnchoFondo = 3150;
// The chapter button and its separator stand a little lower than the entries'
// tops would leave them, so that the seventh entry keeps clear of the separator.
constexpr int kSeparador = 7455;
// The chapter picture and its caption share this one rectangle, so the text lies over the picture.
const QRect kNorma(420, 7515, 1695, 585);

// Only the text colour (WindowText role) changes; the colour value is turned into a QColor by
// ColorBGR.
void Colorear(QLabel* l, unsigned bgr) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, ColorBGR(bgr));
  l->setPalette(p);
}

QFont Fuente(const QString& familia, double puntos, bool negrita) {
  QFont f(familia);
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// The panel repaints its pictures on every pointer move; each one is drawn once.
template <typename Dibujar>
QPixmap Dibujo(const QString& nombre, const QSize& tamano, int estado, Dibujar dibujar) {
  // For example, a highlighted menu button of 160x52 pixels is kept under
  // "selector/menu/160x52/1". If the cache evicts an entry, the next call just draws it again.
  const QString clave = QStringLiteral("selector/%1/%2x%3/%4")
                            .arg(nombre)
                            .arg(tamano.width())
                            .arg(tamano.height())
                            .arg(estado);
  QPixmap p;
  if (!QPixmapCache::find(clave, &p)) {
    p = dibujar();
    QPixmapCache::insert(clave, p);
  }
  return p;
}

// Gris and Normal map to their own counterparts; Resaltado, and any value outside the three cases,
// falls through to Resaltado.
artes::AspectoBoton Aspecto(Modelo::AspectoNorma a) {
  switch (a) {
    case Modelo::AspectoNorma::Gris: return artes::AspectoBoton::Gris;
    case Modelo::AspectoNorma::Normal: return artes::AspectoBoton::Normal;
    case Modelo::AspectoNorma::Resaltado: break;
  }
  return artes::AspectoBoton::Resaltado;
}

// What a widget of the panel stands for.
enum class Rol { Ninguno, Fondo, Categoria, Atras, Menu, Norma, Cortina };

Rol RolDe(const QObject* o) {
  // Widgets without a "rol" property give an invalid QVariant, whose toInt is 0, the first
  // enumerator Rol::Ninguno.
  return static_cast<Rol>(o->property("rol").toInt());
}
// Widgets without an "indice" property read 0. Only the roles that use the index (Categoria, Menu)
// always set it.
int IndiceDe(const QObject* o) {
  return o->property("indice").toInt();
}

}  // namespace

frmElegirCalculo::frmElegirCalculo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmElegirCalculo"));
  setWindowTitle(QString());
  setMouseTracking(true);
  // Set before any child exists, so the modNorvik functions can reach the panel while it is still
  // being built.
  g_instancia = this;

  picCortina_ = new QWidget(this);
  picCortina_->setObjectName(QStringLiteral("picCortina"));
  picCortina_->setMouseTracking(true);
  // The background takes the Fondo role, so pointer moves over empty areas count as "over the
  // background" in Manejar.
  picCortina_->setProperty("rol", static_cast<int>(Rol::Fondo));
  picCortina_->installEventFilter(this);
  fondo_ = new QLabel(picCortina_);
  // The background picture lets mouse events through to picCortina_ below it.
  fondo_->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* shape1 = new QLabel(picCortina_);
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setGeometry(Px(QRect(195, 420, 2100, 990)));
  shape1->setStyleSheet(QStringLiteral("background: #E0E0E0; border: 1px solid #A0A0A0;"));
  shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The two category boxes sit 450 twips apart: tops 510 and 960. Imagen tags each with indice i,
  // so clicking the box itself also chooses category i.
  for (int i = 0; i < 2; ++i) {
    const QRect caja(285, 510 + 450 * i, 1920, 375);
    picMenu_[i] = Imagen(QStringLiteral("picMenu"), i, caja);
    picMenu_[i]->setProperty("rol", static_cast<int>(Rol::Categoria));
  }
  // Shadow copies (5, 3), highlight copies (4, 2) and the captions (0, 1), in
  // this stacking order; only the captions take clicks.
  const struct {
    int indice, categoria, dx, dy;
    const char* texto;
    unsigned color;
  } captions[] = {{5, 0, 15, 15, "TUBERÍAS", 0x00E0E0E0}, {3, 1, 15, 15, "EQUIPOS", 0x00E0E0E0},
                  {4, 0, 0, 15, "TUBERIAS", 0x00C0FFFF},  {2, 1, 0, 15, "EQUIPOS", 0x00C0FFFF},
                  {0, 0, 0, 0, "TUBERÍAS", 0x00404040},   {1, 1, 0, 0, "EQUIPOS", 0x00404040}};
  for (const auto& c : captions) {
    // For example, the EQUIPOS shadow (indice 3, category 1) lands at x 285 + 15 = 300, y 510 +
    // 450 + 60 + 15 = 1035.
    const QRect caja(285 + c.dx, 510 + 450 * c.categoria + 60 + c.dy, 1920, 255);
    QLabel* l = Texto(QStringLiteral("lblTubEq"), c.indice, QString::fromUtf8(c.texto), caja);
    l->setFont(Fuente(QStringLiteral("Arial"), 9.75, true));
    Colorear(l, c.color);
    // Copies from indice 2 up are decoration only. The two captions carry the category number in
    // indice, and Manejar casts that number to Modelo::Categoria.
    if (c.indice >= 2) {
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
      l->setProperty("rol", static_cast<int>(Rol::Categoria));
      l->setProperty("indice", c.categoria);
    }
    lblTubEq_[c.indice] = l;
  }
  // Both highlight copies start hidden; Refrescar shows the one for the chosen category.
  lblTubEq_[4]->hide();
  lblTubEq_[2]->hide();

  imgAtras_ = Imagen(QStringLiteral("imgAtras"), -1, QRect(135, 1455, 210, 210));
  imgAtras_->setProperty("rol", static_cast<int>(Rol::Atras));

  for (int i = 0; i < Modelo::kEntradas; ++i) {
    cmdMenu_[i] = Imagen(QStringLiteral("cmdMenu"), i,
                         QRect(kIzquierdaMenu, kTopesMenu[i], kAnchoMenu, kAltoMenu));
    cmdMenu_[i]->setProperty("rol", static_cast<int>(Rol::Menu));
    // The caption label carries the same role and index as its button and has its own filter, so a
    // press on the text acts exactly like a press on the picture.
    auto* l = new QLabel(cmdMenu_[i]);
    l->setObjectName(QStringLiteral("lblTextoMnu_%1").arg(i));
    l->setProperty("indice", i);
    l->setProperty("rol", static_cast<int>(Rol::Menu));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMouseTracking(true);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    lblTextoMnu_[i] = l;
    cmdMenu_[i]->setCursor(Qt::PointingHandCursor);
    // Every entry starts hidden; Refrescar shows the ones the model marks Visible.
    cmdMenu_[i]->hide();
  }

  // The separator is two 15-twip strips, dark over light, across the menu's 2400-twip width.
  auto* shape2 = new QLabel(picCortina_);
  shape2->setObjectName(QStringLiteral("Shape2"));
  shape2->setGeometry(Px(QRect(105, kSeparador, 2400, 15)));
  shape2->setStyleSheet(QStringLiteral("background: #808080;"));
  auto* shape3 = new QLabel(picCortina_);
  shape3->setObjectName(QStringLiteral("Shape3"));
  shape3->setGeometry(Px(QRect(105, kSeparador + 15, 2400, 15)));
  shape3->setStyleSheet(QStringLiteral("background: #FFFFFF;"));

  imgNorma_ = Imagen(QStringLiteral("imgNorma"), -1, kNorma);
  imgNorma_->setProperty("rol", static_cast<int>(Rol::Norma));
  lblNorma_ =
      Texto(QStringLiteral("lblNorma"), -1, QStringLiteral("VER CAPÍTULO DE LA NORMA"), kNorma);
  lblNorma_->setProperty("rol", static_cast<int>(Rol::Norma));
  lblNorma_->setFont(Fuente(QStringLiteral("Small Fonts"), 6.75, false));
  lblNorma_->setWordWrap(true);
  lblNorma_->setToolTip(
      QStringLiteral("Ver capítulo de la norma correspondiente al cálculo activo"));

  // A child of the panel itself, not of picCortina_, so it can stand past the background's
  // kAnchoFondo width.
  cmdCortina_ = new QLabel(this);
  cmdCortina_->setObjectName(QStringLiteral("cmdCortina"));
  cmdCortina_->setProperty("rol", static_cast<int>(Rol::Cortina));
  cmdCortina_->setCursor(Qt::PointingHandCursor);
  cmdCortina_->setAutoFillBackground(true);
  QPalette pc = cmdCortina_->palette();
  pc.setColor(QPalette::Window, QColor(232, 213, 118));
  cmdCortina_->setPalette(pc);
  cmdCortina_->installEventFilter(this);

  // Status text from the model goes to calculation label 1.
  modelo_.AlEscribirEstado = [](const QString& texto) { EstablecerLblCalculo(1, texto); };
  // A kind not built opens nothing.
  modelo_.AlAbrir = [](const QString& codigo) { AbrirVentanaCalculo(codigo); };

  // The panel is as high as the screen.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // Without a primary screen the height falls back to 768 pixels.
  const int alto = pantalla ? pantalla->geometry().height() : 768;
  resize(Px(Modelo::kAnchoDesplegado), alto);
  // Draws the initial state, so labels have their pictures and visibility before the panel is
  // first shown.
  Refrescar();
}

frmElegirCalculo::~frmElegirCalculo() = default;

frmElegirCalculo* frmElegirCalculo::Instancia() {
  return g_instancia;
}

QLabel* frmElegirCalculo::Imagen(const QString& nombre, int indice, const QRect& twips) {
  auto* l = new QLabel(picCortina_);
  // For example, Imagen("cmdMenu", 3, …) gets the name "cmdMenu_3" and indice 3. With a negative
  // index, the label keeps the plain name and gets no index property.
  l->setObjectName(indice >= 0 ? QStringLiteral("%1_%2").arg(nombre).arg(indice) : nombre);
  if (indice >= 0) l->setProperty("indice", indice);
  l->setGeometry(Px(twips));
  l->setScaledContents(true);
  l->setMouseTracking(true);
  // Every label made here is watched by eventFilter, which is how its role reaches Manejar.
  l->installEventFilter(this);
  return l;
}

QLabel* frmElegirCalculo::Texto(const QString& nombre, int indice, const QString& texto,
                                const QRect& twips) {
  // Built on Imagen, so text labels get the same naming, tracking and filter. Scaling is then
  // turned off because the label shows text, not a picture.
  QLabel* l = Imagen(nombre, indice, twips);
  l->setText(texto);
  l->setAlignment(Qt::AlignCenter);
  l->setScaledContents(false);
  return l;
}

void frmElegirCalculo::Refrescar() {
  const bool tuberias = modelo_.CategoriaElegida() == Modelo::Categoria::Tuberias;
  const bool equipos = modelo_.CategoriaElegida() == Modelo::Categoria::Equipos;
  for (int i = 0; i < 2; ++i) {
    const QSize t = picMenu_[i]->size();
    const bool elegido = i == 0 ? tuberias : equipos;
    picMenu_[i]->setPixmap(
        Dibujo("categoria", t, elegido, [&] { return artes::BotonCategoria(t, elegido); }));
  }
  // When neither category is chosen, the captions keep whatever state they last had.
  if (tuberias || equipos) {
    lblTubEq_[4]->setVisible(tuberias);
    lblTubEq_[2]->setVisible(equipos);
    // The chosen category's shadow takes the highlight colour; the other goes back to the plain
    // grey.
    Colorear(lblTubEq_[5], tuberias ? 0x00C0FFFF : 0x00E0E0E0);
    Colorear(lblTubEq_[3], equipos ? 0x00C0FFFF : 0x00E0E0E0);
  }
  const bool atras = modelo_.AtrasHabilitado();
  imgAtras_->setPixmap(Dibujo("atras", imgAtras_->size(), atras,
                              [&] { return artes::FlechaAtras(imgAtras_->size(), atras); }));

  for (int i = 0; i < Modelo::kEntradas; ++i) {
    const Modelo::Entrada& e = modelo_.EntradaMenu(i);
    QLabel* boton = cmdMenu_[i];
    QLabel* texto = lblTextoMnu_[i];
    // A highlighted entry is moved up and left by kElevacion. An unhighlighted one goes back to
    // its place in kTopesMenu.
    const int elev = e.Resaltada ? Px(Modelo::kElevacion) : 0;
    boton->move(Px(kIzquierdaMenu) - elev, Px(kTopesMenu[i]) - elev);
    boton->setPixmap(Dibujo("menu", boton->size(), e.Resaltada,
                            [&] { return artes::BotonMenu(boton->size(), e.Resaltada); }));
    texto->setText(e.Texto);
    // Three-line entries use a 690-twip box from 15 twips down. Other entries use a 480-twip box
    // from 195 down. Both are 2400 - 120 = 2280 twips wide from x 60.
    texto->setGeometry(e.TresLineas ? Px(QRect(60, 15, kAnchoMenu - 120, 690))
                                    : Px(QRect(60, 195, kAnchoMenu - 120, 480)));
    texto->setFont(Fuente(QStringLiteral("Arial"), 9, e.Resaltada));
    Colorear(texto, e.Color);
    boton->setVisible(e.Visible);
  }

  const artes::AspectoBoton aspecto = Aspecto(modelo_.Norma());
  imgNorma_->setPixmap(Dibujo("norma", imgNorma_->size(), static_cast<int>(aspecto),
                              [&] { return artes::BotonNorma(imgNorma_->size(), aspecto); }));
  // Grey while the chapter button is disabled. Otherwise one colour while pressed and another
  // while not.
  unsigned colorNorma = 0x00808080;
  if (modelo_.Norma() != Modelo::AspectoNorma::Gris)
    colorNorma = modelo_.NormaPresionada() ? 0x00FFFFFF : 0x0000FFFF;
  Colorear(lblNorma_, colorNorma);
  lblNorma_->setCursor(modelo_.Norma() == Modelo::AspectoNorma::Gris ? Qt::ArrowCursor
                                                                     : Qt::PointingHandCursor);

  const int ancho = Px(modelo_.AnchoPanel());
  // Width changes only when the model switches between folded and unfolded.
  if (width() != ancho) {
    // In the main window the panel sits in a sub-window, which would otherwise
    // keep its width and lay the panel out at that width again.
    QWidget* exterior = VentanaExterior(this);
    // The outer window grows or shrinks by the same difference. For example, an outer width of
    // 1000 with the panel going from 200 to 40 pixels becomes 840.
    if (exterior != this) exterior->resize(exterior->width() - width() + ancho, exterior->height());
    resize(ancho, height());
  }
  cmdCortina_->setGeometry(Px(modelo_.IzquierdaCortina()), 0, Px(Modelo::kAnchoCortina), height());
  cmdCortina_->setPixmap(Dibujo("cortina", cmdCortina_->size(), 0,
                                [&] { return artes::Cortina(cmdCortina_->size()); }));
  cmdCortina_->setToolTip(modelo_.AyudaCortina());
  // Kept above every other child so the handle stays clickable over the panel's contents.
  cmdCortina_->raise();
}

void frmElegirCalculo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The background keeps the fixed kAnchoFondo width whatever the panel's width, and follows only
  // the height.
  picCortina_->setGeometry(0, 0, Px(kAnchoFondo), height());
  fondo_->setGeometry(picCortina_->rect());
  // Redrawn without the cache on every resize, then lowered so every other label stays above it.
  fondo_->setPixmap(artes::FondoSelector(picCortina_->size()));
  fondo_->lower();
  // The handle is placed here as well as in Refrescar, so it follows a height change even when no
  // model change follows.
  cmdCortina_->setGeometry(Px(modelo_.IzquierdaCortina()), 0, Px(Modelo::kAnchoCortina), height());
  cmdCortina_->setPixmap(artes::Cortina(cmdCortina_->size()));
}

void frmElegirCalculo::mouseMoveEvent(QMouseEvent* e) {
  // A move over the panel's own area, outside any watched label, counts as a move over the
  // background.
  modelo_.SobreFondo();
  Refrescar();
  QWidget::mouseMoveEvent(e);
}

bool frmElegirCalculo::eventFilter(QObject* objeto, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // Mouse moves, presses and releases on watched labels go through Manejar.
      Manejar(objeto, e);
      // Handled here: a move over an entry must not reach the background
      // underneath, which would take the highlight back at once.
      return RolDe(objeto) != Rol::Fondo && RolDe(objeto) != Rol::Ninguno;
    // Enter is handled but not consumed, so the label's normal Enter handling still runs.
    case QEvent::Enter: Manejar(objeto, e); break;
    default: break;
  }
  return QWidget::eventFilter(objeto, e);
}

void frmElegirCalculo::Manejar(QObject* objeto, QEvent* e) {
  const Rol rol = RolDe(objeto);
  const int i = IndiceDe(objeto);
  const bool izquierdo =
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
  // Enter counts as a move, so reaching an entry highlights it without waiting for a second move
  // event.
  const bool mover = e->type() == QEvent::MouseMove || e->type() == QEvent::Enter;
  // Only the left button counts for presses, releases and clicks.
  const bool soltar = izquierdo && e->type() == QEvent::MouseButtonRelease;
  // A click is a release over the widget that was pressed.
  const bool clic = soltar && static_cast<QWidget*>(objeto)->rect().contains(
                                  static_cast<QMouseEvent*>(e)->position().toPoint());
  // For example, pressing on entry 3 calls PresionarEntrada(3, true). Releasing inside it calls
  // PresionarEntrada(3, false) and then PulsarEntrada(3). Releasing after dragging off only clears
  // the press.
  switch (rol) {
    case Rol::Fondo:
      if (mover) modelo_.SobreFondo();
      break;
    case Rol::Categoria:
      if (clic) modelo_.ElegirCategoria(static_cast<Modelo::Categoria>(i));
      break;
    case Rol::Atras:
      if (clic) modelo_.PulsarAtras();
      break;
    case Rol::Menu:
      if (mover) modelo_.SobreEntrada(i);
      if (izquierdo) modelo_.PresionarEntrada(i, !soltar);
      if (clic) modelo_.PulsarEntrada(i);
      break;
    case Rol::Norma:
      if (mover) modelo_.SobreNorma();
      if (izquierdo) modelo_.PresionarNorma(!soltar);
      if (clic) VerCapitulo();
      break;
    case Rol::Cortina:
      if (clic) modelo_.AlternarPanel();
      break;
    // Untagged widgets return without Refrescar, so they cost no redraw.
    case Rol::Ninguno: return;
  }
  // Each handled event ends in a full redraw from the model.
  Refrescar();
}

void frmElegirCalculo::VerCapitulo() {
  // The model decides whether the button may act now; when it says no, nothing is opened.
  if (!modelo_.PulsarNorma()) return;
  const QString ruta = RutaCapituloNorma(CarpetaPrograma(), CapituloNorma);
  if (ExisteArchivo(ruta)) {
    // The chapter opens in the shared PDF window. When the file is missing, a message is shown
    // instead.
    frmPDFs::Mostrar(frmPDFs::Compartida(), ruta);
  } else {
    modNorvik::MostrarMensaje(
        QStringLiteral("No se encuentra ningún documento asociado a este cálculo."), kBotonAceptar,
        QStringLiteral("Archivo no encontrado"), kIconoInformacion);
  }
}

namespace modNorvik {

// Each of these functions does nothing while no chooser exists.
void OcultarSeleccionCalculos() {
  if (frmElegirCalculo* f = frmElegirCalculo::Instancia()) {
    f->Modelo().Plegar();
    f->Refrescar();
  }
}

void MostrarSeleccionCalculos() {
  if (frmElegirCalculo* f = frmElegirCalculo::Instancia()) {
    f->Modelo().Desplegar();
    f->Refrescar();
    // Unfolding also brings the chooser's child window to the front and repaints it.
    TraerAlFrenteVentanaHija(f);
    f->update();
  }
}

void RestaurarMenuCalculos() {
  if (frmElegirCalculo* f = frmElegirCalculo::Instancia()) {
    // Checked first so that pointer moves over other windows redraw the panel only while an entry
    // is actually highlighted.
    if (!f->Modelo().MenuResaltado()) return;
    f->Modelo().RestaurarMenu();
    f->Refrescar();
  }
}

void RestaurarBotonNorma() {
  if (frmElegirCalculo* f = frmElegirCalculo::Instancia()) {
    f->Modelo().RestaurarBotonNorma();
    f->Refrescar();
  }
}

}  // namespace modNorvik
