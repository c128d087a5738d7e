import mpmath as mp

import functools
import math

from catalogue import (OUT, Function, Range, Seam, across, around, integers, logarithmic, near,
                       one_of, outputs_of, uniform, value_of)

TITLE = "Bessel and Airy functions"

PATIENT = {"maxterms": 10**6, "maxprec": 10**5}
ENVELOPE = "of the envelope"
ENVELOPE_NOTE = "The envelope is max(|value|, √(2/πx)) for x > |v|, and |value| below."


# Above this order mpmath takes minutes for each value: Debye's expansions serve instead, away
# from the turning point x = v, where each term is at most v^-(2/3) of the one before.
DEBYE_ORDER = 10**5
DEBYE_TERMS = 12


@functools.cache
def debye_polynomials():
    """The coefficients of u_k(t), from u_(k+1) = t²(1 - t²) u_k'/2 + ∫ (1 - 5t²) u_k / 8."""
    polynomials = [[mp.mpf(1)]]
    for _ in range(DEBYE_TERMS):
        u = polynomials[-1]
        following = [mp.mpf(0)] * (len(u) + 3)
        for power, c in enumerate(u):
            if power:
                following[power + 1] += power * c / 2
                following[power + 3] -= power * c / 2
            following[power + 1] += c / (8 * (power + 1))
            following[power + 3] -= 5 * c / (8 * (power + 3))
        polynomials.append(following)
    return polynomials


def debye_j(v, x):
    """J_v(x) for large v, with |x/v - 1| ≥ 0.1 (DLMF 10.19.3 and 10.19.6)."""
    if abs(x / v - 1) < 0.1:
        raise ValueError("too close to the turning point")
    u = [lambda t, c=c: mp.polyval(c[::-1], t) for c in debye_polynomials()]
    if x < v:
        alpha = mp.asech(x / v)
        tail = sum(u[k](mp.coth(alpha)) / v**k for k in range(DEBYE_TERMS))
        return mp.exp(v * (mp.tanh(alpha) - alpha)) / mp.sqrt(2 * mp.pi * v * mp.tanh(alpha)) * tail
    beta = mp.asec(x / v)
    t = mp.mpc(0, mp.cot(beta))
    xi = v * (mp.tan(beta) - beta) - mp.pi / 4
    even = sum(u[k](t) / v**k for k in range(0, DEBYE_TERMS, 2))
    odd = sum(u[k](t) / v**k for k in range(1, DEBYE_TERMS, 2))
    return mp.sqrt(2 / (mp.pi * v * mp.tan(beta))) * mp.re(mp.cos(xi) * even - 1j * mp.sin(xi) * odd)


def debye_y(v, x):
    """Y_v(x) for large v, with |x/v - 1| ≥ 0.1 (DLMF 10.19.3 and 10.19.6)."""
    if abs(x / v - 1) < 0.1:
        raise ValueError("too close to the turning point")
    u = [lambda t, c=c: mp.polyval(c[::-1], t) for c in debye_polynomials()]
    if x < v:
        alpha = mp.asech(x / v)
        tail = sum((-1)**k * u[k](mp.coth(alpha)) / v**k for k in range(DEBYE_TERMS))
        return -mp.exp(v * (alpha - mp.tanh(alpha))) / mp.sqrt(mp.pi * v * mp.tanh(alpha) / 2) * tail
    beta = mp.asec(x / v)
    t = mp.mpc(0, mp.cot(beta))
    xi = v * (mp.tan(beta) - beta) - mp.pi / 4
    even = sum(u[k](t) / v**k for k in range(0, DEBYE_TERMS, 2))
    odd = sum(u[k](t) / v**k for k in range(1, DEBYE_TERMS, 2))
    return mp.sqrt(2 / (mp.pi * v * mp.tan(beta))) * mp.re(mp.sin(xi) * even + 1j * mp.cos(xi) * odd)


