#!/usr/bin/python3
"""Measures the special functions of the release build against mpmath, and bounds their errors.

usage: sweep.py [options]                        rewrites docs/accuracy.md
       sweep.py [options] subject...             prints those sections instead
       sweep.py --write [options] subject...     rewrites those sections of the page
       sweep.py --check [options] [subject...]   lists the rows of the page whose bound is exceeded
       sweep.py --from FILE [--from FILE...] [subject...]
                                                 rewrites the page (or those sections) from saved
                                                 results, each row taking the worst of them
options: --processes N, --seed S (another sample), --points-factor F (F times the points of each
         row), --only TEXT (the functions whose heading holds it), --save FILE (the results, for
         --from)

Each point of a row is drawn from random numbers of its own, which are written down as they are
drawn. From each row's worst points a local search then climbs the error: first through those
numbers, so that it never leaves the row, then in each real argument alone, down to the
neighbouring doubles. A range row also takes the worst of the points found by the other rows of its
function that lie inside it. The page publishes for each row a bound: twice the worst error found,
rounded up to two significant digits, or none where that error lies next to a zero of the
function. Each row's points are split into blocks that the processes take in turn; the time taken
goes to the standard error.
"""

import argparse
import decimal
import json
import math
import multiprocessing
import pathlib
import random
import sys
import textwrap
import time

import mpmath

from catalogue import ROOT, load_subjects

PAGE = ROOT / "docs/accuracy.md"
INTRODUCTION = """\
# Accuracy of the special functions

Each row bounds the error over a range of arguments, against mpmath at 40 digits or more, on x86-64
Linux. *Bound* is twice the worst error found, rounded up to two significant digits; *Worst found*
is that error, and *At* the arguments where it was found.

The errors were found in two steps. First a sample: a range row takes at least 2000 points, three
quarters at random inside it and a quarter with one or more arguments close to an end. A row *at
the switch* takes 10^4 points within a relative 1e-3 of a place where the code changes method (or
of the distance that marks it), down to the neighbouring doubles. Then, from the three worst points
of each row, a local search climbs the error: a pattern search through the random numbers from
which the point was drawn, which keeps it inside the row, then one in each real argument alone, in
steps of a number of units in the last place, down to one. The worst points are measured again at
twice as many digits. A range row also takes the worst point of any other row of the function that
lies inside it, as a switch does inside the range around it. The *chosen points* are those of the
tests: both sides of each change of method, and arguments known to be hard; they are measured
without a search.

Where the worst point of a row lies next to a zero of the function, its value there below 1e-3 of
those a relative 1e-3 away on both sides in one argument, the relative error has no bound: closer
to the zero it grows without limit. The row then says *none: at a zero*, and gives the worst
error found.

*Points* counts the sampled points that have a true value; *NaN* counts those that have one but
gave none, and they are left out of the error. A true value below 2.2e-308, the smallest normal
double, counts as met by any result below that too, and one beyond 1e308 by an infinity of its
sign. One unit in the last place of a double is 1.1e-16 to 2.2e-16 of its value.

{provenance} `tools/accuracy/sweep.py --check` with another `--seed` and a `--points-factor`
sweeps again and lists the rows found above their bound.
"""
SMALLEST_NORMAL = 2.0**-1022
LARGEST_MET_BY_INFINITY = 1e308
# A point lies next to a zero of the function if its value is below this share of the values a
# relative ZERO_STEP away on both sides in some real argument: there a relative error has no bound.
ZERO_SHARE = 1e-3
ZERO_STEP = 1e-3
BLOCK = 200  # points
RECHECKED = 3  # worst points of each block at least, measured again at twice the digits
STARTS = 3  # worst points of each row that a local search starts from
MARGIN = 2  # between the worst error found and the published bound
# The search moves one random number at a time by a step that shrinks from 2^-6 of its range to
# 2^-54 by factors of 8, then each real argument by 4^8 units in the last place down to one.
NUMBER_STEPS = [2.0**-e for e in range(6, 55, 3)]
ULP_STEPS = [4**e for e in range(8, -1, -1)]
# A real argument moves only within the span that its random numbers reach when moved by this
# much: the neighbouring points are in the row, and so is what lies between them.
SPAN_STEP = 2.0**-45
EVALUATIONS = 400  # at most, for each start


