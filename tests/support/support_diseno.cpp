/*
 * Checks a shown window's layout in the fonts it is drawn with and turns each fault into one
 * readable line. FallosDiseno walks the controls from ControlesVentana and skips any hidden other
 * than by an unshown tab page. It maps every rectangle into window coordinates and asks FalloTexto
 * whether each control's text fits, then checks that the control lies inside its holder and the
 * window. The collected pieces are then compared for overlaps, unreachable clicks, cover by the
 * title or status bar, and the foot buttons' margins. AreaTexto supplies the text rectangle that
 * both the per-control checks and the label comparisons use.
 */
#include "tests/support/support_diseno.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "services/ui/ventanas.h"
#include "shell/texto_entero.h"

namespace {

// A push button keeps this much room around its caption (frame and margin).
constexpr int kMargenBoton = 10;
// A line edit's frame and inner margin, each side.
constexpr int kMargenCaja = 4;
// The clear room a label's text keeps beside a result box and inside a
// frame's border line, so that the two read apart.
constexpr int kAireRecuadro = 4;
// Applied only horizontally: the border check shrinks a bordered holder's inner rectangle by this
// much on the left and the right, never at the top or bottom.
constexpr int kAireBorde = 2;

// Drops each '&' that marks a shortcut and keeps the letter after it, so 'A&brir' gives 'Abrir'
// and '&&' gives one '&'; a trailing '&' with nothing after it is kept. Text is measured without
// the marker because the marker is not drawn.
QString SinMnemonico(const QString& texto) {
  QString salida;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto.at(i) == QLatin1Char('&') && i + 1 < texto.size()) ++i;
    salida += texto.at(i);
  }
  return salida;
}

// The control's name, followed by its index in parentheses when IndiceControl gives 0 or more, as
// in 'lblResultado(2)'.
QString Nombre(const QWidget* w) {
  const int indice = IndiceControl(w);
  return indice >= 0 ? QStringLiteral("%1(%2)").arg(NombreControl(w)).arg(indice)
                     : NombreControl(w);
}

// The name of the control a widget belongs to: its own, or its nearest named holder's.
QString NombreVisible(const QWidget* w) {
  // Climbs from w through its parents and skips names beginning 'qt_'; a null w, or no named
  // ancestor, gives 'nothing'.
  for (; w; w = w->parentWidget())
    if (!NombreControl(w).isEmpty() && !NombreControl(w).startsWith(QLatin1String("qt_")))
      return Nombre(w);
  return QStringLiteral("nothing");
}

// A tab page is a widget whose parent is a QStackedWidget held directly by a QTabWidget; pages of
// a bare QStackedWidget do not count.
bool EsPaginaDePestanas(const QWidget* w) {
  const QWidget* pila = w->parentWidget();
  return pila && qobject_cast<const QStackedWidget*>(pila) &&
         qobject_cast<const QTabWidget*>(pila->parentWidget());
}

// Shown, taking every page of a tabbed panel as shown.
bool Visto(const QWidget* w, const QWidget* ventana) {
  // Walks up to the window but does not test the window itself. A tab page's own hidden flag is
  // ignored, because the stack hides every page but the current one. Any other hidden widget on
  // the way makes w unseen.
  for (const QWidget* x = w; x && x != ventana; x = x->parentWidget()) {
    if (!EsPaginaDePestanas(x) && x->isHidden()) return false;
  }
  return true;
}

// Shifts a rectangle given in w's own coordinates by w's origin in the window.
QRect EnVentana(const QWidget* w, const QWidget* ventana, const QRect& r) {
  return r.translated(w->mapTo(ventana, QPoint(0, 0)));
}

// Builds a line such as "txtCalibre: '1234' needs 40 px, has 36".
QString Fallo(const QWidget* w, const QString& texto, int necesita, int tiene) {
  return QStringLiteral("%1: '%2' needs %3 px, has %4")
      .arg(Nombre(w), texto)
      .arg(necesita)
      .arg(tiene);
}