def j(v, x):
    if abs(v) > DEBYE_ORDER and mp.isint(v) and x > 0:
        return debye_j(abs(v), x) * (-1 if v < 0 and int(v) % 2 else 1)
    return mp.besselj(v, x, **PATIENT)


def y(v, x):
    if abs(v) > DEBYE_ORDER and mp.isint(v) and x > 0:
        return debye_y(abs(v), x) * (-1 if v < 0 and int(v) % 2 else 1)
    return mp.bessely(v, x, **PATIENT)


def i(v, x):
    return mp.besseli(abs(v) if mp.isint(v) else v, x, **PATIENT)


def envelope(v, x):
    return mp.sqrt(2 / (mp.pi * abs(x))) if abs(x) > max(abs(v), 0.5) else 0


def spherical(cylindrical):
    return lambda n, x: mp.sqrt(mp.pi / (2 * x)) * cylindrical(n + 0.5, x)


def spherical_envelope(n, x):
    return 1 / x if x > max(abs(n), 0.5) else 0


def call_with_integer_order(export, n, x):
    return value_of(export, int(n), x)


class in_proportion:
    """An order, and an x in proportion to it; at an edge, one or both of them at an end."""

    def __init__(self, orders, ratios):
        self.orders, self.ratios = orders, ratios

    def __call__(self, random, at_edge=(False, False)):
        v = (self.orders.edge if at_edge[0] else self.orders)(random)
        return v, abs(v) * (self.ratios.edge if at_edge[1] else self.ratios)(random)

    def edge(self, random):
        return self(random, random.choice(((True, False), (False, True), (True, True))))

    def contains(self, point):
        v, x = point
        return self.orders.contains(v) and v != 0 and self.ratios.contains(x / abs(v))


class near_integer:
    """An order within a distance of an integer from -20 to 20 (by default 1e-8 to 0.1); at an
    edge, close to one of those distances."""

    def __init__(self, nearest=1e-8, farthest=0.1):
        self.distances = logarithmic(nearest, farthest)

    def __call__(self, random, at_edge=False):
        distance = (self.distances.edge if at_edge else self.distances)(random)
        return random.randint(-20, 20) + random.choice((-1, 1)) * distance

    def edge(self, random):
        return self(random, at_edge=True)


def switch_of(v):
    """Where the series gives way to Hankel's for this order, or for the one the recurrence starts
    from."""
    return series_or_hankel(v if abs(v) <= 5 else starting_order(v))


def either_sign(sampler):
    return lambda random: random.choice((-1, 1)) * sampler(random)


def series_or_hankel(v):
    """Where the series gives way to Hankel's expansion at a small order."""
    size = abs(v)
    return 0.9 * size if size >= 26 else (0.0083 * size + 0.09) * size + 12.9


def starting_order(v):
    """The order that the recurrence starts from below x = 22."""
    return math.floor(math.copysign(2, v)) + (v - math.floor(v))


def from_an_integer(distance, orders=integers(-20, 20)):
    return lambda random: orders(random) + random.choice((-1, 1)) * near(distance)(random)


def around_transition(orders):
    def draw(random):
        v = orders(random)
        return v, v + random.choice((-1, 1)) * near(0.7 * v ** (1 / 3))(random)
    return draw


SMALL_ARGUMENT_SEAM = Seam("x = 1e-4, |v| ≤ 20", uniform(-20, 20), near(1e-4))
# Above order 17 the series serves below x = 3.6 √|v| and Hankel's expansion beyond |v| = 3.6 √x;
# in between, and for lower orders, the recurrence runs to an order that one of them reaches.
MODERATE_ORDER_SEAMS = [
    Seam("x = 3.6 √|v|, 17 < |v| < 200", across(either_sign(uniform(17, 200)),
                                                 lambda v: 3.6 * abs(v)**0.5)),
    Seam("|v| = 3.6 √x, 17 < |v| < 200", across(either_sign(uniform(17, 200)),
                                                 lambda v: (v / 3.6)**2)),
    Seam("|v| = 5, x ≤ 22", lambda random: (either_sign(near(5))(random), uniform(0.1, 22)(random))),
    Seam("|v| = 3.6 √x + 3, 22 ≤ x ≤ 3000",
         lambda random: (lambda x: (either_sign(near(3.6 * x**0.5 + 3))(random), x))(
             logarithmic(22, 3000)(random))),
    Seam("x where the series gives way to Hankel's, |v| ≤ 5", across(uniform(-5, 5), series_or_hankel)),
    Seam("x where the series gives way to Hankel's at the order the recurrence starts from, "
         "|v| ≤ 20", across(uniform(-20, 20), lambda v: series_or_hankel(starting_order(v))))]
