// Every calculation window the program registers shows what it holds, in
// the font it is designed with: whole texts, controls clear of each other and
// of the status bar, and results whole on the screen and on the printed page
// however long their figures run.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/arranque.h"
#include "app/ventanas_programa.h"
#include "engine/motor_comun.h"
#include "equipment_steady/calculo_b3.h"
#include "equipment_steady/calculo_pared.h"
#include "equipment_transient/calculo_b6.h"
#include "equipment_transient/calculo_b7.h"
#include "equipment_transient/calculo_b8.h"
#include "pipes_steady/calculo_a1.h"
#include "pipes_steady/calculo_a2.h"
#include "pipes_steady/calculo_a3.h"
#include "pipes_steady/calculo_a4.h"
#include "pipes_steady/calculo_a6.h"
#include "pipes_transient/calculo_a10.h"
#include "pipes_transient/calculo_a11.h"
#include "pipes_transient/calculo_a12.h"
#include "pipes_transient/calculo_a7.h"
#include "pipes_transient/calculo_a8.h"
#include "pipes_transient/calculo_a9.h"
#include "services/core/formato.h"
#include "services/core/tablas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/frm_calculo.h"
#include "shell/frm_plantilla.h"
#include "shell/plantilla.h"
#include "shell/texto_entero.h"
#include "tests/support/support_diseno.h"
#include "tests/support/support_ventanas.h"

namespace {

// The records of a table of the default catalogue, from its readable source:
// the lists must show its longest names whole.
QStringList RegistrosCatalogo(const QString& tabla) {
  QFile f(QDir::cleanPath(QStringLiteral(KELVANE_TEST_DATA "/../../../data/Tablas/") + tabla +
                          QStringLiteral(".txt")));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QStringList registros;
  for (const QString& linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const QString l = linea.trimmed();
    if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) registros << l;
  }
  return registros;
}

// How far figures reach. Thicknesses, times and heat flows have no bound but
// the inputs': hundreds of metres, a century, megawatts a metre are all
// within reach of a few extreme entries. Temperatures stay within the
// range the inputs are checked against. A label holds such a figure in its
// own font; a longer one it shows smaller, and never cut.
constexpr double kLargo = 999999.44;
constexpr double kTemperatura = 999.94;
constexpr double kDesmedido = 1.0e15;

using Formateador = std::function<QString(double)>;
struct FilaResultados {
  QStringList etiquetas;
  Formateador formato;
  double largo = kLargo;
  bool negativo = false;  // the figure can fall below zero
};

QList<FilaResultados> ResultadosDe(const QString& codigo) {
  const auto entero = [](QString (*f)(int)) {
    return [f](double v) { return f(static_cast<int>(std::clamp(v, -2.0e9, 2.0e9))); };
  };
  const auto lbl = [](std::initializer_list<int> n) {
    QStringList l;
    for (int i : n) l << QStringLiteral("lblResultado%1").arg(i);
    return l;
  };
  const QStringList espesores{QStringLiteral("lblEspesor3"), QStringLiteral("lblEspesor4")};
  const QStringList todas = lbl({1, 2, 3, 4, 5, 6});
  if (codigo == QLatin1String("A1"))
    return {{espesores, TextoExactoA1}, {lbl({1, 2}), entero(TextoEstandarA1)}};
  if (codigo == QLatin1String("A2"))
    return {{espesores, TextoExactoA2}, {lbl({1, 2}), entero(TextoEstandarA2)}};
  if (codigo == QLatin1String("A3")) return {{lbl({1, 2}), TextoTemperaturaA3, kTemperatura, true}};
  if (codigo == QLatin1String("A4")) return {{lbl({1, 2, 3}), TextoPerdidasA4, kLargo, true}};
  if (codigo == QLatin1String("A6")) return {{lbl({1, 2, 3}), TextoCambioA6, kTemperatura, true}};
  if (codigo == QLatin1String("A7"))
    return {{lbl({1, 3, 5}), TextoExactoA7}, {lbl({2, 4, 6}), entero(TextoEstandarA7)}};
  if (codigo == QLatin1String("A8")) return {{lbl({1, 2}), TextoCaidaA8, kTemperatura, true}};
  if (codigo == QLatin1String("A9")) return {{todas, TextoEspesorA9}};
  if (codigo == QLatin1String("A10")) return {{todas, TextoTiempoA10}};
  if (codigo == QLatin1String("A11"))
    return {{lbl({1, 3}), TextoFlujoA11, kLargo, true},
            {lbl({2, 4}), TextoTemperaturaA11, kTemperatura, true}};
  if (codigo == QLatin1String("A12"))
    return {{lbl({1, 3, 5}), TextoExactoA12}, {lbl({2, 4, 6}), entero(TextoEstandarA12)}};
  if (codigo == QLatin1String("B1") || codigo == QLatin1String("B2"))
    return {{lbl({1, 2}), entero(TextoEspesorEquipo)}};
  if (codigo == QLatin1String("B3"))
    return {{lbl({1, 2, 3}), TextoTemperaturaB3, kTemperatura, true}};
  if (codigo == QLatin1String("B4")) return {{lbl({1, 2, 3}), TextoFlujoEquipo, kLargo, true}};
  if (codigo == QLatin1String("B6")) return {{lbl({1, 2, 3}), TextoCaidaB6, kTemperatura, true}};
  if (codigo == QLatin1String("B7")) return {{lbl({1, 2, 3}), TextoEspesorB7}};
  if (codigo == QLatin1String("B8")) return {{todas, TextoHorasB8}};
  return {};
}

