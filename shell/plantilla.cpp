/*
 * Lays a captured window out as a printable page, in twips. Constructor walks the captured
 * controls in order, turning each visible label, selected option or check box, text box, combo,
 * frame and shape into a text item or rectangle shifted under the page header, while inferior_
 * tracks the lowest bottom so the losses block and the annotations stack beneath. The losses block
 * is added only when optIncluyen(0) was selected. The Area functions work out where text actually
 * lands, and ExtensionPagina uses them to grow the page over anything that spills out.
 */
#include "shell/plantilla.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "services/core/numeros.h"
#include "shell/texto_entero.h"

namespace {

// Where the window's content goes on the page: under the header and the title.
constexpr double kMargenX = 100;
constexpr double kMargenXCuadro = 150;
constexpr double kMargenY = 1500;

// A label on a tabbed panel: its results column sits this far right of the panel.
constexpr double kColumnaResultados = 2040;

// A boxed text too wide for its box shrinks in these steps, down to the
// smallest size one can read (the window's own floor).
constexpr double kPasoPuntos = 0.25;

// The losses block.
constexpr double kLineaPerdidas = 6600;
// Losses text starts 100 right of the block's vertical line at 6600.
constexpr double kTextoPerdidas = 6700;

FuenteInforme FuenteBloque(double puntos, bool negrita = false, bool cursiva = false,
                           bool subrayado = false) {
  FuenteInforme f;
  f.Puntos = puntos;
  f.Negrita = negrita;
  f.Cursiva = cursiva;
  f.Subrayado = subrayado;
  return f;
}

// A number as text, with the system's decimal separator.
QString Numero(double valor) {
  return std::isfinite(valor) ? EscribirNumeroRegional(valor) : QStringLiteral(" -- ");
}

// Only these classes print; the rest, tabbed panels among them, serve only as containers whose
// offsets add up.
bool TieneTamanoPropio(ClaseControl c) {
  switch (c) {
    case ClaseControl::Etiqueta:
    case ClaseControl::Opcion:
    case ClaseControl::Casilla:
    case ClaseControl::CajaTexto:
    case ClaseControl::Combo:
    case ClaseControl::Cuadro:
    case ClaseControl::Forma: return true;
    default: return false;
  }
}

// Builds one page: pagina_, inferior_ and the flags accumulate, so each instance serves a single
// Construir; it keeps references to the capture and the measurer, which must outlive it.
class Constructor {
 public:
  Constructor(const CapturaVentana& ventana, const MedidorTexto& medir)
      : v_(ventana), medir_(medir) {}

  PaginaInforme Construir(const QString& titulo, const QString& anotaciones,
                          const PerdidasInforme& perdidas) {
    pagina_.Titulo.Texto = titulo;

    // Two captured selections change what prints: optHi(1) hides txtHi and lblHi, optSituacion(0)
    // prints txtVelocidad as 0.
    const ControlCapturado* hi = v_.Buscar(QStringLiteral("optHi"), 1);
    const ControlCapturado* interior = v_.Buscar(QStringLiteral("optSituacion"), 0);
    ocultarHi_ = hi && hi->Seleccionado;
    velocidadCero_ = interior && interior->Seleccionado;

    // Copying in capture order may set perdidas_, which is why the losses block is decided only
    // after every control.
    for (int i = 0; i < v_.Controles.size(); ++i) Copiar(i);

    // Annotations start 300 under this bottom, the same height the losses block starts at, so with
    // a losses block the annotations at x 300 and the losses at x 6700 sit side by side.
    const double inferiorAntes = inferior_;
    if (perdidas_) AgregarPerdidas(perdidas);

    // Only spaces count as blank: annotations of empty lines still print.
    QString recortado = anotaciones;
    while (recortado.startsWith(QLatin1Char(' '))) recortado.remove(0, 1);
    while (recortado.endsWith(QLatin1Char(' '))) recortado.chop(1);
    if (!recortado.isEmpty()) AgregarAnotaciones(anotaciones, inferiorAntes + 300);

    if (inferior_ + 300 > pagina_.Alto) pagina_.Alto = inferior_ + 300;
    // A window wider than the page, or a caption longer than its label,
    // widens the page: the printout is scaled to the paper as a whole.
    const QRectF ocupado = ExtensionPagina(pagina_, medir_);
    // Widening and lengthening use the drawn extent, text spilling past its box included, not just
    // the boxes.
    if (ocupado.right() + kMargenX > pagina_.Ancho) pagina_.Ancho = ocupado.right() + kMargenX;
    if (ocupado.bottom() > pagina_.Alto) pagina_.Alto = ocupado.bottom() + 300;
    return pagina_;
  }

