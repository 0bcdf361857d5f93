#pragma once
// The shape part of a vessel window (B6, B7, B8): the shape list, the three
// groups of size boxes it switches between, the cylinder's orientation list
// and the "base on the floor" box with the rules that keep it consistent.
//
// Controls, found by name under the window (any may be missing):
//   cboForma        "Prisma", "Cilindro", "Esfera"  (item data 0, 1, 2)
//   frPrisma        txtAlturaPr, txtLado1, txtLado2
//   frCilindro      cboOrientacion ("Horizontal", "Vertical"; item data 0, 1),
//                   txtDiametroCi, txtAlturaCi
//   frEsfera        txtDiametroEs
//   chkBase         "Base inferior apoyada en el suelo"
//   txtTemperaturaI the fluid temperature, read by the low-temperature rule
// Empty lists are filled with those items; the item data is always set, so a
// .ui file only needs to list the texts in that order.
//
// What it does:
//   - the shape list shows the group box of the chosen shape and hides the
//     others; the base box is hidden for the sphere, keeping its tick;
//   - with the base rules on (B6; OpcionesForma::ReglasBase):
//       * "Horizontal" on a cylinder unticks the base silently;
//       * ticking the base while the orientation list does not show
//         "Vertical" on a cylinder unticks it again with "Los cilindros
//         horizontales siempre son aéreos."; unticking it while "Vertical" is
//         shown and the fluid temperature is given and below 40 ºC ticks it
//         again with the 40 ºC message (the box changes before the message);
//       * choosing "Cilindro" while "Horizontal" is shown unticks the base
//         silently, so a horizontal cylinder never keeps a ticked base,
//         whichever control was set last;
//       * AlSalirDeTemperatura() (the window calls it when txtTemperaturaI
//         loses the focus, after its product list was narrowed) ticks the base
//         below 40 ºC, which runs the rules above;
//   - with the rules off (B7, B8) the base box and the orientation list have
//     no handlers: the box can be ticked freely and AlSalirDeTemperatura()
//     does nothing;
//   - LeerVasija() reads the chosen shape, its own size boxes (leniently, 0
//     by default), the orientation and the base box.
//
// The rules run on Qt's change signals, so a change made by code (a new
// calculation, a file being opened) runs them as a user's does. A file is
// restored in design order; keep chkBase after the group boxes in the .ui so
// that the shape and orientation are in place when the base is set.
//
// The prism's txtLado1 and txtLado2 share their names with the wall windows'
// side boxes; FrmCalculoEquipo applies the wall orientation only in a window
// that has the wall's orientation options, so they stay open here.
//
// The layout of a calculation window is rebuilt at each load: make a new
// ControlesForma after each build (in ConectarEquipo) and drop the old one.
// Connecting applies the shape selection and the orientation rule to the
// controls as they stand (a new layout: prism, "Horizontal", base unticked).
#include <QObject>
#include <QPointer>

#include "equipment_transient/vasija.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

struct OpcionesForma {
  // The orientation rule, the base rules and the low-temperature rule.
  bool ReglasBase = true;
};

class ControlesForma : public QObject {
  Q_OBJECT

 public:
  explicit ControlesForma(QWidget* ventana, OpcionesForma opciones = {});

  // The shape code of the chosen item (prism when nothing is chosen).
  Forma FormaElegida() const;
  // "Vertical" chosen in the orientation list.
  bool Vertical() const;
  // The vessel as the controls hold it: the chosen shape's sizes in metres.
  Vasija LeerVasija() const;

  // The fluid temperature box lost the focus.
  void AlSalirDeTemperatura();

 private:
  void AplicarForma();
  void AplicarOrientacion();
  void AplicarBase();
  // Sets the box as a rule says, then shows the rule's message if any.
  void Imponer(const ReglaBase& regla);
  QString Texto(const QString& caja) const;
  QString TextoTemperatura() const;
  double Numero(const QString& caja) const;

  QPointer<QWidget> ventana_;
  QPointer<QComboBox> forma_;
  QPointer<QComboBox> orientacion_;
  QPointer<QCheckBox> base_;
  QPointer<QWidget> marcos_[3];
  OpcionesForma opciones_;
};
