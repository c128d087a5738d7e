// The interpolating and the smoothing spline, and the band solver.
#include <quolsar/quolsar.h>

#include <algorithm>
#include <cmath>

#include "fitting/banded_systems.h"
#include "support/arrays.h"
#include "support/heap_probe.h"

namespace quolsar {
namespace {

// An end slope this large, or infinity, asks for a natural end, where the second derivative is 0.
constexpr double kNatural = 1e30;

// Draws lie in [-1, 1], so neighbours stay at least 0.4 units apart and keep their order. A
// negative unit gives descending knots, and the fixed seed gives the same knots in any unit.
Reals UnevenKnots(int32_t n, double unit = 1) {
  Reals x = RandomReals(n, 7);
  for (int i = 0; i < n; ++i) x[i] = (i + 0.3 * x[i]) * unit;
  return x;
}

Reals SecondDerivatives(const Reals& x, const Reals& y, double first, double last) {
  Reals y2(x.size());
  EXPECT_EQ(QvmFunc164(x.data(), y.data(), Count(x), first, last, y2.data()), 0);
  return y2;
}

TEST(CubicSpline, ClampedEndsReproduceACubicInAnyUnitAndDirection) {
  const auto cubic = [](double t) { return ((0.5 * t - 4) * t + 2) * t - 1; };
  const auto slope = [](double t) { return (1.5 * t - 8) * t + 2; };
  for (const int n : {2, 3, 12}) {
    for (const double unit : {1.0, -1.0, 1e-9, 1e6}) {
      const Reals t = UnevenKnots(n), x = UnevenKnots(n, unit);
      Reals y(n), actual, expected;
      std::transform(t.begin(), t.end(), y.begin(), cubic);
      // x is t times unit, so slopes in x are slopes in t divided by unit. Given its true end
      // slopes, the cubic itself is the spline.
      const Reals y2 = SecondDerivatives(x, y, slope(t[0]) / unit, slope(t[n - 1]) / unit);
      // The points run past both end knots, where the cubic of the end interval goes on.
      for (double at = -1.5; at < n + 1; at += 0.25) {
        expected.push_back(cubic(at));
        ASSERT_EQ(QvmFunc163(x.data(), y.data(), y2.data(), n, at * unit, &actual.emplace_back()),
                  0);
      }
      EXPECT_TRUE(Near(actual, expected, 1e-12)) << n << " knots, unit " << unit;
    }
  }
}

TEST(CubicSpline, NaturalEndsAndTheChoiceOfInterval) {
  const Reals y = {0, 1, 0, 1};
  for (const double sign : {1, -1}) {
    const Reals x = {0, sign, 2 * sign, 3 * sign};
    // The inner equations are 4a + b = -12 and a + 4b = 12, hence -4 and 4 in either direction.
    const Reals y2 = SecondDerivatives(x, y, kNatural, kInfinity);
    EXPECT_TRUE(Near(y2, {0, -4, 4, 0}, 1e-15));
    // Outside the knots the cubic continues, not its tangent: the slope at 0 is 5/3, which would
    // give -5/3 at -1.
    const double points[][2] = {{-1, -1}, {0.5, 0.75}, {1, 1}, {1.5, 0.5}, {2.5, 0.25}, {4, 2}};
    for (const auto& [at, expected] : points) {
      double value;
      ASSERT_EQ(QvmFunc163(x.data(), y.data(), y2.data(), 4, at * sign, &value), 0);
      EXPECT_TRUE(Near(value, expected, 1e-15)) << at * sign;
    }
  }
  // Just below the limit the value is still a slope: y2[0] / 3 = -9.9e29.
  EXPECT_TRUE(Near(SecondDerivatives({0, 1}, {0, 0}, 9.9e29, kNatural), {-2.97e30, 0}, 1e-15));
}

TEST(CubicSpline, RefusesTooFewAndEqualKnots) {
  // Two equal knots pass when both ends are natural, but not with a clamped end or a third knot.
  // Turning back, as from 2 to 1, has the same status as standing still.
  const struct {
    Reals x;
    double slopeLast;
    QvmStatus expected;
  } cases[] = {{{}, 0, -20003},
               {{1}, 0, -20006},
               {{1, 1}, 0, -20049},
               {{1, 1}, kNatural, 0},
               {{1, 1, 2}, kNatural, -20049},
               {{0, 1, 2, 2}, 0, -20049},
               {{0, 1, 2, 1}, 0, -20049}};
  const double y[4] = {1, 1, 3, 4};
  double y2[4] = {}, value = kUntouched;
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc164(c.x.data(), y, Count(c.x), kNatural, c.slopeLast, y2), c.expected);
  }
  // Here y serves as the knots {1, 1, 3, 4}. The point 0 falls to the first interval, whose width
  // is 0.
  EXPECT_EQ(QvmFunc163(y, y, y2, 0, 0, &value), -20003);
  EXPECT_EQ(QvmFunc163(y, y, y2, 1, 0, &value), -20049);
  EXPECT_EQ(QvmFunc163(y, y, y2, 4, 0, &value), -20049);
  EXPECT_EQ(value, kUntouched);
}

