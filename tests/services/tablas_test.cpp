/*
 * Tests how the catalogue tables are read into memory. It covers how a rule text is split into
 * Recomendacion entries and how table numbers are parsed with "." whatever the regional setting.
 * It also covers how the scrambled cladding and insulation tables fill combo lists, a cladding
 * collection and the global Productos collection. The Tablas fixture points the table folder at a
 * fresh temporary directory for each test, then restores the default folder and the saved regional
 * setting. Tests queue answers on MensajesDePrueba before any load that should report something.
 * CatalogoPorDefecto instead reads the catalogue found in the default folder and checks that its
 * figures are plausible.
 */
#include "services/core/tablas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "services/core/encriptador.h"
#include "services/core/numeros.h"
#include "services/core/recomendacion.h"
#include "tests/support/test_support.h"

namespace {

using modNorvik::CargarProductos;
using modNorvik::CargarRecomendaciones;
using modNorvik::CargarTablaAislamientos;
using modNorvik::CargarTablaRevestimientos;

// Expected fields of one Recomendacion, in the order ExpectRegla compares them. In the cases
// below, tipo is 1 for an item starting with an exact "E" and 0 for everything else.
struct Regla {
  int tipo;
  double desde, hasta;
  QString op1, cal1, op2, cal2;
};

// Checks every field rather than stopping at the first mismatch, and tags each failure with donde
// so the message names the rule text and its 1-based position.
void ExpectRegla(const Recomendacion& r, const Regla& e, const std::string& donde) {
  EXPECT_EQ(r.Tipo, e.tipo) << donde;
  EXPECT_DOUBLE_EQ(r.Desde, e.desde) << donde;
  EXPECT_DOUBLE_EQ(r.Hasta, e.hasta) << donde;
  EXPECT_EQ(r.Operacion1, e.op1) << donde;
  EXPECT_EQ(r.Calibre1, e.cal1) << donde;
  EXPECT_EQ(r.Operacion2, e.op2) << donde;
  EXPECT_EQ(r.Calibre2, e.cal2) << donde;
}

// Items are split at ";" and the numbers are split at "/". Example: "T-50/250/<=/100" gives one
// rule from -50 to 250 with "<=" and "100", an empty second operator and Calibre2 "0". Pipe rules
// carry "0" in Calibre2, while equipment rules leave it empty.
TEST(CargarRecomendaciones, RuleTexts) {
  struct Caso {
    const char* reglas;
    std::vector<Regla> esperadas;
  } casos[] = {
      {"T-50/250/<=/100", {{0, -50, 250, "<=", "100", "", "0"}}},
      {"E-20/400;T-20/400/>/50/<=/300",
       {{1, -20, 400, "", "", "", ""}, {0, -20, 400, ">", "50", "<=", "300"}}},
      // A last item without "/" is a whole-item rule...
      {"T0/300/</100;E600", {{0, 0, 300, "<", "100", "", "0"}, {1, 0, 600, "", "", "", ""}}},
      // ...but read by parts while a "/" still follows it.
      {"E600;T0/300/</100", {{1, 0, 0, "", "", "", ""}, {0, 0, 300, "<", "100", "", "0"}}},
      // The blank after ";" makes the second item a pipe rule that never matches.
      {"E0/300; E300/600", {{1, 0, 300, "", "", "", ""}, {0, 0, 600, "600", "600", "", "0"}}},
      // Leading blanks of the whole text go; a last "T" gives empty comparisons.
      {"   E10/20;T", {{1, 10, 20, "", "", "", ""}, {0, 0, 0, "", "", "", "0"}}},
      // Letters are compared exactly: "e" is not an equipment rule.
      {"e0/100", {{0, 0, 100, "100", "100", "", "0"}}},
      {"T5/x/<=/abc", {{0, 5, 0, "<=", "abc", "", "0"}}},
      {"", {}},
      {"Z", {}},
      {"E0/100;", {{1, 0, 100, "", "", "", ""}}},
  };
  // A fresh Producto for each case, so Recomendaciones starts empty and the count covers only this
  // text.
  for (const Caso& c : casos) {
    Producto p;
    CargarRecomendaciones(p, QString::fromUtf8(c.reglas));
    // ASSERT ends the whole test on a wrong count, so the loop below never asks for an item past
    // the end.
    ASSERT_EQ(p.Recomendaciones.Count(), static_cast<int>(c.esperadas.size())) << c.reglas;
    for (std::size_t i = 0; i < c.esperadas.size(); ++i) {
      // Recomendaciones is indexed from 1, hence i + 1.
      ExpectRegla(p.Recomendaciones.Item(static_cast<int>(i) + 1), c.esperadas[i],
                  std::string(c.reglas) + " #" + std::to_string(i + 1));
    }
  }
}

// Only "." is a decimal separator. A comma, an empty text, trailing characters, an exponent that
// overflows, nan and inf all give 0 with ok false. Surrounding blanks and a leading sign are
// accepted.
TEST(NumeroDeTabla, ReadsDotDecimalsOnly) {
  struct Caso {
    const char* texto;
    double valor;
    bool ok;
  } casos[] = {
      {"0.2744", 0.2744, true}, {" -12.5 ", -12.5, true}, {"2.224e-7", 2.224e-7, true},
      {"40", 40, true},         {"+7", 7, true},          {"0", 0, true},
      {".5", 0.5, true},        {"5.", 5, true},          {"1E+05", 1e5, true},
      {"12,5", 0, false},       {"1.000,5", 0, false},    {"", 0, false},
      {"abc", 0, false},        {"1e", 0, false},         {"1.2.3", 0, false},
      {"1e999", 0, false},      {"nan", 0, false},        {"inf", 0, false},
  };
  for (const auto& c : casos) {
    // ok starts as the opposite of the expected flag, so the check below fails unless
    // NumeroDeTabla writes it.
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(modNorvik::NumeroDeTabla(QString::fromUtf8(c.texto), &ok), c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
}

class Tablas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Tables exist only once a test writes them, so an unwritten table counts as missing.
    EstablecerCarpetaTablas(dir_.path());
  }
  void TearDown() override {
    // The empty path returns loading to the default folder. regional_ was captured before the test
    // could change it.
    EstablecerCarpetaTablas(QString());
    EstablecerRegional(regional_);
  }

  // Writes through the production writer, so the records are scrambled exactly as the loader
  // expects. A failure records a fatal failure with the writer's own error text.
  void Escribir(const QString& tabla, const QStringList& registros) {
    QString error;
    ASSERT_TRUE(EscribirTabla(RutaTabla(tabla), registros, &error)) << error.toStdString();
  }
  // Bypasses the writer so a test can lay down damaged, cut or hand-built lines.
  void EscribirBytes(const QString& tabla, const QByteArray& bytes) {
    QFile f(RutaTabla(tabla));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // One record as it sits in a table: the scrambled bytes followed by CR LF.
  static QByteArray Linea(const QString& registro) {
    return EncriptadorGlobal().Encriptar(registro) + "\r\n";
  }
  static QStringList Nombres(const ListaCombo& lista) {
    QStringList n;
    for (int i = 0; i < lista.Cuenta(); ++i) n << lista.Texto(i);
    return n;
  }
  // Native separators, because that is how the error messages show the path.
  QString Nativa(const QString& tabla) const { return QDir::toNativeSeparators(RutaTabla(tabla)); }

  QTemporaryDir dir_;
  MensajesDePrueba mensajes_;
  ConfiguracionRegional regional_ = Regional();
};

TEST_F(Tablas, CladdingsFillListAndCollectionAndSelectTheFirst) {
  // The third record has only a name and one number, and it still loads.
  Escribir("Revestimientos",
           {"Aluminio pulido,0.05,0,0", "Chapa pintada,0.9,0,0", "Forro de PVC,0.93"});
  // The combo and the collection are pre-filled so the test shows that loading replaces their
  // contents rather than appending.
  ListaEnMemoria combo;
  combo.Agregar("viejo");
  colRevestimientos col;
  col.Add(0.5, "viejo");
  col.Add(0.6);

  CargarTablaRevestimientos("Revestimientos", combo, col);

  EXPECT_EQ(Nombres(combo), QStringList({"Aluminio pulido", "Chapa pintada", "Forro de PVC"}));
  // The single 0 in Avisos shows how the first entry comes to be selected once the old item is
  // gone.
  EXPECT_EQ(combo.Avisos, std::vector<int>{0});
  ASSERT_EQ(col.Count(), 3);
  // Lookup by name ignores case: "chapa pintada" finds "Chapa pintada".
  EXPECT_DOUBLE_EQ(col.Item("chapa pintada").Epsilon, 0.9);
  EXPECT_DOUBLE_EQ(col.Item(3).Epsilon, 0.93);
}

TEST_F(Tablas, ProductsAreCutAtTheirCommasFromTheLeft) {
  // Records are cut at commas from the left: name, minimum thickness, A, B, data sheet, and the
  // rule text last. With four commas there is no sheet. With seven, the extra middle fields are
  // dropped and "E10/600" still yields an equipment rule.
  Escribir("Aislamientos", {"Coquilla,30,0.2744,2.224e-7,coquilla.pdf,T0/300/<=/324",
                            "Sin ficha,40,0.3,1e-7,E0/400",  // four commas: no data sheet
                            "Siete comas,25,0.4,2e-8,ficha.pdf,sobra,también,E10/600"});
  CargarProductos();

  ASSERT_EQ(Productos.Count(), 3);
  // Lookup by key ignores case here too.
  const Producto& coquilla = Productos.Item("COQUILLA");
  EXPECT_EQ(coquilla.EspesorMinimo, 30);
  EXPECT_DOUBLE_EQ(coquilla.A, 0.2744);
  EXPECT_DOUBLE_EQ(coquilla.B, 2.224e-7);
  EXPECT_EQ(coquilla.PDF, "coquilla.pdf");
  ASSERT_EQ(coquilla.Recomendaciones.Count(), 1);
  ExpectRegla(coquilla.Recomendaciones.Item(1), {0, 0, 300, "<=", "324", "", "0"}, "coquilla");

  // Item by number follows the order of the table's records.
  const Producto& sinFicha = Productos.Item(2);
  EXPECT_EQ(sinFicha.PDF, "");
  ASSERT_EQ(sinFicha.Recomendaciones.Count(), 1);
  EXPECT_DOUBLE_EQ(sinFicha.Recomendaciones.Item(1).Hasta, 400);

  const Producto& siete = Productos.Item(3);
  EXPECT_EQ(siete.PDF, "ficha.pdf");
  ASSERT_EQ(siete.Recomendaciones.Count(), 1);
  ExpectRegla(siete.Recomendaciones.Item(1), {1, 10, 600, "", "", "", ""}, "siete comas");

  // Reloading rebuilds: each product once.
  CargarProductos();
  // Two reloads in a row must not duplicate products or their rules.
  CargarProductos();
  EXPECT_EQ(Productos.Count(), 3);
  EXPECT_EQ(Productos.Item(1).Recomendaciones.Count(), 1);

  ListaEnMemoria combo;
  // Fills the combo with product names only, read from the same table.
  CargarTablaAislamientos("Aislamientos", combo);
  EXPECT_EQ(Nombres(combo), QStringList({"Coquilla", "Sin ficha", "Siete comas"}));
  EXPECT_EQ(combo.Avisos, std::vector<int>{0});
}

// The tables are Windows-1252 text: the letters it has and Latin-1 lacks
// (dash, quote, euro) are written as its own bytes and read back whole.
TEST_F(Tablas, NamesAreWindows1252Text) {
  const QString nombre = QStringLiteral("Lana – 50’ €");
  Escribir("Aislamientos", {nombre + ",30,0.2744,2.224e-7,lana.pdf,E0/400"});
  QFile f(RutaTabla("Aislamientos"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The first record, up to its CR.
  QByteArray linea = f.readAll().split('\r').first();
  // The raw unscrambled bytes hold each of those letters as a single byte, followed by the
  // thickness field.
  EXPECT_TRUE(EncriptadorGlobal().DesencriptarBytes(linea).startsWith("Lana \x96 50\x92 \x80,30,"));

  CargarProductos();
  ASSERT_EQ(Productos.Count(), 1);
  // Read back, the name is the same Unicode text that was written.
  EXPECT_EQ(Productos.Item(1).Nombre, nombre);
  EXPECT_EQ(Productos.Item(nombre).EspesorMinimo, 30);
  ListaEnMemoria combo;
  CargarTablaAislamientos("Aislamientos", combo);
  EXPECT_EQ(Nombres(combo), QStringList{nombre});
}

// Tables always use "." whatever the regional setting, so the values must be identical with either
// separator.
TEST_F(Tablas, NumbersReadTheSameWithEitherDecimalSeparator) {
  Escribir("Revestimientos", {"Chapa pintada,0.9,0,0"});
  Escribir("Aislamientos", {"Panel,30.4,0.2744,2.224e-7,panel.pdf,T12.5/250/<=/60.3;E-20.5/400"});
  for (QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
    SCOPED_TRACE(decimal.toLatin1());
    // The chosen decimal separator, with the other character as group separator.
    EstablecerRegional(
        {decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')});
    ListaEnMemoria combo;
    colRevestimientos col;
    CargarTablaRevestimientos("Revestimientos", combo, col);
    EXPECT_DOUBLE_EQ(col.Item(1).Epsilon, 0.9);

    CargarProductos();
    const Producto& panel = Productos.Item(1);
    // A thickness of 30.4 in the table ends up as the integer 30.
    EXPECT_EQ(panel.EspesorMinimo, 30);
    EXPECT_DOUBLE_EQ(panel.A, 0.2744);
    EXPECT_DOUBLE_EQ(panel.B, 2.224e-7);
    EXPECT_DOUBLE_EQ(panel.Recomendaciones.Item(1).Desde, 12.5);
    EXPECT_DOUBLE_EQ(panel.Recomendaciones.Item(2).Desde, -20.5);

    // The diameter bound is read the same way when searching.
    modNorvik::BuscarRecomendados("T", 20, "mm", 60.3);
    EXPECT_EQ(Recomendados, QStringList{"Panel"});
    modNorvik::BuscarRecomendados("T", 20, "mm", 60.4);
    EXPECT_TRUE(Recomendados.isEmpty());
  }
}

TEST_F(Tablas, LinesEndAtCrLfOnlySoAScrambledTabStaysInItsLine) {
  // The key digit of the seventh character is 1, which turns a tab into a line feed.
  ASSERT_EQ(ClaveEncriptador[6 % 5], '1');
  const QByteArray linea = Linea("Chapa,\t0.9,0,0");
  // Confirms the premise: the scrambled record, without its own CR LF, contains a bare LF.
  ASSERT_TRUE(linea.left(linea.size() - 2).contains('\n'));
  EscribirBytes("Revestimientos", linea + Linea("Aluminio pulido,0.05,0,0"));

  ListaEnMemoria combo;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", combo, col);
  // Both records load whole, so the inner LF did not split the first one.
  EXPECT_EQ(Nombres(combo), QStringList({"Chapa", "Aluminio pulido"}));
  EXPECT_DOUBLE_EQ(col.Item("Chapa").Epsilon, 0.9);
}

TEST_F(Tablas, MissingTablesLeaveEmptyListsAndAreToldOncePerRun) {
  // A stale product, which must be cleared even though the table is missing.
  Productos.Añadir(std::make_shared<Producto>(), "anterior");
  // Two answers, one for each missing table across the four loads.
  mensajes_.Responder(kRespuestaAceptar);
  mensajes_.Responder(kRespuestaAceptar);

  CargarProductos();
  ListaEnMemoria productos;
  productos.Agregar("anterior");
  CargarTablaAislamientos("Aislamientos", productos);  // same table: not told again
  // The second load of the same missing table is silent as well.
  CargarProductos();
  ListaEnMemoria revestimientos;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", revestimientos, col);

  EXPECT_EQ(Productos.Count(), 0);
  EXPECT_EQ(productos.Cuenta(), 0);
  // An empty combo has no selection, shown as -1.
  EXPECT_EQ(productos.Seleccionado(), -1);
  EXPECT_EQ(revestimientos.Cuenta(), 0);
  EXPECT_EQ(col.Count(), 0);
  ASSERT_EQ(mensajes_.Grabados().size(), 2u);
  EXPECT_EQ(mensajes_.Grabados()[0].Texto,
            "No se puede leer la tabla del catálogo:\n" + Nativa("Aislamientos"));
  EXPECT_EQ(mensajes_.Grabados()[0].Titulo, "¡ERROR!");
  EXPECT_EQ(mensajes_.Grabados()[1].Texto,
            "No se puede leer la tabla del catálogo:\n" + Nativa("Revestimientos"));
}

// Six records are rejected: the one-byte line, belowShift, "Corto", the blank name, the empty line
// and the repeated "BUENO". Names are compared without case.
TEST_F(Tablas, DamagedAndRepeatedRecordsAreSkippedAndTheRestLoads) {
  QByteArray belowShift = Linea("Roto,30,0.3,1e-7,r.pdf,E0/100");
  belowShift[2] = '\0';  // the second character's key digit is above 0
  EscribirBytes("Aislamientos",
                Linea("Bueno,30,0.27,2.2e-7,bueno.pdf,E0/400") + "\x90\r\n" +  // a line of one byte
                    belowShift +                                               //
                    Linea("Corto,30,0.3") +                       // no B and no rule text
                    Linea(" ,30,0.3,1e-7,x.pdf,E0/100") +         // no name
                    "\r\n" +                                      // an empty line
                    Linea("BUENO,50,0.5,1e-7,otro.pdf,E0/100") +  // repeated name
                    Linea("Otro,40,0.3,1e-7,otro.pdf,T0/100/<=/50"));
  // One answer only: the combo load and the second CargarProductos must not report the same table
  // again.
  mensajes_.Responder(kRespuestaAceptar);

  CargarProductos();
  ListaEnMemoria combo;
  CargarTablaAislamientos("Aislamientos", combo);
  CargarProductos();

  ASSERT_EQ(Productos.Count(), 2);
  EXPECT_EQ(Productos.Item(1).Nombre, "Bueno");
  EXPECT_EQ(Productos.Item(1).EspesorMinimo, 30);  // the first of a repeated name stays
  EXPECT_EQ(Productos.Item(2).Nombre, "Otro");
  EXPECT_EQ(Nombres(combo), QStringList({"Bueno", "Otro"}));
  ASSERT_EQ(mensajes_.Grabados().size(), 1u);
  EXPECT_EQ(mensajes_.Grabados()[0].Texto,
            "La tabla del catálogo " + Nativa("Aislamientos") +
                " tiene 6 registros dañados o repetidos, que no se han cargado.");
  EXPECT_EQ(mensajes_.Grabados()[0].Titulo, "Aviso al usuario");
}

TEST_F(Tablas, DamagedCladdingsAreSkipped) {
  // Three rejects: the one-byte line, the record with no comma, and "aluminio PULIDO", a
  // case-variant repeat of the first name.
  EscribirBytes("Revestimientos", Linea("Aluminio pulido,0.05,0,0") + "\x90\r\n" +
                                      Linea("Sin comas") + Linea("aluminio PULIDO,0.3,0,0") +
                                      Linea("Chapa pintada,0.9,0,0"));
  mensajes_.Responder(kRespuestaAceptar);
  ListaEnMemoria combo;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", combo, col);

  EXPECT_EQ(Nombres(combo), QStringList({"Aluminio pulido", "Chapa pintada"}));
  EXPECT_DOUBLE_EQ(col.Item("Aluminio pulido").Epsilon, 0.05);
  EXPECT_EQ(col.Count(), 2);
  ASSERT_EQ(mensajes_.Grabados().size(), 1u);
  EXPECT_TRUE(mensajes_.Grabados()[0].Texto.contains("3 registros dañados"));

  // With a single reject the message uses the singular wording.
  EscribirBytes("Aislamientos", Linea("Uno,30,0.3,1e-7,uno.pdf,E0/100") + "\x90\r\n");
  mensajes_.Responder(kRespuestaAceptar);
  CargarProductos();
  EXPECT_EQ(Productos.Count(), 1);
  ASSERT_EQ(mensajes_.Grabados().size(), 2u);
  EXPECT_EQ(mensajes_.Grabados()[1].Texto,
            "La tabla del catálogo " + Nativa("Aislamientos") +
                " tiene un registro dañado o repetido, que no se ha cargado.");
}

TEST_F(Tablas, ARecordCutShortIsSkippedNotReadWithoutItsLastCharacters) {
  // "Acero,0.25" cut by 3 bytes would read as 0.2 and by 4 as 0: every cut counts as damaged.
  for (int cortados = 1; cortados <= 5; ++cortados) {
    // The scrambled record is cut by 1 to 5 bytes before its CR LF is added.
    const QByteArray acero = EncriptadorGlobal().Encriptar("Acero,0.25,0,0");
    EscribirBytes("Revestimientos",
                  Linea("Chapa pintada,0.9,0,0") + acero.left(acero.size() - cortados) + "\r\n");
    EstablecerCarpetaTablas(dir_.path());  // told again for each table written
    mensajes_.Responder(kRespuestaAceptar);
    ListaEnMemoria combo;
    colRevestimientos col;
    CargarTablaRevestimientos("Revestimientos", combo, col);
    // Only the intact first record loads, whatever the length of the cut.
    EXPECT_EQ(Nombres(combo), QStringList({"Chapa pintada"})) << cortados;
    ASSERT_FALSE(mensajes_.Grabados().empty());
    EXPECT_TRUE(mensajes_.Grabados().back().Texto.contains("un registro dañado")) << cortados;
  }
}

// The table is doubled until it exceeds kTamanoMaximoArchivo. It is then refused with the same
// message as a missing table, and nothing loads even though every record is valid.
TEST_F(Tablas, ATableLargerThanAnyRealOneIsRefusedUnread) {
  QByteArray grande = Linea("Chapa pintada,0.9,0,0");
  while (grande.size() <= kTamanoMaximoArchivo) grande += grande;
  EscribirBytes("Revestimientos", grande);
  mensajes_.Responder(kRespuestaAceptar);
  ListaEnMemoria combo;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", combo, col);
  EXPECT_EQ(combo.Cuenta(), 0);
  ASSERT_EQ(mensajes_.Grabados().size(), 1u);
  EXPECT_EQ(mensajes_.Grabados()[0].Texto,
            "No se puede leer la tabla del catálogo:\n" + Nativa("Revestimientos"));
}

// Record 2 holds a character the writer cannot scramble, so the whole write fails. The error
// numbers records from 1, and the earlier file stays and still loads.
TEST_F(Tablas, WriterRefusesARecordItCannotScrambleAndKeepsTheOldFile) {
  Escribir("Revestimientos", {"Chapa pintada,0.9,0,0"});
  QString error;
  EXPECT_FALSE(EscribirTabla(RutaTabla("Revestimientos"), {"bien,1", "Acero ú,0.1"}, &error));
  EXPECT_EQ(error, "registro 2: Carácter no válido. No se pudo encriptar");
  ListaEnMemoria combo;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", combo, col);
  EXPECT_EQ(Nombres(combo), QStringList{"Chapa pintada"});
}

}  // namespace

namespace {

// The catalogue the build lays beside the executable (tests run from the same folder).
class CatalogoPorDefecto : public ::testing::Test {
 protected:
  void SetUp() override {
    // The empty path selects the default folder. The test fails early with a hint if the catalogue
    // is not there.
    EstablecerCarpetaTablas(QString());
    ASSERT_TRUE(QFile::exists(RutaTabla("Aislamientos")) &&
                QFile::exists(RutaTabla("Revestimientos")))
        << "no catalogue in " << CarpetaTablas().toStdString()
        << ": build the tablas_catalogo target";
  }
  MensajesDePrueba mensajes_;  // any message about the tables fails the test
};

// λ = (A·T^0.81 + B·T³)/1000 with T in kelvin. Example with the coquilla figures at 0 ºC: T =
// 273.15, A·T^0.81 ≈ 25.8 and B·T³ ≈ 4.5, so λ ≈ 0.030.
double Conductividad(const Producto& p, double celsius) {
  const double tm = celsius + 273.15;
  return (p.A * std::pow(tm, 0.81) + p.B * std::pow(tm, 3)) / 1000;
}

TEST_F(CatalogoPorDefecto, LoadsWholeWithSensibleFigures) {
  ListaEnMemoria combo;
  colRevestimientos col;
  CargarTablaRevestimientos("Revestimientos", combo, col);
  // The default catalogue holds six claddings; emissivity must lie strictly between 0 and 1.
  ASSERT_EQ(col.Count(), 6);
  for (int i = 1; i <= col.Count(); ++i) {
    // The combo is 0-based while the collection is 1-based, hence i - 1.
    EXPECT_GT(col.Item(i).Epsilon, 0.0) << combo.Texto(i - 1).toStdString();
    EXPECT_LT(col.Item(i).Epsilon, 1.0) << combo.Texto(i - 1).toStdString();
  }

  CargarProductos();
  ASSERT_EQ(Productos.Count(), 11);
  for (int i = 1; i <= Productos.Count(); ++i) {
    const Producto& p = Productos.Item(i);
    SCOPED_TRACE(p.Nombre.toStdString());
    EXPECT_GT(p.EspesorMinimo, 0);
    EXPECT_TRUE(p.PDF.endsWith(".pdf"));
    // The data sheet must be a bare file name, with no folder part.
    EXPECT_FALSE(p.PDF.contains('/') || p.PDF.contains('\\'));
    ASSERT_GT(p.Recomendaciones.Count(), 0);
    for (int r = 1; r <= p.Recomendaciones.Count(); ++r) {
      const Recomendacion& regla = p.Recomendaciones.Item(r);
      // Desde < Hasta keeps the step below positive, so the loop ends.
      ASSERT_LT(regla.Desde, regla.Hasta);
      // Conductivity positive, plausible and rising wherever the product is recommended.
      double anterior = 0;
      // Steps of one twentieth of the range give about 21 samples; rounding may drop the last one.
      for (double t = regla.Desde; t <= regla.Hasta; t += (regla.Hasta - regla.Desde) / 20) {
        const double lambda = Conductividad(p, t);
        EXPECT_GT(lambda, anterior) << t << " ºC";
        EXPECT_LT(lambda, 0.35) << t << " ºC";
        anterior = lambda;
      }
    }
  }
}

// Every common pipe and equipment duty must find at least one product. Equipment rows pass an
// empty unit, and pipe rows give the outside diameter in mm.
TEST_F(CatalogoPorDefecto, RecommendsSomethingForCommonDuties) {
  CargarProductos();
  struct Caso {
    const char* tipo;
    double temperatura;
    double diametro;
  } casos[] = {
      {"T", -40, 60.3},  {"T", 20, 60.3},  {"T", 150, 60.3}, {"T", 300, 114.3}, {"T", 600, 60.3},
      {"T", 900, 219.1}, {"T", -40, 1016}, {"T", 20, 1016},  {"T", 200, 1016},  {"T", 500, 1016},
      {"E", -40, 0},     {"E", 20, 0},     {"E", 300, 0},    {"E", 600, 0},     {"E", 900, 0},
  };
  for (const Caso& c : casos) {
    modNorvik::BuscarRecomendados(c.tipo, c.temperatura, c.tipo[0] == 'E' ? "" : "mm", c.diametro);
    EXPECT_FALSE(Recomendados.isEmpty())
        << c.tipo << " " << c.temperatura << " ºC " << c.diametro << " mm";
  }
  // A pipe of 4'' at 20 ºC takes the mineral wool sections among others.
  modNorvik::BuscarRecomendados("T", 20, "''", 4);
  EXPECT_TRUE(Recomendados.contains("Coquilla de lana de roca 100 kg/m³"));
}

}  // namespace
