/*
 * Checks how ConstruirPagina turns a captured window into a report page. It covers which controls
 * are copied and with what look, and how items move below the heading. It also covers how boxed
 * text shrinks or is cut, how hidden controls and tab panels print, and where the losses and
 * annotation blocks go below the lowest item. The helper Ventana builds a CapturaVentana by hand,
 * with controls nested by index, and Medida measures text by counting characters and lines so
 * every coordinate is exact. PartirAnotaciones is tested on its own, and ImagenPagina by looking
 * for non-white pixels.
 */
#include "shell/plantilla.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "shell/plantilla_dibujo.h"
#include "tests/shell/informe_prueba.h"

namespace {

// Text measured without fonts: 100 twips a character, 240 a line.
QSizeF Medida(const QString& texto, const FuenteInforme&) {
  // Splitting on newlines makes the height count lines: "ab\ncde" measures 300 by 480, and a
  // trailing newline adds one more empty line.
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  qsizetype ancho = 0;
  for (const QString& l : lineas) ancho = std::max(ancho, l.size());
  return QSizeF(100.0 * static_cast<double>(ancho), 240.0 * static_cast<double>(lineas.size()));
}

// A hand-made window.
class Ventana {
 public:
  // Appends a control and returns its index, which later calls pass as contenedor to nest a
  // control in a frame or panel; -1 places it on the window itself. Positions are in twips
  // relative to the container.
  int Agregar(ClaseControl clase, const QString& nombre, int indice, double left, double top,
              double width = 1000, double height = 300, const QString& texto = QString(),
              int contenedor = -1) {
    ControlCapturado c;
    c.Clase = clase;
    c.Nombre = nombre;
    c.Indice = indice;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Texto = texto;
    c.Contenedor = contenedor;
    captura.Controles << c;
    return static_cast<int>(captura.Controles.size()) - 1;
  }
  // Returns a reference so a test can set flags after adding. Take it anew after each Agregar,
  // since appending can move the list's storage.
  ControlCapturado& operator[](int i) { return captura.Controles[i]; }

  // Uses the fixed heading title and the character-count measurer, so every expected coordinate is
  // exact.
  PaginaInforme Pagina(const QString& anotaciones = QString(),
                       const PerdidasInforme& perdidas = PerdidasInforme()) const {
    return ConstruirPagina(captura, QStringLiteral("TUBERÍAS  -  Título"), anotaciones, perdidas,
                           Medida);
  }