// The nearest tab page above w, or null when w is not on one; FallosDiseno uses this so that
// pieces on different pages are never compared.
const QWidget* PaginaDe(const QWidget* w, const QWidget* ventana) {
  for (const QWidget* x = w; x && x != ventana; x = x->parentWidget())
    if (EsPaginaDePestanas(x)) return x;
  return nullptr;
}

// Where a holder's controls may lie: inside its border line, when it draws one.
QRect Interior(const QWidget* soporte) {
  // A group box always counts as having a border, and a QFrame counts only when its shape is not
  // NoFrame. The line is taken as one pixel thick, so a 100x50 holder leaves (1,1) 98x48.
  auto* marco = qobject_cast<const QFrame*>(soporte);
  const bool borde =
      qobject_cast<const QGroupBox*>(soporte) || (marco && marco->frameShape() != QFrame::NoFrame);
  return borde ? soporte->rect().adjusted(1, 1, -1, -1) : soporte->rect();
}

// Appends both rectangles to a fault as ' (x,y wxh in x,y wxh)', with the offending rectangle
// first.
QString Geometria(const QRect& r, const QRect& dentro) {
  return QStringLiteral(" (%1,%2 %3x%4 in %5,%6 %7x%8)")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .arg(dentro.x())
      .arg(dentro.y())
      .arg(dentro.width())
      .arg(dentro.height());
}

// A label drawn as a box (a result): its border is a line the text beside it must clear.
bool Enmarcada(const QWidget* w) {
  // A label counts as a box when it has a frame shape or when its style sheet mentions 'border' in
  // any letter case.
  auto* l = qobject_cast<const QLabel*>(w);
  return l && (l->frameShape() != QFrame::NoFrame ||
               l->styleSheet().contains(QLatin1String("border"), Qt::CaseInsensitive));
}

// The text and the box side by side, closer than kAireRecuadro.
bool Pegados(const QRect& texto, const QRect& caja) {
  // True only when the two rectangles do not meet but the text, widened by kAireRecuadro on each
  // side, reaches the box. Text ending at x=100 is flagged against a box starting at 103 or 104,
  // but not against one starting at 105.
  return !texto.intersects(caja) &&
         texto.adjusted(-kAireRecuadro, 0, kAireRecuadro, 0).intersects(caja);
}

// The listed kinds count as inputs; of every other kind, only widgets that inherit a class named
// BotonInfo count.
bool EsEntrada(const QWidget* w) {
  switch (TipoDeControl(w)) {
    case TipoControl::CajaTexto:
    case TipoControl::Combo:
    case TipoControl::Casilla:
    case TipoControl::Opcion:
    case TipoControl::Boton:
    case TipoControl::Lista: return true;
    default: return w->inherits("BotonInfo");
  }
}

}  // namespace

// Labels defer to AreaTextoEtiqueta. Check boxes and option buttons get their size hint's width at
// full height from the left edge, or a null rectangle when they have no caption, which callers
// read as having no text. Every other control counts as text over its whole rectangle.
QRect AreaTexto(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return AreaTextoEtiqueta(l);
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    auto* b = static_cast<const QAbstractButton*>(w);
    if (b->text().isEmpty()) return {};
    return QRect(0, 0, b->sizeHint().width(), b->height());
  }
  return w->rect();
}

