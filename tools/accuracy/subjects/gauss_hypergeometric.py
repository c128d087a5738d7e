import random

import mpmath as mp

from catalogue import Function, Range, Seam, around, near, uniform

TITLE = "Gauss hypergeometric function"


def hyp2f1(x, a, b, c):
    # b = c and a = c take their closed forms for |x| < 1 also where c is 0 or a negative integer
    # and the other parameter ends the series there, as mpmath does not.
    if abs(x) < 1 and c in (a, b):
        return (1 - mp.mpf(x)) ** -mp.mpf(a if b == c else b)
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


def near_one(random):
    """0.99 < x < 1: uniform, or with 1 - x uniform in its logarithm down to 1e-15."""
    return random.uniform(0.99, 1) if random.random() < 0.5 else 1 - 10 ** random.uniform(-15, -2)


def integer_excess_beside_one(random):
    """c - a - b exactly an integer from -2 to 3: a and b on a grid of 2^-20 keep it so."""
    a, b = (round(random.uniform(-6, 6) * 2**20) / 2**20 for _ in range(2))
    return near_one(random), a, b, a + b + random.randint(-2, 3)


def beside_integer_excess(random):
    """c - a - b within 1e-2 of an integer from -2 to 3, at a distance uniform in its logarithm
    from 1e-17 on, or uniform."""
    x, a, b = near_one(random), random.uniform(-6, 6), random.uniform(-6, 6)
    side = random.choice((-1, 1))
    distance = 10 ** random.uniform(-17, -2) if random.random() < 0.75 else random.uniform(0, 1e-2)
    return x, a, b, a + b + random.randint(-2, 3) + side * distance


def near_integer(random):
    """An integer from -6 to 6, or one beside it by a distance uniform in its logarithm from 1e-17
    to 1e-3."""
    k = random.randint(-6, 6)
    if random.random() < 0.25:
        return float(k)
    return k + random.choice((-1, 1)) * 10 ** random.uniform(-17, -3)


def beside_integer_excess_and_parameter(random):
    """c - a - b beside an integer as above, with a, b or both at or beside an integer."""
    x, a, b, c = (integer_excess_beside_one if random.random() < 0.2 else beside_integer_excess)(
        random)
    excess = c - a - b
    which = random.choice(("a", "b", "both"))
    if which != "b":
        a = near_integer(random)
    if which != "a":
        b = near_integer(random)
    return x, a, b, a + b + excess


def below_switch_beside_integer_excess(random):
    """As beside_integer_excess, for 0.2 <= x <= 0.99: uniform, or with 0.99 - x uniform in its
    logarithm from 1e-12."""
    _, a, b, c = beside_integer_excess(random)
    x = random.uniform(0.2, 0.99) if random.random() < 0.5 else 0.99 - 10 ** random.uniform(-12, -1)
    return x, a, b, c


def near_integer_excess(random):
    """Either of the two above, as the tests sample them."""
    return (integer_excess_beside_one if random.random() < 0.2 else beside_integer_excess)(random)


def at_distance_from_integer_excess(random):
    x, a, b = near_one(random), random.uniform(-6, 6), random.uniform(-6, 6)
    return x, a, b, a + b + random.randint(-2, 3) + random.choice((-1, 1)) * near(0.1)(random)


def below_switch(random):
    """0 < x <= 0.99: uniform, or with 0.99 - x uniform in its logarithm from 1e-12."""
    return random.uniform(0, 0.99) if random.random() < 0.5 else 0.99 - 10 ** random.uniform(-12, -1)


def beside_pole_at_zero(draw_x):
    """c beside the pole at 0, where a tiny a or b keeps 2F1 finite: |c| uniform in its logarithm
    from 1e-17 to 1e-9, |a| or |b| from 1e-17 to 1e-12, the other to ±6."""
    def draw(random):
        x = draw_x(random)
        c = random.choice((-1, 1)) * 10 ** random.uniform(-17, -9)
        tiny = random.choice((-1, 1)) * 10 ** random.uniform(-17, -12)
        other = random.uniform(-6, 6)
        return (x, tiny, other, c) if random.random() < 0.5 else (x, other, tiny, c)
    return draw


def sample(draw, count, seed):
    generator = random.Random(seed)
    return [draw(generator) for _ in range(count)]


SEAMS = [*(Seam(f"x = {x}, parameters to ±10", near(x), *3 * [uniform(-10, 10)])
           for x in (0.2, 0.99)),
         Seam("c - a - b 0.1 from an integer from -2 to 3, 0.99 < x < 1, a and b to ±6",
              at_distance_from_integer_excess)]