  // Public so tests can call ConstruirPagina directly with another measurer.
  CapturaVentana captura;
};

// ---------------------------------------------------------------- copy rules

struct CasoCopia {
  // One control kind, whether it is selected and whether it is framed, against what the printed
  // item must be. When copiado is false the later fields are not read.
  const char* nombre;
  ClaseControl clase;
  bool seleccionado;
  bool enCuadro;  // inside a frame at 1000, 2000
  bool copiado;
  const char* texto;
  double left, top;
  AlineacionTexto alineacion;
  bool borde;
  const char* fuente;  // the item's font name
  bool textoOculto = false;  // the window writes its text in the box's own back colour
};

class CopiaTest : public ::testing::TestWithParam<CasoCopia> {};

// The control sits at 50, 60, measures 1200 by 285 and has its own bold, centred Arial. Each
// expected value therefore shows whether the kind keeps its own look or takes the template's.
TEST_P(CopiaTest, ByKind) {
  const CasoCopia& c = GetParam();
  Ventana v;
  int cuadro = -1;
  if (c.enCuadro) {
    cuadro = v.Agregar(ClaseControl::Cuadro, QStringLiteral("Frame1"), -1, 1000, 2000, 3000, 2000,
                       QStringLiteral("Tubería en..."));
  }
  const int i = v.Agregar(c.clase, QStringLiteral("ctl"), -1, 50, 60, 1200, 285,
                          QStringLiteral("Texto"), cuadro);
  v[i].Seleccionado = c.seleccionado;
  v[i].TextoOculto = c.textoOculto;
  v[i].Fuente.Nombre = QStringLiteral("Arial");
  v[i].Fuente.Puntos = 8;
  v[i].Fuente.Negrita = true;
  v[i].Alineacion = AlineacionTexto::Centro;

  const PaginaInforme p = v.Pagina();
  const ElementoTexto* e = p.Buscar(QStringLiteral("ctl"));
  ASSERT_EQ(e != nullptr, c.copiado);
  if (!e) return;
  EXPECT_EQ(e->Texto, QString::fromUtf8(c.texto));
  // Items move 100 right and 1500 down from the window, so a label at 50, 60 prints at 150, 1560.
  // Inside the frame at 1000, 2000 the offsets add, giving 1150, 3560.
  EXPECT_EQ(e->Left, c.left);
  EXPECT_EQ(e->Top, c.top);
  EXPECT_EQ(e->Width, 1200);
  EXPECT_EQ(e->Height, 285);
  EXPECT_EQ(e->Alineacion, c.alineacion);
  EXPECT_EQ(e->Borde, c.borde);
  EXPECT_EQ(e->Fuente.Nombre, QString::fromUtf8(c.fuente));
  // No kind in these cases prints opaque, whatever its own setting.
  EXPECT_FALSE(e->Opaco);
}

constexpr auto kIzq = AlineacionTexto::Izquierda;
constexpr auto kDer = AlineacionTexto::Derecha;
constexpr auto kCen = AlineacionTexto::Centro;

// Labels and ticked options and checks keep Arial and centring, while unselected ones and buttons
// are left out. Text boxes get a trailing blank, right alignment, a border and Tahoma, and print a
// single blank when their value is hidden. Combos gain a leading blank. Frames gain two, and a
// frame's left moves a further 50, to 200.
INSTANTIATE_TEST_SUITE_P(
    Casos, CopiaTest,
    ::testing::Values(CasoCopia{"Label", ClaseControl::Etiqueta, false, false, true, "Texto", 150,
                                1560, kCen, false, "Arial"},
                      CasoCopia{"LabelInFrame", ClaseControl::Etiqueta, false, true, true, "Texto",
                                1150, 3560, kCen, false, "Arial"},
                      CasoCopia{"OptionChosen", ClaseControl::Opcion, true, true, true, "Texto",
                                1150, 3560, kCen, false, "Arial"},
                      CasoCopia{"OptionNotChosen", ClaseControl::Opcion, false, true, false, "", 0,
                                0, kIzq, false, ""},
                      CasoCopia{"CheckTicked", ClaseControl::Casilla, true, false, true, "Texto",
                                150, 1560, kCen, false, "Arial"},
                      CasoCopia{"CheckClear", ClaseControl::Casilla, false, false, false, "", 0, 0,
                                kIzq, false, ""},
                      CasoCopia{"TextBox", ClaseControl::CajaTexto, false, true, true, "Texto ",
                                1150, 3560, kDer, true, "Tahoma"},
                      CasoCopia{"TextBoxKeepingItsValueOutOfSight", ClaseControl::CajaTexto, false,
                                true, true, " ", 1150, 3560, kDer, true, "Tahoma", true},
                      CasoCopia{"Combo", ClaseControl::Combo, false, false, true, " Texto", 150,
                                1560, kIzq, true, "Tahoma"},
                      CasoCopia{"Frame", ClaseControl::Cuadro, false, false, true, "  Texto", 200,
                                1560, kIzq, true, "Arial"},
                      CasoCopia{"Button", ClaseControl::Otro, false, false, false, "", 0, 0, kIzq,
                                false, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A label's border, relief, fill, back colour and italics all reach the page. A text box drops its
// own Arial 12 with every style for the template's plain Tahoma 9.75, without fill.
TEST(Plantilla, LabelKeepsItsLookAndTextBoxesTheTemplate) {
  Ventana v;
  const int l = v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblRev"), -1, 0, 0, 800, 250,
                          QStringLiteral("= 0,9"));
  v[l].Borde = true;
  v[l].Relieve = true;
  v[l].Opaco = true;
  v[l].Fondo = QColor(255, 255, 192);
  v[l].Fuente.Cursiva = true;
  const int t = v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtCalibre"), -1, 0, 400);
  v[t].Fuente = {QStringLiteral("Arial"), 12, true, true, true};

  const PaginaInforme p = v.Pagina();
  const ElementoTexto* e = p.Buscar(QStringLiteral("lblRev"));
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->Borde && e->Relieve && e->Opaco && e->Fuente.Cursiva);
  EXPECT_EQ(e->Fondo, QColor(255, 255, 192));

  const ElementoTexto* caja = p.Buscar(QStringLiteral("txtCalibre"));
  ASSERT_TRUE(caja);
  EXPECT_EQ(caja->Fuente.Nombre, QStringLiteral("Tahoma"));
  EXPECT_EQ(caja->Fuente.Puntos, 9.75);
  EXPECT_FALSE(caja->Fuente.Negrita || caja->Fuente.Cursiva || caja->Fuente.Subrayado);
  EXPECT_FALSE(caja->Opaco);
}

// A figure longer than its box, on a result label or in a text box, prints
// whole inside the box in a smaller size; one that fits, and a label without
// a box, keep their size.
TEST(Plantilla, BoxedTextsTooLongForTheirBoxShrinkInsideIt) {
  // Text that narrows with its size: 10 twips a character per point.
  const MedidorTexto porPuntos = [](const QString& texto, const FuenteInforme& f) {
    // Width grows with the point size, so only a smaller font can fit. At 9 points the 11
    // characters of the result measure 990 twips against a 900 box.
    return QSizeF(10.0 * f.Puntos * static_cast<double>(texto.size()), 20 * f.Puntos);
  };
  Ventana v;
  const QString largo = QStringLiteral("105.715 mm ");  // 11 characters: 990 twips at 9 points
  const int resultado =
      v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado1"), -1, 0, 0, 900, 360, largo);
  v[resultado].Borde = true;
  v[resultado].Alineacion = AlineacionTexto::Derecha;
  v[resultado].Fuente.Puntos = 9;
  const int corto = v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado2"), -1, 0, 400,
                              900, 360, QStringLiteral("0 mm "));
  v[corto].Borde = true;
  v[corto].Fuente.Puntos = 9;
  // Label1 has no border, so its text keeps the default size even though it overflows its 300
  // twips.
  v.Agregar(ClaseControl::Etiqueta, QStringLiteral("Label1"), -1, 0, 800, 300, 360, largo);
  v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtCalibre"), -1, 0, 1200, 900, 300,
            QStringLiteral("123456789"));