const double* OrNull(const Reals& values) { return values.empty() ? nullptr : values.data(); }

// y is a copy because a null output makes the function write into it. The call with a separate
// output has to come first, or it would smooth smoothed values.
Reals Smoothed(const Reals& x, Reals y, double p, const Reals& w = {}, const Reals& lambda = {}) {
  Reals out(x.size());
  EXPECT_EQ(QvmFunc285(x.data(), y.data(), OrNull(w), Count(x), p, OrNull(lambda), out.data()), 0);
  EXPECT_EQ(QvmFunc285(x.data(), y.data(), OrNull(w), Count(x), p, OrNull(lambda), nullptr), 0);
  EXPECT_TRUE(Identical(y, out));
  return out;
}

// At the minimum of the functional, the moment λ f″ is a broken line that is 0 beyond the ends and
// bends at each knot by p w (y - f) / (1 - p), and f′ is continuous.
TEST(SmoothingSpline, MeetsTheConditionsOfTheMinimum) {
  for (const int n : {3, 4, 5, 6, 7, 8, 60}) {
    for (const double p : {0.001, 0.5, 0.99}) {
      SCOPED_TRACE(testing::Message() << n << " knots, p = " << p);
      const Reals x = UnevenKnots(n), y = RandomReals(n, 2);
      // lambda has one value per interval. Draws may be negative and the formulas below take
      // magnitudes, so signs must not matter.
      const Reals w = RandomReals(n, 3), lambda = RandomReals(n - 1, 4);
      const Reals f = Smoothed(x, y, p, w, lambda);

      Reals arriving, leaving;
      double moment = 0, shear = 0;
      const auto load = [&](int i) { return p * std::abs(w[i]) * (y[i] - f[i]) / (1 - p); };
      for (int i = 0; i < n - 1; ++i) {
        const double h = x[i + 1] - x[i], chord = (f[i + 1] - f[i]) / h;
        shear += load(i);
        const double next = moment + shear * h, softness = h / (6 * std::abs(lambda[i]));
        // Both lists hold the inner knots in the same order: knot 1 enters arriving at i = 0 and
        // leaving at i = 1.
        if (i > 0) leaving.push_back(chord - softness * (2 * moment + next));
        if (i < n - 2) arriving.push_back(chord + softness * (moment + 2 * next));
        moment = next;
      }
      EXPECT_TRUE(Near(arriving, leaving, 1e-8));
      EXPECT_TRUE(Near({moment, shear + load(n - 1)}, Reals{0, 0}, 1e-8));
    }
  }
}

TEST(SmoothingSpline, RunsFromTheLeastSquaresLineToTheData) {
  const Reals x = {0, 1, 2}, y = {1, 2, 5};
  // The weighted means are 1 and 2.5 and the slope is 4 / 2. Infinite weights in the next line pin
  // the line to the two end points.
  EXPECT_TRUE(Near(Smoothed(x, y, 0, {1, 2, 1}), {0.5, 2.5, 4.5}, 1e-14));
  EXPECT_TRUE(Near(Smoothed(x, y, 0, {kInfinity, 1, kInfinity}), {1, 3, 5}, 1e-14));
  // With p = 1 the data come back even if the weights are 0. Two points come back too, even on
  // equal knots.
  EXPECT_TRUE(Identical(Smoothed({2, 1, 0}, y, 1, {0, 0, 0}), y));
  EXPECT_TRUE(Identical(Smoothed({1, 1}, {3, 4}, 0.5, {0, 0}), {3, 4}));
}

