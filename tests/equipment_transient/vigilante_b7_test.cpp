#include "equipment_transient/vigilante_b7.h"

#include <gtest/gtest.h>

#include "tests/equipment_transient/support_reloj.h"

namespace {

struct Vigilado {
  RelojDePrueba* reloj = new RelojDePrueba;
  int avisos = 0;
  VigilanteBusqueda v{std::unique_ptr<RelojVigilante>(reloj), [this] { ++avisos; }};
};

TEST(VigilanteB7, QuinceTicsDetienenLaBusquedaUnaVez) {
  Vigilado d;
  EXPECT_FALSE(d.reloj->Activo());  // off until a search starts
  ASSERT_TRUE(d.v.Empezar());
  EXPECT_TRUE(d.v.Iterando());
  EXPECT_TRUE(d.reloj->Activo());
  d.reloj->Tic(14);
  EXPECT_TRUE(d.v.Iterando());
  EXPECT_EQ(d.avisos, 0);
  d.reloj->Tic();
  EXPECT_EQ(d.avisos, 1);
  EXPECT_FALSE(d.v.Iterando());
  EXPECT_FALSE(d.reloj->Activo());
  d.v.Tic();  // a tick already queued when the clock stopped
  EXPECT_EQ(d.avisos, 1);
  d.v.Terminar();
  EXPECT_FALSE(d.v.Iterando());  // stays so until the next search
}

TEST(VigilanteB7, CadaBusquedaTieneSusPropiosTics) {
  Vigilado d;
  ASSERT_TRUE(d.v.Empezar());
  d.reloj->Tic(10);
  d.v.Terminar();  // converged: the clock goes off, no message later
  EXPECT_FALSE(d.reloj->Activo());
  for (int i = 0; i < 5; ++i) d.v.Tic();
  EXPECT_EQ(d.avisos, 0);
  ASSERT_TRUE(d.v.Empezar());
  EXPECT_EQ(d.v.Segundos(), 0);
  d.reloj->Tic(14);
  EXPECT_EQ(d.avisos, 0);
  d.reloj->Tic();
  EXPECT_EQ(d.avisos, 1);
}

TEST(VigilanteB7, UnaSegundaBusquedaNoReiniciaNiApagaLaPrimera) {
  Vigilado d;
  ASSERT_TRUE(d.v.Empezar());
  d.reloj->Tic(5);
  EXPECT_FALSE(d.v.Empezar());  // nested: refused
  EXPECT_EQ(d.v.Segundos(), 5);
  EXPECT_TRUE(d.reloj->Activo());
  EXPECT_EQ(d.reloj->inicios, 1);
  d.reloj->Tic(10);
  EXPECT_EQ(d.avisos, 1);  // the first search's own 15 ticks
}

TEST(VigilanteB7, LosTicsDuranteElMensajeCuentanSinRepetirlo) {
  RelojDePrueba* reloj = new RelojDePrueba;
  int avisos = 0;
  VigilanteBusqueda* vp = nullptr;
  VigilanteBusqueda v(std::unique_ptr<RelojVigilante>(reloj), [&] {
    ++avisos;
    vp->Tic();  // the clock keeps ticking while the message is up
    vp->Tic();
    EXPECT_TRUE(vp->Iterando());  // the search is told only after the message
  });
  vp = &v;
  ASSERT_TRUE(v.Empezar());
  reloj->Tic(15);
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(v.Segundos(), 17);
  EXPECT_FALSE(v.Iterando());
}

// The real clock runs only while a search is watched.
TEST(VigilanteB7, RelojDeUnSegundo) {
  auto reloj = RelojDeUnSegundo();
  RelojVigilante* r = reloj.get();
  VigilanteBusqueda v(std::move(reloj), [] {});
  EXPECT_FALSE(r->Activo());
  ASSERT_TRUE(v.Empezar());
  EXPECT_TRUE(r->Activo());
  v.Terminar();
  EXPECT_FALSE(r->Activo());
}

}  // namespace
