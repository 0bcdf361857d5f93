#pragma once
// The printed report of a calculation as a page model: the text items,
// rectangles and the line that the printout shows, built from a snapshot of
// the calculation window's controls. Nothing here touches a widget, so the
// rules are tested on hand-made snapshots; the snapshot is taken by
// CapturarVentana (plantilla_captura.h) and the page drawn by DibujarPagina
// (plantilla_dibujo.h).
//
// Every position and size is in twips (1440 to the inch). A control's own
// position is measured from its container (the window, a frame or a tabbed
// panel); a page position from the page's top left corner.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

#include "services/ui/servicios_ventana.h"

// The values a window's labels use.
enum class AlineacionTexto { Izquierda = 0, Derecha = 1, Centro = 2 };

struct FuenteInforme {
  QString Nombre = QStringLiteral("Tahoma");
  double Puntos = 9.75;
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
};

// The size, in twips, of a text item that sizes itself to its text. Every
// measure of the page goes through one such function, so tests can give one
// that does not depend on the fonts installed.
using MedidorTexto = std::function<QSizeF(const QString& texto, const FuenteInforme& fuente)>;
// The measure with the fonts of the system (a missing font is substituted).
QSizeF MedirTexto(const QString& texto, const FuenteInforme& fuente);

// ---------------------------------------------------------------- the page

struct ElementoTexto {
  QString Texto;  // '\n' between lines
  FuenteInforme Fuente;
  AlineacionTexto Alineacion = AlineacionTexto::Izquierda;
  bool Borde = false;   // a single line around the item
  bool Relieve = true;  // that line drawn 3D (sunken) rather than flat
  bool Opaco = false;   // painted with Fondo; else transparent
  QColor Fondo = Qt::white;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Cuadro = false;  // a frame's box, its caption inside at the top
  QString Origen;  // the control it copies ("txtHi", "optSituacion(1)"); empty for blocks

  double Bottom() const { return Top + Height; }
};

// A text item with a border keeps its text this far in from the border: the
// three pixels a result keeps from its frame in the window.
constexpr double kMargenTextoBorde = 45;

struct RectanguloInforme {
  int EstiloBorde = 1;  // 0 none, 1 solid, 2 dashes, 3 dots, 4 dash-dot, 5 dash-dot-dot
  QColor ColorBorde = Qt::black;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  QString Origen;
};

struct LineaInforme {
  bool Visible = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct PaginaInforme {
  static constexpr double kAncho = 11430;
  static constexpr double kAltoDiseno = 8235;

  double Ancho = kAncho;
  double Alto = kAltoDiseno;
  QRectF Cabecera{-30, 0, 11700, 960};  // the header picture
  ElementoTexto Titulo;
  QList<ElementoTexto> Textos;  // in the order they were placed
  QList<RectanguloInforme> Rectangulos;
  LineaInforme Linea1;

  PaginaInforme();
  // The first text item copied from that control ("lblHi", "optHi(1)"), or null.
  const ElementoTexto* Buscar(const QString& origen) const;
  // The first text item whose text is exactly that, or null.
  const ElementoTexto* BuscarTexto(const QString& texto) const;
};

// ---------------------------------------------------------------- the snapshot

enum class ClaseControl {
  Etiqueta,
  Opcion,
  Casilla,
  CajaTexto,
  Combo,
  Cuadro,      // frame with a caption (container)
  Forma,       // rectangle
  Pestanas,    // tabbed panel (container)
  Contenedor,  // a picture box holding controls (container, not printed)
  Otro,        // buttons, pictures, lines, title and status bars...: not printed
};

struct ControlCapturado {
  ClaseControl Clase = ClaseControl::Otro;
  QString Nombre;
  int Indice = -1;      // in its control array; -1 when none
  int Contenedor = -1;  // position in the snapshot of its frame or panel; -1: the window
  double Left = 0, Top = 0, Width = 0, Height = 0;
  QString Texto;  // caption or text, '\n' between lines
  FuenteInforme Fuente;
  AlineacionTexto Alineacion = AlineacionTexto::Izquierda;
  bool Borde = false;
  bool Relieve = false;
  bool Opaco = false;
  QColor Fondo = Qt::white;
  int EstiloBorde = 1;  // rectangles
  QColor ColorBorde = Qt::black;
  bool Seleccionado = false;  // option chosen, check box ticked
  bool Visible = true;        // the control itself (its container is looked at apart)
  // A box whose text the window writes in the box's own back colour: a value
  // kept out of sight (the sides of a vertical wall, a height laid flat).
  bool TextoOculto = false;
  // Tabbed panels.
  bool SegundaPestanaHabilitada = false;
  QStringList TitulosPestanas;

  QString NombreCompleto() const;  // "optHi(1)" or "txtHi"
};

struct CapturaVentana {
  QList<ControlCapturado> Controles;  // in the window's own order
  // The first control with that name and, when indice >= 0, that index.
  const ControlCapturado* Buscar(const QString& nombre, int indice = -1) const;
};

// ---------------------------------------------------------------- losses

struct PerdidasInforme {
  bool Pared = false;  // a wall engine: only z is read
  int Tipo = 0;
  double z = 0, Leq = 0, Longitud = 0;
  double W1 = 0, W2 = 0, W3 = 0;
  double B1W1 = 0, B2W1 = 0, B1W2 = 0, B2W2 = 0, B1W3 = 0, B2W3 = 0;
};
PerdidasInforme PerdidasDeMotor(const MotorCalculo& motor);

// ---------------------------------------------------------------- building

// The annotations re-broken into lines of at most `ancho` characters: a line
// that is full breaks after its last blank, or where it stands when it has
// none; the line breaks of the text stay.
QString PartirAnotaciones(const QString& texto, int ancho = 64);

// Where a text item's lines are laid: from its top, by its alignment; inside a
// border kMargenTextoBorde in from its sides, and centred between its top and
// bottom lines as the window shows a box's figure.
QRectF AreaLetras(const ElementoTexto& e, const MedidorTexto& medir = MedirTexto);
// Where a text item's text lands once drawn: its own box, and beyond it the
// text that does not fit (a label's caption is drawn whole, never cut).
QRectF AreaDibujada(const ElementoTexto& e, const MedidorTexto& medir = MedirTexto);
// A frame as a frame on the screen shows it: its caption at the top of the
// item, and its box drawn from the caption's middle down, the top line
// stopping short of the caption's letters.
QRectF AreaTituloCuadro(const ElementoTexto& e, const MedidorTexto& medir = MedirTexto);
QRectF CajaCuadro(const ElementoTexto& e, const MedidorTexto& medir = MedirTexto);
// What the page's title, visible texts, rectangles and line cover.
QRectF ExtensionPagina(const PaginaInforme& pagina, const MedidorTexto& medir = MedirTexto);

// One page of the report. The page grows past its design width and height to
// hold everything placed on it, so nothing is cut when it is printed.
PaginaInforme ConstruirPagina(const CapturaVentana& ventana, const QString& titulo,
                              const QString& anotaciones, const PerdidasInforme& perdidas,
                              const MedidorTexto& medir = MedirTexto);
