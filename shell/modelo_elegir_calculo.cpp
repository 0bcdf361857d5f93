/*
 * Turns the chooser's clicks and pointer moves into state, refilling its seven entries from one of
 * four tables that pair captions with calculation-window codes. A level counter reads the clicks:
 * a category shows the first level at level 0, entry 0 there swaps in the thickness list and
 * leaves level 1 so the next click picks a thickness, and the other entries open their window and
 * return to level 0. The window learns of status text and windows to open only through the two
 * callbacks.
 */
#include "shell/modelo_elegir_calculo.h"

#include <algorithm>
#include <iterator>

namespace {

using Categoria = ModeloElegirCalculo::Categoria;

// Caption and the code passed to AlAbrir; entry 0 of the first-level tables has none, as it leads
// to the thickness list.
struct Opcion {
  const char* texto;
  const char* codigo;  // empty: opens no window
};

// First level; entry 0 leads to the thickness menu.
const Opcion kTuberias[] = {
    {"Espesor de aislamiento", ""},
    {"Pérdida energética", "A4"},
    {"Temperatura superficial", "A3"},
    {"Caída de temperatura con el tiempo", "A8"},
    {"Caída de temperatura longitudinal", "A6"},
    {"Tiempo enfriamiento y congelación", "A10"},
    {"Flujo de calor y temp. superficial-tub. enterrada", "A11"},
};
const Opcion kEquipos[] = {
    {"Espesor de aislamiento", ""},
    {"Pérdida energética", "B4"},
    {"Distribución de temperaturas", "B3"},
    {"Caída de temperatura con el tiempo", "B6"},
    {"Tiempo enfriamiento y congelación", "B8"},
};
const Opcion kEspesorTuberias[] = {
    {"para obtener una temperatura superficial", "A1"},
    {"para una pérdida energética - tubería vista", "A2"},
    {"con una pérdida energética - tubería enterrada", "A12"},
    {"para una caída de temp. longitudinal", "A7"},
    {"para una caída de temp. en el tiempo", "A9"},
};
const Opcion kEspesorEquipos[] = {
    {"para una temperatura superficial", "B1"},
    {"para tener una pérdida energética", "B2"},
    {"para una caída de temp. en el tiempo", "B7"},
};

// Bounds-checked lookup by entry index: outside 0..N-1 the result is empty, which callers treat as
// opening nothing, so with five equipment entries Codigo(kEquipos, 6) is empty.
template <size_t N>
QString Codigo(const Opcion (&tabla)[N], int i) {
  return i >= 0 && i < static_cast<int>(N) ? QString::fromUtf8(tabla[i].codigo) : QString();
}

QString NombreCategoria(Categoria c) {
  return c == Categoria::Tuberias ? QStringLiteral("TUBERÍAS") : QStringLiteral("EQUIPOS");
}

}  // namespace

QString ModeloElegirCalculo::CodigoPrimerNivel(Categoria c, int i) {
  if (c == Categoria::Tuberias) return Codigo(kTuberias, i);
  if (c == Categoria::Equipos) return Codigo(kEquipos, i);
  return QString();
}

QString ModeloElegirCalculo::CodigoEspesor(Categoria c, int i) {
  if (c == Categoria::Tuberias) return Codigo(kEspesorTuberias, i);
  if (c == Categoria::Equipos) return Codigo(kEspesorEquipos, i);
  return QString();
}

void ModeloElegirCalculo::Escribir(const QString& texto) {
  if (AlEscribirEstado) AlEscribirEstado(texto);
}

void ModeloElegirCalculo::Abrir(const QString& codigo) {
  if (AlAbrir) AlAbrir(codigo);
}

// Choosing again the category already chosen also rebuilds its first level, which is how
// PulsarAtras goes back.
void ModeloElegirCalculo::ElegirCategoria(Categoria c) {
  if (c == Categoria::Ninguna) return;
  categoria_ = c;
  nivel_ = 0;
  atras_ = false;
  Escribir(NombreCategoria(c));
  MostrarPrimerNivel();
}

// All seven entries are rewritten: those past the table's end are hidden and emptied, so equipment
// hides entries 5 and 6. Highlight and colour are left as they were.
void ModeloElegirCalculo::MostrarPrimerNivel() {
  espesores_ = false;
  const Opcion* tabla = categoria_ == Categoria::Tuberias ? kTuberias : kEquipos;
  const int n = categoria_ == Categoria::Tuberias ? std::size(kTuberias) : std::size(kEquipos);
  for (int k = 0; k < kEntradas; ++k) {
    Entrada& e = entradas_[k];
    e.Texto = k < n ? QString::fromUtf8(tabla[k].texto) : QString();
    e.Visible = k < n;
    e.TresLineas = false;
  }
}

