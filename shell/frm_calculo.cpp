#include "shell/frm_calculo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "services/core/configuracion.h"
#include "services/core/formato.h"
#include "services/core/numeros.h"
#include "services/core/recomendacion.h"
#include "services/core/tablas.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/foco.h"
#include "services/ui/formularios.h"
#include "services/ui/lista_combo.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/boton_info.h"
#include "shell/estado_aplicacion.h"
#include "shell/perdidas_motor.h"
#include "shell/texto_entero.h"
#include "shell/ventanas_hijas.h"

namespace {

const QString kTuberias = QStringLiteral("TUBERÍAS");
const QString kCeroLanda = QStringLiteral("= 0");
constexpr int kAltoBarraEstado = 22;

// Back and text colours of a box or list.
void Pintar(QWidget* w, const QColor& fondo, const QColor& texto) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Button, fondo);
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
}

void PintarFondo(QWidget* w, const QColor& fondo) {
  if (w) Pintar(w, fondo, w->palette().color(QPalette::Text));
}

// A locked box shows as part of the window: its value hidden but kept.
void Bloquear(QLineEdit* caja, bool bloquear, const QColor& colorVentana) {
  if (!caja) return;
  caja->setReadOnly(bloquear);
  caja->setFocusPolicy(bloquear ? Qt::NoFocus : Qt::StrongFocus);
  if (bloquear) {
    Pintar(caja, colorVentana, colorVentana);
  } else {
    Pintar(caja, Qt::white, Qt::black);
  }
}

}  // namespace

// ------------------------------------------------------------------ pointer

FrmCalculo::RelojDeArena::RelojDeArena(bool mostrar) : activo_(mostrar) {
  if (activo_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

FrmCalculo::RelojDeArena::~RelojDeArena() {
  Fin();
}

void FrmCalculo::RelojDeArena::Fin() {
  if (!activo_) return;
  activo_ = false;
  // The engine may already have put the pointer back before its own message.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------ life

FrmCalculo::FrmCalculo(ConfiguracionVentana config, QWidget* parent)
    : VentanaCalculo(parent), config_(std::move(config)) {}

FrmCalculo::~FrmCalculo() = default;

void FrmCalculo::Montar() {
  Construir();
  setMouseTracking(true);
  AlActivarse(this, [this] { Activar(); });
}

void FrmCalculo::Construir() {
  construyendo_ = true;
  if (disenoUsado_) {
    // A window shown again after a close starts from its design state.
    const QList<QWidget*> hijos = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : hijos) delete w;
  }
  ConstruirDiseno();

  auto* barra = new QStatusBar(this);
  barra->setObjectName(QStringLiteral("stBar"));
  barra->setSizeGripEnabled(false);
  panelEstado_ = new QLabel(barra);
  barra->addWidget(panelEstado_, 1);
  barra->setGeometry(0, height() - kAltoBarraEstado, width(), kAltoBarraEstado);

  if (QComboBox* u = ListaUnidad()) {
    for (int i = 0; i < u->count(); ++i) u->setItemData(i, i);
    u->setCurrentIndex(-1);
  }
  if (QComboBox* u = qobject_cast<QComboBox*>(Control(QStringLiteral("cboUnidadE")))) {
    for (int i = 0; i < u->count(); ++i) u->setItemData(i, i);
    u->setCurrentIndex(-1);
  }
  if (QWidget* b = Control(QStringLiteral("cmdPerdidas"))) b->hide();
  // The wind box starts in the look of the situation chosen in the design.
  PintarViento(!Elegida(QStringLiteral("optSituacion"), 1));

  FijarOrdenDiseno(this);
  // The information button serves the product list beside it and follows it.
  for (BotonInfo* info : findChildren<BotonInfo*>()) info->SeguirALista();
  Conectar();
  ConectarComunes();
  ConectarPropios();
  construyendo_ = false;
}

void FrmCalculo::Conectar() {
  auto boton = [this](const char* nombre, void (FrmCalculo::*accion)()) {
    if (auto* b = qobject_cast<QAbstractButton*>(Control(QLatin1String(nombre))))
      connect(b, &QAbstractButton::clicked, this, [this, accion] { (this->*accion)(); });
  };
  boton("cmdNuevo", &FrmCalculo::Nuevo);
  boton("cmdAbrir", &FrmCalculo::Abrir);
  boton("cmdGuardar", &FrmCalculo::Guardar);
  boton("cmdEliminar", &FrmCalculo::Eliminar);
  boton("cmdImprimir", &FrmCalculo::Imprimir);
  boton("cmdCalcular", &FrmCalculo::Calcular);
  boton("cmdCerrar", &FrmCalculo::Cerrar);
  boton("cmdPerdidas", &FrmCalculo::AbrirPerdidas);

  // A saved option, check box or list changed by anyone after the build marks
  // the window changed: the opening of a file and the window's load clear the
  // mark once they are done. The product lists have their own rule (the
  // product chosen again is no change).
  for (const ControlVentana& c : ControlesVentana(this)) {
    if (!c.Guardar()) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(c.Control))
      connect(b, &QAbstractButton::toggled, this, [this] { Marcar(); });
    auto* l = qobject_cast<QComboBox*>(c.Control);
    if (l && !config_.ListasAislamiento.contains(c.Nombre))
      connect(l, &QComboBox::currentIndexChanged, this, [this] { Marcar(); });
  }

  auto opciones = [this](const char* grupo, std::function<void(int)> alElegir) {
    for (QWidget* w : ArrayControles(this, QLatin1String(grupo))) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      if (!b) continue;
      const int indice = IndiceControl(w);
      connect(b, &QAbstractButton::toggled, this, [alElegir, indice](bool elegida) {
        if (elegida) alElegir(indice);
      });
    }
  };
  opciones("optSituacion", [this](int i) { AplicarSituacion(i); });
  opciones("optOrientacion", [this](int i) { AplicarOrientacion(i); });
  opciones("optHi", [this](int i) { AplicarHi(i); });
  opciones("optIncluyen", [this](int i) { AplicarIncluyen(i); });

  auto lista = [this](const char* nombre, void (FrmCalculo::*accion)()) {
    if (auto* c = qobject_cast<QComboBox*>(Control(QLatin1String(nombre))))
      connect(c, &QComboBox::currentIndexChanged, this, [this, accion] { (this->*accion)(); });
  };
  lista("cboUnidad", &FrmCalculo::AlElegirUnidad);
  lista("cboRev", &FrmCalculo::AlElegirRevestimiento);
  lista("cboAislamiento", &FrmCalculo::AlElegirProducto);
}

