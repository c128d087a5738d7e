#!/usr/bin/python3
"""Measures the figures that fitting.h gives for the general linear solvers, on the release build.

usage: measure_fit_figures.py [--seed S] [--scale K] [statement...]

Each statement draws K times its own number of random designs, then climbs the error from the
worst few of them: every element of the design and of y is moved by a random relative step, a move
that raises the error is kept, and the step halves from 1e-2 down to 1e-7. The header gives the
worse of two runs, rounded up:

  tools/measure_fit_figures.py --seed 1
  tools/measure_fit_figures.py --seed 2 --scale 3

Statements: zero (the coefficient of a column of zeros, per SVD, columns within a factor of 2 and
from 1e-3 to 1e3 in size) and normal (the normal equations' error in units of eps * kappa^2, by the
number of rows). The truth of the normal statement is solved in long double."""

import argparse
import ctypes
import pathlib

import numpy as np

LIBRARY = pathlib.Path(__file__).resolve().parent.parent / "build/release/libquolsar.so"
EPSILON = 2.0**-52
D = ctypes.POINTER(ctypes.c_double)


def fit(library, h, y, algorithm):
    n, k = h.shape
    coef = np.zeros(k)
    flat = np.ascontiguousarray(h, dtype=float).ravel()
    observations = np.ascontiguousarray(y)
    status = library.QvmFunc239(flat.ctypes.data_as(D), n, k, observations.ctypes.data_as(D),
                                coef.ctypes.data_as(D), algorithm)
    return status, coef


def climb(error, h, y, rng):
    best = error(h, y)
    step = 1e-2
    while step > 1e-7:
        for _ in range(12):
            h2 = h * (1 + step * rng.standard_normal(h.shape))
            y2 = y * (1 + step * rng.standard_normal(y.shape))
            value = error(h2, y2)
            if value > best:
                best, h, y = value, h2, y2
        step /= 2
    return best, h, y


def search(draw, error, count, rng, keep=4, starts=()):
    found = [(error(h, y), h, y) for h, y in starts]
    for _ in range(count):
        h, y = draw()
        found.append((error(h, y), h, y))
    found.sort(key=lambda t: -t[0])
    worst = found[0]
    for value, h, y in found[:keep]:
        climbed = climb(error, h, y, rng)
        if climbed[0] > worst[0]:
            worst = climbed
    return worst


# A square design whose column of zeros the truncated SVD leaves at 2.4e-14 of the largest
# coefficient, found by an earlier search; every search of that family also climbs from it.
SQUARE_DESIGN = [
    [-0.47132059672803134, 0.0, 0.861853577701257, -0.4438596944220743, -0.9139537083026337],
    [0.6417962178867712, 0.0, -0.7657707677084653, 1.3616389935049755, 1.4347871814882969],
    [-0.8227979320621033, 0.0, 0.11994182062113756, 0.6998428927896584, 1.470766648616068],
    [1.3413382479600104, 0.0, 0.19056142869956547, 0.040567094445287666, -1.5777691170651142],
    [0.5330298163803054, 0.0, -1.1315970123290062, 0.8786587886717648, 1.676413376664302],
]
SQUARE_Y = [-0.23298576995912992, 1.6550144711591788, -0.1590024877130868, 0.2316498889355041,
            0.12070009292978993]


def zero_column(library, rng, scale):
    for algorithm, name in ((0, "SVD"), (6, "truncated SVD")):
        for low, high, label in ((0, np.log10(2), "within 2"), (-3, 3, "1e-3 to 1e3")):
            def draw():
                k = int(rng.integers(2, 7))
                n = min(46, k + int(rng.geometric(0.3)) - 1)  # square designs are the worst
                h = rng.standard_normal((n, k)) * 10.0 ** rng.uniform(low, high, k)
                h[:, int(rng.integers(k))] = 0
                return h, rng.standard_normal(n)

            def error(h, y):
                zero = int(np.flatnonzero(~h.any(axis=0))[0])
                status, coef = fit(library, h, y, algorithm)
                return abs(coef[zero]) / np.max(np.abs(coef)) if status == 0 else 0.0

            starts = [(np.array(SQUARE_DESIGN), np.array(SQUARE_Y))] if high < 1 else []
            value, h, _ = search(draw, error, 2000 * scale, rng, starts=starts)
            n, k = h.shape
            print(f"zero column, {name}, columns {label}: {value:.3g} (n = {n}, k = {k})")


def long_double_solution(h, y):
    a = h.astype(np.longdouble)
    normal = a.T @ a
    b = a.T @ y.astype(np.longdouble)
    k = len(b)
    for j in range(k):  # Gaussian elimination with partial pivoting
        p = j + int(np.argmax(np.abs(normal[j:, j])))
        normal[[j, p]], b[[j, p]] = normal[[p, j]], b[[p, j]]
        for i in range(j + 1, k):
            f = normal[i, j] / normal[j, j]
            normal[i, j:] -= f * normal[j, j:]
            b[i] -= f * b[j]
    c = np.zeros(k, dtype=np.longdouble)
    for j in reversed(range(k)):
        c[j] = (b[j] - normal[j, j + 1:] @ c[j + 1:]) / normal[j, j]
    return c


def normal_equations(library, rng, scale):
    for n in (30, 100, 300, 1000, 3000):
        def draw():
            k = int(rng.integers(2, 6))
            u, _ = np.linalg.qr(rng.standard_normal((n, k)))
            v, _ = np.linalg.qr(rng.standard_normal((k, k)))
            s = np.geomspace(1, 10.0 ** rng.uniform(0, 7 if rng.random() < 0.5 else 0.5), k)
            h = (u * s) @ v.T * 10.0 ** rng.uniform(-3, 3, k)
            return h, rng.standard_normal(n)

        def error(h, y):
            lengths = np.linalg.norm(h, axis=0)
            unit = h / lengths
            kappa = np.linalg.cond(unit)
            truth = long_double_solution(h, y)
            size = np.linalg.norm(np.asarray(truth * lengths, dtype=float)) + np.linalg.norm(y)
            worst = 0.0
            for algorithm in (4, 5):
                status, coef = fit(library, h, y, algorithm)
                if status != 0:
                    continue
                miss = np.max(np.abs(np.asarray((coef - truth) * lengths, dtype=float)))
                worst = max(worst, miss / size / (EPSILON * kappa**2))
            return worst

        count = max(20, int(300 * scale * 30 / n))
        value, h, _ = search(draw, error, count, rng, keep=2)
        print(f"normal equations, {n} rows: {value:.3g} eps kappa^2 (k = {h.shape[1]})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("statements", nargs="*", default=["zero", "normal"])
    args = parser.parse_args()
    library = ctypes.CDLL(str(LIBRARY))
    rng = np.random.default_rng(args.seed)
    for statement in args.statements:
        {"zero": zero_column, "normal": normal_equations}[statement](library, rng, args.scale)


if __name__ == "__main__":
    main()
