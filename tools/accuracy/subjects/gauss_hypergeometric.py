import random

import mpmath as mp

from catalogue import Function, Range, Seam, around, near, uniform

TITLE = "Gauss hypergeometric function"


def hyp2f1(x, a, b, c):
    return mp.hyp2f1(a, b, c, x)


def with_parameters(limit, low, high):
    return Range(f"{low} ≤ x ≤ {high}, parameters to ±{limit}", uniform(low, high),
                 *3 * [uniform(-limit, limit)])


def integer_excess(low, high):
    def draw(random):
        while True:
            a, b = (round(random.uniform(-10, 10), 2) for _ in range(2))
            c = round(a + b + random.randint(-8, 8), 2)
            if abs(c) <= 10 and all(v > 0 or v % 1 for v in (a, b, c)):
                return random.uniform(low, high), a, b, c
    return Range(f"{low} ≤ x ≤ {high}, integer c - a - b, parameters to ±10", draw, samples=300)



INTEGER_EXCESS_RANGES = [integer_excess(0.2, 0.99), integer_excess(0.99, 0.99999)]


def beside_integer_excess(random):
    x = 1 - 10 ** random.uniform(-4, -2)
    a, b = random.uniform(-6, 6), random.uniform(-6, 6)
    distance = random.choice((-1, 1)) * 10 ** random.uniform(-12, -5)
    return x, a, b, a + b + random.randint(-2, 3) + distance


def at_distance_from_integer_excess(random):
    x, a, b, c = beside_integer_excess(random)
    n = round(c - a - b)
    return x, a, b, a + b + n + random.choice((-1, 1)) * near(1e-5)(random)


def sample(draw, count, seed):
    generator = random.Random(seed)
    return [draw(generator) for _ in range(count)]


SEAMS = [*(Seam(f"x = {x}, parameters to ±10", near(x), *3 * [uniform(-10, 10)])
           for x in (0.2, 0.99)),
         Seam("c - a - b 1e-5 from an integer from -2 to 3, 0.99 ≤ x ≤ 0.9999, a and b to ±6",
              at_distance_from_integer_excess)]

BESIDE_INTEGER_EXCESS = Range("0.99 ≤ x ≤ 0.9999, c - a - b from -2 to 3 but for 1e-12 to 1e-5, "
                              "a and b to ±6", beside_integer_excess, samples=5000)

POINTS = [
    # polynomials and closed forms
    (0.7, -2, 1.5, 2.5), (0.7, 4.5, -1, -3), (0.3, 1.25, 2, 2), (-1, 1.25, 2, 2),
    (0.6, 3.5, 1.2, 1.5), (0.9905, 2, 2.3, 1.3),
    # Pfaff's transformation and the series
    (0, 1.5, 2.5, 3.25), (-1, 0.5, 1.5, 2.25), (-0.3, 2.5, -1.5, 3.75), (0.1, 1, 2, -9.5),
    *[(x, 0.3, 1.7, 2.6) for x in around(0.2, 0.99)],
    (0.22, 2, 4.5, 17.25), (0.25, 4, 6.25, 30.5), (0.5, 1, 2, 200), (0.6, 2.1, 0.3, 3.4),
    (0.9, -8.5, 9.25, 1.5), (0.8, -9.5, 9.25, 0.5), (0.7, -9.5, 9.25, 0.75),
    (0.283825, -9.14541, 9.85916, 0.308966), (0.638988, -9.48, 6.17, -1.31),
    # sums that cancel, or rise again after a tiny term
    (-0.907962, 9.63303, 9.40294, -2.0989), (-0.961898, -24.519, -29.4615, 13.8293),
    (0.9, -20, 19.5, 0.5), (0.99, 1e-17, 10, 1.5),
    # integer c - a - b, exactly or but for rounding
    (0.995, 0.5, 0.5, 1), (0.995, 0.5, 0.5, 2), (0.995, 0.5, 0.5, 5), (0.995, 1.5, 2.5, 3),
    (0.995, 3.5, 2.5, 2), (0.995, 2.1, 0.3, 3.4), (0.995, 0.5, 0.5, 3 - 1e-12),
    # c - a - b just beside an integer, where the two terms of the form in 1 - x cancel
    (0.9940897021789736, 4.94326941196446, -4.436027418007211, 1.5072419879572485),
    (0.9940897021789736, 4.94326941196446, -4.436027418007211, 1.5072419999572486),
    (0.995, 2.3, -1.7, 2.6000000039999995),
    # c just beside a pole
    (0.5, 1.5, 2.5, -2.00000000001), (0.5, 1.5, 2.5, -1e-12), (-0.9, -1.5, 2.5, -3 - 2**-50),
    (0.999, 1.5, 2.5, -1 - 2**-52),
    # x = 1
    (1, 1, 1, 3), (1, 0.3, 0.4, 2.5), (1, 2.5, -3.25, 1.5), (1, 1, 2, 200), (1, -2, 1.5, 3),
]

FUNCTIONS = [
    Function("Hyp2F1", "2F1 of (x, a, b, c)", 315, hyp2f1, points=POINTS,
             ranges=[with_parameters(10, -1, 0.2), with_parameters(10, 0.2, 0.99),
                     with_parameters(10, 0.99, 1), *INTEGER_EXCESS_RANGES, BESIDE_INTEGER_EXCESS,
                     with_parameters(30, -1, 0.99), with_parameters(100, -1, 0.99)],
             seams=SEAMS,
             note="A series that cancels is summed again with 32 digits. If fewer than about four are\n"
                  "left the result is NaN, but a polynomial is returned whatever it has lost.\n"
                  "For x > 0.99 the result is NaN once a gamma factor overflows (c above 170).\n"
                  "Within 1e-5 of an integer c - a - b, 2F1 / Gamma(c) is interpolated in c between\n"
                  "the limit at that integer and the form in 1 - x at 1e-3 and 2e-3 either side."),
    Function("Hyp2F1WidePfaff", "2F1 of (x, a, b, c), looser variant", 386, hyp2f1,
             ranges=[*INTEGER_EXCESS_RANGES, BESIDE_INTEGER_EXCESS],
             note="Identical to `QvmFunc315` unless c - a - b is an integer or within 1e-5 of one."),
    # The tests' sample of that range, which they hold to six digits.
    Function("Hyp2F1BesideIntegerExcess", "2F1 of (x, a, b, c), c - a - b beside an integer", 315,
             hyp2f1, points=sample(beside_integer_excess, 300, seed=1)),
]
