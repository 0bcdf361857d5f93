#pragma once
// The about box's "&Información del sistema...": the system information tool
// is looked up by name in a key-value source (two keys, in a fixed order) and
// started. This platform keeps no such keys, so its source finds nothing and
// the button ends in the message; tests put a source of their own in place.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

enum class TipoValorClave { Texto, NumeroDoble, Otro };

struct ValorClave {
  TipoValorClave Tipo = TipoValorClave::Texto;
  QByteArray Datos;  // as stored; a text may end in a NUL byte
};

// Root keys as the look-up names them.
constexpr unsigned kRaizMaquinaLocal = 0x80000002u;

class FuenteClaves {
 public:
  virtual ~FuenteClaves() = default;
  // The value `nombre` of the key `clave` under `raiz`; nothing when the key
  // cannot be opened or the value cannot be read.
  virtual std::optional<ValorClave> Leer(unsigned raiz, const QString& clave,
                                         const QString& nombre) = 0;
};

// This platform's source: it knows no keys.
class FuenteClavesVacia : public FuenteClaves {
 public:
  std::optional<ValorClave> Leer(unsigned, const QString&, const QString&) override {
    return std::nullopt;
  }
};

// frmAcercaDe.GetKeyValue: True when the value was read. A text value goes
// into KeyVal (a final NUL dropped), a double word as its decimal digits, any
// other kind leaves KeyVal as it was. On failure KeyVal becomes empty.
// `tipo`, when given, receives the kind of the value read.
bool GetKeyValue(FuenteClaves& fuente, unsigned KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal, TipoValorClave* tipo = nullptr);

// What starting the tool needs of the system.
struct SistemaInformacion {
  std::function<bool(const QString& ruta)> ExisteArchivo;
  std::function<bool(const QString& programa)> Iniciar;  // true when started
};

// frmAcercaDe.StartSysInfo: starts the tool named by the first key, or by the
// folder of the second (only a text value names a tool) when "MSINFO32.EXE" is there; otherwise (or
// when the start fails) shows "La información del sistema no está disponible en este momento.".
// Returns true when the tool was started.
bool StartSysInfo(FuenteClaves& fuente, const SistemaInformacion& sistema);
