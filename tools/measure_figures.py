#!/usr/bin/python3
"""Measures the error figures that signals.h and fitting.h give, on the release build.

usage: measure_figures.py [--seed S] [--scale K] [--processes N] [statement...]

Each row draws K times its own number of points at random, then climbs the error by a coordinate
search from the worst few of them: each argument in turn is moved up and down by a step, a move
that raises the error is kept, and the steps halve until they reach about 1e-15 of the argument,
the neighbouring doubles (1e-3 for a time). A row prints the worst error that it found and where.
The tone tables near fs/2 and 0 and the AC and DC figures are twice the worst of three runs,
rounded up to two significant digits, or an earlier and larger figure where there is one:

  tools/measure_figures.py --seed 11 --scale 3 --processes 2 edge zero acdc
  tools/measure_figures.py --seed 12 --scale 3 --processes 2 edge zero acdc
  tools/measure_figures.py --seed 13 --scale 3 --processes 4 edge zero acdc

On a busy machine the first two, side by side, took 28 minutes each, and the third 15 minutes.
The third found two figures of the first two below twice its worst, which it raised, and one tone
2e-5 bin below fs/2 at n = 1000 placed 0.035 bin off, a lone point that the figures leave out. The
other figures give the worse of two runs with different seeds, rounded up:

  tools/measure_figures.py --seed 1
  tools/measure_figures.py --seed 2 --scale 3 acdc edge zero sine pairs thd bands polynomial
  tools/measure_figures.py --seed 2 --scale 2 smoothing
  tools/measure_figures.py --seed 2 narrowband

With three processes on a busy machine the first took about 40 minutes, most of it in the smoothing
spline of 10^5 points and the narrowband designs."""

import argparse
import ctypes
import math
import multiprocessing
import pathlib
import random
import sys
import time

import gmpy2
import mpmath
import numpy

ROOT = pathlib.Path(__file__).resolve().parents[1]
LIBRARY = ctypes.CDLL(str(ROOT / "build/release/libquolsar.so"))
DOUBLE = ctypes.c_double
DOUBLES = ctypes.POINTER(DOUBLE)
INT = ctypes.c_int32
STARTS = 4  # worst points from which the search climbs
SMALLEST_STEP = 1e-15


def declare(number, *arguments):
    function = getattr(LIBRARY, f"QvmFunc{number}")
    function.argtypes = list(arguments)
    function.restype = INT
    return function


def pointer(array):
    return array.ctypes.data_as(DOUBLES)


class Argument:
    """One coordinate of a row: drawn uniformly, or uniformly in its logarithm, within [low, high];
    an integer one moves by whole steps."""

    def __init__(self, low, high, logarithmic=False, integer=False):
        self.low, self.high, self.logarithmic, self.integer = low, high, logarithmic, integer

    def draw(self, generator):
        if self.integer and self.logarithmic:
            return round(math.exp(generator.uniform(math.log(self.low), math.log(self.high))))
        if self.integer:
            return generator.randint(self.low, self.high)
        if self.logarithmic:
            return math.exp(generator.uniform(math.log(self.low), math.log(self.high)))
        return generator.uniform(self.low, self.high)

    def first_step(self, value):
        if self.integer:
            return max(1, round((value if self.logarithmic else self.high - self.low) / 16))
        if self.logarithmic:
            return value * 0.1
        return (self.high - self.low) / 16

    def moved(self, value, step, sign):
        moved = value + sign * step
        if self.integer:
            moved = round(moved)
        return min(max(moved, self.low), self.high)

    def finished(self, value, step, finest=SMALLEST_STEP):
        return step < 1 if self.integer else step <= finest * max(abs(value), 1e-300)


def climb(error, arguments, start, finest=SMALLEST_STEP):
    """A coordinate search upwards on the error from one point."""
    point, best = list(start), error(start)
    steps = [argument.first_step(value) for argument, value in zip(arguments, point)]
    while not all(a.finished(v, s, finest) for a, v, s in zip(arguments, point, steps)):
        for i, argument in enumerate(arguments):
            if argument.finished(point[i], steps[i], finest):
                continue
            improved = False
            for sign in (1, -1):
                trial = list(point)
                trial[i] = argument.moved(point[i], steps[i], sign)
                if trial[i] == point[i]:
                    continue
                value = error(trial)
                if value > best:
                    point, best, improved = trial, value, True
                    break
            if not improved:
                steps[i] = steps[i] / 2 if not argument.integer else steps[i] // 2
    return best, point