TEST(SmoothingSpline, AutomaticBalanceSmoothsAlikeInAnyUnit) {
  const Reals x = UnevenKnots(21), y = RandomReals(21);
  // A p outside 0 to 1 selects this balance, here about 0.9. The divisor is the number of knots,
  // 21, not of intervals.
  const Reals expected = Smoothed(x, y, 8 / (8 + std::pow((x[20] - x[0]) / 21, 3)));
  for (const double unit : {1.0, 1e-9, 1e6}) {
    for (const double p : {-0.1, 1.5}) {
      EXPECT_TRUE(Near(Smoothed(UnevenKnots(21, unit), y, p), expected, 1e-12)) << unit;
    }
  }
}

TEST(SmoothingSpline, MemoryIsLinear) {
  const Reals x = UnevenKnots(2000);
  Reals y = RandomReals(2000);
  const HeapProbe probe;
  ASSERT_EQ(QvmFunc285(x.data(), y.data(), nullptr, 2000, 0.5, nullptr, nullptr), 0);
  // The limit is 320,000 bytes, while a full 2000 by 2000 matrix would take 32,000,000.
  EXPECT_LT(probe.bytesGranted, 20 * sizeof(double) * 2000);
}

TEST(SmoothingSpline, RefusesBadKnotsAndZeroWeights) {
  // The second case has two faults and shows that the knots are checked before the weights. The
  // third shows that p = 1 does not skip the check of three knots.
  const struct {
    Reals x, w, lambda;
    double p;
    QvmStatus expected;
  } cases[] = {
      {{}, {}, {}, 0.5, -20002},
      {{0, 2, 1}, {0, 1, 1}, {}, 0.5, -20049},
      {{0, 1, 0}, {}, {}, 1, -20049},
      {{0, 1, 2}, {1, 1, 0}, {}, 0.5, -20141},
      {{0, 1, 2}, {}, {1, 0}, 0.5, -20141},
  };
  Reals y = {1, 2, 5};
  for (const auto& c : cases) {
    EXPECT_EQ(QvmFunc285(OrNull(c.x), y.data(), OrNull(c.w), 3, c.p, OrNull(c.lambda), nullptr),
              c.expected);
  }
  EXPECT_EQ(QvmFunc285(nullptr, y.data(), nullptr, 1, 0.5, nullptr, nullptr), -20006);
  EXPECT_TRUE(Identical(y, {1, 2, 5}));
}

TEST(BandedSystem, SolvesSeveralRightHandSidesWithUnequalBands) {
  constexpr int n = 7, kl = 1, ku = 2, nrhs = 3;
  const Reals band = RandomReals((kl + ku + 1) * n), solution = RandomReals(n * nrhs, 2);
  Reals b(solution.size());
  for (int i = 0; i < n; ++i) {
    for (int j = std::max(i - kl, 0); j <= std::min(i + ku, n - 1); ++j) {
      for (int k = 0; k < nrhs; ++k) {
        // Diagonals are stored as rows, the highest first: with ku = 2, element (0, 2) is in row 0
        // and the main diagonal in row 2. Corners such as band[0] belong to no element and hold
        // random values that must be ignored.
        b[i * nrhs + k] += band[(ku + i - j) * n + j] * solution[j * nrhs + k];
      }
    }
  }
  ASSERT_EQ(SolveBandedSystem(band.data(), n, kl, ku, b.data(), nrhs), 0);
  EXPECT_TRUE(Near(b, solution, 1e-12));

  EXPECT_EQ(SolveBandedSystem(Reals(band.size()).data(), n, kl, ku, b.data(), 1), -20041);
  EXPECT_EQ(SolveBandedSystem(band.data(), n, kl, ku, b.data(), 0), -20003);
  EXPECT_EQ(SolveBandedSystem(band.data(), n, -1, ku, b.data(), 1), -20008);
  EXPECT_EQ(SolveBandedSystem(band.data(), 3, kl, ku, b.data(), 1), -20008);
  // In 32 bits kl + ku + 1 would wrap to -1 and look narrow enough.
  EXPECT_EQ(SolveBandedSystem(band.data(), n, INT32_MAX, INT32_MAX, b.data(), 1), -20008);
}

}  // namespace
}  // namespace quolsar
