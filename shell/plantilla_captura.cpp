/*
 * Turns a live window into a CapturaVentana by walking the controls the window kit reports, in
 * that order. Each control gets its class, name, index, position and size in twips measured from
 * its container, its visibility, its caption without mnemonics, its font and the state its kind
 * carries (label border and background, option or tick, hidden box text, tab titles, rectangle
 * line). A container is stored as a position in the snapshot, looked up in a table filled as
 * controls are appended, so a container must come before the controls it holds or they are
 * recorded as lying on the window.
 */
#include "shell/plantilla_captura.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

#include "services/ui/ventanas.h"

namespace {

// Pictures and every other unlisted kind fall to Otro; CapturarVentana then turns a picture that
// is not a label into Contenedor.
ClaseControl Clase(TipoControl t) {
  switch (t) {
    case TipoControl::Etiqueta: return ClaseControl::Etiqueta;
    case TipoControl::Opcion: return ClaseControl::Opcion;
    case TipoControl::Casilla: return ClaseControl::Casilla;
    case TipoControl::CajaTexto: return ClaseControl::CajaTexto;
    case TipoControl::Combo: return ClaseControl::Combo;
    case TipoControl::Cuadro: return ClaseControl::Cuadro;
    case TipoControl::Rectangulo: return ClaseControl::Forma;
    case TipoControl::Pestanas: return ClaseControl::Pestanas;
    default: return ClaseControl::Otro;
  }
}

// A caption as the user reads it: the mnemonic marks of buttons, frames and
// tabs are not part of it.
QString SinMnemonico(const QString& texto) {
  QString salida;
  salida.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    // An '&' is dropped and the character after it kept, so "&Datos" gives "Datos" and "&&" gives
    // one '&'; a trailing '&' stays.
    if (texto.at(i) == QLatin1Char('&') && i + 1 < texto.size()) ++i;
    salida += texto.at(i);
  }
  return salida;
}

AlineacionTexto Alineacion(Qt::Alignment a) {
  // Right wins when both right and centre are set; any other alignment, justify included, reads as
  // left.
  if (a & Qt::AlignRight) return AlineacionTexto::Derecha;
  if (a & Qt::AlignHCenter) return AlineacionTexto::Centro;
  return AlineacionTexto::Izquierda;
}

// The pages of a tabbed panel are shown one at a time; whether a control on
// one is seen is the panel's tab rule, not the page's hidden state.
bool EsPaginaDePestanas(const QWidget* w) {
  // True for the stacked widget directly inside a QTabWidget and for each page directly inside
  // that stack, the widgets the tab widget hides and shows as tabs change.
  const QWidget* padre = w->parentWidget();
  return qobject_cast<const QStackedWidget*>(w) ? qobject_cast<const QTabWidget*>(padre) != nullptr
         : padre && qobject_cast<const QStackedWidget*>(padre)
             ? qobject_cast<const QTabWidget*>(padre->parentWidget()) != nullptr
             : false;
}

// Hidden by itself or by a holder between it and its container.
bool Visible(const QWidget* w, const QWidget* hasta) {
  // The container itself is not checked; if the chain never reaches hasta, the walk goes on to the
  // top-level widget.
  for (const QWidget* x = w; x && x != hasta; x = x->parentWidget()) {
    if (!EsPaginaDePestanas(x) && x->isHidden()) return false;
  }
  return true;
}

