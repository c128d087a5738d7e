import math

import mpmath as mp

from catalogue import (OUT, Function, Range, Sampler, Seam, around, by_pointer, logarithmic, near,
                       outputs_of, uniform, value_of)

TITLE = "Elliptic integrals and Jacobi elliptic functions"


def call_complete(export, m):
    return value_of(export, m, None)


def call_incomplete(export, phi, m):
    return value_of(export, m, by_pointer(phi))


def below_one(nearest, farthest):
    """m with 1 - m uniform in its logarithm."""
    return Sampler(1 - farthest, 1 - nearest, lambda m: math.log(1 - m), lambda y: 1 - math.exp(y))


def near_quarter_turns(random):
    return random.choice(around(random.randint(1, 40) * math.pi / 2)) * random.choice((-1, 1))


def jacobi(name, output):
    return Function(
        name.capitalize(), f"{name}(u | m)", 332, lambda u, m: mp.ellipfun(name, u, m),
        call=lambda export, u, m: outputs_of(export, u, m, OUT, OUT, OUT, None)[output],
        floor=lambda *_: 1, measure="absolute",
        points=[(0.7, 0), (2, 5e-10), (2, 1e-9), (0.7, 0.5), (-25, 0.9), (3, 0.999999999),
                (3, 1 - 5e-10), (30, 1 - 5e-10), (0.7, 1), (20, 1), (400, 1)],
        ranges=[Range("|u| ≤ 50, m ≤ 0.9999", uniform(-50, 50), uniform(0, 0.9999), samples=500),
                Range("|u| ≤ 50, m ≤ 1e-6", uniform(-50, 50), logarithmic(1e-12, 1e-6), samples=500),
                Range("|u| ≤ 50, 1e-9 ≤ 1 - m ≤ 1e-4", uniform(-50, 50), below_one(1e-9, 1e-4),
                      samples=500),
                Range("|u| ≤ 50, 1 - m ≤ 1e-9", uniform(-50, 50), below_one(1e-16, 1e-9),
                      samples=500)],
        seams=[Seam("m = 1e-9, |u| ≤ 50", uniform(-50, 50), near(1e-9)),
               Seam("1 - m = 1e-9, |u| ≤ 50", uniform(-50, 50),
                    lambda random: 1 - near(1e-9)(random)),
               Seam("|u| = 15, 1 - m ≤ 1e-9", lambda random: random.choice((-1, 1)) * near(15)(random),
                    below_one(1e-16, 1e-9))])


COMPLETE_POINTS = [0, 1e-10, 0.1, 0.5, 0.9, 0.999, 0.99999]
COMPLETE_RANGES = [Range("0 ≤ m ≤ 0.99", uniform(0, 0.99)),
                   Range("7e-6 < 1 - m ≤ 0.01", below_one(7.001e-6, 0.01)),
                   Range("1 - m ≤ 7e-6", below_one(1e-16, 7e-6))]
COMPLETE_SEAMS = [Seam("1 - m = 7e-6", lambda random: (1 - near(7e-6)(random),))]

INCOMPLETE_POINTS = ([(1, 0.5), (-1, 0.5), (1e-20, 0.3), (2, 0), (1.5, 0.9999), (100, 0.7),
                      (1e12, 0.7), (1e300, 0.5), (1, 1), (1e-20, 1), (math.pi, 0.5)] +
                     [(phi, 0.5) for phi in around(-math.pi / 2, 3 * math.pi / 2)] +
                     [(phi, 0.75) for phi in around(0.9553166181245092)])
INCOMPLETE_RANGES = [
    Range("|φ| ≤ 20, m ≤ 0.9999", uniform(-20, 20), uniform(0, 0.9999), samples=1000),
    Range("φ at multiples of π/2, m ≤ 0.9999", near_quarter_turns, below_one(1e-4, 1), samples=300),
    Range("|φ| ≤ 20, 7e-6 < 1 - m ≤ 1e-4", uniform(-20, 20), below_one(7.001e-6, 1e-4)),
    Range("|φ| ≤ 20, 1 - m ≤ 7e-6", uniform(-20, 20), below_one(1e-16, 7e-6))]
INCOMPLETE_SEAMS = [Seam("1 - m = 7e-6, |φ| ≤ 20", uniform(-20, 20), lambda random: 1 - near(7e-6)(random))]

FUNCTIONS = [
    Function("EllipticK", "K(m)", 318, mp.ellipk, call=call_complete,
             points=COMPLETE_POINTS, ranges=COMPLETE_RANGES, seams=COMPLETE_SEAMS,
             note="Within 7e-6 of m = 1 only the two leading terms are used. The incomplete\n"
                  "integrals inherit that error, the most just beyond |φ| = π/2."),
    Function("EllipticE", "E(m)", 319, mp.ellipe, call=call_complete,
             points=COMPLETE_POINTS + [1 - 1e-12, 1], ranges=COMPLETE_RANGES, seams=COMPLETE_SEAMS),
    Function("IncompleteEllipticF", "F(φ | m)", 318, mp.ellipf, call=call_incomplete,
             points=INCOMPLETE_POINTS, ranges=INCOMPLETE_RANGES, seams=INCOMPLETE_SEAMS),
    Function("IncompleteEllipticE", "E(φ | m)", 319, mp.ellipe, call=call_incomplete,
             points=INCOMPLETE_POINTS + [(3, 1)], ranges=INCOMPLETE_RANGES, seams=INCOMPLETE_SEAMS),
    jacobi("cn", 0), jacobi("sn", 1), jacobi("dn", 2),
]