  const PaginaInforme p =
      ConstruirPagina(v.captura, QStringLiteral("Título"), QString(), PerdidasInforme(), porPuntos);
  // Each shrunk item must be drawn inside its own rectangle and must stay above 6 points, proving
  // it was not shrunk further than needed.
  for (const char* nombre : {"lblResultado1", "txtCalibre"}) {
    const ElementoTexto* e = p.Buscar(QLatin1String(nombre));
    ASSERT_TRUE(e) << nombre;
    EXPECT_TRUE(QRectF(e->Left, e->Top, e->Width, e->Height).contains(AreaDibujada(*e, porPuntos)))
        << nombre;
    EXPECT_GT(e->Fuente.Puntos, 6) << nombre << ": no smaller than it needs";
  }
  EXPECT_EQ(p.Buscar(QStringLiteral("lblResultado1"))->Texto, largo);
  // At 7.25 points the 11 characters measure 797.5 twips, inside the box. "0 mm " at 9 points
  // measures 450 and keeps its size.
  EXPECT_EQ(p.Buscar(QStringLiteral("lblResultado1"))->Fuente.Puntos, 7.25);
  EXPECT_EQ(p.Buscar(QStringLiteral("lblResultado2"))->Fuente.Puntos, 9);
  EXPECT_EQ(p.Buscar(QStringLiteral("Label1"))->Fuente.Puntos, FuenteInforme().Puntos);
}

// A box typed full of digits does not print as a hairline: in the smallest
// size one can read, cut short where the box ends and marked with "…".
TEST(Plantilla, BoxedTextsBeyondALegibleSizePrintCutShort) {
  const MedidorTexto porPuntos = [](const QString& texto, const FuenteInforme& f) {
    return QSizeF(10.0 * f.Puntos * static_cast<double>(texto.size()), 20 * f.Puntos);
  };
  Ventana v;
  // 301 characters: at 7 points they would need 21070 twips against a box of 1050.
  const QString digitos = QStringLiteral("1") + QString(300, QLatin1Char('0'));
  v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtLatente"), -1, 0, 0, 1050, 300, digitos);
  const PaginaInforme p =
      ConstruirPagina(v.captura, QStringLiteral("Título"), QString(), PerdidasInforme(), porPuntos);
  const ElementoTexto* e = p.Buscar(QStringLiteral("txtLatente"));
  ASSERT_TRUE(e);
  // 7 points is the floor. Below it the text is cut and ends with the ellipsis U+2026 rather than
  // shrinking further.
  EXPECT_EQ(e->Fuente.Puntos, 7);
  EXPECT_TRUE(e->Texto.startsWith(QStringLiteral("100000")));
  EXPECT_TRUE(e->Texto.endsWith(QChar(0x2026)));
  EXPECT_TRUE(QRectF(e->Left, e->Top, e->Width, e->Height).contains(AreaDibujada(*e, porPuntos)));
  // As wide as the box lets it be: one character more would not fit.
  EXPECT_GT(porPuntos(e->Texto + QLatin1Char('0'), e->Fuente).width(),
            e->Width - 2 * kMargenTextoBorde);
}

// A shape at 10, 20 inside a frame at 300, 400 prints as a rectangle at 410, 1920 (300 + 10 + 100,
// 400 + 20 + 1500). Its size, border style and border colour are unchanged.
TEST(Plantilla, ShapeBecomesARectangle) {
  Ventana v;
  const int cuadro = v.Agregar(ClaseControl::Cuadro, QStringLiteral("Frame2"), -1, 300, 400);
  const int s = v.Agregar(ClaseControl::Forma, QStringLiteral("Shape1"), -1, 10, 20, 2000, 900,
                          QString(), cuadro);
  v[s].EstiloBorde = 3;
  v[s].ColorBorde = QColor(0, 0, 128);
  const PaginaInforme p = v.Pagina();
  ASSERT_EQ(p.Rectangulos.size(), 1);
  const RectanguloInforme& r = p.Rectangulos[0];
  EXPECT_EQ(QRectF(r.Left, r.Top, r.Width, r.Height), QRectF(410, 1920, 2000, 900));
  EXPECT_EQ(r.EstiloBorde, 3);
  EXPECT_EQ(r.ColorBorde, QColor(0, 0, 128));
}

