#pragma once
// frmCalculoB3: the temperatures through a wall of one or two insulation
// layers: inner surface, interface (two layers only) and outer surface. One
// calculation, always with the maker's allowance; no rows of losses.
//
// The calculation reads the inputs once and works out the profile without
// yielding to events; meanwhile the inputs and commands are greyed, a second
// "&Calcular" (from a message it shows) does nothing and a close is refused.
#include <memory>

#include "equipment_steady/calculo_b3.h"
#include "equipment_steady/frm_calculo_equipo.h"

namespace Ui {
class frmCalculoB3;
}

class frmCalculoB3 : public FrmCalculoEquipo {
  Q_OBJECT

 public:
  explicit frmCalculoB3(QWidget* parent = nullptr);
  ~frmCalculoB3() override;

  static ConfiguracionVentana Configuracion();
  void Calcular() override;
  bool Calculando() const { return calculando_; }
  // The profile of the last calculation that succeeded.
  const PerfilB3& Perfil() const { return perfil_; }

 protected:
  void ConstruirDiseno() override;
  const TablaComprobaciones& Comprobaciones() const override;
  bool AntesDeLasFilas() override;
  ResultadoFila CalcularFilaEquipo(int fila) override;
  void ConectarEquipo() override;
  void AlCargar() override;
  void AlAbrir() override;
  void AlElegirLista(const QString& lista) override;
  void AlSalirDeCaja(const QString& nombre) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void AlElegirAislamiento1();
  void AlElegirAislamiento2();
  void HabilitarSegundaLista();
  void MarcarSiCambia(const QString& lista, QString& anterior);
  DatosB3 LeerDatos() const;

  std::unique_ptr<Ui::frmCalculoB3> ui;
  CarasB3 caras_;  // the faces the conductivity labels are shown for
  PerfilB3 perfil_;
  QString sAislamiento1Anterior;
  QString sAislamiento2Anterior;
  bool calculando_ = false;
};