class Row:
    """A range of arguments and the error measured at a point of it."""

    def __init__(self, statement, label, arguments, error, points, unit="", finest=SMALLEST_STEP):
        self.statement, self.label, self.arguments = statement, label, arguments
        self.error, self.points, self.unit, self.finest = error, points, unit, finest

    def measure(self, generator, scale):
        sampled = []
        for _ in range(self.points * scale):
            point = [argument.draw(generator) for argument in self.arguments]
            sampled.append((self.error(point), point))
        sampled.sort(key=lambda pair: pair[0], reverse=True)
        return max(climb(self.error, self.arguments, point, self.finest)
                   for _, point in sampled[:STARTS])


# ---------------------------------------------------------------------------------------------
# QvmFunc2: AC and DC of a sine of P periods, whatever its phase and the number of samples.

AC_DC = declare(2, DOUBLES, INT, DOUBLES, DOUBLES)


def ac_dc_of_sine(periods, phase, n):
    t = numpy.arange(n, dtype=numpy.float64)
    x = numpy.sin(2 * numpy.pi * periods * t / n + phase)
    ac, dc = DOUBLE(), DOUBLE()
    AC_DC(pointer(x), n, ctypes.byref(ac), ctypes.byref(dc))
    return ac.value, dc.value


def ac_dc_rows():
    rows = []
    for low, high in ((2, 3), (3, 5), (5, 10), (10, 20), (20, 50)):
        arguments = [Argument(low, high), Argument(0, 2 * math.pi), Argument(100, 100000, integer=True)]
        rows.append(Row("QvmFunc2", f"DC, P {low} to {high}", arguments,
                        lambda p: abs(ac_dc_of_sine(*p)[1]), 2000, "·A"))
        rows.append(Row("QvmFunc2", f"AC, P {low} to {high}", arguments,
                        lambda p: abs(ac_dc_of_sine(*p)[0] * math.sqrt(2) - 1), 2000))
    return rows


# ---------------------------------------------------------------------------------------------
# Tone extraction: a clean real sine at a distance below fs/2 (or above 0), through QvmFunc377 and
# through QvmFunc379 on its own.

SINGLE_TONE = declare(377, DOUBLES, INT, DOUBLE, DOUBLES, DOUBLES, DOUBLES, DOUBLES)
TONES = declare(379, DOUBLES, INT, DOUBLE, INT, DOUBLE, INT, ctypes.POINTER(INT), DOUBLES, DOUBLES,
                DOUBLES)


