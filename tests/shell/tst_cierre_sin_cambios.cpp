// A calculation saved by the program and opened again, on the command line
// or by "&Abrir", closes without asking "¿Desea cerrar sin guardar los
// cambios?" when nothing was changed: leaving a box narrows the product
// list, and the product chosen again is the one the file holds. The file
// holds the second of the two products the list offers, so the narrowing
// selects another product on its way. Closed at once by a click on
// "Ce&rrar", by Alt+R or by the title bar, or by Space once Tab has gone
// through every box to "Ce&rrar". Any saved option, check box or list
// really changed by the user still asks, and "&No" keeps the window with its
// change. Every kind that saves files, a row each.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest>
#include <variant>

#include "engine/calculos_equipos.h"
#include "engine/calculos_tuberias.h"
#include "services/core/mensajes.h"
#include "services/core/tablas.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/frm_calculo.h"
#include "shell/menu_principal.h"
#include "shell/ventanas_hijas.h"
#include "tests/shell/support_programa.h"
#include "tests/shell/support_teclas.h"
#include "tests/support/support_ventanas.h"

namespace {

const QString kPregunta = QStringLiteral("¿Desea cerrar sin guardar los cambios?");
// For pipes the list offers the shell first, for equipment the panel; the
// blanket, for both, comes second.
const QString kSegundo = QStringLiteral("Manta de prueba");

using Cajas = QList<QPair<QString, QString>>;

// What each kind is saved with: its boxes, typed in this order, enough for
// the calculation that opening the file runs to succeed.
struct Caso {
  QString Codigo;
  Cajas Entradas;
  bool CalcularMasa = false;  // the fluid's mass worked out by its button
};

const QList<Caso>& Casos() {
  static const Cajas tuberia{
      {"txtCalibre", "100"}, {"txtTemperaturaI", "200"}, {"txtTemperaturaA", "20"}};
  static const Cajas pared{{"txtTemperaturaI", "200"}, {"txtTemperaturaA", "20"}};
  static const Cajas enterrada{{"txtCalibre", "100"},
                               {"txtTemperaturaI", "80"},
                               {"txtTemperaturaST", "10"},
                               {"txtConductividad", "1"},
                               {"txtProfundidad", "1"}};
  static const Cajas prisma{{"txtAlturaPr", "3"}, {"txtLado1", "1"}, {"txtLado2", "2"}};
  static const QList<Caso> casos{
      {"A1", tuberia + Cajas{{"txtTemperaturaS", "40"}}},
      {"A2", tuberia + Cajas{{"txtPerdidas", "60"}}},
      {"A3", tuberia + Cajas{{"txtEspesor", "50"}}},
      {"A4", tuberia + Cajas{{"txtEspesor", "50"}}},
      {"A6",
       {{"txtCalibre", "100"},
        {"txtTemperaturaI", "90"},
        {"txtTemperaturaA", "10"},
        {"txtLongitud", "200"},
        {"txtEspesor", "30"},
        {"txtCaudal", "800"},
        {"txtCalor", "4,18"}}},
      {"A7",
       {{"txtCalibre", "100"},
        {"txtLongitud", "500"},
        {"txtTemperaturaI", "80"},
        {"txtTemperaturaF", "70"},
        {"txtTemperaturaA", "20"},
        {"txtCaudal", "1000"},
        {"txtCalor", "4,18"}}},
      {"A8",
       {{"txtCalibre", "100"},
        {"txtLongitud", "10"},
        {"txtTiempo", "10"},
        {"txtEspesor", "40"},
        {"txtDensidad", "1000"},
        {"txtCalor", "4,18"},
        {"txtTemperaturaI", "80"},
        {"txtTemperaturaA", "20"}},
       true},
      {"A9",
       {{"txtCalibre", "100"},
        {"txtCalibreE", "114,3"},
        {"txtTiempo", "10"},
        {"txtTemperaturaI", "80"},
        {"txtTemperaturaF", "60"},
        {"txtLongitud", "10"},
        {"txtDensidad", "1000"},
        {"txtCalor", "4,18"},
        {"txtTemperaturaA", "20"}},
       true},
      {"A10",
       {{"txtCalibre", "100"},
        {"txtCalibreE", "114,3"},
        {"txtEspesor", "50"},
        {"txtTemperaturaI", "60"},
        {"txtTemperaturaCon", "0"},
        {"txtDensidad", "1000"},
        {"txtCalor", "4,18"},
        {"txtPorcentaje", "50"},
        {"txtDensidadFluido", "917"},
        {"txtLatente", "334"},
        {"txtLongitud", "10"},
        {"txtTemperaturaA", "-10"}}},
      {"A11", enterrada + Cajas{{"txtEspesor", "50"}}},
      {"A12", enterrada + Cajas{{"txtPerdidas", "30"}}},
      {"B1", pared + Cajas{{"txtTemperaturaSE", "50"}, {"txtAltura", "2"}}},
      {"B2", pared + Cajas{{"txtPerdidas", "100"}, {"txtAltura", "2"}}},
      {"B3", pared + Cajas{{"txtAltura", "2"}, {"txtEspesor", "50"}, {"txtEspesor2", "40"}}},
      {"B4", pared + Cajas{{"txtEspesor", "50"}, {"txtAltura", "2"}}},
      {"B6", prisma + Cajas{{"txtTemperaturaI", "80"},
                            {"txtDensidad", "1000"},
                            {"txtCalor", "4,18"},
                            {"txtTiempo", "10"},
                            {"txtEspesor", "50"},
                            {"txtTemperaturaA", "20"}}},
      {"B7", prisma + Cajas{{"txtTemperaturaI", "80"},
                            {"txtTemperaturaA", "20"},
                            {"txtDensidad", "1000"},
                            {"txtCalor", "4,18"},
                            {"txtTiempo", "10"},
                            {"txtPerdidas", "10"}}},
      {"B8",
       {{"txtAlturaPr", "1"},
        {"txtLado1", "1"},
        {"txtLado2", "1"},
        {"txtTemperaturaI", "20"},
        {"txtTemperaturaCon", "0"},
        {"txtTemperaturaA", "-10"},
        {"txtDensidad", "1000"},
        {"txtCalor", "4,32"},
        {"txtLatente", "320"},
        {"txtDensidadFluido", "900"},
        {"txtPorcentaje", "0"},
        {"txtEspesor", "50"}}},
  };
  return casos;
}

const Caso* CasoDe(const QString& codigo) {
  for (const Caso& c : Casos())
    if (c.Codigo == codigo) return &c;
  return nullptr;
}

// The window's product lists.
QList<QComboBox*> ListasProductos(VentanaCalculo* v) {
  QList<QComboBox*> listas;
  for (const QString& nombre : qobject_cast<FrmCalculo*>(v)->Configuracion().ListasAislamiento)
    if (auto* lista = qobject_cast<QComboBox*>(BuscarControl(v, nombre))) listas << lista;
  return listas;
}

// The item chosen as a user chooses it: the list clicked open, the item
// reached by the arrow keys from the top, Enter. False when it is not listed.
bool ElegirEnLista(QComboBox* lista, const QString& texto) {
  const int indice = lista->findText(texto);
  if (indice < 0) return false;
  QTest::mouseClick(lista, Qt::LeftButton);
  QAbstractItemView* vista = lista->view();
  if (!QTest::qWaitFor([vista] { return vista->isVisible(); })) return false;
  QTest::keyClick(vista, Qt::Key_Home);
  for (int i = 0; i < indice; ++i) QTest::keyClick(vista, Qt::Key_Down);
  QTest::keyClick(vista, Qt::Key_Return);
  return QTest::qWaitFor([vista] { return !vista->isVisible(); }) && lista->currentText() == texto;
}

// A saved control the user can change by mouse: an option not chosen, a
// check box, a list; named as the calculation file names it.
struct ControlGuardado {
  QString Nombre;
  int Indice = -1;
  QString Texto() const {
    return Indice < 0 ? Nombre : Nombre + QStringLiteral("(%1)").arg(Indice);
  }
};

QList<ControlGuardado> ControlesQueCambian(VentanaCalculo* v) {
  QList<ControlGuardado> controles;
  for (const ControlVentana& c : ControlesVentana(v)) {
    if (!c.Guardar() || !c.Control->isVisible() || !c.Control->isEnabled()) continue;
    const bool opcionLibre =
        c.Tipo == TipoControl::Opcion && !static_cast<QAbstractButton*>(c.Control)->isChecked();
    if (opcionLibre || c.Tipo == TipoControl::Casilla || c.Tipo == TipoControl::Combo)
      controles.append({c.Nombre, c.Indice});
  }
  return controles;
}

// The control changed by mouse: the option or check box clicked on its mark
// (at its left, where a wide button's caption may not reach), the list's
// next item chosen. What it shows then; empty when it could not be changed.
QString CambiarConRaton(QWidget* control) {
  if (auto* lista = qobject_cast<QComboBox*>(control)) {
    if (lista->count() < 2) return {};
    const QString otro = lista->itemText((lista->currentIndex() + 1) % lista->count());
    return ElegirEnLista(lista, otro) ? otro : QString();
  }
  auto* boton = qobject_cast<QAbstractButton*>(control);
  if (!boton) return {};
  const bool antes = boton->isChecked();
  QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(6, boton->height() / 2));
  if (boton->isChecked() == antes) return {};
  return boton->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

QString Muestra(QWidget* control) {
  if (auto* lista = qobject_cast<QComboBox*>(control)) return lista->currentText();
  auto* boton = qobject_cast<QAbstractButton*>(control);
  if (!boton) return {};
  return boton->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

QStringList Preguntado(const MensajesGrabados& mensajes) {
  QStringList textos;
  for (const MensajeGrabado& m : mensajes.Grabados()) textos << m.Texto;
  return textos;
}

}  // namespace

class TstCierreSinCambios : public QObject, public ProgramaDePrueba {
  Q_OBJECT

