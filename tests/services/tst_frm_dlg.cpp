// The file dialog: its listing, its four modes, new folder and delete.
#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "services/core/archivo_calculo.h"
#include "services/core/configuracion.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/frm_dlg.h"
#include "shell/perdidas_motor.h"
#include "services/ui/marco.h"
#include "tests/services/data/ventana_prueba_archivo.h"

using namespace ArchivoCalculo;

namespace {

// A request to the file dialog; the fields it leaves out keep their defaults.
PeticionDialogoArchivo Peticion(QWidget* formulario, const QString& accion, const QString& tipo,
                                QStringList* campos = nullptr, QStringList* valores = nullptr) {
  PeticionDialogoArchivo p;
  p.pFormulario = formulario;
  p.pAccion = accion;
  p.pTipo = tipo;
  p.pCampos = campos;
  p.pValores = valores;
  return p;
}

class Mensajes : public MensajesGrabados {
 public:
  Mensajes() : anterior_(InstalarServicioMensajes(this)) {
    AlInesperado = [this](const MensajeGrabado& m) { inesperados << m.Texto; };
  }
  ~Mensajes() override { InstalarServicioMensajes(anterior_); }
  // Runs while a message is up, as the dialog's own handlers may then.
  int Mensaje(const QString& texto, int tipo, const QString& titulo, int icono) override {
    if (AlMostrar) AlMostrar();
    return MensajesGrabados::Mensaje(texto, tipo, titulo, icono);
  }
  QStringList inesperados;
  std::function<void()> AlMostrar;

 private:
  ServicioMensajes* anterior_;
};

QStringList Entradas(frmDlg& d) {
  QStringList l;
  auto* lista = d.findChild<QListWidget*>(QStringLiteral("ListView1"));
  for (int i = 0; i < lista->count(); ++i) l << lista->item(i)->text();
  return l;
}

void Elegir(frmDlg& d, const QString& entrada) {
  auto* lista = d.findChild<QListWidget*>(QStringLiteral("ListView1"));
  const auto items = lista->findItems(entrada, Qt::MatchExactly);
  QCOMPARE(items.size(), 1);
  lista->setCurrentItem(items.first());
  emit lista->itemClicked(items.first());
}

QString Titulo(frmDlg& d) {
  return d.findChild<Marco*>(QStringLiteral("Marco1"))->Caption();
}

QPushButton* Boton(QWidget* d, const char* nombre) {
  return d->findChild<QPushButton*>(QLatin1String(nombre));
}

void Tocar(const QString& ruta, const QByteArray& datos = {}) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// Presses a button of the dialog that is about to run modally; "Marco1"
// stands for the close button of its title bar. Its check only leaves the
// callback: the caller stops on QTest::currentTestFailed().
void AlAbrirse(const char* boton, std::function<void(QWidget*)> antes = {}) {
  QTimer::singleShot(0, [boton, antes] {
    QWidget* d = QApplication::activeModalWidget();
    QVERIFY(d);
    if (antes) antes(d);
    if (QLatin1String(boton) == QLatin1String("Marco1"))
      d->findChild<Marco*>(QStringLiteral("Marco1"))->BotonCerrar1()->click();
    else
      Boton(d, boton)->click();
  });
}

}  // namespace

class TstFrmDlg : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    ConfiguracionUsuario::EstablecerCarpetaConfiguracion(config_.path());
  }
  void init() {
    EstablecerRegional({QLatin1Char(','), QLatin1Char('.')});
    CatalogoDePrueba();
    mensajes_ = std::make_unique<Mensajes>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    GuardarCarpeta(dir_->path());
  }
  void cleanup() {
    const QStringList inesperados = mensajes_->inesperados;
    mensajes_.reset();
    QCOMPARE(inesperados, QStringList());
  }

  void listado();
  void listaAlActivarse();
  void abrirDeLaLista();
  void abrirPorNombreEscrito();
  void nombresQueSoloDifierenEnMayusculas();
  void grabarComo();
  void eliminarCalculo();
  void nuevaCarpeta();
  void carpetaInicialALaVista();
  void carpetaGuardadaQueYaNoExiste();
  void iniciaCanceladoNoTocaCambios();
  void iniciaCarpeta();
  void iniciaSinMostrarse();

 private:
  // A calculation of the fixture window saved as code_nombre in the folder.
  QString Guardar(const QString& codigo, const QString& nombre) {
    VentanaPruebaArchivo v(codigo);
    v.txtCalibre->setText(QStringLiteral("250"));
    QStringList nombres, valores;
    RecogerControles(&v, nombres, valores);
    mensajes_->Responder(kRespuestaAceptar);
    if (GrabarCalculo(&v, dir_->path(), nombre, codigo, nombres, valores) !=
        ResultadoGrabar::Grabado)
      return {};
    return v.sArchivo();
  }

  std::unique_ptr<Mensajes> mensajes_;
  std::unique_ptr<QTemporaryDir> dir_;
  QTemporaryDir config_;
};