// The ink a text leaves in a font. A bold face that reads bold leaves
// clearly more than its plain face; one that only spaces its letters wider
// leaves the same.
double Tinta(const QFont& fuente, const QString& texto) {
  const QFontMetrics fm(fuente);
  QImage imagen(fm.horizontalAdvance(texto) + 8, fm.height() + 8, QImage::Format_Grayscale8);
  imagen.fill(255);
  QPainter p(&imagen);
  p.setFont(fuente);
  p.drawText(4, 4 + fm.ascent(), texto);
  p.end();
  double tinta = 0;
  for (int y = 0; y < imagen.height(); ++y) {
    const uchar* fila = imagen.constScanLine(y);
    for (int x = 0; x < imagen.width(); ++x) tinta += 255 - fila[x];
  }
  return tinta;
}

// Whether the control's text, drawn in its font, reads bold.
QString NoSeLeeNegrita(const QWidget* w, const QString& texto) {
  QFont plana = w->font();
  plana.setBold(false);
  const double razon = Tinta(w->font(), texto) / Tinta(plana, texto);
  if (w->font().bold() && razon >= 1.25) return QString();
  return QStringLiteral("%1: '%2' does not read bold (%3 pt, weight %4, ink %5 of plain)")
      .arg(NombreControl(w), texto)
      .arg(w->font().pointSizeF())
      .arg(w->font().weight())
      .arg(razon, 0, 'f', 2);
}

// Where a boxless text item of the page draws its letters (its blanks draw
// nothing), in twips: the page draws a text from the top of its item.
QRectF LetrasEnPagina(const ElementoTexto& e) {
  const QString texto = e.Texto;
  const qsizetype primera = texto.indexOf(QRegularExpression(QStringLiteral("\\S")));
  if (primera < 0) return {};
  const qsizetype ultima = texto.lastIndexOf(QRegularExpression(QStringLiteral("\\S")));
  const QSizeF todo = MedirTexto(texto, e.Fuente);
  double izquierda = e.Left;
  if (e.Alineacion == AlineacionTexto::Derecha) izquierda = e.Left + e.Width - todo.width();
  if (e.Alineacion == AlineacionTexto::Centro) izquierda = e.Left + (e.Width - todo.width()) / 2;
  const double delante = MedirTexto(texto.left(primera), e.Fuente).width();
  const double hasta = MedirTexto(texto.left(ultima + 1), e.Fuente).width();
  return QRectF(izquierda + delante, e.Top, hasta - delante, todo.height());
}

// Where a text item of the page leaves ink, in twips: its letters less the
// blanks, from the top of their tallest letter to the foot of the lowest, in
// the line the page lays them on.
QRectF TintaEnPagina(const ElementoTexto& e) {
  const QString texto = e.Texto;
  if (texto.trimmed().isEmpty() || texto.contains(QLatin1Char('\n'))) return LetrasEnPagina(e);
  QFont f(e.Fuente.Nombre);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(e.Fuente.Puntos * 20))));
  f.setBold(e.Fuente.Negrita);
  f.setItalic(e.Fuente.Cursiva);
  const QFontMetricsF fm(f);
  const QRectF renglon = AreaLetras(e);
  const QRectF tinta = fm.tightBoundingRect(texto.trimmed());
  const double delante = fm.horizontalAdvance(texto.left(texto.indexOf(texto.trimmed())));
  return tinta.translated(renglon.left() + delante, renglon.top() + fm.ascent());
}

