#!/usr/bin/python3
"""Computes the coefficient tables of the special functions and writes src/special/*_tables.h.

Usage: tools/make_special_tables.py [bessel] [airy] [integral] [zeta] [elliptic]     (all by default)

Each table is fitted in high precision to the very form in which the library uses it. It is then
rounded to double, evaluated in double arithmetic and compared with mpmath between the fitted
points; that error heads the table, and one above TOLERANCE stops the run.
"""
import functools
import pathlib
import sys
import textwrap
from fractions import Fraction

from mpmath import (airyai, airybi, besseli, besselj, besseljzero, besselk, chi, ci, cos, ellipe,
                    ellipk, erfi, euler, exp, expj, fdot, fresnelc, fresnels, log, lu_solve, matrix,
                    mp, mpc, mpf, pi, polylog, shi, si, sin, sqrt, workdps, zeta)

mp.dps = 50
SOLVER_DIGITS = 200  # normal equations in powers of t lose most of these
FIT_POINTS = 96
CHECK_POINTS = 400
PLAIN_ROUNDS = 6
LAWSON_ROUNDS = 12
TOLERANCE = 4e-15
SOURCE_DIR = pathlib.Path(__file__).resolve().parent.parent / "src" / "special"


# --- Fitting

def chebyshev_points(interval, count):
    """From the top of the interval down; the ends, where many forms are 0/0, are not among them."""
    low, high = map(mpf, interval)
    return [(low + high + (high - low) * cos(pi * (2 * i + 1) / (2 * count))) / 2
            for i in range(count)]


def horner(coefficients, t):
    """Highest power first, in the arithmetic of the arguments."""
    return functools.reduce(lambda total, c: total * t + c, coefficients)


def clenshaw(coefficients, y):
    """Highest order first, for y in [-2, 2], in the arithmetic of the arguments."""
    b0 = b1 = b2 = 0
    for c in coefficients:
        b0, b1, b2 = y * b0 - b1 + c, b0, b1
    return (b0 - b2) / 2


def fit_rational(points, values, scales, degrees):
    """The P and Q, highest power first and Q(0) = 1, that make max |P/Q - value| / scale small.

    Each round solves the linear least-squares problem for (P - value Q) / (scale Q'), Q' being the
    previous denominator (Sanathanan and Koerner, 1963). The later rounds also weight each point by
    its errors so far, which leads from least squares to minimax (Lawson, 1961).
    """
    top, bottom = degrees
    columns = [[t**k for t in points] for k in range(top, -1, -1)]
    columns += [[-v * t**k for t, v in zip(points, values)] for k in range(bottom, 0, -1)]
    denominator, emphasis, results = [1], [1] * len(points), []
    for round_number in range(PLAIN_ROUNDS + LAWSON_ROUNDS):
        weights = [e / (s * horner(denominator, t))**2 for t, s, e in zip(points, scales, emphasis)]
        weighted = [[w * c for w, c in zip(weights, column)] for column in columns]
        solution = list(lu_solve(matrix([[fdot(row, c) for c in columns] for row in weighted]),
                                 matrix([fdot(row, values) for row in weighted])))
        numerator, denominator = solution[:top + 1], solution[top + 1:] + [mpf(1)]
        errors = [abs((horner(numerator, t) / horner(denominator, t) - v) / s)
                  for t, v, s in zip(points, values, scales)]
        results.append((max(errors), numerator, denominator))
        if round_number >= PLAIN_ROUNDS:
            emphasis = [e * error / max(errors) for e, error in zip(emphasis, errors)]
    return min(results)[1:]


def chebyshev_series(function, length):
    """The first terms of the Chebyshev series on [-2, 2], in the order that clenshaw() takes."""
    values = [function(y) for y in chebyshev_points((-2, 2), FIT_POINTS)]
    angles = [pi * (2 * i + 1) / (2 * FIT_POINTS) for i in range(FIT_POINTS)]
    return [2 * fdot(values, [cos(k * angle) for angle in angles]) / FIT_POINTS
            for k in range(length - 1, -1, -1)]


