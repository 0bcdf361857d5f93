#pragma once
// The window-test catalogue with equipment rules, for the equipment windows:
//   "Lana de prueba": 0 to 350 ºC; "Lana gruesa": 0 to 600 ºC; "Silicato": 100 to 650 ºC.
// Claddings as the shared fixture: "Chapa pintada" (0.9), "Aluminio pulido" (0.05).
#include <QStringList>
#include <QtTest>

#include "engine/calculos_equipos.h"
#include "equipment_steady/calculo_pared.h"
#include "services/core/catalogo.h"
#include "services/core/tablas.h"
#include "shell/frm_calculo.h"
#include "tests/support/support_ventanas.h"

inline void CatalogoEquipos(const QStringList& quitar = {}) {
  QStringList registros;
  for (const QString& r : {QStringLiteral("Lana de prueba,30,0.2744,2.224e-7,a.pdf,E0/350"),
                           QStringLiteral("Lana gruesa,40,0.2744,2.224e-7,b.pdf,E0/600"),
                           QStringLiteral("Silicato,50,0.4278,8.399e-9,c.pdf,E100/650")}) {
    if (!quitar.contains(r.section(QLatin1Char(','), 0, 0))) registros << r;
  }
  EscribirTabla(RutaTabla(QStringLiteral("Aislamientos")), registros);
  modNorvik::CargarProductos();
}

// The losses dialog's stand-in accepts *porcentaje (read when it opens).
inline void PorcentajeDelDialogo(EntornoVentanas& entorno, const double* porcentaje) {
  entorno.AlPedirPerdidas = [porcentaje](MotorCalculo m, bool soloPorcentaje, bool) {
    CalculosEquipos* clc = std::get<CalculosEquipos*>(m);
    clc->Tipo = 1;
    clc->z = soloPorcentaje ? *porcentaje : -1;
  };
}

// The wall the window tests type in: fluid ti, air 20 ºC, 2 m high,
// "Lana de prueba" under "Chapa pintada", indoors, hi neglected.
template <class E>
E ParedDePrueba(double ti) {
  const Producto& p = Productos.Item(QStringLiteral("Lana de prueba"));
  E e;
  e.TemperaturaI = ti;
  e.TemperaturaA = 20;
  e.Altura = 2;
  e.Epsilon = 0.9;
  e.A = p.A;
  e.B = p.B;
  return e;
}

// "&Calcular" twice on a wall that needs no insulation: each time both rows
// show 0 mm and the notice comes once, not only the first time.
inline void AvisaSinAislamientoEnCadaCalculo(EntornoVentanas& entorno, FrmCalculo* w) {
  for (size_t calculo : {1, 2}) {
    entorno.Mensajes.Responder(kRespuestaAceptar);
    Pulsar(w, "cmdCalcular");
    QVERIFY(w->Calculado());
    QCOMPARE(entorno.Mensajes.Grabados().size(), calculo);
    QCOMPARE(entorno.Mensajes.Ultimo()->Texto, kTextoSinAislamiento);
    QCOMPARE(entorno.Mensajes.Ultimo()->Titulo, kTituloSinAislamiento);
    QCOMPARE(TextoDe(w, "lblResultado1"), QString("0 mm "));
    QCOMPARE(TextoDe(w, "lblResultado2"), QString("0 mm "));
  }
}
