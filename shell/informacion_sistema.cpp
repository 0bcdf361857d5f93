/*
 * Reads a named value through a FuenteClaves and turns its bytes into text. It then uses two such
 * reads, in a fixed order, to find the system information tool and start it through the
 * SistemaInformacion callbacks. When nothing was started, it shows a message.
 */
#include "shell/informacion_sistema.h"

#include <QDir>

#include "services/core/mensajes.h"

bool GetKeyValue(FuenteClaves& fuente, unsigned KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal, TipoValorClave* tipo) {
  const std::optional<ValorClave> valor = fuente.Leer(KeyRoot, KeyName, SubKeyRef);
  if (!valor) {
    KeyVal.clear();
    return false;
  }
  if (tipo) *tipo = valor->Tipo;
  QByteArray datos = valor->Datos;
  // A stored text may end in a NUL byte, which is dropped here. For a NumeroDoble, dropping a
  // final zero byte leaves the value unchanged, since the loop below only reads the bytes present.
  if (!datos.isEmpty() && datos.back() == '\0') datos.chop(1);
  switch (valor->Tipo) {
    case TipoValorClave::Texto: KeyVal = QString::fromLocal8Bit(datos); break;
    case TipoValorClave::NumeroDoble: {
      quint32 n = 0;
      // Little-endian, at most four bytes: the bytes 0x2C 0x01 give 0x012C = 300. Missing bytes
      // count as zero.
      for (int k = 0; k < 4 && k < datos.size(); ++k)
        n |= static_cast<quint32>(static_cast<unsigned char>(datos[k])) << (8 * k);
      KeyVal = QString::number(n);
      break;
    }
    case TipoValorClave::Otro: break;
  }
  return true;
}

bool StartSysInfo(FuenteClaves& fuente, const SistemaInformacion& sistema) {
  const auto iniciar = [&](const QString& programa) {
    return !programa.isEmpty() && sistema.Iniciar && sistema.Iniciar(programa);
  };
  QString valor;
  TipoValorClave tipo = TipoValorClave::Otro;
  bool iniciado = false;
  if (GetKeyValue(fuente, kRaizMaquinaLocal,
                  QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                  QStringLiteral("PATH"), valor, &tipo)) {
    // The first key holds the program itself. When that key is found, the second is never tried,
    // even if the value is not text or the start fails.
    iniciado = tipo == TipoValorClave::Texto && iniciar(valor);
  } else if (GetKeyValue(fuente, kRaizMaquinaLocal,
                         QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                         QStringLiteral("MSINFO"), valor, &tipo)) {
    // The second key names a folder. The tool inside it is started only when the value is text and
    // the file exists there.
    const QString programa = QDir(valor).filePath(QStringLiteral("MSINFO32.EXE"));
    if (tipo == TipoValorClave::Texto && sistema.ExisteArchivo && sistema.ExisteArchivo(programa))
      iniciado = iniciar(programa);
  }
  // Any path that started nothing ends here: a missing key, a non-text value, an absent file or a
  // failed start.
  if (!iniciado)
    modNorvik::MostrarMensaje(
        QStringLiteral("La información del sistema no está disponible en este momento."),
        kBotonAceptar, QStringLiteral("NORVIK"), kIconoInformacion);
  return iniciado;
}