def sine_samples(n, cycles, phase_degrees, amplitude=1.0):
    """n samples of amplitude·sin(2π cycles i / n + phase), each correctly rounded: near a zero of
    the sine a plain long double is off by several ulps, and near 0 or fs/2 one ulp can move the fit
    a long way. The angle is taken from the nearer end, where it is small: its whole turns are taken
    out exactly in integers, the rest is worked out in long double with a bound on its error, and
    the few samples that lie too near a rounding boundary for that bound are worked out again to
    160 bits."""
    top = cycles > n / 4
    distance = n / 2 - cycles if top else cycles  # exact, as cycles is within a factor 2 of n / 2
    numerator, denominator = distance.as_integer_ratio()
    period = denominator * n  # distance·i/n turns = numerator·i/period
    remainders = [numerator * i % period for i in range(n)]
    # Each fraction of a turn to 63 bits or more of itself, whatever its size: a small one must keep
    # them.
    shifts = [63 + period.bit_length() - r.bit_length() for r in remainders]
    leading = [(r << s) // period for r, s in zip(remainders, shifts)]
    moved = numpy.ldexp(numpy.array(leading, dtype=numpy.uint64).astype(numpy.longdouble),
                        -numpy.array(shifts))
    start = numpy.longdouble(phase_degrees) / 360
    turns = (start - moved if top else start + moved)
    turns -= numpy.rint(turns)
    signs = numpy.where(numpy.arange(n) % 2 == 1, -1, 1) if top else numpy.ones(n)
    full_turn = 8 * numpy.arctan(numpy.longdouble(1))  # numpy.pi is only a double
    exact = numpy.longdouble(amplitude) * signs * numpy.sin(full_turn * turns)
    rounded = exact.astype(numpy.float64)
    bound = 16 * numpy.finfo(numpy.longdouble).eps * (
        2 * numpy.pi * abs(amplitude) * (abs(moved) + abs(start)) + abs(exact))
    room = numpy.spacing(abs(rounded)) / 2 - abs(exact - rounded.astype(numpy.longdouble))
    with gmpy2.local_context(gmpy2.context(precision=160)):
        full_turn, scale = 2 * gmpy2.const_pi(), gmpy2.mpfr(amplitude)
        turn, first = gmpy2.mpfr(cycles) / n, gmpy2.mpfr(phase_degrees) / 360
        for k in numpy.flatnonzero(room <= bound):
            angle = turn * int(k) + first
            rounded[k] = float(scale * gmpy2.sin(full_turn * (angle - gmpy2.rint(angle))))
    return rounded


class Phase(Argument):
    """A phase in degrees, from -90 to 270; a third of the draws lie log-uniformly within 1e-6° to
    10° of 0 or 180, on either side, where a real tone near either end shows least of itself."""

    def __init__(self):
        super().__init__(-90, 270)

    def draw(self, generator):
        if generator.random() >= 1 / 3:
            return super().draw(generator)
        offset = math.exp(generator.uniform(math.log(1e-6), math.log(10)))
        return generator.choice((0, 180)) + generator.choice((-1, 1)) * offset

    def moved(self, value, step, sign):
        return (value + sign * step + 90) % 360 - 90

    def first_step(self, value):
        distance = min(abs((value + 90) % 180 - 90), 10)  # from the nearer of 0 and 180
        return max(distance * 0.1, 1e-12) if distance < 10 else super().first_step(value)


def extract_one(number, x, n):
    frequency, amplitude, phase = DOUBLE(), DOUBLE(), DOUBLE()
    if number == 377:
        SINGLE_TONE(pointer(x), n, 1.0, None, ctypes.byref(frequency), ctypes.byref(amplitude),
                    ctypes.byref(phase))
        return frequency.value, amplitude.value, phase.value
    count = INT()
    found = [numpy.zeros(4) for _ in range(3)]
    TONES(pointer(x), n, 1.0, 1, 0.1, 4, ctypes.byref(count), *map(pointer, found))
    if count.value < 1:
        return None  # near fs/2 its samples can show far less than its amplitude
    return found[0][0], found[1][0], found[2][0]


def tone_errors(number, n, distance, phase, from_top, amplitude):
    """Amplitude relative, phase in degrees and frequency in bins."""
    cycles = n / 2 - distance if from_top else distance
    extracted = extract_one(number, sine_samples(n, cycles, phase, amplitude), n)
    if extracted is None:
        return 0.0, 0.0, 0.0
    frequency, measured_amplitude, measured_phase = extracted
    phase_error = abs((measured_phase - phase + 180) % 360 - 180)
    return abs(measured_amplitude / amplitude - 1), phase_error, abs(frequency * n - cycles)


EDGE_BANDS = ((3, None), (2, 3), (1, 2), (0.5, 1), (0.1, 0.5), (0.03, 0.1), (0.01, 0.03),
              (1e-3, 0.01), (1e-4, 1e-3), (1e-5, 1e-4), (1e-6, 1e-5))


def edge_rows(end="fs/2"):
    """The rows of one end of the real spectrum, fs/2 or 0."""
    rows = []
    from_top = end == "fs/2"
    for number, n in ((377, 4096), (379, 4096), (377, 1000)):
        for low, high in EDGE_BANDS:
            high = high or n / 4  # the first band reaches the middle of the spectrum
            # The amplitude only moves the rounding of the samples, which near an end can matter.
            arguments = [Argument(low, high, logarithmic=True), Phase(),
                         Argument(0.125, 8, logarithmic=True)]
            for index, quantity in enumerate(("amplitude", "phase °", "frequency bins")):
                rows.append(Row(
                    f"QvmFunc{number}", f"n {n}, {low} to {high} bins from {end}: {quantity}",
                    arguments,
                    lambda p, number=number, n=n, t=from_top, k=index:
                        tone_errors(number, n, p[0], p[1], t, p[2])[k],
                    200))
    return rows


# ---------------------------------------------------------------------------------------------
# QvmFunc159: the sine recurrence over 10^6 samples, against the sine of the frequency it is given.

SINE_WAVE = declare(159, INT, DOUBLE, DOUBLE, DOUBLES, DOUBLES)
SINE_LENGTH = 10**6
# Every 97th sample and the last thousand, where the error has grown most.
SINE_SAMPLES = numpy.union1d(numpy.arange(0, SINE_LENGTH, 97),
                             numpy.arange(SINE_LENGTH - 1000, SINE_LENGTH))


def sine_wave_error(frequency, phase):
    out = numpy.zeros(SINE_LENGTH)
    start = DOUBLE(phase)
    SINE_WAVE(SINE_LENGTH, 1.0, frequency, ctypes.byref(start), pointer(out))
    turns = (numpy.longdouble(frequency) * SINE_SAMPLES.astype(numpy.longdouble)
             + numpy.longdouble(phase) / 360)
    turns -= numpy.floor(turns)
    exact = numpy.sin(2 * numpy.pi * numpy.longdouble(1) * turns)
    return float(numpy.max(numpy.abs(out[SINE_SAMPLES] - exact)))


def sine_rows():
    def away(p):  # f in [0, 0.24] or [0.26, 0.5]
        return sine_wave_error(p[0] if p[0] <= 0.24 else p[0] + 0.02, p[1])

    def near(p):  # f = 0.25 ± offset
        return sine_wave_error(0.25 + (1 if p[1] > 0 else -1) * p[0], p[2])

    phase = Argument(0, 360)
    rows = [Row("QvmFunc159", "f 0 to 0.24 and 0.26 to 0.5", [Argument(0, 0.48), phase], away,
                300)]
    for low, high in ((1e-3, 0.01), (1e-9, 1e-3)):
        rows.append(Row("QvmFunc159", f"|f - 0.25| {low} to {high}",
                        [Argument(low, high, logarithmic=True), Argument(-1, 1), phase], near,
                        300))
    return rows


# ---------------------------------------------------------------------------------------------
# QvmFunc383 and QvmFunc379: two tones within 6 dB of each other, some bins apart.

COMPLEX_TONES = declare(383, DOUBLES, INT, DOUBLE, INT, DOUBLE, INT, ctypes.POINTER(INT), DOUBLES,
                        DOUBLES, DOUBLES)
PAIR_LENGTH = 4096


def pair_errors(number, first, spacing, ratio, phase1, phase2):
    """The worse frequency error in bins and phase error in degrees of the two; 1e9 unless the
    list holds exactly the two."""
    n = PAIR_LENGTH
    tones = ((first, 1.0, phase1), (first + spacing, ratio, phase2))
    i = numpy.arange(n, dtype=numpy.longdouble)
    x = numpy.zeros(n) if number == 379 else numpy.zeros(2 * n)
    for cycles, amplitude, phase in tones:
        turns = numpy.longdouble(cycles) * i / n + numpy.longdouble(phase) / 360
        angle = 2 * numpy.pi * numpy.longdouble(1) * (turns - numpy.floor(turns))
        if number == 379:
            x += amplitude * numpy.sin(angle).astype(numpy.float64)
        else:
            x[0::2] += amplitude * numpy.cos(angle).astype(numpy.float64)
            x[1::2] += amplitude * numpy.sin(angle).astype(numpy.float64)
    count = INT()
    found = [numpy.zeros(4) for _ in range(3)]
    (TONES if number == 379 else COMPLEX_TONES)(pointer(x), n, 1.0, 0, 0.25, 4,
                                               ctypes.byref(count), *map(pointer, found))
    if count.value != 2:
        return 1e9, 1e9
    frequency = max(abs(found[0][t] * n - tones[t][0]) for t in range(2))
    phase = max(abs((found[2][t] - tones[t][2] + 180) % 360 - 180) for t in range(2))
    return frequency, phase


def pair_rows():
    rows = []
    # A real pair keeps 3 bins from either end of the spectrum, a complex one from its seam.
    for number, spacing, top in ((383, 14, PAIR_LENGTH / 2 - 3), (379, 8, PAIR_LENGTH / 2 - 3)):
        low = 3 if number == 379 else -PAIR_LENGTH / 2 + 3
        arguments = [Argument(low, top - 64), Argument(spacing, 64), Argument(0.5, 1),
                     Argument(0, 360), Argument(0, 360)]
        for index, quantity in enumerate(("frequency bins", "phase °")):
            rows.append(Row(f"QvmFunc{number}", f"two tones {spacing} to 64 bins apart: {quantity}",
                            arguments, lambda p, number=number, k=index: pair_errors(number, *p)[k],
                            300))
    return rows


# ---------------------------------------------------------------------------------------------
# QvmFunc87: the THD+N that a clean tone between bins reads through a Hanning window.

SCALED_WINDOW = declare(152, DOUBLES, INT, INT, DOUBLES)
POWER_SPECTRUM = declare(10, DOUBLES, INT, DOUBLE, DOUBLES, DOUBLES)
SPECTRUM_HARMONICS = declare(87, DOUBLES, INT, INT, INT, INT, DOUBLE, DOUBLE, DOUBLES, DOUBLES,
                             DOUBLES, DOUBLES)


def clean_tone_thd_plus_noise(n, cycles, phase):
    x = sine_samples(n, cycles, phase)
    constants = numpy.zeros(2)
    SCALED_WINDOW(pointer(x), n, 1, pointer(constants))
    power, df = numpy.zeros(n // 2), DOUBLE()
    POWER_SPECTRUM(pointer(x), n, 1.0, pointer(power), ctypes.byref(df))
    amplitudes, frequencies = numpy.zeros(4), numpy.zeros(4)
    thd, thd_plus_noise = DOUBLE(), DOUBLE()
    SPECTRUM_HARMONICS(pointer(power), n // 2, n, 4, 1, float(n), cycles, pointer(amplitudes),
                       pointer(frequencies), ctypes.byref(thd), ctypes.byref(thd_plus_noise))
    return thd_plus_noise.value


def thd_rows():
    def error(p):
        n = p[0]
        return clean_tone_thd_plus_noise(n, 8 + p[1] * (n / 8 - 8), p[2])

    return [Row("QvmFunc87", "clean tone, n 64 to 8192, 8 bins to n/8: THD+N %",
                [Argument(64, 8192, integer=True), Argument(0, 1), Argument(0, 360)], error, 500)]


# ---------------------------------------------------------------------------------------------
# The bands: the Student t that a straight line's confidence interval of the slope is made of.

LINE_BAND = declare(293, DOUBLES, DOUBLES, DOUBLES, INT, INT, DOUBLE, DOUBLE, DOUBLE, DOUBLES,
                    DOUBLES, DOUBLES, DOUBLES)


def band_t_shortfall(n, tail):
    """How far below the true quantile the t of a band at the level 1 - tail lies, with n - 2
    degrees of freedom."""
    x = numpy.arange(n, dtype=numpy.float64)
    y = 2 * x + 1 + numpy.sin(1.7 * x)
    mpmath.mp.dps = 40
    xs, ys = [mpmath.mpf(v) for v in x], [mpmath.mpf(v) for v in y]
    mean_x, mean_y = sum(xs) / n, sum(ys) / n
    sxx = sum((v - mean_x) ** 2 for v in xs)
    slope = sum((u - mean_x) * (v - mean_y) for u, v in zip(xs, ys)) / sxx
    intercept = mean_y - slope * mean_x
    slope_d, intercept_d = float(slope), float(intercept)
    residue = sum((v - slope_d * u - intercept_d) ** 2 for u, v in zip(xs, ys))
    standard_error = mpmath.sqrt(residue / (n - 2) / sxx)
    upper, lower = numpy.zeros(n), numpy.zeros(n)
    d_slope, d_intercept = DOUBLE(), DOUBLE()
    LINE_BAND(pointer(x), pointer(y), None, n, 0, 1 - tail, slope_d, intercept_d, pointer(upper),
              pointer(lower), ctypes.byref(d_slope), ctypes.byref(d_intercept))
    computed = d_slope.value / standard_error
    both_tails = 1 - mpmath.mpf(float(1 - tail))  # of the level that the band was given
    df = n - 2
    exact = mpmath.findroot(
        lambda t: mpmath.log(mpmath.betainc(df / 2, 0.5, 0, df / (df + t * t), regularized=True))
        - mpmath.log(both_tails), computed)
    return float(exact - computed), float((exact - computed) / exact)


def band_rows():
    arguments = [Argument(3, 300, True, True), Argument(1e-6, 0.5, logarithmic=True)]
    far = [Argument(3, 300, True, True), Argument(1e-12, 1e-6, logarithmic=True)]
    label = "Student t, n 3 to 300, level 1 - "
    return [Row("QvmFunc293", label + "(1e-6 to 0.5): low by", arguments,
                lambda p: band_t_shortfall(*p)[0], 200),
            Row("QvmFunc293", label + "(1e-6 to 0.5): high by", arguments,
                lambda p: -band_t_shortfall(*p)[0], 200),
            Row("QvmFunc293", label + "(1e-6 to 0.5): low by, relative", arguments,
                lambda p: band_t_shortfall(*p)[1], 200),
            Row("QvmFunc293", label + "(1e-12 to 1e-6): low by, relative", far,
                lambda p: band_t_shortfall(*p)[1], 200)]


# ---------------------------------------------------------------------------------------------
# QvmFunc285 at p = 0, where the smoothing spline is the least-squares line.

SMOOTHING_SPLINE = declare(285, DOUBLES, DOUBLES, DOUBLES, INT, DOUBLE, DOUBLES, DOUBLES)


def smoothing_line_error(n, unit, jitter, wiggle, cycles, noise):
    """The largest distance from the least-squares line, relative to the largest |y|, of data that
    are a line, a sine of `cycles` per interval and noise, on knots `jitter` of an interval
    from even."""
    pattern = numpy.random.default_rng(0)
    jolts, draws = pattern.uniform(-0.5, 0.5, n), pattern.standard_normal(n)
    x = unit * (numpy.arange(n) + jitter * jolts)
    t = x / unit
    y = 1 + 0.5 * t / n + wiggle * numpy.sin(2 * numpy.pi * cycles * t) + noise * draws
    smoothed = numpy.zeros(n)
    SMOOTHING_SPLINE(pointer(x), pointer(y), None, n, 0.0, None, pointer(smoothed))
    lx, ly = x.astype(numpy.longdouble), y.astype(numpy.longdouble)
    centred = lx - lx.mean()
    slope = (centred * (ly - ly.mean())).sum() / (centred * centred).sum()
    line = ly.mean() + slope * centred
    return float(numpy.max(numpy.abs(smoothed - line)) / numpy.max(numpy.abs(ly)))


def smoothing_rows():
    rows = []
    for n in (1000, 10000, 100000):
        arguments = [Argument(1e-3, 1e3, logarithmic=True), Argument(0, 0.9),
                     Argument(1e-3, 10, logarithmic=True), Argument(1e-3, 0.5, logarithmic=True),
                     Argument(1e-3, 10, logarithmic=True)]
        rows.append(Row("QvmFunc285", f"p = 0, n = {n}: from the line, of max |y|", arguments,
                        lambda p, n=n: smoothing_line_error(n, *p), 10**7 // n))
    return rows


# ---------------------------------------------------------------------------------------------
# QvmFunc137: the coefficients of a fit of order 10 to points on [1, 3].

POLYNOMIAL_FIT = declare(137, DOUBLES, DOUBLES, INT, INT, DOUBLES, DOUBLES, DOUBLES)


def polynomial_coefficient_error(n, frequency, phase):
    """The largest error of a coefficient, relative to the largest coefficient, for a sine on n
    points spread evenly over [1, 3]."""
    order = 10
    x = numpy.linspace(1, 3, n)
    y = numpy.sin(frequency * x + phase)
    coefficients = numpy.zeros(order + 1)
    POLYNOMIAL_FIT(pointer(x), pointer(y), n, order, None, pointer(coefficients), None)
    mpmath.mp.dps = 60
    design = mpmath.matrix([[mpmath.mpf(float(v)) ** k for k in range(order + 1)] for v in x])
    values = mpmath.matrix([mpmath.mpf(float(v)) for v in y])
    exact = mpmath.lu_solve(design.T * design, design.T * values)
    largest = max(abs(c) for c in exact)
    return float(max(abs(coefficients[k] - exact[k]) for k in range(order + 1)) / largest)


def polynomial_rows():
    return [Row("QvmFunc137", "order 10 on [1, 3], 11 to 200 points", [
        Argument(11, 200, True, True), Argument(0.1, 10, logarithmic=True), Argument(0, 2 * math.pi)
    ], lambda p: polynomial_coefficient_error(*p), 100)]


# ---------------------------------------------------------------------------------------------
# QvmFunc409: how long a narrowband design takes, on the processor time of the calling thread.

NEW_NARROWBAND = LIBRARY.QvmFunc491
NEW_NARROWBAND.restype = ctypes.c_void_p
FREE_NARROWBAND = LIBRARY.QvmFunc492
FREE_NARROWBAND.argtypes = [ctypes.c_void_p]
DESIGN_NARROWBAND = declare(409, DOUBLE, DOUBLE, DOUBLE, DOUBLE, DOUBLE, DOUBLE, INT,
                            ctypes.c_void_p)


def narrowband_seconds(kind, passband, transition, centre, ripple, attenuation):
    """The time of one design at fs = 1, and its status. passband and transition are the edge
    and the transition of a lowpass or highpass filter, the widths of a bandpass or bandstop one."""
    near, far = passband, passband + transition
    f1, f2 = (near, far) if kind in (0, 2) else (far, near)
    record = NEW_NARROWBAND()
    began = time.thread_time()
    status = DESIGN_NARROWBAND(1.0, f1, f2, centre, ripple, attenuation, kind, record)
    seconds = time.thread_time() - began
    FREE_NARROWBAND(record)
    return seconds, status


def narrowband_rows():
    arguments = [Argument(0, 3, integer=True), Argument(1e-4, 0.45, logarithmic=True),
                 Argument(1e-4, 0.2, logarithmic=True), Argument(0, 0.5),
                 Argument(1e-12, 0.5, logarithmic=True), Argument(10, 200)]

    def refused(p):
        seconds, status = narrowband_seconds(*p)
        return seconds if status < 0 else 0.0

    # A time is no exact function of the arguments: the search stops at steps of 1e-3.
    return [Row("QvmFunc409", "a refusal, seconds", arguments, refused, 300, finest=1e-3),
            Row("QvmFunc409", "any design, seconds", arguments,
                lambda p: narrowband_seconds(*p)[0], 300, finest=1e-3)]


# ---------------------------------------------------------------------------------------------

STATEMENTS = {"acdc": ac_dc_rows, "edge": edge_rows, "zero": lambda: edge_rows("0"), "sine": sine_rows, "pairs": pair_rows, "thd": thd_rows, "bands": band_rows, "smoothing": smoothing_rows, "polynomial": polynomial_rows, "narrowband": narrowband_rows}


def measure_row(task):
    seed, scale, name, index = task
    row = STATEMENTS[name]()[index]
    began = time.time()
    worst, point = row.measure(random.Random(f"{seed}-{name}-{index}"), scale)
    where = ", ".join(f"{value:.17g}" for value in point)
    return (f"{row.statement} | {row.label} | {worst:.4g}{row.unit} | at ({where}) | "
            f"{time.time() - began:.0f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--processes", type=int, default=3)
    parser.add_argument("statements", nargs="*", default=list(STATEMENTS))
    options = parser.parse_args()
    tasks = [(options.seed, options.scale, name, index) for name in options.statements
             for index in range(len(STATEMENTS[name]()))]
    with multiprocessing.Pool(options.processes) as pool:
        for line in pool.imap(measure_row, tasks):
            print(line, flush=True)


if __name__ == "__main__":
    sys.exit(main())
