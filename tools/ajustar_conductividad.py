#!/usr/bin/env python3
"""Least-squares fit of the conductivity law of the default catalogue.

    lambda = (A * Tm**0.81 + B * Tm**3) / 1000     (W/(m K), Tm mean temperature in K)

For each product the published values of its material class (the rows below,
mean temperature in degC and lambda in W/(m K)) are fitted by ordinary least
squares on lambda (the 2x2 normal equations, solved exactly). When the fitted
law is not positive and rising over the product's service range (the range its
recommendation rules cover), the fit is redone with B = 0: the least-squares
optimum under B >= 0 then lies on that bound.

Run: python3 tools/ajustar_conductividad.py   (standard library only)
"""

CLASES = {
    "lana de roca 100": [(10, .033), (50, .037), (100, .044), (200, .064), (300, .088), (400, .122)],
    "lana de roca 120": [(10, .033), (50, .037), (100, .044), (200, .060), (300, .081), (400, .106)],
    "lana de roca 160": [(10, .034), (50, .038), (100, .043), (200, .059), (300, .079), (400, .100)],
    "lana de vidrio 80": [(-20, .028), (10, .031), (20, .032), (50, .035), (100, .042)],
    "silicato cálcico 240": [(100, .054), (150, .058), (200, .063), (250, .068), (300, .074),
                             (350, .082)],
    # The value at -150 ºC is left out: the law cannot follow the hump of the
    # blowing gas, and the product is not recommended below -50 ºC.
    "poliuretano 40": [(-50, .022), (0, .021), (10, .023), (50, .026), (100, .032)],
    "vidrio celular 120": [(-100, .034), (0, .038), (10, .040)],
    "espuma elastomérica 60": [(-20, .033), (0, .035), (20, .037), (50, .040)],
    "fibra cerámica 128": [(100, .030), (600, .12), (1000, .28)],
}

# Product name: (material class, service range in degC that the rules cover).
PRODUCTOS = [
    ("Coquilla de lana de roca 100 kg/m³", "lana de roca 100", (0, 350)),
    ("Coquilla de lana de roca 120 kg/m³", "lana de roca 120", (0, 450)),
    ("Manta armada de lana de roca 100 kg/m³", "lana de roca 100", (0, 400)),
    ("Panel de lana de roca 120 kg/m³", "lana de roca 120", (0, 450)),
    ("Panel de lana de roca 160 kg/m³", "lana de roca 160", (0, 600)),
    ("Coquilla de lana de vidrio 80 kg/m³", "lana de vidrio 80", (-20, 200)),
    ("Silicato cálcico 240 kg/m³", "silicato cálcico 240", (100, 650)),
    ("Coquilla de poliuretano 40 kg/m³", "poliuretano 40", (-50, 110)),
    ("Vidrio celular 120 kg/m³", "vidrio celular 120", (-50, 50)),
    ("Coquilla de espuma elastomérica", "espuma elastomérica 60", (-40, 105)),
    ("Manta de fibra cerámica 128 kg/m³", "fibra cerámica 128", (300, 1000)),
]


def kelvin(t):
    return t + 273.15


def conductividad(a, b, t):
    tm = kelvin(t)
    return (a * tm ** 0.81 + b * tm ** 3) / 1000


def ajustar(filas, con_b=True):
    s11 = s12 = s22 = s1y = s2y = 0.0
    for t, lam in filas:
        x1, x2, y = kelvin(t) ** 0.81, kelvin(t) ** 3, lam * 1000
        s11 += x1 * x1
        s12 += x1 * x2
        s22 += x2 * x2
        s1y += x1 * y
        s2y += x2 * y
    if not con_b:
        return s1y / s11, 0.0
    det = s11 * s22 - s12 * s12
    return (s1y * s22 - s2y * s12) / det, (s11 * s2y - s12 * s1y) / det


def sensata(a, b, desde, hasta):
    paso = (hasta - desde) / 100
    valores = [conductividad(a, b, desde + i * paso) for i in range(101)]
    return valores[0] > 0 and all(v2 > v1 for v1, v2 in zip(valores, valores[1:]))


def main():
    for nombre, clase, (desde, hasta) in PRODUCTOS:
        filas = CLASES[clase]
        a, b = ajustar(filas)
        metodo = "A y B"
        if not sensata(a, b, desde, hasta):
            a, b = ajustar(filas, con_b=False)
            metodo = "B = 0"
        def desviacion(filas):
            return max((abs(conductividad(a, b, t) - lam) / lam for t, lam in filas), default=0)

        dentro = [(t, lam) for t, lam in filas if desde <= t <= hasta]
        extremos = f"{conductividad(a, b, desde):.4f} a {conductividad(a, b, hasta):.4f}"
        print(f"{nombre}: A {a:.4f}  B {b:.4g}  ({metodo}, {len(filas)} valores, "
              f"desviación máx. {desviacion(filas) * 100:.1f} %, "
              f"{desviacion(dentro) * 100:.1f} % en {desde}..{hasta} ºC; λ de {extremos})")


if __name__ == "__main__":
    main()