NEAR_INTEGER_EXCESS = [
    Range("0.99 < x < 1, c - a - b an integer from -2 to 3, a and b to ±6",
          integer_excess_beside_one),
    Range("0.99 < x < 1, c - a - b within 1e-2 of an integer from -2 to 3, a and b to ±6",
          beside_integer_excess, samples=5000),
    Range("0.99 < x < 1, c - a - b within 1e-2 of an integer from -2 to 3, a or b at or beside an "
          "integer from -6 to 6", beside_integer_excess_and_parameter, samples=5000),
    Range("0.2 ≤ x ≤ 0.99, c - a - b within 1e-2 of an integer from -2 to 3, a and b to ±6",
          below_switch_beside_integer_excess, samples=5000)]

BESIDE_POLE_AT_ZERO = [
    Range(f"{span}, 1e-17 ≤ |c| ≤ 1e-9, one of a and b 1e-17 to 1e-12 in size, the other to ±6",
          beside_pole_at_zero(draw_x), samples=5000)
    for span, draw_x in (("0.99 < x < 1", near_one), ("0 < x ≤ 0.99", below_switch))]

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
    (0.9913794588252693, -5.785956405735588, -2.6446733427242717, -7.43061974845974),
    (0.9966799767733387, -4.167696217247574, -3.9505106360681115, -7.11827291083848),
    (0.9904575225070846, 1.940716795345626, -4.060791245504405, -1.1200805099447835),
    # the joined terms overflow where the plain ones do not
    (0.999996997467826, 96.63031585299984, 5, 55.580531801679086),
    # large c above x = 0.99, where Gamma(c - a) Gamma(c - b) leaves the doubles though the result
    # does not, joined and plain
    (0.9923691465612143, 0.7300012486258147, 0.8055292663085609, 134.60912516492266),
    (0.9959903166248785, 5.416501649901313, -10.170147425369354, 118.33955681634329),
    (0.9991936396020294, 3.841753468406173, 64.02570745539947, 151.52807701292835),
    (0.9947227181632955, 11.418842870233457, -9.820405471844227, 113.2972425724102),
    (0.995, 28.75, -97.5, 70.5),
    (0.9906647605649764, 103.70359668664872, 115.14597664540322, 88.41051431190525),
    # c just beside a pole
    (0.5, 1.5, 2.5, -2.00000000001), (0.5, 1.5, 2.5, -1e-12), (-0.9, -1.5, 2.5, -3 - 2**-50),
    (0.999, 1.5, 2.5, -1 - 2**-52),
    # x = 1
    (1, 1, 1, 3), (1, 0.3, 0.4, 2.5), (1, 2.5, -3.25, 1.5), (1, 1, 2, 200), (1, -2, 1.5, 3),
]

