#include "services/ui/frm_dlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include "services/core/archivo_calculo.h"
#include "services/core/mensajes.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/foco.h"
#include "services/ui/frm_mensajes.h"
#include "services/ui/frm_pedir_valor.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "ui_frm_dlg.h"

namespace {

const QString kModoAbrirRuta = QStringLiteral("AA");
const QString kModoGrabar = QStringLiteral("G");
const QString kModoCarpeta = QStringLiteral("R");

QString TituloDelModo(const QString& modo) {
  if (modo == kModoGrabar) return QStringLiteral("Guardar cálculo como...");
  if (modo == kModoCarpeta) return QStringLiteral("Seleccionar carpeta");
  return ArchivoCalculo::kTituloAbrir;
}

// Where a dialog without a usable remembered folder starts.
QString CarpetaInicial() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
  return QDir::homePath();
}

QString CarpetaDeInicio(const PeticionDialogoArchivo& p) {
  const QString pedida =
      p.pAccion == kModoCarpeta ? p.pArchivoCalculo : ArchivoCalculo::CarpetaGuardada();
  if (!pedida.isEmpty() && QFileInfo(pedida).isDir()) return QDir(pedida).absolutePath();
  return CarpetaInicial();
}

}  // namespace

frmDlg::frmDlg(PeticionDialogoArchivo& peticion, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmDlg>()), peticion_(peticion) {
  ui->setupUi(this);
  setModal(true);
  // Our own title bar, at the top: the layout leaves its height free.
  auto* marco = new Marco(this);
  marco->setObjectName(QStringLiteral("Marco1"));
  marco->setBotonCerrar(true);
  marco->setBotonMinimizar(true);
  marco->setCaption(TituloDelModo(peticion_.pAccion));
  ui->capas->setContentsMargins(0, TwipsAPixeles(Marco::kAltoTwips) + 4, 0, 8);
  FijarOrdenDiseno(this);
  AspectoDialogo(this);
  for (QWidget* w : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->txtNombre)}) {
    QFont f = w->font();
    f.setPointSizeF(8.25);
    w->setFont(f);
  }
  // The chooser takes back its highlight when the pointer moves here.
  setMouseTracking(true);

  modelo_ = new QFileSystemModel(this);
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  modelo_->setRootPath(QDir::rootPath());
  ui->Dir1->setModel(modelo_);
  for (int c = 1; c < modelo_->columnCount(); ++c) ui->Dir1->hideColumn(c);
  ui->Dir1->setSortingEnabled(true);
  ui->Dir1->sortByColumn(0, Qt::AscendingOrder);
  // The folders are read in the background: as folders arrive and are
  // sorted, rows move, so the current one is brought back in view (once the
  // burst of changes is over).
  auto* seguir = new QTimer(this);
  seguir->setSingleShot(true);
  seguir->setInterval(0);
  connect(seguir, &QTimer::timeout, this, [this] {
    if (seguirCarpeta_) MostrarCarpeta();
  });
  const auto volverACarpeta = [this, seguir] {
    if (seguirCarpeta_) seguir->start();
  };
  connect(modelo_, &QFileSystemModel::directoryLoaded, this, volverACarpeta);
  connect(modelo_, &QAbstractItemModel::layoutChanged, this, volverACarpeta);
  connect(modelo_, &QAbstractItemModel::rowsInserted, this, volverACarpeta);
  // Once the user opens, closes or scrolls the tree, it stays where the user puts it.
  const auto dejarDeSeguir = [this] {
    if (!mostrandoCarpeta_) seguirCarpeta_ = false;
  };
  connect(ui->Dir1, &QTreeView::expanded, this, dejarDeSeguir);
  connect(ui->Dir1, &QTreeView::collapsed, this, dejarDeSeguir);
  connect(ui->Dir1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, dejarDeSeguir);
  connect(ui->Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            if (!actual.isValid()) return;
            const QString ruta = modelo_->filePath(actual);
            if (ruta == carpeta_) return;
            carpeta_ = ruta;
            seguirCarpeta_ = false;  // the user's own choice: the tree stays where it is
            ListarCalculos();
          });

  connect(ui->ListView1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ui->txtNombre->setText(item->text()); });
  // Moving through the list with the keys picks as a click does.
  connect(ui->ListView1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item && item->isSelected()) ui->txtNombre->setText(item->text());
  });
  connect(ui->ListView1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ui->txtNombre->setText(item->text());
    Aceptar();
  });
  connect(ui->ListView1, &QListWidget::itemSelectionChanged, this, [this] { ActualizarBotones(); });

  connect(ui->cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(ui->cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
  connect(ui->cmdNuevaCarpeta, &QPushButton::clicked, this, [this] { NuevaCarpeta(); });
  connect(ui->cmdEliminarCalculo, &QPushButton::clicked, this, [this] { EliminarCalculo(); });

  connect(ui->Dir1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Nueva Carpeta"), this, [this] { NuevaCarpeta(); });
    menu.exec(ui->Dir1->viewport()->mapToGlobal(p));
  });
  connect(ui->ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (!ui->cmdEliminarCalculo->isVisible() || !ui->cmdEliminarCalculo->isEnabled()) return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Eliminar Cálculo"), this, [this] { EliminarCalculo(); });
    menu.exec(ui->ListView1->viewport()->mapToGlobal(p));
  });

  // Mode "R" lists documents, not calculations: there is nothing to delete.
  if (peticion_.pAccion == kModoCarpeta) ui->cmdEliminarCalculo->hide();
  IrACarpeta(CarpetaDeInicio(peticion_));
  ui->txtNombre->setFocus();
}