# --- Writing

def comment(text):
    return textwrap.fill(text, 100, initial_indent="// ", subsequent_indent="// ") + "\n"


def braces(values, indent):
    text = "{" + ", ".join(repr(float(v)) for v in values) + "}"
    return textwrap.fill(text, 97, initial_indent=indent, subsequent_indent=indent + " ")


def checked_heading(name, text, variable, interval, error_at, kind="Relative"):
    error = max(abs(error_at(float(t))) for t in chebyshev_points(interval, CHECK_POINTS))
    print(f"{name}: {float(error):.1e}", flush=True)
    if not error <= TOLERANCE:
        sys.exit(f"{name} misses the tolerance")
    low, high = map(float, interval)
    return comment(text) + comment(
        f"Fitted for {variable} in [{low:.6g}, {high:.6g}]. {kind} error {float(error):.1e}.")


def rational(form, name, text, variable, interval, degrees, exact, offset=0, factor=lambda t: 1,
             absolute=False):
    """A table R, of one of the types in fitted_forms.h, with exact(t) = offset + factor(t) R(t)."""
    def value_and_scale(t):
        truth = exact(t)
        return (truth - offset) / factor(t), (1 if absolute else truth) / factor(t)

    points = chebyshev_points(interval, FIT_POINTS)
    values, scales = zip(*map(value_and_scale, points))
    with workdps(SOLVER_DIGITS):
        numerator, denominator = fit_rational(points, values, scales, degrees)
    unit = denominator[-1] if form == "Rational" else denominator[0]
    parts = [[float(c / unit) for c in part] for part in (numerator, denominator)]

    def error_at(t):
        value, scale = value_and_scale(mpf(t))
        return (horner(parts[0], t) / horner(parts[1], t) - value) / scale

    heading = checked_heading(name, text, variable, interval, error_at,
                              "Absolute" if absolute else "Relative")
    rows = [braces(part[::-1] if form == "AscendingRational" else part, "    ") for part in parts]
    return (f"{heading}inline constexpr {form}<{degrees[0]}, {degrees[1]}> {name} = {{\n"
            f"{rows[0]},\n{rows[1]}}};\n")


def chebyshev(name, text, length, exact, low=-2, absolute=False):
    """A series S with exact(y) = S(y) on [low, 2]; below -2 the polynomial is re-expanded."""
    stretch = (2 - mpf(low)) / 4
    wide = chebyshev_series(lambda u: exact(2 + (u - 2) * stretch), length)
    table = [float(c) for c in chebyshev_series(lambda y: clenshaw(wide, 2 + (y - 2) / stretch),
                                                length)]

    def error_at(y):
        truth = exact(mpf(y))
        return (clenshaw(table, y) - truth) / (1 if absolute else truth)

    heading = checked_heading(name, text, "y", (low, 2), error_at,
                              "Absolute" if absolute else "Relative")
    return (f"{heading}inline constexpr ChebyshevSeries<{length}> {name} = {{\n"
            f"{braces(table, '    ')}}};\n")


def exact_table(name, text, values):
    return f"{comment(text)}inline constexpr double {name}[] =\n{braces(values, '    ')};\n"


def write_header(subject, purpose, tables):
    (SOURCE_DIR / f"{subject}_tables.h").write_text(
        f"// {purpose}\n// Generated by `tools/make_special_tables.py {subject}`; do not edit.\n"
        '#pragma once\n\n#include "special/fitted_forms.h"\n\n// clang-format off\n'
        "namespace quolsar {\n\n" + "\n".join(tables) +
        "\n}  // namespace quolsar\n// clang-format on\n")


# --- Bessel functions

def hankel_function(n, x):
    """J_n(x) + i Y_n(x)."""
    return 2 / pi * mpc(0, -1)**(n + 1) * besselk(n, mpc(0, -x))