 private:
  // A control is copied only when the user can see it: neither it nor any of
  // its containers is hidden.
  bool SeVe(int i) const {
    // The walk stops at a negative or out-of-range container, the top level, and after size()+1
    // steps so a cycle of container links cannot loop forever.
    for (int n = 0; i >= 0 && i < v_.Controles.size() && n <= v_.Controles.size(); ++n) {
      const ControlCapturado& c = v_.Controles[i];
      if (!c.Visible) return false;
      i = c.Contenedor;
    }
    return true;
  }

  // The window position of a container's top left corner.
  QPointF Origen(int contenedor) const {
    // Adds the offsets of the container and each of its own containers: a box at (120, 240) in a
    // frame at (300, 600) on the window gets (420, 840), printed at (520, 2340).
    QPointF p;
    for (int n = 0; contenedor >= 0 && contenedor < v_.Controles.size() && n <= v_.Controles.size();
         ++n) {
      const ControlCapturado& c = v_.Controles[contenedor];
      p += QPointF(c.Left, c.Top);
      contenedor = c.Contenedor;
    }
    return p;
  }

  // Only a direct container counts, and only when it is a tabbed panel.
  const ControlCapturado* Panel(const ControlCapturado& c) const {
    if (c.Contenedor < 0 || c.Contenedor >= v_.Controles.size()) return nullptr;
    const ControlCapturado& p = v_.Controles[c.Contenedor];
    return p.Clase == ClaseControl::Pestanas ? &p : nullptr;
  }

  // Tabbed panels tell their tabs apart by the last digit of the name: 4 and
  // above lie on the second tab.
  static int NumeroPestana(const QString& nombre) {
    // "txtX5" gives 5 and so lies on the second tab.
    return modFunciones::ValorEntero(nombre.right(1), 0);
  }

  // Origen keeps the control's full name so PaginaInforme::Buscar can find the item later.
  ElementoTexto Nuevo(const ControlCapturado& c) const {
    ElementoTexto e;
    e.Origen = c.NombreCompleto();
    e.Width = c.Width;
    e.Height = c.Height;
    return e;
  }

  void Colocar(const ElementoTexto& e) {
    pagina_.Textos << e;
    // Every item placed here pushes inferior_ down to its bottom, hidden ones too.
    inferior_ = std::max(inferior_, e.Bottom());
  }

  // A text item that sizes itself to its text.
  ElementoTexto Ajustado(const QString& texto, const FuenteInforme& fuente, double left,
                         double top) const {
    ElementoTexto e;
    e.Texto = texto;
    e.Fuente = fuente;
    e.Left = left;
    e.Top = top;
    const QSizeF tamano = medir_ ? medir_(texto, fuente) : QSizeF();
    e.Width = tamano.width();
    e.Height = tamano.height();
    return e;
  }