class Tape(random.Random):
    """Random numbers that are written down as they are drawn, so that a point can be drawn again
    with some of them changed. Where the changed ones run out, or no longer fit what is asked, the
    numbers come fresh from the seed."""

    def __init__(self, seed, given=()):
        super().__init__(seed)
        self.given, self.numbers = given, []

    def _next(self, kind, bound, fresh):
        i = len(self.numbers)
        if i < len(self.given) and self.given[i][0] == kind and self.given[i][2] == bound:
            value = self.given[i][1]
        else:
            value = fresh()
        self.numbers.append((kind, value, bound))
        return value

    def random(self):
        return self._next("real", None, super().random)

    def _randbelow(self, n):  # serves randint, randrange and choice
        return self._next("index", n, lambda: random.Random._randbelow(self, n))


def error_at(function, point):
    """None where the function has no value, as at a pole."""
    try:
        value, scale = function.expected(point)
    except (ValueError, ZeroDivisionError):
        return None
    computed = function.computed(point)
    if abs(value) > LARGEST_MET_BY_INFINITY and computed == math.copysign(math.inf, value):
        return 0.0  # so close to overflow that no computation can be asked to stay below it
    if abs(value) < SMALLEST_NORMAL and abs(computed) < SMALLEST_NORMAL:
        return 0.0  # a subnormal holds too few digits to be measured against
    return float(abs(mpmath.mpf(computed) - value) / scale)


def rows_of(function):
    """(label, range) for each row of a function's table; the chosen points have no range."""
    rows = [(span.label, span) for span in list(function.ranges) + list(function.seams)]
    return rows + ([("chosen points", None)] if function.points else [])


class Row:
    """One row of one function, as a process rebuilds it from its place in the catalogue."""

    def __init__(self, subject, function_index, row_index, seed, factor):
        self.function = load_subjects([subject])[subject].FUNCTIONS[function_index]
        self.label, self.span = rows_of(self.function)[row_index]
        self.seed = f"{seed}/{self.function.name}/{self.label}"
        self.count = (self.span.samples * factor if self.span else
                      len(self.function.point_tuples()))

    def draw(self, index, given=()):
        """A point, and the random numbers it was drawn from."""
        if not self.span:
            return self.function.point_tuples()[index], None
        tape = Tape(f"{self.seed}/{index}", given)
        return self.span.draw_point(tape, index, self.count), tape.numbers

    def error(self, point):
        try:
            error = error_at(self.function, point)
        except Exception:  # pylint: disable=broad-except  # a true value that mpmath cannot give
            return None
        return None if error is None or math.isnan(error) else error

    def rechecked(self, point):
        mpmath.mp.dps = 2 * self.function.digits
        error = self.error(point)
        mpmath.mp.dps = self.function.digits
        return error


def measure_block(place, start, stop):
    """The worst errors at some points of a row, how many gave NaN, and how many have a value."""
    row = Row(*place)
    mpmath.mp.dps = row.function.digits
    measured = []
    for index in range(start, stop):
        point, numbers = row.draw(index)
        error = error_at(row.function, point)
        if error is not None:
            measured.append((error, index, point, numbers))
    valued = sorted((entry for entry in measured if not math.isnan(entry[0])),
                    key=lambda entry: entry[0], reverse=True)
    # Measured again in turn until the next point's first error is below the worst so far: an error
    # of the true value cannot then hide the worst point behind one that only seemed worse.
    worst = []
    for first, index, point, tape in valued:
        if len(worst) >= RECHECKED and first <= max(entry[0] for entry in worst):
            break
        error = row.rechecked(point)
        if error is not None:
            worst.append((error, index, point, tape))
    mpmath.mp.dps = 40
    return worst, len(measured) - len(valued), len(measured)