  // A product for pipes, one for equipment, and one for both that every
  // case's list offers second.
  void ArrancarConProductos() {
    Arrancar([] {
      EscribirTabla(
          RutaTabla(QStringLiteral("Aislamientos")),
          {QStringLiteral("Coquilla de prueba,30,0.2744,2.224e-7,a.pdf,T0/350/<=/323.9"),
           QStringLiteral("Panel de prueba,30,0.2972,1.575e-7,b.pdf,E0/450"),
           QStringLiteral("Manta de prueba,40,0.2744,2.224e-7,c.pdf,T0/650/>=/10;E0/650")});
    });
  }

  // The kind's window filled by keys, the second product chosen in each of
  // its lists, saved and closed; the file.
  QString Guardado(const QString& codigo) {
    const Caso* caso = CasoDe(codigo);
    if (!caso) return {};
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    for (const auto& [caja, texto] : caso->Entradas) Teclear(v, caja, texto);
    if (caso->CalcularMasa)
      QTest::mouseClick(qobject_cast<QAbstractButton*>(BuscarControl(v, "cmdCalculaMasa")),
                        Qt::LeftButton);
    for (QComboBox* lista : ListasProductos(v)) {
      QStringList productos;
      for (int i = 0; i < lista->count(); ++i) productos << lista->itemText(i);
      if (productos.size() != 2 || productos[1] != kSegundo || !ElegirEnLista(lista, kSegundo)) {
        qWarning("%s offers %s", qPrintable(lista->objectName()),
                 qPrintable(productos.join(QStringLiteral(", "))));
        return {};
      }
    }
    entorno_->NombreAlGuardar = QStringLiteral("Cambios");
    entorno_->Mensajes.Responder(kRespuestaAceptar);  // "Cálculo grabado."
    QTest::mouseClick(qobject_cast<QAbstractButton*>(BuscarControl(v, "cmdGuardar")),
                      Qt::LeftButton);
    const QString archivo = v->sArchivo();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(BuscarControl(v, "cmdCerrar")),
                      Qt::LeftButton);
    if (!QTest::qWaitFor([v] { return !v->isVisible(); })) return {};
    return archivo;
  }

