#!/usr/bin/python3
"""Measures the special functions of the release build against mpmath.

usage: sweep.py [--processes N]               rewrites docs/accuracy.md
       sweep.py [--processes N] subject...    prints those sections instead

Each row's points are split into blocks that the processes take in turn; the time taken goes to
the standard error.
"""

import argparse
import math
import multiprocessing
import random
import sys
import time

import mpmath

from catalogue import ROOT, load_subjects

INTRODUCTION = """\
# Accuracy of the special functions

Each row is the worst error found at the points of a range, against mpmath at 40 digits or more
(the worst points of each row are measured again at twice as many), on x86-64 Linux. A range row
takes at least 2000 points: three quarters at random inside it, a quarter with one or more
arguments close to an end. A row *at the switch* takes 10^4 points within a relative 1e-3 of a
place where the code changes method (or of the distance that marks it), down to the neighbouring
doubles. The *chosen points* are those of the tests: both sides of each change of method, and
arguments known to be hard. *Points* counts those that have a true value; *NaN* counts those that
have one but gave none, and they are left out of the error. A true value below 2.2e-308, the
smallest normal double, counts as met by any result below that too. One unit in the last place of
a double is 1.1e-16 to 2.2e-16 of its value.

`tools/accuracy/sweep.py` writes this page from the release build, in about 12 minutes with its
six processes (`--processes N` sets their number).
"""
SMALLEST_NORMAL = 2.0**-1022
BLOCK = 200  # points
RECHECKED = 3  # worst points of each block at least, measured again at twice the digits


def error_at(function, point):
    """None where the function has no value, as at a pole."""
    try:
        value, scale = function.expected(point)
    except (ValueError, ZeroDivisionError):
        return None
    computed = function.computed(point)
    if math.isinf(float(value)) and computed == float(value):
        return 0.0
    if abs(value) < SMALLEST_NORMAL and abs(computed) < SMALLEST_NORMAL:
        return 0.0  # a subnormal holds too few digits to be measured against
    return float(abs(mpmath.mpf(computed) - value) / scale)


def measure_block(subject_name, index, points):
    """The worst errors at some points of a row, how many gave NaN, and how many have a value."""
    function = load_subjects([subject_name])[subject_name].FUNCTIONS[index]
    mpmath.mp.dps = function.digits
    errors = [(error, point) for point in points
              if (error := error_at(function, point)) is not None]
    numbers = sorted((pair for pair in errors if not math.isnan(pair[0])), reverse=True)
    # Measured again in turn until the next point's first error is below the worst so far: an error
    # of the true value cannot then hide the worst point behind one that only seemed worse.
    mpmath.mp.dps = 2 * function.digits
    worst = []
    for first, point in numbers:
        if len(worst) >= RECHECKED and first <= max(pair[0] for pair in worst):
            break
        error = error_at(function, point)
        if error is not None and not math.isnan(error):
            worst.append((error, point))
    mpmath.mp.dps = 40
    return worst, len(errors) - len(numbers), len(errors)


def markdown_row(*cells):
    return "| " + " | ".join(str(cell).replace("|", "\\|") for cell in cells) + " |"


def rows_of(function):
    """(label, points) for each row of a function's table."""
    rows = []
    for span in list(function.ranges) + list(function.seams):
        rows.append((span.label, span.sample(random.Random(function.name + span.label))))
    if function.points:
        rows.append(("chosen points", function.point_tuples()))
    return rows


def table(function, rows, results):
    lines = [f"### {function.formula}: `QvmFunc{function.export}`", "",
             markdown_row("Range", "Points", f"Worst error ({function.measure})", "At", "NaN"),
             "|---|--:|--:|---|--:|"]
    for (label, _), blocks in zip(rows, results):
        worst, where = max((pair for block in blocks for pair in block[0]), default=(math.nan, ()))
        nans, count = (sum(block[i] for block in blocks) for i in (1, 2))
        lines.append(markdown_row(label, count, f"{worst:.1e}",
                                  ", ".join(f"{x:.6g}" for x in where), nans or ""))
    return "\n".join(lines + (["", function.note] if function.note else [])) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--processes", type=int, default=6)
    parser.add_argument("subjects", nargs="*")
    arguments = parser.parse_args()
    start = time.monotonic()
    subjects = load_subjects(arguments.subjects)
    plan = []  # (title, [(function, rows, [[pending block, ...] for each row]), ...])
    with multiprocessing.Pool(arguments.processes) as pool:
        for name, subject in subjects.items():
            functions = []
            for index, function in enumerate(subject.FUNCTIONS):
                rows = rows_of(function)
                pending = [[pool.apply_async(measure_block, (name, index, points[i:i + BLOCK]))
                            for i in range(0, len(points), BLOCK)] for _, points in rows]
                functions.append((function, rows, pending))
            plan.append((subject.TITLE, functions))
        sections = []
        for title, functions in plan:
            tables = [table(function, rows, [[block.get() for block in row] for row in pending])
                      for function, rows, pending in functions]
            sections.append("\n".join([f"## {title}\n"] + tables))
            print(f"{title}: {time.monotonic() - start:.0f} s", file=sys.stderr)
    if arguments.subjects:
        print("\n".join(sections))
    else:
        (ROOT / "docs/accuracy.md").write_text("\n".join([INTRODUCTION] + sections), "utf-8")
    print(f"sweep took {time.monotonic() - start:.0f} s with {arguments.processes} processes",
          file=sys.stderr)


if __name__ == "__main__":
    main()
