#!/usr/bin/env python3
"""Writes the calculation-file fixtures of tst_archivo_calculo.

An implementation of the file layout of its own, so the fixtures also check
that the program reads files it did not write itself: four lines, each the
Windows-1252 bytes of a text shifted by the key digits 3 1 5 2 7 in turn and
framed by a marker byte, each ended by CR LF.
"""
import os
import random

CLAVE = "31527"
AQUI = os.path.dirname(os.path.abspath(__file__))


def cifrar(texto, marca=150):
    datos = texto.encode("cp1252")
    interior = bytes(b + int(CLAVE[i % 5]) for i, b in enumerate(datos))
    return bytes([marca]) + interior + bytes([marca])


def lista(entradas):
    return "".join(e + "//" for e in entradas) + "//~"


def archivo(nombres, valores, codigo="A2", fecha="14/12/2026 10:05:00"):
    lineas = [fecha, codigo, lista(nombres), lista(valores)]
    return b"".join(cifrar(l) + b"\r\n" for l in lineas)


def escribir(nombre, datos):
    with open(os.path.join(AQUI, nombre), "wb") as f:
        f.write(datos)


NOMBRES = ["txtTemperaturaI", "txtHi", "optHi", "chkCajeado", "cboAislamiento", "txtDesconocido",
           "PPDDSS", "CalcZ", "TipoP", "CalcLeq"]
VALORES = ["80,5", "1200", "0", "1", "Espuma elastomérica", "7", "PPDDSS", "20", "2", "12,5"]


def con(nombre, valor):
    v = list(VALORES)
    v[NOMBRES.index(nombre)] = valor
    return archivo(NOMBRES, v)


bueno = archivo(NOMBRES, VALORES)
escribir("A2_Nave.norvik", bueno)
escribir("A2_cortado.norvik", bueno[: bueno.index(b"\r\n", bueno.index(b"\r\n") + 2) + 30])
escribir("A2_corto.norvik", b"x\r\nx\r\nx\r\nx\r\n")
escribir("A2_indice.norvik", con("optHi", "7"))
escribir("A2_casilla.norvik", con("chkCajeado", "5"))
escribir("A2_tipo.norvik", con("TipoP", "9"))
escribir("A2_listas.norvik", archivo(["txtTemperaturaI", "txtHi", "optHi"], ["80,5", "1200"]))
azar = random.Random(7)
escribir("A2_basura.norvik",
         bytes(azar.randrange(256) for _ in range(300)) + b"\r\n" +
         bytes(azar.randrange(256) for _ in range(200)) + b"\r\n\r\n\r\n")
escribir("A2_vacio.norvik", b"")