LARGE_ORDER_SEAMS = [
    Seam("v = 200", near(200), uniform(1, 600)),
    Seam("|x - v| = 0.7 v^(1/3), 200 ≤ v ≤ 2000", around_transition(logarithmic(200, 2000))),
    Seam("x = 1e6, 200 ≤ v ≤ 2000", logarithmic(200, 2000), near(1e6))]


def first_orders(*arguments):
    return [(n, x) for n in (0, 1) for x in arguments]


def oscillating(name, export, truth, integer_points, real_points, large_orders, note, seams):
    common = {"export": export, "truth": truth, "floor": envelope, "measure": ENVELOPE}
    first = [Range("n = 0, 1; x ≤ 5", one_of(0, 1), uniform(0, 5)),
             Range("n = 0, 1; 5 ≤ x ≤ 100", one_of(0, 1), logarithmic(5, 100), samples=600),
             Range("n = 0, 1; 1e-20 ≤ x ≤ 1e100", one_of(0, 1), logarithmic(1e-20, 1e100),
                   samples=300)]
    higher = [Range("|n| ≤ 50, 1e-6 ≤ x ≤ 1000", integers(-50, 50), logarithmic(1e-6, 1000),
                    samples=600),
              Range("50 ≤ n ≤ 500, x ≤ 2n", in_proportion(integers(50, 500), uniform(0.2, 2)),
                    samples=150),
              Range("50 ≤ n ≤ 500, x within 10% of n",
                    in_proportion(integers(50, 500), uniform(0.9, 1.1)), samples=10**4)]
    real = [Range("|v| ≤ 20, 1e-8 ≤ x ≤ 1", uniform(-20, 20), logarithmic(1e-8, 1)),
            Range("|v| ≤ 20, x ≤ 50", uniform(-20, 20), uniform(0, 50)),
            Range("|v| ≤ 200, 10 ≤ x ≤ 10000", uniform(-200, 200), logarithmic(10, 1e4))]
    return [
        Function(f"Bessel{name}01", f"{name}_0(x) and {name}_1(x)", ranges=first, note=ENVELOPE_NOTE,
                 points=first_orders(1e-6, 1e-5, 0.3, 1, 2.5, 3.75, *around(5), 6, 9, 25, 1e3, 1e17),
                 seams=seams[0], **common),
        Function(f"Bessel{name}n", f"{name}_n(x)", ranges=higher, points=integer_points,
                 seams=seams[1], **common),
        Function(f"Bessel{name}v", f"{name}_v(x)", ranges=real + large_orders, points=real_points,
                 note=note, seams=seams[2], **common)]


def airy(name, truth, output):
    return Function(
        f"Airy{name}", f"{name}(x)", 330, truth, measure=ENVELOPE,
        call=lambda export, x: outputs_of(export, x, OUT, OUT)[output],
        floor=lambda x: (-x)**-0.25 / mp.sqrt(mp.pi) if x < -1 else 0,
        points=[-9, -4, -1, 0, 1e-200, 1, 4, 12, *around(-2.09, 2.09, 8.3203353)],
        ranges=[Range("-1000 ≤ x ≤ -10", logarithmic(-1000, -10), samples=500),
                Range("|x| ≤ 10", uniform(-10, 10)),
                Range("10 ≤ x ≤ 103.892", uniform(10, 103.892), samples=500)],
        seams=[Seam("x = ±2.09", either_sign(near(2.09))), Seam("x = 8.3203353", near(8.3203353))],
        note="The envelope is max(|value|, 1/√(π√-x)) for x < -1.")


