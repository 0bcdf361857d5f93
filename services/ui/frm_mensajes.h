#pragma once
// frmMensajes: the one modal dialog every message of the program goes through
// (modNorvik::MostrarMensaje, services/core/mensajes.h). The program installs
// it as the message service at start-up with InstalarDialogoMensajes().
#include <QDialog>
#include <memory>

#include "services/core/mensajes.h"

namespace Ui {
class frmMensajes;
}

class frmMensajes : public QDialog {
  Q_OBJECT
 public:
  explicit frmMensajes(QWidget* parent = nullptr);
  ~frmMensajes() override;

  // Shows the text with the button set (kBotones*) and icon (kIcono*) and
  // returns the reply (kRespuesta*). Every call starts from the safe reply
  // ("&No", "&Cancelar", or "&Aceptar" alone), which is what it returns when
  // the dialog ends other than through its buttons.
  int Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono);

  // The loading steps of one call, without showing: placement, text and title,
  // buttons, icon. Mensaje runs them; tests look at the layout they make.
  void Cargar(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono);
  int Respuesta() const { return respuesta_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Responder();
  void VolverAlDiseno();

  std::unique_ptr<Ui::frmMensajes> ui_;
  int respuesta_ = kRespuestaCancelar;
  // The designed place and visibility of each control and the dialog's size,
  // restored at the start of every call.
  QList<QPair<QWidget*, QRect>> diseno_;
  QSize tamanoDiseno_;
};

// The message service that shows frmMensajes.
class ServicioDialogoMensajes : public ServicioMensajes {
 public:
  int Mensaje(const QString& pTexto, int pTipo, const QString& pTitulo, int pIcono) override;
};

// Makes frmMensajes the program's message service.
void InstalarDialogoMensajes();

// The look the kit's dialogs share: Tahoma 9.75 on grey (&H00C0C0C0&).
void AspectoDialogo(QWidget* dialogo);
// The grey (&H00808080&) drop shadow behind a button.
void PintarSombra(QWidget* sombra);
