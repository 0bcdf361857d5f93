#pragma once
// The accessory-losses dialog without its widgets: which way of stating the
// losses is chosen, what each box holds and whether it can be edited, and
// the checks and writes of "&Aceptar". The dialog (frm_perdidas.h) mirrors
// this state on its controls, named as the boxes here.
//
// Modes: 0 an assumed percentage, 1 an equivalent length of pipe, 2 counts of
// valves and flanges; they are the engine's Tipo 1, 2 and 3.
#include <QMap>
#include <QString>
#include <QStringList>

#include "services/ui/servicios_ventana.h"

class ModeloPerdidas {
 public:
  static constexpr int kNinguno = -1;
  static constexpr int kPorcentaje = 0;
  static constexpr int kLongitudEquivalente = 1;
  static constexpr int kAccesorios = 2;

  struct Caja {
    QString Texto;
    bool Habilitada = true;
    bool Visible = true;
  };

  // What "&Aceptar" did: the dialog closes, or stays open with the focus on a box.
  struct Respuesta {
    bool Cerrar = false;
    QString Foco;
  };

  // Loads the state from the engine, as the dialog shows it when it opens.
  // A wall engine only ever offers the percentage.
  ModeloPerdidas(MotorCalculo motor, bool bSoloPorcentaje, bool bPedirLongitud);

  // The nine count boxes, in the order of the engine's W1, B1W1, B2W1, W2, ...
  static const QStringList& CajasAccesorios();
  // Every box of the dialog.
  static const QStringList& Cajas();

  int Modo() const { return modo_; }
  bool ModoDisponible(int modo) const;
  // The user chooses a mode: its group starts again from the engine's
  // percentage, "0" or nine "0", the other groups are emptied and locked.
  void ElegirModo(int modo);
  // The group of a mode can be edited (its labels follow it).
  bool GrupoHabilitado(int modo) const;

  const Caja& Estado(const QString& caja) const;
  QString Texto(const QString& caja) const { return Estado(caja).Texto; }
  void EstablecerTexto(const QString& caja, const QString& texto);

  // Checks the boxes and, only when all of them pass, writes the engine.
  // Refusals are shown through the message service.
  Respuesta Aceptar();

  bool SoloPorcentaje() const { return soloPorcentaje_; }
  bool PedirLongitud() const { return pedirLongitud_; }

 private:
  QString PorcentajePropuesto() const;

  MotorCalculo motor_;
  bool soloPorcentaje_;
  bool pedirLongitud_;
  int modo_ = kNinguno;
  QMap<QString, Caja> cajas_;
};
