#!/usr/bin/python3
"""Writes src/fft/kernels/prime_modules.h: Winograd's DFTs of the prime lengths from 7 to 43.

Rader's permutation makes a DFT of prime length p a cyclic convolution of length p - 1. That is
split by the Chinese remainder theorem into products of short polynomials, which are done by the
Karatsuba and Toom-Cook rules. The result has three layers: additions, one multiplication for each
"row" (an integer combination of the inputs), and the same additions transposed.

S. Winograd, "On computing the discrete Fourier transform", Math. Comp. 32 (1978), 175-199.
"""
import itertools
import pathlib
import textwrap

import mpmath
import numpy as np

PRIMES = (7, 11, 13, 17, 19, 29, 31, 37, 41, 43)
DECIMALS = 15
TARGET = pathlib.Path(__file__).resolve().parent.parent / "src/fft/kernels/prime_modules.h"

mpmath.mp.dps = 60


class Node:
    """A value of the first layer: an input, or a sum or difference of two nodes."""

    def __init__(self, row, terms=()):
        self.row = row  # its coefficients over the inputs, in Rader order
        self.terms = terms  # (sign, node) pairs
        self.users = []  # (sign, node) pairs
        for sign, term in terms:
            term.users.append((sign, self))

    def __add__(self, other):
        return Node(self.row + other.row, ((1, self), (1, other)))

    def __sub__(self, other):
        return Node(self.row - other.row, ((1, self), (-1, other)))

    def is_symmetric(self):
        low, high = np.split(self.row, 2)
        return np.array_equal(low, high)


