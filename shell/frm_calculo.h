#pragma once
// The frame every calculation window stands on: loading, activation and
// closing, the seven buttons, the option groups and lists the windows share,
// the narrowing of the product list, the provisional conductivity, the input
// checks with their display rule and the error path of a calculation row.
//
// A window brings its layout (a Designer .ui file built by ConstruirDiseno),
// its settings (ConfiguracionVentana), its check table and its rows
// (CalcularFila); everything else is here. The shared controls are found by
// name after each build, and every one of them is optional, so windows that
// lack one (no unit list, no losses option) need nothing special.
//
// Life of a window: one object per calculation kind for the whole run. Its
// first showing after it was made or closed is its "load": a window shown
// again after a close gets its controls in their design state again (the
// layout is built anew), while the object's members (engine, claddings, the
// last product name) keep what they held.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "engine/motor_comun.h"
#include "services/core/catalogo.h"
#include "services/ui/servicios_ventana.h"
#include "services/ui/ventana_calculo.h"
#include "shell/comprobaciones.h"
#include "shell/resultado_fila.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// How the wind box follows the situation options: locked (its value hidden
// in the window's colour) or disabled under "El interior".
enum class EstiloViento { Bloqueo, Habilitacion };
// Under the disabling style, when the wind box's text colour is set.
enum class ColorTextoViento { Nunca, AlExterior, Siempre };
// What the unit list says of the diameter box: an outer or an inner
// diameter, or nothing (the box keeps its design tooltip).
enum class AyudaUnidad { Exterior, Interior, Ninguna };
// The surface temperature the conductivity preview takes: 60 ºC, the ambient
// temperature (60 ºC while it reads 0), or the soil surface's plus 2 ºC.
enum class SuperficieVistaPrevia { Fija, Ambiente, Suelo };

// What a window sets of the frame.
struct ConfiguracionVentana {
  QString Codigo;       // "A2"
  QString Clase;        // first status label: "TUBERÍAS" or "EQUIPOS"
  QString Titulo;       // second status label at activation
  QString TituloMarco;  // title bar after activation; empty: the status label as shown
  QString Capitulo;     // CapituloNorma, "tuberias\\A2.pdf"
  QString TituloAviso = QStringLiteral("Aviso al usuario");  // title of the input-check messages

  // Load.
  bool ObviarHiAlCargar = true;         // "Obviar resistencia superficial interior" applied at load
  bool HiAntesDeListas = false;         // the inner coefficient is applied before the lists load
  bool EstrecharAlCargar = false;       // narrow the product list as on leaving txtCalibre
  bool PrimerProductoAlCargar = false;  // select the first product when the list is not empty
  bool SinProductoAlCargar = false;     // the window opens with no product chosen
  // The product lists: each is filled from the table at load and narrowed on
  // leaving a box of EstrecharAlSalir; the first is the one the load settings
  // above speak of. The frame's own handler serves "cboAislamiento"; a window
  // with other lists connects them and answers AlElegirLista.
  QStringList ListasAislamiento{QStringLiteral("cboAislamiento")};

  // Result labels, in the order "&Nuevo cálculo" and the error path use them.
  QStringList Resultados;
  // What "&Calcular" writes into every result label before the rows; empty: nothing.
  QString ResultadosAlCalcular;
  // Texts written into single labels before the rows, after ResultadosAlCalcular.
  QList<QPair<QString, QString>> TextosAntesDeFilas;
  // What the labels of a row the window does not request show; empty: nothing.
  QString TextoFilaNoSolicitada;

  // Rows. "&Calcular" runs CalcularFila(0) .. CalcularFila(Filas - 1) and stops
  // at the first that fails; a row the window does not request (FilaSolicitada)
  // has its labels emptied and is passed over.
  int Filas = 2;
  // The result labels of each row, for the windows whose failed row empties
  // its labels and those of the rows after it (VaciarFilasAlFallar).
  QList<QStringList> ResultadosFila;
  bool VaciarFilasAlFallar = false;  // otherwise a failed row writes " -- " into every result
  // The inputs are checked once, before the engine is reset, rather than by each row.
  bool ValidarAntesDeLimpiar = false;
  // The hourglass pointer while a row computes.
  bool RelojAlCalcular = true;

  // The user's accessory losses (optIncluyen, cmdPerdidas).
  bool PerdidasUsuario = false;
  bool SoloPorcentaje = false;        // the losses dialog offers the percentage only
  bool PedirLongitud = false;         // the losses dialog asks for the pipe length
  bool MotorAlAbrir = false;          // "&Abrir" hands the engine to the file dialog
  bool CerrarLimpiaPerdidas = false;  // "&Cerrar" clears the user's losses in the engine

  // Marks. Every change of a saved control marks the window changed (so
  // closing asks and "&Imprimir" recalculates).
  bool ProductoRecortado = false;       // products compared trimmed for the change mark
  bool InteriorVaciaVelocidad = false;  // "El interior" empties the wind box

