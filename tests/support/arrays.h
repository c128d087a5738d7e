// Test data, and comparisons of arrays that say where and by how much they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <ostream>
#include <vector>

#include "foundation/complex.h"
#include "foundation/constants.h"

void PrintTo(const QvmComplex& z, std::ostream* stream);

namespace quolsar {

using Reals = std::vector<double>;
using Complexes = std::vector<Complex>;

// Fills outputs before a call, to show what the call has left alone.
inline constexpr double kUntouched = -777.25;

inline constexpr long double kExactPi = std::numbers::pi_v<long double>;

template <class T>
int32_t Count(const std::vector<T>& values) {
  return static_cast<int32_t>(values.size());
}

// Uniform in [-1, 1), the same on every platform for a given seed.
Reals RandomReals(int32_t n, uint32_t seed = 1);
Complexes RandomComplexes(int32_t n, uint32_t seed = 1);
// Normal, with mean 0 and standard deviation 1.
Reals RandomNormals(int32_t n, uint32_t seed = 1);

template <class T>
std::vector<T> RandomValues(int32_t n, uint32_t seed = 1) {
  if constexpr (std::is_same_v<T, Complex>) {
    return RandomComplexes(n, seed);
  } else {
    return RandomReals(n, seed);
  }
}

// formula(k) for k = 0 .. n-1, with k in long double.
template <class Formula>
Reals Tabulate(int32_t n, Formula formula) {
  Reals w(n);
  for (int32_t k = 0; k < n; ++k) w[k] = formula(static_cast<long double>(k));
  return w;
}

Complexes Interleave(const Reals& re, const Reals& im);

// Value i goes to index i * stride, with kUntouched between; the last value ends the array.
Reals Spread(const Reals& values, int stride);

// The export for T, of a pair that take the same arguments.
template <class T, class RealExport, class ComplexExport>
auto ExportFor(RealExport real, ComplexExport complex) {
  if constexpr (std::is_same_v<T, double>) {
    return real;
  } else {
    return complex;
  }
}

// Every error is at most `tolerance` times the largest finite expected magnitude (or `tolerance`
// itself if that is 0). An expected NaN or infinity must be met by the same.
//   EXPECT_TRUE(Near(actual, {1, 2, 3}, 1e-15));
testing::AssertionResult Near(const Reals& actual, const Reals& expected, double tolerance);
testing::AssertionResult Near(const Complexes& actual, const Complexes& expected, double tolerance);
testing::AssertionResult Near(double actual, double expected, double tolerance);

// The same bits, signs of zero included; any NaN matches any other.
testing::AssertionResult Identical(const Reals& actual, const Reals& expected);
testing::AssertionResult Identical(const Complexes& actual, const Complexes& expected);

}  // namespace quolsar
