/*
 * Tests StartSysInfo and GetKeyValue. StartSysInfo finds the system information tool through two
 * keys under the local-machine root and starts it through an injected SistemaInformacion.
 * GetKeyValue turns a stored value into text by its kind. The fake source answers from a map keyed
 * "key|name" and records every key read. The fake system reports which paths exist and records
 * starts. Every failure ends in one informational message with title NORVIK and an OK button.
 */
#include "shell/informacion_sistema.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "tests/support/test_support.h"

namespace {

const QString kClave1 = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kClave2 = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kMensaje =
    QStringLiteral("La información del sistema no está disponible en este momento.");

// A key source that records what was asked of it.
class FuenteDePrueba : public FuenteClaves {
 public:
  std::map<QString, ValorClave> valores;  // "key|name"
  QStringList leidas;

  std::optional<ValorClave> Leer(unsigned raiz, const QString& clave,
                                 const QString& nombre) override {
    // Every read in these tests must target the local-machine root.
    EXPECT_EQ(raiz, kRaizMaquinaLocal);
    leidas << clave;
    auto it = valores.find(clave + '|' + nombre);
    if (it == valores.end()) return std::nullopt;
    return it->second;
  }
};

// Stored text usually ends in a NUL, appended here by default; passing false tests a value without
// one.
ValorClave Texto(const char* s, bool nulFinal = true) {
  QByteArray b(s);
  if (nulFinal) b.append('\0');
  return {TipoValorClave::Texto, b};
}

struct Sistema {
  QStringList existentes;
  QStringList iniciados;
  bool fallaInicio = false;
  // The callbacks capture this, so the Sistema must outlive the interface it returns.
  SistemaInformacion Interfaz() {
    return {[this](const QString& r) { return existentes.contains(r); },
            [this](const QString& p) {
              // Like a real start: only a program that exists can start.
              if (fallaInicio || !existentes.contains(p)) return false;
              iniciados << p;
              return true;
            }};
  }
};

TEST(StartSysInfo, FirstKeyStartsTheToolWithoutReadingTheSecond) {
  MensajesDePrueba mensajes;
  FuenteDePrueba fuente;
  fuente.valores[kClave1 + "|PATH"] = Texto("/opt/info/herramienta");
  fuente.valores[kClave2 + "|MSINFO"] = Texto("/otra");
  Sistema sistema;
  sistema.existentes << QStringLiteral("/opt/info/herramienta");
  EXPECT_TRUE(StartSysInfo(fuente, sistema.Interfaz()));
  EXPECT_EQ(sistema.iniciados, QStringList{QStringLiteral("/opt/info/herramienta")});
  // The first key's PATH is the tool itself. Once it starts, the second key is never read.
  EXPECT_EQ(fuente.leidas, QStringList{kClave1});
}

TEST(StartSysInfo, SecondKeyNeedsTheToolInItsFolder) {
  FuenteDePrueba fuente;
  // The second key's MSINFO value is a folder, and the tool is looked for inside it as
  // "MSINFO32.EXE".
  fuente.valores[kClave2 + "|MSINFO"] = Texto("/opt/info");
  Sistema sistema;
  {
    MensajesDePrueba mensajes;
    mensajes.Responder(kRespuestaAceptar);
    EXPECT_FALSE(StartSysInfo(fuente, sistema.Interfaz()));
    ASSERT_EQ(mensajes.Grabados().size(), 1u);
    EXPECT_EQ(mensajes.Grabados()[0].Texto, kMensaje);
    EXPECT_EQ(mensajes.Grabados()[0].Titulo, QStringLiteral("NORVIK"));
    EXPECT_EQ(mensajes.Grabados()[0].Tipo, kBotonAceptar);
    EXPECT_EQ(mensajes.Grabados()[0].Icono, kIconoInformacion);
  }
  EXPECT_TRUE(sistema.iniciados.isEmpty());

  sistema.existentes << QStringLiteral("/opt/info/MSINFO32.EXE");
  // No answer is queued because a successful start shows no message.
  MensajesDePrueba mensajes;
  EXPECT_TRUE(StartSysInfo(fuente, sistema.Interfaz()));
  EXPECT_EQ(sistema.iniciados, QStringList{QStringLiteral("/opt/info/MSINFO32.EXE")});
}

struct CasoFallo {
  const char* nombre;
  std::optional<ValorClave> primero;
  bool fallaInicio;
};

class StartSysInfoFalloTest : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(StartSysInfoFalloTest, EndsInTheMessage) {
  MensajesDePrueba mensajes;
  mensajes.Responder(kRespuestaAceptar);
  FuenteDePrueba fuente;
  if (GetParam().primero) fuente.valores[kClave1 + "|PATH"] = *GetParam().primero;
  Sistema sistema;
  // "7" exists so that the numeric case proves a number value is not taken as a path, even when
  // its text names an existing file.
  sistema.existentes << QStringLiteral("/opt/info/herramienta") << QStringLiteral("7");
  sistema.fallaInicio = GetParam().fallaInicio;
  EXPECT_FALSE(StartSysInfo(fuente, sistema.Interfaz()));
  ASSERT_EQ(mensajes.Grabados().size(), 1u);
  EXPECT_EQ(mensajes.Grabados()[0].Texto, kMensaje);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, StartSysInfoFalloTest,
    ::testing::Values(
        CasoFallo{"no_keys", std::nullopt, false}, CasoFallo{"empty_value", Texto(""), false},
        CasoFallo{"number_value",
                  ValorClave{TipoValorClave::NumeroDoble, QByteArray("\x07\0\0\0", 4)}, false},
        CasoFallo{"other_kind", ValorClave{TipoValorClave::Otro, "x"}, false},
        CasoFallo{"start_fails", Texto("/opt/info/herramienta"), true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The empty source finds no key, so the message is shown.
TEST(StartSysInfo, ThisPlatformsSourceFindsNothing) {
  MensajesDePrueba mensajes;
  mensajes.Responder(kRespuestaAceptar);
  FuenteClavesVacia fuente;
  Sistema sistema;
  EXPECT_FALSE(StartSysInfo(fuente, sistema.Interfaz()));
  EXPECT_EQ(mensajes.Grabados().size(), 1u);
}

TEST(GetKeyValue, ConvertsByKind) {
  FuenteDePrueba fuente;
  fuente.valores["k|texto"] = Texto("C:\\Herramientas");
  fuente.valores["k|sin_nul"] = Texto("abc", false);
  // A number is four little-endian bytes: 0x2C + 0x01 × 256 = 300.
  fuente.valores["k|numero"] = {TipoValorClave::NumeroDoble, QByteArray("\x2c\x01\0\0", 4)};
  fuente.valores["k|otro"] = {TipoValorClave::Otro, "zz"};
  QString v = QStringLiteral("previo");
  EXPECT_TRUE(GetKeyValue(fuente, kRaizMaquinaLocal, "k", "texto", v));
  EXPECT_EQ(v, QStringLiteral("C:\\Herramientas"));
  // Text without a trailing NUL converts the same as text with one.
  EXPECT_TRUE(GetKeyValue(fuente, kRaizMaquinaLocal, "k", "sin_nul", v));
  EXPECT_EQ(v, QStringLiteral("abc"));
  EXPECT_TRUE(GetKeyValue(fuente, kRaizMaquinaLocal, "k", "numero", v));
  EXPECT_EQ(v, QStringLiteral("300"));
  v = QStringLiteral("previo");
  EXPECT_TRUE(GetKeyValue(fuente, kRaizMaquinaLocal, "k", "otro", v));
  // An unknown kind counts as found but leaves the value untouched.
  EXPECT_EQ(v, QStringLiteral("previo"));
  EXPECT_FALSE(GetKeyValue(fuente, kRaizMaquinaLocal, "k", "falta", v));
  // A missing name returns false and clears the value.
  EXPECT_TRUE(v.isEmpty());
}

}  // namespace