  // The program started again on the file, as a file manager starts it.
  VentanaCalculo* AbiertoAlArrancar(const QString& codigo, const QString& archivo) {
    delete m_;
    m_ = new MenuPrincipal;
    m_->LineaOrdenes = archivo;
    m_->Arrancar(false);
    if (!QTest::qWaitForWindowActive(m_)) return nullptr;
    return VentanaDeCalculo(codigo);
  }

  // The window opened from the chooser and the file opened by "&Abrir".
  VentanaCalculo* AbiertoConAbrir(const QString& codigo, const QString& archivo) {
    VentanaCalculo* v = AbrirVentanaCalculo(codigo);
    entorno_->ArchivoAlAbrir = archivo;
    QTest::mouseClick(qobject_cast<QAbstractButton*>(BuscarControl(v, "cmdAbrir")), Qt::LeftButton);
    return v;
  }

  // What is wrong with a window just opened on the file: empty when it shows
  // the file, calculated without a message, its lists on the second product.
  QString FaltaAlAbrir(VentanaCalculo* v, const QString& archivo) {
    if (!v) return QStringLiteral("no window");
    if (v->sArchivo() != archivo) return QStringLiteral("file not shown: ") + v->sArchivo();
    if (!entorno_->Inesperados.isEmpty()) return entorno_->Inesperados.join(QStringLiteral("; "));
    if (!qobject_cast<FrmCalculo*>(v)->Calculado()) return QStringLiteral("not calculated");
    for (QComboBox* lista : ListasProductos(v))
      if (lista->currentText() != kSegundo)
        return lista->objectName() + QStringLiteral(" shows ") + lista->currentText();
    return {};
  }