FUNCTIONS = [
    Function("Hyp2F1", "2F1 of (x, a, b, c)", 315, hyp2f1, points=POINTS,
             ranges=[with_parameters(10, -1, 0.2), with_parameters(10, 0.2, 0.99),
                     with_parameters(10, 0.99, 1), *INTEGER_EXCESS_RANGES, *NEAR_INTEGER_EXCESS,
                     *BESIDE_POLE_AT_ZERO, with_parameters(30, -1, 0.99),
                     with_parameters(100, -1, 0.99)],
             seams=SEAMS,
             note="A series that cancels is summed again with 32 digits. If fewer than about four are\n"
                  "left the result is NaN, but a polynomial is returned whatever it has lost. Above\n"
                  "x = 0.99 the result is NaN where fewer than about ten digits would be left, where\n"
                  "a gamma function leaves the doubles (a, b, c, c - a or c - b above 171), and where a\n"
                  "polynomial's terms overflow.\n"
                  "Within 0.1 of an integer c - a - b, the two terms of the form in 1 - x, each with a\n"
                  "pole at that integer, are joined term by term, so that nothing cancels at any\n"
                  "distance from it. Beside a pole, c - a, c - b and c - a - b are taken unrounded."),
    Function("Hyp2F1WidePfaff", "2F1 of (x, a, b, c), looser variant", 386, hyp2f1,
             ranges=[*INTEGER_EXCESS_RANGES, *NEAR_INTEGER_EXCESS, *BESIDE_POLE_AT_ZERO],
             note="Identical to `QvmFunc315` unless c - a - b is exactly an integer."),
    # Beside a zero, where a series cancels by 1e21 and the rounding of c - b or x / (x - 1)
    # once left no digit; held to eight digits.
    Function("Hyp2F1BesideAZero", "2F1 of (x, a, b, c), beside a zero", 315, hyp2f1,
             points=[(-0.9221569914128823, -9.304785965957606, -9.605981566261853,
                      1.3888336587278876),
                     (0.1999999682681114, 9.569427454787924, -9.732485364692455,
                      -7.957915170805925)]),
    # The tests' sample of the ranges beside an integer c - a - b, held to eight digits.
    Function("Hyp2F1BesideIntegerExcess", "2F1 of (x, a, b, c), c - a - b beside an integer", 315,
             hyp2f1, points=[*sample(near_integer_excess, 400, seed=1),
                             *sample(beside_integer_excess_and_parameter, 400, seed=2)]),
    # Beside a polynomial, a closed form or a pole of c, which are exact cases only; held to
    # eight digits.
    Function("Hyp2F1BesideExactCases", "2F1 of (x, a, b, c), beside a case with its own form", 315,
             hyp2f1,
             points=[(0.9999998470892555, 4.178189492168384, -3.533075418298389e-16,
                      2.1781894921683556),
                     (0.9918666052480122, 5.292246471773968, -3.999999999978145,
                      -0.7077535282041771),
                     (0.999998560261678, 1.9772441122387863e-14, -1.0292402193111396,
                      -3.029240219311121),
                     (0.9979701127843631, 1.04845831219105, -3.999999999921736,
                      -3.951541687730686),
                     (0.9960974075793356, -3.9999999997998246, 4.943729721528026,
                      -1.0562702782717985),
                     (0.9966094816041631, -3.99999999934157, -2.3823858509254534,
                      -7.382385850267023),
                     (0.9999992123682474, -3.365484764744935, -1.5991709379278216e-13,
                      -4.365484764745094),
                     (0.9999994925525617, -3.74373815673167e-12, 5.939908325706474,
                      4.939908259531906),
                     (0.9999997443748802, -1.6654037822875563e-11, -2.083076126299372,
                      -2.5214460740423204),
                     (0.9971669327191417, 2, 0, 4.440892098500626e-16),
                     (0.9969787773888291, 8.12547527081069e-16, -2, 2.1227464230832993e-13),
                     (0.1, -1, 2, -0.9999999999999),
                     (0.7975192308446475, -1, 4.708494556243245, -1.000000000000062),
                     (0.9783905669220316, 4.328039470572765, 0, -9.357259082289889e-14),
                     (0.9999999999999963, 4.940973289954782, -2, -1.9999999999972495),
                     (0.8926884203882122, 0.1532744988715029, -3.9999999999761284,
                      -0.8467255011130272),
                     # Euler's polynomial, which cancels to what the tiny a adds
                     (0.9999999999985987, 8.709363108280049e-17, -5.588916807025296,
                      -6.588916807025296),
                     # a, b and c beside poles, where the joined form in 1 - x cancels and the
                     # plain one does not
                     (0.9903595421241458, -2.999999564851075, -2.9999999999999662,
                      -6.000000000003817),
                     # Pfaff's and Euler's series beside a pole of c, which magnifies the rounding
                     # of c - b for a tiny b
                     (0.11531085132098566, 3.921012107867023, 1.3733686542647293e-15,
                      -1.9999999999999982),
                     (0.18067434416950398, 4.376220977872716, 1.9540324584574964e-13,
                      -4.000000000000013),
                     (0.14199809887387024, -1.3255063231282663e-14, -5.307520156152968,
                      -0.9999999999999826),
                     # the plain form in 1 - x beside a pole of c and an integer c - a - b, whose
                     # lower parameters, beside poles, magnify their rounding
                     (0.9911085289157173, -1.2474437093831403e-06, -1.4988565617375509e-12,
                      -0.9999999999999999),
                     (0.9915541797582081, -0.9999979162973452, 4.295121665898749e-12,
                      -1.9999999999999996)]),
    # c beside the pole at 0 with a tiny a or b, where 2F1 stays finite; held to eight digits.
    Function("Hyp2F1BesideThePoleAtZero", "2F1 of (x, a, b, c), c beside 0 and a or b tiny", 315,
             hyp2f1,
             points=[(0.995601960003299, -9.19012313583747e-16, -1.0886058321084864,
                      -8.838287152895661e-16),
                     (0.9999325571990066, -1.1531752343432343e-15, -1.9999626013152632,
                      2.7840703118404044e-15),
                     *sample(beside_pole_at_zero(near_one), 160, seed=3),
                     *sample(beside_pole_at_zero(below_switch), 40, seed=4)]),
]
