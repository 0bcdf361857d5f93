#pragma once
// A sweep of a calculation kind: many input sets drawn at random over the
// ranges its window accepts, each put through the plain calculation code.
// Every row must give a finite result inside its physical range, or fail with
// a message for the user; no row may take more passes than its bound. The
// draws are seeded, so a failing row is named by its number and comes back
// the same on every run. The slowest row (by the processor time of the
// thread, which other load on the machine hardly changes) and the row of most
// passes are printed for the record.
//
// A kind joins with a function that draws one input set from a Generador and
// computes it, returning a FilaBarrido (see tests/pipes_steady/barrido_test.cpp).
//
// With KELVANE_BARRIDO_TEXTOS naming a folder, each kind also writes there,
// one line a row, what the row showed (its texts or its message), its value,
// its passes and its inputs: two runs, before and after a change, compare line by line.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "shell/comprobaciones.h"
#include "shell/resultado_fila.h"

namespace barrido {

class Generador {
 public:
  explicit Generador(std::uint64_t semilla) : azar_(semilla) {}
  double Uniforme(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(azar_);
  }
  // Spread evenly over the orders of magnitude between a and b (both > 0).
  double LogUniforme(double a, double b) { return std::exp(Uniforme(std::log(a), std::log(b))); }
  // Mostly between a and b, where the values met in practice lie; one draw
  // in five anywhere from minimo to maximo (spread as LogUniforme).
  double Habitual(double a, double b, double minimo, double maximo) {
    return Moneda(0.8) ? LogUniforme(a, b) : LogUniforme(minimo, maximo);
  }
  bool Moneda(double p = 0.5) { return Uniforme(0, 1) < p; }
  int Entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }
  // One of the values given; the window's bounds are drawn this way now and then.
  template <typename T>
  T Uno(std::initializer_list<T> valores) {
    return *(valores.begin() + Entero(0, static_cast<int>(valores.size()) - 1));
  }

 private:
  std::mt19937_64 azar_;
};

struct FilaBarrido {
  bool Exito = false;
  double Valor = 0;      // the result, when Exito
  bool EnRango = false;  // the result lies in its physical range
  QString Texto;         // the result as the window shows it
  int Pasadas = 0;
  std::string Entradas;  // the input set, to name a failing row
};

// Named numbers to describe a row: ", name value" each, in full precision.
inline std::string Valores(std::initializer_list<std::pair<const char*, double>> valores) {
  std::ostringstream s;
  s.precision(17);
  for (const auto& [nombre, valor] : valores) s << ", " << nombre << " " << valor;
  return s.str();
}

// Takes a row's outcome into f: true when it gave a result; otherwise the
// row's failure is told as its window tells it (MostrarFalloFila unless the
// kind says otherwise) and false comes back.
inline bool Logrado(FilaBarrido& f, const ResultadoFila& r,
                    void (*avisar)(const ResultadoFila&) = MostrarFalloFila) {
  f.Exito = r.Exito();
  if (!f.Exito) avisar(r);
  return f.Exito;
}

// The boxes, lists and options of a window as a drawn row fills them, for
// the window's own check table.
class Cajas {
 public:
  // A number as the user would type it.
  Cajas& Numero(const char* caja, double valor) {
    c_.Textos[QString::fromLatin1(caja)] = EscribirNumeroRegional(valor);
    return *this;
  }
  // A list with an item chosen, or a product list with a product.
  Cajas& Lista(const char* lista, const QString& texto) {
    c_.Textos[QString::fromLatin1(lista)] = texto;
    c_.Seleccion[QString::fromLatin1(lista)] = 0;
    return *this;
  }
  Cajas& Opcion(const char* grupo, int elemento) {
    c_.Opciones[QString::fromLatin1(grupo)] = elemento;
    return *this;
  }
  Cajas& Casilla(const char* casilla, bool marcada) {
    c_.Casillas[QString::fromLatin1(casilla)] = marcada ? 1 : 0;
    return *this;
  }
  // "Suponer hi =" with the film, or "Obviar" for none.
  Cajas& Pelicula(double hi) {
    Opcion("optHi", hi > 0 ? 0 : 1);
    return Numero("txtHi", hi);
  }
  const CamposFormulario& Campos() const { return c_; }

 private:
  CamposFormulario c_;
};

// The window's check table run on the row's boxes before the row, as
// "&Calcular" does: false, with the table's message shown as the window
// shows it, when the window would not calculate.
inline bool Admitida(const TablaComprobaciones& tabla, const Cajas& cajas) {
  const ResultadoComprobacion r = Comprobar(tabla, cajas.Campos(), false, true);
  if (!r.Valido)
    modNorvik::MostrarMensaje(r.Mensaje, kBotonAceptar, kTituloDatosNoValidos, r.Icono);
  return r.Valido;
}