  // Closes the window as the user does, the question answered `respuesta`
  // if it comes; what was asked.
  QStringList Cerrado(VentanaCalculo* v, const QString& como, int respuesta = kRespuestaNo) {
    entorno_->Mensajes.Limpiar();
    entorno_->Mensajes.Responder(respuesta);
    if (como == QLatin1String("Alt+R")) {
      Tecla(Qt::Key_R, Qt::AltModifier);
    } else if (como == QLatin1String("Tab")) {
      // Every box left on the way, none edited, then "Ce&rrar" pressed by Space.
      QWidget* cerrar = BuscarControl(v, QStringLiteral("cmdCerrar"));
      for (int i = 0; i < 100 && QApplication::focusWidget() != cerrar; ++i) Tecla(Qt::Key_Tab);
      if (QApplication::focusWidget() == cerrar) Tecla(Qt::Key_Space);
    } else if (QWidget* boton = BuscarControl(v, como)) {
      QTest::mouseClick(boton, Qt::LeftButton);
    } else if (auto* marco = v->findChild<QAbstractButton*>(como)) {
      // The title bar's button, inside its bar.
      QTest::mouseClick(marco, Qt::LeftButton);
    }
    const QStringList preguntado = Preguntado(entorno_->Mensajes);
    // A window kept by "&No" stays; any other goes.
    if (preguntado.isEmpty() || respuesta != kRespuestaNo)
      (void)QTest::qWaitFor([v] { return !v->isVisible(); });
    // The answer no question took must not answer a later message.
    entorno_->Mensajes.Limpiar();
    return preguntado;
  }

 private slots:
  void init() { ArrancarConProductos(); }
  void cleanup() {
    const QStringList inesperados = entorno_ ? entorno_->Inesperados : QStringList();
    Terminar();
    QVERIFY2(inesperados.isEmpty(), qPrintable(inesperados.join(QStringLiteral("; "))));
  }