// How far a rectangle stands from a line across or down the page (0 when it
// reaches it).
double Distancia(const QRectF& r, const QLineF& linea) {
  const QRectF l = QRectF(linea.p1(), linea.p2()).normalized();
  const double dx = std::max({0.0, l.left() - r.right(), r.left() - l.right()});
  const double dy = std::max({0.0, l.top() - r.bottom(), r.top() - l.bottom()});
  return std::hypot(dx, dy);
}

// The border lines of a page's frames, results and drawn rectangles, each
// with the name of what it belongs to. The boxes of inputs are left out: a
// unit stands close beside its box, as on the screen.
QList<QPair<QString, QLineF>> BordesDePagina(const PaginaInforme& pagina) {
  QList<QPair<QString, QLineF>> bordes;
  auto agregar = [&](const QString& origen, const QRectF& r) {
    bordes << qMakePair(origen, QLineF(r.topLeft(), r.bottomLeft()))
           << qMakePair(origen, QLineF(r.topRight(), r.bottomRight()))
           << qMakePair(origen, QLineF(r.topLeft(), r.topRight()))
           << qMakePair(origen, QLineF(r.bottomLeft(), r.bottomRight()));
  };
  for (const ElementoTexto& e : pagina.Textos)
    if (e.Visible && e.Borde && !e.Origen.startsWith(QLatin1String("txt")) &&
        !e.Origen.startsWith(QLatin1String("cbo")))
      agregar(e.Origen, e.Cuadro ? CajaCuadro(e) : QRectF(e.Left, e.Top, e.Width, e.Height));
  for (const RectanguloInforme& r : pagina.Rectangulos)
    if (r.EstiloBorde != 0) agregar(r.Origen, QRectF(r.Left, r.Top, r.Width, r.Height));
  return bordes;
}

// The controls a window hides until the user asks for them (the losses
// button, the interface of a second layer) shown, with the losses and the
// outdoor wind chosen; the frames of the shapes not chosen stay hidden.
void MostrarTodo(QWidget* v) {
  if (auto* si = qobject_cast<QAbstractButton*>(BuscarControl(v, QStringLiteral("optIncluyen"), 0)))
    si->setChecked(true);
  if (auto* fuera =
          qobject_cast<QAbstractButton*>(BuscarControl(v, QStringLiteral("optSituacion"), 1)))
    fuera->setChecked(true);
  for (const ControlVentana& c : ControlesVentana(v)) {
    if (c.Tipo != TipoControl::Cuadro && c.Tipo != TipoControl::Imagen && c.Control->isHidden())
      c.Control->show();
  }
}

}  // namespace

