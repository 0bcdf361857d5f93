/*
 * Implements what the equipment windows share on top of the generic calculation frame.
 * ConfiguracionEquipo fixes the settings every window starts from. CalcularFila wraps each
 * window's CalcularFilaEquipo with the row-0 pre-checks, the percentage check and the failure
 * handling. The Aplicar methods open or close the wind, height and side boxes as the options
 * change. The remaining helpers read the wall inputs and the catalogue data into an EntradaPared,
 * all around the one CalculosEquipos engine clc_ that the frame reaches through Motor.
 */
#include "equipment_steady/frm_calculo_equipo.h"

#include <QLabel>
#include <QLineEdit>

#include "services/core/recomendacion.h"
#include "services/ui/foco.h"

namespace {

const QString kTextoHiSinValor = QStringLiteral(
    "Si no quiere obviar la resistencia superficial interior, debe indicar un valor supuesto.");

void ColorTexto(QWidget* w, const QColor& texto) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
}

void ColorFondo(QWidget* w, const QColor& fondo) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, fondo);
  w->setPalette(p);
}

// An inactive box keeps its value, written white on white and out of reach.
void Activa(QLineEdit* caja, bool activa) {
  if (!caja) return;
  caja->setReadOnly(!activa);
  caja->setFocusPolicy(activa ? Qt::StrongFocus : Qt::NoFocus);
  // Read-only with no focus means neither typing nor tabbing reaches the box, yet LeerEntradaPared
  // still reads its number.
  ColorTexto(caja, activa ? QColor(0, 0, 0) : QColor(255, 255, 255));
}

}  // namespace

ConfiguracionVentana FrmCalculoEquipo::ConfiguracionEquipo(const QString& codigo,
                                                           const QString& titulo,
                                                           const QStringList& resultados,
                                                           bool perdidasUsuario) {
  ConfiguracionVentana c;
  c.Codigo = codigo;
  c.Clase = QStringLiteral("EQUIPOS");
  c.Titulo = titulo;
  // For B4 this gives superficies\B4.pdf; the backslash is escaped in the literal.
  c.Capitulo = QStringLiteral("superficies\\") + codigo + QStringLiteral(".pdf");
  c.HiAntesDeListas = true;
  c.PrimerProductoAlCargar = true;
  c.Resultados = resultados;
  // The row count follows the labels: B4's three labels give rows 0 to 2, each with its single
  // label in ResultadosFila.
  c.Filas = static_cast<int>(resultados.size());
  for (const QString& etiqueta : resultados) c.ResultadosFila.append(QStringList{etiqueta});
  c.VaciarFilasAlFallar = true;
  c.ValidarAntesDeLimpiar = true;
  c.RelojAlCalcular = false;
  c.PerdidasUsuario = perdidasUsuario;
  c.SoloPorcentaje = true;
  c.PedirLongitud = true;
  c.MotorAlAbrir = perdidasUsuario;
  c.MotorAlIniciar = perdidasUsuario;
  c.EstrecharAlSalir = QStringList{QStringLiteral("txtTemperaturaI")};
  c.IconoPorComprobacion = true;
  return c;
}

FrmCalculoEquipo::FrmCalculoEquipo(ConfiguracionVentana config, OpcionesEquipo opciones,
                                   QWidget* parent)
    : FrmCalculo(std::move(config), parent), opciones_(opciones) {}

std::vector<double> FrmCalculoEquipo::PerdidasMotor() {
  return {static_cast<double>(clc_.Tipo), clc_.z};
}

bool FrmCalculoEquipo::FilaSolicitada(int fila) const {
  // With FilaDelUsuario only the last row (row 2 of B4's three) depends on optIncluyen's first
  // option, "Sí"; every other row is always requested.
  if (opciones_.FilaDelUsuario && fila == Configuracion().Filas - 1) return IncluyenPerdidas();
  return true;
}