// ---------------------------------------------------------------- visibility and names

TEST(Plantilla, HiddenControlsAndContentsOfHiddenFramesAreNotPrinted) {
  // frPrisma is shown along with its box. frEsfera is hidden, so its box goes too, although the
  // box itself is marked visible.
  Ventana v;
  const int prisma = v.Agregar(ClaseControl::Cuadro, QStringLiteral("frPrisma"), -1, 0, 0);
  v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtAlturaPr"), -1, 10, 10, 500, 300,
            QStringLiteral("2"), prisma);
  const int esfera = v.Agregar(ClaseControl::Cuadro, QStringLiteral("frEsfera"), -1, 0, 0);
  v[esfera].Visible = false;
  v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtDiametroEs"), -1, 10, 10, 500, 300,
            QStringLiteral("3"), esfera);
  // Hidden by the window itself while its frame is shown.
  const int base = v.Agregar(ClaseControl::Casilla, QStringLiteral("chkBase"), -1, 0, 0);
  v[base].Seleccionado = true;
  v[base].Visible = false;
  const int interfase = v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado2"), -1, 0,
                                  9000, 500, 300, QStringLiteral("55 ºC"));
  v[interfase].Visible = false;

  const PaginaInforme p = v.Pagina();
  EXPECT_TRUE(p.Buscar(QStringLiteral("frPrisma")));
  EXPECT_TRUE(p.Buscar(QStringLiteral("txtAlturaPr")));
  EXPECT_FALSE(p.Buscar(QStringLiteral("frEsfera")));
  EXPECT_FALSE(p.Buscar(QStringLiteral("txtDiametroEs")));
  EXPECT_FALSE(p.Buscar(QStringLiteral("chkBase")));
  EXPECT_FALSE(p.Buscar(QStringLiteral("lblResultado2")));
  EXPECT_EQ(p.Alto, PaginaInforme::kAltoDiseno);  // nothing hidden pushes the page down
}

// Both optHi elements share a name and differ by index. When element 1 is chosen, txtHi and its
// unit label stay on the page but are marked not visible.
TEST(Plantilla, IgnoringInnerResistanceHidesHiButKeepsItsPlace) {
  for (const int elegido : {0, 1}) {
    SCOPED_TRACE(elegido);
    Ventana v;
    const int marco = v.Agregar(ClaseControl::Cuadro, QStringLiteral("Frame4"), -1, 0, 7000);
    const int suponer = v.Agregar(ClaseControl::Opcion, QStringLiteral("optHi"), 0, 0, 0, 1000, 300,
                                  QStringLiteral("Suponer hi ="), marco);
    const int obviar = v.Agregar(ClaseControl::Opcion, QStringLiteral("optHi"), 1, 0, 400, 1000,
                                 300, QStringLiteral("Obviar resistencia"), marco);
    v[elegido == 0 ? suponer : obviar].Seleccionado = true;
    v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtHi"), -1, 1000, 0, 800, 300,
              QStringLiteral("2000"), marco);
    v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblHi"), -1, 0, 8000, 800, 1000,
              QStringLiteral("W/(m²·K)"));

    const PaginaInforme p = v.Pagina();
    ASSERT_TRUE(p.Buscar(QStringLiteral("txtHi")));
    ASSERT_TRUE(p.Buscar(QStringLiteral("lblHi")));
    EXPECT_EQ(p.Buscar(QStringLiteral("txtHi"))->Visible, elegido == 0);
    EXPECT_EQ(p.Buscar(QStringLiteral("lblHi"))->Visible, elegido == 0);
    // The hidden unit label is still the lowest item: 8000 + 1000 + 1500, plus 300.
    EXPECT_EQ(p.Alto, 10800);
  }
}

// With TextoOculto this box prints "0" instead of the single blank a hidden text box gets; when
// shown it has the usual trailing blank. An array element is looked up as its name with the index
// in parentheses, and only the chosen element is printed.
TEST(Plantilla, WindSpeedPrintsZeroInsideABuilding) {
  for (const int elegido : {0, 1}) {
    SCOPED_TRACE(elegido);
    Ventana v;
    const int f = v.Agregar(ClaseControl::Cuadro, QStringLiteral("Frame1"), -1, 0, 0);
    const int dentro = v.Agregar(ClaseControl::Opcion, QStringLiteral("optSituacion"), 0, 0, 0,
                                 1000, 300, QStringLiteral("El interior"), f);
    const int fuera = v.Agregar(ClaseControl::Opcion, QStringLiteral("optSituacion"), 1, 0, 300,
                                1000, 300, QStringLiteral("El exterior"), f);
    v[elegido == 0 ? dentro : fuera].Seleccionado = true;
    const int viento = v.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtVelocidad"), -1, 0, 0,
                                 500, 300, QStringLiteral("3"));
    // A window that locks the box inside writes its value out of sight.
    v[viento].TextoOculto = elegido == 0;
    const PaginaInforme p = v.Pagina();
    EXPECT_EQ(p.Buscar(QStringLiteral("txtVelocidad"))->Texto,
              elegido == 0 ? QStringLiteral("0") : QStringLiteral("3 "));
    EXPECT_EQ(p.Buscar(QStringLiteral("optSituacion(1)")) != nullptr, elegido == 1);
  }
}

