// The chirp-Z transform and its inverse.
#include "fft/chirp_z.h"

#include <quolsar/quolsar.h>

#include "support/definitions.h"

namespace quolsar {
namespace {

using namespace definitions;

constexpr Complex kOne{1, 0};

// The step of a spiral that goes round once in `points` steps.
Complex Step(double points, double ratio = 1) { return FromPolar(ratio, -kTwoPi / points); }

// By Horner's rule.
template <class T>
Complexes OnSpiral(const std::vector<T>& x, Complex a, Complex w, int m) {
  Complexes out(m);
  // Point k of the spiral is w^k / a, and output k is the sum of x[j] times that point to the
  // power j. Exact is the wider type, so the reference adds hardly any rounding of its own.
  Exact point = 1.0L / Widen(a);
  for (int k = 0; k < m; ++k, point *= Widen(w)) {
    Exact sum = 0;
    for (int j = Count(x) - 1; j >= 0; --j) sum = sum * point + Widen(x[j]);
    out[k] = Narrow<Complex>(sum);
  }
  return out;
}

// The reference where the points are the n-th roots of unity and n is large: OnSpiral would take n
// * m steps, 2.5e9 for 50,000 points.
Complexes Fft(const Complexes& x) {
  Complexes spectrum(x.size());
  EXPECT_EQ(QvmFunc263(x.data(), Count(x), 0, nullptr, 0, spectrum.data()), 0);
  return spectrum;
}

// For the forward transform n counts samples and m points, with m = 0 standing for n. For the
// inverse n counts the values given and m the samples wanted.
struct Spiral {
  int32_t n, m;
  Complex a, w;
};

template <class T>
void ExpectTransforms(auto transform, const Spiral& s, int32_t method) {
  const auto x = RandomValues<T>(s.n);
  // The transform still gets m = 0 as it is, but then writes n results, so the buffer and the
  // reference need that length: 16 for the case {16, 0}.
  auto out = Untouched<Complex>(s.m > 0 ? s.m : s.n);
  ASSERT_EQ(transform(x.data(), s.n, s.a, s.w, method, s.m, out.data()), 0);
  EXPECT_TRUE(Near(out, OnSpiral(x, s.a, s.w, Count(out)), 1e-11))
      << s.n << " to " << s.m << ", method " << method;
}

TEST(ChirpZ, BothMethodsMatchTheDefinition) {
  // In the last case the point for k = 2 is 2^2 / 4 in magnitude, which is 1. Its terms are of
  // ordinary size, although 4^-1099 and 2^2198 both leave the range of double.
  const Spiral spirals[] = {
      {1, 1, {2, 1}, {-3, 0.5}},
      {16, 0, kOne, Step(16)},
      {7, 40, FromPolar(1, 0.7), Step(300)},
      {100, 9, FromPolar(1.02, -2), Step(50, 1.001)},
      {6, 5, {0.9, 0}, {-1, 0}},
      {42, 43, kOne, Step(43, 0.99)},   // just within the reach of the chirp
      {100, 100, kOne, {0.99, 0}},      // far beyond it
      {30, 100, kOne, Step(64, 1.01)},  // beyond it through m alone
      {1100, 3, {2, 0}, Step(8)},       // a^-j underflows
      {1100, 3, {0, 4}, Step(7, 2)},    // and w^jk overflows with it
  };
  for (const Spiral& spiral : spirals) {
    for (const int32_t method : {QvmChirpZDirect, QvmChirpZBluestein}) {
      ExpectTransforms<double>(QvmFunc341, spiral, method);
      ExpectTransforms<Complex>(QvmFunc342, spiral, method);
    }
  }
}

// A rounding error in w grows with n².
TEST(ChirpZ, ExponentsMayPass32Bits) {
  // n² is 2.5e9, above the largest int32_t, 2147483647, so an exponent such as k² has to be formed
  // in a wider type.
  constexpr int32_t n = 50'000;
  const Complexes x = RandomComplexes(n);
  Complexes out(n);
  ASSERT_EQ(QvmFunc342(x.data(), n, kOne, Step(n), QvmChirpZBluestein, 0, out.data()), 0);
  EXPECT_TRUE(Near(out, Fft(x), 1e-16 * n * n));
}

TEST(ChirpZ, RefusesBadArgumentsInOrder) {
  // Most cases hold two faults, and the status tells which is tested first: n, then the method,
  // then a NaN in a, then a zero a, then w. The tiny w is refused with the same status as a zero
  // a; its square, 1e-400, underflows to 0.
  const Complex nan{0, kNan}, tiny{1e-200, 0};
  const struct {
    Spiral spiral;
    int32_t method, status;
  } cases[] = {{{0, 1, nan, kOne}, 2, -20003},
               {{1, 1, nan, kOne}, -1, -20061},
               {{1, 1, nan, {}}, 0, -20068},
               {{1, 1, {}, nan}, 0, -20141},
               {{1, 2, kOne, nan}, 0, -20068},
               {{1, 2, kOne, tiny}, 0, -20141},
               {{1 << 29, INT32_MAX, kOne, {2, 0}}, 1, -20001}};
  // One value serves as input and output of all calls. The last case claims 2^29 samples, so it
  // must be refused before any of them is read.
  Complex z{kUntouched};
  for (const auto& [s, method, status] : cases) {
    EXPECT_EQ(QvmFunc342(&z, s.n, s.a, s.w, method, s.m, &z), status);
    // The inverse takes no method, so it shares only the cases whose status does not depend on
    // one.
    if (method == 0 || s.n == 0) {
      EXPECT_EQ(QvmFunc351(&z, s.n, s.a, s.w, &z, s.m), status);
    }
  }
  // Two samples cannot be recovered from one value.
  EXPECT_EQ(QvmFunc351(&z, 1, kOne, kOne, &z, 2), -20008);
  EXPECT_EQ(z, Complex{kUntouched});
}

// Finite data whose transform leaves the range of double are refused as the inverse refuses them;
// data that hold a NaN or an infinity still pass it on.
TEST(ChirpZ, RefusesResultsBeyondTheRangeOfDoubleWithNothingWritten) {
  const Complex tiny{1e-150, 0};
  // With w = -1 the samples 1e308 give X[0] = 2e308, which overflows, but X[1] = 0: a single
  // result out of range refuses the whole call. With a = 1e-50 the largest term is 1e150, so the
  // fifth case succeeds.
  const struct {
    std::vector<double> x;
    Complex a, w;
    int32_t method, status;
  } cases[] = {{{1, 1, 1, 1}, tiny, tiny, QvmChirpZDirect, -20046},  // X[0] is about 1e450
               {{1, 1, 1, 1}, tiny, tiny, QvmChirpZBluestein, -20046},
               {{1e308, 1e308}, kOne, {-1, 0}, QvmChirpZDirect, -20046},
               {{1e308, 1e308}, kOne, {-1, 0}, QvmChirpZBluestein, -20046},
               {{1, 1, 1, 1}, {1e-50, 0}, {1e-50, 0}, QvmChirpZDirect, 0},
               {{kInfinity, 1}, kOne, {-1, 0}, QvmChirpZDirect, 0}};
  for (const auto& c : cases) {
    const int32_t n = Count(c.x);
    const Complexes complexX(c.x.begin(), c.x.end());
    auto real = Untouched<Complex>(n), complex = Untouched<Complex>(n);
    EXPECT_EQ(QvmFunc341(c.x.data(), n, c.a, c.w, c.method, n, real.data()), c.status);
    EXPECT_EQ(QvmFunc342(complexX.data(), n, c.a, c.w, c.method, n, complex.data()), c.status);
    if (c.status != 0) {
      EXPECT_EQ(real, Untouched<Complex>(n));
      EXPECT_EQ(complex, Untouched<Complex>(n));
    }
  }
}

// a^-4 = 1e400 overflows, but its term is finite: 0 in the first case, 1e100 in the second.
TEST(ChirpZ, PowersBeyondTheRangeOfDoubleDoNotMatterWhereTheirTermsAreFinite) {
  // As w is 1, all three points are 1e100. Forming a^-4 by itself would give infinity, and
  // infinity times a sample of 0 is NaN.
  const Complex a{1e-100, 0};
  const struct {
    std::vector<double> x;
    double expected;
  } cases[] = {{{1, 0, 0, 0, 0}, 1}, {{1, 0, 0, 0, 1e-300}, 1e100}};
  for (const auto& c : cases) {
    const Complexes complexX(c.x.begin(), c.x.end());
    for (const int32_t method : {QvmChirpZDirect, QvmChirpZBluestein}) {
      Complexes real(3), complex(3);
      ASSERT_EQ(QvmFunc341(c.x.data(), 5, a, kOne, method, 3, real.data()), 0) << method;
      ASSERT_EQ(QvmFunc342(complexX.data(), 5, a, kOne, method, 3, complex.data()), 0) << method;
      for (const Complexes& out : {real, complex}) {
        for (const Complex value : out) {
          EXPECT_NEAR(value.re, c.expected, 1e-12 * c.expected) << method;
          EXPECT_EQ(value.im, 0) << method;
        }
      }
    }
  }
}

// Σ |x[j] z_k^j| over the points z_k = w^k / a: the scale of the rounding in X[k].
std::vector<long double> TermSizes(const std::vector<double>& x, Complex a, Complex w, int m) {
  std::vector<long double> sizes(m);
  long double radius = 1 / std::abs(Widen(a));
  for (int k = 0; k < m; ++k, radius *= std::abs(Widen(w))) {
    for (int j = Count(x) - 1; j >= 0; --j) sizes[k] = sizes[k] * radius + std::abs(x[j]);
  }
  return sizes;
}

// Every term and result is finite, but a power underflows (the first three), a product of powers
// overflows (the next two), or Bluestein's convolution passes the top of the range (the rest).
TEST(ChirpZ, FiniteTermsGiveFiniteResultsWherePowersOrIntermediatesLeaveTheRange) {
  // A subnormal power is as harmful as a zero one: 1e-320 is only about 2000 steps of the smallest
  // double, so it keeps some three digits, and the product with 1e300 would miss the tolerance. In
  // the last case 1e4 e^699 is about e^708.2, just below the limit of e^709.78.
  const struct {
    std::vector<double> x;
    Complex a, w;
    int32_t m;
  } cases[] = {{{0, 0, 0, 0, 1e300}, {1e100, 0}, kOne, 3},  // 1e-100 from a^-4 = 1e-400
               {{0, 0, 0, 0, 1e300}, {1e80, 0}, kOne, 1},   // a^-4 subnormal
               {{0, 0, 1e300}, kOne, {1e-160, 0}, 3},       // w^2 subnormal
               {{0, 1e-200}, {1e-100, 0}, {1e100, 0}, 4},   // a^-1 w^3 = 1e400
               {{1e-62, 1e-62},
                {1.5894346102145465e-62, -2.8459489111477804e-62},
                {8.23938816435999e+21, 0},
                15},
               {{1.5e308}, kOne, kOne, 1},
               {{1e308, 0}, kOne, kOne, 2},
               {std::vector<double>(5, 1e307), kOne, Step(5), 5},
               {{0, 0, 0, 0, 0, 0, 1e4}, {2.5391763142150054e-51, 0}, kOne, 3}};  // a^-6 = e^699
  for (const auto& c : cases) {
    const int32_t n = Count(c.x);
    const Complexes complexX(c.x.begin(), c.x.end());
    const Complexes expected = OnSpiral(c.x, c.a, c.w, c.m);
    const std::vector<long double> sizes = TermSizes(c.x, c.a, c.w, c.m);
    for (const int32_t method : {QvmChirpZDirect, QvmChirpZBluestein}) {
      Complexes real(c.m), complex(c.m);
      ASSERT_EQ(QvmFunc341(c.x.data(), n, c.a, c.w, method, c.m, real.data()), 0) << c.x.back();
      ASSERT_EQ(QvmFunc342(complexX.data(), n, c.a, c.w, method, c.m, complex.data()), 0);
      for (const Complexes& out : {real, complex}) {
        for (int k = 0; k < c.m; ++k) {
          const double tolerance = static_cast<double>(1e-12L * sizes[k]);
          EXPECT_NEAR(out[k].re, expected[k].re, tolerance) << c.x.back() << " " << method;
          EXPECT_NEAR(out[k].im, expected[k].im, tolerance) << c.x.back() << " " << method;
        }
      }
    }
  }
}

TEST(InverseChirpZ, RecoversTheSamplesFromWellSpreadPoints) {
  const Spiral spirals[] = {{1, 1, {2, 1}, kOne},
                            {2, 2, {0, 1}, {-1, 0}},
                            {64, 64, kOne, Step(64)},
                            {15, 15, FromPolar(1.05, 1), Step(15, 1.01)},
                            {12, 5, FromPolar(0.9, -2), Step(5.3, 0.98)}};
  for (const Spiral& s : spirals) {
    // The samples are the unknowns here: m of them are evaluated at n >= m points, and the inverse
    // has to find them again.
    const Complexes x = RandomComplexes(s.m);
    Complexes values = OnSpiral(x, s.a, s.w, s.n), out(s.m);
    ASSERT_EQ(QvmFunc351(values.data(), s.n, s.a, s.w, out.data(), s.m), 0);
    EXPECT_TRUE(Near(out, x, 1e-12)) << s.m << " from " << s.n;

    // Without an output array the result replaces the first m values. This call comes second
    // because it destroys its input.
    ASSERT_EQ(QvmFunc351(values.data(), s.n, s.a, s.w, nullptr, s.m), 0);
    values.resize(s.m);
    EXPECT_TRUE(Identical(values, out));
  }
}

TEST(InverseChirpZ, UsesOnlyThePointsNearestTheUnitCircle) {
  const Complexes x = RandomComplexes(4);
  const Complex w = Step(4, 1.1);
  // Point k has the magnitude 1.1^(k - nearest). For nearest = 7 the four points used are 5 to 8,
  // with magnitudes from 1.1^-2 to 1.1; for -3 and 20 the circle lies beyond an end of the spiral,
  // and the window stops there.
  for (const auto& [nearest, start] : {std::pair{-3, 0}, {1, 0}, {7, 5}, {20, 8}}) {
    const Complex a{std::pow(1.1, nearest)};
    Complexes values = OnSpiral(x, a, w, 12), out(4);
    for (int k = 0; k < 12; ++k) {
      // A NaN in each value outside the window would spread to the result if that value were used.
      if (k < start || k >= start + 4) values[k] = {kNan, kNan};
    }
    ASSERT_EQ(QvmFunc351(values.data(), 12, a, w, out.data(), 4), 0);
    EXPECT_TRUE(Near(out, x, 1e-12)) << "nearest point " << nearest;
  }
}

// From 4421 points on, the partial products of the first weight pass the largest double.
TEST(InverseChirpZ, SlowLongInverseDftDoesNotOverflow) {
  constexpr int32_t n = 4500;
  const Complexes x = RandomComplexes(n);
  Complexes values = Fft(x);
  // A count of 0 asks for as many samples as there are values. The differences 1 - w^j for j = 1
  // to n - 1 multiply to just n, so the overflow arises only on the way.
  ASSERT_EQ(QvmFunc351(values.data(), n, kOne, Step(n), nullptr, 0), 0);
  EXPECT_TRUE(Near(values, x, kEpsilon * n * n));
}

TEST(InverseChirpZ, ReportsCoincidingPointsAndOverflowWithNothingWritten) {
  // With w = -i point 4 falls on point 0. Step(4) is the same w but for rounding, so the points
  // need not be exactly equal to count as coinciding. In the last case sample 7 carries the factor
  // a^7 = 1e700.
  const struct {
    int32_t m;
    Complex a, w;
    int32_t status;
  } cases[] = {{8, kOne, kOne, -20049},
               {8, kOne, {0, -1}, -20049},
               {8, kOne, Step(4), -20049},
               {400, kOne, Step(400, 0.99), -20046},
               {8, {1e100, 0}, Step(8), -20046}};
  for (const auto& c : cases) {
    Complexes values = RandomComplexes(c.m);
    EXPECT_EQ(QvmFunc351(values.data(), c.m, c.a, c.w, nullptr, 0), c.status);
    // This relies on RandomComplexes giving the same values again for the same count.
    EXPECT_TRUE(Identical(values, RandomComplexes(c.m)));
  }

  // NaN data is passed on with success and not mistaken for an overflow.
  Complexes values(8, {kNan, 0});
  EXPECT_EQ(QvmFunc351(values.data(), 8, kOne, Step(8), nullptr, 0), 0);
}

TEST(PolynomialFromRoots, LeavesTheRootsInLejaOrder) {
  Complexes roots = {{1}, {2}, {3}, {-1}}, coefficients(4);
  ASSERT_EQ(ExpandPolynomialFromRoots(4, roots.data(), coefficients.data()), 0);
  // The root of largest magnitude comes first, then the one with the greatest product of distances
  // to those already taken: -1 is 4 away from 3, then 1 scores 2 * 2 = 4 against 1 * 3 = 3 for 2.
  EXPECT_EQ(roots, (Complexes{{3}, {-1}, {1}, {2}}));
  // Ascending powers of x^4 - 5x^3 + 5x^2 + 5x - 6, without the leading 1.
  EXPECT_EQ(coefficients, (Complexes{{-6}, {5}, {5}, {-5}}));
}

}  // namespace
}  // namespace quolsar