  void aFileOpenedAndClosedAtOnceAsksNothing_data() {
    QTest::addColumn<QString>("codigo");
    for (const Caso& c : Casos()) QTest::newRow(qPrintable(c.Codigo)) << c.Codigo;
  }
  void aFileOpenedAndClosedAtOnceAsksNothing() {
    QFETCH(QString, codigo);
    // Every kind has its case.
    QCOMPARE(Casos().size(), TiposVentanaRegistrados().size());
    QVERIFY(TiposVentanaRegistrados().contains(codigo));
    const QString archivo = Guardado(codigo);
    QVERIFY2(!archivo.isEmpty(), "not saved on the second product of two");

    // Each way is tried even when one before it asked: the faults of all are reported.
    struct Apertura {
      const char* como;
      const char* cierre;
    };
    QStringList faltas;
    for (const auto& [como, cierre] :
         {Apertura{"command line", "cmdCerrar"}, Apertura{"Abrir", "Alt+R"},
          Apertura{"Abrir", "BotonCerrar1"}, Apertura{"Abrir", "Tab"}}) {
      const QString caso = QString::fromLatin1(como) + QStringLiteral(", closed by ") +
                           QString::fromLatin1(cierre) + QStringLiteral(": ");
      VentanaCalculo* v = QLatin1String(como) == QLatin1String("Abrir")
                              ? AbiertoConAbrir(codigo, archivo)
                              : AbiertoAlArrancar(codigo, archivo);
      const QString falta = FaltaAlAbrir(v, archivo);
      QVERIFY2(falta.isEmpty(), qPrintable(caso + falta));
      const QStringList preguntado = Cerrado(v, QString::fromLatin1(cierre));
      if (!preguntado.isEmpty())
        faltas << caso + QStringLiteral("asked ") + preguntado.join('|');
      else if (v->isVisible())
        faltas << caso + QStringLiteral("still open");
    }
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
  }

  // Each saved option, check box and list of the file opened changed by
  // mouse, one at a time: closing asks, "&No" keeps the window with its
  // change, "&Sí" closes it. "Sí" to the losses gives 30 % in their dialog.
  void aSavedControlChangedAsks_data() { aFileOpenedAndClosedAtOnceAsksNothing_data(); }
  void aSavedControlChangedAsks() {
    QFETCH(QString, codigo);
    const QString archivo = Guardado(codigo);
    QVERIFY2(!archivo.isEmpty(), "not saved on the second product of two");
    entorno_->AlPedirPerdidas = [](MotorCalculo motor, bool, bool) {
      auto treinta = [](auto* clc) {
        clc->Tipo = 1;
        clc->z = 30;
      };
      if (auto* t = std::get_if<CalculosTuberias*>(&motor)) treinta(*t);
      if (auto* e = std::get_if<CalculosEquipos*>(&motor)) treinta(*e);
    };
    VentanaCalculo* v = AbiertoAlArrancar(codigo, archivo);
    QCOMPARE(FaltaAlAbrir(v, archivo), QString());
    const QList<ControlGuardado> controles = ControlesQueCambian(v);
    QVERIFY(Cerrado(v, QStringLiteral("cmdCerrar")).isEmpty());

    QStringList faltas;
    for (const ControlGuardado& c : controles) {
      v = AbiertoConAbrir(codigo, archivo);
      QCOMPARE(FaltaAlAbrir(v, archivo), QString());
      QWidget* control = BuscarControl(v, c.Nombre, c.Indice);
      QVERIFY2(control, qPrintable(c.Texto()));
      const QString cambiado = CambiarConRaton(control);
      QVERIFY2(!cambiado.isEmpty(), qPrintable(c.Texto() + QStringLiteral(" not changed")));
      const QStringList preguntado = Cerrado(v, QStringLiteral("cmdCerrar"), kRespuestaNo);
      if (preguntado != QStringList{kPregunta}) {
        faltas << c.Texto() + QStringLiteral(" asked '") + preguntado.join('|') +
                      QStringLiteral("'");
        continue;
      }
      if (!v->isVisible() || Muestra(control) != cambiado)
        faltas << c.Texto() + QStringLiteral(" not kept by No");
      QCOMPARE(Cerrado(v, QStringLiteral("cmdCerrar"), kRespuestaSi), QStringList{kPregunta});
      QVERIFY(!v->isVisible());
    }
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TstCierreSinCambios)
#include "tst_cierre_sin_cambios.moc"