  // The shared input controls.
  EstiloViento Viento = EstiloViento::Bloqueo;
  ColorTextoViento ColorViento = ColorTextoViento::Nunca;  // disabling style only
  AyudaUnidad Unidad = AyudaUnidad::Exterior;
  SuperficieVistaPrevia Superficie = SuperficieVistaPrevia::Fija;
  bool VistaPreviaMedia = false;  // the preview names the mean temperature, not the surface
  // Boxes whose leaving shows the preview again (the soil temperature).
  QStringList RefrescarVistaAlSalir;

  // Boxes whose leaving narrows the product list.
  QStringList EstrecharAlSalir{QStringLiteral("txtCalibre"), QStringLiteral("txtTemperaturaI")};
  // Leaving txtCalibre marks no change even where the narrowed list no longer
  // holds the product chosen (the product chosen again is never a change).
  bool EstrecharCalibreSinMarcar = false;

  // "&Imprimir" with changes runs the rows directly and stops at the first that
  // fails, without the flag of a finished calculation.
  bool ImprimirFilasDirectas = false;
  // The window's ValidarDatos answers the keystroke filter's call by name.
  bool ValidarDatosPublico = true;
  // Each failing check shows its own icon (otherwise information, once shown, stays).
  bool IconoPorComprobacion = false;
  // Inicia hands the engine to the file dialog.
  bool MotorAlIniciar = true;
};

class FrmCalculo : public VentanaCalculo, public EtiquetaLanda {
  Q_OBJECT

 public:
  ~FrmCalculo() override;

  QString Codigo() const override { return config_.Codigo; }
  void Inicia(const QString& sCalculo) override;

  // The window's input checks as a box is left for `destino`, for the
  // keystroke filter (blanks admitted).
  Q_INVOKABLE bool ValidarDatos(bool AdmitirBlancos, QWidget* destino);

  // A calculation that shows a file and has unsaved changes asks first.
  bool ConfirmarCierre() override;
  // Narrows the product lists, refreshes the preview and runs the window's own rule.
  void AlDejarCaja(QLineEdit* caja) override;

  // The conductivity label, written by the engine.
  void EscribirLanda(const QString& texto) override;

  // The window's engine, lent to the dialogs.
  virtual MotorCalculo Motor() = 0;
  // Resets the engine; its user's losses only when asked.
  virtual void LimpiarMotor(bool LimpiarPerdidas) = 0;
  // The user's losses held in the engine, to tell whether the losses dialog changed them.
  virtual std::vector<double> PerdidasMotor() = 0;

  // The buttons, as a click runs them.
  void Nuevo();
  void Abrir();
  void Guardar();
  void Eliminar();
  void Imprimir();
  virtual void Calcular();
  void Cerrar();

  bool Calculado() const { return bCalculado; }
  // The results shown belong to the inputs shown: set by a successful
  // "&Calcular", false as soon as any input or the user's losses differ.
  bool ResultadosAlDia();
  const ConfiguracionVentana& Configuracion() const { return config_; }

 protected:
  explicit FrmCalculo(ConfiguracionVentana config, QWidget* parent = nullptr);
  // Builds the layout and starts watching activations; the window's
  // constructor calls it last.
  void Montar();

  // Builds the window's layout on the window (uic's setupUi).
  virtual void ConstruirDiseno() = 0;
  // After each build: the connections of a kind of window (pipes, walls),
  // then the window's own.
  virtual void ConectarComunes() {}
  virtual void ConectarPropios() {}
  virtual const TablaComprobaciones& Comprobaciones() const = 0;
  // One result row (0 first); true when it was shown.
  virtual bool CalcularFila(int fila) = 0;
  // Whether the row is wanted (the user's losses row may not be).
  virtual bool FilaSolicitada(int /*fila*/) const { return true; }
  // Runs the rows in order; true when every requested row was shown. A
  // result too long to read shows " -- " and, once the rows ran, "Solución no
  // encontrada": the calculation did not succeed.
  bool EjecutarFilas();
  // The results on show now belong to the inputs shown (a window that runs
  // its rows itself, as on opening a file, says so when they all succeeded).
  void MarcarResultadosAlDia() { resultadosDe_ = TomarInstantanea(); }
  // What a successful "&Abrir" does; by default: calculate, then enable "&Eliminar".
  virtual void AlAbrir();
  // What a successful Inicia does; by default as AlAbrir.
  virtual void AlIniciar() { AlAbrir(); }
  // The conductivity preview of a chosen product (the engine's own routine).
  virtual void VistaPreviaConductividad(const Producto& p) = 0;
  // Narrowing the product list for the window's values (fills Recomendados).
  virtual void BuscarRecomendadosVentana() = 0;
  // The handler of a product list, run where the frame changes nothing the
  // list would signal (a load that finds the first product already chosen, a
  // narrowing that leaves the list without a product).
  virtual void AlElegirLista(const QString& lista);
  // After the preview of a product click, before the change mark.
  virtual void DespuesDeElegirProducto() {}
  // A text box of the window was left (after the frame's own rules).
  virtual void AlSalirDeCaja(const QString& /*nombre*/) {}
  // The end of the window's load, before its change mark is cleared.
  virtual void AlCargar() {}
  // The reactions of the shared options and lists; windows with other styles override them.
  virtual void AplicarSituacion(int indice);
  virtual void AplicarHi(int indice);
  virtual void AplicarOrientacion(int /*indice*/) {}
  virtual void AlElegirRevestimiento();