HANKEL_SEAM = Seam("x = 5; n = 0, 1", one_of(0, 1), near(5))
# The spherical functions are those of order n + 1/2.
SPHERICAL_SEAMS = [
    Seam("x = 3.6 √(n + 1/2), 17 ≤ |n| < 200",
         across(either_sign(integers(17, 199)), lambda n: 3.6 * abs(n + 0.5)**0.5)),
    Seam("|n + 1/2| = 3.6 √x, 17 ≤ |n| < 200",
         across(either_sign(integers(17, 199)), lambda n: ((n + 0.5) / 3.6)**2)),
    Seam("|n + 1/2| = 3.6 √x + 3, 6 ≤ |n| < 200",
         across(either_sign(integers(6, 199)), lambda n: ((abs(n + 0.5) - 3) / 3.6)**2)),
    Seam("x where the series gives way to Hankel's, |n| ≤ 4",
         across(integers(-4, 4), lambda n: series_or_hankel(n + 0.5)))]

SPHERICAL_RANGES = [
    Range("|n| ≤ 20, 1e-6 ≤ x ≤ 1000", integers(-20, 20), logarithmic(1e-6, 1000)),
    Range("|n| < 200, 10 ≤ x ≤ 1000", integers(-199, 199), logarithmic(10, 1000), samples=500)]