void FrmCalculo::showEvent(QShowEvent* e) {
  VentanaCalculo::showEvent(e);
  if (cargada_) return;
  cargada_ = true;
  if (disenoUsado_) {
    Construir();
    // Built while already visible: show what the design shows.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
  }
  disenoUsado_ = true;
  Cargar();
  // A window closed while it was the active child is still the active one
  // when it is shown again, so no activation comes: the controls just built
  // need what the activation gives them (the keystroke filter, the caption).
  if (EsVentanaActiva(this)) Activar();
}

void FrmCalculo::Cargar() {
  modNorvik::CentrarFormulario(this);
  auto obviarHi = [this] {
    if (!config_.ObviarHiAlCargar) return;
    if (auto* b = qobject_cast<QAbstractButton*>(Control(QStringLiteral("optHi"), 1))) {
      const QSignalBlocker bloqueo(b);
      b->setChecked(true);
      AplicarHi(1);
    }
  };
  if (config_.HiAntesDeListas) obviarHi();
  if (auto* rev = qobject_cast<QComboBox*>(Control(QStringLiteral("cboRev")))) {
    ListaDeCombo l(rev);
    modNorvik::CargarTablaRevestimientos(QStringLiteral("Revestimientos"), l, Revestimientos);
  }
  QComboBox* aislamiento = LlenarListasAislamiento();
  if (!config_.HiAntesDeListas) obviarHi();
  if (config_.SinProductoAlCargar && aislamiento) aislamiento->setCurrentIndex(-1);
  SeleccionarUnidadGuardada();
  // A second unit list (an outer diameter beside an inner one) opens on the
  // same unit; "&Nuevo cálculo" leaves it on its first item.
  if (auto* u = qobject_cast<QComboBox*>(Control(QStringLiteral("cboUnidadE"))))
    SeleccionarUnidadGuardadaEn(u);
  AlCargar();
  EstablecerCambios(false);
}