@functools.cache
def hankel_amplitudes(n, z):
    """P + iQ in J_n + i Y_n = sqrt(2 / (pi x)) (P + iQ) exp(i (x - (2n + 1) pi/4)), z = 25/x^2."""
    x = 5 / sqrt(z)
    return hankel_function(n, x) * sqrt(pi * x / 2) * expj((2 * n + 1) * pi / 4 - x)


def oscillating_bessel_tables(n):
    first, second = besseljzero(n, 1)**2, besseljzero(n, 2)**2

    def j_without_zeros(z):
        return besselj(n, sqrt(z)) / (sqrt(z)**n * (z - first) * (z - second))

    def y_without_singularity(z):
        x = sqrt(z)
        return hankel_function(n, x).imag - 2 / pi * (besselj(n, x) * log(x) - n / x)

    times_x, pole = ("x ", " - 1/x") if n else ("", "")
    form = "AscendingRational"
    yield rational(form, f"kJ{n}Near", f"J{n}(x) = {times_x}(z - z1) (z - z2) R(z), z = x^2; z1 "
                   "and z2 are the first two positive zeros, squared.", "z", (0, 25), (3, 8),
                   j_without_zeros)
    yield rational(form, f"kY{n}Near",
                   f"Y{n}(x) = {times_x}R(z) + (2/pi) (J{n}(x) ln x{pole}), z = x^2.", "z", (0, 25),
                   (5, 8) if n else (7, 7), y_without_singularity, factor=lambda z: sqrt(z)**n,
                   absolute=True)
    yield rational(form, f"kHankelP{n}", f"P = R(z) in Hankel's form of J{n} and Y{n}, z = 25/x^2.",
                   "z", (0, 1), (6, 6), lambda z: hankel_amplitudes(n, z).real)
    yield rational(form, f"kHankelQ{n}", "Q = (5/x) R(z) in the same form.", "z", (0, 1), (7, 7),
                   lambda z: hankel_amplitudes(n, z).imag, factor=sqrt)


def modified_bessel_tables(n):
    def i_near(x):
        return besseli(n, x) * exp(-x) / x**n

    def k_near(x):
        return (besselk(n, x) + (-1)**n * log(x / 2) * besseli(n, x)) * x**n

    def i_far(x):
        return besseli(n, x) * exp(-x) * sqrt(x)

    def k_far(x):
        return besselk(n, x) * exp(x) * sqrt(x)

    yield chebyshev(f"kI{n}Near", f"I{n}(x) = S(y) {'x ' * n}exp(x), y = x/2 - 2.", 30 - n,
                    lambda y: i_near(2 * y + 4), absolute=True)
    yield chebyshev(f"kI{n}Far", f"I{n}(x) = S(y) exp(x) / sqrt(x), y = 32/x - 2.", 25,
                    lambda y: i_far(32 / (y + 2)))
    yield chebyshev(f"kK{n}Near", f"K{n}(x) = S(y){' / x +' if n else ' -'} ln(x/2) I{n}(x), "
                    "y = x^2 - 2.", 10 + n, lambda y: k_near(sqrt(y + 2)), absolute=True)
    yield chebyshev(f"kK{n}Far", f"K{n}(x) = S(y) exp(-x) / sqrt(x), y = 8/x - 2.", 25,
                    lambda y: k_far(8 / (y + 2)))


def debye_polynomials(count):
    """The P_k of u_k(t) = t^k P_k(t^2), highest power first, from DLMF 10.41.9."""
    u = {0: Fraction(1)}
    for _ in range(count):
        yield [u[power] for power in sorted(u, reverse=True)]
        following = {}
        for p, c in u.items():
            following[p + 1] = following.get(p + 1, 0) + c * p / 2 + c / (8 * (p + 1))
            following[p + 3] = following.get(p + 3, 0) - c * p / 2 - 5 * c / (8 * (p + 3))
        u = following


