import mpmath as mp

from catalogue import (OUT, Function, Range, Seam, around, integers, logarithmic, near, outputs_of,
                       uniform, value_of)

TITLE = "Exponential and trigonometric integrals, Dawson, Fresnel, Spence and zeta functions"


def exponential_integral(x, n):
    if n <= 20:
        return mp.expint(int(n), x)
    # The built-in function is very slow for high orders.
    rate = x + n
    integral = mp.quad(lambda u: mp.exp(-x * u / rate) * (1 + u / rate)**-n, [0, 4, 30, mp.inf])
    return mp.exp(-x) * integral / rate


def fresnel(name, truth, output):
    return Function(
        f"Fresnel{name}", f"Fresnel {name}(x)", 331, truth,
        call=lambda export, x: outputs_of(export, x, OUT, OUT)[output],
        points=[1e-9, 0.5, -1, 1.3, 1.6, 1.601, 2, -3.3, 10, 40],
        ranges=[Range("|x| ≤ 10", uniform(-10, 10)),
                Range("10 ≤ x ≤ 36974", logarithmic(10, 36974)),
                Range("36974 ≤ x ≤ 1e9", logarithmic(36974, 1e9), samples=300)],
        seams=[Seam("|x| = 1.6", either_sign(near(1.6))), Seam("x = 36974", near(36974))],
        note="Beyond 36974 the result is the limit 1/2.")


TRIGONOMETRIC_POINTS = [1e-9, 0.5, -2, 3, 6, -6, 12, 50, 1e6, 1e200, *around(4, 8)]
def either_sign(sampler):
    return lambda random: random.choice((-1, 1)) * sampler(random)


def seams_at(*switches):
    return [Seam(f"|x| = {x:g}", either_sign(near(x))) for x in switches]


TRIGONOMETRIC_RANGES = [Range("|x| ≤ 10", uniform(-10, 10)),
                        Range("1e-100 ≤ x ≤ 1e100", logarithmic(1e-100, 1e100)),
                        Range("10 ≤ x ≤ 1000", logarithmic(10, 1000))]
HYPERBOLIC_POINTS = [1e-200, 0.1, -2, 5, 10, -13, 30, 88, 100, 300, 709, *around(8, 18)]
HYPERBOLIC_RANGES = [Range("|x| ≤ 18", uniform(-18, 18)),
                     Range("18 ≤ x ≤ 709.78", logarithmic(18, 709.78))]

FUNCTIONS = [
    Function("ExponentialIntegral", "E_n(x) of (x, n)", 321, exponential_integral,
             call=lambda export, x, n: value_of(export, x, int(n)),
             points=[(2, 0), (1e-300, 1), (0.3, 2), (0.9, 3), (0.5, 169), (0.5, 200), (2, 4), (50, 1),
                     (700, 10), (3, 5000), (3, 5001), (600, 2**31 - 1),
                     *[(x, 1) for x in around(1)]],
             ranges=[Range("1e-6 ≤ x ≤ 700, n ≤ 20", logarithmic(1e-6, 700), integers(0, 20),
                           samples=500),
                     Range("0.01 ≤ x ≤ 700, 20 < n ≤ 10000", logarithmic(0.01, 700),
                           integers(21, 10000), samples=200)],
             seams=[Seam("x = 1, n ≤ 20", near(1), integers(0, 20)),
                    Seam("x = 1, 20 < n ≤ 10000", near(1), integers(21, 10000)),
                    Seam("n = 170, 0.01 ≤ x ≤ 700", logarithmic(0.01, 700), integers(168, 172)),
                    Seam("n = 5000, 0.01 ≤ x ≤ 700", logarithmic(0.01, 700), integers(4998, 5002))],
             note="NaN at x = +∞."),
    Function("Si", "Si(x)", 323, mp.si, points=TRIGONOMETRIC_POINTS, ranges=TRIGONOMETRIC_RANGES,
             seams=seams_at(4, 8)),
    Function("Ci", "Ci(x)", 322, mp.ci, points=TRIGONOMETRIC_POINTS, ranges=TRIGONOMETRIC_RANGES,
             seams=seams_at(4, 8),
             floor=lambda x: min(1, 1 / abs(x)), measure="of max(|value|, min(1, 1/x))"),
    Function("Shi", "Shi(x)", 325, mp.shi, points=HYPERBOLIC_POINTS, ranges=HYPERBOLIC_RANGES,
             seams=seams_at(8, 18),
             note="Shi and Chi are infinite beyond 709.78, a little before the true values are."),
    Function("Chi", "Chi(x)", 324, mp.chi, points=HYPERBOLIC_POINTS, ranges=HYPERBOLIC_RANGES,
             seams=seams_at(8, 18),
             floor=lambda x: 1, measure="of max(|value|, 1)"),
    Function("Dawson", "Dawson's integral", 320,
             lambda x: mp.sqrt(mp.pi) / 2 * mp.exp(-x * x) * mp.erfi(x),
             points=[1e-9, 0.5, -1, 2, 4, -5, 10, 100, 2e9, *around(3.25, 6.25)],
             ranges=[Range("|x| ≤ 10", uniform(-10, 10)),
                     Range("10 ≤ x ≤ 1e10", logarithmic(10, 1e10))],
             seams=seams_at(3.25, 6.25, 1e9),
             note="NaN at ±∞."),
    fresnel("S", mp.fresnels, 0), fresnel("C", mp.fresnelc, 1),
    Function("Spence", "Spence's function", 326,
             lambda x: (mp.polylog(2, 1 - x) if 0.3 < x < 1.7 else
                        -mp.quad(lambda s: s / -mp.expm1(-s), [0, mp.log(x) / 8, mp.log(x)])),
             points=[1e-20, 0.25, 0.8, 1 + 1e-9, 1.2, 1.75, 3, 1e20, *around(0.5, 1.5, 2)],
             ranges=[Range("0 < x ≤ 3", uniform(0, 3), samples=1000),
                     Range("1e-10 ≤ x ≤ 1e10", logarithmic(1e-10, 1e10), samples=300)],
             seams=[Seam(f"x = {x:g}", near(x)) for x in (0.5, 1.5)]),
    Function("Zeta", "ζ(x)", 329, mp.zeta,
             points=[-30.8, -24, -23.99997725510891, -7.5, -2.0000000001, -1, -0.25, -9e-6, -1e-17, 0,
                     0.5, 0.999, 1.001, 2, 2.5, 7.3, 17.5, 30, 31, 51, *around(10, 50)],
             ranges=[Range("-30.8 ≤ x ≤ -0.1", uniform(-30.8, -0.1)),
                     Range("-0.1 ≤ x < 0", logarithmic(-0.1, -1e-12)),
                     Range("0 ≤ x ≤ 10", uniform(0, 10)), Range("10 ≤ x ≤ 130", uniform(10, 130))],
             seams=[Seam(f"x = {x:g}", near(x)) for x in (-1e-5, 10, 50, 127)],
             note="The zeros -2, -4, … give exactly 0, and the error stays relative beside them. NaN\n"
                  "below -30.8148."),
]
