// Test data and array comparisons.
#include "support/arrays.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>

// Supplies repeatable test data and the comparisons behind Near and Identical. Both reduce to
// Compare, which takes the error of each pair from a callable and reports the worst one; they
// differ in that callable and in the tolerance. Failing elements are printed through this
// function, with 17 digits so that distinct doubles look distinct.
void PrintTo(const QvmComplex& z, std::ostream* stream) {
  *stream << std::setprecision(17) << '(' << z.re << ", " << z.im << ')';
}

namespace quolsar {
namespace {

// The sign test is needed because 0 == -0 holds.
bool SameBits(double a, double b) {
  return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}
bool SameBits(Complex a, Complex b) { return SameBits(a.re, b.re) && SameBits(a.im, b.im); }

double Size(double x) { return std::abs(x); }
double Size(Complex z) { return std::hypot(z.re, z.im); }

// `errorOf` measures one pair; the worst pair is reported.
template <class T, class Measure>
testing::AssertionResult Compare(const std::vector<T>& actual, const std::vector<T>& expected,
                                 double tolerance, Measure errorOf) {
  if (actual.size() != expected.size()) {
    return testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
  }
  double worst = 0;
  size_t at = 0;
  // A NaN error, as from NaN against 1, becomes the worst and ends the search, so that no later
  // number can replace it.
  for (size_t i = 0; i < actual.size() && !std::isnan(worst); ++i) {
    // Matching elements skip the measure, since infinity minus infinity would be NaN.
    const double error = SameBits(actual[i], expected[i]) ? 0 : errorOf(actual[i], expected[i]);
    // Written as a skip because every comparison with NaN is false: a NaN error falls through and
    // is recorded, and then fails the tolerance test too.
    if (error <= worst) continue;
    worst = error;
    at = i;
  }
  if (worst <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "element " << at << " of " << actual.size() << " is "
         << testing::PrintToString(actual[at]) << ", expected "
         << testing::PrintToString(expected[at]) << ": error " << worst << " > " << tolerance;
}

template <class T>
testing::AssertionResult CompareNear(const std::vector<T>& actual, const std::vector<T>& expected,
                                     double tolerance) {
  double scale = 0;
  for (const T& value : expected) {
    // An infinite scale would turn every finite error into 0.
    if (std::isfinite(Size(value))) scale = std::max(scale, Size(value));
  }
  if (scale == 0) scale = 1;
  return Compare(actual, expected, tolerance, [=](T a, T b) { return Size(a - b) / scale; });
}

template <class T>
testing::AssertionResult CompareBits(const std::vector<T>& actual, const std::vector<T>& expected) {
  // The floor keeps a mismatch above the zero tolerance even when the difference is 0, as for 0
  // against -0.
  return Compare(actual, expected, 0,
                 [](T a, T b) { return std::max(Size(a - b), kSmallestNormal); });
}

}  // namespace

Reals RandomReals(int32_t n, uint32_t seed) {
  std::mt19937_64 generator(seed);
  Reals values(n);
  // The shift leaves 53 bits, which a double holds exactly. Scaling gives [0, 2) and the
  // subtraction [-1, 1): 0 becomes -1 and 2^52 becomes 0.
  for (double& value : values) value = static_cast<double>(generator() >> 11) * 0x1p-52 - 1;
  return values;
}

Complexes RandomComplexes(int32_t n, uint32_t seed) {
  const Reals parts = RandomReals(2 * n, seed);
  Complexes values(n);
  for (size_t i = 0; i < values.size(); ++i) values[i] = {parts[2 * i], parts[2 * i + 1]};
  return values;
}

// The Box-Muller transform.
Reals RandomNormals(int32_t n, uint32_t seed) {
  Reals values;
  for (const Complex u : RandomComplexes(n, seed)) {
    // As u.re stays below 1, the logarithm's argument lies in (0, 1] and never reaches 0. The
    // angle kPi * u.im spans one full turn.
    values.push_back(std::sqrt(-2 * std::log((1 - u.re) / 2)) * std::cos(kPi * u.im));
  }
  return values;
}

Complexes Interleave(const Reals& re, const Reals& im) {
  Complexes z(re.size());
  for (size_t i = 0; i < z.size(); ++i) z[i] = {re[i], im[i]};
  return z;
}

Reals Spread(const Reals& values, int stride) {
  // Three values at stride 2 take 5 elements. There must be at least one value, since size() - 1
  // is unsigned.
  Reals spread((values.size() - 1) * stride + 1, kUntouched);
  for (size_t i = 0; i < values.size(); ++i) spread[i * stride] = values[i];
  return spread;
}

testing::AssertionResult Near(const Reals& actual, const Reals& expected, double tolerance) {
  return CompareNear(actual, expected, tolerance);
}

testing::AssertionResult Near(const Complexes& actual, const Complexes& expected,
                              double tolerance) {
  return CompareNear(actual, expected, tolerance);
}

testing::AssertionResult Near(double actual, double expected, double tolerance) {
  // With a single element the scale is its own magnitude, so the tolerance is relative unless
  // `expected` is 0.
  return CompareNear(Reals{actual}, Reals{expected}, tolerance);
}

testing::AssertionResult Identical(const Reals& actual, const Reals& expected) {
  return CompareBits(actual, expected);
}

testing::AssertionResult Identical(const Complexes& actual, const Complexes& expected) {
  return CompareBits(actual, expected);
}

}  // namespace quolsar
