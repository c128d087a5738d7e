import mpmath as mp

from catalogue import (Function, Range, Seam, around, by_pointer, integers, logarithmic, near,
                       uniform, value_of)

TITLE = "Gamma and beta functions"


def beta(a, b):
    with mp.workdps(340):
        return mp.beta(a, b)


def incomplete_beta(a, b, x):
    """A series of positive terms, from the end that makes it converge sooner."""
    if x > (a + 1) / (a + b + 2):
        return 1 - incomplete_beta(b, a, 1 - x)
    total, term, k = 0, mp.mpf(1), 0
    while term > total * mp.eps:
        total, term, k = total + term, term * (a + b + k) / (a + 1 + k) * x, k + 1
    return total * x**a * (1 - x)**b / (a * mp.beta(a, b))


def gamma_p(a, x):
    return mp.gammainc(a, 0, x, regularized=True)


def gamma_q(a, x):
    return mp.gammainc(a, x, regularized=True)


def near_the_mean(low, high):
    def draw(random):
        a = logarithmic(low, high)(random)
        return a, a + random.uniform(-5, 5) * a**0.5
    return draw


def call_with_integer(export, n):
    return value_of(export, int(n))


def beta_parameters(random):
    return logarithmic(0.01, 120)(random), logarithmic(0.01, 120)(random)


def mean_of_beta(random):
    a, b = beta_parameters(random)
    return a, b, near(a / (a + b))(random)


def second_fraction(random):
    """Where the lower tail changes continued fraction, if that is below the mean."""
    while True:
        a, b = beta_parameters(random)
        if a > 1 and a + b > 2 and (a - 1) / (a + b - 2) <= a / (a + b):
            return a, b, near((a - 1) / (a + b - 2))(random)


INCOMPLETE_GAMMA_SEAMS = [
    Seam("x = 1, 0.01 ≤ a ≤ 120", logarithmic(0.01, 120), near(1)),
    Seam("x = a, 1 ≤ a ≤ 120", lambda random: (lambda a: (a, near(a)(random)))(
        logarithmic(1, 120)(random)))]

INCOMPLETE_GAMMA_POINTS = ([(0.5, x) for x in around(1)] + [(7.5, x) for x in around(7.5)] +
                           [(1, 1), (2, 3), (3, 5), (0.01, 1e-5), (120, 60), (120, 250), (2, 600)])
INCOMPLETE_GAMMA_RANGES = [
    Range("0.01 ≤ a ≤ 120, 1e-6 ≤ x ≤ 700", logarithmic(0.01, 120), logarithmic(1e-6, 700)),
    Range("30 ≤ a ≤ 120, x within 5 √a of a", near_the_mean(30, 120)),
    Range("120 ≤ a ≤ 1e4, x within 5 √a of a", near_the_mean(120, 1e4), samples=300)]

