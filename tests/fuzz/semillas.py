#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/).

Run again after changing a format; findings worth keeping are added to the
folders by hand (libFuzzer's -minimize_crash output, renamed).
"""
import os
import random
import struct

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
CLAVE = [3, 1, 5, 2, 7]
azar = random.Random(20)


def cifrar(texto):
    datos = texto.encode("cp1252") if isinstance(texto, str) else texto
    marca = azar.randint(121, 220)
    return bytes([marca] + [b + CLAVE[i % 5] for i, b in enumerate(datos)] + [marca])


def tabla(registros):
    return b"".join(cifrar(r) + b"\r\n" for r in registros)


def lista(entradas):
    return "".join(e + "//" for e in entradas) + "//~"


def calculo(codigo, nombres, valores):
    return b"".join(cifrar(l) + b"\r\n"
                    for l in ["14/12/2026 10:05:00", codigo, lista(nombres), lista(valores)])


def escribir(objetivo, nombre, datos):
    carpeta = os.path.join(AQUI, "corpus", objetivo)
    os.makedirs(carpeta, exist_ok=True)
    with open(os.path.join(carpeta, nombre), "wb") as f:
        f.write(datos)


def leer_tabla(nombre):
    with open(os.path.join(RAIZ, "data", "Tablas", nombre), encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]


revestimientos = leer_tabla("Revestimientos.txt")
aislamientos = leer_tabla("Aislamientos.txt")[:6]

acero = cifrar("Acero,0.25,0,0")
escribir("fuzz_encriptador", "registro", b"Acero,0.25,0,0")
escribir("fuzz_encriptador", "cifrada", acero)
escribir("fuzz_encriptador", "cortada", acero[:-3])
escribir("fuzz_encriptador", "un_byte", b"\x90")
escribir("fuzz_encriptador", "bajo_desplazamiento", b"\x90a\x00b\x90")
escribir("fuzz_encriptador", "mayor_248", b"ab\xf8\xf9")

escribir("fuzz_tablas", "revestimientos", b"\x00" + tabla(revestimientos))
escribir("fuzz_tablas", "aislamientos", b"\x00" + tabla(aislamientos))
danada = tabla(aislamientos[:2]) + b"\x90\r\n\r\n" + cifrar(aislamientos[2])[:-4] + b"\r\n"
escribir("fuzz_tablas", "danada", b"\x00" + danada)
escribir("fuzz_tablas", "repetidos", b"\x00" + tabla(["Uno,0.5,0,0", "UNO,0.7", "Sin comas", " ,1"]))
escribir("fuzz_tablas", "registros", b"\x010.9,0,0\n0.05\n1e400,x\n-3E-2,,\n")

nombres = ["cboUnidad", "txtCalibre", "txtTemperaturaI", "optHi", "chkCajeado",
           "PPDDSS", "CalcZ", "TipoP", "CalcLeq", "txtLongitud"]
valores = ["mm", "88,9", "150.5", "0", "2", "PPDDSS", "10", "2", "12,5", "1E+20"]
bueno = calculo("A2", nombres, valores)
escribir("fuzz_archivo_calculo", "bueno", b"\x00" + bueno)
escribir("fuzz_archivo_calculo", "cortado", b"\x00" + bueno[:-3] + b"\r\n")
escribir("fuzz_archivo_calculo", "a1", b"\x00" + calculo("A1", ["CalcZ"], ["1e400"]))
escribir("fuzz_archivo_calculo", "desparejo", b"\x00" + calculo("A1", ["a", "b"], ["1"]))
escribir("fuzz_archivo_calculo", "campos",
         b"\x01fecha\x01A3\x01txtCalibre\x0188,9\x01PPDDSS\x01PPDDSS\x01TipoP\x013")
escribir("fuzz_archivo_calculo", "control", b"\x01f\x01A1\x01\x0c\x05x\x011")

for i, ruta in enumerate(["/datos/A3_Nave.norvik", "\"/datos/A10_Nave de prueba.norvik\"",
                          "B2_Pared.norvik", "/datos/A3_Nave.txt", "/datos/Z9_x.norvik",
                          "\"\"", "  ", "/datos/A1_.norvik", "/"]):
    escribir("fuzz_linea_ordenes", "ruta%d" % i, bytes([i % 3]) + ruta.encode("utf-8"))
# Found by fuzzing: a NUL in the path made it no absolute path at all.
escribir("fuzz_linea_ordenes", "nul_en_la_ruta", b" \x00~ ")


def numero(coma, valor, patron, texto):
    return bytes([0 if coma else 1]) + struct.pack("<d", valor) + patron.encode("latin-1") + \
        b"\x01" + texto.encode("utf-8")


for i, caso in enumerate([
        (True, 1234.5, "###,##0.#0", "1.234,5"),
        (False, 2.675, "0.00", "2.675"),
        (True, float("inf"), "0.0", "1e400"),
        (False, float("nan"), "#", "-1,5E-3"),
        (True, 1e-320, "", "  12,  "),
        (False, -0.0, "0.000000", "1,234,567.89"),
        (True, 123456789012345.6, "#,##0", "0,"),
        (False, 5e-324, "00000.00000", "-.5e+2")]):
    escribir("fuzz_numeros", "caso%d" % i, numero(*caso))

# Found by fuzzing: the largest double, whose 15 digits round beyond it.
escribir("fuzz_numeros", "mayor_double", b"\xff" + struct.pack("<d", -1.7976931348623157e308) + b"\x0f")
# Found by fuzzing: an empty input, loaded before the table folder was set.
escribir("fuzz_tablas", "vacia", b"")

for i, (t, h, reducir) in enumerate([(20, 50, 1), (-20, 30, 1), (-20, 35, 1), (50, 95, 1),
                                     (1, 33, 1), (32767, -32768, 1), (20, 50, 0)]):
    escribir("fuzz_dewcal", "par%d" % i, struct.pack("<hhB", t, h, reducir))
