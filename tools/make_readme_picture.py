#!/usr/bin/python3
"""Writes docs/spectrum.svg: a spectrum before and after a lowpass filter, computed by the library.

Build the library first (scripts/demo does).
"""
import math
from ctypes import CDLL, byref, c_double
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIBRARY = CDLL(str(ROOT / "build/release/libquolsar.so"))

SAMPLES, SAMPLE_RATE, CUTOFF = 2048, 48000, 6000
TONES = [(997.3, 2), (1994.6, 0.04), (2991.9, 0.02), (15500, 3)]  # hertz, volts
BLACKMAN_HARRIS_7 = 8

WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 800, 330, 62, 780, 40, 284
LOWEST_DB, HIGHEST_DB = -160, 20


def call(number, *arguments):
    arguments = [c_double(a) if isinstance(a, float) else a for a in arguments]
    status = getattr(LIBRARY, f"QvmFunc{number}")(*arguments)
    assert status == 0, f"QvmFunc{number} returned {status}"


def generate(n):
    signal, tone = (c_double * n)(), (c_double * n)()
    call(84, n, 0.005, 1, signal)
    for hertz, volts in TONES:
        call(159, n, float(volts), hertz / SAMPLE_RATE, byref(c_double(0)), tone)
        call(3, signal, tone, n, signal)
    return signal


def spectrum_in_db(signal):
    """Of the last SAMPLES samples, by which time the filter has settled."""
    x, power = (c_double * SAMPLES)(*signal[-SAMPLES:]), (c_double * (SAMPLES // 2))()
    call(152, x, SAMPLES, BLACKMAN_HARRIS_7, (c_double * 2)())
    call(10, x, SAMPLES, 1 / SAMPLE_RATE, power, byref(c_double()))
    return [10 * math.log10(p) for p in power]


def x_of(hertz):
    return round(LEFT + (RIGHT - LEFT) * hertz / (SAMPLE_RATE / 2), 1)


def y_of(db):
    return round(BOTTOM - (BOTTOM - TOP) * (db - LOWEST_DB) / (HIGHEST_DB - LOWEST_DB), 1)


def text(x, y, words, anchor="middle", colour="#444"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def curve(levels, colour):
    spacing = SAMPLE_RATE / SAMPLES
    points = " ".join(f"{x_of(k * spacing)},{y_of(db)}" for k, db in enumerate(levels))
    return f'<polyline points="{points}" fill="none" stroke="{colour}" clip-path="url(#plot)"/>'


def axes():
    for db in range(LOWEST_DB, HIGHEST_DB + 1, 40):
        yield f'<path d="M{LEFT} {y_of(db)}H{RIGHT}" stroke="#e4e4e4"/>'
        yield text(LEFT - 8, y_of(db) + 4, db, "end")
    for kilohertz in range(0, SAMPLE_RATE // 2000 + 1, 3):
        yield text(x_of(1000 * kilohertz), BOTTOM + 18, kilohertz)
    yield text(LEFT - 8, TOP - 8, "dBV", "end")
    yield text((LEFT + RIGHT) / 2, HEIGHT - 10, "frequency (kHz)")


def main():
    n = 2 * SAMPLES
    signal, filtered = generate(n), (c_double * n)()
    call(21, signal, n, float(SAMPLE_RATE), float(CUTOFF), 8, filtered)
    before, after = "#d2691e", "#1660a8"
    elements = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"'
        ' font-family="sans-serif" font-size="13">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
        f'<clipPath id="plot"><rect width="{WIDTH}" height="{BOTTOM}"/></clipPath>',
        *axes(),
        curve(spectrum_in_db(signal), before),
        curve(spectrum_in_db(filtered), after),
        text(LEFT + 30, 22, "tone with harmonics, noise and interference", "start", before),
        text(RIGHT, 22, "after a 6 kHz Butterworth lowpass of order 8", "end", after),
        "</svg>",
    ]
    (ROOT / "docs/spectrum.svg").write_text("\n".join(elements) + "\n")


if __name__ == "__main__":
    main()
