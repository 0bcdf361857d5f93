/*
 * Tests a byte cipher that adds one digit of ClaveEncriptador to each byte, cycling through the
 * five digits, and puts one marker byte at each end. DesencriptarBytes reverses the shift and also
 * strips the markers from its argument in place. Bytes above 248 are refused: the cipher returns
 * "Error" and sets the Error message. Damaged input throws ErrorEjecucion number 5 and leaves the
 * argument as it was.
 */
#include "services/core/encriptador.h"

#include <gtest/gtest.h>

#include "services/core/error_ejecucion.h"

namespace {

// Reads the byte as unsigned, so codes above 127 compare as 128..255 rather than as negative
// chars.
int Codigo(const QByteArray& b, qsizetype i) {
  return static_cast<unsigned char>(b[i]);
}
// Turns the ASCII digit at key position k mod 5 into its value.
int Digito(int k) {
  return ClaveEncriptador[k % 5] - '0';
}

// Adding any key digit to 248, the highest accepted code, must stay at most 255, so every digit
// lies in 0..7.
TEST(Encriptador, KeyDigitsKeepEveryAcceptedCodeInAByte) {
  for (int k = 0; k < 5; ++k) {
    EXPECT_GE(Digito(k), 0);
    EXPECT_LE(248 + Digito(k), 255);
  }
}

TEST(Encriptador, RoundTripOfEveryAcceptedByte) {
  Encriptador e;
  QByteArray todos;
  for (int c = 0; c <= 248; ++c) todos.append(static_cast<char>(c));
  // Shifted against every key position.
  for (int desfase = 0; desfase < 5; ++desfase) {
    // A prefix of desfase bytes moves every accepted byte onto another key digit; after five
    // offsets each byte has met all five.
    QByteArray texto = QByteArray(desfase, 'x') + todos;
    QByteArray cifrado = e.EncriptarBytes(texto);
    ASSERT_EQ(cifrado.size(), texto.size() + 2);
    EXPECT_EQ(e.DesencriptarBytes(cifrado), texto);
  }
  EXPECT_TRUE(e.Error.isEmpty());
}

TEST(Encriptador, RoundTripOfTextWithAccentsAndSymbols) {
  Encriptador e;
  const QString texto = QStringLiteral("Coquilla añadida 100 kg/m³, 20 ºC; «€» ÁÉÍÓÚ");
  QByteArray cifrado = e.Encriptar(texto);
  EXPECT_EQ(e.Desencriptar(cifrado), texto);
}

TEST(Encriptador, ShiftsByTheKeyDigitsInTurnAndFramesWithOneMarker) {
  Encriptador e;
  const QByteArray texto("ABCDEF");
  const QByteArray cifrado = e.EncriptarBytes(texto);
  ASSERT_EQ(cifrado.size(), 8);
  EXPECT_EQ(cifrado.front(), cifrado.back());
  EXPECT_GE(Codigo(cifrado, 0), 121);
  EXPECT_LE(Codigo(cifrado, 0), 220);
  // Position j+1 skips the leading marker, and the key count starts at the first text byte, not at
  // the marker.
  for (int j = 0; j < 6; ++j) EXPECT_EQ(Codigo(cifrado, j + 1), texto[j] + Digito(j)) << j;

  // Unscrambling shifts back by the same digits and strips the markers off Texto.
  QByteArray hecho(1, '\x80');
  for (int j = 0; j < 6; ++j) hecho.append(static_cast<char>('a' + j + Digito(j)));
  hecho.append('\x95');
  QByteArray entrada = hecho;
  EXPECT_EQ(e.DesencriptarBytes(entrada), "abcdef");
  // The argument loses its markers but keeps its shifted bytes; only the return value is
  // unshifted.
  EXPECT_EQ(entrada, hecho.mid(1, 6));
}

TEST(Encriptador, TwoScramblesDifferAtMostInTheirMarkers) {
  Encriptador e;
  const QByteArray uno = e.EncriptarBytes("Aluminio pulido,0.05,0,0");
  const QByteArray otro = e.EncriptarBytes("Aluminio pulido,0.05,0,0");
  // The markers may differ between calls, so only the bodies are compared.
  EXPECT_EQ(uno.mid(1, uno.size() - 2), otro.mid(1, otro.size() - 2));
}

TEST(Encriptador, EmptyAndTwoCharacterTexts) {
  Encriptador e;
  const QByteArray vacio = e.Encriptar(QString());
  ASSERT_EQ(vacio.size(), 2);
  EXPECT_GE(Codigo(vacio, 0), 121);
  EXPECT_LE(Codigo(vacio, 1), 220);

  QByteArray nada;
  EXPECT_EQ(e.Desencriptar(nada), QString());
  EXPECT_TRUE(nada.isEmpty());
  // A two-byte input is just the markers: it gives empty text and leaves the argument empty.
  QByteArray dos("\x01\xff", 2);
  EXPECT_EQ(e.Desencriptar(dos), QString());
  EXPECT_TRUE(dos.isEmpty());
}

TEST(Encriptador, RefusesCodesAbove248AndKeepsTheMessage) {
  Encriptador e;
  QByteArray con248("ab\xf8");
  QByteArray cifrado = e.EncriptarBytes(con248);
  EXPECT_EQ(e.DesencriptarBytes(cifrado), con248);
  EXPECT_TRUE(e.Error.isEmpty());

  // Every code from 249 to 255 is refused, wherever it sits in the text.
  for (int c = 249; c <= 255; ++c) {
    EXPECT_EQ(e.EncriptarBytes(QByteArray("abc") + static_cast<char>(c) + "d"), "Error") << c;
  }
  const QString mensaje = QStringLiteral("Carácter no válido. No se pudo encriptar");
  EXPECT_EQ(e.Error, mensaje);
  // "ú" is 250 in Windows-1252, above the accepted range.
  EXPECT_EQ(e.Encriptar(QStringLiteral("Silicato cálcico ú")), "Error");
  // A later success leaves the message in place.
  EXPECT_NE(e.Encriptar(QStringLiteral("bien")), "Error");
  EXPECT_EQ(e.Error, mensaje);
}

TEST(Encriptador, RefusesTextWithNoWindows1252Code) {
  Encriptador e;
  EXPECT_EQ(e.Encriptar(QStringLiteral("Lana Ж")), "Error");
  EXPECT_EQ(e.Error, QStringLiteral("Carácter no válido. No se pudo encriptar"));
}

TEST(Encriptador, DamagedInputThrowsAndLeavesTextUnchanged) {
  Encriptador e;
  const QByteArray casos[] = {
      QByteArray("\x90"),  // a single byte
      QByteArray("\x90"
                 "a\x00"
                 "b\x90",
                 5),  // second byte below its shift
  };
  for (const QByteArray& caso : casos) {
    QByteArray texto = caso;
    try {
      e.DesencriptarBytes(texto);
      ADD_FAILURE() << "no error for " << caso.toHex().constData();
    } catch (const ErrorEjecucion& error) {
      // Both kinds of damage report number 5.
      EXPECT_EQ(error.Numero, 5);
    }
    EXPECT_EQ(texto, caso);
  }
}

}  // namespace
