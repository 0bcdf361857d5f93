/*
 * Builds the B7 window on the shared vessel base: its layout with a key filter on the size boxes,
 * a minimum of 1 on the diameters when they are left, and the row calculation. Prism and sphere
 * rows call CalcularEspesorB7 directly. Cylinder rows go through BuscarCilindro, which marks the
 * window busy, starts the watchdog and the hourglass, and passes a callback that runs pending
 * events. While buscando_ is set, Calcular and closing are refused, so events run during the
 * search cannot start a second search or close the window under it.
 */
#include "equipment_transient/frm_calculo_b7.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "equipment_transient/comprobaciones_b7_b8.h"
#include "services/core/numeros.h"
#include "services/ui/foco.h"
#include "ui_frm_calculo_b7.h"

namespace {

// The size boxes: no minus sign is typed into them.
const QStringList kCajasDeMedida = {
    QStringLiteral("txtAlturaPr"), QStringLiteral("txtLado1"),      QStringLiteral("txtLado2"),
    QStringLiteral("txtAlturaCi"), QStringLiteral("txtDiametroCi"), QStringLiteral("txtDiametroEs"),
};
// The diameter boxes: the calculation holds for 1 m and more.
const QStringList kCajasDeDiametro = {QStringLiteral("txtDiametroCi"),
                                      QStringLiteral("txtDiametroEs")};

}  // namespace

ConfiguracionVentana frmCalculoB7::Configuracion() {
  ConfiguracionVentana c = ConfiguracionEquipo(
      QStringLiteral("B7"),
      QStringLiteral("Espesor de aislamiento para obtener una caída de temperatura con el tiempo "
                     "en un equipo aislado"),
      {QStringLiteral("lblResultado1"), QStringLiteral("lblResultado2"),
       QStringLiteral("lblResultado3")},
      true);
  c.TituloMarco = QStringLiteral("EQUIPOS - Espesor para tener una caída determinada en el tiempo");
  return c;
}

frmCalculoB7::frmCalculoB7(QWidget* parent)
    : FrmCalculoVasija(Configuracion(), parent),
      vigilante_(RelojDeUnSegundo(), [this] { AlAgotarseVigilante(); }) {
  Montar();
}

frmCalculoB7::~frmCalculoB7() = default;

void frmCalculoB7::ConstruirDiseno() {
  ui = std::make_unique<Ui::frmCalculoB7>();
  ui->setupUi(this);
  // The filter lets eventFilter below see every key pressed in a size box.
  for (const QString& nombre : kCajasDeMedida) Control(nombre)->installEventFilter(this);
}

const TablaComprobaciones& frmCalculoB7::Comprobaciones() const {
  return ComprobacionesB7();
}

void frmCalculoB7::CambiarReloj(std::unique_ptr<RelojVigilante> reloj) {
  vigilante_.CambiarReloj(std::move(reloj));
}

void frmCalculoB7::Calcular() {
  // A click that reaches the window while a search lets events run (the
  // window is disabled then) would start a second search inside the first.
  if (buscando_) return;
  FrmCalculoVasija::Calcular();
}

void frmCalculoB7::closeEvent(QCloseEvent* e) {
  // Ignoring the close event keeps the window open until the search ends.
  if (buscando_) {
    e->ignore();
    return;
  }
  FrmCalculoVasija::closeEvent(e);
}

bool frmCalculoB7::eventFilter(QObject* o, QEvent* e) {
  // Only a key press whose text is "-" in a size box is swallowed; returning true keeps it from
  // the box. Digits and other keys pass on.
  if (e->type() == QEvent::KeyPress && kCajasDeMedida.contains(o->objectName()) &&
      static_cast<QKeyEvent*>(e)->text() == QLatin1String("-"))
    return true;
  return FrmCalculoVasija::eventFilter(o, e);
}

void frmCalculoB7::AlSalirDeCaja(const QString& nombre) {
  if (!kCajasDeDiametro.contains(nombre)) return;
  auto* caja = qobject_cast<QLineEdit*>(Control(nombre));
  // A diameter reading below 1 becomes "1". An empty box reads as 0, so it also becomes "1".
  if (caja && modFunciones::ValorDoble(caja->text(), 0) < 1) caja->setText(QStringLiteral("1"));
}

EntradaB7 frmCalculoB7::LeerEntrada() const {
  EntradaB7 e;
  LeerEntradaVasija(e);
  e.Tiempo = Numero(QStringLiteral("txtTiempo"));
  e.Caida = Numero(QStringLiteral("txtPerdidas"));
  return e;
}

ResultadoFila frmCalculoB7::CalcularFilaEquipo(int fila) {
  // The shared vessel checks come first, then B7's own size checks on the chosen shape's boxes.
  if (ResultadoFila previo = ComprobarFila(); !previo.Exito()) return previo;
  if (ResultadoFila medidas = ComprobarMedidasB7(forma_ ? forma_->LeerVasija() : Vasija{});
      !medidas.Exito())
    return medidas;
  const double porcentaje = fila == 2 ? clc_.z : 0;
  ResultadoEspesorVasija r;
  // Only the cylinder goes through the watched search, which works out its own percentage from the
  // row.
  if (forma_ && forma_->FormaElegida() == Forma::Cilindro) {
    r = EjecutarFila<ResultadoEspesorVasija>([&] { return BuscarCilindro(LeerEntrada(), fila); });
  } else {
    r = EjecutarFila<ResultadoEspesorVasija>(
        [&] { return CalcularEspesorB7(clc_, LeerEntrada(), fila, porcentaje, this); });
  }
  if (!r.Exito()) return r;
  EscribirEtiqueta(EtiquetaFila(fila), TextoEspesorB7(r.EspesorEstandar));
  return {};
}

ResultadoEspesorVasija frmCalculoB7::BuscarCilindro(EntradaB7 e, int fila) {
  // Events run during the search: nothing of the window may be used meanwhile.
  const VentanaOcupada ocupada(this);
  // The guard's destructor resets the watchdog, the hourglass and buscando_ on every exit,
  // including an exception thrown out of the calculation.
  struct Busqueda {
    frmCalculoB7* w;
    explicit Busqueda(frmCalculoB7* v) : w(v) {
      w->buscando_ = true;
      w->vigilante_.Empezar();
      w->reloj_.emplace(true);
    }
    ~Busqueda() {
      w->vigilante_.Terminar();
      w->reloj_.reset();
      w->buscando_ = false;
    }
  } busqueda(this);
  const double porcentaje = fila == 2 ? clc_.z : 0;
  // The callback runs pending events on each pass and gives back the watchdog's Iterando() answer.
  return CalcularEspesorB7(clc_, e, fila, porcentaje, this, [this] {
    QCoreApplication::processEvents();
    return vigilante_.Iterando();
  });
}

void frmCalculoB7::AlAgotarseVigilante() {
  // reloj_ holds an hourglass only during a search, so the check covers a watchdog that runs out
  // outside one.
  if (reloj_) reloj_->Fin();
  modNorvik::MostrarMensaje(kTextoVigilanteAgotado, kBotonAceptar, kTituloVigilanteAgotado,
                            kIconoInformacion);
}