  void Copiar(int i) {
    const ControlCapturado& c = v_.Controles[i];
    if (!TieneTamanoPropio(c.Clase) || !SeVe(i)) return;
    const QPointF origen = Origen(c.Contenedor) + QPointF(c.Left, c.Top);

    ElementoTexto e = Nuevo(c);
    switch (c.Clase) {
      case ClaseControl::Etiqueta: CopiarEtiqueta(c); return;
      case ClaseControl::Opcion:
      case ClaseControl::Casilla:
        // An unselected option or check box prints nothing; a selected one prints its caption.
        if (!c.Seleccionado) return;
        e.Texto = c.Texto;
        CopiarFuente(c, e);
        e.Alineacion = c.Alineacion;
        e.Left = origen.x() + kMargenX;
        e.Top = origen.y() + kMargenY;
        // Selecting optIncluyen(0) asks for the losses block.
        if (c.Clase == ClaseControl::Opcion && c.Nombre == QLatin1String("optIncluyen") &&
            c.Indice == 0) {
          perdidas_ = true;
        }
        break;
      case ClaseControl::CajaTexto:
      case ClaseControl::Combo: {
        if (c.Clase == ClaseControl::CajaTexto) {
          // What the window keeps out of sight the page does not state either.
          e.Texto = (c.TextoOculto ? QString() : c.Texto) + QLatin1Char(' ');
          // The trailing space keeps right-aligned figures off the border; a combo gets a leading
          // space instead.
          e.Alineacion = AlineacionTexto::Derecha;
          if (c.Nombre == QLatin1String("txtVelocidad") && velocidadCero_) {
            e.Texto = QStringLiteral("0");
          }
        } else {
          e.Texto = QLatin1Char(' ') + c.Texto;
        }
        e.Borde = true;
        e.Left = origen.x() + kMargenX;
        e.Top = origen.y() + kMargenY;
        const ControlCapturado* panel = Panel(c);
        // On a tabbed panel, boxes of the second tab (digit 4 or more) move down by the panel's
        // height, so the tabs print one above the other.
        if (panel && NumeroPestana(c.Nombre) > 3) e.Top += panel->Height;
        break;
      }
      case ClaseControl::Cuadro:
        // Two spaces inset the frame caption; the Cuadro flag makes it print across the frame's
        // top line, as CajaCuadro computes.
        e.Texto = QStringLiteral("  ") + c.Texto;
        CopiarFuente(c, e);
        e.Borde = true;
        e.Relieve = false;
        e.Cuadro = true;
        e.Left = origen.x() + kMargenXCuadro;
        e.Top = origen.y() + kMargenY;
        break;
      case ClaseControl::Forma: {
        // Shapes become rectangles with the same offsets and push inferior_ down themselves, as
        // they bypass Colocar.
        RectanguloInforme r;
        r.EstiloBorde = c.EstiloBorde;
        r.ColorBorde = c.ColorBorde;
        r.Left = origen.x() + kMargenX;
        r.Top = origen.y() + kMargenY;
        r.Width = c.Width;
        r.Height = c.Height;
        r.Origen = c.NombreCompleto();
        pagina_.Rectangulos << r;
        inferior_ = std::max(inferior_, r.Top + r.Height);
        return;
      }
      default: return;
    }
    // Hidden but still placed: it counts in inferior_, though ExtensionPagina skips it.
    if (ocultarHi_ && c.Nombre == QLatin1String("txtHi")) e.Visible = false;
    Encajar(e);
    Colocar(e);
  }