  // The input checks run by the calculation; shows the last failure. The
  // checks reported on the boxes named in `sinComprobar` are left out.
  bool ComprobarEntradas(bool AdmitirBlancos, const QStringList& sinComprobar = {});
  // The boxes that choosing this option button (or clicking this check box)
  // locks, disables or hides: "Obviar resistencia superficial interior" the
  // inner coefficient, "El interior" the wind. A box left for such a button
  // is not checked against it: the user is choosing it, and a value the
  // option puts out of use must not stand in the way.
  virtual QStringList CajasQueCierra(const QWidget* boton) const;
  // The window's inputs as the checks see them.
  CamposFormulario LeerCampos();

  // Controls and values by name.
  QWidget* Control(const QString& nombre, int indice = -1) const;
  QString Texto(const QString& nombre) const;
  double Numero(const QString& nombre) const;  // lenient, 0 by default
  bool Elegida(const QString& grupo, int indice) const;
  void EscribirEtiqueta(const QString& nombre, const QString& texto);
  void EscribirResultados(const QString& texto);
  QComboBox* ListaUnidad() const;
  QString TextoUnidad() const;  // text of the chosen unit item

  // The product chosen in cboAislamiento; raises ErrorEjecucion 5 when the
  // catalogue has none of that name.
  const Producto& ProductoElegido() const;
  // The emissivity of the chosen cladding, by name or by position; raises
  // ErrorEjecucion 5 when there is none.
  double EpsilonPorNombre() const;
  double EpsilonPorPosicion() const;

  // Stores the chosen diameter unit as the one the next pipe window opens with.
  void GuardarUnidad();
  // Selects the unit last used (setting "Calibre").
  void SeleccionarUnidadGuardada();
  void SeleccionarUnidadGuardadaEn(QComboBox* lista);

  // Shows a failed row: its message, then the focus (own checks), or " -- "
  // in the result labels (run-time errors, no solution; an engine failure when
  // guionesSiMotor). With VaciarFilasAlFallar and a row given, the labels of
  // that row and the rows after it are emptied instead of " -- ".
  void MostrarFallo(const ResultadoFila& r, bool guionesSiMotor, int fila = -1);
  // Empties the labels of the row and the rows after it.
  void VaciarFilasDesde(int fila);

  // The product list's click handler and the narrowing, for the windows. The
  // narrowing keeps each list's product where the narrowed list still holds
  // it; one it leaves out marks the window changed unless `sinMarcarFalta`.
  void AlElegirProducto();
  void EstrecharAislamientos(bool sinMarcarFalta);

  // Runs a row with the hourglass pointer shown.
  class RelojDeArena {
   public:
    explicit RelojDeArena(bool mostrar = true);
    ~RelojDeArena();
    void Fin();

   private:
    bool activo_ = true;
  };

  // Runs a row's computation under the hourglass pointer; a run-time error
  // raised while the product or cladding is looked up fails the row.
  template <class R, class F>
  R EjecutarFila(F&& calcular) {
    RelojDeArena reloj(config_.RelojAlCalcular);
    try {
      return calcular();
    } catch (const ErrorEjecucion& e) {
      R r;
      static_cast<ResultadoFila&>(r) = ResultadoFila::DeError(e);
      return r;
    }
  }

  bool bValidando = false;
  bool bAbriendo = false;
  bool bCalculado = false;
  QString sAislamientoAnterior;
  colRevestimientos Revestimientos;

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Construir();
  void Conectar();
  void Cargar();
  // The product lists filled from the table as the load fills them (narrowed,
  // the first product chosen, as the window's settings say); the first list.
  QComboBox* LlenarListasAislamiento();
  void EnfocarPrimeraCaja();
  void Activar();
  void AplicarIncluyen(int indice);
  void PintarViento(bool interior);
  void AlElegirUnidad();
  void AbrirPerdidas();
  void Marcar();
  // The file dialog, then the losses it read put into the engine.
  bool AbrirArchivo(PeticionDialogoArchivo& p);

  // The inputs (and the user's losses) the results on show were computed from.
  struct Instantanea {
    CamposFormulario Campos;
    std::vector<double> Perdidas;
    bool operator==(const Instantanea&) const = default;
  };
  Instantanea TomarInstantanea();
  std::optional<Instantanea> resultadosDe_;

  ConfiguracionVentana config_;
  bool cargada_ = false;
  bool disenoUsado_ = false;
  bool construyendo_ = false;
  bool cerrandoConLimpieza_ = false;
  bool resultadoIlegible_ = false;  // a row of this run wrote a result too long to read
  QPointer<QLabel> panelEstado_;
};