QComboBox* FrmCalculo::LlenarListasAislamiento() {
  QComboBox* aislamiento = nullptr;
  for (const QString& nombre : config_.ListasAislamiento) {
    auto* lista = qobject_cast<QComboBox*>(Control(nombre));
    if (!lista) continue;
    if (!aislamiento) aislamiento = lista;
    ListaDeCombo l(lista);
    modNorvik::CargarTablaAislamientos(QStringLiteral("Aislamientos"), l);
  }
  if (config_.EstrecharAlCargar) EstrecharAislamientos(config_.EstrecharCalibreSinMarcar);
  if (config_.PrimerProductoAlCargar && aislamiento && aislamiento->count() > 0) {
    if (aislamiento->currentIndex() == 0) {
      AlElegirLista(NombreControl(aislamiento));
    } else {
      ListaDeCombo(aislamiento).Seleccionar(0);
    }
  }
  return aislamiento;
}

void FrmCalculo::Activar() {
  EstablecerLblCalculo(0, config_.Clase.isEmpty() ? kTuberias : config_.Clase);
  EstablecerLblCalculo(1, config_.Titulo);
  if (auto* marco = findChild<Marco*>(QStringLiteral("Marco1")))
    marco->setCaption(config_.TituloMarco.isEmpty() ? LblCalculo(1) : config_.TituloMarco);
  modNorvik::PrepararCajasDeTexto(this);
  CapituloNorma = config_.Capitulo;
  modNorvik::RestaurarBotonNorma();
}

bool FrmCalculo::ConfirmarCierre() {
  if (sArchivo().isEmpty() || !Cambios()) return true;
  // The user sees which calculation the question is about.
  ActivarVentanaHija(this);
  if (modNorvik::MostrarMensaje(QStringLiteral("¿Desea cerrar sin guardar los cambios?"),
                                kBotonesSiNo, QStringLiteral("Cálculo no guardado"),
                                kIconoPregunta) != kRespuestaNo)
    return true;
  // Kept minimised, its icon takes no keys: the window in front has them back.
  if (VentanaExterior(this)->isMinimized()) CederTeclas(this);
  return false;
}

void FrmCalculo::closeEvent(QCloseEvent* e) {
  if (!CierreConfirmado() && !ConfirmarCierre()) {
    e->ignore();
    return;
  }
  // Only a close that goes through forgets the user's losses.
  if (cerrandoConLimpieza_) LimpiarMotor(true);
  EstablecerLblCalculo(0, QString());
  EstablecerLblCalculo(1, QString());
  cargada_ = false;
  e->accept();
}

void FrmCalculo::mouseMoveEvent(QMouseEvent* e) {
  LlamarRestaurarMenuCalculos();
  VentanaCalculo::mouseMoveEvent(e);
}

void FrmCalculo::AlDejarCaja(QLineEdit* caja) {
  const QString nombre = NombreControl(caja);
  if (config_.EstrecharAlSalir.contains(nombre))
    EstrecharAislamientos(nombre == QLatin1String("txtCalibre") &&
                          config_.EstrecharCalibreSinMarcar);
  if (config_.RefrescarVistaAlSalir.contains(nombre)) AlElegirProducto();
  AlSalirDeCaja(nombre);
}

// ------------------------------------------------------------------ buttons

void FrmCalculo::Inicia(const QString& sCalculo) {
  if (config_.PerdidasUsuario) bAbriendo = true;
  MostrarVentanaHija(this);
  ActivarVentanaHija(this);
  PeticionDialogoArchivo p;
  p.pFormulario = this;
  p.pAccion = QStringLiteral("AA");
  p.pTipo = Codigo();
  p.pArchivoCalculo = sCalculo;
  if (config_.MotorAlIniciar) p.Perdidas = PerdidasDelMotor(Motor());
  if (AbrirArchivo(p)) {
    AlIniciar();
    // Where a window just opened has it, whatever a search on the way did.
    EnfocarPrimeraCaja();
  }
  bAbriendo = false;
}

void FrmCalculo::Nuevo() {
  modFunciones::LimpiarFormulario(this);
  // The products as a window just opened offers them, each list's choice
  // showing its conductivity for the emptied boxes.
  LlenarListasAislamiento();
  // The reset empties the hi box after "Suponer hi =" was chosen, or chooses
  // it again without its handler running: either way it gets its value back.
  if (Elegida(QStringLiteral("optHi"), 0)) FrmCalculo::AplicarHi(0);
  EscribirResultados(QString());
  if (panelEstado_) panelEstado_->clear();
  SeleccionarUnidadGuardada();
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(false);
  EstablecerArchivo(QString());
  // Typing starts again in the first box.
  EnfocarPrimeraCaja();
  EstablecerCambios(false);
}