// Dispatches on the widget's class and returns the first fault found; null and unhandled kinds
// always give an empty string.
QString FalloTexto(const QWidget* w) {
  if (!w) return QString();
  const QFontMetrics fm(w->font());
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    // Empty labels and labels showing an image are not measured.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return QString();
    const QRect caja = CajaTextoEtiqueta(l);
    const QRect area = AreaTextoEtiqueta(l);
    // Overflow on both sides adds up: a box from 10 to 69 with text drawn from 5 to 74 reports
    // needing 70 px and having 60.
    if (area.left() < caja.left() || area.right() > caja.right()) {
      const int falta =
          std::max(0, caja.left() - area.left()) + std::max(0, area.right() - caja.right());
      return Fallo(w, l->text(), caja.width() + falta, caja.width());
    }
    // Width is checked first, so a label that is both too narrow and too short reports only the
    // width.
    if (area.height() > caja.height())
      return Fallo(w, l->text(), area.height(), caja.height()) + QStringLiteral(" (height)");
    return QString();
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    auto* b = static_cast<const QAbstractButton*>(w);
    if (b->text().isEmpty()) return QString();
    // The size hint, which includes the indicator as well as the caption, is compared with the
    // actual width.
    if (b->sizeHint().width() > b->width())
      return Fallo(w, SinMnemonico(b->text()), b->sizeHint().width(), b->width());
    // Height is tested against one line of the font, not against the size hint.
    if (fm.height() > b->height())
      return Fallo(w, SinMnemonico(b->text()), fm.height(), b->height()) +
             QStringLiteral(" (height)");
    return QString();
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    const QString texto = SinMnemonico(b->text());
    // The caption's advance plus kMargenBoton, so a caption 60 px wide needs 70.
    const int necesita = fm.horizontalAdvance(texto) + kMargenBoton;
    if (!texto.isEmpty() && necesita > b->width()) return Fallo(w, texto, necesita, b->width());
    return QString();
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    // The style is asked where it draws the title, with a one-pixel frame; the title fails when
    // its last pixel falls at or past the box's width, and it needs right()+1 px.
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    const QRect titulo =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (!g->title().isEmpty() && titulo.right() >= g->width())
      return Fallo(w, SinMnemonico(g->title()), titulo.right() + 1, g->width());
    return QString();
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // Every item is measured, not only the current one, because any of them can be chosen; the
    // style turns the text's size into the whole combo's size.
    for (int i = 0; i < c->count(); ++i) {
      const QString texto = c->itemText(i);
      const QSize contenido(fm.horizontalAdvance(texto), fm.height());
      const int necesita =
          c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contenido, c).width();
      if (necesita > c->width()) return Fallo(w, texto, necesita, c->width());
    }
    return QString();
  }
  if (auto* t = qobject_cast<const QTabWidget*>(w)) {
    // The tab bar's preferred width is the room all the tabs need side by side.
    const int necesita = t->tabBar()->sizeHint().width();
    if (necesita > t->width()) return Fallo(w, QStringLiteral("tabs"), necesita, t->width());
    return QString();
  }
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    // Only the current text is measured, plus kMargenCaja on each side.
    const int necesita = fm.horizontalAdvance(e->text()) + 2 * kMargenCaja;
    if (!e->text().isEmpty() && necesita > e->width())
      return Fallo(w, e->text(), necesita, e->width());
    return QString();
  }
  return QString();
}

