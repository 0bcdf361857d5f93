#include "equipment_steady/frm_calculo_b3.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "equipment_steady/comprobaciones_equipos.h"
#include "services/core/catalogo.h"
#include "services/core/recomendacion.h"
#include "services/ui/foco.h"
#include "shell/boton_info.h"
#include "ui_frm_calculo_b3.h"

namespace {

const QString kLista1 = QStringLiteral("cboAislamiento1");
const QString kLista2 = QStringLiteral("cboAislamiento2");
const QString kSinLanda2 = QStringLiteral(" = --");

// The product named in a list; none for a blank list or a name the catalogue
// no longer holds (the label then shows no conductivity).
const Producto* ProductoDe(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return nullptr;
  try {
    return &Productos.Item(nombre);
  } catch (const ErrorEjecucion&) {
    return nullptr;
  }
}

OpcionesEquipo OpcionesB3() {
  OpcionesEquipo o;
  o.EnfocarHiAlSuponer = true;
  return o;
}

}  // namespace

ConfiguracionVentana frmCalculoB3::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEquipo(
      QStringLiteral("B3"),
      QStringLiteral(
          "EQUIPOS - Distribución de temperaturas en una pared aislada (dados espesores)"),
      {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
       QStringLiteral("lblResultado3")},
      false);
  // One profile: the three labels are one row.
  c.Filas = 1;
  c.ResultadosFila = {c.Resultados};
  c.RelojAlCalcular = true;
  c.ListasAislamiento = {kLista1, kLista2};
  c.EstrecharAlSalir = {QStringLiteral("txtTemperaturaI"), QStringLiteral("txtTemperaturaA")};
  return c;
}

frmCalculoB3::frmCalculoB3(QWidget* parent)
    : FrmCalculoEquipo(Configuracion(), OpcionesB3(), parent) {
  Montar();
}

frmCalculoB3::~frmCalculoB3() = default;

void frmCalculoB3::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB3>();
  ui->setupUi(this);
  // Each information button reads its own layer's list.
  ui->BotonInfo1->Cbo1 = true;
  ui->BotonInfo2->Cbo2 = true;
  // The grey band behind the two thickness rows.
  QPalette p = ui->Shape1->palette();
  p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  ui->Shape1->setPalette(p);
}

const TablaComprobaciones& frmCalculoB3::Comprobaciones() const {
  return ComprobacionesB3();
}

void frmCalculoB3::ConectarEquipo() {
  connect(ui->cboAislamiento1, &QComboBox::currentIndexChanged, this,
          [this] { AlElegirAislamiento1(); });
  connect(ui->cboAislamiento2, &QComboBox::currentIndexChanged, this,
          [this] { AlElegirAislamiento2(); });
}

void frmCalculoB3::AlCargar() {
  caras_ = {};
  // The second layer is chosen only once a second thickness is given.
  ui->cboAislamiento2->setCurrentIndex(-1);
}

void frmCalculoB3::AlElegirLista(const QString& lista) {
  if (lista == kLista1) AlElegirAislamiento1();
  if (lista == kLista2) AlElegirAislamiento2();
}

void frmCalculoB3::MarcarSiCambia(const QString& lista, QString& anterior) {
  const QString texto = Texto(lista);
  if (texto != anterior && !LlenandoCombo) EstablecerCambios(true);
  anterior = texto;
}

void frmCalculoB3::AlElegirAislamiento1() {
  QString texto = QStringLiteral(" = 0");
  if (const Producto* p = ProductoDe(Texto(kLista1))) {
    const double TI = Numero(QStringLiteral("txtTemperaturaI"));
    const double TA = Numero(QStringLiteral("txtTemperaturaA"));
    const double e2 = Numero(QStringLiteral("txtEspesor2"));
    texto = TextoLandaB3(p->A, p->B, TI, TemperaturaLanda1B3(TI, TA, e2, caras_));
  }
  EscribirLanda(texto);
  MarcarSiCambia(kLista1, sAislamiento1Anterior);
}

void frmCalculoB3::AlElegirAislamiento2() {
  const bool dosCapas = Numero(QStringLiteral("txtEspesor2")) > 0;
  for (QWidget* w : {static_cast<QWidget*>(ui->lblLanda2), static_cast<QWidget*>(ui->Label13),
                     static_cast<QWidget*>(ui->Label14)})
    w->setEnabled(dosCapas);
  QString texto = kSinLanda2;
  const Producto* p = dosCapas ? ProductoDe(Texto(kLista2)) : nullptr;
  if (p) {
    const double TI = Numero(QStringLiteral("txtTemperaturaI"));
    const double TA = Numero(QStringLiteral("txtTemperaturaA"));
    texto = TextoLandaB3(p->A, p->B, TI, TemperaturaLanda2B3(TI, TA, caras_));
  }
  EscribirEtiqueta(QStringLiteral("lblLanda2"), texto);
  MarcarSiCambia(kLista2, sAislamiento2Anterior);
}