// ---------------------------------------------------------------- losses block

struct Renglon {
  // A line of the losses block: its text, its offset below the block's top T, and whether it is
  // underlined.
  const char* texto;
  double dy;  // below T
  bool subrayado;
};

// A losses setting, the lines it must print in order, and the point size of those lines.
struct CasoPerdidas {
  const char* nombre;
  PerdidasInforme perdidas;
  std::vector<Renglon> renglones;
  double puntos;
};

class PerdidasTest : public ::testing::TestWithParam<CasoPerdidas> {};

// Fills every field with a distinct value, so each printed number shows which field it comes from;
// tipo picks which lines appear.
PerdidasInforme Tuberia(int tipo) {
  PerdidasInforme p;
  p.Tipo = tipo;
  p.z = 25;
  p.Leq = 12.5;
  p.Longitud = 100;
  p.W1 = 1;
  p.B1W1 = 2;
  p.B2W1 = 3;
  p.W2 = 4;
  p.B1W2 = 5;
  p.B2W2 = 6;
  p.W3 = 7;
  p.B1W3 = 8;
  p.B2W3 = 0.5;
  return p;
}

// The chosen "Sí" of optIncluyen asks for the block. The lowest item, the result label, ends at
// 5000 + 500, which is 7000 on the page after the 1500 offset; adding 300 gives T = 7300.
TEST_P(PerdidasTest, BlockRightOfTheLine) {
  RegionalComa regional;
  const CasoPerdidas& c = GetParam();
  Ventana v;
  const int si = v.Agregar(ClaseControl::Opcion, QStringLiteral("optIncluyen"), 0, 0, 3000, 600,
                           300, QStringLiteral("Sí"));
  v[si].Seleccionado = true;
  v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado1"), -1, 0, 5000, 1000, 500);
  const double t = 5000 + 500 + 1500 + 300;

  const PaginaInforme p = v.Pagina(QString(), c.perdidas);
  const ElementoTexto* titulo = p.BuscarTexto(QStringLiteral("PÉRDIDAS POR ACCESORIOS Y MONTAJE"));
  ASSERT_TRUE(titulo);
  // The heading and the lines start at 6700, right of the vertical line at 6600, and the heading
  // sits 100 below T.
  EXPECT_EQ(titulo->Left, 6700);
  EXPECT_EQ(titulo->Top, t + 100);
  EXPECT_TRUE(titulo->Fuente.Negrita && titulo->Fuente.Cursiva);
  EXPECT_EQ(titulo->Fuente.Puntos, 9);

  double fondo = t;
  for (const Renglon& r : c.renglones) {
    const ElementoTexto* e = p.BuscarTexto(QString::fromUtf8(r.texto));
    ASSERT_TRUE(e) << r.texto;
    EXPECT_EQ(e->Left, 6700) << r.texto;
    EXPECT_EQ(e->Top, t + r.dy) << r.texto;
    EXPECT_EQ(e->Fuente.Subrayado, r.subrayado) << r.texto;
    EXPECT_EQ(e->Fuente.Puntos, c.puntos) << r.texto;
    EXPECT_EQ(e->Fuente.Nombre, QStringLiteral("Tahoma"));
    // fondo tracks the last line's bottom; the vertical line reaches 100 past it.
    fondo = e->Bottom();
  }
  // Heading, lines, the chosen option and the result label: nothing else.
  EXPECT_EQ(p.Textos.size(), static_cast<qsizetype>(c.renglones.size()) + 3);
  EXPECT_TRUE(p.Linea1.Visible);
  EXPECT_EQ(p.Linea1.X1, 6600);
  EXPECT_EQ(p.Linea1.X2, 6600);
  EXPECT_EQ(p.Linea1.Y1, t);
  EXPECT_EQ(p.Linea1.Y2, fondo + 100);
  // Even below the design height; a heading without lines is not cut off.
  EXPECT_EQ(p.Alto, std::max(fondo, titulo->Bottom()) + 300);
}