// Polishes the window first so that style sheets and fonts apply before anything is measured;
// every fault is prefixed with prefijo and a space, and a null window gives no faults.
QStringList FallosDiseno(QWidget* ventana, const QString& prefijo) {
  QStringList fallos;
  if (!ventana) return fallos;
  ventana->ensurePolished();
  auto anotar = [&](const QString& f) { fallos << prefijo + QLatin1Char(' ') + f; };

  // One measured control, with all rectangles in window coordinates; texto equals caja for
  // anything that is not a label with text.
  struct Pieza {
    QWidget* w;
    QRect caja;             // in the window
    QRect texto;            // where its text is drawn, in the window
    const QWidget* pagina;  // the tab page it lies on, if any
  };
  // Two controls on different pages of a panel are never shown together.
  const auto juntos = [](const Pieza& a, const Pieza& b) {
    return !a.pagina || !b.pagina || a.pagina == b.pagina;
  };
  QList<Pieza> entradas;
  QList<Pieza> etiquetas;
  QList<Pieza> recuadros;  // labels drawn as boxes
  // titulo and barra stay null when the window has no title bar or status bar, and that turns
  // their later checks off.
  QRect titulo;
  QRect barra;
  QList<Pieza> todas;

  for (const ControlVentana& c : ControlesVentana(ventana)) {
    QWidget* w = c.Control;
    if (!Visto(w, ventana)) continue;
    const QRect caja = EnVentana(w, ventana, w->rect());
    // A title bar is checked only for its own labels against its own buttons, and it never joins
    // todas, so the title-cover check cannot report the bar itself.
    if (c.Tipo == TipoControl::BarraTitulo) {
      titulo = caja;
      // The title, as the bar lays it out, reads apart from the bar's buttons.
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isHidden() || l->text().isEmpty()) continue;
        if (const QString f = FalloTexto(l); !f.isEmpty())
          anotar(Nombre(w) + QStringLiteral(" ") + f);
        const QRect letras = EnVentana(l, ventana, AreaTexto(l));
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
          const QRect boton = EnVentana(b, ventana, b->rect());
          // A button counts as run into when it starts no more than kAireRecuadro px past the
          // title's last pixel and ends at or after the title's left edge; a title ending at 200
          // hits a button starting at 204 but not one starting at 205.
          if (!b->isHidden() && letras.right() + kAireRecuadro >= boton.left() &&
              letras.left() <= boton.right())
            anotar(Nombre(w) + QStringLiteral(" title '") + l->text() +
                   QStringLiteral("' runs into its button ") + b->objectName() +
                   Geometria(letras, boton));
        }
      }
      continue;
    }
    if (c.Tipo == TipoControl::BarraEstado) {
      // The status bar is not measured as a piece; only its rectangle is kept, for the checks
      // after the loop.
      barra = caja;
      continue;
    }
    // Each control is polished as well, because FalloTexto reads its font.
    w->ensurePolished();
    if (const QString f = FalloTexto(w); !f.isEmpty()) anotar(f);

    // Inside its holder, clear of the holder's border line, and inside the
    // window: a holder cuts what reaches past it.
    QWidget* padre = w->parentWidget();
    // Tab pages and the window are not treated as holders, so a control placed directly on a page
    // is checked only against the window.
    const bool enSoporte = padre && padre != ventana && !EsPaginaDePestanas(padre);
    const QRect interior = enSoporte ? Interior(padre) : QRect();
    // Both sides are in the holder's coordinates, since geometry() is relative to the parent.
    if (enSoporte && !interior.contains(w->geometry()))
      anotar(Nombre(w) + QStringLiteral(" lies outside its holder ") + Nombre(padre) +
             Geometria(w->geometry(), interior));
    if (!ventana->rect().contains(caja))
      anotar(Nombre(w) + QStringLiteral(" lies outside the window") +
             Geometria(caja, ventana->rect()));
    // A null text area, as on a check box without a caption, skips every text check below.
    const QRect texto = AreaTexto(w).isNull() ? QRect() : EnVentana(w, ventana, AreaTexto(w));
    if (!texto.isNull() && enSoporte) {
      const QRect dentro = EnVentana(padre, ventana, interior);
      if (!dentro.contains(texto))
        anotar(Nombre(w) + QStringLiteral(" text runs past its holder ") + Nombre(padre) +
               Geometria(texto, dentro));
      else if (interior != padre->rect() &&
               !dentro.adjusted(kAireBorde, 0, -kAireBorde, 0).contains(texto))
        anotar(Nombre(w) + QStringLiteral(" text touches the border of ") + Nombre(padre) +
               Geometria(texto, dentro));
    }
    if (!texto.isNull() && !ventana->rect().contains(texto))
      anotar(Nombre(w) + QStringLiteral(" text runs past the window") +
             Geometria(texto, ventana->rect()));

    // What a label takes on screen is its text; of any other control, all of it.
    const bool etiqueta = c.Tipo == TipoControl::Etiqueta;
    // The page is stored so that controls on different tab pages are never compared.
    const Pieza p{w, caja, etiqueta && !texto.isNull() ? texto : caja, PaginaDe(w, ventana)};
    todas << p;
    if (EsEntrada(w)) entradas << p;
    if (Enmarcada(w)) recuadros << p;
    if (c.Tipo == TipoControl::Etiqueta && !texto.isNull()) etiquetas << p;
  }

  // Each unordered pair of inputs is compared once.
  for (int i = 0; i < entradas.size(); ++i)
    for (int j = i + 1; j < entradas.size(); ++j)
      if (juntos(entradas[i], entradas[j]) && entradas[i].caja.intersects(entradas[j].caja))
        anotar(Nombre(entradas[i].w) + QStringLiteral(" overlaps ") + Nombre(entradas[j].w));
  // A click anywhere on a control reaches it: tried at the middle of its lower half.
  for (const Pieza& e : entradas) {
    if (!e.w->isVisible()) continue;  // a page of a tabbed panel not shown now
    // The probe point lies three quarters of the way down: a 100x20 box at (10,40) is probed at
    // (59,55).
    const QPoint punto(e.caja.center().x(), e.caja.top() + e.caja.height() * 3 / 4);
    QWidget* tocado = ventana->childAt(punto);
    // A hit on any child of the control still counts as reaching it.
    if (tocado != e.w && !e.w->isAncestorOf(tocado))
      anotar(QStringLiteral("a click on the lower half of ") + Nombre(e.w) +
             QStringLiteral(" reaches ") + NombreVisible(tocado));
  }
  for (int i = 0; i < etiquetas.size(); ++i) {
    // Labels are compared by their drawn text, and inputs by their whole box.
    for (const Pieza& e : entradas)
      if (juntos(etiquetas[i], e) && etiquetas[i].texto.intersects(e.caja))
        anotar(Nombre(etiquetas[i].w) + QStringLiteral(" text runs under ") + Nombre(e.w));
    for (const Pieza& e : recuadros)
      if (e.w != etiquetas[i].w && juntos(etiquetas[i], e) && Pegados(etiquetas[i].texto, e.caja))
        anotar(Nombre(etiquetas[i].w) + QStringLiteral(" text touches ") + Nombre(e.w) +
               Geometria(etiquetas[i].texto, e.caja));
    for (int j = i + 1; j < etiquetas.size(); ++j)
      if (juntos(etiquetas[i], etiquetas[j]) && etiquetas[i].texto.intersects(etiquetas[j].texto))
        anotar(Nombre(etiquetas[i].w) + QStringLiteral(" text overlaps the text of ") +
               Nombre(etiquetas[j].w));
  }
  // Every collected piece is tested against the status bar and the title bar, inputs and labels
  // alike.
  for (const Pieza& p : todas) {
    if (!barra.isNull() && barra.intersects(p.caja))
      anotar(QStringLiteral("the status bar covers ") + Nombre(p.w));
    if (!titulo.isNull() && titulo.intersects(p.caja))
      anotar(QStringLiteral("the title bar covers ") + Nombre(p.w));
  }
  // The row of buttons at the foot sets the window's margins: nothing stands
  // out past them, as a frame wider than the column above it would.
  auto* nuevo = qobject_cast<QWidget*>(BuscarControl(ventana, QStringLiteral("cmdNuevo")));
  auto* cerrar = qobject_cast<QWidget*>(BuscarControl(ventana, QStringLiteral("cmdCerrar")));
  // Runs only when the window has both cmdNuevo and cmdCerrar. The margins run from cmdNuevo's
  // left edge to cmdCerrar's right edge, and each piece's text, or its whole box when it is not a
  // label with text, must lie between them.
  if (nuevo && cerrar) {
    const int izquierda = EnVentana(nuevo, ventana, nuevo->rect()).left();
    const int derecha = EnVentana(cerrar, ventana, cerrar->rect()).right();
    for (const Pieza& p : todas) {
      if (p.texto.left() < izquierda || p.texto.right() > derecha)
        anotar(Nombre(p.w) + QStringLiteral(" stands out past the margins of the buttons") +
               Geometria(p.texto, QRect(QPoint(izquierda, 0), QPoint(derecha, ventana->height()))));
    }
  }
  // The status bar must end on the window's last row, start at x=0 and span the full width.
  if (!barra.isNull() && (barra.bottom() != ventana->rect().bottom() || barra.left() != 0 ||
                          barra.width() != ventana->width()))
    anotar(QStringLiteral("the status bar does not run along the window's foot"));
  return fallos;
}
