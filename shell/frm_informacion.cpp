/*
 * Builds the product information window, of which at most one exists at a time, held in
 * g_instancia. Inicia looks the product up, makes and lists the window when none is open, then
 * Mostrar copies the texts of InformacionDeProducto into the title bar and the label grid. The
 * grid has one equipment row of two labels and four pipe rows of four. "&Ver ficha técnica" hands
 * the shown product to the shared PDF viewer. Since the window is deleted on close, the QPointer
 * then empties and the next Inicia builds a fresh one.
 */
#include "shell/frm_informacion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/core/catalogo.h"
#include "services/core/mensajes.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/documentos.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_pdfs.h"
#include "shell/informacion_producto.h"
#include "shell/ventanas_hijas.h"

namespace {

// A QPointer turns null when the window is destroyed, so Instancia and Inicia never see a deleted
// window.
QPointer<frmInformacion> g_instancia;

// A boxed, centred label of at least 120×20 pixels; auto-fill makes the palette's white Window
// colour paint its background.
QLabel* Casilla(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setMinimumSize(120, 20);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

// A section heading: the widget's default font, made bold.
QLabel* Encabezado(QWidget* padre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

frmInformacion::frmInformacion(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmInformacion"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Mouse tracking lets mouseMoveEvent run with no button held.
  setMouseTracking(true);

  // The title bar places itself over the top of the window.
  marco1_ = new Marco(this);
  marco1_->setObjectName(QStringLiteral("Marco1"));
  marco1_->setCaption(QStringLiteral("FORM 1"));
  auto* raiz = new QVBoxLayout(this);
  // Marco is not in the layout, so the top margin (its height in twips, as pixels, plus 6) keeps
  // the grid clear of the title bar.
  raiz->setContentsMargins(0, TwipsAPixeles(Marco::kAltoTwips) + 6, 0, 8);

  auto* cuerpo = new QGridLayout;
  cuerpo->setContentsMargins(12, 6, 12, 6);
  raiz->addLayout(cuerpo);
  // fila counts grid rows: 0 equipment heading, 1 equipment labels, 2 pipe heading, 3 to 6 the
  // four pipe rows.
  int fila = 0;
  cuerpo->addWidget(Encabezado(this, QStringLiteral("Recomendaciones para su uso en EQUIPOS")),
                    fila++, 0, 1, 4);
  lblEquipoDesde_ = Casilla(this, QStringLiteral("lblEquipoDesde"));
  lblEquipoHasta_ = Casilla(this, QStringLiteral("lblEquipoHasta"));
  cuerpo->addWidget(lblEquipoDesde_, fila, 0);
  cuerpo->addWidget(lblEquipoHasta_, fila++, 1);
  cuerpo->addWidget(Encabezado(this, QStringLiteral("Recomendaciones para su uso en TUBERÍAS")),
                    fila++, 0, 1, 4);
  for (int i = 0; i < 4; ++i) {
    const QString n = QStringLiteral("_%1").arg(i);
    lblTuberiaDesde_[i] = Casilla(this, QStringLiteral("lblTuberiaDesde") + n);
    lblTuberiaHasta_[i] = Casilla(this, QStringLiteral("lblTuberiaHasta") + n);
    lblDiametro1_[i] = Casilla(this, QStringLiteral("lblDiametro1") + n);
    lblDiametro2_[i] = Casilla(this, QStringLiteral("lblDiametro2") + n);
    // "Diámetro <= 323.9 mm" needs more room than a temperature.
    lblDiametro1_[i]->setMinimumWidth(170);
    lblDiametro2_[i]->setMinimumWidth(170);
    // Each pipe label carries its row number, 0 to 3, as the "indice" property.
    for (QLabel* l : {lblTuberiaDesde_[i], lblTuberiaHasta_[i], lblDiametro1_[i], lblDiametro2_[i]})
      l->setProperty("indice", i);
    cuerpo->addWidget(lblTuberiaDesde_[i], fila, 0);
    cuerpo->addWidget(lblTuberiaHasta_[i], fila, 1);
    cuerpo->addWidget(lblDiametro1_[i], fila, 2);
    cuerpo->addWidget(lblDiametro2_[i], fila++, 3);
  }

  auto* botones = new QHBoxLayout;
  botones->setContentsMargins(12, 0, 12, 0);
  cmdVerFicha_ = new QPushButton(QStringLiteral("&Ver ficha técnica"), this);
  cmdVerFicha_->setObjectName(QStringLiteral("cmdVerFicha"));
  cmdCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
  botones->addStretch();
  botones->addWidget(cmdVerFicha_);
  botones->addWidget(cmdCerrar_);
  raiz->addLayout(botones);

  connect(cmdVerFicha_, &QPushButton::clicked, this, &frmInformacion::VerFicha);
  // Closes directly: the window list keeps its item until it is next rebuilt.
  connect(cmdCerrar_, &QPushButton::clicked, this, [this] { VentanaExterior(this)->close(); });
  // The size is fixed at what the layout asks for, so the window cannot be resized.
  setFixedSize(sizeHint());
  FijarOrdenDiseno(this);
}

frmInformacion* frmInformacion::Instancia() {
  return g_instancia;
}

void frmInformacion::Inicia(const QString& pProducto) {
  // The product is looked for before the window is made, so a name that is no
  // product leaves no window (nor a window-list item) behind.
  const Producto* producto = BuscarProducto(pProducto);
  if (!producto) {
    modNorvik::MostrarMensaje(QStringLiteral("El producto indicado no existe."), kBotonAceptar,
                              QStringLiteral("Producto no encontrado"), kIconoInformacion);
    // An open window is closed as well, so it never keeps showing a product other than the one
    // just asked for.
    if (g_instancia) VentanaExterior(g_instancia)->close();
    return;
  }
  if (!g_instancia) {
    // Loading: placed and listed under the title the bar has now, "FORM 1".
    g_instancia = new frmInformacion;
    CargarVentanaHija(g_instancia);
  }
  frmInformacion* v = g_instancia;
  // Kept as given; VerFicha passes it to MostrarFicha, which looks it up again with the same
  // blank- and case-insensitive match.
  v->producto_ = pProducto;
  v->Mostrar(InformacionDeProducto(*producto));
  MostrarVentanaHija(v);
  ActivarVentanaHija(v);
}

void frmInformacion::Mostrar(const ContenidoInformacion& c) {
  // Replaces "FORM 1" with the product's name.
  marco1_->setCaption(c.Titulo);
  lblEquipoDesde_->setText(c.EquipoDesde);
  lblEquipoHasta_->setText(c.EquipoHasta);
  // All four rows are written each time; rows the product has no rule for hold empty texts, which
  // clears what an earlier product left.
  for (int i = 0; i < 4; ++i) {
    lblTuberiaDesde_[i]->setText(c.Filas[i].Desde);
    lblTuberiaHasta_[i]->setText(c.Filas[i].Hasta);
    lblDiametro1_[i]->setText(c.Filas[i].Diametro1);
    lblDiametro2_[i]->setText(c.Filas[i].Diametro2);
  }
}

void frmInformacion::VerFicha() {
  // false asks for the shared viewer; MostrarFicha itself tells the user when the product or its
  // sheet is missing.
  frmPDFs::MostrarFicha(producto_, false);
}

void frmInformacion::mouseMoveEvent(QMouseEvent* e) {
  modNorvik::RestaurarMenuCalculos();
  QWidget::mouseMoveEvent(e);
}