// In the counts case each group's valve line is underlined. The flange lines follow 300 and then
// 200 lower, with 400 to the next group: 400, 700, 900, then 1300. Counts print with a comma, so
// 0.5 becomes "0,5". Tipo -1 prints the heading alone, and the wall setting prints its percentage
// in 9.75 points.
INSTANTIATE_TEST_SUITE_P(
    Casos, PerdidasTest,
    ::testing::Values(CasoPerdidas{"Percentage",
                                   Tuberia(1),
                                   {{"Porcentaje de pérdidas supuesto: 25%", 400, false}},
                                   9},
                      CasoPerdidas{"EquivalentLength",
                                   Tuberia(2),
                                   {{"Longitud equivalente por pérdidas: 12,5 m", 400, false},
                                    {"Longitud de la tubería: 100 m", 700, false}},
                                   9},
                      CasoPerdidas{"Counts",
                                   Tuberia(3),
                                   {{"Número de válvulas no aisladas: 1", 400, true},
                                    {"Número de bridas no aisladas: 2", 700, false},
                                    {"Número de bridas aisladas con cajas: 3", 900, false},
                                    {"Número de válvulas aisladas en 2/3: 4", 1300, true},
                                    {"Número de bridas no aisladas: 5", 1600, false},
                                    {"Número de bridas aisladas con cajas: 6", 1800, false},
                                    {"Número de válvulas aisladas en 3/4: 7", 2200, true},
                                    {"Número de bridas no aisladas: 8", 2500, false},
                                    {"Número de bridas aisladas con cajas: 0,5", 2700, false},
                                    {"Longitud de la tubería: 100 m", 3100, false}},
                                   9},
                      CasoPerdidas{"NoModeHeadingAlone", Tuberia(-1), {}, 9},
                      CasoPerdidas{"Wall",
                                   PerdidasInforme{true, 0, 30},
                                   {{"Porcentaje de pérdidas supuesto: 30%", 400, false}},
                                   9.75}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Only the chosen option is printed. There is no line and no block, and the page keeps its design
// height.
TEST(Plantilla, NoLossesBlockWhenTheUserSaidNo) {
  Ventana v;
  v.Agregar(ClaseControl::Opcion, QStringLiteral("optIncluyen"), 0, 0, 0);
  const int no = v.Agregar(ClaseControl::Opcion, QStringLiteral("optIncluyen"), 1, 0, 300);
  v[no].Seleccionado = true;
  const PaginaInforme p = v.Pagina(QString(), Tuberia(1));
  EXPECT_FALSE(p.Linea1.Visible);
  EXPECT_EQ(p.Textos.size(), 1);
  EXPECT_EQ(p.Alto, PaginaInforme::kAltoDiseno);
}

// A shape's bottom counts like a text's: 8000 + 1000 + 1500 + 300 gives the top of both blocks.
// The annotations' heading sits at T, beside the losses line, and its text 300 below.
TEST(Plantilla, LowestRectanglePushesTheBlocksDown) {
  Ventana v;
  const int si = v.Agregar(ClaseControl::Opcion, QStringLiteral("optIncluyen"), 0, 0, 0);
  v[si].Seleccionado = true;
  v.Agregar(ClaseControl::Forma, QStringLiteral("Shape1"), -1, 0, 8000, 5000, 1000);
  const PaginaInforme p = v.Pagina(QStringLiteral("nota"), Tuberia(1));
  const double t = 8000 + 1000 + 1500 + 300;
  EXPECT_EQ(p.Linea1.Y1, t);
  EXPECT_EQ(p.BuscarTexto(QStringLiteral("ANOTACIONES"))->Top, t);
  EXPECT_EQ(p.BuscarTexto(QStringLiteral("nota"))->Top, t + 300);
}

// ---------------------------------------------------------------- tabbed panel

class Pestanas : public ::testing::Test {
 protected:
  // Sets the panel at 300, 4000, 9000 by 1500, with two tab titles. The tests expect lblResultado1
  // and lbl1 on the first tab and lblResultado4 and txtTiempo4 on the second.
  void Montar(bool segundaHabilitada) {
    panel_ = v_.Agregar(ClaseControl::Pestanas, QStringLiteral("ssTab"), -1, 300, 4000, 9000, 1500);
    v_[panel_].SegundaPestanaHabilitada = segundaHabilitada;
    v_[panel_].TitulosPestanas = {QStringLiteral("Enfriamiento"), QStringLiteral("Congelación")};
    const int r1 = v_.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado1"), -1, 5000,
                              400, 1500, 285, QStringLiteral("3,2 h"), panel_);
    v_[r1].Fuente = {QStringLiteral("Arial"), 10, false, false, false};
    v_.Agregar(ClaseControl::Etiqueta, QStringLiteral("lbl1"), -1, 120, 400, 1500, 285,
               QStringLiteral("Sin pérdidas"), panel_);
    v_.Agregar(ClaseControl::Etiqueta, QStringLiteral("lblResultado4"), -1, 5000, 400, 1500, 285,
               QStringLiteral("9,9 h"), panel_);
    v_.Agregar(ClaseControl::CajaTexto, QStringLiteral("txtTiempo4"), -1, 100, 800, 800, 285,
               QStringLiteral("1"), panel_);
  }
  Ventana v_;
  int panel_ = -1;
};

// First-tab items move down by the page offset, so 4000 + 400 + 1500 = 5900. The result is placed
// at 300 + 100 + 2040 and lbl1 at 400. The tab's title, with a colon, prints at the panel's left
// 250 above the result, in the result's font made bold.
TEST_F(Pestanas, FirstTabUnderItsHeadingSecondOnlyWhenEnabled) {
  Montar(false);
  const PaginaInforme p = v_.Pagina();
  const ElementoTexto* r1 = p.Buscar(QStringLiteral("lblResultado1"));
  ASSERT_TRUE(r1);
  EXPECT_EQ(r1->Left, 300 + 100 + 2040);
  EXPECT_EQ(r1->Top, 4000 + 400 + 1500);
  const ElementoTexto* lbl1 = p.Buscar(QStringLiteral("lbl1"));
  ASSERT_TRUE(lbl1);
  EXPECT_EQ(lbl1->Left, 400);

  const ElementoTexto* titulo = p.BuscarTexto(QStringLiteral("Enfriamiento:"));
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->Left, 300);
  EXPECT_EQ(titulo->Top, r1->Top - 250);
  EXPECT_EQ(titulo->Fuente.Nombre, QStringLiteral("Arial"));
  EXPECT_EQ(titulo->Fuente.Puntos, 10);
  EXPECT_TRUE(titulo->Fuente.Negrita);

  EXPECT_FALSE(p.Buscar(QStringLiteral("lblResultado4")));
  EXPECT_FALSE(p.BuscarTexto(QStringLiteral("Congelación:")));
}

