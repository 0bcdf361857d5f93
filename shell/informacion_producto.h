#pragma once
// The texts the product information window shows for a product: its equipment
// rule and up to four pipe rules, as plain data.
#include <QString>
#include <array>

class Producto;
class Recomendacion;

struct FilaTuberiaInformacion {
  QString Desde, Hasta, Diametro1, Diametro2;
};

struct ContenidoInformacion {
  QString Titulo;  // the product's name
  QString EquipoDesde, EquipoHasta;
  std::array<FilaTuberiaInformacion, 4> Filas;
};

// The catalogue product of that name, compared as ExisteProducto does (blanks
// around and letter case aside); nullptr when there is none.
const Producto* BuscarProducto(const QString& nombre);

// Every label starts empty, so nothing of a product shown before is left; a
// later equipment rule overwrites an earlier one; pipe rules past the fourth
// are not shown.
ContenidoInformacion InformacionDeProducto(const Producto& producto);

// A diameter condition of a pipe rule as a reader says it: "<= 323.9" is
// "hasta 323,9 mm", with the decimal separator in force. An operation the
// rules do not know is written as it stands.
QString DescribirDiametroRegla(const QString& operacion, const QString& calibre);
// One recommended use as a data sheet lists it: "Tuberías: de 0 ºC a 350 ºC,
// diámetro exterior hasta 323,9 mm".
QString TextoUsoRecomendado(const Recomendacion& regla);
