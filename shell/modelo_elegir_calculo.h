#pragma once
// What the calculation chooser does, without widgets: which category is
// selected, which entries show which captions, which entry opens which kind of
// calculation window, the hover highlight, the chapter button's look and the
// collapsed or expanded panel. The chooser window draws this state and passes
// the user's clicks and pointer moves in.
#include <QString>
#include <array>
#include <functional>

class ModeloElegirCalculo {
 public:
  enum class Categoria { Ninguna = -1, Tuberias = 0, Equipos = 1 };
  enum class AspectoNorma { Gris, Normal, Resaltado };

  static constexpr int kEntradas = 7;
  // Panel and strip geometry, in twips.
  static constexpr int kAnchoCortina = 255;
  static constexpr int kAnchoDesplegado = 2790;
  static constexpr int kIzquierdaCortinaDesplegado = 2535;
  // How far a highlighted entry rises (left and up), in twips.
  static constexpr int kElevacion = 15;

  // Caption colours of the menu entries (&H00BBGGRR&).
  static constexpr unsigned kColorNormal = 0x00404040;
  static constexpr unsigned kColorResaltado = 0x000040C0;
  static constexpr unsigned kColorPresionado = 0x0080C0FF;

  struct Entrada {
    QString Texto;
    bool Visible = false;
    bool Resaltada = false;         // highlighted look, raised and bold
    bool TresLineas = false;        // the caption needs three lines
    unsigned Color = kColorNormal;  // caption colour, &H00BBGGRR&
  };

  // Calls out: the text for the main window's lblCalculo(1), and the code of
  // the calculation window to show ("A4"). Unset callbacks are skipped.
  std::function<void(const QString&)> AlEscribirEstado;
  std::function<void(const QString&)> AlAbrir;

  // Click on a category button (or on one of its captions, with its index).
  void ElegirCategoria(Categoria c);
  // Click on menu entry i (its button or caption).
  void PulsarEntrada(int i);
  // Click on the back arrow.
  void PulsarAtras();

  // Pointer over menu entry i.
  void SobreEntrada(int i);
  // Pointer over the panel's background.
  void SobreFondo();
  // modNorvik.RestaurarMenuCalculos.
  void RestaurarMenu();
  // Mouse button down / up on entry i.
  void PresionarEntrada(int i, bool abajo);

  // The chapter button.
  void RestaurarBotonNorma();  // from a calculation window's activation
  void SobreNorma();
  void PresionarNorma(bool abajo);
  // True when a click should open the current chapter (not greyed).
  bool PulsarNorma() const { return norma_ != AspectoNorma::Gris; }

  // The collapsing strip, or "&Cálculos" of the main window: collapses an
  // expanded panel and expands a collapsed one.
  void AlternarPanel();
  void Plegar();
  void Desplegar();

  Categoria CategoriaElegida() const { return categoria_; }
  bool AtrasHabilitado() const { return atras_; }
  bool MenuEspesores() const { return espesores_; }
  const Entrada& EntradaMenu(int i) const { return entradas_.at(i); }
  int OpcionResaltada() const { return opcionResaltada_; }
  bool MenuResaltado() const { return menuResaltado_; }
  AspectoNorma Norma() const { return norma_; }
  bool NormaPresionada() const { return normaPresionada_; }
  int AnchoPanel() const { return plegado_ ? kAnchoCortina : kAnchoDesplegado; }
  int IzquierdaCortina() const { return plegado_ ? 0 : kIzquierdaCortinaDesplegado; }
  QString AyudaCortina() const;

  // The code a first-level or thickness entry opens in a category; empty for
  // entries that open no window.
  static QString CodigoPrimerNivel(Categoria c, int i);
  static QString CodigoEspesor(Categoria c, int i);

 private:
  void AbrirOpcionMenu(int i);
  void AbrirOpcionSubmenu(int i);
  void MostrarPrimerNivel();
  void MostrarEspesores();
  void Escribir(const QString& texto);
  void Abrir(const QString& codigo);

  Categoria categoria_ = Categoria::Ninguna;
  int nivel_ = 0;
  bool atras_ = false;
  bool espesores_ = false;
  std::array<Entrada, kEntradas> entradas_{};
  int opcionResaltada_ = 0;
  bool menuResaltado_ = false;
  AspectoNorma norma_ = AspectoNorma::Gris;
  bool normaPresionada_ = false;
  bool plegado_ = false;
};