FUNCTIONS = [
    *oscillating(
        "J", 302, j,
        [(2, -1), (3, -1), (-3, 1), (-3, -1), (-201, 30), (10, 9.999999), (10, 10.000001), (50, 400),
         (400, 300), (2, 1e-30), (-3, -1e-20), (20, 1e-12), *[(5, x) for x in around(1e-4)]],
        [(0.5, 1), (-0.5, 1), (-0.5, 1e-17), (8.3, 1e-15), (8.3, 1e-4), (-7.7, 1e-5), (1.3, 13),
         (1.3, 13.1), (0.3, 1e18), (4.9, 8), (5.1, 8), (-12.4, 9), (-12.4, 20), (16.9, 23),
         (17.1, 14), (17.1, 15), (17.1, 23), (40.7, 60), (-40.7, 60), (-60.2, 100), (120.5, 90),
         (-199.3, 30), (-150.3, 30), (199.5, 3000), (199.5, 3100), (-16.0000000000003, 3.7),
         (-156.9999999999996, 123)],
        [Range("|v| ≤ 20, 1e-8 to 0.1 from an integer; x ≤ 50", near_integer(), uniform(0.1, 50)),
         Range("200 ≤ v ≤ 2000, x ≤ 3v", in_proportion(logarithmic(200, 2000), uniform(0.1, 3)),
               samples=300),
         Range("200 ≤ v ≤ 2000, x within 5% of v",
               in_proportion(logarithmic(200, 2000), uniform(0.95, 1.05)), samples=500)],
        "Beyond x = v the error of a large fractional order, or an integer one above 1e6, grows in\n"
        "proportion to v. NaN for a fractional order below -200, and at infinite x.",
        ([HANKEL_SEAM, Seam("x = 1e-5; n = 0", one_of(0), near(1e-5))],
         [Seam("x = n, 2 ≤ n ≤ 500", across(integers(2, 500), float)),
          Seam("x = 1e-4, 2 ≤ n ≤ 50", integers(2, 50), near(1e-4)),
          Seam("x = 5, 2 ≤ n ≤ 4", integers(2, 4), near(5)),
          Range("10^6 < n ≤ 3·10^7, 1.1 n ≤ x ≤ 3 n",
                in_proportion(integers(10**6 + 1, 3 * 10**7), uniform(1.1, 3))),
          Range("10^6 < n ≤ 3·10^7, 0.2 n ≤ x ≤ 0.9 n",
                in_proportion(integers(10**6 + 1, 3 * 10**7), uniform(0.2, 0.9))),
          Seam("n = 10^6, 1.1 n ≤ x ≤ 3 n",
               in_proportion(integers(10**6 - 2, 10**6 + 3), uniform(1.1, 3)))],
         [SMALL_ARGUMENT_SEAM, *MODERATE_ORDER_SEAMS,
          Seam("1e-4 from a negative integer below -3, x < -v",
               lambda random: (lambda v: (v, uniform(0.1, -v)(random)))(
                   from_an_integer(1e-4, integers(-20, -4))(random))),
          *LARGE_ORDER_SEAMS])),
    # The errors at the highest orders, for the header, which gives them as multiples of the order.
    Function("BesselJHugeOrder", "J_n(x) above order 10^6, per unit of order", 302, j,
             floor=lambda n, x: n * envelope(n, x), measure="of the envelope, over the order",
             ranges=[Range("10^6 < n ≤ 3·10^7, 1.1 n ≤ x ≤ 3 n",
                           in_proportion(integers(10**6 + 1, 3 * 10**7), uniform(1.1, 3)))]),
    Function("BesselYHugeOrder", "Y_n(x) above order 10^6, per unit of order", 301, y,
             floor=lambda n, x: n * envelope(n, x), measure="of the envelope, over the order",
             ranges=[Range("10^6 < n ≤ 3·10^7, 1.1 n ≤ x ≤ 3 n",
                           in_proportion(integers(10**6 + 1, 3 * 10**7), uniform(1.1, 3)))]),
    Function("BesselJLargeOrder", "J_v(x) at chosen orders above 200", 302, j, floor=envelope,
             measure=ENVELOPE,
             points=[(200.5, x) for x in (60, 150, 196, 197, 200.5, 204, 205, 400, 3000, 3200)] +
                    [(1000.5, 600), (1000.5, 1200), (10000.5, 7e6)]),
    *oscillating(
        "Y", 301, y, [(2, 1), (-3, 1), (-4, 7), (10, 10), (50, 400), (100, 1), (2, 1e-30)],
        [(0.5, 1), (-0.5, 1), (-10.5, 1), (10.5, 1), (0.3, 1e-9), (2.3, 4), (-2.3, 4), (7.75, 30),
         (-40.2, 25), (150.3, 160), (3.0000000000000004, 10), (2.9999999999999996, 10), (1e-17, 1),
         (-1e-17, 1), (1.00000002, 12.8), (2e-8, 1e-200), (-0.01, 3), (0.9999999, 1e-100),
         (-7.000001, 2), (-12.018, 12.97), (150.0000001, 160), (3.00001, 1e15),
         # Just within the range of double, by each of the methods near order ±200.
         (200, 4.171552076304486), (199.97, 4.168698353092484), (-199.99, 4.170596210789831),
         (-199.3, 4.096734099485888), (-199.49, 4.078357075546774)],
        [Range("|v| ≤ 20, 1e-8 to 0.1 from an integer; x ≤ 50", near_integer(), uniform(0.1, 50)),
         Range("|v| ≤ 20, within 1e-8 of an integer; x ≤ 50", near_integer(1e-16, 1e-8),
               uniform(0.1, 50))],
        "Within 1e-8 of an integer the order is rounded, which leaves about seven digits. NaN for a\n"
        "fractional order beyond ±200.",
        ([HANKEL_SEAM], [Seam("x = 5, 2 ≤ n ≤ 500", integers(2, 500), near(5))],
         [Seam("1/32 from an integer, |v| ≤ 20", from_an_integer(1 / 32), uniform(0.1, 50)),
          Seam("1/32 from an integer, |v| ≤ 20, and x where the series gives way to Hankel's",
               across(from_an_integer(1 / 32), switch_of)),
          Seam("1e-8 from an integer, |v| ≤ 20", from_an_integer(1e-8), uniform(0.1, 50)),
          Seam("|v| = 200", either_sign(near(200, sides=(-1,))), uniform(1, 600)),
          SMALL_ARGUMENT_SEAM, *MODERATE_ORDER_SEAMS])),
    Function("BesselI01", "I_0(x) and I_1(x)", 305, i,
             points=first_orders(1e-9, 0.5, -2, 5, *around(8), -20, 100, 700),
             ranges=[Range("x ≤ 8", one_of(0, 1), uniform(0, 8)),
                     Range("8 ≤ x ≤ 709", one_of(0, 1), logarithmic(8, 709))],
             seams=[Seam("x = 8; n = 0, 1", one_of(0, 1), either_sign(near(8)))],
             note="+∞ from x = 709.78 on, a little before the true values overflow."),
    Function("BesselIv", "I_v(x)", 305, i,
             points=[(2, 1e-30), (3, -2), (-3, 2), (4, -2), (2, 30), (2, 30.1), (50, 10), (3, 700),
                     (1000, 800), (-0.5, 1), (-1.5, 1), (-30.3, 5), (0.5, 400), (172.3, 100),
                     (2.5, 1e-9), (-2.3, 700), (-199.5, 4)],
             ranges=[Range("|n| ≤ 100, 1e-6 ≤ x ≤ 30", integers(-100, 100), logarithmic(1e-6, 30)),
                     Range("0 ≤ v ≤ 30, 1e-6 ≤ x ≤ 700", uniform(0, 30), logarithmic(1e-6, 700)),
                     Range("30 ≤ v ≤ 1000, x ≤ 1000", uniform(30, 1000), uniform(0, 1000)),
                     Range("-30 ≤ v ≤ 0, x ≤ 100", uniform(-30, 0), uniform(0, 100)),
                     Range("-200 ≤ v ≤ -30, x ≤ 300", uniform(-200, -30), uniform(0, 300))],
             seams=[Seam("x = 1e-4, 2 ≤ |n| ≤ 100", either_sign(integers(2, 100)), near(1e-4)),
                    Seam("x = 30, 2 ≤ |n| ≤ 100", either_sign(integers(2, 100)), near(30))],
             note="At negative fractional orders the series cancels around x = 0.6 |v|; with fewer\n"
                  "than four digits left the result is NaN. NaN for a fractional order below -200."),
    Function("BesselK", "K_n(x)", 306, mp.besselk, call=call_with_integer_order,
             points=first_orders(1e-300, 0.1, 1, *around(2), 4, 20, 700) +
                    [(0, 5e-324), (3, 2), (-3, 2), (40, 0.5), (40, 100)],
             ranges=[Range("n = 0, 1; 1e-6 ≤ x ≤ 2", one_of(0, 1), logarithmic(1e-6, 2), samples=500),
                     Range("n = 0, 1; 2 ≤ x ≤ 700", one_of(0, 1), logarithmic(2, 700), samples=300),
                     Range("|n| ≤ 100, 0.01 ≤ x ≤ 700", integers(-100, 100), logarithmic(0.01, 700),
                           samples=200)],
             seams=[Seam("x = 2; n = 0, 1", one_of(0, 1), near(2)),
                    Seam("x = 2, |n| ≤ 100", integers(-100, 100), near(2))],
             note="Above x = 705 every order loses digits with K_0, and from 742 on is 0."),
    Function("SphericalJ", "j_n(x)", 303, spherical(j), call=call_with_integer_order,
             floor=spherical_envelope, measure=ENVELOPE, ranges=SPHERICAL_RANGES,
             seams=SPHERICAL_SEAMS, points=[(0, 5e-324), (0, 1e-17), (0, 2), (1, 0.1), (7, 12), (-3, 2), (100, 80)]),
    Function("SphericalY", "y_n(x)", 304, spherical(y), call=call_with_integer_order,
             floor=spherical_envelope, measure=ENVELOPE, ranges=SPHERICAL_RANGES,
             seams=SPHERICAL_SEAMS, points=[(0, 1e-17), (0, 2), (1, 0.1), (7, 12), (-11, 1), (100, 80), (10, 1e-40)]),
    airy("Ai", mp.airyai, 0), airy("Bi", mp.airybi, 1),
]
