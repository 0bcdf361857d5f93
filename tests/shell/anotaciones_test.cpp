/*
 * Tests the notes file kept beside each calculation. It checks how the file's path comes from the
 * calculation's file name and a code, and how text is written and read back as code page 1252 with
 * CRLF line breaks. It also checks how AnotacionesCalculo reports read, refusal and write
 * problems. The helpers write and read raw bytes, so tests compare exact file contents. The
 * AnotacionesCalculo tests install a MensajesDePrueba recorder first. They queue an answer with
 * Responder before any expected message, then inspect Grabados.
 */
#include "shell/anotaciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/test_support.h"

namespace {

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  // A file that cannot be opened yields a marker rather than empty bytes, so it never equals an
  // expected content such as a lone CRLF.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  // Being a gtest ASSERT inside a void helper, a failed open returns from this helper only; the
  // calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

struct CasoNombre {
  const char* archivo;
  const char* nombre;
  const char* anotaciones;  // for code A2
};

class NombreCalculoTest : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreCalculoTest, NameAndSideFile) {
  const QString archivo = QString::fromUtf8(GetParam().archivo);
  // The name is what follows the code prefix and "_", without the extension, and the extension is
  // matched in any letter case. The notes path keeps the folder, swaps the prefix for the given
  // code and appends "Com.cc": "/c/A1_Planta_baja.norvik" gives "/c/A2_Planta_bajaCom.cc".
  EXPECT_EQ(NombreCalculo(archivo), QString::fromUtf8(GetParam().nombre));
  EXPECT_EQ(RutaAnotaciones(archivo, QStringLiteral("A2")),
            QString::fromUtf8(GetParam().anotaciones));
}

// A name with no "_" after the code, or another extension, gives no name and no path. A name of
// only a blank is still returned, yet yields no notes path.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreCalculoTest,
    ::testing::Values(
        CasoNombre{"/home/u/calc/A2_Caldera.norvik", "Caldera", "/home/u/calc/A2_CalderaCom.cc"},
        CasoNombre{"C:\\calc\\A2_Caldera.NORVIK", "Caldera", "C:\\calc\\A2_CalderaCom.cc"},
        CasoNombre{"/c/A2_Sala de calderas.norvik", "Sala de calderas",
                   "/c/A2_Sala de calderasCom.cc"},
        // A name holding "_" keeps it whole, so two such names never share a file.
        CasoNombre{"/c/A1_Planta_baja.norvik", "Planta_baja", "/c/A2_Planta_bajaCom.cc"},
        CasoNombre{"/c/A2Caldera.norvik", "", ""}, CasoNombre{"/c/A2_Caldera.txt", "", ""},
        CasoNombre{"/c/A2_ .norvik", " ", ""}, CasoNombre{"", "", ""}));

TEST(Anotaciones, OneLineRoundTripKeepsCommaAndBlank) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("A2_CalderaCom.cc"));
  const QString linea = QStringLiteral("Revisar soportes, ");
  ASSERT_EQ(EscribirAnotaciones(ruta, linea), ResultadoEscritura::Escrita);
  // Writing appends one CRLF and keeps the comma and the trailing blank as they are.
  EXPECT_EQ(Contenido(ruta), QByteArray("Revisar soportes, \r\n"));

  const LecturaAnotaciones l = LeerAnotaciones(ruta);
  EXPECT_TRUE(l.Existe);
  EXPECT_TRUE(l.Leida);
  // Reading drops the final CRLF, so one line comes back exactly as written.
  EXPECT_EQ(l.Texto, linea);
}

TEST(Anotaciones, SeveralLinesStayTheSameAfterManyRoundTrips) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("B2_ParedCom.cc"));
  QString texto = QStringLiteral("Línea uno\n\nLínea tres\n");
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    ASSERT_EQ(EscribirAnotaciones(ruta, texto), ResultadoEscritura::Escrita);
    texto = LeerAnotaciones(ruta).Texto;
  }
  EXPECT_EQ(texto, QStringLiteral("Línea uno\n\nLínea tres\n"));
  // Each "\n" becomes CRLF and one more CRLF is appended, hence the doubled break at the end.
  // Reading removes only that last one, so three rounds leave the text unchanged. The "í" is
  // stored as a single byte.
  EXPECT_EQ(Contenido(ruta), QByteArray("L\xEDnea uno\r\n\r\nL\xEDnea tres\r\n\r\n"));
}

TEST(Anotaciones, EmptyTextWritesOnlyALineBreak) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("A2_xCom.cc"));
  ASSERT_EQ(EscribirAnotaciones(ruta, QString()), ResultadoEscritura::Escrita);
  // Even empty text writes the closing CRLF, and reading that file gives back an empty string.
  EXPECT_EQ(Contenido(ruta), QByteArray("\r\n"));
  EXPECT_EQ(LeerAnotaciones(ruta).Texto, QString());
}

TEST(Anotaciones, CodePageCoversItsUpperHalf) {
  // Every byte a file may hold reads back as a character that writes the same byte.
  QByteArray todos;
  for (int b = 0; b < 256; ++b) {
    // CR and LF are left out because they are line breaks, which the write and read functions
    // convert.
    if (b != '\r' && b != '\n') todos.append(static_cast<char>(b));
  }
  const QString texto = DecodificarDe1252(todos);
  EXPECT_TRUE(CaracteresFueraDe1252(texto).isEmpty());
  EXPECT_EQ(CodificarEn1252(texto), todos);
  // Spot-checks that upper-half bytes decode to the typographic marks and letters listed, not to
  // control characters.
  EXPECT_EQ(DecodificarDe1252("\x80\x93\x94\x97\xF1"), QStringLiteral("€“”—ñ"));
}

