#pragma once
// A small calculation window for the calculation-file tests: one control of
// each kind the file stores, named and tagged as the calculation windows do,
// in the order A2 and A3 hold them (txtHi before the optHi array, so choosing
// "Suponer hi =" after restoring txtHi would overwrite it with "2000").
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "services/core/catalogo.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"

class VentanaPruebaArchivo : public VentanaCalculo {
 public:
  explicit VentanaPruebaArchivo(const QString& codigo = QStringLiteral("A2")) : codigo_(codigo) {
    auto* capa = new QVBoxLayout(this);
    auto guardado = [&](QWidget* w, const QString& nombre, int indice = -1) {
      NombrarControl(w, nombre, indice);
      w->setProperty("Tag", QStringLiteral("Save"));
      capa->addWidget(w);
    };
    cboUnidad = new QComboBox;
    cboUnidad->addItems({QStringLiteral("mm"), QStringLiteral("''")});
    guardado(cboUnidad, QStringLiteral("cboUnidad"));
    txtCalibre = new QLineEdit;
    guardado(txtCalibre, QStringLiteral("txtCalibre"));
    txtTemperaturaI = new QLineEdit;
    guardado(txtTemperaturaI, QStringLiteral("txtTemperaturaI"));
    txtHi = new QLineEdit(QStringLiteral("2000"));
    guardado(txtHi, QStringLiteral("txtHi"));
    optHi0 = new QRadioButton(QStringLiteral("Suponer hi ="));
    guardado(optHi0, QStringLiteral("optHi"), 0);
    optHi1 = new QRadioButton(QStringLiteral("Obviar resistencia superficial interior"));
    optHi1->setChecked(true);
    guardado(optHi1, QStringLiteral("optHi"), 1);
    chkCajeado = new QCheckBox(QStringLiteral("Cajeado"));
    chkCajeado->setTristate(true);
    guardado(chkCajeado, QStringLiteral("chkCajeado"));
    cboRev = new QComboBox;
    cboRev->addItems({QStringLiteral("Aluminio brillante"), QStringLiteral("Chapa pintada")});
    guardado(cboRev, QStringLiteral("cboRev"));
    cboAislamiento = new QComboBox;
    guardado(cboAislamiento, QStringLiteral("cboAislamiento"));
    // Neither of these is saved.
    txtNota = new QLineEdit(QStringLiteral("nota"));
    NombrarControl(txtNota, QStringLiteral("txtNota"));
    capa->addWidget(txtNota);
    lblResultado1 = new QLabel(QStringLiteral("0 "));
    NombrarControl(lblResultado1, QStringLiteral("lblResultado1"));
    capa->addWidget(lblResultado1);
    stBar = new QStatusBar;
    stBar->setObjectName(QStringLiteral("stBar"));
    panel = new QLabel;
    stBar->addWidget(panel);
    capa->addWidget(stBar);
    FijarOrdenDiseno(this);

    // The frame's "Suponer hi =" handler.
    connect(optHi0, &QRadioButton::toggled, this, [this](bool elegido) {
      if (elegido) txtHi->setText(QStringLiteral("2000"));
    });
  }

  QString Codigo() const override { return codigo_; }
  void Inicia(const QString& sCalculo) override { iniciados << sCalculo; }

  QComboBox* cboUnidad;
  QLineEdit* txtCalibre;
  QLineEdit* txtTemperaturaI;
  QLineEdit* txtHi;
  QRadioButton* optHi0;
  QRadioButton* optHi1;
  QCheckBox* chkCajeado;
  QComboBox* cboRev;
  QComboBox* cboAislamiento;
  QLineEdit* txtNota;
  QLabel* lblResultado1;
  QStatusBar* stBar;
  QLabel* panel;
  QStringList iniciados;

 private:
  QString codigo_;
};

// Two products: "Lana de roca" for pipes up to 600 ºC, "Espuma elastomérica"
// for pipes up to 105 ºC, both for any diameter, and for equipment alike.
inline void CatalogoDePrueba() {
  Productos = colProducto();
  auto producto = [](const QString& nombre, double hasta) {
    auto p = std::make_shared<Producto>();
    p->Nombre = nombre;
    for (int tipo : {kTipoTuberia, kTipoEquipo}) {
      auto r = std::make_shared<Recomendacion>();
      r->Tipo = tipo;
      r->Desde = -50;
      r->Hasta = hasta;
      r->Operacion1 = QStringLiteral(">=");
      r->Calibre1 = QStringLiteral("0");
      r->Calibre2 = QStringLiteral("0");
      p->Recomendaciones.Añadir(r);
    }
    Productos.Añadir(p, nombre);
  };
  producto(QStringLiteral("Lana de roca"), 600);
  producto(QStringLiteral("Espuma elastomérica"), 105);
}
