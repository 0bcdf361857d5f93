#!/usr/bin/env python3
"""bench/guarda.py on Google Benchmark output made up here: three repetitions
of each benchmark and their aggregates, as kelvane_bench writes them."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

GUARDA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "guarda.py")


def salida(lecturas):
    """lecturas: name -> {counter: figures per run}, "guarda" among them or not."""
    benchmarks = []
    for nombre, contadores in lecturas.items():
        comun = {"run_name": nombre, "repetitions": 3, "threads": 1, "iterations": 1000,
                 "real_time": 1.0, "cpu_time": 1.0, "time_unit": "ns"}
        for i in range(3):
            benchmarks.append(dict(comun, name=nombre, run_type="iteration", repetition_index=i,
                                   **{c: vs[i] for c, vs in contadores.items()}))
        # The spread of three guards that agree reads 0: not a run out of bounds.
        for agregado, g in (("mean", 1), ("median", 1), ("stddev", 0)):
            b = dict(comun, name=nombre + "_" + agregado, run_type="aggregate",
                     aggregate_name=agregado)
            if "guarda" in contadores:
                b["guarda"] = g
            benchmarks.append(b)
    return {"context": {"library_build_type": "release"}, "benchmarks": benchmarks}


class Guarda(unittest.TestCase):
    def comprobar(self, lecturas):
        with tempfile.TemporaryDirectory() as carpeta:
            ruta = os.path.join(carpeta, "salida.json")
            with open(ruta, "w", encoding="utf-8") as f:
                json.dump(salida(lecturas), f)
            r = subprocess.run([sys.executable, GUARDA, ruta], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_fails_only_on_a_benchmark_out_of_bounds_in_every_run(self):
        dentro = {"guarda": [1, 1, 1], "x_CalcularQl": [20.4, 21.0, 22.3]}
        casos = [
            ("every run out of bounds",
             {"BM_CalculoA1": dentro,
              "BM_CalculoB7/0": {"guarda": [0, 0, 0], "x_CalcularQl": [170.5, 181.2, 175.0]}},
             1, ["BM_CalculoB7/0: x_CalcularQl 170.5 181.2 175.0"]),
            ("the catalogue's growth, with its own figure",
             {"BM_CatalogoCrecimiento": {"guarda": [0, 0, 0], "x_medio": [3.1, 2.9, 3.4]}},
             1, ["BM_CatalogoCrecimiento: x_medio 3.1 2.9 3.4"]),
            ("one run out of bounds",
             {"BM_CalculoA1": dentro,
              "BM_CalculoB7/0": {"guarda": [1, 0, 1], "x_CalcularQl": [110.0, 171.0, 112.0]}},
             0, []),
            ("two runs out of bounds",
             {"BM_CalculoB7/0": {"guarda": [0, 1, 0], "x_CalcularQl": [165.0, 150.0, 171.0]}},
             0, []),
            ("every run within bounds", {"BM_CalculoA1": dentro}, 0, []),
            # A filter that matched only benchmarks without the counter.
            ("nothing with a guard", {"BM_CalcularQl/0": {"pasadas": [3, 3, 3]}}, 1, []),
        ]
        for nombre, lecturas, codigo, nombrados in casos:
            with self.subTest(nombre):
                devuelto, texto = self.comprobar(lecturas)
                self.assertEqual(devuelto, codigo, texto)
                fallidos = [l for l in texto.splitlines() if l.startswith("guarda 0")]
                self.assertEqual(len(fallidos), len(nombrados), texto)
                for esperado, linea in zip(nombrados, fallidos):
                    self.assertIn(esperado, linea)


if __name__ == "__main__":
    unittest.main()
