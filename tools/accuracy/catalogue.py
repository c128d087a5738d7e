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


def uniform(low, high):
    return lambda random: random.uniform(low, high)


def logarithmic(low, high):
    """Uniform in the logarithm; both ends have the same sign."""
    ends = math.log(abs(low)), math.log(abs(high))
    return lambda random: math.copysign(math.exp(random.uniform(*ends)), low)


def integers(low, high):
    return lambda random: random.randint(low, high)


def one_of(*values):
    return lambda random: random.choice(values)


def around(*breakpoints):
    """Each breakpoint with the doubles just below and just above it."""
    return [x for b in breakpoints
            for x in (math.nextafter(b, -math.inf), b, math.nextafter(b, math.inf))]


class Range:
    """A row of the accuracy page: one sampler for each argument, or one for the whole tuple."""

    def __init__(self, label, *samplers, samples=2000):
        self.label, self.samplers, self.samples = label, samplers, samples

    def draw(self, random):
        values = tuple(sampler(random) for sampler in self.samplers)
        return values[0] if isinstance(values[0], tuple) else values


@dataclasses.dataclass
class Function:
    name: str  # the test table is k<name>
    formula: str  # as the accuracy page shows it
    export: int
    truth: typing.Callable  # takes mpmath numbers
    points: list = ()  # for the test table and the sweep: numbers, or tuples of them
    ranges: list = ()  # for the sweep
    # call(export, *arguments) gives our value; by default the export takes and returns doubles.
    call: typing.Callable = None
    # Errors are relative to the larger of |truth| and floor(*arguments), which `measure` names.
    floor: typing.Callable = None
    measure: str = "relative"
    note: str = ""  # where the function gives NaN or loses accuracy

    def point_tuples(self):
        return [p if isinstance(p, tuple) else (p,) for p in self.points]

    def expected(self, arguments):
        """The true value, and the magnitude that an error is measured against."""
        exact = [mpmath.mpf(a) for a in arguments]
        value = mpmath.re(self.truth(*exact))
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