void TstFrmDlg::listado() {
  for (const char* f : {"A1_Nave.norvik", "A10_Nave.norvik", "A1_Nave.pdf", "A1_Planta_baja.norvik",
                        "a1_Otra.norvik", "Manual.pdf", "Viejo.PDF"})
    Tocar(dir_->filePath(QLatin1String(f)));
  QDir(dir_->path()).mkdir(QStringLiteral("A1_Carpeta.norvik"));

  VentanaPruebaArchivo v(QStringLiteral("A1"));
  PeticionDialogoArchivo abrir = Peticion(&v, QStringLiteral("A"), QStringLiteral("A1"));
  frmDlg a(abrir);
  QCOMPARE(a.Carpeta(), QDir(dir_->path()).absolutePath());
  QCOMPARE(Titulo(a), QStringLiteral("Abrir cálculo"));
  QStringList entradas = Entradas(a);
  entradas.sort();
  QCOMPARE(entradas, QStringList({"Nave", "Planta_baja"}));

  PeticionDialogoArchivo carpeta = Peticion(&v, QStringLiteral("R"), QString());
  carpeta.pArchivoCalculo = dir_->path();
  frmDlg r(carpeta);
  entradas = Entradas(r);
  entradas.sort();
  QCOMPARE(entradas, QStringList({"A1_Nave.pdf", "Manual.pdf"}));
  QCOMPARE(Titulo(r), QStringLiteral("Seleccionar carpeta"));
  // Documents are not calculations: no delete in this mode.
  QVERIFY(Boton(&r, "cmdEliminarCalculo")->isHidden());
}

void TstFrmDlg::listaAlActivarse() {
  Tocar(dir_->filePath(QStringLiteral("A1_Nave.norvik")));
  VentanaPruebaArchivo v(QStringLiteral("A1"));
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("G"), QStringLiteral("A1"));
  frmDlg d(p);
  d.show();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  Elegir(d, QStringLiteral("Nave"));
  auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("txtNombre"));
  nombre->setText(QStringLiteral("Nave 2"));

  // Another program adds a calculation while a window of its own is in front.
  QWidget otra;
  otra.show();
  QVERIFY(QTest::qWaitForWindowActive(&otra));
  Tocar(dir_->filePath(QStringLiteral("A1_Copia.norvik")));
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));

  QStringList entradas = Entradas(d);
  entradas.sort();
  QCOMPARE(entradas, QStringList({"Copia", "Nave"}));
  auto* lista = d.findChild<QListWidget*>(QStringLiteral("ListView1"));
  QVERIFY(lista->currentItem() && lista->currentItem()->isSelected());
  QCOMPARE(lista->currentItem()->text(), QStringLiteral("Nave"));
  QCOMPARE(nombre->text(), QStringLiteral("Nave 2"));
  QVERIFY(Boton(&d, "cmdEliminarCalculo")->isEnabled());
}

void TstFrmDlg::abrirDeLaLista() {
  const QString ruta = Guardar(QStringLiteral("A1"), QStringLiteral("Planta_baja"));
  QVERIFY(!ruta.isEmpty());
  // A file of another calculation named as an A1.
  QVERIFY(QFile::copy(Guardar(QStringLiteral("A2"), QStringLiteral("Otra")),
                      dir_->filePath(QStringLiteral("A1_Mal.norvik"))));

  VentanaPruebaArchivo v(QStringLiteral("A1"));
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A1"));
  frmDlg d(p);
  // Nothing selected and no name given: the user is told to pick one.
  mensajes_->Responder(kRespuestaAceptar);
  d.Aceptar();
  QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("Debe seleccionar un cálculo de la lista."));
  QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("Abrir cálculo"));
  QVERIFY(!d.Resultado());

  Elegir(d, QStringLiteral("Mal"));
  QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text(), QStringLiteral("Mal"));
  mensajes_->Responder(kRespuestaAceptar);
  d.Aceptar();
  QCOMPARE(mensajes_->Ultimo()->Texto, kNoValido);
  QVERIFY(!d.Resultado());
  QVERIFY(d.result() != QDialog::Accepted);
  QCOMPARE(v.txtCalibre->text(), QString());

  // The list decides, whatever the name box holds.
  Elegir(d, QStringLiteral("Planta_baja"));
  d.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Mal"));
  d.Aceptar();
  QVERIFY(d.Resultado());
  QCOMPARE(v.txtCalibre->text(), QStringLiteral("250"));
  QCOMPARE(v.sArchivo(), ruta);
}