  // A boxed text wider than its box prints in a smaller size, whole and
  // inside the box, as the window shows a figure that would not fit. What
  // not even the smallest size one can read holds (a box typed full of
  // digits) prints in that size, cut short and marked so with "…".
  void Encajar(ElementoTexto& e) const {
    if (!e.Borde || e.Texto.isEmpty() || !medir_) return;
    // Room inside the border: the width less the margin on both sides.
    const double hueco = e.Width - 2 * kMargenTextoBorde;
    const double ancho = medir_(e.Texto, e.Fuente).width();
    if (hueco <= 0 || ancho <= hueco) return;
    // A font already under kPuntosLegibles is never enlarged: the floor is the smaller of the two.
    const double suelo = std::min(kPuntosLegibles, e.Fuente.Puntos);
    FuenteInforme f = e.Fuente;
    // First guess by proportion, rounded down to a quarter point: 10 pt, room 800, text 1000 gives
    // 8.0; the loop then takes off 0.25 at a time while the text is still too wide.
    f.Puntos = std::floor(e.Fuente.Puntos * hueco / ancho / kPasoPuntos) * kPasoPuntos;
    while (f.Puntos > suelo && medir_(e.Texto, f).width() > hueco) f.Puntos -= kPasoPuntos;
    e.Fuente.Puntos = std::max(suelo, f.Puntos);
    // Still too wide at the floor: each pass drops the last two characters and appends "…", one
    // fewer in all, so "123456" becomes "1234…", then "123…", down to one character.
    while (e.Texto.size() > 1 && medir_(e.Texto, e.Fuente).width() > hueco)
      e.Texto = e.Texto.left(e.Texto.size() - 2) + QChar(0x2026);
  }

  static void CopiarFuente(const ControlCapturado& c, ElementoTexto& e) {
    e.Fuente.Nombre = c.Fuente.Nombre;
    e.Fuente.Puntos = c.Fuente.Puntos;
    e.Fuente.Negrita = c.Fuente.Negrita;
    e.Fuente.Cursiva = c.Fuente.Cursiva;
  }

  void CopiarEtiqueta(const ControlCapturado& c) {
    ElementoTexto e = Nuevo(c);
    e.Texto = c.Texto;
    CopiarFuente(c, e);
    e.Alineacion = c.Alineacion;
    e.Borde = c.Borde;
    e.Relieve = c.Relieve;
    e.Opaco = c.Opaco;
    e.Fondo = c.Fondo;
    if (ocultarHi_ && c.Nombre == QLatin1String("lblHi")) e.Visible = false;

    const ControlCapturado* panel = Panel(c);
    // A label off a tabbed panel is placed like any other control.
    if (!panel) {
      const QPointF origen = Origen(c.Contenedor) + QPointF(c.Left, c.Top);
      e.Left = origen.x() + kMargenX;
      e.Top = origen.y() + kMargenY;
      Encajar(e);
      Colocar(e);
      return;
    }

    const int pestana = NumeroPestana(c.Nombre);
    const bool segunda = pestana > 3;
    // Labels of a disabled second tab do not print.
    if (segunda && !panel->SegundaPestanaHabilitada) return;
    const QPointF esquina = Origen(c.Contenedor);
    // On a tabbed panel the label's own Left is ignored: it starts at the panel's edge, and lblRes
    // labels sit in the results column 2040 further right.
    e.Left = esquina.x() + kMargenX;
    if (c.Nombre.startsWith(QLatin1String("lblRes"))) e.Left += kColumnaResultados;
    e.Top = esquina.y() + c.Top + kMargenY;
    if (segunda) e.Top += panel->Height;
    Encajar(e);
    Colocar(e);

    // The first results label of each tab (digit 1 or 4), matched here regardless of case, also
    // gets a bold heading from the tab title plus ':', 250 above it at the panel's edge without
    // kMargenX.
    if (c.Nombre.startsWith(QLatin1String("lblres"), Qt::CaseInsensitive) &&
        (pestana == 1 || pestana == 4)) {
      FuenteInforme fuente;
      fuente.Nombre = e.Fuente.Nombre;
      fuente.Puntos = e.Fuente.Puntos;
      fuente.Negrita = true;
      ElementoTexto titulo =
          Ajustado(panel->TitulosPestanas.value(segunda ? 1 : 0) + QLatin1Char(':'), fuente,
                   esquina.x(), e.Top - 250);
      Colocar(titulo);
    }
  }