FUNCTIONS = [
    Function("Gamma", "Γ(x)", 309, mp.gamma,
             call=lambda export, x: value_of(export, x, None),
             points=[1e-10, -1e-10, 2e-9, 0.5, -0.5, 1, 2.999, 3, 10.1, -3 + 1e-12, -32.5, -33.25,
                     -34.75, -169.5, *around(33, 143.01608), 171.5, 172],
             ranges=[Range("1e-300 ≤ x ≤ 1", logarithmic(1e-300, 1)),
                     Range("0 < x ≤ 33", uniform(0, 33)),
                     Range("33 ≤ x ≤ 171.6", uniform(33, 171.6)),
                     Range("-33 ≤ x < 0", uniform(-33, 0)),
                     Range("-170 ≤ x ≤ -33", uniform(-170, -33))],
             seams=[Seam("x = ±33", lambda random: (random.choice((-1, 1)) * near(33)(random),)),
                    Seam("x = 143.01608", near(143.01608))],
             note="NaN at 0 and the negative integers; 0 below about -170.6."),
    Function("GammaStirling", "Stirling's formula for Γ(x)", 314, mp.gamma,
             ranges=[Range("1 ≤ x ≤ 10", uniform(1, 10)), Range("10 ≤ x ≤ 33", uniform(10, 33)),
                     Range("33 ≤ x ≤ 171.6", uniform(33, 171.6))],
             note="An asymptotic formula: below 1 it is no approximation of Γ at all."),
    Function("LogGamma", "ln Γ(x)", 312, mp.loggamma,
             floor=lambda x: 1, measure="relative, absolute below 1",
             points=[1e-320, 1e-300, 0.5, 1, 1.5, 2, 2.5, 13, *around(33, 1000), 1e300, 1e308],
             ranges=[Range("1e-300 ≤ x ≤ 1", logarithmic(1e-300, 1)),
                     Range("0 < x ≤ 33", uniform(0, 33)),
                     Range("33 ≤ x ≤ 2000", uniform(33, 2000)),
                     Range("2000 ≤ x ≤ 1e300", logarithmic(2000, 1e300))],
             seams=[Seam("x = 33", near(33)), Seam("x = 143.01608", near(143.01608)),
                    Seam("x = 1000", near(1000))],
             note="NaN for x < 0."),
    Function("Factorial", "n!", 308, mp.factorial, call=call_with_integer,
             points=[0, 1, 22, 23, 33, 34, 50, 51, 170, 171],
             ranges=[Range("0 ≤ n ≤ 170", integers(0, 170))]),
    Function("LogFactorial", "ln n!", 311, lambda n: mp.loggamma(n + 1), call=call_with_integer,
             points=[0, 1, 2, 31, 32, 2**31 - 1],
             ranges=[Range("0 ≤ n ≤ 2000", integers(0, 2000))]),
    Function("Digamma", "ψ(x)", 313, mp.digamma,
             floor=lambda x: 1, measure="relative, absolute below 1",
             points=[1e-17, -1e-17, 0.3, 1, 7, -0.5, -2.25, -1e6 + 0.125, *around(10, 1e9), 1e300],
             ranges=[Range("0 < x ≤ 20", uniform(0, 20)),
                     Range("1e-300 ≤ x ≤ 1e300", logarithmic(1e-300, 1e300)),
                     Range("-100 ≤ x < 0", uniform(-100, 0))],
             seams=[Seam("x = 10", near(10)), Seam("x = 1e9", near(1e9))],
             note="+∞ at 0 and the negative integers."),
    Function("Beta", "B(a, b)", 307, beta, call=lambda export, a, b: value_of(export, a, b, None),
             points=[(2, 3), (-0.5, 1), (4, -2.5), (-1.5, -0.25), (0.5, -1.75), (100, 120),
                     (1e15, 1), (2.5, 1e6), (1e300, 0.5), (1e307, 1e307), (1e15, -0.5)],
             ranges=[Range("0.01 ≤ a, b ≤ 120", logarithmic(0.01, 120), logarithmic(0.01, 120)),
                     Range("-20 ≤ a, b ≤ 20", uniform(-20, 20), uniform(-20, 20), samples=300),
                     Range("120 ≤ a ≤ 1e6, b ≤ 20", logarithmic(120, 1e6), uniform(0, 20),
                           samples=300),
                     Range("1e6 ≤ a ≤ 1e15, b ≤ 20", logarithmic(1e6, 1e15), uniform(0, 20),
                           samples=300)],
             seams=[Seam("a = 1e6, b ≤ 20", near(1e6), uniform(0, 20))],
             note="NaN where a, b or a + b is a pole of Γ."),
    Function("IncompleteBeta", "I_x(a, b)", 307, incomplete_beta,
             call=lambda export, a, b, x: value_of(export, a, b, by_pointer(x)),
             points=[(2, 3, 0.5), (2, 3, 0.9), (0.5, 0.5, 0.5), (1, 2, 0.5), (1, 1e-13, 0.5),
                     (1, 1e-12, 0.5), (1, 3, 1e-20), (3, 1, 0.9), (30, 0.5, 0.97), (0.2, 50, 0.001),
                     (120, 120, 0.49), (120, 3, 0.01), (0.01, 1000, 2e-5)],
             ranges=[Range("0.01 ≤ a, b ≤ 120", logarithmic(0.01, 120), logarithmic(0.01, 120),
                           uniform(0, 1)),
                     Range("1e4 ≤ a, b ≤ 1.02e4, 0.49 ≤ x ≤ 0.51", uniform(1e4, 1.02e4),
                           uniform(1e4, 1.02e4), uniform(0.49, 0.51), samples=100)],
             seams=[Seam("x = a / (a + b), 0.01 ≤ a, b ≤ 120", mean_of_beta),
                    Seam("(a + b - 2) x = a - 1, 0.01 ≤ a, b ≤ 120", second_fraction)],
             note="The error grows in proportion to a + b: no digit is left by 1e14, and beyond\n"
                  "1e150 the result may be NaN. With a or b below 1e-4 and x near the mean\n"
                  "a / (a + b), the continued fraction is cut off early: only the absolute error\n"
                  "(about 1e-7) is then small."),
    Function("IncompleteGammaP", "P(a, x)", 309, gamma_p,
             call=lambda export, a, x: value_of(export, a, by_pointer(x)),
             points=INCOMPLETE_GAMMA_POINTS, ranges=INCOMPLETE_GAMMA_RANGES,
             seams=INCOMPLETE_GAMMA_SEAMS,
             note="The error grows in proportion to a, to about 1e-5 at a = 1e10; beyond that a\n"
                  "normal approximation takes over, good to about 1e-12 absolute."),
    Function("IncompleteGammaQ", "Q(a, x)", 310, gamma_q,
             points=INCOMPLETE_GAMMA_POINTS,
             ranges=INCOMPLETE_GAMMA_RANGES + [
                 Range("1e-12 ≤ a ≤ 120, 1 ≤ x ≤ 700", logarithmic(1e-12, 120), logarithmic(1, 700)),
                 Range("1e-12 ≤ a ≤ 0.01, 1e-10 ≤ x ≤ 1", logarithmic(1e-12, 0.01),
                       logarithmic(1e-10, 1))],
             seams=INCOMPLETE_GAMMA_SEAMS,
             note="As P. For x < 1 it is 1 - P, so for tiny a only its absolute error is small."),
    Function("IncompleteGammaQBelowOne", "Q(a, x) below x = 1, absolute error", 310, gamma_q,
             absolute=True, measure="absolute",
             ranges=[Range("1e-12 ≤ a ≤ 120, 1e-10 ≤ x ≤ 1", logarithmic(1e-12, 120),
                           logarithmic(1e-10, 1))]),
]