// With the second tab enabled, its items print one panel height, 1500, below where the first tab's
// would, each under its own title 250 above.
TEST_F(Pestanas, SecondTabPrintsOnePanelLower) {
  Montar(true);
  const PaginaInforme p = v_.Pagina();
  const ElementoTexto* r4 = p.Buscar(QStringLiteral("lblResultado4"));
  ASSERT_TRUE(r4);
  EXPECT_EQ(r4->Top, 4000 + 400 + 1500 + 1500);
  const ElementoTexto* titulo = p.BuscarTexto(QStringLiteral("Congelación:"));
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->Top, r4->Top - 250);
  EXPECT_EQ(p.Buscar(QStringLiteral("txtTiempo4"))->Top, 4000 + 800 + 1500 + 1500);
}

// ---------------------------------------------------------------- annotations

TEST(PartirAnotaciones, Lines) {
  // Lines hold at most 64 characters, so 150 x's give 64, 64 and 22. A line without a blank is cut
  // at 64; one with a blank breaks after the last blank.
  const QString largo(150, QLatin1Char('x'));
  const struct {
    QString texto;
    QStringList lineas;
  } casos[] = {
      {largo, {QString(64, 'x'), QString(64, 'x'), QString(22, 'x')}},
      {QString(64, 'a'), {QString(64, 'a')}},
      // A full line breaks after its last blank; the blank stays at its end.
      {QString(60, 'a') + QStringLiteral(" bbbbbbbb"),
       {QString(60, 'a') + QLatin1Char(' '), QStringLiteral("bbbbbbbb")}},
      {QString(63, 'a') + QStringLiteral(" b"), {QString(63, 'a') + QLatin1Char(' '), "b"}},
      // Breaks already there stay and restart the count.
      {QStringLiteral("uno\r\ndos\rtres\ncuatro"), {"uno", "dos", "tres", "cuatro"}},
      {QString(40, 'a') + QLatin1Char('\n') + QString(70, 'b'),
       {QString(40, 'a'), QString(64, 'b'), QString(6, 'b')}},
      {QStringLiteral("\r\n\r\n"), {"", "", ""}},
      // A line whose only blank leads it breaks after that blank, not inside the word.
      {QLatin1Char(' ') + QString(70, 'a'), {" ", QString(64, 'a'), QString(6, 'a')}},
      {QStringLiteral("x\n ") + QString(70, 'a'), {"x", " ", QString(64, 'a'), QString(6, 'a')}},
  };
  // The result is one string with \n between lines, so \r\n and \r in the input come out as \n.
  for (const auto& c : casos) {
    EXPECT_EQ(PartirAnotaciones(c.texto).split(QLatin1Char('\n')), c.lineas)
        << c.texto.toStdString();
  }
}