  void AgregarPerdidas(const PerdidasInforme& p) {
    // The block starts 300 under everything copied; the heading sits 100 lower and each row dy
    // below the start.
    const double t = inferior_ + 300;
    Colocar(Ajustado(QStringLiteral("PÉRDIDAS POR ACCESORIOS Y MONTAJE"),
                     FuenteBloque(9, true, true), kTextoPerdidas, t + 100));

    struct Renglon {
      QString texto;
      double dy;
      bool subrayado;
    };
    QList<Renglon> renglones;
    double puntos = 9;
    // A wall engine's single row uses FuenteInforme's default size instead of 9. A Tipo outside 1
    // to 3, as with no engine, gives no rows: the heading alone, and a rule from t to t + 100.
    if (p.Pared) {
      renglones = {
          {QStringLiteral("Porcentaje de pérdidas supuesto: ") + Numero(p.z) + QLatin1Char('%'),
           400, false}};
      puntos = FuenteInforme().Puntos;
    } else if (p.Tipo == 1) {
      renglones = {
          {QStringLiteral("Porcentaje de pérdidas supuesto: ") + Numero(p.z) + QLatin1Char('%'),
           400, false}};
    } else if (p.Tipo == 2) {
      renglones = {
          {QStringLiteral("Longitud equivalente por pérdidas: ") + Numero(p.Leq) +
               QStringLiteral(" m"),
           400, false},
          {QStringLiteral("Longitud de la tubería: ") + Numero(p.Longitud) + QStringLiteral(" m"),
           700, false}};
    } else if (p.Tipo == 3) {
      const QString bridasNA = QStringLiteral("Número de bridas no aisladas: ");
      const QString bridasA = QStringLiteral("Número de bridas aisladas con cajas: ");
      renglones = {
          {QStringLiteral("Número de válvulas no aisladas: ") + Numero(p.W1), 400, true},
          {bridasNA + Numero(p.B1W1), 700, false},
          {bridasA + Numero(p.B2W1), 900, false},
          {QStringLiteral("Número de válvulas aisladas en 2/3: ") + Numero(p.W2), 1300, true},
          {bridasNA + Numero(p.B1W2), 1600, false},
          {bridasA + Numero(p.B2W2), 1800, false},
          {QStringLiteral("Número de válvulas aisladas en 3/4: ") + Numero(p.W3), 2200, true},
          {bridasNA + Numero(p.B1W3), 2500, false},
          {bridasA + Numero(p.B2W3), 2700, false},
          {QStringLiteral("Longitud de la tubería: ") + Numero(p.Longitud) + QStringLiteral(" m"),
           3100, false}};
    }

    double fondo = t;
    for (const Renglon& r : renglones) {
      const ElementoTexto e = Ajustado(r.texto, FuenteBloque(puntos, false, false, r.subrayado),
                                       kTextoPerdidas, t + r.dy);
      Colocar(e);
      // Rows come in rising dy, so the last one sets the bottom.
      fondo = e.Bottom();
    }
    // A vertical rule at x 6600 spans the block down to 100 past its last row.
    pagina_.Linea1 = {true, kLineaPerdidas, t, kLineaPerdidas, fondo + 100};
    inferior_ = fondo;
    // The page height is set, not raised; Construir grows it again at the end.
    pagina_.Alto = fondo + 300;
  }

  // Both items skip Colocar, so inferior_ is set explicitly: the bottom before the annotations,
  // plus 2100, plus the wrapped body's height.
  void AgregarAnotaciones(const QString& anotaciones, double a) {
    const double despues = inferior_;
    pagina_.Textos << Ajustado(QStringLiteral("ANOTACIONES"), FuenteBloque(9, true, true), 300, a);
    const ElementoTexto texto =
        Ajustado(PartirAnotaciones(anotaciones), FuenteBloque(9), 300, a + 300);
    pagina_.Textos << texto;
    inferior_ = despues + 2100 + texto.Height;
  }

