// The windows that have an export of their own, against their formulas.
#include <algorithm>
#include <cmath>

#include "filters/windows/computed_windows.h"
#include "window_weights.h"

namespace quolsar {
namespace {

// Even and odd lengths are both needed, since only an even one has a sample exactly in the middle.
constexpr int32_t kLengths[] = {2, 3, 4, 7, 64, 255};

Reals CosineSum(const Reals& a, int32_t n) {
  return Tabulate(n, [&](long double k) {
    long double sum = 0;
    // The angle is measured from the middle, so the terms carry no alternating signs and add up to
    // the sum of `a` at k = n / 2. For {0.5, 0.5} and n = 4 the weights are 0, 0.5, 1, 0.5.
    for (int j = 0; j < Count(a); ++j) sum += a[j] * std::cos(kExactPi * j * (2 * k / n - 1));
    return sum;
  });
}

// `shape` takes the distance from the middle, which is 1 at the edge.
template <class Shape>
Reals Periodic(int32_t n, Shape shape) {
  // For n = 4 the distances are 1, 0.5, 0 and 0.5: the window starts at its edge but does not
  // reach the other one.
  return Tabulate(n, [&](long double k) { return shape(std::abs(2 * k / n - 1)); });
}

TEST(CosineWindows, MatchTheirSums) {
  const struct {
    RealWindow real;
    ComplexWindow complex;
    Reals a;
  } windows[] = {
      {QvmFunc89, QvmFunc430, {0.5, 0.5}},
      {QvmFunc88, QvmFunc431, {0.54, 0.46}},
      {QvmFunc14, QvmFunc432, {0.42, 0.5, 0.08}},
      {QvmFunc15, QvmFunc433, {0.42323, 0.49755, 0.07922}},
      {QvmFunc72, QvmFunc435, {7938 / 18608.0, 9240 / 18608.0, 1430 / 18608.0}},
      {QvmFunc336, QvmFunc434, {0.3635819, 0.4891775, 0.1365995, 0.0106411}},
      {QvmFunc80, QvmFunc436, {0.215578948, 0.41663158, 0.277263158, 0.083578947, 0.006947368}},
  };
  for (const auto& [real, complex, a] : windows) {
    for (const int32_t n : kLengths) {
      EXPECT_TRUE(Near(WeightsOfTwins(real, complex, n), CosineSum(a, n), 1e-14))
          << "a[0] " << a[0] << ", n " << n;
    }
    // A single sample keeps its value. The formula would put it at the edge, where {0.5, 0.5}
    // gives 0.
    EXPECT_EQ(WeightsOfTwins(real, complex, 1), Reals{1});
    EXPECT_EQ(real(nullptr, 0), -20003);
  }
}

TEST(CosineWindows, TakeTheCallersCoefficients) {
  // {2} shows that the coefficients are not normalised, and twelve terms on 5 points give
  // harmonics beyond what that length can tell apart.
  for (const Reals& a : {Reals{1}, Reals{2}, Reals{1, 1}, RandomReals(12)}) {
    for (const int32_t n : {5, 30}) {
      EXPECT_TRUE(Near(WeightsOfTwins(QvmFunc85, QvmFunc437, n, a.data(), Count(a)),
                       CosineSum(a, n), 1e-13));
    }
  }
  double x[2] = {};
  EXPECT_EQ(QvmFunc85(x, 0, x, 1), -20003);
  // One sample is left alone before the coefficients are looked at, so a null array of none
  // passes. From two samples on, having no coefficients is an error.
  EXPECT_EQ(QvmFunc85(x, 1, nullptr, 0), 0);
  EXPECT_EQ(QvmFunc85(x, 2, nullptr, 0), -20003);
}

TEST(Windows, RotationDoesNotDriftOverAMillionSamples) {
  constexpr int32_t n = 1'000'000;
  for (const RealWindow window : {QvmFunc89, QvmFunc344}) {
    // Sample k of 10 and sample 100000 k of a million lie at the same fraction of the window, so
    // the short run serves as the reference for the error built up over the long one.
    const Reals fine = WeightsOf(window, n), coarse = WeightsOf(window, 10);
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(fine[k * (n / 10)], coarse[k], 1e-12);
  }
}

TEST(ComputedWindows, MatchTheirFormulas) {
  using Long = long double;
  const struct {
    RealWindow real;
    ComplexWindow complex;
    Long (*shape)(Long);
    // The weight for a window of one sample. The formulas all give 0 at the edge d = 1, where that
    // sample lies, but only the triangle keeps the 0.
    double single;
  } windows[] = {
      {QvmFunc180, QvmFunc439, [](Long d) { return 1 - d; }, 0},
      {QvmFunc343, QvmFunc446,
       [](Long d) { return 0.62L - 0.48L * d / 2 + 0.38L * std::cos(kExactPi * d); }, 1},
      {QvmFunc344, QvmFunc447,
       [](Long d) { return (1 - d) * std::cos(kExactPi * d) + std::sin(kExactPi * d) / kExactPi; },
       1},
      {QvmFunc345, QvmFunc448,
       [](Long d) { return 2 * std::pow(1 - d, 3) - 8 * std::pow(std::max(0.5L - d, 0.0L), 3); },
       1},
      {QvmFunc346, QvmFunc449, [](Long d) { return 1 - d * d; }, 1},
  };
  for (const auto& [real, complex, shape, single] : windows) {
    for (const int32_t n : kLengths) {
      EXPECT_TRUE(Near(WeightsOfTwins(real, complex, n), Periodic(n, shape), 1e-14))
          << "half way " << shape(0.5) << ", n " << n;
    }
    EXPECT_EQ(WeightsOfTwins(real, complex, 1), Reals{single});
    EXPECT_EQ(real(nullptr, 0), -20003);
  }
}

TEST(ComputedWindows, CanWriteToASecondArray) {
  Reals x(4, 8), y(4);
  ASSERT_EQ(ApplyWelchWindow(x.data(), 4, y.data()), 0);
  EXPECT_EQ(x, Reals(4, 8));
  // The Welch weights for 4 points are 0, 0.75, 1 and 0.75, here times 8.
  EXPECT_EQ(y, (Reals{0, 6, 8, 6}));
}

// exp(-x) I0(x), as the mean of exp(x (cos t - 1)) over a circle.
long double ScaledI0ByQuadrature(long double x) {
  constexpr int kNodes = 300;
  long double sum = 0;
  // Subtracting 1 keeps the exponent at or below 0, so a large x cannot overflow. Equal steps
  // around the circle converge very fast for a periodic function: at x = 1000 the 300 nodes leave
  // an error of about exp(-45).
  for (int j = 0; j < kNodes; ++j) sum += std::exp(x * (std::cos(2 * kExactPi * j / kNodes) - 1));
  return sum / kNodes;
}

TEST(KaiserWindow, MatchesTheBesselRatioForSmallAndHugeBeta) {
  // The window depends on the size of beta only, so negative values are compared by their absolute
  // value.
  for (const double beta : {0.0, 0.5, 5.0, -8.6, 30.0, 100.0, 700.0, 701.0, -1000.0}) {
    const long double top = std::abs(beta), peak = ScaledI0ByQuadrature(top);
    for (const int32_t n : {1, 7, 32}) {
      const Reals w = WeightsOfTwins(QvmFunc113, QvmFunc440, n, beta);
      const Reals expected = Periodic(n, [&](long double d) {
        const long double argument = top * std::sqrt(1 - d * d);
        // The quadrature returns I0 scaled by exp(-x), so the factor exp(argument - top) restores
        // the true ratio I0(argument) / I0(top) without forming either huge value.
        return std::exp(argument - top) * ScaledI0ByQuadrature(argument) / peak;
      });
      for (int k = 0; k < n; ++k) {
        // The tolerance is relative, because weights near the edge are tiny. The 1e-300 allows for
        // those that underflow a double, such as 1 / I0(1000).
        EXPECT_NEAR(w[k], expected[k], 1e-9 * expected[k] + 1e-300)
            << "beta " << beta << ", k " << k;
      }
    }
  }
  // All weights but the middle one vanish, and that one must still be exactly 1 although I0 of
  // such a beta is far out of range.
  EXPECT_EQ(WeightsOf(QvmFunc113, 4, kLargestDouble), (Reals{0, 0, 1, 0}));
  EXPECT_EQ(QvmFunc113(nullptr, 0, 1), -20003);
}

TEST(GaussianWindow, HasADeviationOfSigmaTimesOneMoreThanItsLength) {
  // A sigma of 0 or below is replaced by 0.2.
  for (const auto& [given, used] : {std::pair{0.35, 0.35}, {0.0, 0.2}, {-1.0, 0.2}}) {
    for (const int32_t n : kLengths) {
      // The middle is n / 2, as in the other periodic windows. For n = 2 and sigma 0.35 the
      // deviation is 0.35 * 3 = 1.05.
      const Reals expected = Tabulate(n, [n, deviation = used * (n + 1)](long double k) {
        return std::exp(-std::pow((k - n / 2.0) / deviation, 2) / 2);
      });
      EXPECT_TRUE(Near(WeightsOfTwins(QvmFunc280, QvmFunc441, n, given), expected, 1e-14));
    }
  }
  // The formula would give about 0.04 here, but a single sample keeps its value.
  EXPECT_EQ(WeightsOf(QvmFunc280, 1, 0.1), Reals{1});
  EXPECT_EQ(QvmFunc280(nullptr, 0, 1), -20003);
}

// Also where the formula gives 1 whatever the parameter: the middle of an even length, the start
// of the exponential window.
TEST(ParametricWindows, ParameterThatIsNanOrInfiniteGivesNanAtEverySample) {
  using Shaped = decltype(&QvmFunc113);
  using ComplexShaped = decltype(&QvmFunc440);
  const struct {
    Shaped real;
    ComplexShaped complex;
    double parameter;
  } cases[] = {{QvmFunc113, QvmFunc440, kNan},
               {QvmFunc113, QvmFunc440, kInfinity},
               {QvmFunc113, QvmFunc440, -kInfinity},
               {QvmFunc280, QvmFunc441, kNan},
               {QvmFunc74, QvmFunc444, kNan}};
  for (const auto& c : cases) {
    for (const int32_t n : {2, 4, 6, 7}) {
      EXPECT_TRUE(AllNan(WeightsOf(c.real, n, c.parameter))) << n << ", " << c.parameter;
      Complexes z(n, {1, -1});
      EXPECT_EQ(c.complex(z.data(), n, c.parameter), 0);
      EXPECT_TRUE(AllNan(z)) << n << ", " << c.parameter;
    }
  }
}

TEST(TukeyWindow, IsSymmetricBelowRatioOneAndHanningFromThere) {
  const auto tukey = [](int32_t n, double ratio) {
    return WeightsOfTwins(QvmFunc278, QvmFunc438, n, ratio);
  };
  // The tapers follow 0.5 - 0.5 cos(pi k / m) with a whole number m: 2 for the ten points and 3
  // for the seven. Both ends are 0, unlike in the periodic windows.
  EXPECT_TRUE(Near(tukey(10, 0.5), {0, 0.5, 1, 1, 1, 1, 1, 1, 0.5, 0}, 1e-15));
  EXPECT_TRUE(Near(tukey(7, 0.99), {0, 0.25, 0.75, 1, 0.75, 0.25, 0}, 1e-15));
  for (const double ratio : {1.0, kInfinity}) EXPECT_EQ(tukey(9, ratio), WeightsOf(QvmFunc89, 9));
  // On 9 points a ratio of 0.2 is too small to taper a sample. NaN also means no taper here, where
  // the parametric windows above turn into NaN.
  for (const double ratio : {0.2, 0.0, -kInfinity, kNan}) EXPECT_EQ(tukey(9, ratio), Reals(9, 1));
  EXPECT_EQ(WeightsOf(QvmFunc35, 100), tukey(100, 0.2));
  EXPECT_EQ(QvmFunc278(nullptr, 0, 0), -20003);
}

TEST(ExponentialWindow, RunsFromOneToTheFinalValue) {
  EXPECT_TRUE(Near(WeightsOfTwins(QvmFunc74, QvmFunc444, 200, 0.01),
                   Tabulate(200, [](long double k) { return std::pow(0.01L, k / 199); }), 1e-14));
  // The length is tested before the final value of 0, and both before the null data is touched.
  EXPECT_EQ(QvmFunc74(nullptr, 1, 0), -20006);
  EXPECT_EQ(QvmFunc74(nullptr, 2, 0), -20027);
}

TEST(ForceWindow, KeepsExactlyItsShareOfTheSamples) {
  const auto expectKept = [](double dutyPercent, int kept) {
    // The comparison yields 1 for the first `kept` samples and 0 after them.
    EXPECT_EQ(WeightsOfTwins(QvmFunc81, QvmFunc443, 100, dutyPercent),
              Tabulate(100, [kept](long double k) { return k < kept; }))
        << dutyPercent;
  };
  // Whole percentages must not lose a sample to rounding: in doubles 29 / 100.0 * 100 falls just
  // below 29 and would be cut to 28.
  for (int percent = 0; percent <= 100; ++percent) expectKept(percent, percent);
  // A share that is not whole is rounded down.
  expectKept(12.9, 12);
  for (const double duty : {150.0, 1e12, kInfinity}) expectKept(duty, 100);
  for (const double duty : {-5.0, -kInfinity, kNan}) expectKept(duty, 0);
  EXPECT_EQ(QvmFunc81(nullptr, 1, 50), -20006);
}

}  // namespace
}  // namespace quolsar