def prime_factors(n):
    """With repeats, in ascending order."""
    if n == 1:
        return []
    q = next(d for d in range(2, n + 1) if n % d == 0)
    return [q] + prime_factors(n // q)


def primitive_root(p):
    return next(g for g in range(2, p) if len({pow(g, a, p) for a in range(p)}) == p - 1)


def cyclotomic_remainders(block, axis):
    """Splits a polynomial mod z^n - 1, n a prime power, into its cyclotomic remainders."""
    if block.shape[axis] == 1:
        return [block]
    *leading, last = np.split(block, prime_factors(block.shape[axis])[0], axis)
    remainder = np.concatenate([part - last for part in leading], axis)
    return [remainder] + cyclotomic_remainders(sum(leading, last), axis)


def evaluate(block, axis):
    """The polynomials along an axis at 0, 1, infinity (linear) or 0, 1, -1, 2, infinity."""
    c = np.split(block, block.shape[axis], axis)
    if len(c) == 2:
        return np.concatenate([c[0], c[1], c[0] + c[1]], axis)
    plus, minus = c[2] + c[1], c[2] - c[1]
    at_one = c[0] + plus
    return np.concatenate([c[0], at_one, c[0] + minus, plus + plus + minus + at_one, c[2]], axis)


def rows_of(inputs):
    """The nodes that are multiplied. The last one is the sum of all inputs."""
    factors = prime_factors(len(inputs))
    lengths = [q ** factors.count(q) for q in sorted(set(factors))]
    tensor = np.empty(lengths, dtype=object)
    for a, node in enumerate(inputs):
        tensor[tuple(a % length for length in lengths)] = node

    blocks = [tensor]
    for axis in range(len(lengths)):
        blocks = [part for block in blocks for part in cyclotomic_remainders(block, axis)]

    rows = []
    for block in blocks:
        shape = [q for length in block.shape for q in prime_factors(length)]
        block = block.reshape(shape)
        # The axis of 3 costs the most additions, so it goes while the block is smallest.
        for axis in sorted(range(len(shape)), key=lambda axis: -shape[axis]):
            block = evaluate(block, axis)
        rows += block.flat
    return rows


def multipliers_of(rows, p, g):
    """Projects "the sum of m v[a] v[b] over the rows is w^(g^(a+b+1)) - 1" on each row."""

    def projection(node):
        def kernel(k):
            angle = 2 * mpmath.pi * k / p
            return mpmath.cos(angle) - 1 if node.is_symmetric() else -mpmath.sin(angle)

        square = np.convolve(node.row, node.row)
        return sum(int(weight) * kernel(pow(g, i + 1, p)) for i, weight in enumerate(square))

    gram = mpmath.matrix([[int(v.row @ u.row) ** 2 for u in rows] for v in rows])
    return list(mpmath.lu_solve(gram, mpmath.matrix([projection(v) for v in rows])))


def decimal(value):
    whole, fraction = divmod(abs(int(mpmath.nint(value * 10**DECIMALS))), 10**DECIMALS)
    return f"{'-' if value < 0 else ''}{whole}.{fraction:0{DECIMALS}}"


class Module:
    """The statements of one module. A row is carried through all three layers before the next is
    begun, which keeps few values alive."""

    def __init__(self, p):
        self.p = p
        self.g = primitive_root(p)
        self.statements = ["x0 = x(0)"]
        self.additions = 0
        self.numbers = {"a": itertools.count(), "b": itertools.count()}
        self.names = {}  # of the first layer
        self.transposed = {}  # (sign, name) in the last layer
        self.pending = {}  # the same for sums that still lack terms, with how many they have

        self.inputs = [Node(row) for row in np.eye(p - 1, dtype=int)]
        self.rows = rows_of(self.inputs)[::-1]
        self.multipliers = multipliers_of(self.rows, p, self.g)

        self.total = self.add("a", (1, "x0"), (1, self.name(self.rows[0])))
        for i, row in enumerate(self.rows):
            self.statements.append(f"t{i} = {self.name(row)} * m[{i}]")
            product = (1, f"t{i}")
            self.contribute(row, self.add("b", self.total, product) if i == 0 else product)

    def add(self, layer, *terms):
        """The sum of two (sign, name) terms, as another."""
        (sign, left), (other_sign, right) = sorted(terms, key=lambda term: -term[0])
        name = f"{layer}{next(self.numbers[layer])}"
        self.statements.append(f"{name} = {left} {'+' if sign == other_sign else '-'} {right}")
        self.additions += 1
        return sign, name

    def name(self, node):
        if node not in self.names:
            if node.terms:
                terms = [(sign, self.name(term)) for sign, term in node.terms]
                self.names[node] = self.add("a", *terms)[1]
            else:
                j = pow(self.g, self.inputs.index(node), self.p)
                self.statements.append(f"x{j} = x({j})")
                self.names[node] = f"x{j}"
        return self.names[node]

    def contribute(self, node, value):
        """Adds a term to a node's transpose and, if that was its last, passes the sum on."""
        count = 1
        if node in self.pending:
            earlier, count = self.pending[node]
            value, count = self.add("b", earlier, value), count + 1
        self.pending[node] = value, count
        if count < len(node.users) + (node in self.rows):
            return
        self.transposed[node] = value
        for sign, term in node.terms:
            if term.terms:
                self.contribute(term, (sign * value[0], value[1]))

    def outputs(self):
        """Rader position a stands for bin g^(a+1). The transposes of the sum and the difference
        that its input enters are the real and the imaginary part of that bin."""
        slots = {0: self.total}
        for a, node in enumerate(self.inputs):
            k = pow(self.g, a + 1, self.p)
            if 2 * k < self.p:
                for sign, user in node.users:
                    user_sign, name = self.transposed[user]
                    slots[k if user.is_symmetric() else self.p - k] = sign * user_sign, name
        return [f"y[{k}] = {'-' * (sign < 0)}{name}" for k, (sign, name) in sorted(slots.items())]

    def source(self):
        return "\n".join([
            f"// {len(self.rows)} multiplications, {self.additions} additions.",
            "template <class V, class Input>",
            f"QVM_INLINE void RealDft(Radix<{self.p}>, Input x, V* y) {{",
            f"  constexpr const double* m = kMultipliers{self.p};",
            wrap(self.statements, ",", "  const V ", "      ") + ";",
            wrap(self.outputs(), ";", "  ", "  ") + ";",
            "}",
        ])

    def pool(self):
        values = wrap(map(decimal, self.multipliers), ",", "    ", "    ")
        return f"inline constexpr double kMultipliers{self.p}[] = {{\n{values}}};"


def wrap(items, separator, first_indent, indent):
    text = f"{separator} ".join(item.replace(" ", "~") for item in items)
    lines = textwrap.fill(text, 98, initial_indent=first_indent, subsequent_indent=indent,
                          break_on_hyphens=False)
    return lines.replace("~", " ")


HEADING = f"""\
// Winograd's DFTs of the prime lengths from 7 to 43, in the form that small_modules.h describes.
// Generated by `tools/make_prime_modules.py`; do not edit.
//
// The values a are sums of inputs, t their products with the multipliers, and b sums of products.
// The multipliers are rounded to {DECIMALS} decimals. Measured, an entry of the DFT matrix is off by at
// most 2.5e-13 at the lengths 29 and 43, 7e-14 at 19, 31 and 37, and 1e-14 at the others.
#pragma once

#include "fft/kernels/radix.h"
#include "foundation/lanes.h"

namespace quolsar {{
// NOLINTBEGIN(readability-function-size)
// clang-format off"""

ENDING = """\
// clang-format on
// NOLINTEND(readability-function-size)
}  // namespace quolsar
"""

if __name__ == "__main__":
    modules = [Module(p) for p in PRIMES]
    parts = [text for module in modules for text in (module.pool(), module.source())]
    TARGET.write_text("\n\n".join([HEADING, *parts, ENDING]))