// Pipes show five thickness entries and equipment three; only the pipe's third one, the
// buried-pipe entry, takes three lines.
void ModeloElegirCalculo::MostrarEspesores() {
  espesores_ = true;
  const bool tub = categoria_ == Categoria::Tuberias;
  const Opcion* tabla = tub ? kEspesorTuberias : kEspesorEquipos;
  const int n = tub ? std::size(kEspesorTuberias) : std::size(kEspesorEquipos);
  for (int k = 0; k < kEntradas; ++k) {
    Entrada& e = entradas_[k];
    e.Texto = k < n ? QString::fromUtf8(tabla[k].texto) : QString();
    e.Visible = k < n;
    e.TresLineas = tub && k == 2;
  }
}

void ModeloElegirCalculo::PulsarEntrada(int i) {
  if (i < 0 || i >= kEntradas) return;
  // Capped at 2: once in the thickness list, clicks keep arriving at level 2 and open thickness
  // codes until a category or the back arrow resets it. For pipes, entry 0 takes 0 to 1 and shows
  // thickness, then entry 3 takes 1 to 2 and opens A7.
  nivel_ = std::min(nivel_ + 1, 2);
  if (nivel_ == 1)
    AbrirOpcionMenu(i);
  else
    AbrirOpcionSubmenu(i);
}

void ModeloElegirCalculo::AbrirOpcionMenu(int i) {
  if (categoria_ == Categoria::Ninguna) return;
  if (i == 0) {
    // The level stays 1, so the next click is a thickness choice.
    atras_ = true;
    Escribir(NombreCategoria(categoria_) + QStringLiteral(" - Espesor de aislamiento..."));
    MostrarEspesores();
    return;
  }
  // An entry with no code opens nothing; otherwise the level is back to 0 before the window opens.
  const QString codigo = CodigoPrimerNivel(categoria_, i);
  if (codigo.isEmpty()) return;
  nivel_ = 0;
  Abrir(codigo);
}

void ModeloElegirCalculo::AbrirOpcionSubmenu(int i) {
  // The level is not reset here, so the thickness list stays on screen for further choices.
  const QString codigo = CodigoEspesor(categoria_, i);
  if (!codigo.isEmpty()) Abrir(codigo);
}

void ModeloElegirCalculo::PulsarAtras() {
  if (!atras_ || categoria_ == Categoria::Ninguna) return;
  ElegirCategoria(categoria_);
}

void ModeloElegirCalculo::SobreEntrada(int i) {
  if (i < 0 || i >= kEntradas) return;
  if (norma_ == AspectoNorma::Resaltado) norma_ = AspectoNorma::Normal;
  // Pointer still over the entry already highlighted: nothing changes, so a pressed colour set by
  // PresionarEntrada is kept.
  if (i == opcionResaltada_ && entradas_[i].Resaltada) return;
  for (int k = 0; k < kEntradas; ++k) {
    Entrada& e = entradas_[k];
    e.Resaltada = k == i;
    e.Color = k == i ? kColorResaltado : kColorNormal;
  }
  opcionResaltada_ = i;
  menuResaltado_ = true;
}

void ModeloElegirCalculo::SobreFondo() {
  if (norma_ == AspectoNorma::Resaltado) norma_ = AspectoNorma::Normal;
  // opcionResaltada_ starts at 0, so the first move over the background also calls RestaurarMenu,
  // which does nothing until an entry was highlighted.
  if (opcionResaltada_ != -1) {
    RestaurarMenu();
    opcionResaltada_ = -1;
  }
}

void ModeloElegirCalculo::RestaurarMenu() {
  if (!menuResaltado_) return;
  for (Entrada& e : entradas_) {
    if (!e.Resaltada) continue;
    e.Resaltada = false;
    e.Color = kColorNormal;
  }
  if (norma_ == AspectoNorma::Resaltado) norma_ = AspectoNorma::Normal;
  menuResaltado_ = false;
}

void ModeloElegirCalculo::PresionarEntrada(int i, bool abajo) {
  if (i < 0 || i >= kEntradas) return;
  entradas_[i].Color = abajo ? kColorPresionado : kColorResaltado;
}

void ModeloElegirCalculo::RestaurarBotonNorma() {
  norma_ = AspectoNorma::Normal;
  normaPresionada_ = false;
}

void ModeloElegirCalculo::SobreNorma() {
  if (norma_ == AspectoNorma::Normal) norma_ = AspectoNorma::Resaltado;
}

void ModeloElegirCalculo::PresionarNorma(bool abajo) {
  if (norma_ == AspectoNorma::Resaltado) normaPresionada_ = abajo;
}

void ModeloElegirCalculo::AlternarPanel() {
  // The strip's left edge tells the state: 2535 twips when expanded, 0 when collapsed.
  if (IzquierdaCortina() != 0)
    Plegar();
  else
    Desplegar();
}

void ModeloElegirCalculo::Plegar() {
  plegado_ = true;
}
void ModeloElegirCalculo::Desplegar() {
  plegado_ = false;
}

QString ModeloElegirCalculo::AyudaCortina() const {
  return plegado_ ? QStringLiteral("Mostrar selección de cálculos")
                  : QStringLiteral("Ocultar selección de cálculos");
}