QString FrmCalculoEquipo::EtiquetaFila(int fila) const {
  const auto& filas = Configuracion().ResultadosFila;
  // A row beyond the table, or one with no label, gives an empty label rather than an out-of-range
  // access.
  return fila < filas.size() && !filas[fila].isEmpty() ? filas[fila].first() : QString();
}

void FrmCalculoEquipo::AvisarSinAislamiento() {
  // The flag is reset at row 0 in CalcularFila, so several negative thicknesses in one calculation
  // give a single message.
  if (avisadoSinAislamiento_) return;
  avisadoSinAislamiento_ = true;
  modNorvik::MostrarMensaje(kTextoSinAislamiento, kBotonAceptar, kTituloSinAislamiento,
                            kIconoInformacion);
}

bool FrmCalculoEquipo::CalcularFila(int fila) {
  // Row 0 starts a calculation: the notice flag is reset and the once-only pre-checks run before
  // any row.
  if (fila == 0) {
    avisadoSinAislamiento_ = false;
    // Option 0 of optHi is "Suponer hi ="; a 0 there stops before any engine run and points the
    // failure at txtHi.
    if (opciones_.ComprobarHiAlCalcular && Elegida(QStringLiteral("optHi"), 0) &&
        Numero(QStringLiteral("txtHi")) == 0) {
      MostrarFallo(ResultadoFila::DatosNoValidos(kTextoHiSinValor, QStringLiteral("txtHi"),
                                                 QStringLiteral("Faltan valores")),
                   false);
      return false;
    }
    if (!AntesDeLasFilas()) return false;
  }
  ResultadoFila r;
  // The percentage is checked before the row so that an out-of-range z never reaches it; rows that
  // do not read it start from a default ResultadoFila, which must count as success for them to
  // run.
  if (FilaUsaPorcentaje(fila)) r = ComprobarPorcentajeUsuario(clc_.z);
  if (r.Exito()) r = CalcularFilaEquipo(fila);
  if (r.Exito()) return true;
  // Emptying from the failed row onward leaves no label from an earlier calculation next to rows
  // that did not run.
  VaciarFilasDesde(fila);
  MostrarFallo(r, true, fila);
  return false;
}

void FrmCalculoEquipo::ConectarPropios() {
  // The design state of the shared options, in this window's style.
  AplicarSituacion(Elegida(QStringLiteral("optSituacion"), 1) ? 1 : 0);
  // Only a wall has an orientation to apply: a vessel's prism shares the
  // names of the wall's side boxes and keeps them open.
  if (Control(QStringLiteral("optOrientacion"), 0))
    AplicarOrientacion(Elegida(QStringLiteral("optOrientacion"), 1) ? 1 : 0);
  // The window's own connections come last, once the shared options are in their design state.
  ConectarEquipo();
}

void FrmCalculoEquipo::LeerEntradaPared(EntradaPared& e) const {
  e.TemperaturaI = Numero(QStringLiteral("txtTemperaturaI"));
  e.TemperaturaA = Numero(QStringLiteral("txtTemperaturaA"));
  // Exterior means any option but the first, matching AplicarSituacion, where index 1 is outside.
  e.Exterior = !Elegida(QStringLiteral("optSituacion"), 0);
  e.Velocidad = Numero(QStringLiteral("txtVelocidad"));
  // Greyed boxes are read too: Activa only hides their values, so the engine gets height and sides
  // whatever the orientation.
  e.Vertical = Elegida(QStringLiteral("optOrientacion"), 0);
  e.Altura = Numero(QStringLiteral("txtAltura"));
  e.Lado1 = Numero(QStringLiteral("txtLado1"));
  e.Lado2 = Numero(QStringLiteral("txtLado2"));
  e.HiSupuesto = Elegida(QStringLiteral("optHi"), 0);
  e.Hi = Numero(QStringLiteral("txtHi"));
}

void FrmCalculoEquipo::CompletarCatalogo(EntradaPared& e) const {
  // B4 calls this inside EjecutarFila's lambda, so a missing product or cladding arises within the
  // row's run.
  e.Epsilon = EpsilonPorNombre();
  const Producto& p = ProductoElegido();
  e.A = p.A;
  e.B = p.B;
}