void FrmCalculo::EnfocarPrimeraCaja() {
  EntrarEn(PrimerControl(this));
}

void FrmCalculo::Abrir() {
  if (config_.PerdidasUsuario) bAbriendo = true;
  PeticionDialogoArchivo p;
  p.pFormulario = this;
  p.pAccion = QStringLiteral("A");
  p.pTipo = Codigo();
  if (config_.MotorAlAbrir) p.Perdidas = PerdidasDelMotor(Motor());
  if (AbrirArchivo(p)) {
    AlAbrir();
    EnfocarPrimeraCaja();
  }
  bAbriendo = false;
}

bool FrmCalculo::AbrirArchivo(PeticionDialogoArchivo& p) {
  if (!AbrirDialogoArchivo(p)) return false;
  // The losses the file held go into the engine only once it was read whole.
  if (p.Perdidas) PonerPerdidasEnMotor(*p.Perdidas, Motor());
  return true;
}

void FrmCalculo::AlAbrir() {
  Calcular();
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(true);
}

void FrmCalculo::Guardar() {
  modNorvik::GuardarCalculo(
      this, Codigo(), config_.PerdidasUsuario ? PerdidasDelMotor(Motor()) : std::nullopt);
  // Only a window that shows a file has one to delete.
  if (QWidget* b = Control(QStringLiteral("cmdEliminar"))) b->setEnabled(!sArchivo().isEmpty());
}

void FrmCalculo::Eliminar() {
  if (modNorvik::EliminarCalculoDeVentana(this)) Nuevo();
}

void FrmCalculo::Imprimir() {
  // Results computed from other inputs than those shown would be printed
  // beside them: recalculate unless they still belong together.
  if (Cambios() || !ResultadosAlDia()) {
    if (config_.ImprimirFilasDirectas) {
      LimpiarMotor(false);
      if (!EjecutarFilas()) return;
      resultadosDe_ = TomarInstantanea();
    } else {
      Calcular();
      QCoreApplication::processEvents();
      if (!bCalculado) return;
    }
  }
  ImprimirCalculo(this, Motor(), Codigo());
}

void FrmCalculo::Calcular() {
  bCalculado = false;
  resultadosDe_.reset();
  if (config_.ValidarAntesDeLimpiar && !ComprobarEntradas(false)) return;
  LimpiarMotor(false);
  if (!config_.ResultadosAlCalcular.isEmpty()) EscribirResultados(config_.ResultadosAlCalcular);
  for (const auto& [etiqueta, texto] : config_.TextosAntesDeFilas)
    EscribirEtiqueta(etiqueta, texto);
  if (EjecutarFilas()) {
    bCalculado = true;
    resultadosDe_ = TomarInstantanea();
  }
}

bool FrmCalculo::EjecutarFilas() {
  resultadoIlegible_ = false;
  for (int fila = 0; fila < config_.Filas; ++fila) {
    if (!FilaSolicitada(fila)) {
      if (fila < config_.ResultadosFila.size())
        for (const QString& etiqueta : config_.ResultadosFila[fila])
          EscribirEtiqueta(etiqueta, config_.TextoFilaNoSolicitada);
      continue;
    }
    if (!CalcularFila(fila)) return false;
  }
  // A figure too long to read is no solution: the others stay beside its " -- ".
  if (resultadoIlegible_) {
    MostrarFalloFila(ResultadoFila::De(FalloFila::SinSolucion));
    return false;
  }
  return true;
}

FrmCalculo::Instantanea FrmCalculo::TomarInstantanea() {
  return {LeerCampos(), PerdidasMotor()};
}

bool FrmCalculo::ResultadosAlDia() {
  return resultadosDe_ && *resultadosDe_ == TomarInstantanea();
}

void FrmCalculo::Cerrar() {
  cerrandoConLimpieza_ = config_.CerrarLimpiaPerdidas;
  modFunciones::DescargarFormulario(this);
  cerrandoConLimpieza_ = false;
}

// ------------------------------------------------------------------ options and lists

void FrmCalculo::Marcar() {
  if (!construyendo_) EstablecerCambios(true);
}