// With nothing selected, Enter in the name box opens the entry it names.
void TstFrmDlg::abrirPorNombreEscrito() {
  const QString ruta = Guardar(QStringLiteral("A1"), QStringLiteral("Planta_baja"));
  QVERIFY(!ruta.isEmpty());
  VentanaPruebaArchivo v(QStringLiteral("A1"));
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A1"));
  frmDlg d(p);
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("txtNombre"));
  auto* lista = d.findChild<QListWidget*>(QStringLiteral("ListView1"));
  QVERIFY(lista->selectedItems().isEmpty());

  // A name the list does not hold opens nothing, and says so.
  QTest::keyClicks(nombre, QStringLiteral("Planta"));
  mensajes_->Responder(kRespuestaAceptar);
  QTest::keyClick(nombre, Qt::Key_Return);
  QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("Debe seleccionar un cálculo de la lista."));
  QVERIFY(!d.Resultado());
  QVERIFY(d.isVisible());

  QTest::keyClicks(nombre, QStringLiteral("_baja "));
  QTest::keyClick(nombre, Qt::Key_Return);
  QVERIFY(d.Resultado());
  QCOMPARE(v.txtCalibre->text(), QStringLiteral("250"));
  QCOMPARE(v.sArchivo(), ruta);
}

// Names that differ only in letter case are two calculations: each typed
// name opens its own file.
void TstFrmDlg::nombresQueSoloDifierenEnMayusculas() {
  const QString mayuscula = Guardar(QStringLiteral("A1"), QStringLiteral("Planta_baja"));
  const QString minuscula = Guardar(QStringLiteral("A1"), QStringLiteral("planta_baja"));
  QVERIFY(!mayuscula.isEmpty() && !minuscula.isEmpty() && mayuscula != minuscula);
  for (const auto& [nombre, ruta] :
       {std::pair{QStringLiteral("Planta_baja"), mayuscula}, {QStringLiteral("planta_baja"), minuscula}}) {
    VentanaPruebaArchivo v(QStringLiteral("A1"));
    PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A1"));
    frmDlg d(p);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(Entradas(d).filter(nombre, Qt::CaseInsensitive).size(), 2);
    auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtNombre"));
    QTest::keyClicks(caja, nombre);
    QTest::keyClick(caja, Qt::Key_Return);
    QVERIFY2(d.Resultado(), qPrintable(nombre));
    QCOMPARE(v.sArchivo(), ruta);
  }
}

void TstFrmDlg::grabarComo() {
  VentanaPruebaArchivo v(QStringLiteral("B1"));
  v.txtTemperaturaI->setText(QStringLiteral("300"));
  QStringList nombres, valores;
  RecogerControles(&v, nombres, valores);
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("G"), QStringLiteral("B1"), &nombres, &valores);
  frmDlg d(p);
  QCOMPARE(Titulo(d), QStringLiteral("Guardar cálculo como..."));
  auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("txtNombre"));

  mensajes_->Responder(kRespuestaAceptar);
  d.Aceptar();
  QCOMPARE(mensajes_->Ultimo()->Texto, kSinNombre);
  QVERIFY(!d.Resultado());

  const QString ruta = dir_->filePath(QStringLiteral("B1_Pared.norvik"));
  Tocar(ruta, "anterior");
  nombre->setText(QStringLiteral("Pared"));
  mensajes_->Responder(kRespuestaNo);
  d.Aceptar();
  QVERIFY(!d.Resultado());
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), QByteArray("anterior"));
  f.close();

  mensajes_->Responder(kRespuestaSi);
  mensajes_->Responder(kRespuestaAceptar);
  d.Aceptar();
  QVERIFY(d.Resultado());
  QCOMPARE(v.sArchivo(), ruta);
  VentanaPruebaArchivo leida(QStringLiteral("B1"));
  QVERIFY(AbrirCalculo(&leida, QStringLiteral("B1"), ruta, nullptr));
  QCOMPARE(leida.txtTemperaturaI->text(), QStringLiteral("300"));

  // The next dialog starts in the folder of the last save.
  QDir(dir_->path()).mkdir(QStringLiteral("Obras"));
  const QString obras = QDir(dir_->filePath(QStringLiteral("Obras"))).absolutePath();
  PeticionDialogoArchivo otra = Peticion(&v, QStringLiteral("G"), QStringLiteral("B1"), &nombres, &valores);
  frmDlg d2(otra);
  d2.IrACarpeta(obras);
  d2.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Pared"));
  mensajes_->Responder(kRespuestaAceptar);
  d2.Aceptar();
  QVERIFY(QFile::exists(obras + QStringLiteral("/B1_Pared.norvik")));
  frmDlg d3(otra);
  QCOMPARE(d3.Carpeta(), obras);
}