frmDlg::~frmDlg() = default;

void frmDlg::mouseMoveEvent(QMouseEvent* e) {
  LlamarRestaurarMenuCalculos();
  QDialog::mouseMoveEvent(e);
}

void frmDlg::IrACarpeta(const QString& carpeta) {
  carpeta_ = QDir(carpeta).absolutePath();
  seguirCarpeta_ = true;
  MostrarCarpeta();
  ListarCalculos();
}

void frmDlg::MostrarCarpeta() {
  const QModelIndex i = modelo_->index(carpeta_);
  if (!i.isValid()) return;
  const QScopedValueRollback<bool> mostrando(mostrandoCarpeta_, true);
  // Every folder above it open, so the tree can show it at all.
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ui->Dir1->expand(p);
  if (ui->Dir1->currentIndex() != i) ui->Dir1->setCurrentIndex(i);
  ui->Dir1->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
  ui->Dir1->expand(i);
  ui->Dir1->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void frmDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Scrolling needs the tree's real size: once it is laid out.
  QTimer::singleShot(0, this, [this] {
    if (seguirCarpeta_) MostrarCarpeta();
  });
}

void frmDlg::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Files may have come or gone while another window was in front.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ListarCalculos();
}

void frmDlg::ListarCalculos() {
  // The entry the user picked stays picked when it is still there; the name
  // box keeps whatever the user typed since.
  const QListWidgetItem* antes = ui->ListView1->currentItem();
  const QString elegido = antes && antes->isSelected() ? antes->text() : QString();
  const QSignalBlocker bloqueo(ui->ListView1);
  ui->ListView1->clear();
  const QIcon icono = style()->standardIcon(
      peticion_.pAccion == kModoCarpeta ? QStyle::SP_FileIcon : QStyle::SP_FileDialogDetailedView);
  QDir dir(carpeta_);
  const QStringList archivos = dir.entryList(QDir::Files, QDir::Name);
  for (const QString& archivo : archivos)
    if (const auto entrada =
            ArchivoCalculo::EntradaListado(archivo, peticion_.pAccion, peticion_.pTipo))
      ui->ListView1->addItem(new QListWidgetItem(icono, *entrada));
  if (!elegido.isEmpty()) {
    const auto iguales = ui->ListView1->findItems(elegido, Qt::MatchExactly);
    if (!iguales.isEmpty()) ui->ListView1->setCurrentItem(iguales.first());
  }
  ActualizarBotones();
}

void frmDlg::ActualizarBotones() {
  ui->cmdEliminarCalculo->setEnabled(!ui->ListView1->selectedItems().isEmpty());
}

void frmDlg::Aceptar() {
  const QString& modo = peticion_.pAccion;
  if (modo == kModoCarpeta) {
    peticion_.pArchivoCalculo = carpeta_;
    resultado_ = true;
    accept();
    return;
  }
  if (modo == kModoGrabar) {
    static const QStringList vacia;
    const auto r = ArchivoCalculo::GrabarCalculo(peticion_.pFormulario, carpeta_,
                                                 ui->txtNombre->text(), peticion_.pTipo,
                                                 peticion_.pCampos ? *peticion_.pCampos : vacia,
                                                 peticion_.pValores ? *peticion_.pValores : vacia);
    if (r == ArchivoCalculo::ResultadoGrabar::Grabado) {
      resultado_ = true;
      accept();
    } else {
      ui->txtNombre->setFocus();
    }
    return;
  }
  // Mode "A": the entry selected in the list, whatever the name box holds;
  // with none selected, the entry the name box names.
  QListWidgetItem* item = ui->ListView1->currentItem();
  if (!item || !item->isSelected()) {
    const auto nombrados =
        ui->ListView1->findItems(ui->txtNombre->text().trimmed(), Qt::MatchExactly);
    if (nombrados.isEmpty()) {
      modNorvik::MostrarMensaje(QStringLiteral("Debe seleccionar un cálculo de la lista."),
                                kBotonAceptar, ArchivoCalculo::kTituloAbrir, kIconoInformacion);
      ui->txtNombre->setFocus();
      return;
    }
    item = nombrados.first();
    ui->ListView1->setCurrentItem(item);
  }
  ArchivoCalculo::GuardarCarpeta(carpeta_);
  const QString ruta =
      QDir(carpeta_).absoluteFilePath(ArchivoCalculo::NombreArchivo(peticion_.pTipo, item->text()));
  if (ArchivoCalculo::AbrirCalculo(peticion_.pFormulario, peticion_.pTipo, ruta,
                                   peticion_.Perdidas ? &*peticion_.Perdidas : nullptr)) {
    resultado_ = true;
    accept();
  } else if (!QFileInfo::exists(ruta)) {
    ListarCalculos();  // someone else removed it meanwhile
  }
}

