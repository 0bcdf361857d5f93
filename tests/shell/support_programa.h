#pragma once
// The program as a user starts it for the window tests of the shell: the
// window tests' catalogue and dialog stand-ins (EntornoVentanas), every
// calculation kind registered, the program's fonts, and the main window up
// and active, so that windows are opened as the chooser opens them.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/arranque.h"
#include "app/ventanas_programa.h"
#include "services/ui/lista_ventanas.h"
#include "services/ui/ventanas.h"
#include "shell/estado_aplicacion.h"
#include "shell/frm_elegir_calculo.h"
#include "shell/menu_principal.h"
#include "tests/shell/support_shell.h"
#include "tests/support/support_ventanas.h"

class ProgramaDePrueba {
 protected:
  std::unique_ptr<EntornoPrograma> programa_;
  std::unique_ptr<EntornoVentanas> entorno_;
  MenuPrincipal* m_ = nullptr;

  // `antes` runs once the environment exists, before the main window starts
  // (a catalogue of its own, say).
  void Arrancar(const std::function<void()>& antes = {}) {
    // A test that stopped half-way left its program behind: its folders go
    // first, or their farewell would point the tables back at the real ones.
    if (programa_) Terminar();
    programa_ = std::make_unique<EntornoPrograma>();
    entorno_ = std::make_unique<EntornoVentanas>();
    if (antes) antes();
    RegistrarFuentesDelPrograma();
    RegistrarVentanasDelPrograma();
    MinimizarAlActivar = false;
    // A started program numbers its windows from 1, whatever an earlier test left listed.
    NumVentanas = 0;
    m_ = new MenuPrincipal;
    m_->LineaOrdenes.clear();
    m_->Arrancar(false);
    QVERIFY(QTest::qWaitForWindowActive(m_));
  }

  // The chooser made the active child window, as a click on it makes it.
  void DesdeElSelector() {
    m_->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(VentanaExterior(m_->Selector())));
  }

  // The main window minimised, then restored and active again, as the user
  // does from the task bar.
  void MinimizarYRestaurar() {
    m_->showMinimized();
    QTRY_VERIFY(m_->isMinimized());
    // Where a window manager takes the keys away with it, they have gone.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QTRY_VERIFY(!m_->isActiveWindow());
    m_->showMaximized();
    m_->activateWindow();
    QTRY_VERIFY(m_->isActiveWindow());
  }

  void Terminar() {
    delete m_;
    m_ = nullptr;
    entorno_.reset();
    programa_.reset();
  }
};