void FrmCalculoEquipo::VistaPreviaConductividad(const Producto& p) {
  // The preview loads the fluid temperature and the window's preview surface temperature into
  // clc_, then asks for the conductivity, so it changes the engine's state.
  clc_.TemperaturaI(Numero(QStringLiteral("txtTemperaturaI")));
  clc_.TemperaturaSE(TemperaturaSEVistaPrevia());
  clc_.CalcularLambda(p.A, p.B, false, this, true);
}

void FrmCalculoEquipo::BuscarRecomendadosVentana() {
  // Only the equipment rule "E" and the fluid temperature narrow the list; the other two arguments
  // are left empty and zero.
  modNorvik::BuscarRecomendados(QStringLiteral("E"), Numero(QStringLiteral("txtTemperaturaI")),
                                QString(), 0);
}

void FrmCalculoEquipo::AplicarSituacion(int indice) {
  // Index 1 is outside; only then are the wind labels and box enabled.
  const bool exterior = indice == 1;
  for (const char* nombre : {"lblVel", "lblMs", "txtVelocidad"})
    if (QWidget* w = Control(QLatin1String(nombre))) w->setEnabled(exterior);
  auto* caja = qobject_cast<QLineEdit*>(Control(QStringLiteral("txtVelocidad")));
  if (!caja) return;
  // Inside, only a window with InteriorVaciaVelocidad empties the box; the others keep its value
  // while it is disabled.
  if (!exterior && Configuracion().InteriorVaciaVelocidad) caja->clear();
  // Read-only and focus are restored here; the disabling above is what shuts the box for the
  // interior.
  caja->setReadOnly(false);
  caja->setFocusPolicy(Qt::StrongFocus);
  ColorFondo(caja, exterior ? QColor(255, 255, 255) : palette().color(QPalette::Window));
  // The text is set black only outside; inside, its colour is left as it was.
  if (exterior) ColorTexto(caja, QColor(0, 0, 0));
}

void FrmCalculoEquipo::AplicarHi(int indice) {
  // The frame's handling runs first; then, for windows with EnfocarHiAlSuponer, choosing index 0
  // ("Suponer hi =") moves the focus into txtHi.
  FrmCalculo::AplicarHi(indice);
  if (indice == 0 && opciones_.EnfocarHiAlSuponer)
    EntrarEn(Control(QStringLiteral("txtHi")));
}

void FrmCalculoEquipo::AplicarOrientacion(int indice) {
  // Index 0 is vertical: the height is open and both sides are closed, and horizontal is the
  // reverse, so one group is active at a time.
  const bool vertical = indice == 0;
  for (const char* nombre : {"lblAltura", "lblAlturam"})
    if (QWidget* w = Control(QLatin1String(nombre))) w->setEnabled(vertical);
  for (const char* nombre : {"lblLado1", "lblLado1m", "lblLado2", "lblLado2m"})
    if (QWidget* w = Control(QLatin1String(nombre))) w->setEnabled(!vertical);
  Activa(qobject_cast<QLineEdit*>(Control(QStringLiteral("txtAltura"))), vertical);
  Activa(qobject_cast<QLineEdit*>(Control(QStringLiteral("txtLado1"))), !vertical);
  Activa(qobject_cast<QLineEdit*>(Control(QStringLiteral("txtLado2"))), !vertical);
}

QStringList FrmCalculoEquipo::CajasQueCierra(const QWidget* boton) const {
  // The null check keeps a null button from matching a control that Control does not find, since
  // both would be null.
  if (boton && boton == Control(QStringLiteral("optOrientacion"), 0))
    return {QStringLiteral("txtLado1"), QStringLiteral("txtLado2")};
  if (boton && boton == Control(QStringLiteral("optOrientacion"), 1))
    return {QStringLiteral("txtAltura")};
  return FrmCalculo::CajasQueCierra(boton);
}