def climb_numbers(row, index, numbers, best, budget):
    """A pattern search through the random numbers of a point: each is moved up and down by a
    step, a move that raises the error is taken again, and the step shrinks when none does. An
    index (an integer argument, or a choice) moves by one, at the first and the last step."""
    point = row.draw(index, numbers)[0]
    for level, step in enumerate(NUMBER_STEPS):
        improved = True
        while improved and budget[0] > 0:
            improved = False
            for place in range(len(numbers)):
                if place >= len(numbers):
                    break
                kind, value, bound = numbers[place]
                if kind == "index" and 0 < level < len(NUMBER_STEPS) - 1:
                    continue
                for sign in (1, -1):
                    taken = False
                    while budget[0] > 0:
                        moved = moved_number(kind, value, bound,
                                             sign * (step if kind == "real" else 1))
                        if moved is None:
                            break
                        candidate, used = row.draw(index, numbers[:place] + [(kind, moved, bound)] +
                                                   numbers[place + 1:])
                        budget[0] -= 1
                        error = row.error(candidate)
                        if error is None or error <= best:
                            break
                        best, point, numbers, value, taken = error, candidate, used, moved, True
                        if place >= len(numbers) or numbers[place][0::2] != (kind, bound):
                            break  # the point is now drawn from other numbers
                    if taken:
                        improved = True
                        break
    return best, point, numbers


def moved_number(kind, value, bound, step):
    if kind == "real":
        moved = min(max(value + step, 0.0), 1 - 2.0**-53)
    else:
        moved = value + step if 0 <= value + step < bound else None
    return None if moved == value else moved


def spans_of(row, index, numbers, point):
    """For each real argument, the span that its random numbers reach when moved a little."""
    low, high = list(point), list(point)
    for place, (kind, value, bound) in enumerate(numbers):
        for sign in ((1, -1) if kind == "real" else ()):
            moved = moved_number(kind, value, bound, sign * SPAN_STEP)
            if moved is None:
                continue
            neighbour = row.draw(index, numbers[:place] + [(kind, moved, bound)] +
                                 numbers[place + 1:])[0]
            for i, (here, there) in enumerate(zip(point, neighbour)):
                # A number that decides between two cases (an end, a sign) may flip: not a step.
                if isinstance(here, float) and abs(there - here) <= 1e-6 * abs(here):
                    low[i], high[i] = min(low[i], there), max(high[i], there)
    return low, high


def polish(row, point, best, low, high, budget):
    """A coordinate search in each real argument alone, by units in the last place."""
    point = list(point)
    for ulps in ULP_STEPS:
        improved = True
        while improved and budget[0] > 0:
            improved = False
            for i, here in enumerate(point):
                if not isinstance(here, float) or not math.isfinite(here):
                    continue
                for sign in (1, -1):
                    moved = here + sign * ulps * math.ulp(here)
                    if not low[i] <= moved <= high[i] or moved == here or budget[0] <= 0:
                        continue
                    budget[0] -= 1
                    error = row.error(tuple(point[:i] + [moved] + point[i + 1:]))
                    if error is not None and error > best:
                        best, point[i], improved = error, moved, True
                        break
    return best, tuple(point)


def search(place, index, numbers, error):
    """The worst error that a local search finds from one point, measured again at twice the
    digits, and where."""
    row = Row(*place)
    mpmath.mp.dps = row.function.digits
    budget = [EVALUATIONS]
    best, point, numbers = climb_numbers(row, index, numbers, error, budget)
    best, point = polish(row, point, best, *spans_of(row, index, numbers, point), budget)
    final = row.rechecked(point)
    mpmath.mp.dps = 40
    return (final if final is not None else best), point