void frmDlg::NuevaCarpeta() {
  CrearCarpeta(modNorvik::SolicitarValor(QStringLiteral("Nombre de la nueva carpeta"), kValorTexto,
                                         QStringLiteral("Crear carpeta"))
                   .toString());
}

void frmDlg::CrearCarpeta(const QString& nombre) {
  const QString limpio = nombre.trimmed();
  if (limpio.isEmpty()) return;
  const QString titulo = QStringLiteral("Crear carpeta");
  if (limpio.contains(QLatin1Char('/')) || limpio.contains(QLatin1Char('\\')) ||
      limpio == QLatin1String(".") || limpio == QLatin1String("..")) {
    modNorvik::MostrarMensaje(QStringLiteral("El nombre de la carpeta no es válido."),
                              kBotonAceptar, titulo, kIconoInformacion);
    return;
  }
  QDir dir(carpeta_);
  if (dir.exists(limpio) || !dir.mkdir(limpio)) {
    modNorvik::MostrarMensaje(
        QStringLiteral("No se pudo crear la carpeta ") + limpio + QStringLiteral("."),
        kBotonAceptar, titulo, kIconoError);
    return;
  }
  // The tree shows the new folder at once, inside the current one, which stays current.
  modelo_->index(dir.absoluteFilePath(limpio));
  MostrarCarpeta();
}

void frmDlg::EliminarCalculo() {
  if (peticion_.pAccion == kModoCarpeta) return;
  const QListWidgetItem* item = ui->ListView1->currentItem();
  if (!item || !item->isSelected()) return;
  // Taken now: the list is filled again when the dialog gets the focus back
  // from the question, and the item goes with it.
  const QString entrada = item->text();
  const QString titulo = QStringLiteral("Eliminar cálculo");
  if (modNorvik::MostrarMensaje(
          QStringLiteral("¿Desea eliminar el cálculo ") + entrada + QStringLiteral("?"),
          kBotonesSiNo, titulo, kIconoPregunta) != kRespuestaSi)
    return;
  QFile archivo(
      QDir(carpeta_).absoluteFilePath(ArchivoCalculo::NombreArchivo(peticion_.pTipo, entrada)));
  if (!archivo.remove())
    modNorvik::MostrarMensaje(QStringLiteral("No se pudo eliminar el cálculo ") + entrada +
                                  QStringLiteral(".\n") + archivo.errorString(),
                              kBotonAceptar, titulo, kIconoError);
  ListarCalculos();
}

bool frmDlg::Inicia(PeticionDialogoArchivo& p) {
  bool resultado = false;
  const QString inicio = p.pArchivoCalculo;
  if (p.pAccion == kModoAbrirRuta) {
    // The folder the dialog would have started in, not the file's: a file
    // opened from the command line does not move where "&Abrir" starts.
    ArchivoCalculo::GuardarCarpeta(CarpetaDeInicio(p));
    resultado = p.pFormulario &&
                ArchivoCalculo::AbrirCalculo(p.pFormulario, p.pTipo, p.pArchivoCalculo,
                                             p.Perdidas ? &*p.Perdidas : nullptr);
  } else {
    frmDlg dialogo(p, p.pFormulario ? p.pFormulario->window() : nullptr);
    EjecutarDialogo(dialogo);
    resultado = dialogo.Resultado();
  }
  if (p.pAccion == kModoCarpeta) {
    if (!resultado) p.pArchivoCalculo = inicio;
  } else if (resultado && p.pFormulario) {
    p.pFormulario->setProperty("Cambios", false);
  }
  return resultado;
}

void InstalarDialogoArchivoReal() {
  InstalarDialogoArchivo(&frmDlg::Inicia);
}