void frmCalculoB3::HabilitarSegundaLista() {
  const bool segunda = Numero(QStringLiteral("txtEspesor2")) != 0;
  ui->cboAislamiento2->setEnabled(segunda);
  if (segunda) {
    QPalette p = ui->cboAislamiento2->palette();
    p.setColor(QPalette::Text, Qt::black);
    ui->cboAislamiento2->setPalette(p);
  } else {
    ui->cboAislamiento2->setCurrentIndex(-1);
  }
}

void frmCalculoB3::AlSalirDeCaja(const QString& nombre) {
  if (nombre == QLatin1String("txtTemperaturaI") || nombre == QLatin1String("txtTemperaturaA")) {
    // A provisional interface halfway to a 60 ºC surface, until a calculation
    // gives one; leaving the ambient box narrows the lists as the fluid's does.
    caras_.T2 = (Numero(QStringLiteral("txtTemperaturaI")) + 60) / 2;
  } else if (nombre != QLatin1String("txtEspesor") && nombre != QLatin1String("txtEspesor2")) {
    return;
  }
  AlElegirAislamiento1();
  AlElegirAislamiento2();
  if (nombre == QLatin1String("txtEspesor2")) HabilitarSegundaLista();
}

void frmCalculoB3::AlAbrir() {
  // The second list follows the file's second thickness before the
  // calculation, so that a missing second product can be pointed at.
  AlSalirDeCaja(QStringLiteral("txtEspesor2"));
  FrmCalculoEquipo::AlAbrir();
}

void frmCalculoB3::Calcular() {
  // Only a message shown by the calculation lets events through; a press
  // arriving then finds the calculation running and is ignored.
  if (calculando_) return;
  calculando_ = true;
  FrmCalculoEquipo::Calcular();
  calculando_ = false;
}

void frmCalculoB3::closeEvent(QCloseEvent* e) {
  if (calculando_) {
    e->ignore();
    return;
  }
  FrmCalculoEquipo::closeEvent(e);
}

bool frmCalculoB3::AntesDeLasFilas() {
  caras_ = {};
  if (Numero(QStringLiteral("txtEspesor")) == 0) {
    MostrarFallo(
        ResultadoFila::DatosNoValidos(QStringLiteral("Debe indicar al menos el primer espesor."),
                                      QStringLiteral("txtEspesor"), QStringLiteral("Faltan datos")),
        false);
    return false;
  }
  EscribirResultados(QString());
  return true;
}

DatosB3 frmCalculoB3::LeerDatos() const {
  DatosB3 d;
  LeerEntradaPared(d.Pared);
  d.Pared.Epsilon = EpsilonPorNombre();
  const Producto& p1 = Productos.Item(Texto(kLista1));
  d.Pared.A = p1.A;
  d.Pared.B = p1.B;
  d.Espesor1 = Numero(QStringLiteral("txtEspesor"));
  d.Espesor2 = Numero(QStringLiteral("txtEspesor2"));
  if (d.Espesor2 > 0) {
    const Producto& p2 = Productos.Item(Texto(kLista2));
    d.A2 = p2.A;
    d.B2 = p2.B;
  }
  return d;
}

ResultadoFila frmCalculoB3::CalcularFilaEquipo(int /*fila*/) {
  const bool dosCapas = Numero(QStringLiteral("txtEspesor2")) > 0;
  ui->Label19->setVisible(dosCapas);
  ui->lblResultado2->setVisible(dosCapas);
  const PerfilB3 p = EjecutarFila<PerfilB3>([&] {
    const DatosB3 datos = LeerDatos();
    // Nothing is read from the window from here on; nothing can be typed either.
    const VentanaOcupada ocupada(this);
    return CalcularB3(clc_, datos);
  });
  if (!p.Exito()) return p;
  perfil_ = p;
  EscribirEtiqueta(QStringLiteral("lblResultado1"), TextoTemperaturaB3(p.T1));
  EscribirEtiqueta(QStringLiteral("lblResultado2"),
                   dosCapas ? TextoTemperaturaB3(p.T2) : QString());
  EscribirEtiqueta(QStringLiteral("lblResultado3"), TextoTemperaturaB3(p.T3));
  // The conductivity labels at the faces just worked out, then provisional again.
  caras_.T2 = p.T2;
  caras_.T3 = p.T3;
  AlElegirAislamiento1();
  AlElegirAislamiento2();
  caras_ = {};
  return {};
}