void TstFrmDlg::eliminarCalculo() {
  const QString ruta = Guardar(QStringLiteral("A3"), QStringLiteral("Nave"));
  const QString otra = Guardar(QStringLiteral("A3"), QStringLiteral("Otra"));
  VentanaPruebaArchivo v(QStringLiteral("A3"));
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A3"));
  frmDlg d(p);
  QVERIFY(!Boton(&d, "cmdEliminarCalculo")->isEnabled());
  d.EliminarCalculo();  // nothing selected: nothing asked

  Elegir(d, QStringLiteral("Nave"));
  QVERIFY(Boton(&d, "cmdEliminarCalculo")->isEnabled());
  mensajes_->Responder(kRespuestaNo);
  d.EliminarCalculo();
  QCOMPARE(mensajes_->Ultimo()->Texto, QStringLiteral("¿Desea eliminar el cálculo Nave?"));
  QVERIFY(QFile::exists(ruta));

  // The dialog fills its list again when the question gives it the focus back.
  mensajes_->AlMostrar = [&] { d.ListarCalculos(); };
  mensajes_->Responder(kRespuestaSi);
  d.EliminarCalculo();
  mensajes_->AlMostrar = nullptr;
  QVERIFY(!QFile::exists(ruta));
  QVERIFY(QFile::exists(otra));
  QCOMPARE(Entradas(d), QStringList({"Otra"}));
}

void TstFrmDlg::nuevaCarpeta() {
  VentanaPruebaArchivo v;
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("G"), QStringLiteral("A2"));
  frmDlg d(p);
  const QString antes = d.Carpeta();
  d.CrearCarpeta(QStringLiteral("   "));
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
  d.CrearCarpeta(QStringLiteral(" Obras 2026 "));
  QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("Obras 2026"))).isDir());
  QCOMPARE(d.Carpeta(), antes);
  for (const char* malo : {"Obras 2026", "../Fuera", "a/b"}) {
    mensajes_->Responder(kRespuestaAceptar);
    d.CrearCarpeta(QLatin1String(malo));
    QCOMPARE(mensajes_->Ultimo()->Titulo, QStringLiteral("Crear carpeta"));
  }
  QVERIFY(!QFileInfo(QDir(dir_->path()).absoluteFilePath(QStringLiteral("../Fuera"))).exists());

  // Through the prompt of "Nueva Carpeta".
  QTimer::singleShot(0, [] {
    QWidget* prompt = QApplication::activeModalWidget();
    QVERIFY(prompt);
    QCOMPARE(prompt->findChild<Marco*>(QStringLiteral("Marco1"))->Caption(),
             QStringLiteral("Crear carpeta"));
    prompt->findChild<QLineEdit*>(QStringLiteral("txtValor"))->setText(QStringLiteral("Naves"));
    Boton(prompt, "cmdAceptar")->click();
  });
  d.NuevaCarpeta();
  if (QTest::currentTestFailed()) return;  // a check of the prompt failed
  QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("Naves"))).isDir());
}

