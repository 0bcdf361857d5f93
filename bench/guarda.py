#!/usr/bin/env python3
"""Reads the "guarda" counters of Google Benchmark's JSON output, each run of a
benchmark an entry of its own (--benchmark_repetitions), and fails only on a
benchmark that reads guarda 0 in every run: one run out of bounds is a busy
machine, all of them a slower algorithm.

    python3 bench/guarda.py salida.json
"""
import json
import sys


def lecturas_de(ruta):
    """Per benchmark with a guard, in the order met: its guards and its x_ figures per run."""
    with open(ruta, encoding="utf-8") as f:
        datos = json.load(f)
    lecturas = {}
    for b in datos.get("benchmarks", []):
        # The mean, median and spread of the repetitions are not runs.
        if b.get("run_type") != "iteration" or "guarda" not in b:
            continue
        l = lecturas.setdefault(b["run_name"], {"guarda": [], "x": {}})
        l["guarda"].append(b["guarda"])
        for clave, valor in b.items():
            if clave.startswith("x_"):
                l["x"].setdefault(clave, []).append(valor)
    return lecturas


def main(argumentos):
    if len(argumentos) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lecturas = lecturas_de(argumentos[0])
    # A filter that matched nothing must not read as every guard within bounds.
    if not lecturas:
        print("guarda: no benchmark with a guarda counter in " + argumentos[0])
        return 1
    fuera = [n for n, l in lecturas.items() if all(g == 0 for g in l["guarda"])]
    for nombre in fuera:
        l = lecturas[nombre]
        cifras = "; ".join(
            c + " " + " ".join(f"{v:.1f}" for v in vs) for c, vs in sorted(l["x"].items()))
        print(f"guarda 0 in all {len(l['guarda'])} runs: {nombre}: {cifras}")
    print(f"guarda: {len(lecturas) - len(fuera)} of {len(lecturas)} benchmarks within bounds")
    return 1 if fuera else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