def uniform_expansion_tables():
    rows = ",\n".join(braces(row, "    ") for row in debye_polynomials(8))
    yield (comment("Debye's polynomials u_k(t) = t^k P_k(t^2): row k is P_k, of degree k. Exact.") +
           f"inline constexpr double kDebyePolynomials[8][8] = {{\n{rows}}};\n")
    lambdas = [Fraction(1)]
    for k in range(1, 8):
        lambdas.append(lambdas[-1] * Fraction((6 * k - 5) * (6 * k - 1), 48 * k))
    yield exact_table("kOlverLambda", "(2k + 1) (2k + 3) ... (6k - 1) / (k! 144^k). Exact.",
                      lambdas)
    yield exact_table("kOlverMu", "-lambda[k] (6k + 1) / (6k - 1). Exact.",
                      [-lambdas[k] * (6 * k + 1) / (6 * k - 1) for k in range(7)])


def bessel_tables():
    for n in (0, 1):
        yield from oscillating_bessel_tables(n)
    for n in (0, 1):
        yield from modified_bessel_tables(n)
    yield from uniform_expansion_tables()


# --- Airy functions

def airy_zeta(x):
    return 2 * mpf(x)**1.5 / 3


def airy_envelope(function, derivative, z):
    """Ai or Bi, or its derivative, at zeta = 1/z, over its leading asymptotic term."""
    x = (1.5 / z)**(mpf(2) / 3)
    growth = exp(1 / z) if function is airybi else (-1)**derivative * exp(-1 / z) / 2
    return function(x, derivative) * sqrt(pi) * x**(0.25 - derivative / 2) / growth


@functools.cache
def airy_amplitudes(derivative, zz):
    """f + ig for a negative argument with zeta^-2 = zz."""
    x = (1.5 / sqrt(zz))**(mpf(2) / 3)
    turned = (mpc(airybi(-x, derivative), airyai(-x, derivative)) * expj(-1 / sqrt(zz) - pi / 4) *
              sqrt(pi) * x**(0.25 - derivative / 2))
    return (turned * 1j**derivative).conjugate()


def airy_tables_of(derivative):
    name, prime = ("Slope", "'") if derivative else ("", "")
    power, sign = ("x^(1/4)", "-") if derivative else ("x^(-1/4)", "")
    edge = 1 / airy_zeta(2.09)
    yield rational("Rational", f"kAi{name}Decay", f"Ai{prime}(x) = {sign}R(z) {power} exp(-zeta) / "
                   "(2 sqrt(pi)), zeta = (2/3) x^(3/2), z = 1/zeta.", "z", (0, edge), (7, 7),
                   lambda z: airy_envelope(airyai, derivative, z))
    yield rational("MonicRational", f"kBi{name}Growth",
                   f"Bi{prime}(x) = (1 + z R(z)) {power} exp(zeta) / sqrt(pi).", "z",
                   (0, 1 / airy_zeta(8.3203353)), (4, 5),
                   lambda z: airy_envelope(airybi, derivative, z), offset=1, factor=lambda z: z)
    yield rational("MonicRational", f"kAiry{name}WaveF",
                   f"The amplitude f = 1 + z^2 R(z^2) of Ai{prime}(-x) and Bi{prime}(-x).", "z^2",
                   (0, edge**2), (8, 9), lambda zz: airy_amplitudes(derivative, zz).real, offset=1,
                   factor=lambda zz: zz)
    yield rational("MonicRational", f"kAiry{name}WaveG", "Their amplitude g = z R(z^2).", "z^2",
                   (0, edge**2), (10, 10), lambda zz: airy_amplitudes(derivative, zz).imag,
                   factor=sqrt)


def airy_tables():
    for derivative in (0, 1):
        yield from airy_tables_of(derivative)


# --- Integrals

