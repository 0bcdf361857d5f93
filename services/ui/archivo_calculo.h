#pragma once
// Saving and opening a calculation window's inputs: the collector over the
// window's controls tagged "Save", the writer and reader the file dialog runs,
// the opener of a file named on the command line and the deletion of the file
// a window shows. Everything is generic over the window's control walk, so a
// new calculation window needs no code here: it tags its controls.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "services/core/archivo_calculo.h"
#include "services/ui/servicios_ventana.h"

class QIODevice;
class QWidget;

namespace modNorvik {

// "&Guardar": collects the tagged controls (and the losses block, when given) and saves them through the file dialog in mode "G". True
// when a file was written; only then is the window's Cambios cleared.
bool GuardarCalculo(QWidget* ventana, const QString& codigo,
                    const std::optional<ArchivoCalculo::PerdidasCalculo>& perdidas = std::nullopt);

// The program's command line: opens the calculation file it names in the
// window of its code, or says why it cannot. Nothing happens without one.
void AbrirCalculoInicial();
void AbrirCalculoInicial(const QString& argumento);

// "&Eliminar" of a calculation window: asks, then deletes the file the window
// shows. True when the file was deleted (the window then resets); false when
// the user said "&No", the window shows no file, or the deletion failed (said so).
bool EliminarCalculoDeVentana(QWidget* ventana);

}  // namespace modNorvik

namespace ArchivoCalculo {

// The names and values lists of a window's tagged controls, in the window's order.
void RecogerControles(QWidget* ventana, QStringList& nombres, QStringList& valores);
// The losses block, after its marker.
void RecogerPerdidas(const PerdidasCalculo& perdidas, QStringList& nombres, QStringList& valores);

enum class ResultadoGrabar { Grabado, Seguir };
// The writer: file code_name.norvik in carpeta. Seguir when nothing was written
// (blank or refused name, "&No" to overwriting, a failed write) and the dialog
// stays open; every case has told the user.
ResultadoGrabar GrabarCalculo(QWidget* ventana, const QString& carpeta, const QString& nombre,
                              const QString& codigo, const QStringList& nombres,
                              const QStringList& valores);

// Puts a file's bytes into the open device: the count written, -1 on failure.
// Replaceable so that a test can make a save fail midway; empty restores the
// plain QIODevice::write.
using EscritorDatos = std::function<qint64(QIODevice&, const QByteArray&)>;
void InstalarEscritorDatos(EscritorDatos escritor);

// The reader: restores the file at ruta into the window and, when perdidas is
// given, the file's losses block into it (keys the file lacks keep their
// values). False, with a message and the window and perdidas untouched, when
// the file cannot be read or does not hold a calculation of this code.
bool AbrirCalculo(QWidget* ventana, const QString& codigo, const QString& ruta,
                  PerdidasCalculo* perdidas);

// The setting "DirDlg": the last folder of calculation files, "" when none.
QString CarpetaGuardada();
void GuardarCarpeta(const QString& carpeta);

// Writes the first panel of the window's status bar "stBar" (its first label,
// else its message).
void EscribirBarraEstado(QWidget* ventana, const QString& texto);

}  // namespace ArchivoCalculo
