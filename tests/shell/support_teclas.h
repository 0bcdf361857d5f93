#pragma once
// Keys and dialogs as a user meets them in the window tests of the shell:
// typing into a box, a key pressed where the focus is, a dialog answered as
// soon as it is up, and where the focus is when it should be somewhere.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"
#include "shell/ventanas_hijas.h"
#include "tests/support/support_ventanas.h"

inline QLineEdit* Caja(QWidget* v, const QString& nombre) {
  return qobject_cast<QLineEdit*>(BuscarControl(v, nombre));
}

// Clicks into the box and types the text at its end.
inline void Teclear(QWidget* v, const QString& caja, const QString& texto) {
  QLineEdit* c = Caja(v, caja);
  QVERIFY2(c, qPrintable(caja));
  QTest::mouseClick(c, Qt::LeftButton);
  // The click's selection is made once the click is over, as it is for the user.
  QCoreApplication::processEvents();
  QTest::keyClick(c, Qt::Key_End);
  QTest::keyClicks(c, texto);
}

// A box given back as it was: its "200" has "00" selected by Shift+Left from
// its end, the caret after the "2", and the digit typed next replaces the "00".
inline void SeleccionarCeros(QLineEdit* caja) {
  QCOMPARE(caja->text(), QStringLiteral("200"));
  caja->end(false);
  QTest::keyClick(caja, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(caja, Qt::Key_Left, Qt::ShiftModifier);
}
inline void ComprobarCerosSeleccionados(QLineEdit* caja) {
  QCOMPARE(caja->selectedText(), QStringLiteral("00"));
  QCOMPARE(caja->cursorPosition(), 1);
  QTest::keyClick(caja, Qt::Key_5);
  QCOMPARE(caja->text(), QStringLiteral("25"));
}

// Runs `accion` on the next modal dialog as soon as it is up.
inline void AlAbrirse(std::function<void(QWidget*)> accion) {
  auto* temporizador = new QTimer;
  temporizador->setInterval(0);
  QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion] {
    // Up and active, with the focus in it, as the user sees it.
    QWidget* d = QApplication::activeModalWidget();
    if (d && d->isVisible() && d->isActiveWindow() &&
        d->isAncestorOf(QApplication::focusWidget())) {
      temporizador->stop();
      temporizador->deleteLater();
      accion(d);
    }
  });
  temporizador->start();
}

// A key pressed where the focus is, as the user presses it.
inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco) foco = QApplication::activeWindow();
  // Nowhere to go: the key is lost, as it is for the user.
  if (foco) QTest::keyClick(foco, tecla, mod);
}

// The dialog answered by keys: Enter for its focused button, or Alt and a letter.
inline void ResponderConTeclas(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  AlAbrirse([tecla, mod](QWidget*) { Tecla(tecla, mod); });
}

// The control with the focus and the active window, told when they are not
// the expected ones.
inline QString DondeEstaElFoco(QWidget* ventana, QWidget* control) {
  QStringList faltas;
  if (!EsVentanaActiva(ventana)) faltas << QStringLiteral("window not active");
  if (QApplication::activeModalWidget()) faltas << QStringLiteral("a dialog still open");
  QWidget* foco = QApplication::focusWidget();
  if (foco != control)
    faltas << QStringLiteral("focus on %1, not %2")
                  .arg(foco ? foco->objectName() : QStringLiteral("nothing"),
                       control->objectName());
  return faltas.join(QStringLiteral(", "));
}

// A window manager that activates the window behind as a dialog goes, before
// the program is back from the dialog: its control has the focus again first.
inline void ActivarDetrasAlCerrarse(QWidget* dialogo, QWidget* detras) {
  QObject::connect(
      qobject_cast<QDialog*>(dialogo), &QDialog::finished, detras,
      [detras] { QApplication::setActiveWindow(detras->window()); }, Qt::SingleShotConnection);
}

// A window manager that activates nothing as a dialog goes: the program is
// left with no window active and the focus nowhere, until it asks for one.
inline void NadaActivoAlCerrarse(QWidget* dialogo) {
  QObject::connect(qobject_cast<QDialog*>(dialogo), &QDialog::finished, [] {
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
    QApplication::setActiveWindow(nullptr);
  });
}


// Runs `accion` once, from the event loop a search lets run, once it has
// greyed the window's "&Calcular"; true if the search was still under way then.
class DuranteLaBusqueda : public QObject {
 public:
  DuranteLaBusqueda(QWidget* v, std::function<void()> accion)
      : calcular_(BuscarControl(v, QStringLiteral("cmdCalcular"))), accion_(std::move(accion)) {
    calcular_->installEventFilter(this);
  }
  bool Durante() const { return durante_; }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::EnabledChange || calcular_->isEnabled() || hecho_) return false;
    hecho_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          durante_ = calcular_ && !calcular_->isEnabled();
          accion_();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QPointer<QWidget> calcular_;
  std::function<void()> accion_;
  bool hecho_ = false;
  bool durante_ = false;
};

// B7 on a cylinder of "Panel de prueba" (an equipment product the test's
// catalogue must hold), every box filled by keys; the focus then in its time box.
inline VentanaCalculo* CilindroB7Lleno() {
  VentanaCalculo* v = AbrirVentanaCalculo(QStringLiteral("B7"));
  Elegir(v, QStringLiteral("cboForma"), QStringLiteral("Cilindro"));
  Elegir(v, QStringLiteral("cboAislamiento"), QStringLiteral("Panel de prueba"));
  const QList<std::pair<const char*, const char*>> cajas{
      {"txtDiametroCi", "2"},    {"txtAlturaCi", "3"}, {"txtTemperaturaI", "80"},
      {"txtDensidad", "1000"},   {"txtCalor", "4,18"}, {"txtPerdidas", "10"},
      {"txtTemperaturaA", "20"}, {"txtTiempo", "10"}};
  for (const auto& [caja, texto] : cajas) Teclear(v, QLatin1String(caja), QLatin1String(texto));
  return v;
}
