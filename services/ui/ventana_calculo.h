#pragma once
// What every calculation window offers the rest of the program, and the
// registry through which the chooser and the file opener reach a window by
// its calculation code. The state other parts reach by name (Cambios,
// sArchivo) is also a Qt property, so generic code can use it without
// knowing the window's class.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;

#include <functional>

class VentanaCalculo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Cambios READ Cambios WRITE EstablecerCambios)
  Q_PROPERTY(QString sArchivo READ sArchivo WRITE EstablecerArchivo)

 public:
  explicit VentanaCalculo(QWidget* parent = nullptr) : QWidget(parent) {}

  // "A1" ... "B8".
  virtual QString Codigo() const = 0;
  // Shows the window, opens the calculation file sCalculo and, when it was
  // opened, calculates.
  virtual void Inicia(const QString& sCalculo) = 0;

  // Whether the window may close now: a calculation that would lose its
  // changes asks the user, with the window in front. Closing the program
  // asks every window before it closes any.
  virtual bool ConfirmarCierre() { return true; }
  // The window's rules for leaving one of its boxes, once its check accepted
  // the box (DejarCaja, caja_de_texto.h).
  virtual void AlDejarCaja(QLineEdit* /*caja*/) {}
  // Closes the window without asking, the user having already agreed; false
  // when the window refuses (it is calculating). The agreement serves this
  // close alone: a later one asks again.
  bool CerrarSinPreguntar();

  bool Cambios() const { return cambios_; }
  void EstablecerCambios(bool c) { cambios_ = c; }
  QString sArchivo() const { return archivo_; }
  void EstablecerArchivo(const QString& a) { archivo_ = a; }

 signals:
  // A box was left (DejarCaja): the check accepted it and AlDejarCaja ran.
  void CajaDejada(QLineEdit* caja);

 protected:
  // Whether the close under way was agreed beforehand.
  bool CierreConfirmado() const { return cierreConfirmado_; }

 private:
  bool cierreConfirmado_ = false;
  bool cambios_ = false;
  QString archivo_;
};

using FabricaVentanaCalculo = std::function<VentanaCalculo*()>;

// Registers a kind of calculation window. Kinds that are not built simply
// are not registered, so asking for them gives nothing.
void RegistrarTipoVentana(const QString& codigo, FabricaVentanaCalculo fabrica);
QStringList TiposVentanaRegistrados();
// One instance per kind: made on first use, made again only after it was
// destroyed. nullptr for an unknown code.
VentanaCalculo* VentanaDeCalculo(const QString& codigo);
// The shell installs this to place a newly made window (e.g. in its MDI area).
void EstablecerAlCrearVentana(std::function<void(VentanaCalculo*)> alCrear);
