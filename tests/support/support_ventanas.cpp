/*
 * Prepares a window test and undoes the preparation on destruction. It sets up a temporary folder
 * that holds a small catalogue and the user settings, a recording message service, and replacement
 * file, losses and print dialogs; free helpers drive a window's controls by name. The
 * constructor's order matters: the table folder is set before the tables are written, and both
 * come before CargarProductos loads the products. The destructor uninstalls the dialogs first,
 * then restores the settings folder, message service and regional settings that the constructor
 * saved.
 */
#include "tests/support/support_ventanas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFocusEvent>
#include <QMenu>

#include "services/core/configuracion.h"
#include "services/core/tablas.h"
#include "services/ui/archivo_calculo.h"
#include "services/ui/caja_de_texto.h"
#include "services/ui/ventanas.h"

EntornoVentanas::EntornoVentanas()
    : regional_(EstablecerRegional({QLatin1Char(','), QLatin1Char('.')})) {
  anterior_ = InstalarServicioMensajes(&Mensajes);
  // Messages that have no queued answer are gathered as 'text (title)'; CerrarPrueba then requires
  // this list to be empty.
  Mensajes.AlInesperado = [this](const MensajeGrabado& m) {
    Inesperados << m.Texto + QStringLiteral(" (") + m.Titulo + QStringLiteral(")");
  };
  carpetaConfiguracionAnterior_ = ConfiguracionUsuario::EstablecerCarpetaConfiguracion(dir_.path());
  EstablecerCarpetaTablas(dir_.path());
  EscribirTabla(
      RutaTabla(QStringLiteral("Revestimientos")),
      {QStringLiteral("Chapa pintada,0.90,0,0"), QStringLiteral("Aluminio pulido,0.05,0,0")});
  EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")),
                {QStringLiteral("Lana de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
                 QStringLiteral("Lana gruesa,40,0.2744,2.224e-7,b.pdf,T0/600/>/168.3"),
                 QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,T100/650/>=/21.3/<=/914")});
  modNorvik::CargarProductos();

  InstalarDialogoArchivo([this](PeticionDialogoArchivo& p) {
    QWidget* v = p.pFormulario;
    // Action 'G' saves under NombreAlGuardar in the temporary folder, and an empty name returns
    // false as a cancelled save would.
    if (p.pAccion == QLatin1String("G")) {
      if (NombreAlGuardar.isEmpty()) return false;
      return ArchivoCalculo::GrabarCalculo(v, dir_.path(), NombreAlGuardar, p.pTipo, *p.pCampos,
                                           *p.pValores) == ArchivoCalculo::ResultadoGrabar::Grabado;
    }
    // Action 'AA' opens the file named in the request; any other action opens ArchivoAlAbrir,
    // where an empty name returns false.
    const QString ruta = p.pAccion == QLatin1String("AA") ? p.pArchivoCalculo : ArchivoAlAbrir;
    if (ruta.isEmpty()) return false;
    if (!ArchivoCalculo::AbrirCalculo(v, p.pTipo, ruta, p.Perdidas ? &*p.Perdidas : nullptr)) return false;
    FijarCambios(v, false);
    return true;
  });
  InstalarDialogoPerdidas([this](MotorCalculo m, bool soloPorcentaje, bool pedirLongitud) {
    // Counts every request, and passes it on to AlPedirPerdidas when a test has set one.
    ++DialogosPerdidas;
    if (AlPedirPerdidas) AlPedirPerdidas(m, soloPorcentaje, pedirLongitud);
  });
  InstalarDialogoImprimir([this](VentanaCalculo*, MotorCalculo, const QString&) { ++Impresiones; });
}

EntornoVentanas::~EntornoVentanas() {
  // The dialogs go first, because their lambdas capture this.
  InstalarDialogoArchivo(nullptr);
  InstalarDialogoPerdidas(nullptr);
  InstalarDialogoImprimir(nullptr);
  EstablecerCarpetaTablas(QString());
  ConfiguracionUsuario::EstablecerCarpetaConfiguracion(carpetaConfiguracionAnterior_);
  InstalarServicioMensajes(anterior_);
  EstablecerRegional(regional_);
}

void Escribir(QWidget* ventana, const QString& caja, const QString& texto) {
  auto* c = qobject_cast<QLineEdit*>(BuscarControl(ventana, caja));
  Q_ASSERT(c);
  c->setText(texto);
  // Setting the text alone does not run the box's leaving logic, so Salir runs it as a user
  // leaving the box would.
  Salir(ventana, caja);
}

QStringList ProductosAlSalir(QWidget* ventana, const QString& caja, const QString& texto,
                             const QString& lista) {
  Escribir(ventana, caja, texto);
  QStringList productos;
  if (auto* c = qobject_cast<QComboBox*>(BuscarControl(ventana, lista)))
    for (int i = 0; i < c->count(); ++i) productos << c->itemText(i);
  return productos;
}

void Salir(QWidget* ventana, const QString& caja) {
  auto* c = qobject_cast<QLineEdit*>(BuscarControl(ventana, caja));
  Q_ASSERT(c);
  DejarCaja(ventana, c, nullptr);
}

void Elegir(QWidget* ventana, const QString& lista, const QString& texto) {
  auto* c = qobject_cast<QComboBox*>(BuscarControl(ventana, lista));
  Q_ASSERT(c);
  // A text that is not in the list makes findText return -1, which leaves the combo with no
  // current item.
  c->setCurrentIndex(c->findText(texto));
}

void Pulsar(QWidget* ventana, const QString& boton, int indice) {
  auto* b = qobject_cast<QAbstractButton*>(BuscarControl(ventana, boton, indice));
  Q_ASSERT(b);
  b->click();
}

QString TextoDe(QWidget* ventana, const QString& control) {
  QWidget* c = BuscarControl(ventana, control);
  return c ? TextoControl(c) : QString();
}

void Activar(QWidget* ventana) {
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(ventana, &e);
}

QMenu* MenuContextual(QLineEdit* caja) {
  const QPoint punto(caja->width() / 2, caja->height() / 2);
  QContextMenuEvent e(QContextMenuEvent::Mouse, punto, caja->mapToGlobal(punto));
  QApplication::sendEvent(caja, &e);
  // The menu is whatever popup is active after the event is delivered, or null if none opened.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool PegarConMenu(QLineEdit* caja) {
  QMenu* menu = MenuContextual(caja);
  if (!menu) return false;
  auto* pegar = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
  // When the menu has no enabled paste action it is closed, so it does not stay open into later
  // steps.
  if (!pegar || !pegar->isEnabled()) {
    menu->close();
    return false;
  }
  // Clicks the centre of the paste action's rectangle within the menu.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pegar).center());
  return true;
}