namespace {

// The folder is the tree's current item, selected, with it and every folder
// above it expanded, and drawn inside the tree's visible part.
bool CarpetaALaVista(QTreeView* arbol, const QString& carpeta) {
  const auto* modelo = qobject_cast<const QFileSystemModel*>(arbol->model());
  const QModelIndex i = arbol->currentIndex();
  if (!modelo || !i.isValid() || modelo->filePath(i) != carpeta) return false;
  if (!arbol->selectionModel()->isSelected(i)) return false;
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
    if (!arbol->isExpanded(p)) return false;
  const QRect r = arbol->visualRect(i);
  return !r.isEmpty() && arbol->viewport()->rect().contains(r);
}

}  // namespace

// The tree opens on the start folder, deep in the file system, in sight and
// opened; "&Nueva carpeta de cálculos" shows the new folder inside it and
// leaves it the current one, with its calculations listed.
void TstFrmDlg::carpetaInicialALaVista() {
  QString carpeta = dir_->path();
  for (const char* nombre : {"obras", "2026", "naves", "cubierta", "norte", "calculos"})
    carpeta = QDir(carpeta).filePath(QLatin1String(nombre));
  QVERIFY(QDir().mkpath(carpeta));
  QVERIFY(QDir().mkpath(QDir(carpeta).filePath(QStringLiteral("dentro"))));
  Tocar(QDir(carpeta).filePath(QStringLiteral("A2_Nave.norvik")));
  GuardarCarpeta(carpeta);
  VentanaPruebaArchivo v;
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A2"));
  frmDlg d(p);
  auto* arbol = d.findChild<QTreeView*>(QStringLiteral("Dir1"));
  auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
  // The folders the tree reads in the background, as they are read.
  QSignalSpy leidas(modelo, &QFileSystemModel::directoryLoaded);
  const auto vecesLeida = [&leidas](const QString& ruta) {
    return std::count_if(leidas.cbegin(), leidas.cend(),
                         [&](const QList<QVariant>& s) { return s.at(0).toString() == ruta; });
  };
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  // Once the tree has read every folder on the way.
  QStringList camino;
  for (QModelIndex i = modelo->index(carpeta); i.isValid(); i = i.parent())
    camino << modelo->filePath(i);
  QTRY_VERIFY(std::all_of(camino.cbegin(), camino.cend(),
                          [&](const QString& ruta) { return vecesLeida(ruta) > 0; }));
  QTRY_VERIFY(CarpetaALaVista(arbol, QDir(carpeta).absolutePath()));
  QVERIFY(arbol->isExpanded(arbol->currentIndex()));

  QCOMPARE(Entradas(d), QStringList({"Nave"}));

  // The name typed into the prompt once it is up, "&Aceptar".
  QTimer escribir;
  connect(&escribir, &QTimer::timeout, [&escribir] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QLatin1String("frmPedirValor") || !w->isVisible()) continue;
      escribir.stop();
      auto* valor = w->findChild<QLineEdit*>(QStringLiteral("txtValor"));
      QTest::keyClicks(valor, QStringLiteral("Nueva"));
      QTest::mouseClick(Boton(w, "cmdAceptar"), Qt::LeftButton);
    }
  });
  escribir.start(20);
  const qsizetype lecturas = vecesLeida(camino.first());  // of the current folder
  QTest::mouseClick(Boton(&d, "cmdNuevaCarpeta"), Qt::LeftButton);
  QVERIFY(!escribir.isActive());
  const QString nueva = QDir(carpeta).absoluteFilePath(QStringLiteral("Nueva"));
  QVERIFY(QFileInfo(nueva).isDir());
  QCOMPARE(d.Carpeta(), QDir(carpeta).absolutePath());
  QCOMPARE(Entradas(d), QStringList({"Nave"}));
  // Once the tree has read the folder again with the new one in it.
  QTRY_VERIFY(vecesLeida(camino.first()) > lecturas);
  QTRY_VERIFY(CarpetaALaVista(arbol, QDir(carpeta).absolutePath()));
  // Listed in the tree under the current folder, where it can be seen.
  QModelIndex fila;
  for (int i = 0; i < modelo->rowCount(arbol->currentIndex()); ++i)
    if (modelo->fileName(modelo->index(i, 0, arbol->currentIndex())) == QLatin1String("Nueva"))
      fila = modelo->index(i, 0, arbol->currentIndex());
  QVERIFY(fila.isValid());
  QVERIFY(arbol->viewport()->rect().intersects(arbol->visualRect(fila)));
}

