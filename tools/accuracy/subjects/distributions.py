import math

import mpmath as mp

from catalogue import (OUT, Function, Range, Sampler, Seam, around, integers, logarithmic, near,
                       outputs_of, uniform)
from subjects.gamma import gamma_p, incomplete_beta

TITLE = "Error function and probability distributions"


def call(export, x, *degrees):
    return outputs_of(export, x, *map(int, degrees), OUT)[0]


def student_t(t, df):
    if abs(t) <= 5 < df:  # a series in t², whose length does not grow with df
        half = t * mp.hyp2f1(0.5, (df + 1) / 2, 1.5, -t * t / df)
        return 0.5 + half / (mp.sqrt(df) * mp.beta(df / 2, 0.5))
    tail = incomplete_beta(df / 2, mp.mpf(0.5), df / (t * t + df)) / 2
    return tail if t < 0 else 1 - tail


def fisher_f(x, df1, df2):
    return incomplete_beta(df1 / 2, df2 / 2, df1 * x / (df1 * x + df2))


def chi_square(x, df):
    return gamma_p(df / 2, x / 2)


def quantile_of(cdf, low=0):
    """By bisection in asinh x, which covers heavy tails in few steps: up to 1.3e43."""
    def quantile(p, *degrees):
        ends = [mp.mpf(low), mp.mpf(100)]
        for _ in range(72):
            middle = sum(ends) / 2
            ends[cdf(mp.sinh(middle), *degrees) >= p] = middle
        return mp.sinh(ends[0])
    return quantile


def absolute(name, formula, export, truth, **rest):
    return Function(name, formula, export, truth, call=call, floor=lambda *_: 1,
                    measure="relative, absolute below 1", **rest)


def either_sign(sampler):
    return lambda random: random.choice((-1, 1)) * sampler(random)


PROBABILITY = uniform(0.001, 0.999)


def upper_tail(random):
    return 1 - logarithmic(1e-12, 1e-3)(random)


BRACKET_NOTE = ("The lower end of a bracket of width 1e-4. Far in the upper tail, where the density is\n"
                "below about 1e-12, the distribution function cannot resolve p from its neighbours:\n"
                "the result then lies about 6e-17 / density below, which is small only relative to\n"
                "the value (1.8e-3 below 3.18e6 for t at p = 1 - 1e-7, df = 1).")

FUNCTIONS = [
    Function("Erf", "erf(x)", 70, mp.erf, call=call,
             points=[0, 1e-300, 0.5, -0.75, *around(1), -1.5, 3, 6, -30],
             ranges=[Range("1e-300 ≤ x ≤ 1", logarithmic(1e-300, 1)),
                     Range("|x| ≤ 1", uniform(-1, 1)), Range("|x| ≤ 7", uniform(-7, 7))],
             seams=[Seam("x = ±1", either_sign(near(1)))]),
    Function("Erfc", "erfc(x)", 71, mp.erfc, call=call,
             points=[0, 0.5, *around(1, 8), -1, -2, 4.5, 15, 26, -27],
             ranges=[Range("-7 ≤ x ≤ 1", uniform(-7, 1)), Range("1 ≤ x ≤ 8", uniform(1, 8)),
                     Range("8 ≤ x ≤ 26.5", uniform(8, 26.5))],
             seams=[Seam("x = ±1", either_sign(near(1))), Seam("x = 8", near(8))],
             note="0 from x = 26.65 on."),
    absolute("NormalCdf", "Normal distribution function", 134, mp.ncdf,
             ranges=[Range("|x| ≤ 8", uniform(-8, 8))], note="A short approximation by design."),
    absolute("NormalQuantile", "Normal quantile", 106, quantile_of(mp.ncdf, -5),
             ranges=[Range("0.001 ≤ p ≤ 0.999", PROBABILITY, samples=300),
                     Range("1e-300 ≤ p ≤ 0.001", logarithmic(1e-300, 0.001), samples=100)],
             note="A short approximation by design: the absolute error is up to 4.5e-4 for every p,\n"
                  "which the relative measure of these rows hides beyond |x| = 1."),
    Function("NormalQuantileAbsolute", "Normal quantile, absolute error", 106,
             quantile_of(mp.ncdf, -5), call=call, absolute=True, measure="absolute",
             ranges=[Range("0.001 ≤ p ≤ 0.999", PROBABILITY, samples=300),
                     Range("1e-300 ≤ p ≤ 0.001", logarithmic(1e-300, 0.001), samples=100),
                     Range("0.999 ≤ p ≤ 1 - 1e-16", Sampler(0.999, 1 - 1e-16,
                                                             lambda p: math.log(1 - p),
                                                             lambda y: 1 - math.exp(y)))]),
    absolute("StudentTCdf", "Student t distribution function of (t, df)", 181, student_t,
             points=[(0, 5), (1e-8, 3), (-1, 1), (0.3, 2), (-40, 2), (2.2, 10), (-3, 240)],
             ranges=[Range("|t| ≤ 10, df ≤ 240", uniform(-10, 10), integers(1, 240)),
                     Range("1e-12 ≤ t ≤ 1e6, df ≤ 10", logarithmic(1e-12, 1e6), integers(1, 10)),
                     Range("|t| ≤ 5, df ≤ 2e9", uniform(-5, 5), integers(10**6, 2 * 10**9))]),
    absolute("FCdf", "F distribution function of (x, df1, df2)", 83, fisher_f,
             points=[(1e-17, 1, 4), (0.5, 3, 2), (1, 7, 7), (3.2, 2, 30), (1.1, 240, 200)],
             ranges=[Range("0.1 ≤ x ≤ 10, df ≤ 240", logarithmic(0.1, 10), integers(1, 240),
                           integers(1, 240)),
                     Range("1e-12 ≤ x ≤ 1e6, df ≤ 10", logarithmic(1e-12, 1e6), integers(1, 10),
                           integers(1, 10))]),
    absolute("ChiSquareCdf", "Chi-square distribution function of (x, df)", 190, chi_square,
             points=[(0.01, 1), (2, 2), (7.8, 3), (230, 240), (260, 240)],
             ranges=[Range("x ≤ 400, df ≤ 240", uniform(0, 400), integers(1, 240))]),
    absolute("StudentTQuantile", "Student t quantile of (p, df)", 107, quantile_of(student_t, -40),
             ranges=[Range("0.001 ≤ p ≤ 0.999, df ≤ 100", PROBABILITY, integers(1, 100),
                           samples=50),
                     Range("0.999 ≤ p ≤ 1 - 1e-12, df ≤ 100", upper_tail, integers(1, 100))],
             note=BRACKET_NOTE + " It stops at -1.3e154, which df = 1 passes for p < 2e-155."),
    absolute("FQuantile", "F quantile of (p, df1, df2)", 104, quantile_of(fisher_f),
             ranges=[Range("0.001 ≤ p ≤ 0.999, df ≤ 30", PROBABILITY, integers(1, 30),
                           integers(1, 30), samples=50),
                     Range("0.999 ≤ p ≤ 1 - 1e-12, df ≤ 30", upper_tail, integers(1, 30),
                           integers(1, 30))], note=BRACKET_NOTE),
    absolute("ChiSquareQuantile", "Chi-square quantile of (p, df)", 108, quantile_of(chi_square),
             ranges=[Range("0.001 ≤ p ≤ 0.999, df ≤ 10", PROBABILITY, integers(1, 10), samples=50),
                     Range("0.999 ≤ p ≤ 1 - 1e-12, df ≤ 10", upper_tail, integers(1, 10))],
             note=BRACKET_NOTE),
]