void FrmCalculo::AplicarSituacion(int indice) {
  const bool interior = indice == 0;
  auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtVelocidad")));
  if (caja && interior && config_.InteriorVaciaVelocidad) caja->clear();
  PintarViento(interior);
}

void FrmCalculo::PintarViento(bool interior) {
  for (const char* etiqueta : {"lblVel", "lblMs"})
    if (QWidget* w = Control(QLatin1String(etiqueta))) w->setEnabled(!interior);
  auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtVelocidad")));
  const QColor colorVentana = palette().color(QPalette::Window);
  if (config_.Viento == EstiloViento::Bloqueo) {
    Bloquear(caja, interior, colorVentana);
    return;
  }
  // Disabled rather than locked: the value typed stays, greyed.
  if (!caja) return;
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, interior ? colorVentana : QColor(Qt::white));
  const bool texto = config_.ColorViento == ColorTextoViento::Siempre ||
                     (config_.ColorViento == ColorTextoViento::AlExterior && !interior);
  if (texto) p.setColor(QPalette::Text, interior ? colorVentana : QColor(Qt::black));
  caja->setPalette(p);
  caja->setReadOnly(false);
  caja->setFocusPolicy(Qt::StrongFocus);
  caja->setEnabled(!interior);
}

void FrmCalculo::AplicarHi(int indice) {
  auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtHi")));
  if (!caja) return;
  caja->setText(indice == 0 ? QStringLiteral("2000") : QStringLiteral("0"));
  Bloquear(caja, indice != 0, palette().color(QPalette::Window));
}

void FrmCalculo::AplicarIncluyen(int indice) {
  QWidget* boton = Control(QStringLiteral("cmdPerdidas"));
  if (boton) boton->setVisible(indice == 0);
  if (indice == 0 && !bAbriendo) AbrirPerdidas();
}

void FrmCalculo::AbrirPerdidas() {
  const std::vector<double> antes = PerdidasMotor();
  ObtenerqL(Motor(), config_.SoloPorcentaje, config_.PedirLongitud);
  // The losses are saved with the calculation: new ones call for a new one.
  if (PerdidasMotor() != antes) Marcar();
}

void FrmCalculo::AlElegirUnidad() {
  QWidget* calibre = Control(QStringLiteral("txtCalibre"));
  if (calibre && config_.Unidad != AyudaUnidad::Ninguna) {
    const bool mm = TextoUnidad() == QLatin1String("mm");
    const QString diametro = config_.Unidad == AyudaUnidad::Interior
                                 ? QStringLiteral("Diámetro interior de la tubería")
                                 : QStringLiteral("Diámetro exterior de la tubería");
    calibre->setToolTip(diametro +
                        (mm ? QStringLiteral(" (milímetros)") : QStringLiteral(" (pulgadas)")));
  }
}

void FrmCalculo::AlElegirRevestimiento() {
  auto* rev = qobject_cast<QComboBox*>(Control(QStringLiteral("cboRev")));
  auto* etiqueta = qobject_cast<QLabel*>(Control(QStringLiteral("lblRev")));
  if (!rev || !etiqueta) return;
  QString texto;
  if (rev->currentIndex() >= 0) {
    try {
      texto = QStringLiteral("= ") +
              modNorvik::ValorTexto(Revestimientos.Item(rev->currentText()).Epsilon) +
              QStringLiteral("    ");
    } catch (const ErrorEjecucion&) {
      // A list out of step with its collection shows no emissivity.
    }
  }
  etiqueta->setText(texto);
  etiqueta->repaint();
}

void FrmCalculo::AlElegirProducto() {
  auto* lista = qobject_cast<QComboBox*>(Control(QStringLiteral("cboAislamiento")));
  if (!lista) return;
  const QString texto = lista->currentText();
  bool mostrada = false;
  if (!texto.isEmpty()) {
    try {
      VistaPreviaConductividad(Productos.Item(texto));
      mostrada = true;
    } catch (const ErrorEjecucion&) {
      // A product the catalogue no longer holds has no conductivity to show.
    }
  }
  if (!mostrada) EscribirLanda(kCeroLanda);
  DespuesDeElegirProducto();
  const bool distinto = config_.ProductoRecortado
                            ? texto.trimmed() != sAislamientoAnterior.trimmed()
                            : texto != sAislamientoAnterior;
  if (!LlenandoCombo && distinto) EstablecerCambios(true);
  sAislamientoAnterior = texto;
}