def at_a_zero(place, point):
    """Whether the point lies next to a zero of the function, against whose value the error is
    measured; the error is then not bounded by any figure."""
    row = Row(*place)
    mpmath.mp.dps = row.function.digits
    try:
        scale = row.function.expected(point)[1]
        for i, x in enumerate(point):
            if isinstance(x, float) and math.isfinite(x):
                sides = []
                for step in (ZERO_STEP, -ZERO_STEP):
                    moved = list(point)
                    moved[i] = x * (1 + step) if x else step
                    sides.append(abs(row.function.expected(tuple(moved))[0]))
                if scale < ZERO_SHARE * min(sides):
                    return True
    except Exception:  # pylint: disable=broad-except  # a neighbour without a true value
        return False
    finally:
        mpmath.mp.dps = 40
    return False


def mark_zeros(pool, places, results):
    """Says of each row whether its worst point lies next to a zero of the function."""
    rows = [(place, row) for name, functions in results.items()
            for heading, rows in functions.items() for row in rows
            if "zero" not in row and (place := places.get((name, heading, row["label"])))]
    pending = [pool.apply_async(at_a_zero, (place, tuple(row["at"])))
               if row["worst"] else None for place, row in rows]
    for (_, row), result in zip(rows, pending):
        row["zero"] = bool(result and result.get())


def places_of(subjects, seed="0", factor=1):
    """(subject, function, row) → the place by which a process finds that row."""
    return {(name, heading_of(function), label): (name, f, r, seed, factor)
            for name, subject in subjects.items()
            for f, function in enumerate(subject.FUNCTIONS)
            for r, (label, _) in enumerate(rows_of(function))}


def bound_of(worst):
    """Twice the worst error found, rounded up to two significant digits."""
    if not worst > 0:
        return decimal.Decimal(0)
    scaled = decimal.Decimal(MARGIN) * decimal.Decimal(worst)
    unit = decimal.Decimal(1).scaleb(scaled.adjusted() - 1)
    return (scaled / unit).to_integral_value(decimal.ROUND_CEILING) * unit


def markdown_row(*cells):
    return "| " + " | ".join(str(cell).replace("|", "\\|") for cell in cells) + " |"


def heading_of(function):
    return f"{function.formula}: `QvmFunc{function.export}`"


ZERO_NOTE = ("A row without a bound found its worst error next to a zero of the function, where the\n"
             "relative error grows without limit.")


def table(function, rows):
    lines = [f"### {heading_of(function)}", "",
             markdown_row("Range", "Points", f"Bound ({function.measure})", "Worst found", "At",
                          "NaN"),
             "|---|--:|--:|--:|---|--:|"]
    for row in rows:
        worst = row["worst"]
        bound = ("none: at a zero" if row.get("zero") else
                 f"{bound_of(worst):.1e}" if worst is not None else "")
        lines.append(markdown_row(row["label"], row["count"], bound,
                                  f"{worst:.2e}" if worst is not None else "",
                                  ", ".join(map(repr, row["at"])), row["nans"] or ""))
    notes = [function.note] if function.note else []
    if any(row.get("zero") for row in rows):
        notes.append(ZERO_NOTE)
    return "\n".join(lines + ["", "\n".join(notes)] if notes else lines) + "\n"


