#!/usr/bin/python3
"""Measures the special functions of the release build against mpmath.

usage: sweep.py               rewrites docs/accuracy.md
       sweep.py subject...    prints those sections instead
"""

import math
import multiprocessing
import random
import sys

import mpmath

from catalogue import ROOT, load_subjects

INTRODUCTION = """\
# Accuracy of the special functions

Each row is the worst error found at random points of a range, against mpmath at 40 digits, on
x86-64 Linux. The *chosen points* are those of the tests: both sides of each change of method, and
arguments known to be hard. *NaN* counts the points that have a value but gave none; they are left
out of the error. One unit in the last place of a double is 1.1e-16 to 2.2e-16 of its value.

`tools/accuracy/sweep.py` writes this page.
"""
PROCESSES = 3


def error_at(function, point):
    value, scale = function.expected(point)
    computed = function.computed(point)
    if math.isinf(float(value)) and computed == float(value):
        return 0.0
    return float(abs(mpmath.mpf(computed) - value) / scale)


def markdown_row(*cells):
    return "| " + " | ".join(str(cell).replace("|", "\\|") for cell in cells) + " |"


def row(function, label, points):
    errors = [(error_at(function, point), point) for point in points]
    numbers = [pair for pair in errors if not math.isnan(pair[0])]
    worst, where = max(numbers, default=(math.nan, ()))
    return markdown_row(label, len(points), f"{worst:.1e}", ", ".join(f"{x:.6g}" for x in where),
                        len(errors) - len(numbers) or "")


def describe(subject_name, index):
    function = load_subjects([subject_name])[subject_name].FUNCTIONS[index]
    lines = [f"### {function.formula}: `QvmFunc{function.export}`", "",
             markdown_row("Range", "Points", f"Worst error ({function.measure})", "At", "NaN"),
             "|---|--:|--:|---|--:|"]
    for span in function.ranges:
        generator = random.Random(function.name + span.label)
        lines.append(row(function, span.label, [span.draw(generator) for _ in range(span.samples)]))
    if function.points:
        lines.append(row(function, "chosen points", function.point_tuples()))
    return "\n".join(lines + (["", function.note] if function.note else [])) + "\n"


def main():
    with multiprocessing.Pool(PROCESSES) as pool:
        pending = [(subject.TITLE, [pool.apply_async(describe, (name, index))
                                    for index in range(len(subject.FUNCTIONS))])
                   for name, subject in load_subjects(sys.argv[1:]).items()]
        sections = ["\n".join([f"## {title}\n"] + [part.get() for part in parts])
                    for title, parts in pending]
    if sys.argv[1:]:
        print("\n".join(sections))
    else:
        (ROOT / "docs/accuracy.md").write_text("\n".join([INTRODUCTION] + sections), "utf-8")


if __name__ == "__main__":
    main()