TEST(Anotaciones, CharactersOutsideTheCodePageAreRefusedAndTheFileKept) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("A2_CalderaCom.cc"));
  Escribir(ruta, "previas\r\n");
  const QString texto =
      QStringLiteral("Ωmega y ") + QString::fromUtf8("\xF0\x9F\x94\xA5") + QStringLiteral(" y Ω");
  // Each refused character is listed once, in order of first appearance: the second "Ω" adds
  // nothing, and the four-byte character counts as one.
  EXPECT_EQ(CaracteresFueraDe1252(texto),
            QStringLiteral("Ω") + QString::fromUtf8("\xF0\x9F\x94\xA5"));
  EXPECT_EQ(EscribirAnotaciones(ruta, texto), ResultadoEscritura::CaracteresNoValidos);
  // A refused write leaves the earlier file byte for byte.
  EXPECT_EQ(Contenido(ruta), QByteArray("previas\r\n"));
}

TEST(Anotaciones, AFailedWriteLeavesNoHalfFile) {
  QTemporaryDir dir;
  EXPECT_EQ(EscribirAnotaciones(dir.filePath(QStringLiteral("no/existe/A2_xCom.cc")),
                                QStringLiteral("x")),
            ResultadoEscritura::Fallo);
  // With the parent folders missing the write reports Fallo and leaves nothing, not even a partial
  // or temporary file, in the folder.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(AnotacionesCalculo, NeverSavedCalculationHasNoFile) {
  MensajesDePrueba mensajes;
  AnotacionesCalculo a(QString(), QStringLiteral("A2"));
  EXPECT_FALSE(a.TieneArchivo());
  // Without a calculation path there is no file, and Guardar still returns true, so the text is
  // dropped without a message.
  EXPECT_TRUE(a.Guardar(QStringLiteral("se pierde")));
}

TEST(AnotacionesCalculo, LoadsAndSavesBesideTheCalculation) {
  MensajesDePrueba mensajes;
  QTemporaryDir dir;
  const QString calculo = dir.filePath(QStringLiteral("A2_Caldera.norvik"));
  Escribir(dir.filePath(QStringLiteral("A2_CalderaCom.cc")), "uno\r\ndos\r\n");
  AnotacionesCalculo a(calculo, QStringLiteral("A2"));
  // The constructor reads the file at once; inner CRLFs become "\n" and the final one is dropped.
  EXPECT_EQ(a.Texto(), QStringLiteral("uno\ndos"));
  EXPECT_TRUE(a.Guardar(QStringLiteral("tres")));
  EXPECT_EQ(Contenido(dir.filePath(QStringLiteral("A2_CalderaCom.cc"))), QByteArray("tres\r\n"));
}

TEST(AnotacionesCalculo, UnreadableFileIsReportedAndNotOverwritten) {
  MensajesDePrueba mensajes;
  QTemporaryDir dir;
  // Something that is there under the file's name but cannot be read as one.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("A2_CalderaCom.cc")));
  // The answer is queued before construction because the constructor itself shows the read error.
  mensajes.Responder(kRespuestaAceptar);
  AnotacionesCalculo a(dir.filePath(QStringLiteral("A2_Caldera.norvik")), QStringLiteral("A2"));
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  EXPECT_TRUE(mensajes.Grabados()[0].Texto.startsWith(
      QStringLiteral("No se han podido leer las anotaciones")));
  EXPECT_TRUE(a.ErrorLectura());
  // After a read error Guardar skips the write, so the folder standing under the file's name stays
  // a folder.
  EXPECT_TRUE(a.Guardar(QStringLiteral("nuevo")));  // no write, so no failure to report
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("A2_CalderaCom.cc"))).isDir());
}

TEST(AnotacionesCalculo, RefusedCharactersKeepTheDialogOpenWithAMessage) {
  MensajesDePrueba mensajes;
  QTemporaryDir dir;
  AnotacionesCalculo a(dir.filePath(QStringLiteral("A2_Caldera.norvik")), QStringLiteral("A2"));
  mensajes.Responder(kRespuestaAceptar);
  // Guardar returns false so the caller can keep the dialog open. The message names the refused
  // character and no file is created.
  EXPECT_FALSE(a.Guardar(QStringLiteral("π")));
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  EXPECT_TRUE(mensajes.Grabados()[0].Texto.contains(QStringLiteral("π")));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("A2_CalderaCom.cc"))));
}

TEST(AnotacionesCalculo, WriteFailureIsReported) {
  MensajesDePrueba mensajes;
  QTemporaryDir dir;
  AnotacionesCalculo a(dir.filePath(QStringLiteral("borrada/A2_Caldera.norvik")),
                       QStringLiteral("A2"));
  mensajes.Responder(kRespuestaAceptar);
  // The folder "borrada" does not exist, so the write fails. Guardar reports it in one message but
  // still returns true.
  EXPECT_TRUE(a.Guardar(QStringLiteral("x")));
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  EXPECT_TRUE(mensajes.Grabados()[0].Texto.startsWith(
      QStringLiteral("No se han podido guardar las anotaciones")));
}

}  // namespace
