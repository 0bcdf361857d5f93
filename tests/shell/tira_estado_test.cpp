/*
 * Drives TiraEstado through sequences of Escribir calls and checks what Texto(1) returns
 * afterwards, with one parameterised case per sequence; a second test counts AlCambiar
 * notifications. The cases expect index 0's text to be joined in front of index 1's with "  -  "
 * only when index 1's text does not already start with it, case-sensitively. They also expect a
 * prefix written after index 1 to leave the shown text unchanged.
 */
#include <gtest/gtest.h>

#include "shell/estado_aplicacion.h"

namespace {

// One Escribir call: the index written and its text, read as UTF-8.
struct Escritura {
  int indice;
  const char* texto;
};

// nombre also becomes the generated test's name through the lambda closing
// INSTANTIATE_TEST_SUITE_P, so it must be unique and valid as a test name.
struct CasoTira {
  const char* nombre;
  std::vector<Escritura> escrituras;
  const char* muestra;  // lblCalculo(1) afterwards
};

class TiraEstadoTest : public ::testing::TestWithParam<CasoTira> {};

TEST_P(TiraEstadoTest, JoinsThePrefixOnlyWhenTheTextLacksIt) {
  TiraEstado tira;
  for (const Escritura& e : GetParam().escrituras)
    tira.Escribir(e.indice, QString::fromUtf8(e.texto));
  EXPECT_EQ(tira.Texto(1).toStdString(), GetParam().muestra);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TiraEstadoTest,
    ::testing::Values(
        CasoTira{"kind_then_title",
                 {{0, "TUBERÍAS"}, {1, "Temperatura superficial para un espesor dado"}},
                 "TUBERÍAS  -  Temperatura superficial para un espesor dado"},
        CasoTira{"text_already_beginning_with_prefix_stays",
                 {{0, "TUBERÍAS"}, {1, "TUBERÍAS"}},
                 "TUBERÍAS"},
        CasoTira{"chooser_category_after_other_kind",
                 {{0, "TUBERÍAS"}, {1, "EQUIPOS"}},
                 "TUBERÍAS  -  EQUIPOS"},
        CasoTira{"empty_text_stays_empty", {{0, "TUBERÍAS"}, {1, "x"}, {1, ""}}, ""},
        CasoTira{"empty_prefix_adds_nothing", {{0, ""}, {1, "EQUIPOS"}}, "EQUIPOS"},
        CasoTira{"prefix_written_later_changes_nothing_shown",
                 {{0, ""}, {1, "EQUIPOS"}, {0, "TUBERÍAS"}},
                 "EQUIPOS"},
        CasoTira{"rewriting_the_shown_text_keeps_it",
                 {{0, ""}, {1, "EQUIPOS"}, {0, "TUBERÍAS"}, {1, "EQUIPOS"}},
                 "EQUIPOS"},
        CasoTira{"prefix_compared_with_letter_case",
                 {{0, "TUBERÍAS"}, {1, "tuberías x"}},
                 "TUBERÍAS  -  tuberías x"},
        CasoTira{"about_box_opened_and_closed",
                 {{0, "TUBERÍAS"},
                  {1, "Temperatura"},
                  {0, "Acerca de Programa de Cálculo de Aislamiento Térmico Industrial"},
                  {1, "--"}},
                 "Acerca de Programa de Cálculo de Aislamiento Térmico Industrial  -  --"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Three writes are made but two notifications are expected, because the write to index 7 should
// change nothing and report nothing.
TEST(TiraEstado, ReportsEveryChangeOnce) {
  TiraEstado tira;
  int avisos = 0;
  tira.AlCambiar = [&] { ++avisos; };
  tira.Escribir(0, QStringLiteral("EQUIPOS"));
  tira.Escribir(1, QStringLiteral("Pérdidas"));
  tira.Escribir(7, QStringLiteral("ignored"));
  EXPECT_EQ(avisos, 2);
  EXPECT_EQ(tira.Texto(0), QStringLiteral("EQUIPOS"));
}

}  // namespace