// A label's border and background may come from its frame or from its own
// style sheet (which colours its palette and asks for a styled background).
struct Marca {
  bool Borde = false;
  bool Relieve = false;
};
Marca BordeEtiqueta(const QLabel* l) {
  // A frame shape decides first, and any shadow other than plain counts as relief.
  if (l->frameShape() != QFrame::NoFrame) return {true, l->frameShadow() != QFrame::Plain};
  // Otherwise a border or border-style declaration naming a line style gives a border; inset,
  // outset, groove and ridge count as relief, the flat styles as a plain line, and "border: none"
  // gives none.
  static const QRegularExpression borde(
      QStringLiteral(
          R"(border(-style)?\s*:[^;}]*\b(solid|double|dashed|dotted|inset|outset|groove|ridge)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = borde.match(l->styleSheet());
  if (!m.hasMatch()) return {};
  const QString estilo = m.captured(2).toLower();
  return {true, estilo == QLatin1String("inset") || estilo == QLatin1String("outset") ||
                    estilo == QLatin1String("groove") || estilo == QLatin1String("ridge")};
}

bool FondoPropio(const QLabel* l) {
  if (l->autoFillBackground()) return true;
  // A styled background is opaque only when its colour has some alpha and differs from the
  // parent's, so a label showing the window's own colour prints transparent.
  if (!l->testAttribute(Qt::WA_StyledBackground)) return false;
  const QColor mio = l->palette().color(l->backgroundRole());
  const QWidget* padre = l->parentWidget();
  return mio.alpha() > 0 && (!padre || mio != padre->palette().color(padre->backgroundRole()));
}

FuenteInforme Fuente(const QWidget* w) {
  const QFont f = w->font();
  FuenteInforme fuente;
  fuente.Nombre = f.family();
  // A font set in pixels reports a point size of -1; QFontInfo then gives the size it resolved to.
  fuente.Puntos = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
  fuente.Negrita = f.bold();
  fuente.Cursiva = f.italic();
  fuente.Subrayado = f.underline();
  return fuente;
}

}  // namespace

CapturaVentana CapturarVentana(QWidget* ventana) {
  CapturaVentana captura;
  if (!ventana) return captura;
  // Polishing applies style sheets and activating the layout settles geometry, so the sizes,
  // positions and fonts read below are the final ones even before the window is shown.
  ventana->ensurePolished();
  if (QLayout* capa = ventana->layout()) capa->activate();

  QHash<const QWidget*, int> posiciones;
  for (const ControlVentana& c : ControlesVentana(ventana)) {
    QWidget* w = c.Control;
    ControlCapturado k;
    k.Clase = Clase(c.Tipo);
    if (c.Tipo == TipoControl::Imagen && qobject_cast<QLabel*>(w) == nullptr) {
      k.Clase = ClaseControl::Contenedor;
    }
    k.Nombre = c.Nombre;
    k.Indice = c.Indice;
    // A container not recorded yet yields -1, the window.
    k.Contenedor = c.Contenedor ? posiciones.value(c.Contenedor, -1) : -1;

    QWidget* referencia = c.Contenedor ? c.Contenedor : ventana;
    // mapTo measures across any layout holders between the control and its container.
    const QPoint p = w->mapTo(referencia, QPoint(0, 0));
    k.Left = PixelesATwips(p.x());
    k.Top = PixelesATwips(p.y());
    k.Width = PixelesATwips(w->width());
    k.Height = PixelesATwips(w->height());
    k.Visible = Visible(w, referencia);

    k.Texto = TextoControl(w);
    if (c.Tipo == TipoControl::Opcion || c.Tipo == TipoControl::Casilla ||
        c.Tipo == TipoControl::Cuadro) {
      k.Texto = SinMnemonico(k.Texto);
    }
    k.Fuente = Fuente(w);
    // A label's own alignment replaces this below.
    if (w->layoutDirection() == Qt::RightToLeft) k.Alineacion = AlineacionTexto::Derecha;

    if (auto* l = qobject_cast<QLabel*>(w)) {
      k.Alineacion = Alineacion(l->alignment());
      const Marca marca = BordeEtiqueta(l);
      k.Borde = marca.Borde;
      k.Relieve = marca.Relieve;
      k.Opaco = FondoPropio(l);
      k.Fondo = l->palette().color(l->backgroundRole());
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      k.Seleccionado = r->isChecked();
    } else if (k.Clase == ClaseControl::CajaTexto) {
      const QPalette paleta = w->palette();
      // Text drawn in the base colour is the window hiding a value inside the box.
      k.TextoOculto = paleta.color(QPalette::Text) == paleta.color(QPalette::Base);
    } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
      k.Seleccionado = x->checkState() == Qt::Checked;
    } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
      k.SegundaPestanaHabilitada = t->count() > 1 && t->isTabEnabled(1);
      for (int i = 0; i < t->count(); ++i) k.TitulosPestanas << SinMnemonico(t->tabText(i));
    } else if (k.Clase == ClaseControl::Forma) {
      auto* f = static_cast<QFrame*>(w);
      // The line is solid when the frame has a shape and absent otherwise; its colour is the
      // palette's WindowText.
      k.EstiloBorde = f->frameShape() == QFrame::NoFrame ? 0 : 1;
      k.ColorBorde = f->palette().color(QPalette::WindowText);
    }

    // Taken before the append, so the value is this control's own position for its children to
    // find.
    posiciones.insert(w, static_cast<int>(captura.Controles.size()));
    captura.Controles << k;
  }
  return captura;
}
