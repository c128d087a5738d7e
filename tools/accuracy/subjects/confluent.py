import mpmath as mp

from catalogue import Function, Range, Seam, around, integers, logarithmic, near, uniform

TITLE = "Confluent hypergeometric and parabolic cylinder functions"


def kummer(x, a, b):
    # For a negative b the terms can rise again after becoming tiny: the extra digits see past that.
    with mp.extradps(int(-2 * min(b, 0))):
        return mp.hyp1f1(a, b, x, maxterms=10**6, maxprec=10**5)


def tricomi(x, a, b):
    return mp.hyperu(a, b, x)


def from_an_integer(distance):
    return lambda random: random.randint(-15, 15) + random.choice((-1, 1)) * near(distance)(random)


# Below 2^-52 U is +∞, also where the true value is finite.
SMALLEST_X = 2.0**-52


def within(distance):
    """A b within that distance of an integer from -14 to 14, but not at it."""
    def draw(random):
        return (random.randint(-14, 14) +
                random.choice((-1, 1)) * logarithmic(1e-15, distance)(random))
    return draw


def symmetric(limit):
    return uniform(-limit, limit)


FUNCTIONS = [
    Function("Hyp1F1", "M(a, b, x) of (x, a, b)", 316, kummer,
             points=[(2, -0.5, 1.3), (-3, 0.7, 2.2), (-4, -3, 1.5), (5, 1, 2), (25, -9.5, 2.5),
                     (48, -1, 2.4), (-96.8, 22.9, 66.1), (1, -1, 200), (3, -2, -4), (-3, -2, -4),
                     (2, 1.5, -20.5), (-29, 9.5, 0.25), (100, 1e-20, 1), (600, 0.5, 3),
                     (-800, 500, 1000), (-2000, 1.5, 4.25), (-2000, -1.5, -2.25), (715, 2.5, 9),
                     (-290.14, 29.4, 56.26), (113.21, -39.07, -243.29), (1e-40, -3, 1e-15),
                     # where J at the argument of the Bessel series has lost digits to its own series
                     (10.728350207419105, -6.975310325971376, -6.556806879477449),
                     (-22.95515209700215, 2.4155970519001144, 1.285794308514936),
                     (14.719406670409448, -7.024674047920558, -8.98441983780626),
                     (21.755539694595242, -2.0293212205778826, -0.38748143321082473)],
             ranges=[Range("|x| ≤ 30, |a| ≤ 10, 0 < b ≤ 10", symmetric(30), symmetric(10),
                           uniform(0, 10), samples=5000),
                     Range("|x| ≤ 30, |a| ≤ 10, -10 ≤ b < 0", symmetric(30), symmetric(10),
                           uniform(-10, 0)),
                     Range("-1e6 ≤ x ≤ -30; |a|, |b| ≤ 10", logarithmic(-1e6, -30), symmetric(10),
                           symmetric(10)),
                     Range("30 ≤ x ≤ 600; |a|, |b| ≤ 10", logarithmic(30, 600), symmetric(10),
                           symmetric(10)),
                     Range("|x|, |a|, |b| ≤ 50", *3 * [symmetric(50)]),
                     Range("|x|, |a|, |b| ≤ 300", *3 * [symmetric(300)]),
                     Range("45 ≤ x ≤ 50, -50 ≤ a ≤ -45, 45 ≤ b ≤ 50", uniform(45, 50),
                           uniform(-50, -45), uniform(45, 50))],
             note="A value is returned if its estimated error is below 1.2e-4. With arguments in the\n"
                  "hundreds the result is often NaN, and already about 50 where the value is tiny\n"
                  "beside the terms, as in the row around x = 50, a = -50, b = 50. NaN on overflow."),
    Function("TricomiU", "U(a, b, x) of (x, a, b)", 317, tricomi,
             points=[(0.5, 1.2, 0.7), (2, 0.5, 1.5), (2, -1, 0.5), (5, 12, 0.5), (1e-9, 0.3, 2.5),
                     (3, -7.3, -4.6), (4, 9.5, 3.3), (6, 3, 1), (6.1, -2.5, 2.5), (7, -8, 3),
                     (50, 1.5, 2), (1e12, 2, 0.5), (1, 170.5, 20.5), (1e-12, -3, 60.3),
                     (6.14, -22.049, 29.9), (9.4, 9.55, 96.8), (7, -40.3, -25.6),
                     *[(x, 1.3, 0.4) for x in around(6)]],
             ranges=[Range("1e-6 ≤ x ≤ 6; |a|, |b| ≤ 15", logarithmic(1e-6, 6), symmetric(15),
                           symmetric(15)),
                     Range("2.2e-16 ≤ x ≤ 6; |a|, |b| ≤ 15", uniform(SMALLEST_X, 6), symmetric(15),
                           symmetric(15)),
                     Range("6 ≤ x ≤ 1e4; |a|, |b| ≤ 15", logarithmic(6, 1e4), symmetric(15),
                           symmetric(15)),
                     Range("2.2e-16 ≤ x ≤ 30; |a|, |b| ≤ 30", uniform(SMALLEST_X, 30), symmetric(30),
                           symmetric(30)),
                     Range("b within 1e-4 of an integer, 2.2e-16 ≤ x ≤ 6; |a| ≤ 15, |b| < 15",
                           uniform(SMALLEST_X, 6), symmetric(15), within(1e-4))],
             seams=[Seam("x = 6; |a|, |b| ≤ 15", near(6), symmetric(15), symmetric(15)),
                    Seam("b 1e-4 from an integer, 2.2e-16 ≤ x ≤ 6; |a|, |b| ≤ 15",
                         uniform(SMALLEST_X, 6), symmetric(15), from_an_integer(1e-4))],
             note="+∞ for x < 2.2e-16.\n"
                  "The worst errors at moderate parameters are those of a b within 1e-4 of an integer."),
    Function("TricomiUIntegerB", "U(a, b, x) at integer b", 317, tricomi,
             points=[(2, 1, 2), (2, 1, 2 - 1e-15), (2, 1.5, 1.99995), (0.5, -1.5, 0), (3, 4.2, -3),
                     (2.44679, -13.9884, -13), (1e-5, -15, -14), (2.5e-6, -14.93, 15), (1e-9, 2.5, 6)],
             seams=[Seam("x = 6; |a| ≤ 15, |b| ≤ 15", near(6), symmetric(15), integers(-15, 15))],
             ranges=[Range("0.1 ≤ x ≤ 6; |a|, |b| ≤ 15", uniform(0.1, 6), symmetric(15),
                           integers(-15, 15), samples=300),
                     Range("1e-12 ≤ x ≤ 0.1; |a|, |b| ≤ 15", logarithmic(1e-12, 0.1), symmetric(15),
                           integers(-15, 15), samples=300)],
             note="Below x = 6 the value is the mean of those at b ± 0.0005, unless these differ so\n"
                  "much that an integral must take over."),
    Function("ParabolicCylinderD", "D_v(x) of (x, v)", 327, lambda x, v: mp.pcfd(v, x),
             points=[(0, 0.3), (0, 4), (1.5, 2), (-1.5, 2), (-1.5, 3), (1, -1), (-12, -1), (-8, 0.5),
                     (-12, 0.5), (-40, -2.5), (-5, 20.5), (7, -1), (6, -5), (10, 150), (20, 3.7),
                     (60, 300), (-40, -400), *[(x, -2.7) for x in around(0.5)]],
             ranges=[Range("-40 ≤ x ≤ 0, |v| ≤ 30", uniform(-40, 0), symmetric(30)),
                     Range("0 ≤ x ≤ 1, |v| ≤ 30", uniform(0, 1), symmetric(30)),
                     Range("1 ≤ x ≤ 40, |v| ≤ 30", uniform(1, 40), symmetric(30)),
                     Range("-40 ≤ x ≤ 0, |v| ≤ 150", uniform(-40, 0), symmetric(150), samples=500),
                     Range("0 ≤ x ≤ 40, |v| ≤ 150", uniform(0, 40), symmetric(150), samples=500)],
             seams=[Seam("x = 0.5, |v| ≤ 30", near(0.5), symmetric(30))],
             note="For x < 0 and a large fractional v the series cancels; with fewer than four digits\n"
                  "left the result is NaN. For x ≤ 1/2 overflow gives NaN too."),
]