// Messages shown while a row runs are counted, never answered by hand.
class MensajesContados : public MensajesGrabados {
 public:
  MensajesContados() : anterior_(InstalarServicioMensajes(this)) {
    AlInesperado = [](const MensajeGrabado&) {};
  }
  ~MensajesContados() override { InstalarServicioMensajes(anterior_); }

 private:
  ServicioMensajes* anterior_;
};

struct Informe {
  int Filas = 0, Exitos = 0, Fallos = 0, MaxPasadas = 0;
  long long Pasadas = 0;  // over every row
  double PeorMilisegundos = 0;
  std::string PeorCaso;                // the slowest row
  std::string MasPasadas;              // the row of most passes
  std::map<std::string, int> Motivos;  // failures by their message
};

inline double MilisegundosDeHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline std::string Caso(int fila, const FilaBarrido& f) {
  std::ostringstream s;
  s << "row " << fila << ", " << f.Pasadas << " passes: " << f.Entradas;
  return s.str();
}

// Runs `filas` rows of a kind. `calcular` draws one row's inputs from the
// generator it is handed and computes it; a failed row must have shown a
// message through the message service.
inline Informe Barrer(const std::string& tipo, int filas, std::uint64_t semilla, int maxPasadas,
                      const std::function<FilaBarrido(Generador&)>& calcular) {
  Informe informe;
  std::ofstream textos;
  if (const char* carpeta = std::getenv("KELVANE_BARRIDO_TEXTOS")) {
    textos.open(std::string(carpeta) + "/" + tipo + ".txt");
    textos.precision(17);
  }
  for (int i = 0; i < filas; ++i) {
    Generador g(semilla * 1000003u + static_cast<std::uint64_t>(i));
    MensajesContados mensajes;
    const double inicio = MilisegundosDeHilo();
    const FilaBarrido f = calcular(g);
    const double ms = MilisegundosDeHilo() - inicio;
    const std::string nombre = tipo + " row " + std::to_string(i) + ": " + f.Entradas;
    ++informe.Filas;
    informe.Pasadas += f.Pasadas;
    if (textos.is_open()) {
      QString dicho = f.Texto;
      if (!f.Exito && !mensajes.Grabados().empty()) dicho = mensajes.Grabados().front().Texto;
      textos << i << '\t' << dicho.replace(QChar(13), QStringLiteral(" / ")).toStdString() << '\t'
             << (f.Exito ? f.Valor : 0) << '\t' << f.Pasadas << '\t' << f.Entradas << '\n';
    }
    if (f.Exito) {
      ++informe.Exitos;
      EXPECT_TRUE(std::isfinite(f.Valor) && f.EnRango) << nombre << " gives " << f.Valor;
    } else {
      ++informe.Fallos;
      EXPECT_FALSE(mensajes.Grabados().empty()) << nombre << " failed without a message";
      if (!mensajes.Grabados().empty()) {
        QString texto = mensajes.Grabados().front().Texto;
        ++informe.Motivos[texto.replace(QChar(13), QStringLiteral(" / ")).left(110).toStdString()];
      }
    }
    const std::string texto = f.Texto.toStdString();
    EXPECT_TRUE(texto.find("nan") == std::string::npos && texto.find("inf") == std::string::npos)
        << nombre << " shows \"" << texto << "\"";
    EXPECT_LE(f.Pasadas, maxPasadas) << nombre;
    if (f.Pasadas > informe.MaxPasadas || informe.MasPasadas.empty()) {
      informe.MaxPasadas = f.Pasadas;
      informe.MasPasadas = Caso(i, f);
    }
    if (ms > informe.PeorMilisegundos) {
      informe.PeorMilisegundos = ms;
      informe.PeorCaso = Caso(i, f);
    }
  }
  std::cout << "[sweep " << tipo << "] " << informe.Filas << " rows, " << informe.Exitos
            << " results, " << informe.Fallos << " failures with a message; slowest "
            << informe.PeorMilisegundos << " ms (" << informe.PeorCaso << "); most passes "
            << informe.MaxPasadas << " of " << maxPasadas << " (" << informe.MasPasadas << "); "
            << informe.Pasadas << " passes in all" << std::endl;
  for (const auto& [motivo, veces] : informe.Motivos)
    std::cout << "[sweep " << tipo << "]   " << veces << " x \"" << motivo << "\"" << std::endl;
  ::testing::Test::RecordProperty("peor_" + tipo, informe.PeorCaso);
  return informe;
}

}  // namespace barrido