// 40 words of 8 characters with blanks: each line of eight words is exactly 64 characters, so the
// trailing blank stays at a line's end and no line starts with one.
TEST(PartirAnotaciones, WordsBreakBeforeThe65thCharacter) {
  QString texto;
  for (int i = 0; i < 40; ++i) texto += QStringLiteral("palabra ");
  for (const QString& linea : PartirAnotaciones(texto.trimmed()).split(QLatin1Char('\n'))) {
    EXPECT_LE(linea.size(), 64);
    EXPECT_FALSE(linea.startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(linea.endsWith(QLatin1Char(' ')) || linea.endsWith(QStringLiteral("palabra")));
  }
}

// The label ends at 7000 on the page, so the annotations' heading sits at a = 7300.
TEST(Plantilla, AnnotationsBlock) {
  Ventana v;
  v.Agregar(ClaseControl::Etiqueta, QStringLiteral("lbl"), -1, 0, 5000, 500, 500);
  const double a = 5000 + 500 + 1500 + 300;

  EXPECT_EQ(v.Pagina(QStringLiteral("   ")).Textos.size(), 1);  // blanks only: nothing

  const PaginaInforme p = v.Pagina(QStringLiteral("\n\n"));
  const ElementoTexto* titulo = p.BuscarTexto(QStringLiteral("ANOTACIONES"));
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->Left, 300);
  EXPECT_EQ(titulo->Top, a);
  ASSERT_EQ(p.Textos.size(), 3);
  const ElementoTexto& texto = p.Textos.last();
  // Blanks alone print nothing, but line breaks alone are kept. Here they print three lines high,
  // 3 × 240 with the measurer, 300 below the heading in plain 9 points.
  EXPECT_EQ(texto.Texto, QStringLiteral("\n\n"));
  EXPECT_EQ(texto.Top, a + 300);
  EXPECT_EQ(texto.Height, 3 * 240);
  EXPECT_EQ(texto.Fuente.Puntos, 9);
  EXPECT_FALSE(texto.Fuente.Negrita);
  // The page leaves room below the content: 2100 plus the text below it.
  EXPECT_EQ(p.Alto, (a - 300) + 2100 + 3 * 240 + 300);
}

// Annotations start at the block's top T. The page height counts from the losses' last line, at T
// + 3100 with a height of 240. To that it adds 2100, the single annotation line of 240, and 300.
TEST(Plantilla, AnnotationsBesideTheLossesBlock) {
  Ventana v;
  const int si =
      v.Agregar(ClaseControl::Opcion, QStringLiteral("optIncluyen"), 0, 0, 5000, 500, 500);
  v[si].Seleccionado = true;
  const PaginaInforme p = v.Pagina(QStringLiteral("nota"), Tuberia(3));
  const double t = 5000 + 500 + 1500 + 300;
  EXPECT_EQ(p.BuscarTexto(QStringLiteral("ANOTACIONES"))->Top, t);
  const double fondoPerdidas = t + 3100 + 240;
  EXPECT_EQ(p.Alto, fondoPerdidas + 2100 + 240 + 300);
}

}  // namespace

// ---------------------------------------------------------------- painter

namespace {

// Whether any pixel of the page region (in twips) is not white.
bool Tinta(const QImage& imagen, const QRectF& twips, double escala) {
  // Scales the twips rectangle to pixels, widened to whole pixels. Pixels beyond the image are
  // skipped, so a region reaching past the page sees only what was drawn.
  const QRect r = QRectF(twips.topLeft() * escala, twips.size() * escala).toAlignedRect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (imagen.valid(x, y) && imagen.pixel(x, y) != qRgb(255, 255, 255)) return true;
    }
  }
  return false;
}

}  // namespace

// At a tenth of a pixel per twip the image covers the page width of 11430 and the height of 6000,
// giving 1143 by 600. The third text reaches 6500 and is cut off at the image's bottom; the hidden
// text leaves no ink.
TEST(DibujarPagina, DrawsVisibleItemsOnlyAndClipsToThePage) {
  PaginaInforme p;
  p.Alto = 6000;
  ElementoTexto visible;
  visible.Texto = QStringLiteral("MMMM");
  visible.Left = 1000;
  visible.Top = 3000;
  visible.Width = 1500;
  visible.Height = 300;
  ElementoTexto oculto = visible;
  oculto.Top = 4000;
  oculto.Visible = false;
  ElementoTexto fuera = visible;
  fuera.Top = 5900;
  fuera.Height = 600;
  p.Textos = {visible, oculto, fuera};
  // Border style 1 in black, at 6000, 3000, measuring 2000 by 1000, given in the aggregate's field
  // order.
  p.Rectangulos = {RectanguloInforme{1, Qt::black, 6000, 3000, 2000, 1000, {}}};

  const double escala = 0.1;
  const QImage imagen = ImagenPagina(p, escala);
  EXPECT_EQ(imagen.size(), QSize(1143, 600));
  EXPECT_TRUE(Tinta(imagen, QRectF(1000, 3000, 1500, 300), escala));
  EXPECT_FALSE(Tinta(imagen, QRectF(1000, 4000, 1500, 300), escala));
  EXPECT_TRUE(Tinta(imagen, QRectF(5990, 2990, 30, 1020), escala));    // the rectangle's side
  EXPECT_FALSE(Tinta(imagen, QRectF(6500, 3300, 1000, 400), escala));  // its inside stays clear
  EXPECT_TRUE(Tinta(imagen, QRectF(0, 0, 11430, 960), escala));        // header picture
}
