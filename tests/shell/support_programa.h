#pragma once
// The program as a user starts it for the window tests of the shell: the
// window tests' catalogue and dialog stand-ins (EntornoVentanas), every
// calculation kind registered, the program's fonts, and the main window up
// and active, so that windows are opened as the chooser opens them.
#include <QtTest>
#include <functional>
#include <memory>

#include "app/arranque.h"
#include "app/ventanas_programa.h"
#include "services/ui/lista_ventanas.h"
#include "shell/estado_aplicacion.h"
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

  void Terminar() {
    delete m_;
    m_ = nullptr;
    entorno_.reset();
    programa_.reset();
  }
};