class TstDisenoVentanas : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<EntornoVentanas> entorno_;

  VentanaCalculo* Abrir(const QString& codigo) {
    VentanaCalculo* v = VentanaDeCalculo(codigo);
    if (!v) return nullptr;
    v->show();
    Activar(v);
    return v;
  }

 private slots:
  void initTestCase() {
    RegistrarFuentesDelPrograma();
    entorno_ = std::make_unique<EntornoVentanas>();
    const QStringList revestimientos = RegistrosCatalogo(QStringLiteral("Revestimientos"));
    const QStringList aislamientos = RegistrosCatalogo(QStringLiteral("Aislamientos"));
    QVERIFY(!revestimientos.isEmpty() && !aislamientos.isEmpty());
    EscribirTabla(RutaTabla(QStringLiteral("Revestimientos")), revestimientos);
    EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")), aislamientos);
    modNorvik::CargarProductos();
    RegistrarVentanasDelPrograma();
    QCOMPARE(TiposVentanaRegistrados().size(), 18);
  }

  void cleanupTestCase() { entorno_.reset(); }

  void everyTextAndControlShowsWhole_data() {
    QTest::addColumn<QString>("codigo");
    for (const QString& codigo : TiposVentanaRegistrados())
      QTest::newRow(qPrintable(codigo)) << codigo;
  }

  // Each control's text fits it, each control lies inside its holder and the
  // window, none covers another, and the status bar covers none: as the
  // window opens, with every control it can show shown, in every shape.
  void everyTextAndControlShowsWhole() {
    QFETCH(QString, codigo);
    VentanaCalculo* v = Abrir(codigo);
    QVERIFY(v);
    QCOMPARE(QFontInfo(v->font()).family(), QStringLiteral("Tahoma"));

    QStringList fallos = FallosDiseno(v, codigo + QStringLiteral(" as opened:"));
    MostrarTodo(v);
    fallos << FallosDiseno(v, codigo + QStringLiteral(" all shown:"));
    if (auto* forma = qobject_cast<QComboBox*>(BuscarControl(v, QStringLiteral("cboForma")))) {
      for (int i = 0; i < forma->count(); ++i) {
        forma->setCurrentIndex(i);
        fallos << FallosDiseno(v,
                               codigo + QLatin1Char(' ') + forma->itemText(i) + QLatin1Char(':'));
      }
    }
    v->EstablecerCambios(false);
    v->close();
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1Char('\n'))));
  }

  void calculateAndResultsReadBold_data() { everyTextAndControlShowsWhole_data(); }

  // "&Calcular" and every result read bold in the program's own fonts, and so
  // does a figure long enough to be drawn smaller.
  void calculateAndResultsReadBold() {
    QFETCH(QString, codigo);
    auto* v = qobject_cast<FrmCalculo*>(Abrir(codigo));
    QVERIFY(v);
    QStringList fallos;
    auto* calcular = BuscarControl(v, QStringLiteral("cmdCalcular"));
    QVERIFY(calcular);
    if (const QString f = NoSeLeeNegrita(calcular, QStringLiteral("Calcular")); !f.isEmpty())
      fallos << codigo + QLatin1Char(' ') + f;
    for (const FilaResultados& fila : ResultadosDe(codigo)) {
      for (const QString& nombre : fila.etiquetas) {
        auto* l = qobject_cast<QLabel*>(BuscarControl(v, nombre));
        QVERIFY(l);
        for (const QString& texto : {fila.formato(1), fila.formato(fila.largo * 10)}) {
          if (!EscribirTextoEntero(l, texto)) continue;
          if (const QString f = NoSeLeeNegrita(l, l->text()); !f.isEmpty())
            fallos << codigo + QLatin1Char(' ') + f;
        }
        EscribirTextoEntero(l, QString());
      }
    }
    v->EstablecerCambios(false);
    v->close();
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1Char('\n'))));
  }

  // A small drop over a long time asks for hundreds of metres of insulation:
  // every thickness the calculation writes is shown with all its digits.
  void a9ShowsAThicknessOfHundredsOfMetresWhole() {
    VentanaCalculo* v = Abrir(QStringLiteral("A9"));
    QVERIFY(v);
    for (const auto& [caja, valor] : {std::pair{"txtCalibre", "100"},
                                      {"txtCalibreE", "114"},
                                      {"txtTiempo", "10"},
                                      {"txtTemperaturaI", "80"},
                                      {"txtTemperaturaF", "78"},
                                      {"txtLongitud", "100"},
                                      {"txtDensidad", "1000"},
                                      {"txtCalor", "4"},
                                      {"txtMasa", "785"},
                                      {"txtTemperaturaA", "10"}})
      Escribir(v, QLatin1String(caja), QLatin1String(valor));
    Pulsar(v, QStringLiteral("cmdCalcular"));
    QVERIFY2(entorno_->Inesperados.isEmpty(), qPrintable(entorno_->Inesperados.join('\n')));
    for (const char* nombre :
         {"lblResultado1", "lblResultado2", "lblResultado3", "lblResultado4"}) {
      auto* l = qobject_cast<QLabel*>(BuscarControl(v, QLatin1String(nombre)));
      QVERIFY(l);
      // Six digits and more: hundreds of metres.
      QVERIFY2(l->text().count(QRegularExpression(QStringLiteral("\\d"))) >= 6,
               qPrintable(l->text()));
      QVERIFY2(FalloTexto(l).isEmpty(), qPrintable(FalloTexto(l)));
      QCOMPARE(l->font().pointSizeF(), v->font().pointSizeF());  // in the label's own size
    }
    v->EstablecerCambios(false);
    v->close();
  }

  void resultsKeepTheirFontAfterAFigureTooLong_data() { everyTextAndControlShowsWhole_data(); }

  // A figure too long to read shows " -- "; the figure after it, on the
  // screen and on the page, is drawn in the label's own family, not a fallback.
  void resultsKeepTheirFontAfterAFigureTooLong() {
    QFETCH(QString, codigo);
    auto* v = qobject_cast<FrmCalculo*>(Abrir(codigo));
    QVERIFY(v);
    const QString familia = QFontInfo(v->font()).family();
    QStringList fallos;
    for (const FilaResultados& fila : ResultadosDe(codigo)) {
      for (const QString& nombre : fila.etiquetas) {
        auto* l = qobject_cast<QLabel*>(BuscarControl(v, nombre));
        QVERIFY(l);
        if (!EscribirTextoEntero(l, fila.formato(kDesmedido) + fila.formato(kDesmedido)))
          EscribirTextoEntero(l, kSinResultado);
        EscribirTextoEntero(l, fila.formato(1));
        if (QFontInfo(l->font()).family() != familia)
          fallos << nombre + QStringLiteral(" on screen: ") + QFontInfo(l->font()).family();
      }
    }
    const PaginaInforme pagina = frmPlantilla::ConstruirCopia(v, codigo, QString(), v->Motor());
    for (const ElementoTexto& e : pagina.Textos) {
      if (!e.Visible || e.Texto.trimmed().isEmpty()) continue;
      QFont f(e.Fuente.Nombre);
      f.setPixelSize(std::max(1, static_cast<int>(e.Fuente.Puntos * 20)));
      f.setBold(e.Fuente.Negrita);
      if (QFontInfo(f).family() != e.Fuente.Nombre || e.Fuente.Nombre != familia)
        fallos << e.Origen + QStringLiteral(" on the page: '") + e.Fuente.Nombre +
                      QStringLiteral("' prints in ") + QFontInfo(f).family();
    }
    v->EstablecerCambios(false);
    v->close();
    QVERIFY2(fallos.isEmpty(), qPrintable(codigo + ": " + fallos.join(QLatin1Char('\n'))));
  }

  void pageTextsKeepClearOfBorders_data() { everyTextAndControlShowsWhole_data(); }

  // On the printed page too, text and boxes read apart from the lines around
  // them: a caption, a unit or a frame's caption keeps clear of every other
  // border line by three pixels' worth and never runs over one, nor over
  // other letters or a box; the figure in a box (an input, a result) keeps as
  // clear of the box's own lines; a box outside a frame keeps some 100 twips
  // from its lines, as the windows space the rows, and one inside a frame two
  // pixels' worth.
  void pageTextsKeepClearOfBorders() {
    QFETCH(QString, codigo);
    auto* v = qobject_cast<FrmCalculo*>(Abrir(codigo));
    QVERIFY(v);
    MostrarTodo(v);
    constexpr double kAire = 3 * 15;       // three pixels, in twips
    constexpr double kAireCaja = 100;
    constexpr double kAireDentro = 2 * 15;
    QStringList marcos;
    for (const ControlVentana& c : ControlesVentana(v))
      if (c.Tipo == TipoControl::Cuadro) marcos << c.Nombre;
    QStringList fallos;
    auto revisar = [&](const QString& estado) {
      const PaginaInforme pagina = frmPlantilla::ConstruirCopia(v, codigo, QString(), v->Motor());
      const auto bordes = BordesDePagina(pagina);
      QHash<QString, QRectF> rectangulos;
      for (const ElementoTexto& e : pagina.Textos)
        if (e.Cuadro) rectangulos.insert(e.Origen, CajaCuadro(e));
      auto anotar = [&](const QString& que, const QRectF& r, const QString& origen,
                        const QLineF& linea) {
        fallos << QStringLiteral("%1 %2: %3 touches the border of %4 "
                                 "(%5,%6 to %7,%8 twips, line %9,%10 to %11,%12)")
                      .arg(codigo, estado, que, origen)
                      .arg(r.left())
                      .arg(r.top())
                      .arg(r.right())
                      .arg(r.bottom())
                      .arg(linea.p1().x())
                      .arg(linea.p1().y())
                      .arg(linea.p2().x())
                      .arg(linea.p2().y());
      };
      // Letters (of captions, units, frames' captions) and boxes, by what they copy.
      QList<QPair<QString, QRectF>> tintas, cajas;
      for (const ElementoTexto& e : pagina.Textos) {
        if (!e.Visible || e.Origen.isEmpty()) continue;
        if (e.Borde && !e.Cuadro) {
          cajas << qMakePair(e.Origen, QRectF(e.Left, e.Top, e.Width, e.Height));
        } else if (const QRectF t = TintaEnPagina(e); !t.isNull()) {
          tintas << qMakePair(e.Origen, t);
        }
      }
      for (int i = 0; i < tintas.size(); ++i) {
        for (int j = i + 1; j < tintas.size(); ++j)
          if (tintas[i].second.intersects(tintas[j].second))
            fallos << QStringLiteral("%1 %2: the letters of %3 and %4 run into each other")
                          .arg(codigo, estado, tintas[i].first, tintas[j].first);
        for (const auto& [origen, caja] : cajas)
          if (tintas[i].second.intersects(caja))
            fallos << QStringLiteral("%1 %2: the letters of %3 run into the box of %4")
                          .arg(codigo, estado, tintas[i].first, origen);
      }
      // A figure in a box of its own (an input, a result) keeps its ink clear
      // of that box's lines, as the window keeps it inside its frame.
      for (const ElementoTexto& e : pagina.Textos) {
        if (!e.Visible || !e.Borde || e.Cuadro || e.Texto.trimmed().isEmpty()) continue;
        const QRectF caja(e.Left, e.Top, e.Width, e.Height);
        const QRectF tinta = TintaEnPagina(e);
        const double aire = std::min({tinta.top() - caja.top(), caja.bottom() - tinta.bottom(),
                                      tinta.left() - caja.left(), caja.right() - tinta.right()});
        if (aire < kAire)
          fallos << QStringLiteral("%1 %2: '%3' (%4) comes within %5 twips of its own box "
                                   "(%6,%7 to %8,%9 in %10,%11 to %12,%13)")
                        .arg(codigo, estado, e.Texto.trimmed(), e.Origen)
                        .arg(aire)
                        .arg(tinta.left())
                        .arg(tinta.top())
                        .arg(tinta.right())
                        .arg(tinta.bottom())
                        .arg(caja.left())
                        .arg(caja.top())
                        .arg(caja.right())
                        .arg(caja.bottom());
      }
      for (const ElementoTexto& e : pagina.Textos) {
        if (!e.Visible || e.Origen.isEmpty()) continue;
        const bool caja = e.Borde && !e.Cuadro;
        const QRectF r = caja ? QRectF(e.Left, e.Top, e.Width, e.Height) : TintaEnPagina(e);
        if (r.isNull()) continue;
        // A box inside a frame answers to that frame's lines only.
        QString dentroDe;
        for (auto m = rectangulos.cbegin(); m != rectangulos.cend() && caja; ++m)
          if (m.value().contains(r)) dentroDe = m.key();
        for (const auto& [origen, linea] : bordes) {
          if (origen == e.Origen || (caja && !marcos.contains(origen))) continue;
          if (!dentroDe.isEmpty() && origen != dentroDe) continue;
          const double aire = !caja ? kAire
                              : rectangulos.value(origen).contains(r) ? kAireDentro
                                                                      : kAireCaja;
          if (Distancia(r, linea) < aire)
            anotar(caja ? QStringLiteral("the box of ") + e.Origen
                        : QStringLiteral("'%1' (%2)").arg(e.Texto.trimmed(), e.Origen),
                   r, origen, linea);
        }
      }
    };
    // Every result holds a figure, as after a calculation.
    for (const FilaResultados& fila : ResultadosDe(codigo))
      for (const QString& nombre : fila.etiquetas)
        if (auto* l = qobject_cast<QLabel*>(BuscarControl(v, nombre)))
          EscribirTextoEntero(l, fila.formato(2720.39));
    revisar(QStringLiteral("all shown"));
    if (auto* forma = qobject_cast<QComboBox*>(BuscarControl(v, QStringLiteral("cboForma")))) {
      for (int i = 0; i < forma->count(); ++i) {
        forma->setCurrentIndex(i);
        revisar(forma->itemText(i));
      }
    }
    v->EstablecerCambios(false);
    v->close();
    fallos.removeDuplicates();
    for (const QString& f : fallos) qInfo("%s", qPrintable(f));
    QVERIFY2(fallos.isEmpty(), qPrintable(QString::number(fallos.size()) + " faults"));
  }

  void resultsShowLongFiguresWhole_data() { everyTextAndControlShowsWhole_data(); }

  // A figure as long as calculations reach fits its result label in the
  // label's own font, and so does the longest conductivity text; a longer
  // one is shown smaller but whole, and never smaller than one can read: one
  // that would need less is not written. On the page each stays inside its box.
  void resultsShowLongFiguresWhole() {
    QFETCH(QString, codigo);
    auto* v = qobject_cast<FrmCalculo*>(Abrir(codigo));
    QVERIFY(v);
    const QList<FilaResultados> filas = ResultadosDe(codigo);
    QStringList cubiertas;
    for (const FilaResultados& f : filas) cubiertas << f.etiquetas;
    cubiertas.sort();
    QStringList esperadas = v->Configuracion().Resultados;
    esperadas.sort();
    QCOMPARE(cubiertas, esperadas);

    QStringList fallos;
    auto probar = [&](const QString& nombre, const QStringList& largos, const QString& desmedido) {
      auto* l = qobject_cast<QLabel*>(BuscarControl(v, nombre));
      if (!l) {
        fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": no such label");
        return;
      }
      const double diseno = l->font().pointSizeF();
      for (const QString& texto : largos + QStringList{desmedido, desmedido.repeated(20)}) {
        const bool escrito = EscribirTextoEntero(l, texto);
        const QString fallo = FalloTexto(l);
        if (!fallo.isEmpty()) fallos << codigo + QLatin1Char(' ') + fallo;
        if (texto != desmedido && escrito != (texto.size() < 100))
          fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": '") + texto +
                        (escrito ? QStringLiteral("' is written though it cannot be read")
                                 : QStringLiteral("' is refused though it fits"));
        if (escrito ? l->text() != texto || l->font().pointSizeF() < kPuntosLegibles
                    : !l->text().isEmpty() || l->font().pointSizeF() != diseno)
          fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": '") + texto +
                        QStringLiteral("' left '") + l->text() +
                        QStringLiteral("' at %1 pt").arg(l->font().pointSizeF());
        if (largos.contains(texto) && l->font().pointSizeF() != diseno)
          fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": '") + texto +
                        QStringLiteral("' is not shown in the label's own size");

        const PaginaInforme pagina = frmPlantilla::ConstruirCopia(v, codigo, QString(), v->Motor());
        const ElementoTexto* e = pagina.Buscar(nombre);
        if (e && e->Borde &&
            !QRectF(e->Left, e->Top, e->Width, e->Height).contains(AreaDibujada(*e)))
          fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": '") + texto +
                        QStringLiteral("' runs out of its box on the page");
      }
      EscribirTextoEntero(l, QString());
      if (l->font().pointSizeF() != diseno)
        fallos << codigo + QLatin1Char(' ') + nombre + QStringLiteral(": design size not restored");
    };

    for (const FilaResultados& f : filas) {
      QStringList largos{f.formato(f.largo), kSinResultado};
      if (f.negativo) largos << f.formato(-f.largo);
      for (const QString& nombre : f.etiquetas)
        probar(nombre, largos, f.formato(f.negativo ? -kDesmedido : kDesmedido));
    }
    // The conductivity at the hottest surface and the hottest mean the inputs allow.
    QStringList landas{Conductividad::Texto(0.999, 750, 750, true),
                       Conductividad::Texto(0.999, 750, 50, false)};
    if (codigo == QLatin1String("B3")) landas << TextoLandaB3(3.64, 0, 750, 750);
    const QString landaDesmedida = Conductividad::Texto(kDesmedido, 750, 750, true);
    for (const char* nombre : {"lblLanda", "lblLanda2"})
      if (BuscarControl(v, QLatin1String(nombre)))
        probar(QLatin1String(nombre), landas, landaDesmedida);

    v->EstablecerCambios(false);
    v->close();
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TstDisenoVentanas)
#include "tst_diseno_ventanas.moc"
