/*
 * Tests the document path helpers. It covers data sheets inside "Fichas", standard chapters inside
 * "Norma" and the manual's fixed file name. It also checks that ExisteArchivo accepts only regular
 * files.
 */
#include "shell/documentos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CasoFicha {
  const char* pdf;
  const char* ruta;  // relative to the program folder; "" when refused
};

class RutaFichaTest : public ::testing::TestWithParam<CasoFicha> {};

TEST_P(RutaFichaTest, StaysInsideFichas) {
  const QString carpeta = QStringLiteral("/opt/kelvane");
  // An empty expected path marks a refused name, for which RutaFicha must return an empty string.
  const QString esperada = *GetParam().ruta ? carpeta + '/' + GetParam().ruta : QString();
  EXPECT_EQ(RutaFicha(carpeta, QString::fromUtf8(GetParam().pdf)).toStdString(),
            esperada.toStdString());
}

// ".pdf" is appended unless the name already ends with it in any letter case, so "ficha.pdf.txt"
// gets one. An empty name still yields "Fichas/.pdf". A name with "..", a slash, a backslash or a
// root is refused.
INSTANTIATE_TEST_SUITE_P(Casos, RutaFichaTest,
                         ::testing::Values(CasoFicha{"lana_roca", "Fichas/lana_roca.pdf"},
                                           CasoFicha{"lana_roca.pdf", "Fichas/lana_roca.pdf"},
                                           CasoFicha{"LANA_ROCA.PDF", "Fichas/LANA_ROCA.PDF"},
                                           CasoFicha{"Vidrio.Pdf", "Fichas/Vidrio.Pdf"},
                                           CasoFicha{"ficha.pdf.txt", "Fichas/ficha.pdf.txt.pdf"},
                                           CasoFicha{"", "Fichas/.pdf"},
                                           CasoFicha{"../Tablas/Aislamientos.tbl", ""},
                                           CasoFicha{"..", ""}, CasoFicha{"sub/ficha", ""},
                                           CasoFicha{"sub\\ficha", ""},
                                           CasoFicha{"/etc/passwd", ""}));

TEST(Documentos, ChapterPathUsesTheStandardFolder) {
  // Backslashes in the chapter name become "/" under the "Norma" folder.
  EXPECT_EQ(RutaCapituloNorma(QStringLiteral("/opt/k"), QStringLiteral("tuberias\\A1.pdf")),
            QStringLiteral("/opt/k/Norma/tuberias/A1.pdf"));
  EXPECT_EQ(RutaManual(QStringLiteral("/home/u/Manuales")),
            QStringLiteral("/home/u/Manuales/AislamientoTermicoIndustrial.pdf"));
}

TEST(Documentos, OnlyRegularFilesExist) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath(QStringLiteral("a.pdf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(ExisteArchivo(f.fileName()));
  // A directory, a missing file and an empty path all give false.
  EXPECT_FALSE(ExisteArchivo(dir.path()));
  EXPECT_FALSE(ExisteArchivo(dir.filePath(QStringLiteral("b.pdf"))));
  EXPECT_FALSE(ExisteArchivo(QString()));
}

}  // namespace