def measure(subjects, arguments):
    """{function heading: [row result, ...]} for each subject's functions, in order."""
    start = time.monotonic()
    results = {}
    with multiprocessing.Pool(arguments.processes) as pool:
        plan = []
        for name, subject in subjects.items():
            for f, function in enumerate(subject.FUNCTIONS):
                if arguments.only not in heading_of(function):
                    continue
                for r, (label, _) in enumerate(rows_of(function)):
                    place = (name, f, r, arguments.seed, arguments.points_factor)
                    count = Row(*place).count
                    blocks = [pool.apply_async(measure_block, (place, i, min(i + BLOCK, count)))
                              for i in range(0, count, BLOCK)]
                    plan.append((name, function, label, place, blocks))
        searches = []
        for name, function, label, place, blocks in plan:
            blocks = [block.get() for block in blocks]
            found = sorted((entry for block in blocks for entry in block[0]),
                           key=lambda entry: entry[0], reverse=True)
            starts = [entry for entry in found if entry[0] > 0 and entry[3] is not None][:STARTS]
            searched = [pool.apply_async(search, (place, index, numbers, error))
                        for error, index, _, numbers in starts]
            searches.append((name, function, label, blocks, found, searched))
        last = {name: i for i, (name, *_) in enumerate(searches)}
        everything = {}  # every point found, for each function
        for i, (name, function, label, blocks, found, searched) in enumerate(searches):
            candidates = [(error, point) for error, _, point, _ in found] + [
                result.get() for result in searched]
            everything.setdefault(heading_of(function), []).extend(candidates)
            worst, at = max(candidates, key=lambda pair: pair[0], default=(None, ()))
            results.setdefault(name, {}).setdefault(heading_of(function), []).append({
                "label": label, "count": sum(block[2] for block in blocks),
                "nans": sum(block[1] for block in blocks), "worst": worst, "at": list(at)})
            if last[name] == i:
                for function in subjects[name].FUNCTIONS:
                    heading = heading_of(function)
                    if heading in results[name]:
                        take_inner_worst(function, results[name][heading], everything[heading])
                print(f"{subjects[name].TITLE}: {time.monotonic() - start:.0f} s", file=sys.stderr)
        mark_zeros(pool, places_of(subjects, arguments.seed, arguments.points_factor), results)
    print(f"sweep took {time.monotonic() - start:.0f} s with {arguments.processes} processes",
          file=sys.stderr)
    return results


def take_inner_worst(function, rows, found):
    """A range row takes the worst of the points found by any other row of the function that lie
    inside it, as those of a switch do inside the range around it."""
    for (_, span), row in zip(rows_of(function), rows):
        for worst, at in found:
            if span and span.contains(tuple(at)) and (row["worst"] is None or
                                                       worst > row["worst"]):
                row["worst"], row["at"] = worst, at


def merged(runs):
    """Each row's worst over several runs, with their points and NaN added."""
    results = {}
    for run in runs:
        for name, functions in run.items():
            for heading, rows in functions.items():
                into = results.setdefault(name, {}).setdefault(heading, [])
                for i, row in enumerate(rows):
                    if i == len(into):
                        into.append(dict(row))
                        continue
                    kept = into[i]
                    if row["label"] == "chosen points":  # the same points in every run
                        kept["count"], kept["nans"] = row["count"], row["nans"]
                    else:
                        kept["count"] += row["count"]
                        kept["nans"] += row["nans"]
                    if row["worst"] is not None and (kept["worst"] is None or
                                                     row["worst"] > kept["worst"]):
                        kept["worst"], kept["at"] = row["worst"], row["at"]
                        kept.pop("zero", None)
                        if "zero" in row:
                            kept["zero"] = row["zero"]
    return results


def sections_of(subjects, results):
    return {subject.TITLE: "\n".join(
        [f"## {subject.TITLE}\n"] + [table(function, results[name][heading_of(function)])
                                      for function in subject.FUNCTIONS
                                      if heading_of(function) in results[name]])
            for name, subject in subjects.items() if name in results}


def page_sections(text):
    """{title: text} of the page's sections."""
    sections, title = {}, None
    for line in text.splitlines(keepends=True):
        if line.startswith("## "):
            title = line[3:].strip()
        if title:
            sections[title] = sections.get(title, "") + line
    return sections


def write_page(sections, runs):
    """Rewrites the page with these sections; the others stay as they are."""
    provenance = (f"Measured by {runs[0]}." if len(runs) == 1 else
                  "Each row takes the worst of these sweeps: " + "; ".join(runs) + ".")
    old = page_sections(PAGE.read_text("utf-8")) if PAGE.exists() else {}
    titles = [subject.TITLE for subject in load_subjects().values()]
    body = [sections[title] if title in sections else old[title].rstrip("\n") + "\n"
            for title in titles if title in sections or title in old]
    introduction = INTRODUCTION.format(provenance=textwrap.fill(provenance, 100))
    PAGE.write_text("\n".join([introduction] + body), "utf-8")


