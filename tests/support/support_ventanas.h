#pragma once
// What the window tests stand on: a small catalogue written as
// scrambled tables in a temporary folder, the settings store in that folder,
// a recording message service, and the file, losses and print dialogs
// replaced by stand-ins (the file one really saves and opens, in that folder).
// Numbers are written with "," as the decimal separator and "." for grouping.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/servicios_ventana.h"

class QWidget;

class EntornoVentanas {
 public:
  EntornoVentanas();
  ~EntornoVentanas();

  QString Carpeta() const { return dir_.path(); }

  // Messages nobody queued an answer for ("texto (título)").
  QStringList Inesperados;
  MensajesGrabados Mensajes;

  // Stand-ins of the dialogs.
  QString NombreAlGuardar = QStringLiteral("Prueba");  // "" cancels the save
  QString ArchivoAlAbrir;                              // "" cancels "&Abrir"
  std::function<void(MotorCalculo, bool, bool)> AlPedirPerdidas;
  int Impresiones = 0;
  int DialogosPerdidas = 0;

 private:
  QTemporaryDir dir_;
  ConfiguracionRegional regional_;
  ServicioMensajes* anterior_ = nullptr;
  QString carpetaConfiguracionAnterior_;
};

// Products of the test catalogue (pipes):
//   "Lana de prueba": minimum 30 mm, 0 to 350 ºC, outside diameter up to 323.9 mm;
//   "Lana gruesa": minimum 40 mm, 0 to 600 ºC, above 168.3 mm;
//   "Silicato": minimum 50 mm, 100 to 650 ºC, 21.3 to 914 mm.
// Claddings: "Chapa pintada" (0.9), "Aluminio pulido" (0.05).

// Driving a window as a user would.
void Escribir(QWidget* ventana, const QString& caja, const QString& texto);
// Leaves the box as the user does (its check, then the window's rules for leaving it).
void Salir(QWidget* ventana, const QString& caja);
void Elegir(QWidget* ventana, const QString& lista, const QString& texto);
void Pulsar(QWidget* ventana, const QString& boton, int indice = -1);
QString TextoDe(QWidget* ventana, const QString& control);
// Types texto into caja and leaves it; the items of the product list then.
QStringList ProductosAlSalir(QWidget* ventana, const QString& caja, const QString& texto,
                             const QString& lista = QStringLiteral("cboAislamiento"));
void Activar(QWidget* ventana);
// The box's context menu, opened as a right click on the box opens it.
class QMenu;
QMenu* MenuContextual(QLineEdit* caja);
// Clicks the context menu's "Pegar" (false when the menu offers none enabled).
bool PegarConMenu(QLineEdit* caja);

// A calculation window of kind T, shown and activated.
template <class T>
T* AbrirVentana() {
  T* w = new T;
  w->show();
  Activar(w);
  return w;
}

// What a window test of kind T stands on: the environment and the window,
// shown and activated, made anew for every test function.
template <class T>
class PruebaVentana {
 protected:
  EntornoVentanas* entorno = nullptr;
  T* w = nullptr;

  // `antes` runs once the environment exists, before the window opens (a
  // catalogue of its own, say).
  void AbrirPrueba(const std::function<void()>& antes = {}) {
    entorno = new EntornoVentanas;
    if (antes) antes();
    w = AbrirVentana<T>();
  }
  // Frees both; no message came that nobody asked for.
  void CerrarPrueba() {
    const QStringList inesperados = entorno ? entorno->Inesperados : QStringList();
    delete w;
    w = nullptr;
    delete entorno;
    entorno = nullptr;
    QVERIFY2(inesperados.isEmpty(), qPrintable(inesperados.join(QStringLiteral("; "))));
  }
};