void FrmCalculo::AlElegirLista(const QString& lista) {
  if (lista == QLatin1String("cboAislamiento")) AlElegirProducto();
}

void FrmCalculo::EstrecharAislamientos(bool sinMarcarFalta) {
  struct Recordada {
    QComboBox* lista;
    QString producto;
    bool vacia;  // an earlier narrowing left it without products
  };
  QList<Recordada> listas;
  for (const QString& nombre : config_.ListasAislamiento)
    if (auto* lista = qobject_cast<QComboBox*>(Control(nombre)))
      listas.append({lista, lista->currentText(), lista->count() == 0});
  if (listas.isEmpty()) return;
  BuscarRecomendadosVentana();
  for (const auto& [lista, recordado, vacia] : listas) {
    ListaDeCombo l(lista);
    if (vacia) {
      // Refilled once what emptied it is corrected: the first product that
      // applies, as when the list was first filled.
      modNorvik::LlenarComboRecomendados(l);
    } else {
      // The product chosen before is chosen again while the list is being
      // refilled: the same product is no change, whichever product the
      // refill showed on the way.
      modNorvik::LlenarComboRecomendados(l, recordado);
      // A product the narrowing leaves out is one.
      if (!sinMarcarFalta && !recordado.isEmpty() && lista->currentIndex() < 0)
        EstablecerCambios(true);
    }
    // A list left without a product reports it, even when nothing was selected before.
    if (lista->currentIndex() < 0) AlElegirLista(NombreControl(lista));
  }
}

// ------------------------------------------------------------------ checks

bool FrmCalculo::ValidarDatos(bool AdmitirBlancos, QWidget* destino) {
  // A window that checks nothing as a box is left refuses nothing.
  if (!config_.ValidarDatosPublico) return true;
  return ComprobarEntradas(AdmitirBlancos, CajasQueCierra(destino));
}

QStringList FrmCalculo::CajasQueCierra(const QWidget* boton) const {
  if (!boton) return {};
  if (boton == Control(QStringLiteral("optHi"), 1)) return {QStringLiteral("txtHi")};
  if (boton == Control(QStringLiteral("optSituacion"), 0)) return {QStringLiteral("txtVelocidad")};
  return {};
}

CamposFormulario FrmCalculo::LeerCampos() {
  CamposFormulario campos;
  for (const ControlVentana& c : ControlesVentana(this)) {
    switch (c.Tipo) {
      case TipoControl::CajaTexto: campos.Textos.insert(c.Nombre, TextoControl(c.Control)); break;
      case TipoControl::Combo: {
        auto* combo = static_cast<QComboBox*>(c.Control);
        campos.Textos.insert(c.Nombre, combo->currentText());
        campos.Seleccion.insert(c.Nombre, combo->currentIndex());
        break;
      }
      case TipoControl::Opcion:
        if (static_cast<QAbstractButton*>(c.Control)->isChecked())
          campos.Opciones.insert(c.Nombre, std::max(c.Indice, 0));
        break;
      case TipoControl::Casilla:
        campos.Casillas.insert(
            c.Indice >= 0 ? c.Nombre + QLatin1Char('_') + QString::number(c.Indice) : c.Nombre,
            static_cast<QAbstractButton*>(c.Control)->isChecked() ? 1 : 0);
        break;
      default: break;
    }
  }
  return campos;
}

bool FrmCalculo::ComprobarEntradas(bool AdmitirBlancos, const QStringList& sinComprobar) {
  // Its message moves the focus, and the boxes that lose it validate again.
  if (bValidando) return false;
  bValidando = true;
  TablaComprobaciones tabla;
  for (const Comprobacion& c : Comprobaciones())
    if (!sinComprobar.contains(c.Control)) tabla.push_back(c);
  const ResultadoComprobacion r =
      Comprobar(tabla, LeerCampos(), AdmitirBlancos, config_.IconoPorComprobacion);
  if (r.Valido) {
    bValidando = false;
    return true;
  }
  QPointer<QWidget> control = Control(r.Control);
  PintarFondo(control, QColor(255, 0, 0));
  modNorvik::MostrarMensaje(r.Mensaje, kBotonAceptar, config_.TituloAviso, r.Icono);
  if (control) {
    PintarFondo(control, QColor(255, 255, 255));
    if (auto* caja = qobject_cast<QLineEdit*>(control.data()); caja && !r.DejarTexto) caja->clear();
    EntrarEn(control);
  }
  bValidando = false;
  return false;
}

