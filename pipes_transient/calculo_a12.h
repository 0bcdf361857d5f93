#pragma once
// A12: the insulation thickness of a buried pipe that gives required losses
// per metre, on A11's model. Rows 1 and 3 use the product's conductivity,
// row 2 the conductivity raised by the maker's allowance; all three seek the
// same target (the losses typed, less the user's accessory losses when they
// are included).
//
// The thickness is sought in whole millimetres from 10 mm. The resistance of
// the insulation and the soil rises with the thickness up to a peak (where the
// soil, seeing an ever larger diameter nearer its surface, loses more than
// the insulation adds) and falls beyond it; with a box it changes one way only.
// So the first thickness that meets the target lies below the peak, where the
// balance falls steadily: bisection over whole millimetres, from 10 mm to the
// largest thickness worth trying (the millimetre next to the peak, the box's
// edge at most, and a millimetre past what the insulation alone would need:
// the box and the soil only add to its resistance), finds the two either side
// of the change of sign, and the closer one is the answer.
// A fluid colder than the ground gains heat: the target is then the heat
// gained, and the balance is taken in magnitudes.
#include <QString>
#include <chrono>
#include <functional>

#include "pipes_transient/calculo_a11.h"

struct EntradaA12 : EntradaEnterrada {
  double Perdidas = 0;    // required W/m as typed
  bool Incluyen = false;  // the required losses include the user's accessory losses
};

struct ResultadoA12 : ResultadoFila {
  double Exacto = 0;                  // mm, a whole number
  int Estandar = 0;                   // mm
  int Pasadas = 0;                    // evaluations of the balance
  bool SinPerdidasDefinidas = false;  // row 3 asked for while the user defined no losses
};

// The two labels of a row as A12 shows them.
QString TextoExactoA12(double exacto);
QString TextoEstandarA12(int estandar);

inline constexpr double kEspesorInicialA12 = 10;  // mm
inline constexpr int kEstandarMinimoA12 = 30;     // mm
inline constexpr int kMaxPasadasA12 = 200;
// The last resort: a search that took this long gives no thickness. The
// bounded bisection ends in a few dozen passes, so no input reaches it.
inline constexpr std::chrono::seconds kLimiteTiempoA12{15};

// The monotonic clock the search measures its time limit on; tests replace it.
using RelojMonotono = std::function<std::chrono::steady_clock::time_point()>;

// The resistance per metre a row needs, |TI − TST| / Ql.
double ResistenciaObjetivoA12(double saltoTermico, double Ql);
// The balance of a row at a thickness (mm): the resistance per metre still
// missing for the target, objetivo − R. Positive: more insulation is needed.
double BalanceA12(const ModeloEnterrado& m, double objetivo, double espesorMm);

// One row (1, 2 or 3); row 3 with the losses included but none defined comes
// back with SinPerdidasDefinidas and nothing worked out. landa (may be null)
// receives the conductivity text; reloj (empty: the system's monotonic clock),
// read as the search starts and ends, measures the time limit. Raises nothing: a
// run-time error comes back as a failed row, a thickness that cannot be
// reached (the insulation would reach the ground surface or outgrow its box,
// or the target lies beyond what any thickness gives) as SinSolucion.
ResultadoA12 CalcularEspesorA12(CalculosTuberias& clc, const EntradaA12& e, int fila,
                                EtiquetaLanda* landa, const RelojMonotono& reloj = {});
