import ctypes
import functools

import mpmath as mp

from catalogue import (MINIMUM_SAMPLES, Function, Range, Seam, around, integers, logarithmic,
                       near, uniform)

TITLE = "Kelvin and Struve functions"


@functools.cache
def ber_bei(n, x):
    return mp.besselj(n, x * mp.expjpi(0.75), maxterms=10**6, maxprec=10**5)


@functools.cache
def ker_kei(n, x):
    return mp.expjpi(-n / 2) * mp.besselk(n, x * mp.expjpi(0.25), maxprec=10**5)


def kelvin(names, export, pair, points, ranges, note, seams):
    def call(part, function, x, n):
        out = (ctypes.c_double * 2)()
        function(ctypes.c_double(x), int(n), out)
        return out[part]

    def function(part, take):
        return Function(names[part].capitalize(), f"{names[part]}_n(x) of (x, n)", export,
                        lambda x, n: take(pair(n, x)), call=functools.partial(call, part),
                        floor=lambda x, n: abs(pair(n, x)), measure="of the pair's modulus",
                        points=points, ranges=ranges, seams=seams, note=note if part else "")

    return [function(0, mp.re), function(1, mp.im)]


class at_order:
    """(x, v) with x a multiple of v."""

    def __init__(self, ratio, orders):
        self.ratio, self.orders = ratio, orders

    def __call__(self, random):
        v = self.orders(random)
        return self.ratio(random) * v, v

    def contains(self, point):
        x, v = point
        return (hasattr(self.ratio, "contains") and self.orders.contains(v) and v != 0 and
                self.ratio.contains(x / v))


# The bands in which the header gives the error near x = v.
NEAR_THE_ORDER = [(1, 40), (40, 50), (50, 60), (60, 70), (70, 80), (80, 90), (90, 95), (95, 100),
                  (100, 110), (110, 120)]


def struve(x, v):
    return mp.struveh(v, x, maxterms=10**6, maxprec=10**5)


FUNCTIONS = [
    *kelvin(("ber", "bei"), 333, ber_bei,
            [(1, 0), (1, -1), (-2, 1), (-2, -3), (1e-9, 2), (7, 4), (7, 5), (7, 6), (7, 7), (18, 50),
             (35, 200), *[(x, 0) for x in around(40)], (80, 1), (-80, 2), (80, 3), (60, 200),
             (999, 0)],
            [Range("|x| ≤ 40, |n| ≤ 50", uniform(-40, 40), integers(-50, 50)),
             Range("40 ≤ x < 1000, n ≤ 300", logarithmic(40, 1000), integers(0, 300), samples=300)],
            "NaN from |x| = 1000 on.",
            [Seam("|x| = 40, |n| ≤ 50", lambda random: random.choice((-1, 1)) * near(40)(random),
                  integers(-50, 50))]),
    *kelvin(("ker", "kei"), 334, ker_kei,
            [(1, 0), (1, 1), (1, -1), (1e-9, 0), (3, 2), (3, 3), (3, 12), (9, 200),
             *[(x, 0) for x in around(10)], (12, 1), (25, 0), (25, -3), (25, 6), (30, 100), (900, 2)],
            [Range("1e-6 ≤ x ≤ 5, |n| ≤ 30", logarithmic(1e-6, 5), integers(-30, 30), samples=300),
             Range("5 ≤ x ≤ 20, |n| ≤ 10", uniform(5, 20), integers(-10, 10), samples=500),
             Range("20 ≤ x ≤ 900, n ≤ 100", logarithmic(20, 900), integers(0, 100), samples=150)],
            "Least accurate around x = 10, where the method changes. NaN on overflow.",
            [Seam("x = 10, |n| ≤ 10", near(10), integers(-10, 10))]),
    Function("StruveH", "H_v(x) of (x, v)", 328, struve, measure="of the envelope",
             floor=lambda x, v: mp.sqrt(2 / (mp.pi * abs(x))) if abs(x) > max(abs(v), 1) else 0,
             points=[(1e-200, 0), (2, 1), (-2, 1), (-2, 2), (-40, 0), (10, -1.2), (20, 0.3), (25, 3),
                     (40, 0.5), (19, 4.5), (40, 30), (3, -0.5), (3, -1.5), (3, -2.5), (1e6, 1.25),
                     (91.2, 115.2), *[(x, 0) for x in around(18, 30)],
                     # Where H_v - Y_v is far smaller than H_v.
                     (21.96367788175356, -1.780630133292803),
                     (24.60966140428536, -6.174474154621208),
                     (38.840092082435206, -29.274811599846583),
                     # Next to a negative half-integer order, where the power series jumps.
                     (10.004193227505947, -24.499999999999996),
                     (13.684057833775487, -29.49999989618996),
                     (11.44168985218321, -26.50000000003065),
                     (4.74385779812336, -16.49999987997284)],
             ranges=[Range("1e-6 ≤ x ≤ 10, -2 ≤ v ≤ 30", logarithmic(1e-6, 10), uniform(-2, 30)),
                     Range("10 ≤ x ≤ 60, -2 ≤ v ≤ 30", uniform(10, 60), uniform(-2, 30)),
                     Range("60 ≤ x ≤ 1e6, -2 ≤ v ≤ 30", logarithmic(60, 1e6), uniform(-2, 30)),
                     Range("x ≤ 100, -30 ≤ v ≤ -2", uniform(0, 100), uniform(-30, -2)),
                     Range("x ≤ 200, 30 ≤ v ≤ 100", uniform(0, 200), uniform(30, 100)),
                     Range("x ≤ 300, 100 ≤ v ≤ 170", uniform(0, 300), uniform(100, 170)),
                     *[Range(f"x within 1% of v, {low} ≤ v ≤ {high}",
                             at_order(uniform(0.99, 1.01), uniform(low, high)),
                             samples=10**4 if low == 95 else MINIMUM_SAMPLES)
                       for low, high in NEAR_THE_ORDER]],
             seams=[Seam("x = 30, -2 ≤ v ≤ 20", near(30), uniform(-2, 20)),
                    Seam("x = 1.5 v, 20 ≤ v ≤ 100", at_order(near(1.5), uniform(20, 100))),
                    Seam("x = 18, -2 ≤ v ≤ 18", near(18), uniform(-2, 18)),
                    Seam("x = v, 30 ≤ v ≤ 100", at_order(near(1), uniform(30, 100)))],
             note="The envelope is max(|value|, √(2/πx)) for x > |v|. Near x = v the error grows\n"
                  "with v; beyond v = 100 the result is unreliable there. NaN for v > 170 and v < -171.\n"
                  "An order within 1e-8 of an integer, which Y_v rounds to it, loses more from x = 18\n"
                  "on: the header bounds it."),
]
