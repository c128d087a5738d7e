#!/usr/bin/python3
"""Measures the error figures that foundation.h gives for scaling onto [-1, 1], on the release build.

usage: measure_unit_range.py [--seed S] [--scale K]

Draws K·20000 arrays of 2 to 10 values at random: spreads from a few units of the last place to the
whole range, about values of any size and sign, values just inside an end, subnormal spreads and
spreads near the largest doubles. Then it climbs the error by a search from the worst few: each value in turn is moved up
and down by a number of units of the last place, or by a relative step, a move that raises the
error is kept, and the steps halve down to one unit. Two errors are measured, each against the
exact value in rationals:
  out   |out[i] - (2·x[i] - max - min) / (max - min)|
  back  |offset + scale·out[i] - x[i]| in units of the last place of the larger of |min| and |max|,
        where that sum is finite
  overflow  how many units of the last place below DBL_MAX an |x[i]| lies whose sum overflows
and offset and scale are checked to be (max + min) / 2 and (max - min) / 2 correctly rounded. The
header gives the worse of two runs, rounded up:

  tools/measure_unit_range.py --seed 1
  tools/measure_unit_range.py --seed 2 --scale 3"""

import argparse
import ctypes
import math
import pathlib
import random
from fractions import Fraction

ROOT = pathlib.Path(__file__).resolve().parents[1]
LIBRARY = ctypes.CDLL(str(ROOT / "build/release/libquolsar.so"))
DOUBLE = ctypes.c_double
STARTS = 8  # worst points from which the search climbs
LARGEST = 1.7976931348623157e308


def scale_onto_unit_range(x):
    n = len(x)
    values = (DOUBLE * n)(*x)
    out = (DOUBLE * n)()
    offset, scale = DOUBLE(), DOUBLE()
    status = LIBRARY.QvmFunc153(values, n, out, ctypes.byref(offset), ctypes.byref(scale))
    assert status == 0, status
    return list(out), offset.value, scale.value


def rounded(q):
    """q correctly rounded to a double (Python's int/int division rounds correctly)."""
    return q.numerator / q.denominator


def errors(x):
    """The worst error of out, of the round trip in units, and its overflow, for one array."""
    out, offset, scale = scale_onto_unit_range(x)
    low, high = Fraction(min(x)), Fraction(max(x))
    if low == high:
        return 0.0, 0.0, -1.0
    assert offset == rounded((high + low) / 2), x
    assert scale == rounded((high - low) / 2), x
    unit = math.ulp(max(abs(min(x)), abs(max(x))))
    worst_out = worst_back = 0.0
    overflow = -1.0
    for value, result in zip(x, out):
        exact = (2 * Fraction(value) - high - low) / (high - low)
        worst_out = max(worst_out, abs(float(Fraction(result) - exact)))
        back = offset + scale * result
        if math.isfinite(back):
            worst_back = max(worst_back, abs(float(Fraction(back) - Fraction(value))) / unit)
        else:
            overflow = max(overflow, (LARGEST - abs(value)) / math.ulp(LARGEST))
    return worst_out, worst_back, overflow


def steps_of_units(value, units):
    for _ in range(abs(units)):
        value = math.nextafter(value, math.inf if units > 0 else -math.inf)
    return value


def draw(generator):
    n = generator.randint(2, 10)
    kind = generator.randrange(5)
    sign = generator.choice((-1, 1))
    if kind == 0:  # a spread of up to 64 units about a value of any size
        centre = sign * math.ldexp(generator.uniform(1, 2), generator.randint(-1074, 1023))
        return [steps_of_units(centre, generator.randint(-32, 32)) for _ in range(n)]
    if kind == 1:  # a subnormal spread about a subnormal or a zero
        low = generator.randint(-(2**50), 2**50)
        width = 2 ** generator.randint(1, 45)
        return [math.ldexp(low + generator.randint(0, width), -1074) for _ in range(n)]
    if kind == 2:  # a relative spread of 1e-16 to 1 about a value of any size
        centre = sign * 10 ** generator.uniform(-300, 300)
        width = centre * 10 ** generator.uniform(-16, 0)
        return [centre + width * generator.uniform(-1, 1) for _ in range(n)]
    if kind == 3:  # values just inside an end, where the rounding of one difference is largest
        low, high = sorted(sign * 10 ** generator.uniform(-300, 300) * generator.uniform(-1, 1)
                           for _ in range(2))
        x = [low, high]
        for _ in range(n - 2):
            end, near = (low, high) if generator.randrange(2) else (high, low)
            x.append(end + (near - end) * 10 ** generator.uniform(-16, 0))
        return x
    # spreads that reach the largest doubles, or end a few units below them
    x = [generator.choice((-1, 1)) * LARGEST * generator.uniform(0, 1) ** 4 for _ in range(n)]
    x[0] = sign * steps_of_units(LARGEST, -generator.randint(0, 8))
    return x


def climb(x, measure):
    best = measure(x)
    for units in (2**k for k in range(52, -1, -1)):
        improved = True
        while improved:
            improved = False
            for i in range(len(x)):
                for step in (units, -units):
                    trial = list(x)
                    trial[i] = steps_of_units(trial[i], step) if units <= 64 else trial[i] * (
                        1 + step * 2.0**-52)
                    if not math.isfinite(trial[i]):
                        continue
                    error = measure(trial)
                    if error > best:
                        best, x, improved = error, trial, True
    return best, x


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scale", type=int, default=1)
    arguments = parser.parse_args()
    generator = random.Random(arguments.seed)
    arrays = [draw(generator) for _ in range(20000 * arguments.scale)]
    for name, which in (("out", 0), ("back", 1), ("overflow", 2)):
        def measure(x):
            return errors(x)[which]

        worst = sorted(arrays, key=measure, reverse=True)[:STARTS]
        best, where = max(climb(x, measure) for x in worst)
        print(f"{name}: {best:.4g} at {where!r}")


if __name__ == "__main__":
    main()
