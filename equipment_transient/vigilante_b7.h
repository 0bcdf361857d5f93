#pragma once
// The watchdog of B7's cylinder search: a one-second clock that counts the
// ticks of each search from zero and, at the 15th, tells the user and lets
// the search know it should stop. The search itself is bounded and ends on
// its own; the watchdog only caps how long the user waits.
//
// Ticks are handled when the search lets pending events run. The clock is
// an interface so that tests tick it by hand.
#include <QString>
#include <functional>
#include <memory>

class RelojVigilante {
 public:
  virtual ~RelojVigilante() = default;
  // Calls alTic once a second until stopped.
  virtual void Iniciar(std::function<void()> alTic) = 0;
  virtual void Detener() = 0;
  virtual bool Activo() const = 0;
};

// The real clock: a QTimer of 1000 ms.
std::unique_ptr<RelojVigilante> RelojDeUnSegundo();

inline const QString kTextoVigilanteAgotado =
    QStringLiteral("Los datos introducidos no conducen a ningún resultado. Por favor, revíselos.");
inline const QString kTituloVigilanteAgotado = QStringLiteral("Datos incoherentes");

class VigilanteBusqueda {
 public:
  static constexpr int kTicsMaximos = 15;

  // alAgotarse runs at the 15th tick of a search, before the search is told
  // to stop (the window restores the pointer and shows the message there).
  VigilanteBusqueda(std::unique_ptr<RelojVigilante> reloj, std::function<void()> alAgotarse);
  ~VigilanteBusqueda();

  // Starts watching a search: the count from 0, Iterando true, the clock on.
  // While a search is being watched another cannot start (false): its count
  // and its clock stay as they are.
  bool Empezar();
  // The watched search ended (by itself or stopped): the clock off.
  void Terminar();
  // One tick of the clock.
  void Tic();

  // The search may go on.
  bool Iterando() const { return bIterando; }
  // Ticks counted in the current (or last) search.
  int Segundos() const { return nSegundos; }

  // Another clock (tests); only between searches.
  void CambiarReloj(std::unique_ptr<RelojVigilante> reloj);

 private:
  std::unique_ptr<RelojVigilante> reloj_;
  std::function<void()> alAgotarse_;
  bool bIterando = false;
  bool vigilando_ = false;
  int nSegundos = 0;
};