  const CapturaVentana& v_;
  const MedidorTexto& medir_;
  PaginaInforme pagina_;
  double inferior_ = 0;
  bool perdidas_ = false;
  bool ocultarHi_ = false;
  bool velocidadCero_ = false;
};

}  // namespace

QSizeF MedirTexto(const QString& texto, const FuenteInforme& fuente) {
  // A pixel of this font is one twip, so the metrics come out in twips.
  QFont f(fuente.Nombre);
  // 9 pt becomes 180 pixels; sizes that would round to 0 are kept at 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(fuente.Puntos * 20))));
  f.setBold(fuente.Negrita);
  f.setItalic(fuente.Cursiva);
  f.setUnderline(fuente.Subrayado);
  const QFontMetricsF fm(f);
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  double ancho = 0;
  for (const QString& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
  // Width of the widest line, height of one line times the line count.
  return QSizeF(ancho, fm.height() * lineas.size());
}

PaginaInforme::PaginaInforme() {
  Titulo.Fuente = FuenteBloque(11.25, true);
  Titulo.Left = 30;
  Titulo.Top = 1350;
  Titulo.Width = 11370;
  Titulo.Height = 630;
}

// First item made from that control's full name, or null.
const ElementoTexto* PaginaInforme::Buscar(const QString& origen) const {
  for (const ElementoTexto& e : Textos) {
    if (e.Origen == origen) return &e;
  }
  return nullptr;
}

const ElementoTexto* PaginaInforme::BuscarTexto(const QString& texto) const {
  for (const ElementoTexto& e : Textos) {
    if (e.Texto == texto) return &e;
  }
  return nullptr;
}

QString ControlCapturado::NombreCompleto() const {
  // Indexed controls read "Nombre(Indice)", such as "txtValvulas(2)"; a negative index gives the
  // plain name.
  return Indice >= 0 ? QStringLiteral("%1(%2)").arg(Nombre).arg(Indice) : Nombre;
}

const ControlCapturado* CapturaVentana::Buscar(const QString& nombre, int indice) const {
  for (const ControlCapturado& c : Controles) {
    // A negative indice matches any index; the first in capture order wins.
    if (c.Nombre == nombre && (indice < 0 || c.Indice == indice)) return &c;
  }
  return nullptr;
}

PerdidasInforme PerdidasDeMotor(const MotorCalculo& motor) {
  PerdidasInforme p;
  if (auto* const* tub = std::get_if<CalculosTuberias*>(&motor); tub && *tub) {
    const CalculosTuberias& c = **tub;
    p.Tipo = c.Tipo;
    p.z = c.z;
    p.Leq = c.Leq;
    p.Longitud = c.Longitud;
    p.W1 = c.W1;
    p.W2 = c.W2;
    p.W3 = c.W3;
    p.B1W1 = c.B1W1;
    p.B2W1 = c.B2W1;
    p.B1W2 = c.B1W2;
    p.B2W2 = c.B2W2;
    p.B1W3 = c.B1W3;
    p.B2W3 = c.B2W3;
  } else if (auto* const* eq = std::get_if<CalculosEquipos*>(&motor); eq && *eq) {
    // A wall engine gives only Tipo and z, with Pared set so the block prints its single row.
    p.Pared = true;
    p.Tipo = (*eq)->Tipo;
    p.z = (*eq)->z;
  } else {
    p.Tipo = -1;  // no engine: the block, if asked for, holds its heading alone
  }
  return p;
}

// Wraps text into lines of at most ancho characters, breaking after the last space of the current
// line when there is one and mid-word otherwise; \r\n, \r and \n each become one \n.
QString PartirAnotaciones(const QString& texto, int ancho) {
  QString salida;
  salida.reserve(texto.size() + texto.size() / std::max(1, ancho) + 1);
  qsizetype inicio = 0;  // where the current line starts in salida
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) {
        ++i;
      }
      salida += QLatin1Char('\n');
      inicio = salida.size();
      continue;
    }
    // With ancho 10 and "hola mundo feliz", the line holds ten characters before the second space,
    // so a break goes in after "hola ", leaving "mundo" to go on: "hola \nmundo feliz".
    if (salida.size() - inicio >= ancho) {
      const qsizetype blanco = salida.lastIndexOf(QLatin1Char(' '));
      if (blanco >= inicio) {
        salida.insert(blanco + 1, QLatin1Char('\n'));
        // The new line starts just past the inserted newline.
        inicio = blanco + 2;
      } else {
        salida += QLatin1Char('\n');
        inicio = salida.size();
      }
    }
    salida += c;
  }
  return salida;
}