def dawson_tables():
    def dawson(x):
        return sqrt(pi) / 2 * exp(-x * x) * erfi(x)

    yield rational("Rational", "kDawsonNear", "D(x) = x R(t), t = x^2.", "t", (0, 3.25**2), (9, 10),
                   lambda t: dawson(sqrt(t)), factor=sqrt)
    for name, interval, degrees in (("Middle", (6.25**-2, 3.25**-2), (10, 10)),
                                    ("Far", (0, 6.25**-2), (4, 5))):
        yield rational("MonicRational", f"kDawson{name}", "2x D(x) = 1 + z R(z), z = 1/x^2.", "z",
                       interval, degrees, lambda z: 2 * dawson(1 / sqrt(z)) / sqrt(z), offset=1,
                       factor=lambda z: z)


def fresnel_tables():
    @functools.cache
    def amplitudes(u):
        x = sqrt(1 / (pi * sqrt(u)))
        return mpc(0.5 - fresnels(x), fresnelc(x) - 0.5) * expj(-pi * x * x / 2) * pi * x

    near, far = (0, 2.5625**2), (0, (pi * 2.5625)**-2)
    yield rational("MonicRational", "kFresnelSineNear", "S(x) = x^3 R(t), t = x^4.", "t", near,
                   (5, 6), lambda t: fresnels(t**0.25), factor=lambda t: t**0.75)
    yield rational("Rational", "kFresnelCosineNear", "C(x) = x R(t), t = x^4.", "t", near, (5, 6),
                   lambda t: fresnelc(t**0.25), factor=lambda t: t**0.25)
    yield rational("MonicRational", "kFresnelF",
                   "The amplitude f = 1 - u R(u) of S and C, u = 1/(pi x^2)^2.", "u", far, (9, 10),
                   lambda u: amplitudes(u).real, offset=1, factor=lambda u: -u)
    yield rational("MonicRational", "kFresnelG", "Their amplitude g = R(u) / (pi x^2).", "u", far,
                   (10, 11), lambda u: -amplitudes(u).imag, factor=sqrt)


def trigonometric_integral_tables():
    @functools.cache
    def amplitudes(z):
        x = 1 / sqrt(z)
        return mpc(pi / 2 - si(x), -ci(x)) * mpc(cos(x), sin(x))

    yield rational("Rational", "kSiNear", "Si(x) = x R(t), t = x^2.", "t", (0, 16), (5, 5),
                   lambda t: si(sqrt(t)), factor=sqrt)
    yield rational("Rational", "kCiNear", "Ci(x) - ln x - gamma = t R(t), t = x^2.", "t", (0, 16),
                   (5, 5), lambda t: ci(sqrt(t)) - log(t) / 2 - euler, factor=lambda t: t)
    for name, interval, f_degrees, g_degrees in (("Middle", (1 / 64, 1 / 16), (6, 7), (7, 7)),
                                                 ("Far", (0, 1 / 64), (8, 8), (8, 9))):
        yield rational("MonicRational", f"kSiCi{name}F",
                       "The amplitude f = R(z) / x of Si and Ci, z = 1/x^2.", "z", interval,
                       f_degrees, lambda z: amplitudes(z).real, factor=sqrt)
        yield rational("MonicRational", f"kSiCi{name}G", "Their amplitude g = z R(z).", "z",
                       interval, g_degrees, lambda z: amplitudes(z).imag, factor=lambda z: z)


def hyperbolic_integral_tables():
    def pair(name, left_side, function):
        def scaled(x):
            return function(x) * x * exp(-x)

        text = f"{left_side} = S(y) exp(x) / x, y = "
        yield chebyshev(f"k{name}Middle", text + "(576/x - 52) / 10.", 23,
                        lambda y: scaled(576 / (10 * y + 52)))
        yield chebyshev(f"k{name}Far", text + "(6336/x - 212) / 70, up to x = 710.", 29,
                        lambda y: scaled(6336 / (70 * y + 212)), low=(6336 / 710 - 212) / 70)

    yield from pair("Shi", "Shi(x)", shi)
    yield from pair("Chi", "Chi(x) - ln x - gamma", lambda x: chi(x) - log(x) - euler)


