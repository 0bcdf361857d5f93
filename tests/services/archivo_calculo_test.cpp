// The plain side of the calculation file: lists, losses block, separators,
// names, the folder listing and the command-line rules.
#include "services/core/archivo_calculo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>

#include "services/core/encriptador.h"
#include "services/core/numeros.h"

using namespace ArchivoCalculo;

namespace {

// Sets the regional separators for one test and puts the old ones back.
class Regionales {
 public:
  // Installs the given decimal separator, with the other of comma and point as the group
  // separator. EstablecerRegional returns the settings it replaced; they are kept for the
  // destructor, so they come back even when an assertion ends the test early.
  explicit Regionales(QChar decimal)
      : anterior_(EstablecerRegional(
            {decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')})) {}
  ~Regionales() { EstablecerRegional(anterior_); }

 private:
  ConfiguracionRegional anterior_;
};

}  // namespace

// UnirLista puts "//" between items and closes the line with "////~". An empty list gets the short
// form "//~". SepararLista turns both forms back into the same lists.
TEST(ListasDeArchivo, UnirYSepararSonInversas) {
  const QStringList nombres = {"txtCalibre", "optHi", "cboAislamiento"};
  const QString linea = UnirLista(nombres);
  EXPECT_EQ(linea, "txtCalibre//optHi//cboAislamiento////~");
  EXPECT_EQ(SepararLista(linea), nombres);
  EXPECT_EQ(UnirLista({}), "//~");
  EXPECT_EQ(SepararLista("//~"), QStringList());
}

// SepararLista returns an optional. It gives no list for a line without its closing mark
// ("a//b//", "a//b////"), for the short empty-list mark after items ("a//b//~"), for a lone "~" or
// for an empty line.
TEST(ListasDeArchivo, UnaListaCortadaNoSeAcepta) {
  for (const QString& linea :
       {QString(), QString("a//b//"), QString("a//b//~"), QString("a//b////"), QString("~")})
    EXPECT_FALSE(SepararLista(linea).has_value()) << linea.toStdString();
}

// For a pipe, AgregarPerdidas appends a PPDDSS pair as the block marker after the existing
// entries, then the thirteen entries in fixed order, writing numbers with the regional comma. W1
// lands in txtValvulas1 and B2W3 in txtBridasA3; fields left unset are written as 0.
TEST(BloquePerdidas, TuberiaEscribeLasTreceEntradasEnOrden) {
  Regionales r(',');
  BloquePerdidas b;
  b.z = 15;
  b.Tipo = 3;
  b.Leq = 2.5;
  b.Longitud = 120;
  b.W1 = 1;
  b.B2W3 = 0.75;
  QStringList nombres{"txtHi"}, valores{"2000"};
  AgregarPerdidas(nombres, valores, b, true);
  EXPECT_EQ(nombres, QStringList({"txtHi", "PPDDSS", "CalcZ", "TipoP", "CalcLeq", "txtLongitud",
                                  "txtValvulas1", "txtValvulas2", "txtValvulas3", "txtBridasNA1",
                                  "txtBridasA1", "txtBridasNA2", "txtBridasA2", "txtBridasNA3",
                                  "txtBridasA3"}));
  EXPECT_EQ(valores, QStringList({"2000", "PPDDSS", "15", "3", "2,5", "120", "1", "0", "0", "0",
                                  "0", "0", "0", "0", "0,75"}));

  // Reading starts at index 2, past txtHi and the marker, and every entry of the block must be
  // accepted back.
  BloquePerdidas leido;
  for (int k = 2; k < nombres.size(); ++k)
    ASSERT_TRUE(AplicarPerdida(leido, nombres[k], valores[k], true));
  EXPECT_EQ(leido.z, 15);
  EXPECT_EQ(leido.Tipo, 3);
  EXPECT_DOUBLE_EQ(leido.Leq, 2.5);
  EXPECT_DOUBLE_EQ(leido.Longitud, 120);
  EXPECT_DOUBLE_EQ(leido.B2W3, 0.75);
}

// For a wall, only the marker and CalcZ are written. Pipe-only keys read in wall mode still return
// true but change nothing, even an out-of-range TipoP of 99: Leq keeps 7 and Tipo keeps its 0.
TEST(BloquePerdidas, ParedSoloGuardaYLeeZ) {
  Regionales r('.');
  BloquePerdidas b;
  b.z = 10;
  b.Tipo = 2;
  QStringList nombres, valores;
  AgregarPerdidas(nombres, valores, b, false);
  EXPECT_EQ(nombres, QStringList({"PPDDSS", "CalcZ"}));
  EXPECT_EQ(valores, QStringList({"PPDDSS", "10"}));

  BloquePerdidas pared;
  pared.Leq = 7;
  EXPECT_TRUE(AplicarPerdida(pared, "CalcLeq", "3", false));
  EXPECT_TRUE(AplicarPerdida(pared, "TipoP", "99", false));
  EXPECT_DOUBLE_EQ(pared.Leq, 7);
  EXPECT_EQ(pared.Tipo, 0);
}

TEST(BloquePerdidas, ValoresDanadosSeRechazanSinTocarElBloque) {
  Regionales r(',');
  struct Caso {
    const char* clave;
    const char* valor;
  };
  // Each bad value must make AplicarPerdida return false and leave every field of the block as it
  // was. The cases are TipoP of 4, −2 or a word, an empty CalcZ, numbers that overflow, a z of
  // 40000, repeated separators and letters.
  for (const Caso& c :
       {Caso{"TipoP", "4"}, Caso{"TipoP", "-2"}, Caso{"TipoP", "uno"}, Caso{"CalcZ", ""},
        // Beyond a double: no number at all, never 0.
        Caso{"CalcZ", "1e400"}, Caso{"CalcLeq", "1e400"}, Caso{"TipoP", "1e400"},
        Caso{"txtLongitud", "-1,5E+999"}, Caso{"CalcZ", "40000"}, Caso{"CalcLeq", "1,2,3"},
        Caso{"txtBridasA1", "abc"}}) {
    BloquePerdidas b;
    b.Tipo = 1;
    b.z = 5;
    b.Leq = 1;
    b.B2W1 = 1;
    EXPECT_FALSE(AplicarPerdida(b, c.clave, c.valor, true)) << c.clave << "=" << c.valor;
    EXPECT_EQ(b.Tipo, 1);
    EXPECT_EQ(b.z, 5);
    EXPECT_EQ(b.Leq, 1);
    EXPECT_EQ(b.B2W1, 1);
  }
  BloquePerdidas b;
  // A key the block does not know is skipped with true, so it does not fail the read.
  EXPECT_TRUE(AplicarPerdida(b, "ClaveNueva", "lo que sea", true));
}

// Under either regional separator, both comma and point read as the decimal mark, and exponent
// notation is accepted.
TEST(BloquePerdidas, NumerosConCualquierSeparadorSeLeen) {
  for (QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
    Regionales r(decimal);
    BloquePerdidas b;
    ASSERT_TRUE(AplicarPerdida(b, "CalcLeq", "12,5", true));
    EXPECT_DOUBLE_EQ(b.Leq, 12.5);
    ASSERT_TRUE(AplicarPerdida(b, "CalcLeq", "12.5", true));
    EXPECT_DOUBLE_EQ(b.Leq, 12.5);
    ASSERT_TRUE(AplicarPerdida(b, "txtLongitud", "1E+20", true));
    EXPECT_DOUBLE_EQ(b.Longitud, 1e20);
  }
}

// AjustarSeparadorNumero rewrites the decimal mark of a number stored in the writer's form to the
// given separator, including signed numbers, a leading separator and an exponent. Integers,
// numbers that already match, text holding both marks, words and the empty string come back
// unchanged.
TEST(SeparadorDecimal, UnNumeroGuardadoTomaElSeparadorDelSistema) {
  struct Caso {
    const char* guardado;
    QChar decimal;
    const char* esperado;
  };
  for (const Caso& c : {
           Caso{"12,5", '.', "12.5"},
           Caso{"12.5", ',', "12,5"},
           Caso{"-0,25", '.', "-0.25"},
           Caso{",5", '.', ".5"},
           Caso{"1,5E-05", '.', "1.5E-05"},
           Caso{"2000", ',', "2000"},
           Caso{"12,5", ',', "12,5"},
           // Not numbers as the writer stores them: left alone.
           Caso{"1.234,5", '.', "1.234,5"},
           Caso{"Lana mineral 1.5", ',', "Lana mineral 1.5"},
           Caso{"", ',', ""},
       }) {
    EXPECT_EQ(AjustarSeparadorNumero(c.guardado, c.decimal), c.esperado) << c.guardado;
  }
}

// ComprobarNombre returns a message when it refuses a name and nothing when it accepts one. Blank
// names get kSinNombre. Separators, "..", a drive colon, wildcards, <, >, |, quotes and tabs are
// refused, so the name stays a plain file name inside the folder. Surrounding spaces, accents,
// parentheses and a dot are allowed.
TEST(NombreDeCalculo, SeRechazaLoQuePodriaSalirDeLaCarpeta) {
  EXPECT_EQ(ComprobarNombre(""), kSinNombre);
  EXPECT_EQ(ComprobarNombre("   "), kSinNombre);
  for (const char* malo : {"../Nave", "sub/Nave", "..", "a\\b", "C:Nave", "Nave?", "Na*ve",
                           "<Nave>", "Nave|2", "Na\"ve", "Na\tve"})
    EXPECT_TRUE(ComprobarNombre(malo).has_value()) << malo;
  for (const char* bueno : {"Nave", "Planta_baja", " Nave 2 ", "Línea 3 (ñ)", "v1.2"})
    EXPECT_FALSE(ComprobarNombre(bueno).has_value()) << bueno;
}

// EntradaListado gives the listed text for one file name, or nothing. With a code, a file is
// listed only if it starts with that code in the same case followed by "_", ends in the
// calculation extension in lower case, and has a non-empty name in between. Only the name is
// listed, so A1 does not pick up A10 files. Mode R lists whole file names ending in lower-case
// .pdf.
TEST(ListadoDeCarpeta, FiltraPorCodigoYExtensionExactos) {
  // The folder holds these files; mode "A" of A1 and mode "R" list only some.
  const QStringList archivos = {
      "A1_Nave.norvik", "A10_Nave.norvik", "A1_Nave.pdf",     "A1_Planta_baja.norvik",
      "a1_Otra.norvik", "A1_Mayus.NORVIK", "B1_Pared.norvik", "Manual.pdf",
      "Viejo.PDF",      "A1_.norvik"};
  auto listar = [&](const QString& modo, const QString& codigo) {
    QStringList l;
    for (const QString& a : archivos)
      if (auto e = EntradaListado(a, modo, codigo)) l << *e;
    return l;
  };
  EXPECT_EQ(listar("A", "A1"), QStringList({"Nave", "Planta_baja"}));
  EXPECT_EQ(listar("G", "A10"), QStringList({"Nave"}));
  EXPECT_EQ(listar("AA", "B1"), QStringList({"Pared"}));
  EXPECT_EQ(listar("R", ""), QStringList({"A1_Nave.pdf", "Manual.pdf"}));
}

TEST(LineaDeOrdenes, Reglas) {
  const QString dir = QDir::currentPath();
  const QSet<QString> existentes = {"/datos/A10_Nave de prueba.norvik",
                                    "/datos/A3_Nave.norvik",
                                    "/datos/a3_Nave.norvik",
                                    "/datos/A3_Nave.NORVIK",
                                    "/datos/Z9_Nave.norvik",
                                    "/datos/SinCodigo.norvik",
                                    "/datos/A3_Nave.txt",
                                    dir + "/B2_Pared.norvik"};
  const QStringList carpetas = {"/datos/A3_Carpeta.norvik", "/datos/Carpeta"};
  // Path lookups go through this callback, which reports a file, something else or nothing, so no
  // real file is touched.
  auto existe = [&](const QString& p) {
    return existentes.contains(p) ? ClaseRuta::Archivo
           : carpetas.contains(p) ? ClaseRuta::Otra
                                  : ClaseRuta::NoExiste;
  };
  using A = OrdenInicial::Accion;
  struct Caso {
    QString argumento;
    A accion;
    QString codigo;
    QString ruta;
  };
  // An argument is unquoted only when both quotes are present, a relative path is joined to the
  // current directory, and the code is the text before the first "_". The a3_, .NORVIK, Z9_ and
  // SinCodigo cases exist on disk and are still refused with a warning.
  const Caso casos[] = {
      {"", A::Nada, "", ""},
      {"\"\"", A::Nada, "", ""},
      {"\"/datos/A3_Nave.norvik\"", A::Abrir, "A3", "/datos/A3_Nave.norvik"},
      {"/datos/A3_Nave.norvik", A::Abrir, "A3", "/datos/A3_Nave.norvik"},
      // The code ends at the first "_": A10, not A1.
      {"/datos/A10_Nave de prueba.norvik", A::Abrir, "A10", "/datos/A10_Nave de prueba.norvik"},
      {"B2_Pared.norvik", A::Abrir, "B2", dir + "/B2_Pared.norvik"},
      {"/datos/No_Existe.norvik", A::Avisar, "", ""},
      {"/datos/A3_Nave.txt", A::Avisar, "", ""},
      {"/datos/A3_Nave.NORVIK", A::Avisar, "", ""},
      {"/datos/a3_Nave.norvik", A::Avisar, "", ""},
      {"/datos/Z9_Nave.norvik", A::Avisar, "", ""},
      {"/datos/SinCodigo.norvik", A::Avisar, "", ""},
      // A single quote is part of the path, not a quoting pair.
      {"\"/datos/A3_Nave.norvik", A::Avisar, "", ""},
  };
  for (const Caso& c : casos) {
    const OrdenInicial o = InterpretarLineaOrdenes(c.argumento, existe);
    EXPECT_EQ(o.accion, c.accion) << c.argumento.toStdString();
    EXPECT_EQ(o.codigo, c.codigo) << c.argumento.toStdString();
    EXPECT_EQ(o.ruta, c.ruta) << c.argumento.toStdString();
    // A message is present exactly when the action is a warning.
    EXPECT_EQ(o.mensaje.isEmpty(), c.accion != A::Avisar) << c.argumento.toStdString();
  }
  EXPECT_EQ(InterpretarLineaOrdenes("/datos/Z9_Nave.norvik", existe).mensaje, kNoValido);
  // A folder (or a pipe) is there: not missing, just no calculation file, whatever its name.
  for (const QString& carpeta : carpetas)
    EXPECT_EQ(InterpretarLineaOrdenes(carpeta, existe).mensaje,
              "El archivo indicado no es un archivo de cálculo (.norvik):\n" + carpeta);
  EXPECT_TRUE(InterpretarLineaOrdenes("/datos/No_Existe.norvik", existe)
                  .mensaje.startsWith("No se encuentra el archivo de cálculo indicado"));
}

// Componer writes the date, code, name list and value list as four encrypted lines, each ending in
// CR LF, so splitting on LF leaves a fifth, empty piece. Leer reverses this, and it refuses with
// OtroCodigo when the stored code differs from the one expected.
TEST(LineasDeArchivo, CuatroLineasCifradasConCrLf) {
  Encriptador enc;
  Contenido c{"14/12/2026 15:30",
              "A2",
              {"txtCalibre", "optHi", "PPDDSS", "CalcZ"},
              {"88,9", "1", "PPDDSS", "10"}};
  QString error;
  const auto datos = Componer(c, enc, &error);
  ASSERT_TRUE(datos.has_value()) << error.toStdString();
  QList<QByteArray> lineas = datos->split('\n');
  ASSERT_EQ(lineas.size(), 5);
  EXPECT_TRUE(lineas[4].isEmpty());
  const QStringList esperadas = {"14/12/2026 15:30", "A2", "txtCalibre//optHi//PPDDSS//CalcZ////~",
                                 "88,9//1//PPDDSS//10////~"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(lineas[i].endsWith('\r'));
    // chopped(1) drops the CR before the line is decrypted.
    QByteArray linea = lineas[i].chopped(1);
    EXPECT_EQ(enc.Desencriptar(linea), esperadas[i]);
  }

  const auto leido = Leer(*datos, enc, "A2");
  ASSERT_TRUE(std::holds_alternative<Contenido>(leido));
  const Contenido& l = std::get<Contenido>(leido);
  EXPECT_EQ(l.Fecha, c.Fecha);
  EXPECT_EQ(l.Nombres, c.Nombres);
  EXPECT_EQ(l.Valores, c.Valores);
  EXPECT_EQ(std::get<FalloLectura>(Leer(*datos, enc, "A1")), FalloLectura::OtroCodigo);
}

// Componer yields no data and fills the error text for each of these values: letters such as ú or
// 日本, a value holding the list separator, and one ending in a slash next to it.
TEST(LineasDeArchivo, UnTextoQueNoSePuedeCifrarNoProduceArchivo) {
  Encriptador enc;
  for (const QString& valor :
       {QString("Lana ú"), QString("Espuma 日本"), QString("a//b"), QString("Chapa 1/")}) {
    QString error;
    Contenido c{"fecha", "A1", {"cboAislamiento"}, {valor}};
    EXPECT_FALSE(Componer(c, enc, &error).has_value()) << valor.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  QString error;
  Contenido c{"fecha", "A1", {"cboAislamiento"}, {"Lana ú"}};
  Componer(c, enc, &error);
  // The exact text is checked for a value with a character that cannot be encrypted.
  EXPECT_EQ(error, "Carácter no válido. No se pudo encriptar");
}

// Each damaged form must make Leer return a FalloLectura rather than content: no data, a missing
// line, a cut or one-byte line, lists of different lengths, bytes that do not decrypt, and a last
// line that has lost its end mark.
TEST(LineasDeArchivo, ArchivosDanadosSeRechazan) {
  Encriptador enc;
  Contenido c{"fecha", "A1", {"txtCalibre", "txtHi"}, {"10", "2000"}};
  const QByteArray bueno = *Componer(c, enc, nullptr);
  const QList<QByteArray> lineas = bueno.split('\n');
  auto cifrar = [&](const QString& t) { return enc.Encriptar(t) + "\r\n"; };

  struct Caso {
    const char* que;
    QByteArray datos;
  };
  const Caso casos[] = {
      {"vacío", QByteArray()},
      {"sólo tres líneas", lineas[0] + "\n" + lineas[1] + "\n" + lineas[2] + "\n"},
      {"última línea cortada", bueno.left(bueno.size() - 6)},
      {"una línea de un byte", lineas[0] + "\n" + lineas[1] + "\n" + "x\r\n" + lineas[3] + "\n"},
      {"listas de distinto largo",
       cifrar("f") + cifrar("A1") + cifrar("a//b////~") + cifrar("1////~")},
      {"byte menor que su desplazamiento",
       cifrar("f") + cifrar("A1") + QByteArray("\xC8\x01\x01\xC8\r\n") + cifrar("////~")},
      {"basura", QByteArray("\x00\xFF\x13\r\n\x7F\x80", 8)},
      // The last line cut by one byte loses its marker: the lists would still pair up.
      {"marcas distintas", bueno.left(bueno.size() - 3) + "\r\n"},
  };
  for (const Caso& k : casos) {
    const auto r = Leer(k.datos, enc, "A1");
    ASSERT_TRUE(std::holds_alternative<FalloLectura>(r)) << k.que;
  }
}