QRectF AreaTituloCuadro(const ElementoTexto& e, const MedidorTexto& medir) {
  const QSizeF texto = medir ? medir(e.Texto, e.Fuente) : QSizeF();
  return QRectF(QPointF(e.Left + kMargenTextoBorde, e.Top), texto);
}

QRectF CajaCuadro(const ElementoTexto& e, const MedidorTexto& medir) {
  // The border starts half the caption's height down, so the caption straddles the top line; a
  // blank caption leaves the full box.
  const double arriba = e.Texto.trimmed().isEmpty() ? 0 : AreaTituloCuadro(e, medir).height() / 2;
  return QRectF(e.Left, e.Top + arriba, e.Width, e.Height - arriba);
}

QRectF AreaLetras(const ElementoTexto& e, const MedidorTexto& medir) {
  if (e.Cuadro) return AreaTituloCuadro(e, medir);
  const QSizeF texto = medir ? medir(e.Texto, e.Fuente) : QSizeF();
  // The margin applies only to bordered text; horizontally the alignment picks the left edge, and
  // centring ignores the margin.
  const double margen = e.Borde ? kMargenTextoBorde : 0;
  double izquierda = e.Left + margen;
  if (e.Alineacion == AlineacionTexto::Derecha)
    izquierda = e.Left + e.Width - margen - texto.width();
  else if (e.Alineacion == AlineacionTexto::Centro)
    izquierda = e.Left + (e.Width - texto.width()) / 2;
  // Text taller than its box keeps to the top, as a caption does.
  const double arriba =
      e.Borde ? e.Top + std::max(margen, (e.Height - texto.height()) / 2) : e.Top;
  // Bordered text is centred vertically but kept at least the margin from the top: a box 300 high
  // with text 180 high gives Top + max(margin, 60).
  return QRectF(QPointF(izquierda, arriba), texto);
}

// The box united with where the letters land, so text spilling out counts.
QRectF AreaDibujada(const ElementoTexto& e, const MedidorTexto& medir) {
  const QRectF caja(e.Left, e.Top, e.Width, e.Height);
  if (e.Texto.isEmpty() || !medir) return caja;
  return caja.united(AreaLetras(e, medir));
}

QRectF ExtensionPagina(const PaginaInforme& pagina, const MedidorTexto& medir) {
  // The title always counts; hidden texts do not.
  QRectF area = AreaDibujada(pagina.Titulo, medir);
  for (const ElementoTexto& e : pagina.Textos)
    if (e.Visible) area = area.united(AreaDibujada(e, medir));
  for (const RectanguloInforme& r : pagina.Rectangulos)
    area = area.united(QRectF(r.Left, r.Top, r.Width, r.Height));
  if (pagina.Linea1.Visible)
    area = area.united(QRectF(QPointF(pagina.Linea1.X1, pagina.Linea1.Y1),
                              QPointF(pagina.Linea1.X2, pagina.Linea1.Y2))
                           .normalized());
  return area;
}

PaginaInforme ConstruirPagina(const CapturaVentana& ventana, const QString& titulo,
                              const QString& anotaciones, const PerdidasInforme& perdidas,
                              const MedidorTexto& medir) {
  return Constructor(ventana, medir).Construir(titulo, anotaciones, perdidas);
}