def integral_tables():
    yield from dawson_tables()
    yield from fresnel_tables()
    yield from trigonometric_integral_tables()
    yield from hyperbolic_integral_tables()
    yield rational("Rational", "kSpence", "Spence(1 + w) = -w R(w).", "w", (-0.5, 0.5), (7, 7),
                   lambda w: polylog(2, -w), factor=lambda w: -w)


# --- Riemann's zeta function

def zeta_tables():
    yield exact_table("kZetaLessOne",
                      "zeta(k) - 1 for k = 0 .. 30, with a placeholder at the pole.",
                      [sys.float_info.max if k == 1 else zeta(k) - 1 for k in range(31)])
    yield rational("MonicRational", "kZetaBelowPole", "zeta(x) - 1 = R(x) / (1 - x).", "x", (0, 1),
                   (5, 5), lambda x: (zeta(x) - 1) * (1 - x))
    yield rational("MonicRational", "kZetaAbovePole",
                   "zeta(x) - 1 = x R(w) / (2^x (x - 1)), w = 1/x.", "w", (0.1, 1), (8, 8),
                   lambda w: (zeta(1 / w) - 1) * 2**(1 / w) * (1 - w))
    yield rational("MonicRational", "kZetaTail", "ln(zeta(x) - 1 - 2^-x) = R(x).", "x", (10, 50),
                   (10, 10), lambda x: log(zeta(x, 3)))


# --- Complete elliptic integrals

def polynomials_with_logarithm(name, text, degrees, exact, at_zero, factor=lambda t: 1):
    """The tables of exact(t) = P(t) - ln(t) factor(t) Q(t) on (0, 1], by relative least squares.

    The two are fitted together: the exact P and Q are each singular at t = 1. P(0) is given.
    """
    def terms(t):
        return ([t**k for k in range(degrees[0], 0, -1)] +
                [-log(t) * factor(t) * t**k for k in range(degrees[1], -1, -1)])

    points = [t * t for t in chebyshev_points((0, 1), FIT_POINTS)]  # crowded at the logarithm
    with workdps(SOLVER_DIGITS):
        rows = matrix([[term / exact(t) for term in terms(t)] for t in points])
        solution = list(lu_solve(rows, matrix([1 - at_zero / exact(t) for t in points])))
    p = [float(c) for c in solution[:degrees[0]] + [at_zero]]
    q = [float(c) for c in solution[degrees[0]:]]

    def error_at(t):
        return (horner(p, t) - float(log(t)) * factor(t) * horner(q, t)) / exact(mpf(t)) - 1

    return checked_heading(name, text, "t", (0, 1), error_at) + "".join(
        f"inline constexpr double {name}{letter}[] =\n{braces(table, '    ')};\n"
        for letter, table in (("P", p), ("Q", q)))


def elliptic_tables():
    yield polynomials_with_logarithm("kEllipticK", "K(m) = P(t) - ln(t) Q(t), t = 1 - m.", (10, 10),
                                     lambda t: ellipk(1 - t), log(4))
    yield polynomials_with_logarithm("kEllipticE", "E(m) = P(t) - ln(t) t Q(t), t = 1 - m.",
                                     (10, 9), lambda t: ellipe(1 - t), 1, factor=lambda t: t)


HEADERS = {
    "bessel": ("Tables of the Bessel functions.", bessel_tables),
    "airy": ("Tables of the Airy functions.", airy_tables),
    "integral": ("Tables of the Dawson, Fresnel, sine, cosine and Spence integrals.",
                 integral_tables),
    "zeta": ("Tables of Riemann's zeta function.", zeta_tables),
    "elliptic": ("Tables of the complete elliptic integrals.", elliptic_tables),
}


def main():
    subjects = sys.argv[1:] or HEADERS
    if not set(subjects) <= set(HEADERS):
        sys.exit(__doc__)
    for subject in subjects:
        purpose, tables = HEADERS[subject]
        write_header(subject, purpose, tables())


if __name__ == "__main__":
    main()