def bounds_on_page():
    """{(heading, label): bound} from the page's tables."""
    bounds, heading, column = {}, None, None
    for line in PAGE.read_text("utf-8").splitlines():
        if line.startswith("### "):
            heading, column = line[4:], None
        elif line.startswith("| Range |"):
            cells = [cell.strip() for cell in line.strip("|").split(" | ")]
            column = 2 if cells[2].startswith("Bound") else None
        elif line.startswith("| ") and not line.startswith("|---") and column:
            cells = [cell.strip().replace("\\|", "|")
                     for cell in line.strip().strip("|").split(" | ")]
            bound = cells[column]
            bounds[(heading, cells[0])] = (math.inf if bound.startswith("none") else
                                           float(bound) if bound else None)
    return bounds


def check(results):
    """Lists the rows whose worst error found is above the page's bound; True if there are none."""
    bounds = bounds_on_page()
    exceeded, checked, unbounded = [], 0, 0
    for functions in results.values():
        for heading, rows in functions.items():
            for row in rows:
                bound = bounds.get((heading, row["label"]))
                if bound is None or bound == math.inf:
                    unbounded += 1
                    continue
                checked += 1
                if row["worst"] is not None and row["worst"] > bound:
                    exceeded.append(f"{heading}, {row['label']}: bound {bound:.1e}, found "
                                    f"{row['worst']:.3e} at {', '.join(map(repr, row['at']))}" +
                                    (", next to a zero" if row.get("zero") else ""))
    print("\n".join(exceeded + [f"{checked} rows checked, {len(exceeded)} above their bound; "
                                 f"{unbounded} without a bound on the page"]))
    return not exceeded


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", maxsplit=1)[0])
    parser.add_argument("--processes", type=int, default=8)
    parser.add_argument("--seed", default="0")
    parser.add_argument("--points-factor", type=int, default=1)
    parser.add_argument("--only", default="", help="measures only the functions whose heading on "
                        "the page holds this text")
    parser.add_argument("--save", help="writes the results to this file")
    parser.add_argument("--from", dest="saved", action="append", default=[],
                        help="takes the results from this file instead of measuring (repeatable)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--write", action="store_true")
    mode.add_argument("--check", action="store_true")
    parser.add_argument("subjects", nargs="*")
    arguments = parser.parse_args()
    subjects = load_subjects(arguments.subjects)
    if arguments.saved:
        saved = [json.loads(pathlib.Path(path).read_text("utf-8")) for path in arguments.saved]
        results = merged([run["results"] for run in saved])
        results = {name: results[name] for name in subjects if name in results}
        with multiprocessing.Pool(arguments.processes) as pool:
            mark_zeros(pool, places_of(subjects), results)
        runs = [run["run"] for run in saved]
        arguments.write = not arguments.check
    else:
        start = time.monotonic()
        results = measure(subjects, arguments)
        only = f" --only '{arguments.only}'" if arguments.only else ""
        runs = [f"`tools/accuracy/sweep.py --seed {arguments.seed} --points-factor "
                f"{arguments.points_factor}{only}`, {(time.monotonic() - start) / 60:.0f} min with "
                f"{arguments.processes} processes"]
    if arguments.save:
        pathlib.Path(arguments.save).write_text(json.dumps({"run": runs[0], "results": results}),
                                                "utf-8")
    if arguments.check:
        sys.exit(0 if check(results) else 1)
    sections = sections_of(subjects, results)
    if arguments.subjects and not arguments.write:
        print("\n".join(sections.values()))
    else:
        write_page(sections, runs)


if __name__ == "__main__":
    main()