// ------------------------------------------------------------------ helpers

QWidget* FrmCalculo::Control(const QString& nombre, int indice) const {
  return BuscarControl(const_cast<FrmCalculo*>(this), nombre, indice);
}

QString FrmCalculo::Texto(const QString& nombre) const {
  QWidget* c = Control(nombre);
  return c ? TextoControl(c) : QString();
}

double FrmCalculo::Numero(const QString& nombre) const {
  return modFunciones::ValorDoble(Texto(nombre), 0);
}

bool FrmCalculo::Elegida(const QString& grupo, int indice) const {
  auto* b = qobject_cast<QAbstractButton*>(Control(grupo, indice));
  return b && b->isChecked();
}

void FrmCalculo::EscribirEtiqueta(const QString& nombre, const QString& texto) {
  // Results and the conductivity can run longer than their labels: shown whole.
  auto* l = qobject_cast<QLabel*>(Control(nombre));
  if (!l || EscribirTextoEntero(l, texto)) return;
  // Too long to read even in the smallest size: no figure at all.
  EscribirTextoEntero(l, kSinResultado);
  if (config_.Resultados.contains(nombre)) resultadoIlegible_ = true;
}

void FrmCalculo::EscribirResultados(const QString& texto) {
  for (const QString& nombre : config_.Resultados) EscribirEtiqueta(nombre, texto);
}

void FrmCalculo::EscribirLanda(const QString& texto) {
  EscribirEtiqueta(QStringLiteral("lblLanda"), texto);
}

QComboBox* FrmCalculo::ListaUnidad() const {
  return qobject_cast<QComboBox*>(Control(QStringLiteral("cboUnidad")));
}

QString FrmCalculo::TextoUnidad() const {
  QComboBox* u = ListaUnidad();
  return u && u->currentIndex() >= 0 ? u->currentText() : QString();
}

const Producto& FrmCalculo::ProductoElegido() const {
  return Productos.Item(Texto(QStringLiteral("cboAislamiento")));
}

double FrmCalculo::EpsilonPorNombre() const {
  return Revestimientos.Item(Texto(QStringLiteral("cboRev"))).Epsilon;
}

double FrmCalculo::EpsilonPorPosicion() const {
  auto* rev = qobject_cast<QComboBox*>(Control(QStringLiteral("cboRev")));
  return Revestimientos.Item(rev ? rev->currentIndex() + 1 : 0).Epsilon;
}

void FrmCalculo::GuardarUnidad() {
  QComboBox* u = ListaUnidad();
  if (!u || u->currentIndex() < 0) return;
  GuardarConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre,
                       QString::number(u->currentData().toInt()));
}

void FrmCalculo::SeleccionarUnidadGuardada() {
  if (QComboBox* u = ListaUnidad()) SeleccionarUnidadGuardadaEn(u);
}

void FrmCalculo::SeleccionarUnidadGuardadaEn(QComboBox* u) {
  const QString guardada =
      LeerConfiguracion(kAplicacionNorvik, kSeccionConfig, kClaveCalibre, QStringLiteral("0"));
  ListaDeCombo l(u);
  modFunciones::SeleccionarPorItemData(l, modFunciones::ValorEntero(guardada, 0));
}

void FrmCalculo::VaciarFilasDesde(int fila) {
  for (int f = std::max(fila, 0); f < config_.ResultadosFila.size(); ++f)
    for (const QString& etiqueta : config_.ResultadosFila[f]) EscribirEtiqueta(etiqueta, {});
}

void FrmCalculo::MostrarFallo(const ResultadoFila& r, bool guionesSiMotor, int fila) {
  const bool vaciar = config_.VaciarFilasAlFallar && fila >= 0;
  auto sinResultado = [&] {
    if (vaciar) {
      VaciarFilasDesde(fila);
    } else {
      EscribirResultados(kSinResultado);
    }
  };
  switch (r.Fallo) {
    case FalloFila::Ninguno: return;
    case FalloFila::Datos:
      MostrarFalloFila(r);
      EntrarEn(Control(r.Control));
      return;
    case FalloFila::Motor:
      if (guionesSiMotor || vaciar) sinResultado();
      return;
    case FalloFila::Ejecucion:
    case FalloFila::SinSolucion:
      MostrarFalloFila(r);
      sinResultado();
      return;
  }
}
