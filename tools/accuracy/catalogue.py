"""Describes the special functions for the two scripts beside it.

Each file in subjects/ holds a TITLE and a list FUNCTIONS: for each function, how to call it, its
true value, the few points that the tests check and the ranges that the sweep covers.
"""

import ctypes
import dataclasses
import functools
import importlib
import math
import pathlib
import typing

import mpmath

ROOT = pathlib.Path(__file__).resolve().parents[2]
mpmath.mp.dps = 40


# The share of a range's points that go to its edges, and how close to an end they come: a
# fraction between these two of the range's width (of its logarithm's, for a logarithmic one).
EDGE_SHARE = 0.25
EDGE_BAND = 1e-9, 1e-2


class Sampler:
    """Draws one argument; `edge` draws it close to one end of its range."""

    def __init__(self, low, high, inner, outer):
        self.low, self.high, self.inner, self.outer = low, high, inner, outer

    def __call__(self, random):
        return self.outer(random.uniform(self.inner(self.low), self.inner(self.high)))

    def edge(self, random):
        low, high = self.inner(self.low), self.inner(self.high)
        offset = (high - low) * math.exp(random.uniform(*map(math.log, EDGE_BAND)))
        return self.outer(low + offset if random.random() < 0.5 else high - offset)

    def contains(self, x):
        return min(self.low, self.high) <= x <= max(self.low, self.high)


def uniform(low, high):
    return Sampler(low, high, float, float)


def logarithmic(low, high):
    """Uniform in the logarithm; both ends have the same sign."""
    return Sampler(low, high, lambda x: math.log(abs(x)), lambda y: math.copysign(math.exp(y), low))


class integers(Sampler):
    def __init__(self, low, high):
        super().__init__(low, high, int, int)

    def __call__(self, random):
        return random.randint(self.low, self.high)

    def edge(self, random):
        near = random.randint(0, min(2, self.high - self.low))
        return self.low + near if random.random() < 0.5 else self.high - near

    def contains(self, x):
        return isinstance(x, int) and self.low <= x <= self.high


class one_of:
    def __init__(self, *values):
        self.values = values

    def __call__(self, random):
        return random.choice(self.values)

    def contains(self, x):
        return x in self.values


def near(boundary, band=1e-3, sides=(-1, 1)):
    """Within a relative distance `band` of a switch between methods, on either side (or on those
    given): the distance is uniform in its logarithm from 1e-16 on, so that the doubles next to it
    come up too."""
    def draw(random):
        distance = math.exp(random.uniform(math.log(1e-16), math.log(band)))
        return boundary * (1 + random.choice(sides) * distance)
    return draw


def across(first, boundary, band=1e-3):
    """A first argument, and a second one near the switch boundary(first)."""
    def draw(random):
        value = first(random)
        return value, near(boundary(value), band)(random)
    return draw


def around(*breakpoints):
    """Each breakpoint with the doubles just below and just above it."""
    return [x for b in breakpoints
            for x in (math.nextafter(b, -math.inf), b, math.nextafter(b, math.inf))]


MINIMUM_SAMPLES = 2000
SEAM_SAMPLES = 10**4


class Range:
    """A row of the accuracy page: one sampler for each argument, or one for the whole tuple.

    A quarter of the points have one or more arguments close to an end of their range."""

    def __init__(self, label, *samplers, samples=MINIMUM_SAMPLES):
        self.label, self.samplers = label, samplers
        self.samples = max(samples, MINIMUM_SAMPLES)

    def draw(self, random, at_edge=False):
        edged = [s for s in self.samplers if hasattr(s, "edge")] if at_edge else []
        chosen = {id(s) for s in edged if random.random() < 0.5} or (
            {id(random.choice(edged))} if edged else set())
        values = tuple(s.edge(random) if id(s) in chosen else s(random) for s in self.samplers)
        return values[0] if isinstance(values[0], tuple) else values

    def edges(self, count):
        """How many of count points go close to an end: the last ones."""
        return round(count * EDGE_SHARE) if any(hasattr(s, "edge") for s in self.samplers) else 0

    def draw_point(self, random, index, count):
        """The point of that index among count."""
        return self.draw(random, at_edge=index >= count - self.edges(count))

    def contains(self, point):
        """Whether the point lies in the range, or None where the samplers cannot tell."""
        if not all(hasattr(s, "contains") for s in self.samplers):
            return None
        if len(self.samplers) == 1 and len(point) > 1:  # one sampler for the whole tuple
            return self.samplers[0].contains(point)
        return len(point) == len(self.samplers) and all(
            s.contains(x) for s, x in zip(self.samplers, point))


class Seam(Range):
    """Points in a narrow band around a switch between methods: a row of its own."""

    def __init__(self, label, *samplers, samples=SEAM_SAMPLES):
        super().__init__(f"at the switch {label}", *samplers, samples=samples)

    def edges(self, count):
        return 0


@dataclasses.dataclass
class Function:
    name: str  # the test table is k<name>
    formula: str  # as the accuracy page shows it
    export: int
    truth: typing.Callable  # takes mpmath numbers
    points: list = ()  # for the test table and the sweep: numbers, or tuples of them
    ranges: list = ()  # for the sweep
    seams: list = ()  # for the sweep: a band around each switch between methods
    # call(export, *arguments) gives our value; by default the export takes and returns doubles.
    call: typing.Callable = None
    # Errors are relative to the larger of |truth| and floor(*arguments), which `measure` names.
    floor: typing.Callable = None
    measure: str = "relative"
    note: str = ""  # where the function gives NaN or loses accuracy
    digits: int = 40  # of the true values; the worst points are checked again with twice as many
    absolute: bool = False  # errors not relative to anything, whatever the size of the value

    def point_tuples(self):
        return [p if isinstance(p, tuple) else (p,) for p in self.points]

    def expected(self, arguments):
        """The true value, and the magnitude that an error is measured against."""
        exact = [mpmath.mpf(a) for a in arguments]
        value = mpmath.re(self.truth(*exact))
        if self.absolute:
            return value, 1
        return value, max(abs(value), self.floor(*exact) if self.floor else 0, 2.0**-1022)

    def computed(self, arguments):
        export = getattr(library(), f"QvmFunc{self.export}")
        return (self.call or value_of)(export, *map(float, arguments))


OUT = object()


def by_pointer(x):
    return ctypes.byref(ctypes.c_double(x))


def value_of(export, *arguments):
    """Calls an export that returns a double. A float goes as a double, an int as an int32_t."""
    export.restype = ctypes.c_double
    return export(*(ctypes.c_double(a) if isinstance(a, float) else a for a in arguments))


def outputs_of(export, *arguments):
    """Calls an export with a pointer in place of each OUT, and lists what it wrote there."""
    outputs = {i: ctypes.c_double(math.nan) for i, a in enumerate(arguments) if a is OUT}
    export.restype = None
    export(*(ctypes.byref(outputs[i]) if a is OUT else
             ctypes.c_double(a) if isinstance(a, float) else a for i, a in enumerate(arguments)))
    return [output.value for output in outputs.values()]


@functools.cache
def library():
    return ctypes.CDLL(str(ROOT / "build/release/libquolsar.so"))


def load_subjects(names=()):
    """The named subjects, or all of them, by name."""
    folder = pathlib.Path(__file__).parent / "subjects"
    names = names or sorted(path.stem for path in folder.glob("*.py"))
    return {name: importlib.import_module(f"subjects.{name}") for name in names}