void TstFrmDlg::carpetaGuardadaQueYaNoExiste() {
  GuardarCarpeta(dir_->filePath(QStringLiteral("ya_no_existe")));
  VentanaPruebaArchivo v;
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A2"));
  frmDlg d(p);
  QVERIFY(QFileInfo(d.Carpeta()).isDir());
  QVERIFY(!d.Carpeta().contains(QStringLiteral("ya_no_existe")));
}

void TstFrmDlg::iniciaCanceladoNoTocaCambios() {
  Guardar(QStringLiteral("A2"), QStringLiteral("Nave"));
  VentanaPruebaArchivo v;
  v.EstablecerCambios(true);
  for (const char* modo : {"A", "G"}) {
    for (const char* boton : {"cmdCancelar", "Marco1"}) {
      QStringList nombres, valores;
      PeticionDialogoArchivo p = Peticion(&v, QLatin1String(modo), QStringLiteral("A2"), &nombres, &valores);
      AlAbrirse(boton);
      QVERIFY(!frmDlg::Inicia(p));
      if (QTest::currentTestFailed()) return;  // the callback found no dialog
      QVERIFY(v.Cambios());
    }
  }
  // An open through the shown dialog clears it.
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("A"), QStringLiteral("A2"));
  AlAbrirse("cmdAceptar", [](QWidget* d) {
    auto* lista = d->findChild<QListWidget*>(QStringLiteral("ListView1"));
    lista->setCurrentRow(0);
  });
  QVERIFY(frmDlg::Inicia(p));
  if (QTest::currentTestFailed()) return;  // the callback found no dialog
  QVERIFY(!v.Cambios());
  QCOMPARE(v.txtCalibre->text(), QStringLiteral("250"));
}

void TstFrmDlg::iniciaCarpeta() {
  QDir(dir_->path()).mkdir(QStringLiteral("Manuales"));
  const QString inicio = dir_->filePath(QStringLiteral("Manuales"));
  QWidget config;
  PeticionDialogoArchivo p = Peticion(&config, QStringLiteral("R"), QString());
  p.pArchivoCalculo = inicio;
  AlAbrirse("cmdCancelar");
  QVERIFY(!frmDlg::Inicia(p));
  if (QTest::currentTestFailed()) return;  // the callback found no dialog
  QCOMPARE(p.pArchivoCalculo, inicio);

  AlAbrirse("cmdAceptar", [&](QWidget* d) { static_cast<frmDlg*>(d)->IrACarpeta(dir_->path()); });
  QVERIFY(frmDlg::Inicia(p));
  if (QTest::currentTestFailed()) return;
  QCOMPARE(p.pArchivoCalculo, QDir(dir_->path()).absolutePath());
}

void TstFrmDlg::iniciaSinMostrarse() {
  const QString ruta = Guardar(QStringLiteral("A2"), QStringLiteral("Nave"));
  VentanaPruebaArchivo v;
  v.EstablecerCambios(true);
  // Mode "AA" runs no modal loop: a shown dialog would never return here.
  PeticionDialogoArchivo mal = Peticion(&v, QStringLiteral("AA"), QStringLiteral("A2"));
  mal.pArchivoCalculo = dir_->filePath(QStringLiteral("A2_Falta.norvik"));
  mensajes_->Responder(kRespuestaAceptar);
  QVERIFY(!frmDlg::Inicia(mal));
  QVERIFY(v.Cambios());

  // A file of another folder, as the command line names it.
  QDir(dir_->path()).mkdir(QStringLiteral("Obras"));
  const QString fuera = dir_->filePath(QStringLiteral("Obras/A2_Nave.norvik"));
  QVERIFY(QFile::copy(ruta, fuera));
  CalculosTuberias motor;
  PeticionDialogoArchivo p = Peticion(&v, QStringLiteral("AA"), QStringLiteral("A2"));
  p.pArchivoCalculo = fuera;
  p.Perdidas = PerdidasDelMotor(&motor);
  QVERIFY(frmDlg::Inicia(p));
  QVERIFY(!v.Cambios());
  QCOMPARE(v.sArchivo(), fuera);
  QCOMPARE(v.txtCalibre->text(), QStringLiteral("250"));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // "&Abrir" still starts where the last shown dialog left off.
  QCOMPARE(CarpetaGuardada(), dir_->path());
}

QTEST_MAIN(TstFrmDlg)
#include "tst_frm_dlg.moc"
