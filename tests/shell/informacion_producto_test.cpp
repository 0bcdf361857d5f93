/*
 * Tests the product information built from a product's recommendation rules: equipment bounds,
 * pipe rows, the data sheet sentences and lookup by name in the global Productos catalogue. The
 * number formats depend on the global regional setting. The fixture therefore sets comma decimals
 * and point grouping before each test and restores the previous setting afterwards.
 */
#include "shell/informacion_producto.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/core/catalogo.h"
#include "services/core/numeros.h"

namespace {

// Builds one rule; in these tests Tipo 0 is a pipe rule and 1 an equipment rule. The second
// calibre defaults to "0", so an empty second operation alone must suppress the second diameter.
std::shared_ptr<Recomendacion> Regla(int tipo, double desde, double hasta, const char* op1 = "",
                                     const char* cal1 = "", const char* op2 = "",
                                     const char* cal2 = "0") {
  auto r = std::make_shared<Recomendacion>();
  r->Tipo = tipo;
  r->Desde = desde;
  r->Hasta = hasta;
  r->Operacion1 = QString::fromUtf8(op1);
  r->Calibre1 = QString::fromUtf8(cal1);
  r->Operacion2 = QString::fromUtf8(op2);
  r->Calibre2 = QString::fromUtf8(cal2);
  return r;
}

class InformacionProductoTest : public ::testing::Test {
 protected:
  void SetUp() override { anterior_ = EstablecerRegional({QLatin1Char(','), QLatin1Char('.')}); }
  void TearDown() override { EstablecerRegional(anterior_); }
  ConfiguracionRegional anterior_;
};

TEST_F(InformacionProductoTest, ShowsTheEquipmentRuleAndFourPipeRules) {
  Producto p;
  p.Nombre = QStringLiteral("Coquilla de lana de roca");
  p.Recomendaciones.Añadir(Regla(0, -50, 250, "<=", "60.3", ">", "21.3"));
  p.Recomendaciones.Añadir(Regla(1, 0, 300));
  p.Recomendaciones.Añadir(Regla(0, 0.5, 100, ">", "60.3"));
  p.Recomendaciones.Añadir(Regla(0, 1, 2, "<", "10"));
  // Of the two equipment rules the later one fills the bounds, giving 10 and 600.
  p.Recomendaciones.Añadir(Regla(1, 10, 600));  // a later equipment rule wins
  p.Recomendaciones.Añadir(Regla(0, 3, 4, "<", "20"));
  p.Recomendaciones.Añadir(Regla(0, 5, 6, "<", "30"));  // fifth pipe rule: not shown

  const ContenidoInformacion c = InformacionDeProducto(p);
  EXPECT_EQ(c.Titulo, p.Nombre);
  EXPECT_EQ(c.EquipoDesde, QStringLiteral("DESDE 10 ºC"));
  EXPECT_EQ(c.EquipoHasta, QStringLiteral("HASTA 600 ºC"));
  // Pipe rows follow the order the pipe rules were added, skipping the equipment rules between
  // them.
  EXPECT_EQ(c.Filas[0].Desde, QStringLiteral("DESDE -50 ºC"));
  EXPECT_EQ(c.Filas[0].Hasta, QStringLiteral("HASTA 250 ºC"));
  // The row diameters copy operator and calibre as stored, keeping "60.3" with its point.
  EXPECT_EQ(c.Filas[0].Diametro1, QStringLiteral("Diámetro <= 60.3 mm"));
  EXPECT_EQ(c.Filas[0].Diametro2, QStringLiteral("Diámetro > 21.3 mm"));
  // Temperatures use the regional decimal comma: 0.5 shows as "0,5".
  EXPECT_EQ(c.Filas[1].Desde, QStringLiteral("DESDE 0,5 ºC"));
  EXPECT_TRUE(c.Filas[1].Diametro2.isEmpty());
  EXPECT_EQ(c.Filas[3].Desde, QStringLiteral("DESDE 3 ºC"));
}

// The data sheets say the diameter limits in words, with the decimal
// separator in force, not the rule text of the table.
TEST_F(InformacionProductoTest, DataSheetUsesReadAsSentences) {
  // In the sentences "<=" reads "hasta", ">=" "desde", "<" "menor de" and ">" "mayor de". The
  // calibre is reparsed and written with the comma. An equipment rule drops any diameter, and a
  // rule with no operation gets no diameter clause.
  EXPECT_EQ(TextoUsoRecomendado(*Regla(0, 0, 350, "<=", "323.9")),
            QStringLiteral("Tuberías: de 0 ºC a 350 ºC, diámetro exterior hasta 323,9 mm"));
  EXPECT_EQ(TextoUsoRecomendado(*Regla(0, -50, 250.5, ">=", "21.3", "<", "914")),
            QStringLiteral("Tuberías: de -50 ºC a 250,5 ºC, diámetro exterior desde 21,3 mm y "
                           "menor de 914 mm"));
  EXPECT_EQ(TextoUsoRecomendado(*Regla(0, 0, 600, ">", "168.3")),
            QStringLiteral("Tuberías: de 0 ºC a 600 ºC, diámetro exterior mayor de 168,3 mm"));
  EXPECT_EQ(TextoUsoRecomendado(*Regla(1, 0, 300, "<=", "10")),
            QStringLiteral("Equipos y superficies: de 0 ºC a 300 ºC"));
  EXPECT_EQ(TextoUsoRecomendado(*Regla(0, 0, 100)), QStringLiteral("Tuberías: de 0 ºC a 100 ºC"));
  // A point separator in force writes the point; an unreadable bound stays as written.
  EstablecerRegional({QLatin1Char('.'), QLatin1Char(',')});
  EXPECT_EQ(DescribirDiametroRegla(QStringLiteral("<="), QStringLiteral("323.9")),
            QStringLiteral("hasta 323.9 mm"));
  // An unknown operator and an unreadable calibre are written back as given, followed by "mm".
  EXPECT_EQ(DescribirDiametroRegla(QStringLiteral("=="), QStringLiteral("abc")),
            QStringLiteral("== abc mm"));
}

TEST_F(InformacionProductoTest, FindsProductsAsExisteProductoDoes) {
  auto p = std::make_shared<Producto>();
  p->Nombre = QStringLiteral("Vidrio celular");
  Productos.Añadir(p, p->Nombre);
  // Lookup trims blanks and ignores letter case but needs the whole name; an empty name finds
  // nothing.
  EXPECT_EQ(BuscarProducto(QStringLiteral("  vidrio CELULAR ")), p.get());
  EXPECT_EQ(BuscarProducto(QStringLiteral("Vidrio")), nullptr);
  EXPECT_EQ(BuscarProducto(QString()), nullptr);
  // Removing the product leaves the global catalogue as it was for other tests.
  Productos.Remove(p->Nombre);
}

}  // namespace
